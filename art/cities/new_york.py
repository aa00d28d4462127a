"""Towers to the horizon, an autumn park, and the lady with the torch in her harbour."""

from studio.palette import CORAL, CREAM, GOLD
from studio.svg import circle, line, path, star

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import arcade, block, glow, solid, tower
from .streets import Streets

VERDIGRIS = "#6fd0b8"
AUTUMN = ("#ffa23e", "#f5703f", "#ffcf4d", "#8cc45f")


def statue():
    robe = solid("M-15 -52l5 -56q10 -8 19 0l7 56q-15 7 -31 0z", VERDIGRIS,
                 line("M-8 -104l14 50M0 -106l12 34", "#4aab98", 2))
    return "".join([block(52, 52, 14, "#e6d6c4", None), block(26, 26, 40, "#f3e3cf", arcade, z=14), robe,
                    star(0, -123, 15, "#4aab98", points=9, inner=0.5), circle(0, -118, 7, VERDIGRIS),
                    line("M-8 -106l-10 -34", VERDIGRIS, 6), line("M9 -100l7 -10", "#4aab98", 8),
                    glow(-19, -150, 26, GOLD), path("M-24 -143q-2 -9 6 -17q0 8 5 11q-2 9 -11 6z", GOLD)])


def skyscraper(colour, crown):
    shaft = [(44, 0), (44, 40), (32, 40), (32, 130), (22, 130), (22, 164)]
    return tower(shaft, colour, ribs=4) + tower([(22, 164), (13, 164), (10, 184), (3, 196), (0, 236)], crown)


def compose():
    city = City("NewYork", "new_york", Streets(lattice.GRID, asphalt="#6c6690", paving="#ece3ea", marking=GOLD))
    rng = city.random
    city.paint(horizon.sky(rng, ("#5fa8f0", "#b5dcfa", "#ffe9d0")), horizon.skyline(rng, "#b9c4ec", 190),
               horizon.skyline(rng, "#9a9fd8", 120), horizon.treeline(rng, "#e8a85a"))
    city.land("#c9d98a", "#a3cf78")
    city.water([(-1500, -220), (-960, -100), (-730, -50), (-700, 90), (-820, 170), (-1500, 400)], "#4aaee0", "#e6d6c4")
    city.water([(-110, 450), (90, 440), (190, 520), (0, 590), (-190, 530)], "#55b9e6", "#e6d6c4")
    city.put(-790, 86, statue(), 1.15)
    city.landmark(800, 20, skyscraper("#f0dcc4", "#d8e2f5"), reach=60)
    city.landmark(-540, -270, skyscraper("#b9c9f0", CREAM), 0.72)
    city.landmark(545, -270, skyscraper("#f0b9a4", GOLD), 0.66)
    city.lay(620, 520, props.court(CORAL, "#7d739f"))
    city.fill_blocks({
        (0, 2): blocks.ice_rink(), (-1, 5): blocks.ball_park(), (1, 5): blocks.duck_pond(),
        (2, 2): blocks.piazza("#e6dcea", "#bfb4d8"), (3, 5): blocks.market("#dcd4e6", "#cfc4dc"),
        (-2, 2): blocks.playing_field(props.court(CORAL, "#8f88b0")), (-3, 7): blocks.terrace("#e8c0b0", "#dcb0a0")})
    city.line_streets(props.lamp())
    city.outskirts(houses.flat(("#d98668", "#c9a8d8", "#e8c9a0", "#a8b9e0"), (3, 6)), 18, back=26)
    city.scatter([plants.leafy(*AUTUMN)], 130)
    city.scatter([props.couple, props.stroller, plants.shrub("#a8b85f", AUTUMN)], 80, height=18)
    city.scatter([props.stall], 7, reach=26)
    city.animate(0, 510, motion.boat("sailboat", props.sailboat(CORAL)), 0.8)
    city.animate(-200, -440, motion.birds(700))
    return city
