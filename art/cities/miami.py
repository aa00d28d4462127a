"""A neon seafront at dusk: pastel hotels, flamingos and lifeguards' huts."""

from studio.palette import GOLD, PINK, TEAL, VIOLET, WHITE
from studio.svg import circle, line, oval

from . import horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import block, cast, footing, glow
from .streets import Streets

PASTELS = ("#ffb8d9", "#a8f0e4", "#ffe6a8", "#d3bfff")


def hotel(colour, neon):
    tube = "M-58 -62L0 -33L58 -62M-34 -104L0 -87L34 -104M0 -87v-66"
    return "".join([footing(64, 64), glow(0, -80, 110, neon, 0.45), block(60, 60, 62, colour, houses.balconies),
                    block(36, 36, 42, colour, houses.balconies, z=62), block(12, 12, 34, WHITE, None, z=104),
                    line(tube, neon, 7, opacity=0.55), line(tube, WHITE, 2.2)])


def flamingo(rng):
    return (cast(8) + line("M0 0v-14M0 -8l5 -3l-4 -4", "#e0568f", 1.4) + oval(1, -18, 9, 5.5, "#ff8fbd")
            + line("M-6 -19q-7 -4 -2 -10q3 -6 -4 -7", "#ff8fbd", 2.6) + circle(-14, -34, 1.8, VIOLET))


def compose():
    city = City("Miami", "miami", Streets(lattice.SEAFRONT, asphalt="#6f62a8", paving="#ffe3ec", marking="#9ff5ea"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#5b4bc4", "#e878c4", "#ffc08a"), sun=(0, -385, 52, "#ffd76a"), cloud="#ffd0e6"),
               horizon.skyline(rng, "#9a6fd0", 130, (-1200, -300), lights="#9ff5ea"),
               horizon.skyline(rng, "#9a6fd0", 110, (380, 1200), lights="#ffe9a8"))
    city.sea_to_horizon("#5fb4ea", sun_x=0)
    city.land("#b5e6a8", "#7fd9a4", top=-322)
    city.water([(-1600, 420), (-800, 500), (-400, 455), (100, 475), (500, 450), (900, 490), (1600, 380), (1500, 1000),
                (-1500, 1000)], "#2fd0e0", "#ffe6bf", beach=True)
    for x, y, scale, colour, neon in ((-810, 70, 1.25, 0, PINK), (810, 70, 1.25, 1, TEAL), (-540, -270, 0.9, 3, TEAL),
                                      (545, -270, 0.9, 2, PINK)):
        city.landmark(x, y, hotel(PASTELS[colour], neon), scale)
    for x, colour, roof in ((-185, PINK, TEAL), (185, GOLD, VIOLET), (545, TEAL, PINK)):
        city.put(x, 436, props.lifeguard_hut(colour, roof), reach=40)
    city.line_streets(plants.palm(58)(rng))
    city.outskirts(houses.flat(PASTELS, wall=houses.balconies), 9, back=0)
    city.scatter([props.parasol], 26, (-1150, 410, 1150, 460), height=8)
    city.scatter([plants.palm(60), plants.palm(46, "#35c79a")], 80, (-1200, -290, 1200, 400))
    city.scatter([flamingo, plants.shrub("#45c08a"), props.couple], 100, (-1200, -290, 1200, 400), height=24)
    city.animate(-350, 525, motion.boat("yacht", props.yacht(), across=700))
    return city
