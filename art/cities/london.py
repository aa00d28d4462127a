"""A river under its bridges, the clock tower, the great wheel and red telephone boxes."""

from studio.iso import left_wall, right_wall
from studio.palette import CREAM, GOLD, INK, RED, SKY, WHITE
from studio.svg import at, circle, edge, line

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arcade, block, cast, dome, footing, hip_roof, ribbon, row, solid, tower, windows
from .streets import Streets

STONE = "#f0d9a4"
SLATE = "#6f7bb0"
PARADE = [(x, y) for x in (-30, -10, 10, 30) for y in (-22, 2, 26)]


def clock_tower():
    dial = circle(16, 15, 12, WHITE, **edge(2.5, GOLD)) + line("M16 7v8l5 3", INK, 1.8)
    return "".join([footing(60, 60), at(-50, -25, block(74, 30, 40, STONE, arcade), hip_roof(74, 30, 40, 14, SLATE)),
                    tower([(26, 0), (26, 116)], STONE, ribs=3, rib="#b99a6a"), block(32, 32, 30, STONE, None, z=116),
                    left_wall(-16, 16, 146, dial), right_wall(16, 16, 146, dial),
                    tower([(32, 146), (13, 170), (13, 180), (0, 216)], SLATE), circle(0, -217, 3, GOLD)])


def tower_bridge():
    turret = tower([(19, 0), (19, 84)], "#e6dcd8", ribs=2, rib=SLATE) + tower([(21, 84), (0, 118)], SLATE)
    spans = line("M-130 -14h260", CREAM, 7) + line("M-54 -70h108M-130 -16q50 -8 72 -58M130 -16q-50 -8 -72 -58", SKY, 5)
    return spans + at(-56, 0, turret) + at(56, 0, turret)


def cathedral():
    return (footing(70, 70) + block(70, 70, 30, CREAM, arcade) + block(34, 34, 22, CREAM, arcade, z=30)
            + dome(-54, 30, 46, "#a8b9dc") + line("M0 -98v-18m-5 6h10", GOLD, 3))


def bullet_tower():
    spirals = row(lambda y: line(f"M-26 {y}l52 -34M-26 {y - 34}l52 34", "#5f8ac4", 2), -90, 20, 6)
    return solid("M-18 0C-32 -50 -16 -92 0 -106C16 -92 32 -50 18 0z", "#a8dcec", spirals)


def telephone_box(rng):
    return cast(9) + block(9, 9, 21, RED, lambda w, h: windows(w, h, WHITE, 4, 6)) + dome(-21, 9, 7, RED)


def guardsman(rng):
    return (cast(5) + line("M-1.5 0v-8M1.5 0v-8", INK, 2.4) + line("M0 -9v-5", RED, 7) + circle(0, -19, 2.8, "#ffd9b8")
            + line("M0 -23v-4", INK, 7))


def compose():
    city = City("London", "london", Streets(lattice.BOULEVARDS, asphalt="#77729a", paving="#efe6e4"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#86aee0", "#c4daf2", "#f5ecec")), horizon.skyline(rng, "#b9bfe0", 84))
    city.land("#a8d896", "#78c67e")
    city.water(ribbon([(-1600, -330), (-700, -335), (0, -328), (700, -336), (1600, -330)], 56), "#62aee0", "#e6dcd8")
    city.water(ribbon([(-1600, 560), (-700, 540), (-200, 480), (300, 490), (800, 560), (1600, 540)], 90), "#56a8e0",
               "#e6dcd8")
    city.put(180, -318, tower_bridge())
    city.put(-200, -362, tower([(20, 0), (0, 150)], "#b9dcf7", ribs=2))
    city.put(540, -360, bullet_tower())
    city.landmark(-785, 80, clock_tower(), reach=70)
    city.landmark(-540, -262, cathedral())
    motion.big_wheel(city, 800, 70, 84, WHITE, (SKY,))
    city.fill_blocks({
        (0, 2): blocks.piazza("#e6dcd8", "#b9b0d0"), (-2, 2): blocks.garden(RED, WHITE), (2, 2): blocks.duck_pond(),
        (-3, 5): blocks.filling(blocks.tiled("#e8b0a0", "#e0a494"), around=guardsman, places=PARADE),
        (-1, 5): blocks.playing_field(props.court("#8fd884", "#4fa868")), (1, 5): blocks.garden(GOLD, RED),
        (3, 5): blocks.market("#e6dcd8", "#d4cadc")})
    city.line_streets(props.lamp(INK))
    city.outskirts(houses.gabled(("#d9785f", "#c98a6a", CREAM), SLATE), 16, back=0)
    city.scatter([plants.leafy("#4fae68", "#6fbf62")], 80)
    city.scatter([telephone_box], 14, height=26)
    city.scatter([plants.shrub(blossoms=(RED, WHITE)), props.couple, plants.wildflowers(GOLD)], 90, height=16)
    city.animate(-640, -328, motion.boat("ferry", props.river_boat(RED), across=620), 0.7)
    city.animate(0, 486, motion.boat("ferry", props.river_boat(RED)))
    return city
