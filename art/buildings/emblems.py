"""The emblem of each trade: about 80 high, standing on the origin."""

from studio.palette import CORAL, CREAM, GOLD, INK, LEAF, PINK, RED, SKY, TEAL, VIOLET, WHITE, dim, lit, mix
from studio.svg import at, circle, edge, line, linear, oval, path, rect, star

from .facades import DUSK, GLASS
from .props import WOOD, ball, twinkle

SILVER = "#dfe6fb"
SKIN = "#f2b98e"


def gloss(colour):
    deep = mix(colour, "#e8701a", 0.55) if colour == GOLD else dim(colour, 0.22)
    return linear(lit(colour, 0.5), (0.45, colour), deep, end=(0.8, 1))


def outline(colour):
    return edge(2.2, mix(colour, INK, 0.68))


def solid(d, colour):
    return path(d, gloss(colour), **outline(colour))


def block(x, y, width, height, colour, radius=3):
    return rect(x, y, width, height, gloss(colour), radius, **outline(colour))


def disc(x, y, radius, colour):
    return circle(x, y, radius, gloss(colour), **outline(colour))


def wire(d, colour, width):
    return line(d, mix(colour, INK, 0.68), width + 4) + line(d, colour, width)


def shine(d, width=3):
    return line(d, WHITE, width, opacity=0.75)


def heart(x, y, size, colour):
    return at(x, y, solid("M0 9C-18 -3 -7 -15 0 -6C7 -15 18 -3 0 9z", colour), scale=size / 12)


def gold_star():
    facets = (at(0, -38, path("M0 0v-39l11.5 23z", "#e8861a", opacity=0.45), rotate=72 * k) for k in range(5))
    return star(0, -38, 41, gloss(GOLD), **outline(GOLD)) + "".join(facets) + shine("M-3 -66l-6 13")


def trophy():
    return (wire("M-20 -66c-22 -4 -16 26 6 26M20 -66c22 -4 16 26 -6 26", GOLD, 4)
            + solid("M-23 -76h46c0 28 -7 40 -18 45q-2 12 9 18h-28q11 -6 9 -18c-11 -5 -18 -17 -18 -45z", GOLD)
            + block(-19, -14, 38, 14, VIOLET) + rect(-9, -10, 18, 6, GOLD, 1) + star(1, -56, 12, WHITE)
            + shine("M-16 -70q0 16 5 25"))


def scissors():
    half = (solid("M-7 -27L19 -79q8 14 -14 50z", SILVER) + wire("M-1 -33l-9 12", PINK, 5)
            + wire("M-17 -23a10.5 10.5 0 1 0 .1 0", PINK, 5))
    return at(0, 0, half, flip=True) + half + disc(0, -37, 4.5, GOLD) + shine("M17 -70l-9 20", 2)


def nail_polish():
    return (solid("M-7 -78h14l4 36h-22z", VIOLET) + block(-13, -45, 26, 8, GOLD, 2)
            + solid("M-14 -37h28q17 6 14 27q-1 10 -12 10h-32q-11 0 -12 -10q-3 -21 14 -27z", "#ff3d8b")
            + heart(1, -17, 10, WHITE) + shine("M-15 -30q-7 5 -6 18M-3 -72l-2 21"))


def lipstick():
    lips = (solid("M-22 0q11 -17 22 -9q11 -8 22 9q-9 15 -22 15t-22 -15z", RED) + line("M-20 0q20 6 40 0", INK, 1.8)
            + shine("M-7 9h9", 2.2))
    return (at(-13, 0, solid("M-10 -44v-20q6 -13 20 -15v35z", RED), block(-13, -47, 26, 21, GOLD, 2),
               block(-16, -28, 32, 28, "#54307a"), rect(-15, -23, 30, 3.5, GOLD), shine("M-5 -63v12M-7 -42v10"))
            + at(22, -24, lips, rotate=-14))


def atomiser():
    return (wire("M6 -61q16 -5 22 5", GOLD, 2) + at(33, -48, oval(0, 0, 9, 12, gloss(PINK), **outline(PINK)),
                                                    solid("M0 12l-4 14h8z", GOLD), rotate=-18)
            + block(-7, -66, 14, 18, GOLD) + disc(0, -71, 6.5, PINK)
            + solid("M-14 -50h28l14 15v21l-12 14h-32l-12 -14v-21z", "#e5c8ff")
            + path("M-23 -30q12 -5 23 0t23 0v14l-10 11h-26l-10 -11z", gloss(PINK)) + heart(0, -19, 8, GOLD)
            + shine("M-12 -44l-9 10") + twinkle(-20, -63, 7) + twinkle(-31, -70, 5))


def dress():
    return (wire("M0 -68v-4a4 4 0 1 0 -4 -4M-18 -60l18 -8l18 8", GOLD, 2)
            + solid("M-13 -62l5 0l8 8l8 -8h5l2 11l-6 11q20 14 25 34q-9 7 -17 3q-8 6 -17 2q-9 4 -17 -2q-8 4 -17 -3"
                    "q5 -20 25 -34l-6 -11z", PINK)
            + line("M-5 -36q-9 15 -12 31M5 -36q9 15 12 31M0 -35v32", dim(PINK), 1.4) + block(-10, -44, 20, 6, GOLD, 2)
            + "".join(circle(x, y, 2, WHITE) for x, y in ((-22, -14), (-8, -12), (8, -20), (22, -12), (-12, -26))))


def stiletto():
    return (solid("M-37 -50l7 50h5q-1 -28 8 -40z", GOLD)
            + solid("M-31 -76c-15 14 -9 30 4 35c18 7 18 41 36 41h28q12 -2 3 -10q-8 -7 -19 -13q-9 6 -16 -3"
                    "c-10 -16 -19 -38 -36 -50z", RED)
            + shine("M-33 -64q-3 10 5 15M22 -12l10 5") + disc(19, -23, 5, GOLD))


def handbag():
    return (wire("M-18 -46c-2 -40 38 -40 36 0", GOLD, 4)
            + solid("M-28 -50h56q4 0 5 5l5 37q0 8 -8 8h-60q-8 0 -8 -8l5 -37q1 -5 5 -5z", PINK)
            + line("M-33 -20l18 18l18 -18l18 18l13 -14M-33 -4l16 -16l18 18l18 -18l15 15", dim(PINK), 1.2)
            + solid("M-28 -50h56q4 0 5 5l1 11q-34 22 -68 0l1 -11q1 -5 5 -5z", "#ff8fbf") + heart(0, -23, 9, GOLD)
            + shine("M-26 -44h20"))


def sun_hat():
    return at(0, -4, solid("M16 -36c-2 -22 10 -36 27 -38c-1 18 -9 32 -27 38z", TEAL),
              line("M17 -36q9 -20 22 -33", WHITE, 1.2),
              solid("M-50 -14c0 -16 28 -20 50 -20s50 0 50 14s-26 22 -52 22s-48 -4 -48 -16z", "#ffd98a"),
              solid("M-24 -22c-2 -46 48 -46 47 -2q-22 13 -47 2z", "#ffd98a"),
              solid("M-23 -33q23 10 45 -2l1 11q-22 13 -47 2z", PINK),
              star(16, -28, 10, WHITE, points=6, inner=0.7, **outline(PINK)), circle(16, -28, 3, GOLD),
              shine("M-14 -43q4 -8 12 -9M-42 -14q4 7 18 9"), rotate=-7)


def sunglasses():
    lens = (solid("M4 -46q22 -12 50 -12q-2 44 -28 44q-20 0 -22 -32z", PINK)
            + path("M10 -42q16 -8 36 -9q-3 31 -20 31q-14 0 -16 -22z", DUSK) + shine("M20 -28l12 -15M29 -27l6 -8", 2.4)
            + circle(48, -54, 1.6, WHITE))
    return wire("M-6 -41q6 -5 12 0", GOLD, 4) + lens + at(0, 0, lens, flip=True)


def diamond_ring():
    return (wire("M0 -42a19.5 19.5 0 1 0 .1 0", GOLD, 6) + shine("M-17 -30q-4 10 2 18", 2)
            + solid("M-16 -78h32l13 15l-29 27l-29 -27z", "#9fe8ff") + path("M-11 -63h22l-11 25z", WHITE, opacity=0.6)
            + line("M-28 -63h56M-16 -77l5 14l11 -14l11 14l5 -14M-11 -63l11 25l11 -25", WHITE, 1.3))


def lotus():
    petals = (at(0, -8, solid("M0 0c-22 -16 -16 -44 0 -62c16 18 22 46 0 62z", colour), shine("M-5 -42q-4 10 -2 18", 2),
                 rotate=turn * side, scale=size)
              for turn, size, colour in ((74, 0.76, "#f0569e"), (38, 0.92, "#ff82b8"), (0, 1.05, "#ffb8d9"))
              for side in (-1, 1))
    return oval(0, -6, 34, 8, gloss(LEAF), **outline(LEAF)) + "".join(petals) + disc(0, -13, 6, GOLD)


def yogi():
    return (disc(0, -44, 34, GOLD) + circle(0, -44, 27, "none", **edge(1.5, CREAM))
            + wire("M-9 -41l-11 16l-11 -3M9 -41l11 16l11 -3", SKIN, 4)
            + solid("M-10 -45h20l-3 26h-14z", PINK)
            + solid("M-8 -21h16q26 6 23 15q-6 8 -31 3q-25 5 -31 -3q-3 -9 23 -15z", VIOLET)
            + disc(0, -69, 5, "#6a3b2e") + disc(0, -56, 9.5, SKIN)
            + path("M-9.5 -57a9.5 9.5 0 0 1 19 0q-7 -1 -9.5 -5q-2.5 4 -9.5 5z", "#6a3b2e")
            + line("M-6 -55q2 2 4 0M2 -55q2 2 4 0M-2 -50.5q2 1.5 4 0", INK, 1))


def sauna_pail():
    return (wire("M-16 -52q-7 -7 0 -13t0 -12M0 -52q-7 -7 0 -13t0 -12", WHITE, 3.5)
            + wire("M10 -38l22 -34", "#f0c080", 4)
            + solid("M-29 -40l5 35q24 10 48 0l5 -35z", "#e8a860")
            + line("M-15 -34l2 32M0 -33v33M15 -34l-2 32", dim(WOOD), 1.2)
            + wire("M-27 -27q27 10 54 0M-25 -13q25 10 50 0", SILVER, 2)
            + oval(0, -40, 29, 7.5, gloss(SKY), **outline(WOOD)) + wire("M11 -40l5 -7", "#f0c080", 4))


def amphora():
    return (wire("M-10 -60c-24 -8 -22 14 -13 18M10 -60c24 -8 22 14 13 18", GOLD, 3)
            + wire("M0 -64q-6 -20 -22 -8M0 -64q6 -20 22 -8M0 -64v-12", "#9fe8ff", 3)
            + solid("M-14 -66h28q-9 9 -3 15c26 14 8 36 -4 43l7 8h-28l7 -8c-12 -7 -30 -29 -4 -43q6 -6 -3 -15z", CORAL)
            + rect(-22, -39, 44, 13, "#54307a", 3)
            + line("M-19 -29v-7h7v7h6v-7h7v7h6v-7h7v7h5", GOLD, 1.5) + shine("M-9 -48l-6 5"))


def camera():
    return (star(22, -62, 19, "#fff3b8", points=8, inner=0.5, **outline(GOLD)) + block(-31, -53, 13, 8, RED, 2)
            + solid("M-14 -46l4 -12h20l4 12z", SILVER) + block(-38, -48, 76, 48, SILVER, 8)
            + rect(-37, -36, 74, 26, gloss(PINK)) + disc(0, -24, 21, "#54307a") + circle(0, -24, 13, GLASS)
            + circle(0, -24, 6, INK) + circle(-5, -29, 3.2, WHITE) + rect(23, -45, 10, 6, GOLD, 1))


def gold_record():
    grooves = (circle(0, -40, radius, "none", **edge(0.9, "#c9781a")) for radius in (20, 24, 28, 32, 35))
    return (disc(0, -40, 39, GOLD) + "".join(grooves)
            + path("M0 -40l-30 -23l14 -11zM0 -40l30 23l-14 11z", WHITE, opacity=0.55) + disc(0, -40, 15, PINK)
            + line("M-3 -35v-12l9 -2v11", WHITE, 2) + circle(-5.5, -35, 3, WHITE) + circle(3.5, -37, 3, WHITE))


def cool_sun():
    return (star(0, -40, 41, gloss(CORAL), points=12, inner=0.7, **outline(CORAL)) + disc(0, -40, 26, GOLD)
            + path("M-22 -49h44q0 15 -11 15q-8 0 -9 -9h-4q-1 9 -9 9q-11 0 -11 -15z", INK)
            + shine("M-15 -39l4 -6M9 -39l4 -6", 1.8) + path("M-10 -29q10 3 20 0q-3 9 -10 9t-10 -9z", WHITE,
                                                           **edge(1.5, INK)))


def vanity_mirror():
    pearls = (at(0, -42, ball(0, -29, 2.6, WHITE), rotate=turn) for turn in range(30, 331, 30))
    return (solid("M-5 -16q0 10 -13 16h36q-13 -6 -13 -16z", GOLD) + disc(0, -42, 31, GOLD)
            + circle(0, -42, 23, GLASS, **outline(GOLD)) + "".join(pearls) + shine("M-13 -38l17 -18M-6 -31l19 -20", 4)
            + solid("M-11 -68l-3 -11l8 4l6 -6l6 6l8 -4l-3 11z", PINK))


def wedding_bells():
    bell = (disc(0, 50, 5, PINK) + solid("M0 0c-19 0 -11 30 -23 44q23 9 46 0c-12 -14 -4 -44 -23 -44z", GOLD)
            + shine("M-6 9q-4 10 -5 22") + line("M-18 37q18 7 36 0", CREAM, 2))
    return (at(-7, -58, bell, rotate=20) + at(7, -58, bell, rotate=-20)
            + solid("M0 -63c-30 -28 -34 16 0 0c34 16 30 -28 0 0z", PINK) + disc(0, -63, 5, WHITE))


def catwalk_queen():
    return (star(0, -43, 37, gloss(VIOLET), points=10, inner=0.74, **outline(VIOLET))
            + wire("M-6 -54l-11 8l11 6M6 -54l12 -6l4 -12", SKIN, 2.6)
            + solid("M-7 -55h14l-2 13q7 10 3 20q8 14 24 20q-32 5 -58 0q14 -7 18 -20q-4 -10 3 -20z", GOLD)
            + solid("M-8 -66a8 8 0 0 1 16 0l3 11l-22 0z", "#d8452e") + circle(0, -64, 6, SKIN)
            + rect(-5.5, -67, 11, 3.4, INK, 1.5) + oval(0, -60.5, 2, 1, RED) + shine("M-3 -36q-2 16 -9 28", 2))


def smoothie():
    return (wire("M2 -48l6 -26l13 -3", TEAL, 3.5) + disc(-21, -53, 14, CORAL)
            + star(-21, -53, 11, "#ffe08a", points=8, inner=0.35) + solid("M-20 -50c0 -18 40 -18 40 0z", CREAM)
            + solid("M-24 -52h48l-7 48q-17 8 -34 0z", PINK) + path("M-20 -32q10 -5 20 0t20 0l-4 27q-16 7 -32 0z",
                                                                    gloss(GOLD))
            + shine("M-16 -45l4 34") + disc(15, -61, 5.5, RED))


def pearl_shell():
    ribs = (at(0, -14, solid("M0 0l-12 -48a12.5 13 0 1 1 24 0z", colour), rotate=turn * side, scale=size)
            for turn, size, colour in ((66, 0.72, "#c9a2ff"), (44, 0.84, "#ff9ccb"), (22, 0.92, "#c9a2ff"),
                                       (0, 0.96, "#ff9ccb")) for side in (-1, 1))
    return ("".join(ribs) + solid("M-40 -18q40 -10 80 0q-8 19 -40 19t-40 -19z", "#ff82b8")
            + disc(0, -29, 17, "#f4f1ff") + oval(-6, -35, 5, 4, WHITE) + twinkle(11, -42, 9))
