"""The party's club and cards, and the clip of the built-in video network."""

from studio.assets import Picture

from . import cards, club, commercial


def assets():
    yield Picture("party/hall", club.HALL, club.hall(), density=0.6)
    yield Picture("party/floor_a", club.FLOOR, club.lit_tiles(0), density=0.35)
    yield Picture("party/floor_b", club.FLOOR, club.lit_tiles(1), density=0.35)
    yield Picture("party/mirror_ball", (-110, 0, 220, 420), club.mirror_ball())
    yield Picture("party/speaker", (-130, -440, 260, 440), club.speaker(), density=0.7)
    yield Picture("party/crowd_far", club.CROWD, club.crowd(1, "#4a1f86"), density=0.4)
    yield Picture("party/crowd_near", club.CROWD, club.crowd(2, "#1d0b3d"), density=0.5)
    for tier, colour in cards.TIERS.items():
        yield Picture(f"party/card_{tier}", cards.CARD, cards.card(colour))
    yield Picture("party/card_plate", (400, 96), cards.plate())
    yield Picture("party/star", (64, 64), cards.star_mark())
    yield Picture("commercial/backdrop", (2400, 1440), commercial.backdrop(), density=0.25)
    yield Picture("commercial/bottle", (-150, -420, 300, 820), commercial.bottle())
    yield Picture("commercial/logo", (-440, -220, 880, 440), commercial.logo())
    yield Picture("commercial/lemon", (-110, -110, 220, 220), commercial.lemon())
    yield Picture("commercial/bubble", (-32, -32, 64, 64), commercial.bubble())
