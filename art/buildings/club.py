"""The night club: dark while it is shut, all neon and searchlights when a party can start."""

from studio.iso import iso, left_wall, right_wall
from studio.palette import GOLD, INK, PINK, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, blur, circle, clipped, edge, group, line, linear, path, radial, rect, text

from . import motion, props
from .facades import CANDY, DUSK, band, bulbs, entrance, glazing, only, stripes
from .site import CANVAS, Site, Sprite
from .solids import oblong, ring, slope

NIGHT = "#4b2a91"
WALL, DECK = 54, 58
HALL = oblong(-58, -58, 44, 40)
BOOTH = (-34, -34)
BALL = iso(*BOOTH, DECK + 72)
BEAMS = {"LeftBeam": (-50, 32), "RightBeam": (36, -50)}


def _dance_floor(tone):
    return "".join(rect(-18 + 14 * (k % 4), -22 + 14 * (k // 4), 13, 13, tone(CANDY[(k * 2 + k // 4) % 5]), 1.5)
                   for k in range(16))


def _body():
    site = Site(3)
    site.pave("#a993dc", VIOLET)
    site.carpet(-7, PINK)
    site.storey(HALL, WALL, NIGHT, stripes(dim(NIGHT, 0.7), 6), band(-5, 5, INK),
                only(0, entrance(GOLD, 23)))
    site.draw(_signs(lambda colour: dim(colour, 0.55), board=INK))
    site.terrace(HALL, "#35206b", VIOLET)
    site.lay(_dance_floor(lambda colour: dim(colour, 0.55)))
    for x, y in BEAMS.values():
        site.put(x, y, rect(-4, -4, 8, 5, INK, 1) + path("M-4 -3l-2 -9h12l-2 9z", GOLD))
    site.storey(ring(21, 12, BOOTH), 26, NIGHT, glazing(DUSK, GOLD))
    site.storey(ring(24, 12, BOOTH), 4, PINK, bulbs(2, 6))
    site.roof(ring(16, 12, BOOTH), slope(18, 0.15, 1), GOLD)
    site.yard(-59, 59, props.palm(50))
    site.yard(59, -59, props.palm(50))
    site.yard(10, 47, at(0, 0, props.person(3), scale=1.25))
    return site.body()


def _signs(tone, board="none"):
    def tube(d, colour):
        return line(d, tone(colour), 2.2)
    name = (rect(10, 5, 82, 23, board, 11, **edge(2, tone(TEAL))) + text(51, 24, "CLUB", 21, tone(PINK)))
    cocktail = tube("M12 12h24l-12 16v14m-7 0h14", TEAL) + tube("M26 19l8 -12", GOLD)
    notes = tube("M52 36v-22l16 -4v22M52 19l16 -4M52 36a4 4 0 1 1 -.1 -1M68 32a4 4 0 1 1 -.1 -1", PINK)
    return (left_wall(-58, 40, WALL, name, tube("M2 49h38M62 49h38", VIOLET))
            + right_wall(44, 40, WALL, cocktail, notes, tube("M80 10v34M88 10v34", GOLD), tube("M2 49h94", VIOLET)))


def _neon():
    return group(_signs(lambda colour: colour) * 2, filter=blur(3)) + _signs(lambda colour: lit(colour, 0.55))


def _party():
    site = Site(1)
    site.start(DECK)
    site.lay(_dance_floor(lambda colour: lit(colour, 0.2)))
    for k, (x, y) in enumerate(((-8, 18), (6, 2), (24, -10), (12, 24), (28, 12))):
        site.put(x, y, props.person(k + 1))
    for k, x in enumerate((-26, -35, -44)):
        site.yard(x, 56, props.person(k + 7))
    return site.body()


def _mirror_ball(radius=27):
    tones = (WHITE, "#bfe6ff", "#ffc4e8", SKY, "#e6d9ff", "#fff3b8", "#a58cf0")
    tiles = (rect(x * 8 - 32, y * 8 - 32, 7.2, 7.2, tones[(x * x + 3 * y + x * y) % 7])
             for x in range(8) for y in range(8))
    shading = radial((0, WHITE, 0.5), (0.5, WHITE, 0), (1, NIGHT, 0.6), centre=(0.35, 0.3), radius=0.8)
    return (circle(0, 0, radius, VIOLET) + clipped(circle(0, 0, radius, WHITE), *tiles)
            + circle(0, 0, radius, shading, **edge(2, NIGHT)))


def sprites():
    beams = [Sprite(node, (-36, -170, 72, 174), path("M-5 0l-29 -168h68l-29 168z", light), iso(*place, DECK + 11),
                    additive=True, density=0.5)
             for (node, place), colour in zip(BEAMS.items(), (PINK, SKY))
             for light in [linear((0, colour, 0), (1, lit(colour, 0.6), 0.85))]]
    sparkles = props.twinkle(-26, -18, 11) + props.twinkle(28, -6, 8) + props.twinkle(14, -32, 7)
    return [Sprite("Body", CANVAS, _body()), Sprite("Neon", CANVAS, _neon()), Sprite("Party", CANVAS, _party()),
            *beams, Sprite("Ball", (-30, -30, 60, 60), _mirror_ball(), BALL),
            Sprite("Sparkles", (-44, -44, 88, 60), sparkles, BALL)]


def clips():
    shut = {node: motion.HIDDEN for node in ("Neon", "Party", "Sparkles", *BEAMS)}
    party = {"Neon": {"opacity": motion.wave(0.6, 1, 4)}, "Party": motion.SHOWN, "Sparkles": motion.TWINKLE,
             "Ball": motion.SPIN, "LeftBeam": {**motion.SHOWN, "rotation": motion.wave(22, -18)},
             "RightBeam": {**motion.SHOWN, "rotation": motion.wave(-16, 20)}}
    return {"inactive": motion.loop(shut), "active": motion.loop(party)}
