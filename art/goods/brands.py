"""The sponsors of the brand deals: each an invented house with its own crest."""

from kit import emblems
from kit.effects import rays
from kit.gloss import (CORAL, CREAM, GOLD, GREEN, GREY, NIGHT, PEARL, PINK, RED, SKY, TEAL, VIOLET, burst, disc, glint,
                       heart, polar, rounded, sheen, slab, solid, tube)
from studio.palette import WHITE
from studio.svg import at, group, line, rect, text

from .display import displayed, scattered

MEDAL = disc(0, 0, 116)
PLAQUE = slab(-108, -108, 216, 216, 44)
ROSETTE = burst(124, 16, 0.88, 0.35)
SHIELD = "M0-120Q50-96 106-98Q118 70 0 122Q-118 70-106-98Q-50-96 0-120z"
HEXAGON = rounded([polar(128, turn) for turn in range(0, 360, 60)])


def crest(shape, ramp, house, emblem):
    field = at(0, 0, solid(shape, ramp, group(rays(170, 16), opacity=0.55), depth=-5), scale=0.89)
    banner = (solid("M-136 72H136L122 94L136 116H-136L-122 94z", ramp._replace(light=ramp.dark, base=ramp.dark))
              + solid(slab(-108, 62, 216, 46, 10), CREAM) + text(0, 94, house, 30, ramp.deep))
    return at(0, -6, solid(shape, GOLD), field) + at(0, -20, emblem, scale=1.4) + banner


def perfume():
    return (solid(slab(-10, -30, 20, 16, 2), GOLD) + at(0, -40, emblems.gem(SKY), scale=0.36)
            + solid(rounded([(-26, -18), (26, -18), (48, 12), (28, 52), (-28, 52), (-48, 12)]), PINK,
                    sheen(-12, -18, 12, 70, 0.4)) + at(0, 17, solid(heart(15), GOLD, depth=2)))


def sunglasses():
    lens = "M-56-6H-8Q-6 32-32 32Q-54 32-56-6z"
    half = tube(lens, PINK, 9) + solid(lens, NIGHT, sheen(-30, -6, 8, 40), depth=0)
    sun = at(0, -14, solid(burst(44, 12, 0.75, 0.2), GOLD))
    return sun + tube("M-10 0Q0-6 10 0", PINK, 7) + half + at(0, 0, half, flip=True)


def stiletto():
    return (solid("M-46-20L-38 48H-31L-26-4z", GOLD, depth=1)
            + solid("M-38-48Q-12-26 4 12Q12 26 28 20Q52 32 56 46H8Q-4 46-10 26Q-18 2-44-8Q-54-30-38-48z", RED,
                    glint("M-40-30Q-40-20-32-16", 3)) + at(26, 22, emblems.gem(SKY), scale=0.22))


def soda():
    return at(0, 0, solid(slab(-23, -52, 46, 104, 5), PEARL),
              solid(slab(-29, -44, 58, 88, 9), GREEN, rect(-21, -44, 7, 88, WHITE, opacity=0.4)),
              at(1, -2, emblems.bolt(), scale=0.62), rotate=12)


def wristwatch():
    return (solid(slab(-19, -58, 38, 116, 8), RED, line("M-12-54V54M12-54V54", RED.light, 1.5))
            + at(0, -6, emblems.clock(GOLD), scale=0.86))


def pictures():
    crests = {
        "none": (MEDAL, GREY, "• • •", text(0, 38, "?", 104, outline=GREY.deep)),
        "double_xp": (HEXAGON, VIOLET, "TWINZELLE", scattered(emblems.xp(), (-22, -10, 0.72, -12), (18, 12, 0.82, 8))),
        "paparazzi": (PLAQUE, CORAL, "SNAPPORA", emblems.camera()),
        "exclusive": (SHIELD, NIGHT, "EAU DIVINA", perfume()),
        "weekend": (MEDAL, SKY, "SOLMIRRA", sunglasses()),
        "sale": (ROSETTE, PINK, "MODAVOO", emblems.bag(TEAL, at(0, 0, emblems.percent(), scale=0.85))),
        "longer_bonus": (HEXAGON, TEAL, "HORAVELLE", wristwatch()),
        "rare_drop": (SHIELD, VIOLET, "KARATINE", tube(disc(0, 22, 28), GOLD, 10) + at(0, -22, emblems.gem(SKY),
                                                                                       scale=0.66)),
        "income": (ROSETTE, GREEN, "STRUTELLA", stiletto()),
        "boost": (PLAQUE, RED, "FIZZAROO", soda()),
    }
    for name, design in crests.items():
        yield displayed(f"brands/{name}", crest(*design), sparkles=0)
