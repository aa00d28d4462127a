"""Places to rest and be seen resting."""

from studio.iso import stand
from studio.palette import CORAL, CREAM, GOLD, LEAF, PINK, RED, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, clipped, edge, line, path, polygon, radial, rect

from . import emblems, motion, props
from .facades import (GLASS, LAMPLIT, arcade, arch, band, bays, columns, courses, entrance, glazing, only, porthole,
                      shopfront, sign, stripes, window_box, windows)
from .props import WATER, WOOD
from .solids import bulge, gable, oblong, ring, square, swoop


def day_spa(site):
    """A white villa of arches and turquoise domes beside its pool."""
    site.pave("#e2f8ef")
    site.pool(-36, 36, 80, 25, 10)
    villa = oblong(-60, -60, site.pick(34, 40, 44, 44), 26)
    site.storey(villa, 40, WHITE, arcade(GLASS, TEAL, top=15), band(3, 5, lit(TEAL)),
                only(0, sign("DAY SPA", TEAL, y=0)))
    site.terrace(villa, "#ffe9d6")
    deck, centre = site.z, (-14, -20)
    if site.level <= 2:
        site.put(-24, 18, props.flowers())
        site.put(25, -14, props.flowers(GOLD))
    if site.level == 1:
        site.put(20, 14, props.parasol(PINK))
    for half, height in site.pick([], [(28, 24)], [(30, 46)], [(32, 42), (25, 24)]):
        hall = square(half, centre, corner=8)
        site.storey(hall, height, WHITE, windows(arch, 16, (9, 15), TEAL, storey=23, sill=window_box))
        site.ledge(hall, lit(TEAL, 0.6))
    site.roof(ring(27, 20, centre), bulge(site.pick(24, 28, 30, 32), -20, 78), TEAL, lit(TEAL, 0.25))
    site.crown(emblems.lotus(), motion.BREATHE, sink=2)
    for corner in site.reached(None, (-49, 15), (33, -49), (33, 15))[1:]:
        site.start(deck)
        site.storey(ring(10, 8, corner), site.pick(0, 14, 22, 30), WHITE, arcade(GLASS, TEAL, 8, 4))
        site.roof(ring(12, 14, corner), bulge(19, -30), GOLD if site.level == 4 else TEAL)
        site.finial()
    site.yard(-58, 56, props.palm(50))
    for k, prop in enumerate(site.reached(props.lounger(PINK), props.parasol(TEAL), props.palm(), props.lounger())):
        site.yard(57, (8, -18, -58, 32)[k], prop)


def yoga_pavilion(site):
    """A pagoda in a garden of blossom."""
    jade = "#35bd8d"
    site.pave("#c9efb4", "#c9efb4")
    site.lay(*(rect(x, 47, 9, 17, colour, 2) for x, colour in ((-14, PINK), (8, VIOLET), (24, CORAL))))
    site.storey(square(48), 5, lit(WOOD, 0.3), stripes(WOOD, 6))
    for tier, half in enumerate(site.reached(38, 32, 26, 20)):
        hall = square(half)
        site.storey(hall, 21 if tier else 36, CREAM, glazing(LAMPLIT, WOOD, 6, 1, 1, 9), columns(RED, 24))
        if tier == 0:
            site.yard(-10, 40, at(0, -22, props.hanging_sign("YOGA", RED), scale=0.85))
        eaves = hall.grown(12)
        site.storey(eaves, 2, GOLD if site.level == 4 else RED)
        for x, y in eaves.points[:3]:
            site.put(x, y, line("M0 0v6", GOLD, 0.8) + props.ball(0, 9, 3.8, CORAL))
        top = tier == site.level - 1
        site.roof(eaves, swoop(22, 0.15) if top else swoop(9, 0.6, 3), jade, seam=CREAM)
    site.crown(emblems.yogi(), motion.BOB, sink=2)
    site.landscape(props.blossom(), props.lantern(), props.lantern(GOLD), props.blossom("#ffc4dd"))


def _cabin(site, plan, height, peak, colour, *front):
    site.start()
    site.storey(plan, height, "#dd9a58", courses(4.5),
                windows(pitch=22, size=(12, 13), glass=LAMPLIT, sill=window_box, storey=27), only(0, *front))
    site.vault(plan.grown(4), gable(peak), colour, "#eab273", stripes(WOOD, 6),
               windows(arch, 300, (peak * 0.42, peak * 0.55), glass=LAMPLIT, storey=99), ribs=8)


def sauna_lodge(site):
    """Steep log cabins among firs, with a tub in the yard."""
    site.pave("#e8cfa8", WOOD)
    if site.level >= 3:
        _cabin(site, oblong(-62, -46, -34, 24), site.pick(0, 0, 40, 58), 24, TEAL)
    lodge = oblong(site.pick(-54, -54, -36, -36), -58, 24, 36)
    _cabin(site, lodge, site.pick(32, 54, 78, 102), 44, "#e8505b", entrance(WHITE, 19),
           sign("SAUNA", dim(WOOD, 0.5), y=site.pick(0, 20, 43, 66), size=10))
    site.crown(emblems.sauna_pail(), motion.TAP, sink=4)
    site.start(site.z - 32)
    site.storey(square(6, (15, -44)), 34, "#b9aed0", courses(5, 7), top=dim(VIOLET, 0.6))
    site.steam(15, -44)
    if site.level >= 2:
        _cabin(site, oblong(24, -48, 56, 0), site.pick(0, 24, 30, 52), 22, TEAL)
    site.yard(48, 24, props.hot_tub())
    site.yard(-59, 59, props.fir())
    site.yard(62, -60, props.fir())
    for x, prop in zip((-10, -38, 14, 30), site.reached(props.person(2), props.lantern(GOLD), props.person(9),
                                                        props.fir())):
        site.yard(x, 57, prop)


def _cascades(wall):
    return "".join(rect(x - 5, -1, 10, wall.height + 1, WATER)
                   + line(f"M{x - 2} 1v{wall.height * 0.6}m4 -4v7", WHITE, 0.9)
                   + rect(x - 7, wall.height - 2.5, 14, 4, WHITE, 2) for x in bays(wall, 42))


def thermal_baths(site):
    """A marble temple above basins that spill into each other."""
    marble = "#fff1dc"
    site.pave("#f7e3c6")
    for step, height in enumerate(site.pick([8], [8, 22], [8, 22, 26], [8, 28, 46])):
        basin = oblong(-62, -62, 58 - 15 * step, 58 - 15 * step, corner=7)
        site.storey(basin, height, marble, *([arcade(LAMPLIT, CORAL, 14, 7)] if step else []), _cascades, top=WHITE)
        site.lay(polygon(basin.grown(-3).points, WATER, **edge(1.2, site.trim)))
        site.put(50 - 15 * step, 4 - 22 * step, props.bather(step))
        site.put(-24, 50 - 15 * step, props.bather(step + 5))
    site.steam(24, -40)
    front = site.pick(24, 20, 12, 12)
    temple = oblong(-56, -56, front, front)
    site.storey(temple.grown(2), 3, WHITE)
    site.storey(temple, 28, marble, columns(pitch=13, behind=dim(TEAL, 0.35)))
    site.storey(temple.grown(2), 10, marble, band(3, 3, CORAL), only(0, sign("THERMAE", TEAL, y=-1, size=9)))
    site.vault(temple.grown(4), gable(17), "#f2794f", marble, windows(porthole, 200, (8, 8), GOLD), ribs=9)
    site.crown(emblems.amphora(), motion.BOB, sink=2)
    for x, y in ((-62, 63), (63, -62)):
        site.yard(x, y, props.cypress(site.pick(36, 44, 54, 64)))


def _pineapple_leaves():
    return "".join(at(0, 2, path("M0 0q-9 -14 0 -34q9 20 0 34z", dim(LEAF, abs(turn) / 300), **edge(0.8, dim(LEAF))),
                      rotate=turn) for turn in (-80, 80, -54, 54, -27, 27, 0))


def juice_bar(site):
    """A thatched beach bar, with a pineapple growing out of it."""
    straw = "#f0c463"
    site.pave("#ffefc2", "#ffefc2")
    bar = ring(site.pick(43, 46, 48, 49), 8, (-8, -8))
    site.storey(bar, 36, "#8fd96a", stripes(dim(LEAF, 0.15), 5), shopfront(WOOD, 12), band(-9, 3, WOOD))
    site.roof(ring(site.pick(52, 55, 57, 58), 36, (-8, -8)), [(1, -3), (0.98, 2), (0.8, 9), (0.55, 17)], straw,
              dim(straw, 0.08), lit(straw, 0.2), seam=WOOD)
    site.yard(32, 32, at(0, -38, props.hanging_sign("JUICE", PINK)))
    if site.level == 1:
        site.roof(ring(30, 16, (-8, -8)), bulge(14, 10, 70, 3), CORAL, lit(CORAL, 0.4))
    else:
        site.draw(stand(-8, -8, site.z, _pineapple(site.pick(0, 42, 48, 54), site.pick(0, 52, 80, 106))))
        site.start(site.z + site.pick(0, 36, 64, 90))
        site.finial(at(0, 0, _pineapple_leaves(), scale=1.35))
    site.crown(emblems.smoothie(), motion.BOB, sink=2)
    site.landscape(props.palm(site.pick(44, 52, 62, 74)), props.parasol(CORAL), props.surfboard(PINK),
                   props.parasol(LEAF))


def _pineapple(half, height):
    skin = (f"M{-half * 0.75} 6C{-half * 1.25} {-height * 0.3} {-half} {12 - height} 0 {12 - height}"
            f"S{half * 1.25} {-height * 0.3} {half * 0.75} 6Q0 28 {-half * 0.75} 6z")
    scales = "".join(f"M{x} 24l130 -130M{x + 130} 24l-130 -130" for x in range(-185, 70, 16))
    panes = (arch(x, y - 8, 11, 16, LAMPLIT, **edge(2, PINK)) for row, y in enumerate(range(-4, 26 - height, -25))
             for x in ((-24, 0, 24), (-13, 13))[row % 2])
    flesh = radial("#ffe98a", GOLD, "#e8861a", centre=(0.35, 0.35), radius=0.75)
    return path(skin, flesh) + clipped(path(skin, WHITE), line(scales, "#d9791a", 1.2)) + "".join(panes)


def _bubble(radius, colour):
    """A dome of tinted glass with a palm inside."""
    shell = f"M{-radius} 0a{radius} {radius * 1.05} 0 0 1 {2 * radius} 0a{radius} {radius / 2} 0 0 1 {-2 * radius} 0z"
    tint = radial((0, WHITE, 0.7), (0.55, lit(colour, 0.4), 0.5), (1, colour, 0.9), centre=(0.35, 0.3), radius=0.8)
    ribs = "".join(f"M0 {-radius * 1.05}Q{x * radius} {-radius * 0.85} {x * radius} {radius / 2 * (1 - x * x) ** 0.5}"
                   for x in (-0.75, -0.3, 0.3, 0.75))
    return (at(0, radius * 0.2, props.palm(30), scale=radius / 42) + path(shell, tint, **edge(1.2, WHITE))
            + line(ribs, WHITE, 0.9, opacity=0.8))


def _pod(site, centre, radius, height, colour):
    site.start()
    site.roof(ring(radius, 20, centre), [(0.62, 0), (0.4, height * 0.3), (0.45, height * 0.65), (1, height)], WHITE,
              "#e6d9ff")
    site.storey(ring(radius, 14, centre), 13, lit(colour, 0.4), glazing(GLASS, GOLD, top=3, bottom=3))
    site.ledge(ring(radius, 20, centre), "#8ff0f2", GOLD, reach=2, height=3)
    site.finial(_bubble(radius * 1.3, colour))


def pearl_lagoon(site):
    """Bubbles of glass on pearly stems, rising from a lagoon."""
    site.pave("#fff0d6", "#fff0d6")
    site.pool(-61, -61, 122, 122, 36)
    _pod(site, (-14, -14), site.pick(34, 35, 37, 39), site.pick(14, 38, 62, 84), VIOLET)
    site.start(site.z + site.pick(34, 35, 37, 39) * 1.25)
    site.crown(emblems.pearl_shell(), motion.BREATHE, sink=4)
    pods = (((-42, 36), 18, site.pick(8, 18, 34, 54), PINK), ((36, -42), 19, site.pick(0, 10, 24, 42), TEAL),
            ((26, 26), 20, site.pick(0, 0, 8, 16), CORAL))
    for pod in pods[:site.level]:
        _pod(site, *pod)
    for x, y in ((-61, 61), (61, -61)):
        site.yard(x, y, props.palm(site.pick(30, 34, 38, 42)))
    for k, (x, y) in enumerate(site.reached((-6, 50), (52, 0), (12, 54), (54, 16))):
        site.yard(x, y, props.bather(k))
