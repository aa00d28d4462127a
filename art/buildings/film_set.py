"""The film set: a sound stage with a scene built before its doors. The premium one is gilded."""

from studio.iso import iso, stand
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, RED, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, clipped, edge, line, linear, oval, path, rect, star

from . import motion, props
from .emblems import block, gloss
from .facades import DUSK, band, bulbs, only, posters, sign, stripes
from .site import CANVAS, Site, Sprite
from .solids import barrel, oblong

STAGE = oblong(-58, -62, 40, -8)
LAMPS = ((-54, 40), (52, -2))
SLATE = iso(-9, -35, 84)

# The presenter asks for each state by these names, and for the name + SETTLED once that clip has ended.
CLOSED, READY, SHOOTING = "Animacja poziom 1", "Animacja poziom 2", "Animacja poziom 3"
SETTLED = " AKTYWNY"


def _backdrop(wall):
    """A painted sunset between two curtains."""
    width, height = wall.width - 16, wall.height - 8
    scene = (rect(0, 0, width, height, DUSK), circle(width / 2, height - 12, 15, "#ffe98a"),
             rect(0, height - 12, width, 12, SKY), at(20, height, props.palm(28), scale=0.9),
             path(f"M0 0h16q-2 24 -10 {height}h-6zM{width} 0h-16q2 24 10 {height}h6z", RED))
    frame = rect(0, 0, width, height, "none", **edge(2, GOLD))
    return at(8, 8, clipped(rect(0, 0, width, height, WHITE), *scene), frame)


def _studio_lamp(flip):
    head = at(0, -38, rect(-7, -5, 12, 10, INK, 2), path("M4 -5l6 -4v18l-6 -4z", "#6b559c"), rotate=14)
    return props.shade(7) + line("M0 -36v28l-6 8m6 -8l6 8m-6 -8v10", INK, 1.4) + at(0, 0, head, flip=flip)


def _camera(colour):
    reels = (circle(x, -37, 6, colour, **edge(1.5, INK)) + star(x, -37, 4, INK, points=3, inner=0.3) for x in (-4, 8))
    return (props.shade(10) + line("M2 -20l-9 20m9 -20l9 20m-9 -20v23", dim(props.WOOD), 2) + "".join(reels)
            + rect(-8, -31, 20, 12, INK, 2) + path("M-8 -27l-8 -4v12l8 -4z", "#6b559c") + circle(8, -27, 1.5, RED))


def _chair(colour):
    return (props.shade(7) + line("M-6 0l12 -10M6 0l-12 -10v-11M6 -10v-11", props.WOOD, 1.5)
            + rect(-7, -21, 14, 7, colour, 1) + star(0, -17.5, 2.8, WHITE) + rect(-7, -11.5, 14, 2.5, colour, 1))


def _body(premium):
    site = Site(4 if premium else 2)
    walls, roof = (VIOLET, GOLD) if premium else ("#ffe3b8", TEAL)
    site.pave("#e9d9ff" if premium else "#e4def0")
    site.lay(rect(-50, -8, 70, 40, RED if premium else lit(CORAL, 0.4), 4, **edge(1.5, site.trim)),
             line("M28 4v56M36 4v56" + "".join(f"M26 {y}h12" for y in range(8, 60, 8)), "#6b559c", 1.3))
    site.storey(STAGE, 56, walls, stripes(dim(walls, 0.07), 7), band(0, 5, roof), only(0, _backdrop, bulbs(5)),
                only(1, posters(16)))
    site.vault(STAGE.grown(2), barrel(30), roof, walls, sign("STUDIO", INK, GOLD, y=13, size=12, proud=0), ribs=5)
    for (x, y), flip in zip(LAMPS, (False, True)):
        site.yard(x, y, _studio_lamp(flip))
    site.yard(30, 24, _camera(GOLD if premium else CREAM))
    site.yard(-12, 54, _chair(PINK if premium else TEAL))
    site.yard(60, -58, props.palm(56))
    if premium:
        site.yard(58, -24, props.balloons(GOLD, PINK, WHITE))
        site.yard(-60, 60, props.topiary())
    return site.body()


def _crew():
    return "".join(stand(x, y, 0, props.person(seed), scale=1.3)
                   for x, y, seed in ((-20, 12, 4), (-6, 12, 9), (-30, 52, 6), (45, 24, 3)))


def _light():
    x, y = iso(-12, 12)
    beam = linear((0, "#fffbe0", 0.8), (1, GOLD, 0.12))
    cones = (path("M%s %s" % iso(*lamp, 37) + f"L{x - 26} {y + 4}h52z", beam) for lamp in LAMPS)
    return "".join(cones) + oval(x, y, 36, 16, "#fff3b8", opacity=0.45)


def _stick(colour):
    bars = (path(f"M{x} 0l7 -12h8l-7 12z", colour) for x in range(0, 64, 16))
    return rect(0, -12, 68, 12, INK, 2) + "".join(bars) + rect(0, -12, 68, 12, "none", 2, **edge(2, INK))


def _slate(colour):
    return (block(-34, -40, 68, 40, "#54307a") + at(-34, -30, _stick(colour)) + star(-17, -15, 10, gloss(GOLD))
            + line("M-1 -20h27M-1 -11h18", WHITE, 2.5))


def sprites(premium):
    colour = GOLD if premium else WHITE
    x, y = SLATE
    return [Sprite("Body", CANVAS, _body(premium)), Sprite("Light", CANVAS, _light(), density=0.5),
            Sprite("Crew", CANVAS, _crew()), Sprite("Slate", (-38, -46, 76, 50), _slate(colour), SLATE),
            Sprite("Clapper", (-4, -16, 76, 20), _stick(colour) + circle(4, -2, 3, GOLD), (x - 34, y - 42)),
            Sprite("Sparkles", (-56, -36, 112, 72),
                   props.twinkle(-44, 10, 9) + props.twinkle(44, -14, 11) + props.twinkle(46, 22, 6), (x, y - 30))]


def clips():
    """Each state has a short clip that enters it and a loop that it settles into."""
    states = {
        CLOSED: {"Light": motion.HIDDEN, "Crew": motion.HIDDEN, "Sparkles": motion.HIDDEN,
                 "Clapper": {"rotation": [[0, 0]]}},
        READY: {"Light": motion.HIDDEN, "Crew": motion.SHOWN, "Sparkles": motion.TWINKLE,
                "Clapper": {"rotation": motion.wave(26, 14, 3)}},
        SHOOTING: {"Light": {"opacity": motion.wave(1, 0.65, 3)}, "Crew": motion.SHOWN, "Sparkles": motion.TWINKLE,
                   "Clapper": motion.CLAP},
    }
    result = {}
    for name, motions in states.items():
        first_pose = {track: keys[:1] for track, keys in motion.tracks(motions).items()}
        hop = motion.tracks({"Slate": motion.HOP, "Clapper": motion.HOP})
        result[name] = {"length": 0.4, "loop": False, "tracks": {**first_pose, **hop}}
        result[name + SETTLED] = motion.loop(motions)
    return result
