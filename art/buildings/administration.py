"""The offices of the fame business."""

from studio.iso import drum, stand
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, RED, SKY, TEAL, VIOLET, WHITE, lit
from studio.svg import line

from . import emblems, motion, props
from .facades import (DUSK, LAMPLIT, arcade, arch, awning, band, bulbs, columns, courses, entrance, equaliser, glazing,
                      loudspeakers, only, piano_keys, posters, shopfront, sign, windows)
from .solids import oblong, ring, slope, square


def command_centre(site):
    """A tower of blue glass and gold fins that steps back as it climbs."""
    blue = "#4f7df0"
    site.pave("#e3e6ff")
    site.carpet(-10)
    lobby = square(site.pick(44, 48, 52, 53))
    site.storey(lobby, 42, CREAM, glazing(top=16, bottom=1), columns(pitch=32), band(0, 15, blue),
                only(0, entrance(), sign("STAR HQ", INK, GOLD, y=1)))
    site.terrace(lobby, lit(SKY, 0.55))
    if site.level == 1:
        site.furnish(lobby.grown(4), props.pennant(PINK), props.flowers(), props.flowers(GOLD), props.pennant(GOLD))
    else:
        site.put(-52, 34, props.pennant(PINK))
        site.put(34, -52, props.pennant(GOLD))
        site.put(33, 33, props.flowers(GOLD))
    for half, height in site.pick([(26, 12)], [(33, 38)], [(37, 42), (26, 22)], [(39, 44), (30, 30), (20, 16)]):
        shaft = square(half, corner=7)
        site.storey(shaft, height, blue, glazing(frame=lit(blue, 0.6), top=3, bottom=2, storey=14, pitch=40),
                    columns(site.trim, 17))
        site.ledge(shaft, lit(blue, 0.4), reach=1.5)
    site.roof(ring(14, 8), slope(16, 0.3, 1), GOLD)
    site.crown(emblems.gold_star(), motion.TWIRL, sink=17)
    site.landscape(props.palm(), props.topiary(), props.lamp(), props.fountain())


def talent_agency(site):
    """A picture palace with a marquee over its cut corner."""
    wine = "#d6335c"
    site.pave("#ffe0d6")
    hall = square(site.pick(47, 50, 53, 54), corner=26)
    site.storey(hall, 30, wine, only(0, posters(3)), only(1, arcade(frame=GOLD, pitch=13)), only(2, posters(3)))
    site.storey(hall.grown(5), 17, CREAM, bulbs(2, 5), bulbs(15, 5),
                only(0, sign("CASTING", wine, size=10, proud=0)),
                only(1, sign("STARS", INK, GOLD, size=10, proud=0)),
                only(2, sign("TALENT", wine, size=10, proud=0)), top=lit(wine, 0.3))
    if site.level == 1:
        site.furnish(hall.grown(7), *map(props.pennant, (GOLD, WHITE, TEAL, TEAL, WHITE, GOLD)))
    else:
        upper = hall.grown(-7)
        site.storey(upper, site.pick(0, 26, 30, 46), "#ffe3b8", windows(arch, 17, frame=wine, storey=24),
                    columns(wine, 60))
        site.terrace(upper, lit(wine, 0.4))
    if site.level >= 3:
        site.put(-46, 20, props.pennant(RED))
        site.put(20, -46, props.pennant(RED))
        site.storey(ring(30, 10), site.pick(0, 0, 18, 26), wine, arcade(frame=GOLD, top=4))
    site.roof(ring(site.pick(32, 30, 34, 34), 20), slope(site.pick(14, 12, 16, 20), 0.4, 2), wine, GOLD)
    site.crown(emblems.trophy(), motion.BREATHE, sink=2)
    site.landscape(props.cypress(), props.photographer(1), props.photographer(2), props.lamp())


def gossip_magazine(site):
    """A brick printworks with a saw-tooth roof, hoardings and a water tank."""
    brick = "#ee7352"
    site.pave("#f3e2dc")
    tower = oblong(-60, -60, site.pick(30, 34, 38, 42), -14)
    site.storey(tower, site.pick(52, 78, 104, 128), brick, courses(5, 11),
                windows(arch, 21, (13, 17), storey=26), band(0, 3, CREAM))
    site.storey(tower.grown(1), 15, INK, only(0, sign("GOSSIP!", GOLD, INK, y=0, size=12)), only(1, bulbs(7)))
    site.ledge(tower, "#b9a4d8", reach=2, height=3)
    if site.level >= 2:
        site.draw(stand(-48, -30, site.z, line("M-8 0v-12M8 0v-12M-8 0l16 -12M8 0l-16 -12", INK, 1.3)),
                  drum(-48, -30, site.z + 11, 8, 14, props.WOOD, roof=RED))
    site.centre = (2, -30)
    site.crown(emblems.camera(), motion.TAP)
    for x in (-60, -28, 4):
        site.start()
        shed = oblong(x, -14, x + 32, 40)
        site.storey(shed, 34, CREAM, only(0, shopfront(INK, 11), awning(TEAL, y=3)), only(1, posters(4, 24)))
        if site.level >= 3:
            site.storey(shed, site.pick(0, 0, 20, 28), lit(brick, 0.2), courses(5, 11), posters(2, 19))
        site.vault(shed, [(0, 0), (0.72, 15), (1, 0)], TEAL, brick, courses(5, 11), ribs=6)
    site.landscape(props.blossom("#7fd66b"), props.photographer(1), props.lamp(), props.photographer(3))


def record_label(site):
    """A wall of loudspeakers on a keyboard."""
    night = "#4a2a8a"
    site.pave("#d9c8ff")
    site.carpet(-10, PINK)
    studio = square(site.pick(48, 50, 53, 54))
    site.storey(studio, 42, night, glazing(DUSK, GOLD, top=16, bottom=2), piano_keys,
                only(0, entrance(), sign("RECORDS", PINK, y=0)))
    site.ledge(studio, VIOLET, GOLD)
    deck, stack = site.z, site.pick(26, 30, 60, 62)
    core = oblong(-46, -46, 12, 12)
    site.storey(core, site.pick(16, 40, 66, 92), "#2f1a5e", equaliser)
    site.ledge(core, PINK, GOLD, reach=2)
    site.crown(emblems.gold_record(), motion.SPIN, hub=40, sink=3)
    for centre, colour in (((-44, 25), PINK), ((25, -44), TEAL)):
        site.start(deck)
        cabinet = square(14, centre)
        site.storey(cabinet, stack, night, loudspeakers(colour), top=colour)
        if site.level == 4:
            site.storey(square(10, centre), 20, GOLD, loudspeakers(WHITE, 20))
    if site.level >= 2:
        site.start(deck)
        site.storey(ring(16, centre=(24, 24)), 5, GOLD, top=LAMPLIT)
        site.put(24, 24, props.person(5))
    site.landscape(props.palm(), props.balloons(GOLD, CORAL), props.photographer(2), props.lamp())
