"""Golden hour: stars in the hills, an observatory, a pier with its wheel, and very tall palms."""

from studio.iso import drum
from studio.palette import CREAM, GOLD, PINK, TEAL, WHITE
from studio.svg import at, circle, edge, line, path, rect, text

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import HORIZON, City
from .forms import arcade, block, dome, footing, row, tower, windows
from .streets import Streets

COPPER = "#5fb9a8"


def observatory():
    wings = (at(x, y, block(34, 34, 30, CREAM, arcade), dome(-32, 19, 22, COPPER)) for x, y in ((-52, -26), (52, 26)))
    far, near = wings
    return footing(150, 50) + far + block(84, 44, 38, CREAM, arcade) + dome(-44, 32, 42, COPPER) + near


def doughnut_stand():
    sprinkles = row(lambda turn: at(0, 0, line("M22 -3l7 4", WHITE, 2.6), line("M30 12l-2 6", GOLD, 2.6), rotate=turn),
                    0, 320, 9)
    doughnut = circle(3, 2, 28, "none", **edge(30, "#e8a860")) + circle(0, 0, 27, "none", **edge(23, "#ff8fbd"))
    return (footing(56, 56) + block(52, 52, 26, CREAM, lambda width, height: windows(width, height, storey=26))
            + block(60, 60, 5, TEAL, None, z=26) + at(0, -72, doughnut, sprinkles))


def sign_hill():
    slopes = (path("M-330 30Q-200 0 -120 -66Q-60 -104 10 -92Q110 -100 170 -40Q230 10 340 30z", "#8fb86f")
              + path("M60 -93Q125 -86 170 -40Q230 10 340 30H130Q140 -40 60 -93z", "#7aa56f"))
    letters = (text(26 * k - 91, -34 + 3 * (k % 3), letter, 33, WHITE, outline="#5f8a66")
               for k, letter in enumerate("FAMELAND"))
    return slopes + line("M40 -93v-40m-6 12h12m-9 -7h6", PINK, 2) + "".join(letters)


def compose():
    city = City("LosAngeles", "los_angeles", Streets(lattice.WEST_COAST))
    rng = city.random
    city.paint(horizon.sky(rng, ("#7fb0f5", "#ffc2cf", "#ffe0a8"), sun=(-540, -410, 36, "#ffd76a")),
               horizon.skyline(rng, "#d9a8d4", 120, (420, 980)), horizon.hills(rng, "#b9a6c9", 60),
               horizon.hills(rng, "#9dc178", 42), at(-180, HORIZON, sign_hill()))
    city.land("#c5dd8a", "#97d67f")
    city.water([(-1500, -330), (-1010, -270), (-960, -90), (-770, 20), (-800, 170), (-990, 260), (-930, 520),
                (-640, 800), (-1500, 900)], "#38c2ea", "#ffe3ab", beach=True)
    city.lay(-800, 100,
             rect(-44, -44, 88, 88, props.WOOD, 4) + row(lambda x: line(f"M{x} -42v84", "#c48e5c", 1.5), -36, 36, 9)
             + rect(-9, -130, 18, 90, props.WOOD), reach=80)
    motion.big_wheel(city, -800, 104, 66, WHITE)
    city.landmark(172, -312, observatory(), 0.9, reach=90)
    city.landmark(790, 70, doughnut_stand(), 1.15)
    city.landmark(520, -290, tower([(24, 0), (24, 96), (17, 96), (17, 128), (0, 128)], "#c9c0f5", ribs=3), reach=30)
    city.landmark(562, -272, block(26, 26, 84, "#ffd9c8"), reach=30)
    for x, period in ((-575, 6), (-505, 8)):
        city.put(x, -290, drum(0, 0, 0, 7, 9, "#6b4a86", CREAM))
        city.animate(x, -299, motion.searchlight(CREAM, period))
    for x, y, garden in ((0, 530, props.court(TEAL, "#7fd381")), (620, 520, props.pool_bed(90, 56)),
                         (-560, 500, props.pool_bed(70, 50))):
        city.lay(x, y, garden, reach=100)
    city.fill_blocks({
        (0, 2): blocks.walk_of_fame(), (-1, 5): blocks.lido(), (3, 5): blocks.lido("#ffd9c8"),
        (1, 5): blocks.playing_field(props.court("#8f8af0", "#62bf8e")), (-2, 2): blocks.terrace(CREAM, "#ffd9c8"),
        (2, 2): blocks.piazza("#ffe9c8", "#f5b890"), (-1, 7): blocks.garden(PINK, GOLD)})
    city.line_streets(plants.palm(70)(rng))
    city.outskirts(houses.roofed((CREAM, "#ffd9c8", "#ffe9b0"), "#e8825e", (1, 2)), 10, back=10)
    city.scatter([plants.palm(74), plants.palm(), plants.leafy("#b08cf0", "#62bf6e")], 60, height=70)
    city.scatter([plants.shrub(), props.couple, plants.wildflowers("#ff9a2e")], 60, height=16)
    city.animate(420, -420, motion.birds(360))
    city.animate(-1040, 380, motion.boat("sailboat", props.sailboat(PINK)))
    return city
