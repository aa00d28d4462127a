"""A neon seafront at dusk: pastel hotels, flamingos and lifeguards' huts."""

from studio.palette import GOLD, INK, PINK, TEAL, VIOLET, WHITE, lit
from studio.svg import at, circle, line, oval, rect, text

from . import blocks, horizon, houses, lattice, motion, plants, props
from .city import City
from .forms import block, cast, footing, glow
from .streets import Streets

PASTELS = ("#ffb8d9", "#a8f0e4", "#ffe6a8", "#d3bfff")
CORNICES = "M-60 -62L0 -32L60 -62M-36 -104L0 -86L36 -104M-60 -16L0 14L60 -16"


def neon(d, colour):
    return line(d, colour, 13, opacity=0.22) + line(d, colour, 5.5) + line(d, WHITE, 1.8)


def hotel(colour, light):
    return (footing(64, 64) + block(60, 60, 62, colour, houses.balconies)
            + block(36, 36, 42, colour, houses.balconies, z=62) + block(12, 12, 34, WHITE, None, z=104)
            + neon(CORNICES, light))


def open_hotel(city, x, y, scale, colour, light, name):
    """Stands a hotel whose tubes shine through the night, with its name pulsing down the corner."""
    city.landmark(x, y, hotel(colour, light), scale)
    city.lights.append(at(x, y, glow(0, -60, 120, light, 0.35), neon(CORNICES, light), scale=scale))
    letters = (text(0, 17 * k - 24, letter, 18, WHITE, outline=light) for k, letter in enumerate(name))
    sign = rect(-12, -46, 24, 92, INK, 8) + neon("M-12 -46h24v92h-24z", light) + "".join(letters)
    blink = {"opacity": motion.swing(1, 0.6, 2)}
    city.animate(x, y - 64 * scale, motion.Actor(name.lower(), (-20, -54, 40, 108), sign, blink), scale)


def light_the_night(city):
    city.nightfall("#9a80f0", 0.66)
    route = "".join("M%d %dL%d %d" % (*lattice.pixel(*start), *lattice.pixel(*end))
                    for start, end in lattice.stretches(city.streets.plan))
    city.lights.append(line(route, PINK, 34, opacity=0.16) + line(route, "#9ff5ea", 2, stroke_dasharray="12 15"))
    for x, y, colour in ((0, -30, TEAL), (-180, 245, PINK), (540, 240, TEAL), (-540, 245, GOLD), (180, 245, GOLD),
                         (-360, -25, PINK), (360, -25, GOLD)):
        city.lights.append(glow(x, y, 130, lit(colour), 0.4, squash=0.55))
    city.lights += [glow(x, 520, 90, (PINK, TEAL, GOLD)[x % 3], 0.4, squash=0.3) for x in range(-1100, 1200, 220)]


def flamingo(rng):
    return (cast(8) + line("M0 0v-14M0 -8l5 -3l-4 -4", "#e0568f", 1.4) + oval(1, -18, 9, 5.5, "#ff8fbd")
            + line("M-6 -19q-7 -4 -2 -10q3 -6 -4 -7", "#ff8fbd", 2.6) + circle(-14, -34, 1.8, VIOLET))


def compose():
    city = City("Miami", "miami", Streets(lattice.SEAFRONT, asphalt="#6f62a8", paving="#ffe3ec", marking="#9ff5ea"))
    rng = city.random
    city.paint(horizon.sky(rng, ("#34289a", "#b85cc8", "#ffa88a"), (180, -385, 46, "#ffd76a"), "#ffd0e6", stars=120),
               horizon.skyline(rng, "#9a6fd0", 130, (-1200, -300), lights="#9ff5ea"),
               horizon.skyline(rng, "#9a6fd0", 110, (380, 1200), lights="#ffe9a8"))
    city.sea_to_horizon("#5fb4ea", sun_x=180)
    city.land("#8fe89a", "#4fe08a", top=-322)
    city.water([(-1600, 420), (-800, 500), (-400, 455), (100, 475), (500, 450), (900, 490), (1600, 380), (1500, 1000),
                (-1500, 1000)], "#2fd0e0", "#ffe6bf", beach=True)
    light_the_night(city)
    open_hotel(city, -785, 70, 1.2, PASTELS[0], PINK, "PALM")
    open_hotel(city, 785, 70, 1.2, PASTELS[1], TEAL, "SURF")
    open_hotel(city, -540, -285, 0.9, PASTELS[3], TEAL, "LUNA")
    open_hotel(city, 545, -285, 0.9, PASTELS[2], PINK, "COCO")
    for x, colour, roof in ((-185, PINK, TEAL), (185, GOLD, VIOLET), (545, TEAL, PINK)):
        city.put(x, 436, props.lifeguard_hut(colour, roof), reach=40)
    city.fill_blocks({
        (0, 2): blocks.lido("#ffd0e6"), (-2, 2): blocks.mosaic(WHITE, PINK, TEAL), (3, 5): blocks.lido(),
        (2, 2): blocks.terrace(WHITE, "#d3bfff"), (-3, 5): blocks.piazza("#ffd0e6", TEAL),
        (-1, 5): blocks.filling(props.pool_bed(108, 108), around=flamingo, places=blocks.SPREAD),
        (1, 5): blocks.playing_field(props.court(PINK, TEAL))})
    city.line_streets(plants.palm(58)(rng))
    city.outskirts(houses.flat(PASTELS, wall=houses.balconies), 9, back=0)
    city.scatter([props.parasol], 26, (-1150, 410, 1150, 460), height=8)
    city.scatter([plants.palm(60), plants.palm(46, "#35c79a")], 60, (-1200, -290, 1200, 400))
    city.scatter([flamingo, plants.shrub("#45c08a"), props.couple], 50, (-1200, -290, 1200, 400), height=24)
    city.animate(-350, 525, motion.boat("yacht", props.yacht(), across=700))
    return city
