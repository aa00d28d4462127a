"""Things to hold. Each is drawn upright, with the hand at the origin."""

from studio.palette import CORAL, CREAM, GOLD, INK, LEAF, PINK, RED, SKY, TEAL, VIOLET, WHITE, lit
from studio.svg import at, circle, line, oval, path, radial, rect, star

from .shapes import around, both, capsule, cloud, cord, ellipse, puffs, slab, solid, sparkle

STEEL = "#d9dcf2"
EBONY = "#3a2c58"
WOOD = "#c9814a"


def _handle(length, colour, radius=6):
    return solid(capsule((0, 30), (0, -length), radius - 1, radius + 1), colour, depth=3)


def _mesh(colour, step):
    return line("".join(f"M{k} -170v170M-60 {k - 100}h120" for k in range(-60, 61, step)), colour, 1.4)


def microphone():
    return at(0, 0, _handle(44, GOLD, 7), solid(ellipse(0, -62, 22), STEEL, _mesh("#9a93c4", 7), sparkle(-8, -70, 11)),
              sparkle(36, -92, 13, GOLD), rotate=-8)


def banknotes():
    note = solid(slab(-19, -90, 38, 92), LEAF, line(slab(-12, -83, 24, 78), CREAM, 2), circle(0, -54, 8, CREAM),
                 depth=2)
    return "".join(at(0, 0, note, rotate=turn) for turn in (-36, -14, 8, 28))


def perfume():
    return (solid(slab(-10, -94, 20, 24), GOLD, depth=3) + sparkle(30, -98, 12) + sparkle(44, -76, 7)
            + solid("M-18 -74H18L36 -46L20 -6H-20L-36 -46z", "#ff9cc6", rect(-40, -44, 80, 40, PINK),
                    sparkle(-14, -52, 13)))


def cake():
    def tier(width, y):
        icing = path(puffs([(x, y + 2) for x in range(-width, width + 1, 12)], 9), CREAM)
        return solid(slab(-width, y, 2 * width, 34, 7), PINK, icing, depth=4)
    return (_handle(22, STEEL) + tier(40, -62) + tier(27, -94) + solid(ellipse(0, -104, 9), RED, depth=2)
            + solid(slab(-52, -30, 104, 8), STEEL, depth=2))


def football():
    patches = (star(x, y, 14, EBONY, inner=0.81) for x, y in [(0, -48), *around(0, -48, 39, 39, 6, -90, 270)])
    seams = "".join(f"M0 -48L{x:.0f} {y:.0f}" for x, y in around(0, -48, 39, 39, 6, -90, 270))
    return solid(ellipse(0, -48, 43), WHITE, line(seams, EBONY, 2), *patches)


def _strings(body):
    pegs = both(*(circle(14, y, 4, GOLD) for y in (-112, -100, -88)))
    return at(0, 0, body, solid(slab(-7, -84, 14, 164), EBONY, depth=1), pegs, solid(slab(-11, -120, 22, 42, 7), WOOD),
              line("M-3 -100V112M3 -100V112", CREAM, 1.2), rect(-14, 108, 28, 8, EBONY, 3), rotate=20)


def guitar():
    return _strings(solid("M-34 28Q-26 58 0 52Q22 58 34 36Q50 62 36 86C72 140 30 156 0 156C-30 156 -72 140 -36 86"
                          "Q-52 56 -34 28z", RED, oval(0, 98, 22, 32, CREAM)))


def banjo():
    return _strings(solid(ellipse(0, 92, 50), GOLD, circle(0, 92, 39, CREAM)))


def megaphone():
    horn = (solid("M-30 -12L34 -38V38L-30 12z", CREAM, rect(0, -40, 14, 80, RED)) + solid(slab(-44, -14, 18, 28), RED)
            + solid(ellipse(34, 0, 12, 39), RED, oval(35, 0, 6, 28, INK), depth=2))
    return _handle(34, EBONY) + at(4, -52, horn, rotate=-24)


def gamepad():
    shape = slab(-40, -62, 80, 38, 14) + capsule((-32, -44), (-40, -16), 17, 12) + capsule((32, -44), (40, -16), 17, 12)
    return at(0, 0, solid(shape, WHITE, line("M-35 -43h18M-26 -52v18", VIOLET, 6), circle(20, -39, 5, PINK),
                          circle(31, -48, 5, TEAL)), rotate=-12)


def playing_cards():
    card = solid(slab(-20, -84, 40, 70, 5), WHITE, path("M0 -68l11 15l-11 15l-11 -15z", RED), depth=2)
    return "".join(at(0, 8, card, rotate=turn) for turn in (-34, -6, 22)) + sparkle(10, -104, 14, GOLD)


def rocket():
    return at(0, 0, both(solid("M14 -50Q40 -34 36 -4L12 -20z", RED, depth=2)), _handle(20, GOLD),
              solid("M0 -124Q38 -80 16 -18H-16Q-38 -80 0 -124z", WHITE, rect(-30, -126, 60, 30, RED)),
              solid(ellipse(0, -70, 10), SKY, depth=3), rotate=10)


def rose():
    petals = line("M-4 -88a6 6 0 1 1 8 6a13 13 0 1 1 10 -16M-18 -76Q0 -62 18 -78", "#a3143c", 2.4)
    return (cord("M0 30Q-4 -30 0 -70", LEAF, 4) + solid("M0 -36Q8 -62 32 -56Q26 -32 0 -36z", LEAF, depth=2)
            + solid(cloud(0, -86, 13, 13, 6, 13), RED, petals, depth=3))


def lapdog():
    eye = circle(11, -60, 4.5, INK) + circle(10, -62, 1.6, WHITE)
    return (solid(cloud(0, -20, 24, 14, 8, 13), CREAM) + both(solid(cloud(31, -52, 5, 14, 5, 10), "#ffd3e4", depth=3))
            + solid(cloud(0, -60, 18, 18, 9, 11), WHITE, depth=3) + both(eye) + oval(0, -41, 4, 6, PINK)
            + oval(0, -51, 5, 4, INK) + line("M-8 -46Q-3 -42 0 -48Q3 -42 8 -46", INK, 1.8)
            + both(solid("M0 -88l17 -9v18z", PINK, depth=1)))


def record():
    grooves = (line(ellipse(0, -54, radius), "#6d5a9c", 1.5) for radius in (26, 33, 40))
    return solid(ellipse(0, -54, 48), EBONY, *grooves, path("M0 -54L-50 -84L-26 -104zM0 -54L50 -24L26 -4z", WHITE,
                 opacity=0.25), circle(0, -54, 17, PINK), circle(0, -54, 3, WHITE))


def boxing_glove():
    return (solid(slab(-24, 6, 48, 26, 7), WHITE, depth=3)
            + solid(slab(-36, -62, 72, 74, 32), RED, line("M-20 -40Q-14 -52 2 -52", WHITE, 6, opacity=0.6))
            + solid(capsule((-24, -4), (-34, -24), 13, 11), RED, depth=3))


def racket():
    rim = ellipse(0, -100, 38, 48)
    return (cord("M-18 -58L0 -26L18 -58", PINK, 4) + _handle(26, WHITE) + solid(rim, "#d8f6ff", _mesh(SKY, 10), depth=0)
            + cord(rim, PINK, 6) + solid(ellipse(14, -92, 14), "#dcf54a", line("M4 -102Q18 -94 10 -78", WHITE, 2),
                                         depth=3))


def shears():
    half = solid("M-6 -20L26 -116Q26 -70 8 -22z", STEEL, depth=2) + cord(ellipse(-15, -4, 11, 15), GOLD, 5)
    return at(0, -10, both(half), circle(0, -34, 4, GOLD), sparkle(28, -104, 12))


def trophy():
    return (solid(slab(-22, 18, 44, 20), EBONY, depth=2) + star(0, -78, 46, GOLD, stroke="#8a5424", stroke_width=5,
            stroke_linejoin="round") + _handle(46, GOLD) + star(-2, -79, 26, lit(GOLD, 0.6)) + sparkle(32, -116, 12))


def phone(colour=EBONY):
    return at(0, 0, solid(slab(-24, -84, 48, 88, 9), colour, rect(-18, -76, 36, 68, "#c9f3ff", 4),
                          star(0, -46, 15, PINK), depth=2), rotate=6)


def chequered_flag():
    squares = (rect(x * 16, -134 + y * 16, 16, 16, EBONY) for x in range(4) for y in range(6) if (x + y) % 2)
    return at(0, 0, solid("M0 -122Q16 -134 32 -122T64 -122V-60Q48 -48 32 -60T0 -60z", WHITE, *squares, depth=3),
              _handle(126, GOLD, 3), rotate=-6, scale=0.9)


def surfboard():
    return at(14, 0, solid("M0 -250C58 -180 52 40 30 160H-30C-52 40 -58 -180 0 -250z", GOLD,
                           rect(-9, -260, 18, 430, CORAL),
                           line("M-60 -120L60 -150M-60 -98L60 -128", TEAL, 12)))


def paint_palette():
    dabs = (circle(x, y, 8, colour) for (x, y), colour in zip(around(0, -44, 34, 26, 5, 160, 360),
                                                              (RED, GOLD, LEAF, SKY, VIOLET)))
    return (at(0, 0, _handle(104, RED, 3), solid("M-6 -106Q-10 -124 3 -138Q12 -118 6 -106z", PINK, depth=2), rotate=12)
            + solid(ellipse(0, -44, 52, 42), "#f4cf9a", *dabs))


def dumbbell():
    plates = solid(slab(-30, -46, 60, 20, 6), EBONY, depth=3) + solid(slab(-22, -62, 44, 15, 5), RED, depth=3)
    return _handle(40, STEEL) + plates + at(0, 4, plates, rotate=180)


def crystal_ball():
    return (circle(0, -62, 62, radial((0.5, "#bff6ff", 0.8), (1, "#bff6ff", 0)))
            + solid("M-18 -30H18L28 -10H-28z", GOLD, depth=3)
            + solid(ellipse(0, -62, 38), "#9ad7ff", oval(6, -46, 30, 16, "#d7a8ff"), sparkle(-12, -74, 17),
                    sparkle(16, -56, 8)))


def cocktail(colour):
    return (_handle(40, STEEL, 2) + cord("M8 -70L22 -104l14 -2", PINK, 3)
            + solid("M-34 -82H34L0 -38z", "#e6f8ff", rect(-40, -73, 80, 40, colour), depth=2))


def contract():
    return at(0, 0, solid(slab(-36, -100, 72, 98, 5), CREAM, line("M-22 -82H22M-22 -68H22M-22 -54H8", "#b9a3d9", 4),
                          star(16, -30, 13, GOLD, points=9, inner=0.75), depth=3), rotate=8)
