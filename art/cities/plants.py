"""Trees and flowers. A kind is a function that draws one specimen from a random generator."""

from studio.palette import GOLD, PINK, WHITE, dim, lit
from studio.svg import at, circle, line, oval, path

from .forms import cast, solid

BARK = "#9c6b52"


def leafy(*colours):
    def draw(rng):
        colour = rng.choice(colours)
        clumps = [(x + rng.uniform(-2, 2), y + rng.uniform(-2, 2), radius)
                  for x, y, radius in ((11, -27, 12), (-11, -28, 12), (0, -39, 14), (0, -27, 12))]
        return "".join([cast(20), line("M0 0v-20M0 -11l6 -8", BARK, 4),
                        *(circle(x, y, r, dim(colour, 0.2)) for x, y, r in clumps),
                        *(circle(x - 2, y - 3, r - 2.5, colour) for x, y, r in clumps),
                        *(oval(x - 4, y - 6, r * 0.45, r * 0.32, lit(colour, 0.35)) for x, y, r in clumps[1:3])])
    return draw


def orange_tree(rng):
    fruit = (circle(x + rng.uniform(-2, 2), y, 2.6, "#ff9a2e") for x, y in ((-12, -28), (0, -42), (9, -30), (-2, -25)))
    return leafy("#4fb46a")(rng) + "".join(fruit)


def palm(height=52, colour="#3fb877", trunk="#b98a62"):
    def draw(rng):
        tall, lean = height * rng.uniform(0.85, 1.15), rng.uniform(-9, 9)
        fronds = (at(0, 0, path("M0 0q13 -13 28 2q-14 -5 -28 -2z", tone), rotate=turn, flip=flip)
                  for flip in (False, True)
                  for angle, tone in ((42, dim(colour)), (8, colour), (-28, lit(colour, 0.2)), (-58, colour))
                  for turn in [(angle + rng.uniform(-7, 7)) * (-1 if flip else 1)])
        return (cast(15) + path(f"M-3 0Q-2 {-tall / 2} {lean - 1.5} {-tall}h3Q2 {-tall / 2} 3 0z", trunk)
                + at(lean, -tall, *fronds, circle(0, 1, 3, dim(trunk))))
    return draw


def cypress(rng):
    tall = rng.uniform(48, 64)
    flame = f"M0 -4c-15 -2 -8 -34 0 {-tall}c8 {tall - 34} 15 {tall - 2} 0 {tall - 4}"
    return cast(11) + line("M0 0v-8", BARK, 3) + solid(flame, "#3f9c6c")


def stone_pine(rng):
    crown = (oval(x, y + rng.uniform(-1, 1), 18, 9, tone)
             for x, y, tone in ((12, -39, "#358e68"), (-12, -40, "#3f9f6c"), (-1, -47, "#5bb878")))
    return cast(22) + line("M0 0q-3 -20 2 -38M0 -22l-10 -14", BARK, 3.5) + "".join(crown)


def cactus(rng):
    arms = f"M0 -2v-38M0 -14q-12 0 -12 -9v{-rng.randint(4, 10)}M0 -20q11 0 11 -8v{-rng.randint(2, 8)}"
    return (cast(14) + line(arms, "#3d9a6c", 8.5) + at(-1.5, -0.5, line(arms, "#66c486", 3.5))
            + circle(1, -44, 2.8, PINK) * (rng.random() < 0.5))


def shrub(colour="#56b873", blossoms=(PINK, WHITE, GOLD)):
    def draw(rng):
        tone = rng.choice(blossoms)
        return (cast(12) + oval(5, -5, 9, 7, dim(colour, 0.15)) + oval(-3, -7, 10, 8, colour)
                + "".join(circle(rng.uniform(-9, 9), rng.uniform(-12, -4), 1.9, tone) for _ in range(5)))
    return draw


def wildflowers(*colours):
    def draw(rng):
        colour = rng.choice(colours)
        stem = line("M0 0v-5", "#4ea568", 1.3) + oval(0, -7, 2.4, 3.4, colour) + circle(0, -10, 1.1, WHITE)
        return "".join(at(rng.gauss(0, 9), rng.gauss(0, 3.5), stem) for _ in range(9))
    return draw


def rock(colour):
    def draw(rng):
        return at(0, 0, cast(13), path("M-13 0l3 -10l10 -4l9 5l4 9l-12 4z", colour),
                  path("M0 -14l9 5l4 9l-12 4l2 -11z", dim(colour, 0.2)), scale=rng.uniform(0.6, 1.2))
    return draw
