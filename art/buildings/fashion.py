"""Shops and houses of fashion."""

from studio.iso import left_wall
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, RED, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import circle, edge, line, rect

from . import emblems, motion, props
from .facades import (DUSK, GLASS, LAMPLIT, ROSE, arcade, arch, awning, balconet, band, bulbs, columns, courses,
                      entrance, glazing, only, porthole, quilting, shopfront, sign, stripes, swags, window_box, windows)
from .site import Sprite
from .solids import barrel, bulge, gable, oblong, ring, slope, square


def boutique(site):
    """A town house with iron balconies under a slate mansard."""
    stone, slate = "#ffe9cf", "#6f6fd0"
    site.pave("#f6e4f0")
    site.carpet(-10, PINK)
    house = square(site.pick(43, 45, 47, 48))
    site.storey(house, 42, "#ff9cc4", shopfront(), only(0, entrance()), awning(INK),
                only(0, sign("BOUTIQUE", INK, y=0)), only(1, bulbs(7)))
    site.ledge(house, reach=2, height=3)
    if site.level >= 2:
        site.storey(house, 25 * (site.level - 1), stone, courses(6),
                    windows(arch, 21, (11, 16), sill=balconet, storey=25))
        site.ledge(house)
    eaves = site.z
    site.roof(house.grown(1), slope(20, 0.72), slate, seam=WHITE)
    site.ledge(house.scaled(0.7), lit(slate, 0.35), reach=1, height=2)
    site.crown(emblems.dress(), motion.SWAY, hub=74, sink=-2)
    _, _, x1, y1 = house.bounds
    for centre in [(along, y1 - 6) for along in (-36, -10, 16)] + [(x1 - 6, along) for along in (-36, -10)]:
        site.start(eaves + 1)
        site.storey(square(5, centre), 11, stone, windows(porthole, 6, (6, 6)), top=lit(slate))
    if site.level >= 3:
        site.start(45)
        oriel = ring(14, 8, (x1 - 3, y1 - 3))
        site.storey(oriel, eaves - 45, "#ff9cc4", glazing(top=6, bottom=6, storey=25))
        site.ledge(oriel, reach=1.5)
        site.roof(oriel, bulge(18), GOLD if site.level == 4 else slate, seam=WHITE)
        site.finial()
    site.landscape(props.blossom(), props.clothes_rail(), props.lamp(), props.parasol(PINK))


def _ribbon(colour):
    return lambda wall: rect(wall.width * 0.5 - 4, 0, 8, wall.height, colour)


def shoe_salon(site):
    """A careless pile of shoe boxes."""
    site.pave("#e2f6f6")
    site.carpet(-10)
    shop = oblong(-60, -54, site.pick(38, 42, 44, 46), 40)
    site.storey(shop, 34, "#fff3f3", shopfront(RED, 7), only(0, entrance(RED)), only(1, awning(RED, y=2)))
    site.storey(shop.grown(3), 14, RED, only(0, sign("SHOES", WHITE, RED, y=0, proud=0)), only(1, bulbs(7)),
                top=lit(RED, 0.55))
    site.lay(*(circle(x, y, 3, WHITE) for x in range(-52, 40, 14) for y in range(-46, 40, 13)))
    site.put(30, 28, props.parasol(TEAL))
    site.put(-48, 30, props.flowers(RED))
    boxes = ((oblong(-56, -46, 32, 14), TEAL), (oblong(-40, -56, 12, 34), GOLD), (oblong(-58, -38, 34, 8), VIOLET))
    pile = boxes[:site.level - 1] or [(square(24, (-14, -14)), TEAL)]
    for plan, colour in pile:
        walls = [stripes(lit(colour, 0.7), 8)] + ([windows(porthole, 20, (13, 13))] if site.level > 1 else [])
        site.storey(plan, site.pick(8, 26, 24, 23), lit(colour, 0.4), *walls)
        site.storey(plan.grown(2.5), 8, colour, _ribbon(WHITE))
        (x, y), (x0, y0, x1, y1) = plan.centre, plan.grown(2.5).bounds
        site.lay(rect(x - 4, y0, 8, y1 - y0, WHITE), rect(x0, y - 4, x1 - x0, 8, WHITE))
    site.crown(emblems.stiletto(), motion.TAP, sink=4)
    site.landscape(props.topiary(), props.balloons(RED, WHITE), props.lamp(), props.flowers(RED))


def _carrier_bag(site, plan, height, colour):
    site.start()
    site.storey(plan, height, colour, stripes(lit(colour, 0.5), 7), band(0, 4, WHITE), top=dim(colour, 0.4))
    x0, _, x1, y1 = plan.bounds
    site.draw(left_wall((x0 + x1) / 2, y1, height, line("M-5 6c-2 -24 12 -24 10 0", GOLD, 2)))


def handbag_house(site):
    """A quilted bag with a gold clasp, big enough to shop in."""
    leather = "#a779f7"
    site.pave("#fdeedd")
    site.carpet(-12, PINK)
    bag = oblong(-58, -58, site.pick(28, 32, 34, 34), 40)
    site.storey(bag, 40, CREAM, shopfront(GOLD), only(0, entrance()), awning(VIOLET, GOLD, y=13),
                only(0, sign("HANDBAGS", INK, GOLD, y=0, size=10)))
    site.ledge(bag, colour=GOLD, reach=2, height=3)
    if site.level >= 2:
        site.storey(bag, 26 * (site.level - 1), leather, quilting(), windows(arch, 29, (13, 17), GOLD, storey=26))
        site.ledge(bag, colour=GOLD, reach=1.5, height=3)
    site.vault(bag, barrel(28), dim(leather, 0.1), leather, quilting(), windows(porthole, 200, (15, 15), GOLD),
               trim=GOLD, ribs=4)
    site.crown(emblems.handbag(), motion.SWAY, hub=74, sink=3)
    for y, colour in site.reached((-52, TEAL), (-26, PINK), (0, CORAL), (26, SKY)):
        _carrier_bag(site, oblong(42, y, 62, y + 13), 30 - y / 6, colour)
    site.yard(-59, 59, props.palm())
    for k, x in enumerate(site.reached(-12, 14, -38, 30)):
        site.yard(x, 58, props.person(site.seed + k))


def _hatbox(site, plan, height, colour, *facades):
    site.storey(plan, height, lit(colour, 0.75), stripes(lit(colour, 0.2), 9), *facades)
    site.storey(ring(plan.grown(3).bounds[2] - plan.centre[0], centre=plan.centre), 7, colour, band(-2, 2, site.trim))
    (x, y), radius = plan.centre, plan.bounds[2] - plan.centre[0]
    site.lay(circle(x, y, radius * 0.86, "none", stroke_dasharray=f"0.1 {radius / 4}", **edge(radius / 9, WHITE)),
             circle(x, y, radius * 0.68, lit(colour, 0.15), **edge(1.5, GOLD)))


def hat_atelier(site):
    """A tower of striped hatboxes."""
    site.pave("#fff1d0")
    shop = ring(site.pick(48, 51, 54, 55), 12, (-8, -8))
    _hatbox(site, shop, 40, TEAL, shopfront(top=15), awning(GOLD, y=10, reach=6), only(2, entrance()))
    site.put(*(2 * [shop.bounds[2] * 0.56]), props.hanging_sign("HATS", PINK))
    for radius, centre, colour in site.reached(None, (38, (-14, -8), PINK), (31, (-8, -17), VIOLET),
                                               (24, (-15, -9), CORAL))[1:]:
        _hatbox(site, ring(radius, 10, centre), 25, colour, windows(arch, 15, (9, 15), sill=window_box))
    site.storey(ring(14, centre=site.centre), site.pick(16, 10, 8, 6), GOLD)
    site.crown(emblems.sun_hat(), motion.SWAY, hub=16, sink=6)
    for centre, colours in site.pick([], [((-48, 50), [CORAL])], [((-48, 50), [CORAL, SKY])],
                                     [((-48, 50), [CORAL, SKY, GOLD]), ((50, -48), [VIOLET, PINK, SKY])]):
        site.start()
        for k, colour in enumerate(colours):
            _hatbox(site, ring(12 - 2.5 * k, 12, centre), 12, colour)
    site.landscape(props.flowers(GOLD), props.topiary(), props.flowers(), props.lamp())


def shades_store(site):
    """White slabs and sunset glass, shuffled like a beach villa."""
    site.pave("#d8f5f7")
    site.pool(42, -52, 20, 60)
    shop = oblong(-58, -56, 32, 38)
    site.storey(shop, 32, WHITE, glazing(DUSK, top=3, bottom=1, pitch=22), only(0, entrance(WHITE)))
    site.storey(shop.grown(5), 12, WHITE, band(-3, 3, TEAL), only(0, sign("SHADES", TEAL, y=-1, rim=WHITE, proud=0)),
                top="#bff0ea")
    site.lay(rect(-56, -54, 86, 90, lit(props.WOOD, 0.55), 3),
             line("".join(f"M{x} -54v90" for x in range(-50, 30, 6)), lit(props.WOOD, 0.2), 0.6))
    site.put(24, 28, props.parasol(CORAL))
    if site.level <= 2:
        site.put(20, -8, props.lounger(TEAL))
        site.put(22, -44, props.palm(26))
    if site.level == 1:
        site.pool(-50, 8, 54, 22)
    floors = ((oblong(-54, -56, 4, 40), CORAL), (oblong(-52, -50, 44, 2), GOLD), (oblong(-46, -48, 4, 30), PINK))
    for plan, colour in floors[:site.level - 1]:
        site.storey(plan, 25, WHITE, glazing(DUSK, top=1, bottom=2, pitch=24), columns(colour, 200, capital=colour))
        site.storey(plan.grown(5), 6, site.trim, band(-2, 2, colour), top=lit(colour, 0.62))
        site.put(plan.bounds[2] - 6, plan.bounds[3] - 6, props.flowers(colour))
    stand = site.centre
    site.storey(ring(11, centre=stand), 5, TEAL)
    site.storey(ring(1.8, 8, stand), site.pick(58, 50, 48, 48), GOLD)
    site.crown(emblems.sunglasses(), motion.SWAY, hub=42, sink=42)
    site.yard(-59, 59, props.palm(56))
    site.yard(60, -61, props.palm(site.pick(36, 48, 60, 70)))
    for k, (x, colour) in enumerate(site.reached((-40, PINK), (12, GOLD), (22, TEAL), (32, VIOLET))):
        site.yard(x, 50, props.surfboard(colour))
        site.yard(x - 18, 61, props.person(site.seed + k))


def jeweller(site):
    """An emerald strongroom under a roof cut like a gem."""
    emerald = "#17a88f"
    site.pave("#dcf3ec")
    site.carpet(-10, VIOLET)
    hall = square(site.pick(45, 48, 51, 52), corner=9)
    site.storey(hall, 44, emerald, shopfront(GOLD), columns(CREAM, 40), band(0, 14, dim(emerald, 0.3)),
                only(0, entrance(), sign("JEWELS", INK, GOLD, y=0)), only(2, bulbs(7)))
    site.terrace(hall, "#c4eee2", GOLD)
    deck, reach = site.z, hall.bounds[2] - 9
    if site.level >= 2:
        upper = hall.grown(-14)
        site.storey(upper, site.pick(0, 22, 42, 60), CREAM, windows(arch, 18, (10, 15), GOLD, storey=21),
                    columns(emerald, 70))
        site.ledge(upper, emerald, GOLD)
    cut = site.pick(18, 22, 28, 34)
    site.roof(ring(site.pick(34, 36, 40, 43), 10), [(0.7, 0), (1, cut * 0.5), (0.58, cut)], "#8fe3ff", "#d6f6ff",
              seam=WHITE)
    site.crown(emblems.diamond_ring(), motion.TWIRL, sink=2)
    if site.level >= 3:
        for centre, colour in (((-20 - reach, reach), RED), ((reach, -20 - reach), VIOLET), ((reach, reach), PINK)):
            site.start(deck)
            site.storey(ring(5, 8, centre), site.pick(0, 0, 6, 16), GOLD)
            site.roof(ring(10, 6, centre), [(0.2, 0), (1, 11), (0.55, 16)], colour, lit(colour), seam=WHITE)
    site.landscape(props.cypress(), props.topiary(), props.topiary(), props.lamp())


def bridal_salon(site):
    """A little white chapel whose steeple is a wedding cake."""
    blush = "#ffb8d6"
    site.pave("#c9efb4", "#c9efb4")
    site.carpet(-24, blush)
    for tier, radius in enumerate(site.reached(33, 29, 24, 19)):
        cake = ring(radius, 12, (8, -28))
        site.storey(cake, 27 if tier else 62, (WHITE, "#ffe3ef")[tier % 2], swags(PINK, 14),
                    windows(arch, 10, (7, 13), blush, storey=30, sill=None if tier else window_box))
        site.ledge(cake, CREAM, reach=2)
    site.crown(emblems.wedding_bells(), motion.SWAY, hub=63, sink=-2)
    site.start()
    nave = oblong(-56, -14, 8, 42)
    site.storey(nave, site.pick(38, 42, 52, 62), WHITE, courses(5), arcade(ROSE, blush, top=16), swags(blush),
                only(0, entrance(PINK), sign("BRIDAL", PINK, y=1)))
    site.vault(nave.grown(3), gable(site.pick(26, 30, 34, 38)), PINK, WHITE,
               windows(porthole, 200, (14, 14), GOLD, ROSE), ribs=8)
    if site.level >= 3:
        site.start()
        bower = ring(15, 8, (38, 26))
        site.storey(bower, 28, WHITE, arcade(ROSE, top=5, pitch=12))
        site.roof(bower.grown(2), bulge(17), GOLD if site.level == 4 else blush, seam=WHITE)
        site.finial()
    site.landscape(props.blossom("#ffd6e8"), props.balloons(WHITE, PINK), props.flowers(WHITE), props.flowers())


def runway_hall(site):
    """Nested arches of glass and gold, with a catwalk running out of them."""
    site.pave("#cdbcf5")
    shells = site.pick([(50, 66), (36, 48)], [(52, 90), (44, 68), (32, 48)],
                       [(56, 118), (50, 94), (42, 72), (32, 50)],
                       [(58, 144), (54, 120), (48, 96), (41, 73), (32, 50)])
    depth = 88 / len(shells)
    for k, (half, height) in enumerate(shells):
        site.start()
        last = k == len(shells) - 1
        front = [_stage] if last else [glazing((DUSK, GLASS)[k % 2], GOLD, 9, 0, 0, 14)]
        site.vault(oblong(-4 - half, -60 + k * depth, -4 + half, -60 + (k + 1) * depth), barrel(height, 22),
                   (VIOLET, "#f3e8ff", PINK)[k % 3], INK, *front, trim=GOLD, ribs=2)
        if k == 0:
            site.crown(emblems.catwalk_queen(), motion.BREATHE, sink=5)
    site.start()
    site.storey(oblong(-14, 28, 6, 66), 6, PINK, bulbs(3, 6), top=WHITE)
    site.moving.append(Sprite("Model", (-10, -26, 20, 30), props.person(4), (-38, 9), motion.STRUT))
    for k, (x, y) in enumerate(((-28, 44), (18, 46), (-30, 60), (20, 62), (34, 52), (-44, 50))[:site.level + 2]):
        site.yard(x, y, props.photographer(k) if k % 2 else props.person(k + 1))
    site.yard(-59, 59, props.palm())
    for y in site.reached(26, -58, -2, -30):
        site.yard(61, y, props.lamp())


def _stage(wall):
    return (stripes(dim(RED, 0.25), 8)(wall) + arch(wall.width / 2, 24, 24, 26, LAMPLIT)
            + sign("RUNWAY", INK, GOLD, y=13, size=7.5, proud=0)(wall))
