"""Dunes and glass: the needle, the sail, an oasis and a caravan."""

from studio.palette import CREAM, GOLD, PINK, WHITE, dim
from studio.svg import edge, line, oval, path, rect

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arcade, block, cast, dome, footing, row, solid, tower
from .streets import Streets

SAND = "#f7cf8a"


def needle():
    steps = ((40, 0, 40), (31, 40, 90), (22, 90, 140), (14, 140, 184), (7, 184, 220))
    profile = [corner for width, foot, top in steps for corner in ((width, foot), (width, top))]
    return tower([*profile, (3, 220), (0, 270)], "#b9dcf7", ribs=3)


def sail_hotel():
    floors = row(lambda y: line(f"M-30 {y}h{80 - (y + 60) ** 2 / 170}", "#6fb4e8", 3), -140, -14, 12)
    return (oval(0, 0, 66, 24, CREAM) + path("M-34 0V-168Q84 -110 48 0z", WHITE) + floors
            + line("M-34 0V-200M-34 -168Q84 -110 48 0", "#dcd6f0", 6) + oval(26, -138, 18, 5, "#6fd0b8"))


def golden_frame():
    frame = rect(-32, -122, 64, 118, "none", **edge(13, "#e8a030")) + rect(-35, -124, 64, 118, "none", **edge(9, GOLD))
    return oval(0, 0, 56, 18, "#9ad67e") + frame


def ring_museum():
    ring = "M-56 -44a56 40 -12 1 1 112 -14a56 40 -12 1 1 -112 14zM-14 -52a23 14 0 1 0 46 -6a23 14 0 1 0 -46 6z"
    script = row(lambda y: line(f"M-60 {y}q10 -14 18 -2t20 -4t22 0t24 -6t30 0", "#8f8ab8", 1.8), -78, -12, 6)
    return path("M-62 0q62 -44 124 0q-62 26 -124 0z", "#8fd07e") + solid(ring, "#e6e6f7", script)


def palace():
    return footing(70, 70) + block(70, 70, 34, CREAM, arcade) + dome(-38, 30, 48, GOLD) + line("M0 -86v-14", GOLD, 3)


def camel(rng):
    hide = "#c98a52"
    return (cast(15) + line("M-8 0v-14M9 0v-14M-4 0v-12M5 0v-12", dim(hide), 2.4) + oval(0, -18, 13, 7, hide)
            + oval(1, -24, 7, 7, rng.choice(props.BRIGHTS)) + line("M-11 -18q-8 0 -8 -13h-5", hide, 4.5))


def dune(rng):
    return path("M-40 0q26 -8 40 -20q16 14 44 20q-44 8 -84 0z",
                "#fbdca0") + path("M0 -20q16 14 44 20q-20 4 -34 4q2 -12 -10 -24z", "#e8b070")


def compose():
    city = City("Dubai", "dubai",
                Streets(lattice.mirrored(lattice.WEST_COAST), asphalt="#756a9a", paving="#fff3dc", marking=GOLD))
    rng = city.random
    city.paint(horizon.sky(rng, ("#58b0ec", "#ffd9b8", "#ffc078"), sun=(180, -405, 40, "#fff0a8")),
               horizon.skyline(rng, "#d9b4c9", 170, (-900, 0)), horizon.hills(rng, "#f0b070", 46, step=240))
    city.land("#f7c47e", SAND)
    city.water([(1500, -330), (1010, -270), (940, -90), (740, 0), (750, 170), (990, 260), (930, 520), (640, 800),
                (1500, 900)], "#2fd0d8", "#fff0cf", beach=True)
    city.patch([(-240, 480), (0, 405), (240, 480), (0, 620)], "#9ad67e")
    city.water([(-130, 490), (0, 445), (130, 490), (0, 560)], "#3fd4dc", "#fff0cf")
    city.put(820, 110, sail_hotel())
    city.landmark(-800, 96, needle(), reach=60)
    city.landmark(-180, -280, golden_frame(), reach=50)
    city.landmark(-540, -280, ring_museum(), reach=60)
    city.landmark(540, -272, palace())
    city.fill_blocks({
        (0, 2): blocks.piazza("#8fe4e8", CREAM), (-1, 5): blocks.market("#e8a878", "#d9907a"), (1, 5): blocks.lido(),
        (-3, 5): blocks.garden(PINK, WHITE), (2, 2): blocks.mosaic(CREAM, GOLD, "#5fc9d0"),
        (3, 5): blocks.pasture("#fbdca0", camel)})
    city.line_streets(plants.palm(50)(rng))
    city.outskirts(houses.flat((CREAM, "#ffe0b0", "#b9dcf7"), (1, 4), arcade), 9, back=0)
    city.scatter([dune], 36, reach=56, height=18)
    city.scatter([plants.palm(), plants.palm(40), plants.palm(62)], 46)
    city.scatter([plants.shrub("#9ab86a", (PINK,)), plants.rock("#e0a470")], 50, height=12)
    city.animate(1010, 380, motion.boat("yacht", props.yacht()))
    city.animate(180, -330, motion.balloon(GOLD, PINK))
    return city
