"""Hats, glasses and earrings, in the face's coordinates."""

from studio.palette import GOLD, PINK, WHITE, dim, lit
from studio.svg import at, circle, line, linear, path, rect, star

from .face import TURN
from .shapes import both, cloud, cord, ellipse, slab, solid, sparkle, within

LENSES = {
    "round": ellipse(32, 4, 24), "square": slab(8, -14, 50, 38, 9),
    "cat": "M8 -4Q30 -20 66 -20Q62 26 32 25Q10 24 8 -4z", "pilot": "M7 -10Q34 -18 60 -10Q64 28 38 28Q12 24 7 -10z",
}


def glasses(shape, frame, tint=None):
    lens = LENSES[shape]
    glass = path(lens, linear(dim(tint, 0.7), tint), opacity=0.93) if tint else ""
    glint = within(lens, line("M14 26L44 -22M30 28L58 -18", WHITE, 5, opacity=0.4 if tint else 0.07))
    return at(TURN, 0, both(glass, glint, line(lens + "M0 -4Q5 -4 8 -1M58 -4L65 -6", frame, 4.2)))


def raised_shades(frame):
    return at(-4, -80, glasses("cat", frame, "#8a5cf6"), scale=0.9, rotate=-4)


def hoop_earrings(colour=GOLD):
    return both(cord(ellipse(72, 48, 12, 17), colour, 3))


def drop_earrings(colour):
    return both(solid("M71 32Q88 58 72 64Q56 58 71 32z", colour, depth=3), circle(71, 30, 4.5, GOLD),
                sparkle(69, 53, 5))


def cap(colour, peak):
    return (solid("M-76 -40C-82 -136 82 -136 76 -40z", colour, star(4, -84, 17, peak))
            + solid("M-78 -44Q10 -76 84 -54Q122 -44 118 -30Q20 -54 -78 -34z", peak, depth=3))


def headband(colour):
    return solid("M-76 -46Q0 -84 76 -46L74 -26Q0 -62 -74 -26z", colour, line("M-76 -36Q0 -73 76 -36", WHITE, 4),
                 depth=2)


def toque():
    pleats = line("M-34 -84l-6 -26M0 -88v-30M34 -84l6 -26", "#cdbfe6", 3)
    return (solid(cloud(0, -114, 58, 16, 8, 30), WHITE, pleats)
            + solid("M-66 -84Q0 -100 66 -84L68 -48Q0 -66 -68 -48z", WHITE))


def top_hat(colour, band):
    crown = solid("M-56 -62L-64 -146Q0 -162 64 -146L56 -62z", colour, rect(-70, -96, 140, 24, band),
                  line("M-44 -138L-41 -104", WHITE, 7, opacity=0.3))
    return crown + solid("M-100 -70Q0 -78 100 -70Q96 -44 0 -48Q-96 -44 -100 -70z", colour, depth=4)


def beret(colour):
    return (cord("M-6 -118l4 -16", colour, 6)
            + solid("M-70 -54C-128 -66 -84 -126 0 -122C66 -120 96 -84 68 -66Q0 -80 -70 -54z", colour))


def stetson(colour, band):
    crown = solid("M-60 -60Q-62 -146 -26 -142Q0 -128 26 -142Q62 -146 60 -60z", colour, rect(-70, -90, 140, 20, band))
    return (crown + solid("M-132 -96Q-90 -60 0 -74Q90 -60 132 -96Q136 -34 60 -44Q0 -56 -60 -44Q-136 -34 -132 -96z",
                          colour)
            + star(0, -94, 14, GOLD))


def tiara(gem):
    return (solid("M-46 -90L-54 -124L-28 -108L0 -146L28 -108L54 -124L46 -90Q0 -104 -46 -90z", GOLD, depth=3)
            + solid(ellipse(0, -114, 7, 9), gem, depth=2) + both(solid(ellipse(54, -126, 4), WHITE, depth=1)))


def headphones(colour, glow):
    cup = solid(slab(64, -18, 30, 62, 14), colour, line("M84 -2V28", glow, 5), depth=4)
    return cord("M-80 -10C-96 -138 96 -138 80 -10", colour, 9) + both(cup)


def headscarf(colour):
    folds = line("M4 -54Q-20 -100 -56 -104M4 -54Q30 -100 60 -102M-10 -56Q-46 -78 -80 -62M18 -56Q50 -78 82 -60",
                 lit(colour, 0.4), 3)
    return (solid("M-74 -8C-112 -80 -60 -132 0 -130C60 -132 112 -80 74 -8Q50 -44 4 -52Q-46 -44 -74 -8z", colour, folds)
            + solid(ellipse(4, -68, 15, 18), GOLD, circle(4, -68, 9, PINK), sparkle(1, -71, 6), depth=3))


def party_hat(colour):
    cone = solid("M-28 0L0 -62L28 0Q0 10 -28 0z", colour, line("M-30 -6L30 -22M-30 -28L30 -44", WHITE, 6))
    return at(28, -92, cone, solid(ellipse(0, -62, 7), GOLD, depth=2), rotate=16)
