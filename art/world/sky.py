"""The airliner and the clouds."""

import random

from studio.palette import CREAM, GOLD, INK, PINK, SKY, WHITE, dim
from studio.svg import at, circle, edge, group, line, linear, path, rect, star


def airliner():
    """Seen from above, with its nose to the right."""
    half = (rect(4, -62, 40, 18, GOLD, 9, **edge(4))
            + path("M42 -14L-30 -112h-26L-22 -14z", WHITE, **edge(5))
            + path("M-16 -93L-30 -112h-26l6.5 19z", PINK, **edge(5))
            + path("M-78 -10L-108 -50h-18L-112 -6z", PINK, **edge(5)))
    body = path("M124 0c0 -14 -24 -22 -48 -22H-50Q-100 -18 -122 0Q-100 18 -50 22H76c24 0 48 -8 48 -22z",
                linear(WHITE, CREAM, dim(CREAM, 0.18)), **edge(5))
    windows = "".join(circle(x, y, 3.2, SKY) for x in range(-44, 70, 14) for y in (-13, 13))
    return (half + group(half, transform="scale(1 -1)") + body + windows + path("M90 -13q20 13 0 26q6 -13 0 -26z", INK)
            + line("M-116 0h44", PINK, 8) + at(14, 0, star(0, 0, 10, GOLD), rotate=90))


def cloud(seed):
    """A heap of puffs about 1000 by 640, solid in the middle."""
    rng = random.Random(seed)
    rim = [(-340, 60), (-270, -80), (-110, -150), (80, -160), (250, -90), (345, 50), (210, 130), (10, 150), (-190, 135)]
    puffs = [(x, y, rng.uniform(120, 150)) for x, y in rim] + [(0, 0, 220)]
    return ("".join(circle(x, y + 10, radius, "#cdbdf5") for x, y, radius in puffs)
            + "".join(circle(x, y - 4, radius - 4, "#efe8ff") for x, y, radius in puffs)
            + "".join(circle(x * 0.94 - 8, y * 0.9 - 30, radius - 18, WHITE) for x, y, radius in puffs))
