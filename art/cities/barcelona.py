"""The basilica's spires, mosaic houses and orange trees above the beach."""

from studio.palette import CORAL, CREAM, GOLD, PINK, RED, TEAL, WHITE
from studio.svg import at, circle, line, oval, path

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arch, cast, row, solid
from .streets import Streets

SANDSTONE = "#e8b884"


def spire(height, tip):
    slits = row(lambda y: line(f"M-4 {y}v5M4 {y}v5", "#9a6a5a", 2), 36 - height, -50, int(height // 22))
    return (solid(f"M-13 0V-60Q-12 {40 - height} 0 {-height}Q12 {40 - height} 13 -60V0z", SANDSTONE, slits)
            + circle(0, -height - 3, 6, tip) + circle(0, -height - 3, 2.5, WHITE))


def basilica():
    spires = ((0, -12, 205, WHITE), (-50, 0, 140, GOLD), (50, 0, 140, TEAL), (-20, 4, 172, RED), (20, 4, 172, PINK))
    porch = path("M-64 8l8 -44l22 -14l8 8L0 -88L26 -42l8 -8l22 14l8 44z", "#f5cf9e")
    return ("".join(at(x, y, spire(height, tip)) for x, y, height, tip in spires) + porch + arch(0, 8, 24, 44)
            + arch(-40, 8, 15, 28) + arch(40, 8, 15, 28) + circle(0, -54, 8, TEAL))


def mosaic_house(rng):
    tiles = (circle(rng.uniform(-44, 44), rng.uniform(-92, 0), 3, rng.choice(props.BRIGHTS),
                    opacity=0.7) for _ in range(90))
    panes = (oval(x, y, 7, 9, "#5f6fb8") + line(f"M{x - 9} {y + 6}q9 9 18 0", CREAM, 3)
             for x in (-26, 0, 26) for y in (-70, -42))
    return (cast(50) + solid("M-48 -86q6 -40 30 -22q20 -34 44 -8q18 -4 22 30z", CORAL)
            + solid("M-46 0V-88q23 -12 46 0t46 0V0q-46 10 -92 0z", "#bff0e8", *tiles, *panes)
            + row(lambda x: arch(x, 4, 18, 26), -26, 26, 3))


def compose():
    city = City("Barcelona", "barcelona", Streets(lattice.mirrored(lattice.SEAFRONT), paving="#ffe6c8"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#3fa4f5", "#9fd8ff", "#fff0c8"), sun=(540, -430, 28, "#ffe08a")),
               horizon.hills(rng, "#b0bfd8", 80), horizon.hills(rng, "#a4c484", 40))
    city.land("#ecd998", "#c2d97e")
    city.water([(-1600, 620), (-700, 580), (-300, 470), (200, 460), (700, 480), (1050, 380), (1600, 200), (1500, 1000),
                (-1500, 1000)], "#2fa8ec", "#ffdf9e", beach=True)
    city.landmark(-800, 90, basilica(), 1.05)
    city.landmark(810, 80, mosaic_house(rng), 1.2)
    city.lay(-180, -300, props.square("#ffe9c8", TEAL, 70), reach=70)
    city.put(-180, -298, props.fountain())
    city.lay(-1070, 400, props.pitch())
    city.fill_blocks({
        (0, 2): blocks.mosaic(CREAM, TEAL, GOLD, CORAL, "#5f8fe8"), (-3, 5): blocks.market("#f7d0a8", "#f0bf94"),
        (-1, 5): blocks.piazza("#ffe9c8", CORAL), (1, 5): blocks.playing_field(props.pitch()),
        (3, 5): blocks.mosaic("#ffe9c8", "#e8a080"), (-2, 2): blocks.garden(RED, GOLD),
        (2, 2): blocks.terrace(CREAM, "#bfe8e4")})
    city.line_streets(plants.orange_tree(rng))
    city.outskirts(houses.roofed(("#ffdf9e", "#ffc0a0", CREAM), "#e0704a", (2, 4)), 14, back=26)
    city.scatter([props.parasol], 16, (-500, 415, 900, 450), height=8)
    city.scatter([plants.orange_tree, plants.palm(), plants.stone_pine], 90, (-1200, -290, 1200, 410))
    city.scatter([plants.shrub(), props.couple, props.stall], 60, (-1200, -290, 1200, 410), height=22)
    city.animate(-150, 530, motion.boat("sailboat", props.sailboat(RED), across=500))
    return city
