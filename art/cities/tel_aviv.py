"""White houses with round balconies, three towers and an old port's clock, along a busy beach."""

from studio.iso import drum
from studio.palette import CORAL, CREAM, INK, PINK, SKY, TEAL, VIOLET, WHITE
from studio.svg import at, circle, edge, line

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arcade, block, dome, footing, row, solid, tower
from .streets import Streets

GLAZING = "#a8cff5"
OLD_STONE = "#f0cf9a"


def three_towers():
    """One is round, one triangular and one square."""
    bands = row(lambda y: line(f"M-24 {y}q24 14 48 0", WHITE, 3), -176, -10, 17)
    round_one = solid("M-24 0V-180q24 -14 48 0V0q-24 14 -48 0z", GLAZING, bands)
    return (at(0, -22, round_one) + at(-42, 4, tower([(20, 0), (20, 150), (0, 150)], "#c9e0fa", ribs=1))
            + at(40, 8, block(24, 24, 130, WHITE)))


def clock_tower():
    return (footing(40, 40) + block(24, 24, 92, OLD_STONE, arcade) + block(28, 28, 5, CREAM, None, z=92)
            + dome(-98, 15, 26, "#5fb9a8") + circle(-11, -70, 8, WHITE, **edge(1.5)) + line("M-11 -75v5l3 2", INK, 1.4))


def white_house():
    balconies = (drum(20, 20, z, 20, 7, WHITE) for z in (12, 30, 48))
    return footing(70, 70) + block(64, 64, 60, CREAM, houses.balconies) + "".join(balconies)


def compose():
    city = City("TelAviv", "tel_aviv", Streets(lattice.WEST_COAST, asphalt="#8480a8", paving="#fffaf0"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#2f9cf5", "#8fd4ff", "#e6f7ff"), sun=(-540, -440, 26, "#fff3b0")),
               horizon.skyline(rng, "#dce6fa", 110, (-100, 1200)))
    city.sea_to_horizon("#3fb9f0", sun_x=-540)
    city.land("#f5e6b4", "#c9e39a", top=-335)
    city.water([(-1500, -500), (-1000, -340), (-950, -90), (-770, 10), (-790, 170), (-980, 270), (-900, 470),
                (-300, 490), (60, 500), (200, 800), (-1500, 900)], "#2fbff0", "#fff0c4", beach=True)
    city.landmark(805, 70, three_towers())
    city.landmark(-180, -288, clock_tower(), reach=44)
    city.landmark(180, -290, white_house(), 0.9)
    for x, y, colour, roof in ((-745, -30, SKY, CORAL), (-540, 440, CORAL, TEAL)):
        city.put(x, y, props.lifeguard_hut(colour, roof), reach=36)
    city.lay(620, 520, props.court(SKY, "#ffe6a8"))
    city.fill_blocks({
        (0, 2): blocks.piazza(WHITE, SKY), (-2, 2): blocks.mosaic(CREAM, "#9fd4f5"),
        (2, 2): blocks.terrace(WHITE, "#cfe8f7"), (-1, 5): blocks.market(OLD_STONE, "#e8bf88"),
        (1, 5): blocks.filling(blocks.slab("#a8d884"), around=plants.orange_tree, places=((0, 0), (-6, 44), (44, -6))),
        (3, 5): blocks.lido(WHITE), (-3, 5): blocks.playing_field(props.court("#ffe0a0", "#fff0c4"))})
    city.line_streets(plants.leafy("#4fb878")(rng))
    city.outskirts(houses.flat((WHITE, CREAM), (2, 3), houses.balconies), 14, back=14)
    city.scatter([props.parasol], 30, (-980, -200, -680, 470), height=10)
    city.scatter([props.parasol], 14, (-700, 420, 100, 470), height=8)
    city.scatter([plants.palm(), plants.leafy("#e86fc0", "#8fb88a")], 80)
    city.scatter([plants.shrub(blossoms=(PINK, VIOLET)), props.couple], 70, height=16)
    city.animate(-880, 120, motion.boat("sailboat", props.sailboat(TEAL)))
    city.animate(-330, 535, motion.boat("sailboat", props.sailboat(TEAL), across=260))
    return city
