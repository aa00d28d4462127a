"""Small things that face the viewer, each with its origin on the ground."""

from studio.palette import CORAL, CREAM, GOLD, INK, LEAF, PINK, RED, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, edge, line, linear, oval, path, radial, rect, star, text

WOOD = "#c98a52"
WATER = linear("#8ff0f2", "#2bb6ea", end=(1, 1))
SKINS = ("#ffd9b8", "#e8ab7c", "#a9693f", "#74452c")
HAIRS = (INK, "#f7c948", "#b5502e", "#2a1a30", PINK)
CLOTHES = (PINK, TEAL, WHITE, VIOLET, RED, SKY, GOLD)


def shade(radius):
    return oval(radius * 0.3, 0.5, radius, radius * 0.42, INK, opacity=0.18)


def ball(x, y, radius, colour):
    return circle(x, y, radius, radial(lit(colour, 0.5), colour, dim(colour, 0.3), centre=(0.35, 0.3), radius=0.75))


def person(seed):
    skin, hair, cloth = SKINS[seed % 4], HAIRS[seed % 5], CLOTHES[seed % 7]
    if seed % 3:
        figure = (line("M-1.2 -5v5M1.4 -5v5", skin, 1.4) + rect(-3.3, -19.5, 6.6, 8, hair, 3)
                  + path("M-2.2 -14h4.4l-.6 4l3 6h-9.2l3 -6z", cloth, **edge(0.5, dim(cloth, 0.4))))
    else:
        figure = (line("M-1.3 -7v7M1.4 -7v7", INK, 2) + circle(0, -17.3, 2.9, hair)
                  + rect(-2.9, -14, 5.8, 8, cloth, 1.6, **edge(0.5, dim(cloth, 0.4))))
    return shade(4.5) + figure + line("M-3 -13l-1.4 4.5M3 -13l1.8 4", skin, 1.2) + circle(0, -16.2, 2.4, skin)


def photographer(seed=0):
    return (person(3 * seed) + rect(-1, -17.5, 6.5, 4.2, INK, 1)
            + star(6, -20, 5.5, WHITE, points=4, inner=0.3))


def palm(height=44):
    leaf = "M0 0q11 -11 24 3q-5 -3 -7 -1q-3 -4 -6 -1q-4 -3 -11 -1z"
    fronds = (at(3, -height, at(0, 0, path(leaf, tone), rotate=turn), flip=flip, scale=0.85)
              for turn, tone in ((38, dim(LEAF, 0.3)), (-48, dim(LEAF, 0.12)), (-4, LEAF)) for flip in (False, True))
    trunk = f"M0 0q-3 {-height / 2} 3 {-height}"
    return (shade(9) + line(trunk, WOOD, 3.8) + line(trunk, dim(WOOD), 3.8, stroke_dasharray="1 4",
                                                     stroke_linecap="butt")
            + "".join(fronds) + circle(1.5, 2 - height, 2, dim(WOOD)) + circle(5, 2.5 - height, 2, dim(WOOD)))


def pot(colour=WHITE):
    return shade(6) + path("M-5 -7h10l-1.5 7q-3.5 2 -7 0z", linear(colour, dim(colour, 0.2), end=(1, 0)))


def topiary():
    return pot() + line("M0 -7v-18", dim(WOOD), 1.5) + ball(0, -15, 7, LEAF) + ball(0, -26, 5, LEAF)


def cypress(height=42):
    return shade(7) + path(f"M0 0c-11 -3 -7 {-height * 0.6} 0 {-height}c7 {height * 0.4} 11 {height - 3} 0 {height}z",
                           linear(LEAF, dim("#2fa86a", 0.3), end=(1, 0)))


def fir():
    needles = linear("#4fc98a", "#1d7a68", end=(1, 0))
    return shade(10) + rect(-1.5, -7, 3, 7, dim(WOOD)) + "".join(
        path(f"M{-half} {y}q{half} 5 {2 * half} 0l{-half} -19z", needles)
        for half, y in ((13, -7), (10, -17), (7, -27)))


def blossom(colour="#ff9ccb"):
    crown = ((-8, -25, 8.5), (8, -26, 8.5), (0, -34, 9.5), (0, -23, 8))
    petals = (circle(x, y, 1.1, WHITE) for x, y in ((-9, -27), (-2, -37), (5, -31), (10, -25), (-1, -23)))
    return (shade(11) + line("M0 0q1 -10 -1 -20", dim(WOOD), 3) + "".join(ball(*puff, colour) for puff in crown)
            + "".join(petals))


def flowers(colour=PINK):
    blooms = (circle(x, y, 1.7, (colour, WHITE)[k % 3 == 2])
              for k, (x, y) in enumerate(((-7, -5), (-2, -10), (1, -5), (4, -9), (8, -4), (-3, -3))))
    return shade(10) + ball(-5, -4, 5.5, LEAF) + ball(5, -4, 5.5, LEAF) + ball(0, -6, 6.5, LEAF) + "".join(blooms)


def parasol(colour=PINK):
    return (shade(11) + line("M0 0v-22", WHITE, 1.3) + oval(0, -6, 6, 2.6, WHITE, **edge(0.5, dim(CREAM)))
            + path("M-14 -18q5 -9 14 -10q9 1 14 10q-14 7 -28 0z", colour)
            + path("M0 -28q-7 4 -9 12l5.5 1.2q0 -8 3.5 -13q3.5 5 3.5 13l5.5 -1.2q-2 -8 -9 -12z", WHITE)
            + circle(0, -28.5, 1.3, GOLD))


def lounger(colour=CORAL, seed=1):
    return (path("M-12 1l7 3.5l14 -7l4 -9l-7 -3.5l-4 9z", colour, **edge(1.2, WHITE))
            + line("M-7 1l8 -4", SKINS[seed % 4], 2.4) + line("M1 -3l4 -4", CLOTHES[seed % 7], 3.4)
            + circle(7, -10, 2.4, SKINS[seed % 4]))


def lamp():
    return (shade(4) + line("M0 0v-26M-5 -23q5 5 10 0", INK, 1.3) + circle(0, -27, 9, GOLD, opacity=0.22)
            + "".join(ball(x, y, 2.7, "#fff3b8") for x, y in ((-5, -25), (5, -25), (0, -29))))


def lantern(colour=RED):
    return shade(4) + line("M0 0v-25h6v3", dim(WOOD), 1.4) + ball(6, -17.5, 4.5, colour) + rect(4.5, -13, 3, 3, GOLD)


def balloons(*colours):
    places = ((-6, -31), (6, -33), (0, -40), (1, -27))
    return "".join(line(f"M0 0L{x} {y}", WHITE, 0.5) + ball(x, y, 5.2, colours[k % len(colours)])
                   for k, (x, y) in enumerate(places))


def fountain():
    jets = "M0 -22q-7 -9 -11 13M0 -22q7 -9 11 13M0 -14v-14"
    return (shade(16) + path("M-15 -5v4a15 7 0 0 0 30 0v-4z", dim(CREAM, 0.14))
            + oval(0, -5, 15, 7, WATER, **edge(2, WHITE)) + rect(-1.5, -15, 3, 10, GOLD)
            + oval(0, -15, 6.5, 2.8, WATER, **edge(1.4, GOLD)) + line(jets, "#d9faff", 1.5))


def hot_tub():
    return (shade(16) + path("M-15 -10v9a15 7 0 0 0 30 0v-9z", linear(lit(WOOD), dim(WOOD), end=(1, 0)))
            + line("M-15 -4a15 7 0 0 0 30 0", INK, 0.8) + oval(0, -10, 15, 7, WATER, **edge(2, lit(WOOD)))
            + bather(1, -5, -9) + bather(2, 5, -10))


def bather(seed, x=0, y=0):
    return at(x, y, oval(0, 0, 5, 2.2, "none", **edge(0.8, WHITE)), rect(-3, -3, 6, 3.5, SKINS[seed % 4], 1.5),
              circle(0, -6, 2.8, HAIRS[seed % 5]), circle(0, -5, 2.2, SKINS[seed % 4]))


def stanchion():
    return line("M0 0v-9", GOLD, 1.4) + circle(0, -9.5, 1.6, GOLD) + oval(0, 0, 2.2, 1, dim(GOLD))


def pennant(colour=PINK):
    return (line("M0 0v-22", WHITE, 1.3) + path("M.6 -22q5 -2 8 1t8 2q-4 4 -8 3t-8 2z", colour)
            + circle(0, -23, 1.5, GOLD))


def surfboard(colour):
    return shade(4) + at(0, 0, path("M-3 0q-5 -18 3 -30q8 12 3 30z", colour, **edge(0.8, WHITE)),
                         line("M0 -2v-25", WHITE, 1.4), rotate=7)


def clothes_rail():
    gowns = (path(f"M{x - 1.5} {x / 2 - 17}h3l2.5 13h-8z", CLOTHES[k]) for k, x in enumerate((-7, -2, 3, 8)))
    return shade(11) + line("M-11 -5v-18l23 11.5v18", GOLD, 1.3) + "".join(gowns)


def steam(colour=WHITE):
    puffs = ((0, -4, 5), (4, -11, 7), (-3, -18, 8), (4, -25, 7))
    return "".join(circle(x, y, radius * 1.3, radial((0.5, colour, 0.85), (1, colour, 0))) for x, y, radius in puffs)


def twinkle(x, y, radius):
    return (circle(x, y, radius, radial((0, WHITE, 0.8), (1, GOLD, 0)))
            + star(x, y, radius, WHITE, points=4, inner=0.22))


def hanging_sign(words, colour):
    half = 4.2 * len(words) + 6
    return rect(-half, -9, 2 * half, 16, colour, 7, **edge(1.5, GOLD)) + text(0, 3.4, words, 12, outline=colour)
