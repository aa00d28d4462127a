"""A commercial for Fizz Royale, the lemonade of the stars."""

from studio.palette import CREAM, GOLD, INK, PINK, TEAL, WHITE, dim, lit
from studio.svg import at, circle, edge, group, line, linear, path, radial, rect, star, text

LEMON = "#ffe14d"


def backdrop():
    return rect(0, 0, 2400, 1440, radial((0, lit(TEAL, 0.65)), (0.5, TEAL), (1, dim(TEAL, 0.5)), centre=(0.35, 0.5),
                                         radius=0.8))


def crown():
    return group(path("M-70 30 L-84 -44 L-38 -8 L0 -60 L38 -8 L84 -44 L70 30Z", GOLD, **edge(7)),
                 *(circle(x, y, 11, PINK, **edge(5)) for x, y in ((-84, -46), (0, -62), (84, -46))))


def bottle():
    glass = ("M-40 -360 H40 V-250 C40 -150 128 -130 128 -10 V340 Q128 388 80 388 H-80 Q-128 388 -128 340 V-10 "
             "C-128 -130 -40 -150 -40 -250Z")
    return group(path(glass, linear((0, lit(PINK, 0.55)), (0.5, PINK), (1, dim(PINK, 0.25)), end=(1, 0)), **edge(9)),
                 path("M-46 -400 H46 V-250 L0 -205 L-46 -250Z", linear((0, lit(GOLD, 0.6)), (1, GOLD), end=(1, 0)),
                      **edge(8)),
                 line("M-52 -140 Q-96 -80 -96 0", WHITE, 14, opacity=0.6), rect(-128, 50, 256, 240, CREAM, **edge(8)),
                 at(0, 128, crown(), scale=0.7), text(0, 240, "FIZZ", 84, PINK))


def logo():
    return group(at(0, -130, crown()), text(0, 50, "FIZZ", 190, LEMON, outline=INK),
                 text(0, 180, "ROYALE", 140, WHITE, outline=INK), star(-330, -20, 44, WHITE, 4, 0.3),
                 star(330, -50, 32, WHITE, 4, 0.3))


def lemon():
    segments = (at(0, 0, path("M0 -12 L-24 -72 Q0 -82 24 -72Z", LEMON), rotate=angle) for angle in range(0, 360, 45))
    return group(circle(0, 0, 102, LEMON, **edge(7)), circle(0, 0, 87, CREAM), *segments)


def bubble():
    return group(circle(0, 0, 28, radial((0.6, WHITE, 0.05), (1, WHITE, 0.6)), **edge(2, WHITE)),
                 circle(-10, -11, 6, WHITE))
