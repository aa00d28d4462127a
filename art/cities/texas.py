"""Ranch country: red mesas, a barn, a wind pump and oil wells."""

from studio.palette import CREAM, GOLD, RED, WHITE, dim, lit
from studio.svg import at, circle, line, oval, path, polygon, rect, star

from . import horizon, lattice, motion, plants, props
from .city import HORIZON, City
from .forms import arch, block, cast, footing, gable_roof, row, solid
from .streets import Streets

IRON = "#6b4a86"


def mesa(width, height, colour):
    outline = [(-width, 0), (-width * 0.66, -height * 0.45), (-width * 0.6, -height), (width * 0.5, -height),
               (width * 0.6, -height * 0.45), (width, 0)]
    return (polygon(outline, colour) + polygon([(width * 0.2, -height), *outline[3:], (width * 0.35, 0)], dim(colour))
            + line(f"M{-width * 0.6} {-height * 0.7}h{width * 0.8}", lit(colour), 3))


def barn():
    doors = rect(20, 14, 28, 28, dim(RED), stroke=WHITE, stroke_width=2) + line("M20 14l28 28m0 -28l-28 28", WHITE, 2)
    silo = at(70, -8,
              solid("M-17 0v-76c0 -22 34 -22 34 0v76q-17 9 -34 0z", "#ddd6ee", line("M-17 -72q17 9 34 0", RED, 4)))
    return (footing(80, 96) + silo + block(68, 88, 42, "#e0564f", left=doors)
            + gable_roof(68, 88, 42, 30, "#8b6f9e", "#e0564f") + star(-44, -32, 9, GOLD))


def ranch_house(rng):
    wall = rng.choice([CREAM, "#ffd9b0", "#f7c4a0"])
    return footing(44, 56) + block(44, 56, 22, wall) + gable_roof(44, 56, 22, 16, "#c9705a", wall)


def longhorn(rng):
    hide = rng.choice(["#a8704c", CREAM, "#6d4a48"])
    return (cast(13) + line("M-8 0v-8M8 0v-8", dim(hide), 3) + rect(-12, -18, 24, 12, hide, 5)
            + oval(3, -14, 4, 3, WHITE) + circle(-13, -17, 5, hide) + line("M-23 -26q10 9 20 0", CREAM, 2))


def oil_well(city, x, y):
    city.landmark(x, y, rect(-40, -5, 80, 8, IRON, 3) + line("M-14 -3L0 -48L14 -3M-9 -20h18M-36 -4v-40", IRON, 4),
                  reach=46)
    beam = rect(-36, -3.5, 66, 7, "#4d3a70", 2) + path("M-34 -13q-14 13 0 28z", GOLD) + circle(30, 0, 9, RED)
    city.animate(x, y - 48, motion.Actor("pump", (-48, -18, 92, 38), beam, {"rotation": motion.swing(-12, 12, 3)}))


def wind_pump(city, x, y):
    city.landmark(x, y, line("M-18 0L0 -108L18 0M-15 -18L11 -42L-8 -62L5 -78M15 -18L-11 -42L8 -62", "#8a6a70", 2.6)
                  + path("M0 -108l40 -9v18z", RED), reach=34)
    city.animate(x, y - 108, motion.sails(path("M6 0l22 -6v11z", WHITE, stroke=IRON, stroke_width=1), 12, 30, 6))


def saloon_sign():
    return (cast(24) + line("M-22 0v-52M22 0v-52", props.WOOD, 5) + arch(0, -40, 66, 44, "#3f6fd0")
            + star(0, -62, 16, WHITE) + row(lambda x: circle(x, -44, 2, GOLD), -26, 26, 7))


def compose():
    city = City("Texas", "texas", Streets(lattice.HIGHWAYS, asphalt="#8d7596", paving="#fbe9cf"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#56b4f5", "#a5dcfa", "#ffe6b8"), sun=(-520, -425, 30, "#ffe08a")),
               horizon.hills(rng, "#e9b49e", 40))
    for x, width, height in ((-1000, 150, 96), (-200, 110, 64), (190, 70, 78), (560, 130, 58), (1010, 160, 100)):
        city.paint(at(x, HORIZON + 4, mesa(width, height, "#e08a62")))
    city.land("#f2cf94", "#d9cf7e")
    city.water([(-80, 450), (120, 440), (230, 520), (40, 600), (-150, 540)], "#55c8e8", "#f3dca6")
    city.landmark(-830, 60, barn(), reach=110)
    city.landmark(180, -290, saloon_sign(), reach=36)
    wind_pump(city, -545, -265)
    for x, y in ((830, -30), (545, -280), (960, 190)):
        oil_well(city, x, y)
    for x, y, crop in ((-1060, 300, GOLD), (-560, 520, "#7ccb62"), (640, 560, GOLD), (-1040, -170, "#7ccb62")):
        city.lay(x, y, props.field("#d9a56f", crop))
    city.outskirts(ranch_house, 5, back=0)
    city.scatter([plants.cactus, plants.cactus, plants.leafy("#6fb85f", "#8fc25a"), plants.rock("#dd9a74")], 110)
    city.scatter([longhorn], 26, height=20)
    city.scatter([plants.wildflowers("#6a7bf0", "#ff8a5c"), plants.shrub("#8fbd6a")], 110, height=12)
    city.animate(-700, -450, motion.birds(900, IRON))
    return city
