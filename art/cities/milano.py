"""The white cathedral, a brick castle and a glass arcade, under the Alps."""

from studio.palette import CREAM, GOLD, RED, WHITE
from studio.svg import at, circle, edge, path, polygon, rect

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arcade, arch, block, dome, footing, hip_roof, row
from .streets import Streets

MARBLE = "#fff4f0"
BRICK = "#d9785a"


def cathedral():
    def pinnacle(x):
        top = -150 + abs(x) * 0.72
        return path(f"M{x - 4} 0V{top + 30}l4 -30l4 30V0z", WHITE, **edge(1.2, "#cfb9d8"))
    doors = row(lambda x: arch(x, 0, 13, 30) + arch(x, -42, 8, 18, "#8fb4e8"), -60, 60, 5)
    return "".join([path("M-7 -100l7 -84l7 84z", MARBLE, **edge(1.2, "#cfb9d8")), circle(0, -187, 5, GOLD),
                    polygon([(-78, 0), (-78, -62), (0, -122), (78, -62), (78, 0)], "#f7e4e6"), doors,
                    circle(0, -84, 10, "#8fb4e8", **edge(2, WHITE)), row(pinnacle, -76, 76, 6),
                    rect(-86, -2, 172, 8, "#e6d2dc", 3)])


def castle():
    turret = block(24, 24, 48, BRICK, None) + hip_roof(26, 26, 48, 12, "#a8504a")
    return "".join([footing(120, 34), at(-54, -27, turret), block(100, 22, 32, BRICK, arcade),
                    block(32, 32, 74, BRICK, arcade), block(20, 20, 20, BRICK, z=74), dome(-96, 12, 18, CREAM),
                    at(54, 27, turret)])


def gallery():
    halls = block(74, 74, 44, "#ffe3b0", lambda width, height: arcade(width, height, pitch=24))
    return footing(74, 74) + halls + dome(-48, 40, 44, "#a8e0f0")


def catwalk():
    seats = "".join(row(lambda y: rect(x, y, 8, 8, GOLD, 2), -30, 42, 7) for x in (-52, -28, 20, 44))
    return blocks.slab(MARBLE) + seats + path("M-40 -54h80v16H11v92h-22v-92h-29z", RED, **edge(2, WHITE))


def compose():
    city = City("Milano", "milano", Streets(lattice.mirrored(lattice.GRID), asphalt="#8a789a", paving="#fbe6d0"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#4fa4f2", "#a8d8fa", "#fff0d8")), horizon.peaks(rng, "#9aa8e0", 120),
               horizon.hills(rng, "#8fc48a", 26))
    city.land("#cfe092", "#aed474")
    city.landmark(795, 70, cathedral(), 0.98, reach=90)
    city.landmark(-810, 0, castle(), reach=90)
    city.landmark(540, -275, gallery(), 0.9)
    city.lay(0, 500, props.square("#f7dcc0", "#d99a78"))
    city.put(0, 505, props.fountain())
    for x, y, garden in ((-1060, 400, props.pitch()), (1080, -140, props.field("#c99a6a", "#7a5cc4")),
                         (-640, 540, props.field("#c99a6a", "#5fb85f"))):
        city.lay(x, y, garden)
    city.fill_blocks({
        (0, 2): blocks.filling(catwalk(), around=props.stroller, places=((0, -20), (0, 26), (-36, 0), (36, 14))),
        (-2, 2): blocks.garden(RED, WHITE), (2, 2): blocks.terrace(CREAM, "#f0c9a8"),
        (-3, 5): blocks.crop("#c99a6a", "#7a5cc4"), (-1, 5): blocks.market("#f7dcc0", "#ecc4a4"),
        (1, 5): blocks.playing_field(props.pitch()), (3, 5): blocks.piazza(MARBLE, "#e0b9c4")})
    city.line_streets(plants.cypress(rng))
    city.outskirts(houses.roofed(("#ffcf7a", "#f7a880", "#ffe6c0"), "#d9654a"), 14, back=18)
    city.scatter([plants.cypress, plants.stone_pine, plants.leafy("#8fbf6a")], 110)
    city.scatter([plants.wildflowers(RED), props.couple, props.parasol], 80, height=20)
    city.animate(-180, -380, motion.balloon(RED, CREAM))
    return city
