"""The party's swipe cards. A portrait stands on the lower edge of the window, behind the plate of stars."""

from studio.palette import CREAM, GOLD, INK, SKY, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, clipped, edge, group, linear, polygon, radial, rect, star

CARD = (-240, -310, 480, 620)
TIERS = {"common": SKY, "rare": VIOLET, "legendary": GOLD}


def bulbs():
    places = [(x, y) for x in (-213, 213) for y in range(-240, 241, 60)]
    places += [(x, y) for x in range(-180, 181, 60) for y in (-282, 282)]
    return group(*(circle(x, y, 7.5, CREAM, **edge(2, INK)) for x, y in places))


def card(colour):
    window = (-196, -265, 392, 530)
    rays = (at(0, -60, polygon([(0, 0), (-60, -460), (60, -460)], WHITE, opacity=0.22), rotate=angle)
            for angle in range(0, 360, 30))
    return group(rect(-232, -301, 464, 602, linear((0, lit(colour, 0.25)), (1, dim(colour, 0.2))), 40, **edge(7)),
                 clipped(rect(*window, WHITE, 22),
                         rect(*window, radial((0, lit(colour, 0.85)), (1, colour), centre=(0.5, 0.38), radius=0.7)),
                         *rays),
                 rect(*window, "none", 22, **edge(5)), bulbs())


def plate():
    return rect(4, 4, 392, 88, linear((0, "#5a2f86"), (1, INK)), 22, **edge(5))


def star_mark():
    return group(star(32, 34, 28, linear((0, lit(GOLD, 0.6)), (1, GOLD)), **edge(3, dim(GOLD, 0.45))))
