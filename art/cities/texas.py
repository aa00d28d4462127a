"""Ranch country: red mesas, a barn, a wind pump and oil wells."""

from studio.iso import box, drum, left_wall
from studio.palette import CREAM, GOLD, RED, WHITE, dim, lit
from studio.svg import at, circle, line, oval, path, polygon, rect, star, text

from . import blocks, horizon, lattice, motion, plants, props
from .city import HORIZON, City
from .forms import GLASS, arch, block, cast, footing, gable_roof, ribbon, row, solid
from .streets import Streets

IRON = "#6b4a86"
NAVY = "#3f6fd0"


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
    pad = block(46, 46, 5, "#d9bfa4", None) + rect(14, -19, 18, 14, NAVY, 3) + rect(-41, -14, 8, 11, RED, 2)
    frame = line("M-37 -12v-34M26 -14l4 -32", IRON, 1.8) + line("M-14 -3L0 -48L14 -3M-9 -20h18", IRON, 4)
    city.landmark(x, y, pad + frame, reach=46)
    beam = rect(-36, -3.5, 66, 7, "#4d3a70", 2) + path("M-34 -13q-14 13 0 28z", GOLD) + circle(30, 0, 9, RED)
    city.animate(x, y - 48, motion.Actor("pump", (-48, -18, 92, 38), beam, {"rotation": motion.swing(-12, 12, 3)}))


def wind_pump(city, x, y):
    city.landmark(x, y, line("M-18 0L0 -108L18 0M-15 -18L11 -42L-8 -62L5 -78M15 -18L-11 -42L8 -62", "#8a6a70", 2.6)
                  + path("M0 -108l40 -9v18z", RED), reach=34)
    city.animate(x, y - 108, motion.sails(path("M6 0l22 -6v11z", WHITE, stroke=IRON, stroke_width=1), 12, 30, 6))


def derrick():
    bracing = "".join(f"M{-22 + k * 3} {-k * 24}l{41 - k * 6} -24H{-19 + k * 3}l{41 - k * 6} 24" for k in range(6))
    return (block(44, 44, 6, "#d9bfa4", None) + line(bracing, IRON, 1.6) + line("M-22 -4L-4 -146h8L22 -4", IRON, 3.5)
            + rect(-10, -153, 20, 8, RED, 2) + drum(-16, 34, 0, 13, 26, CREAM, RED))


def water_tower():
    legs = line("M-24 0l6 -62M24 0l-6 -62M0 9v-66M-23 -12L0 -30L23 -12M-20 -42L0 -2L20 -42", "#8a6a70", 2.8)
    flag = rect(-30, -110, 28, 60, NAVY) + path("M-2 -78q20 0 32 -7v40h-32z", RED) + star(-16, -78, 10, WHITE)
    return (legs + solid("M-30 -102v40q30 16 60 0v-40z", WHITE, flag)
            + solid("M-35 -101L0 -126L35 -101q-35 16 -70 0z", "#c9705a"))


def saloon():
    front = (path("M0 56V6h14V0h44v6h14v50z", "#e8a869") + text(36, 19, "SALOON", 14, dim(RED, 0.4))
             + arch(36, 56, 15, 21) + rect(8, 37, 13, 12, GLASS) + rect(51, 37, 13, 12, GLASS))
    porch = box(-38, 22, 26, 76, 13, 3, RED, roof=RED, top=row(lambda x: rect(x, 0, 7, 13, CREAM), 5, 64, 5))
    return footing(76, 60) + block(72, 44, 38, "#d9935a") + left_wall(-36, 22, 56, front) + porch


def hay_bale(rng):
    return (cast(13) + line("M-4 -8l11 -5", "#e8ae45", 16) + oval(-5, -7, 7, 8, "#ffdf85")
            + oval(-5, -7, 3, 4, "none", stroke="#e8ae45", stroke_width=1.4))


def prairie(city):
    """Red desert at the back, and grass with drifts of bluebonnets along the creek."""
    city.land("#f5b87e", "#f7d68f")
    city.patch([(-1500, -260), (-700, -150), (-330, 60), (150, 120), (620, 150), (1000, 300), (1500, 260),
                (1500, 1000), (-1500, 1000)], "#d6dd80")
    city.patch([(-1500, -100), (-760, -40), (-480, 190), (100, 230), (700, 330), (1500, 420), (1500, 1000),
                (-1500, 1000)], "#b0d878")
    creek = [(-1600, 640), (-900, 600), (-560, 480), (-250, 500), (40, 470), (330, 520), (640, 490), (1000, 600),
             (1600, 620)]
    city.water(ribbon(creek, 46), "#55c8e8", "#f7e0a8")


def compose():
    # The tutorial opens only the middle row of plots, so the other lots are farmland.
    main_street = [spot for spot in lattice.LOTS if spot[1] == 3]
    city = City("Texas", "texas",
                Streets(lattice.HIGHWAYS, "#8d7596", "#fbe9cf", GOLD, bridge=props.WOOD, lots=main_street))
    rng = city.random
    city.paint(horizon.sky(rng, ("#56b4f5", "#a5dcfa", "#ffe6b8"), sun=(-520, -425, 30, "#ffe08a")),
               horizon.hills(rng, "#e9b49e", 40))
    for x, width, height in ((-1000, 150, 96), (-200, 110, 64), (250, 60, 78), (500, 130, 58), (1010, 160, 100)):
        city.paint(at(x, HORIZON + 4, mesa(width, height, "#e08a62")))
    prairie(city)
    city.landmark(-815, 8, barn(), reach=110)
    city.landmark(-180, -285, saloon(), 1.1)
    city.landmark(180, -262, water_tower(), 1.1, reach=44)
    city.landmark(850, 20, derrick(), reach=50)
    wind_pump(city, -545, -265)
    for x, y in ((775, 85), (545, -280), (960, 170)):
        oil_well(city, x, y)
    hayfield = blocks.filling(props.field("#f5cf6a", "#ffe08a", 120, 120), around=hay_bale, places=blocks.SPREAD)
    city.fill_blocks({
        (0, 2): blocks.pasture("#e8b57e", longhorn), (-3, 5): blocks.pasture("#9ad06f", longhorn),
        (1, 5): hayfield, (-2, 2): blocks.crop("#c9905f", GOLD), (3, 5): blocks.crop("#8fcb74", "#7b86f5"),
        (-1, 5): blocks.duck_pond(), (-5, 5): hayfield, (-6, 0): blocks.crop("#c9905f", WHITE),
        (-5, 1): blocks.crop("#c9905f", "#7ccb62"), (6, 6): blocks.pasture("#9ad06f", longhorn)})
    orchard = blocks.filling(rect(-60, -60, 120, 120, "#9ad06f", 8), around=plants.leafy("#5fb45f"), places=blocks.SPREAD)
    city.fill_blocks({
        (-4, 0): blocks.pasture("#e8b57e", longhorn), (-2, 0): hayfield, (2, 0): blocks.crop("#c9905f", WHITE),
        (4, 0): blocks.pasture("#e8b57e", longhorn), (-4, 6): orchard, (0, 6): blocks.crop("#c9905f", "#ff7a5c"),
        (4, 6): orchard})
    for spot in ((0, 0), (-2, 6), (2, 6)):
        city.put(*lattice.pixel(*spot), ranch_house(rng), 1.3, reach=60)
    city.outskirts(ranch_house, 3, back=0)
    city.scatter([plants.cactus, plants.cactus, plants.rock("#dd8a64")], 60, (-1200, -330, 1200, 40))
    city.scatter([plants.leafy("#5fb45f", "#82c25a")], 46, (-1200, 120, 1200, 740))
    city.scatter([plants.wildflowers("#6a7bf0", "#6a7bf0", "#ff7a5c")], 110, (-1200, 120, 1200, 740), height=12)
    city.scatter([plants.shrub("#a8bd6a"), plants.rock("#e8a878")], 30, (-1200, -330, 1200, 100), height=12)
    city.animate(-700, -450, motion.birds(900, IRON))
    return city
