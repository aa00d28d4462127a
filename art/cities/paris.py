"""Spring: the iron tower, the arch, a red mill, and blossom over formal gardens."""

from studio.palette import CREAM, GOLD, PINK, RED, VIOLET, WHITE, dim
from studio.svg import line, path, rect

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arch, block, both_sides, footing, ribbon, solid, tower
from .streets import Streets

IRON = "#a87a6a"
LIMESTONE = "#fbe8cc"


def iron_tower():
    leg = path("M-62 0Q-36 -40 -22 -92Q-8 -150 -3 -222H0V-130Q-8 -92 -16 -56H0V-44Q-30 -42 -38 0z", IRON)
    lattice_work = line("M-56 -4l20 -18l-10 -4l22 -22M-32 -58l16 -14l-8 -6l12 -12"
                        "M-17 -104l14 -14l-8 -14l10 -16l-6 -16l6 -22",
                        "#f0cfae", 1.6)
    decks = (rect(-width, y, 2 * width, 8, dim(IRON), 2) for width, y in ((42, -56), (27, -100), (8, -226)))
    return both_sides(leg + lattice_work) + "".join(decks) + line("M0 -226v-20", GOLD, 3)


def triumphal_arch():
    def side(width, height):
        return arch(width / 2, height, width * 0.44, height * 0.66) + line(f"M0 14h{width}", dim(LIMESTONE), 3)
    return footing(80, 44) + block(80, 40, 84, LIMESTONE, side) + block(86, 46, 9, CREAM, None, z=84)


def glass_pyramid():
    return tower([(62, 0), (0, 62)], "#a8dcf5", ribs=4)


def red_mill(city, x, y):
    city.landmark(x, y, solid("M-26 0l9 -66h34l9 66q-26 12 -52 0z", RED, arch(0, 6, 16, 28))
                  + solid("M-22 -64L0 -96L22 -64q-22 9 -44 0z", dim(RED)), reach=44)
    city.animate(x, y - 68,
                 motion.sails(line("M0 0h52", CREAM, 2.5) + rect(14, 0, 38, 11, WHITE, opacity=0.85), 4, 56, 2))


def compose():
    city = City("Paris", "paris", Streets(lattice.mirrored(lattice.HIGHWAYS), asphalt="#8b7fa8", paving="#fdeee4"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#9ab4f5", "#e6d0f5", "#ffe0e0")), horizon.skyline(rng, "#d4bfe6", 50),
               horizon.treeline(rng, "#f5b9d4"))
    city.land("#c4e6a4", "#9ad98c")
    city.water(ribbon(lattice.RIVER, 78), "#6fbfec", LIMESTONE)
    city.landmark(-790, 110, iron_tower(), 1.08)
    city.landmark(545, -280, triumphal_arch())
    city.landmark(-180, -300, glass_pyramid())
    red_mill(city, 820, 36)
    for x, y in ((-1080, 425), (1080, 155)):
        city.lay(x, y, props.parterre(PINK, VIOLET))
    city.fill_blocks({
        (-3, 5): blocks.garden(PINK, WHITE), (-1, 5): blocks.terrace(CREAM, "#f5d0dc"),
        (1, 5): blocks.piazza(LIMESTONE, "#d9bfd8"), (3, 5): blocks.garden(VIOLET, GOLD),
        (-1, 7): blocks.garden(RED, PINK), (1, 7): blocks.market(LIMESTONE, "#ecd6c0"), (0, 8): blocks.duck_pond()})
    city.line_streets(props.lamp())
    city.outskirts(houses.roofed((LIMESTONE, CREAM), "#8a94c4", (3, 3), mansard=True), 14)
    city.scatter([plants.leafy("#ffa8cf", "#ffc4de", "#78c46f")], 80)
    city.scatter([plants.shrub(), props.couple, plants.wildflowers(VIOLET, RED)], 60, height=16)
    city.animate(180, -370, motion.balloon(PINK, WHITE))
    city.animate(0, -44, motion.boat("ferry", props.river_boat("#4a5fa8")), 0.85)
    return city
