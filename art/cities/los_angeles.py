"""Golden hour: stars in the hills, an observatory, a pier with its wheel, and very tall palms."""

from studio.palette import CREAM, GOLD, PINK, TEAL, WHITE
from studio.svg import at, edge, line, rect, star

from . import horizon, houses, lattice, motion, plants, props
from .city import HORIZON, City
from .forms import arcade, block, dome, footing, row
from .streets import Streets

COPPER = "#5fb9a8"


def observatory():
    wings = (at(x, y, block(34, 34, 30, CREAM, arcade), dome(-32, 19, 22, COPPER)) for x, y in ((-52, -26), (52, 26)))
    far, near = wings
    return footing(150, 50) + far + block(84, 44, 38, CREAM, arcade) + dome(-44, 32, 42, COPPER) + near


def picture_palace():
    sign = rect(-11, -128, 22, 74, PINK, 6, **edge(2.5, GOLD)) + row(lambda y: star(0, y, 7, WHITE), -114, -68, 3)
    return footing(70, 70) + block(70, 70, 46, "#ffd9b8", arcade) + block(78, 78, 9, PINK, None, z=40) + sign


def hill_stars():
    return row(lambda x: line(f"M{x} 0v26", CREAM, 2) + star(x, -4, 23, WHITE, **edge(2, GOLD)), -104, 104, 5)


def compose():
    city = City("LosAngeles", "los_angeles", Streets(lattice.WEST_COAST))
    rng = city.random
    city.paint(horizon.sky(rng, ("#7fb0f5", "#ffc2cf", "#ffe0a8"), sun=(-540, -410, 36, "#ffd76a")),
               horizon.skyline(rng, "#d9a8d4", 120, (420, 980)), horizon.hills(rng, "#b9a6c9", 60),
               horizon.hills(rng, "#9dc178", 42), at(-180, HORIZON - 36, hill_stars()))
    city.land("#c5dd8a", "#97d67f")
    city.water([(-1500, -330), (-1010, -270), (-960, -90), (-770, 20), (-800, 170), (-990, 260), (-930, 520),
                (-640, 800), (-1500, 900)], "#38c2ea", "#ffe3ab", beach=True)
    city.lay(-850, 100,
             rect(-44, -44, 88, 88, props.WOOD, 4) + row(lambda x: line(f"M{x} -42v84", "#c48e5c", 1.5), -36, 36, 9)
             + rect(-9, -130, 18, 90, props.WOOD), reach=80)
    motion.big_wheel(city, -850, 104, 66, WHITE)
    city.landmark(180, -292, observatory(), reach=90)
    city.landmark(815, 60, picture_palace(), 1.15)
    for x, y, garden in ((0, 530, props.court(TEAL, "#7fd381")), (620, 520, props.pool_bed(90, 56)),
                         (-560, 500, props.pool_bed(70, 50))):
        city.lay(x, y, garden, reach=100)
    city.line_streets(plants.palm(70)(rng))
    city.outskirts(houses.roofed((CREAM, "#ffd9c8", "#ffe9b0"), "#e8825e", (1, 2)), 10, back=10)
    city.scatter([plants.palm(74), plants.palm(), plants.leafy("#b08cf0", "#62bf6e")], 90, height=70)
    city.scatter([plants.shrub(), props.couple, plants.wildflowers("#ff9a2e")], 100, height=16)
    city.animate(420, -420, motion.birds(360))
    city.animate(-1040, 380, motion.boat("sailboat", props.sailboat(PINK)))
    return city
