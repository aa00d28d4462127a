"""Salons and studios."""

from studio.iso import left_wall
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, RED, SKY, TEAL, VIOLET, WHITE, lit
from studio.svg import circle, edge, rect

from . import emblems, motion, props
from .facades import (CANDY, DUSK, GLASS, ROSE, arcade, arch, awning, band, bulbs, columns, courses, entrance, gleam,
                      glazing, only, porthole, posters, shopfront, sign, spiral, swags, window_box, windows)
from .solids import barrel, bulge, oblong, ring, square, swoop


def hair_design(site):
    """Streamlined curves between twisted barber's poles."""
    mint = "#6fe0cf"
    site.pave("#ffe3ee")
    site.carpet(-12, PINK)
    salon = square(site.pick(45, 48, 51, 52), corner=20, steps=4)
    site.storey(salon, 44, mint, shopfront(), band(2, 2, WHITE), band(7, 2, WHITE), awning(PINK),
                lambda wall: sign("HAIR", PINK, y=0, size=12)(wall) if wall.width > 30 else "")
    site.terrace(salon, "#ffd3e4")
    if site.level <= 2:
        site.furnish(salon.grown(4), props.flowers(), props.parasol(TEAL), props.person(2), props.flowers(GOLD))
    for half, height in site.pick([(20, 10)], [(31, 30)], [(35, 30), (25, 26)], [(37, 50), (27, 32)]):
        deck = square(half, (-16, -16), corner=half * 0.6, steps=5)
        site.storey(deck, height, "#ff9cc4", glazing(top=6, bottom=7, storey=25) if height > 20 else bulbs(5),
                    band(-4, 2, WHITE))
        site.ledge(deck, mint)
    site.crown(emblems.scissors(), motion.SWAY, hub=37)
    for centre in site.pick([(-52, 42)], *[[(-52, 46), (46, -52)]] * 3):
        site.start()
        site.storey(ring(8, 16, centre), site.pick(58, 66, 86, 108), WHITE, spiral(RED, SKY))
        site.ledge(ring(8, 16, centre), colour=GOLD, reach=1.5)
        site.finial(props.ball(0, -7, 9, "#fff3c8"))
    site.landscape(props.topiary(), props.flowers(), props.flowers(GOLD), props.lamp())


def nail_bar(site):
    """A row of narrow houses, like fingers, each roofed with a painted nail."""
    site.pave("#e6fbf4")
    heights = site.pick((0, 10, 0), (22, 36, 22), (36, 56, 48, 26), (58, 82, 72, 44))
    width = site.pick(31, 33, 26, 27)
    shop = oblong(-60, -52, -60 + width * len(heights), 40)
    site.storey(shop, 42, "#fff0f6", shopfront(PINK), awning(VIOLET), only(0, sign("NAIL BAR", PINK, y=0)),
                only(1, sign("MANI PEDI", TEAL, y=1, size=9)))
    site.ledge(shop, CREAM, reach=2, height=3)
    deck = site.z
    for k, (height, colour) in enumerate(zip(heights, (TEAL, PINK, VIOLET, CORAL))):
        site.start(deck)
        house = oblong(-60 + k * width, -52, -60 + (k + 1) * width, 38)
        if height:
            site.storey(house, height, lit(colour, 0.55),
                        windows(arch, 22, (12, 16), sill=window_box, storey=26) if height > 20 else bulbs(5))
        site.vault(house, barrel(21), colour, colour, windows(porthole, 40, (9, 9)))
        if k == 1:
            site.crown(emblems.nail_polish(), motion.BOB, sink=2)
    site.landscape(props.blossom(), props.parasol(VIOLET), props.flowers(), props.balloons(PINK, TEAL, VIOLET))


def makeup_studio(site):
    """A dressing-room mirror and a palette of shadows, laid open on the roof."""
    plum = "#5a2f7d"
    site.pave("#ffdfe6")
    site.carpet(-10, PINK)
    half = site.pick(45, 48, 51, 52)
    studio = square(half)
    site.storey(studio, 42, plum, shopfront(GOLD), bulbs(14), only(0, entrance(), sign("MAKE-UP", PINK, y=0)),
                only(1, awning(PINK, INK, y=10)))
    for colour, facade in site.reached(None, ("#ffb3cf", posters(2)), (plum, glazing(ROSE, GOLD)),
                                       ("#ffb3cf", windows(porthole, 20, (14, 14), GOLD)))[1:]:
        site.ledge(studio, reach=2, height=3)
        studio = studio.grown(-2)
        site.storey(studio, 26, colour, facade)
    site.ledge(studio, INK, GOLD if site.level == 4 else PINK, height=6)
    x0, y0, x1, y1 = studio.bounds
    step = (x1 - x0) / 4
    site.lay(*(circle(x0 + step * (k % 4 + 0.5), y0 + step * (k // 4 + 0.5), step * 0.38,
                      lit(CANDY[k % 5], 0.12 * (k // 4)), **edge(1.2, GOLD)) for k in range(16)))
    lid, rise = x1 - x0 + 4, 44
    lights = (circle(5 + (lid - 10) * k / 9, 4.5, 2.4, "#fffbe0") for k in range(10))
    site.draw(left_wall(x0 - 2, y0, site.z + rise, rect(0, 0, lid, rise, PINK, 6, **edge(2, site.trim)),
                        rect(6, 9, lid - 12, rise - 13, GLASS, 3), gleam(6, 9, lid - 12, rise - 13), *lights))
    site.centre = (-16, 2)
    site.crown(emblems.lipstick(), motion.BOB)
    site.landscape(props.topiary(), props.lamp(), props.flowers(RED), props.photographer(1))


def perfumery(site):
    """A cut-glass flask on an eight-sided shop, among lavender."""
    lilac = "#c3a2ff"
    site.pave("#d6f0c8", "#d6f0c8")
    shop = ring(site.pick(50, 53, 56, 57), 8, (-8, -8))
    site.storey(shop, 42, lilac, arcade(top=17), swags(VIOLET), columns(pitch=60),
                only(1, awning(VIOLET), sign("PARFUM", PINK, y=0)))
    site.terrace(shop, "#ffe0f0")
    if site.level <= 2:
        site.furnish(shop, *map(props.flowers, (VIOLET, PINK, VIOLET, PINK, VIOLET)))
    if site.level >= 3:
        gallery = shop.grown(-10)
        site.storey(gallery, site.pick(0, 0, 22, 34), CREAM, windows(arch, 17, (10, 15), VIOLET, sill=window_box))
        site.ledge(gallery, lilac)
    height = site.pick(16, 42, 46, 58)
    flask = [(0.72, 0), (1, height * 0.3), (1, height * 0.6), (0.7, height * 0.88), (0.3, height)]
    site.roof(ring(site.pick(32, 38, 38, 40), 10, (-8, -8)), flask, "#ff9ad5", "#ffc4e8", seam=WHITE)
    site.storey(ring(12, centre=(-8, -8)), 6, GOLD)
    site.steam(-40, -14, "#ffd9f2")
    site.crown(emblems.atomiser(), motion.TAP, sink=2)
    for centre, colour in site.pick([], [], [((-50, 42), TEAL)], [((-50, 42), TEAL), ((42, -50), CORAL)]):
        site.start()
        site.storey(ring(14, 8, centre), 44, lit(colour, 0.6), windows(arch, 9, (6, 14), storey=22))
        site.roof(ring(16, 8, centre), bulge(28, -50, 75, 4), lit(colour), lit(colour, 0.5), seam=WHITE)
        site.finial()
    site.landscape(props.flowers(VIOLET), props.blossom(lilac), props.flowers(VIOLET), props.fountain())


def tanning_studio(site):
    """Sun decks that climb like stairs."""
    sand = "#ffb45e"
    site.pave("#fff0c4")
    front = site.pick(36, 40, 42, 44)
    deck = oblong(-60, -60, front, front)
    site.storey(deck, 40, sand, arcade(DUSK, top=16), band(0, 12, CORAL), only(0, sign("SUN & TAN", RED, y=0)),
                only(1, awning(GOLD, y=11)))
    for step in range(site.level):
        site.terrace(deck, ("#9be8e0", CREAM)[step % 2])
        site.put(front - 34, front - 10, props.lounger(CANDY[step], step))
        site.put(front - 10, front - 34, props.lounger(TEAL, step + 2))
        site.put(*((-50, front - 9) if step % 2 else (front - 9, -50)), props.parasol(CANDY[step]))
        front -= 19
        deck = oblong(-60 + 3 * step, -60 + 3 * step, front, front)
        if step < site.level - 1:
            site.storey(deck, 23, (CORAL, sand)[step % 2], windows(arch, 17, (10, 15)), band(0, 2, CREAM))
    site.storey(ring(13, 12, deck.centre), 8, CORAL, bulbs(4))
    site.crown(emblems.cool_sun(), motion.SWAY, hub=40, sink=3)
    site.landscape(props.palm(52), props.lounger(PINK), props.surfboard(TEAL), props.parasol(CORAL))


def _turret(site, centre, height):
    site.start()
    site.storey(ring(13, 8, centre), height, "#fff0fa", windows(arch, 10, (5, 12), PINK, storey=30), swags(PINK))
    site.ledge(ring(13, 8, centre), colour=GOLD, reach=2.5)
    site.roof(ring(16, 16, centre), swoop(32), "#9a6cf8", seam=WHITE)
    site.finial(props.pennant(PINK) if site.level >= 3 else None)


def mirror_palace(site):
    """A fairy-tale castle faced with looking glass."""
    site.pave("#e8f1ff")
    site.carpet(-8, VIOLET)
    hall = square(44, (-8, -8))
    site.storey(hall, 42, "#ffd9ee", courses(6, 13), arcade(GLASS, GOLD, top=17),
                only(0, entrance(), sign("MIRROR", VIOLET, y=1)), only(1, swags(PINK)))
    site.terrace(hall, "#e6d9ff", GOLD)
    for radius, height in site.pick([], [(32, 24)], [(35, 46)], [(38, 40), (28, 26)]):
        keep = ring(radius, 8, (-8, -8))
        site.storey(keep, height, "#fff0fa", arcade(GLASS, GOLD, 14, 7), swags(PINK), columns(pitch=40))
        site.ledge(keep, "#e6d9ff", GOLD)
    site.roof(ring(26, 16, (-8, -8)), bulge(20, 0, 70, 4), "#bfe6ff", "#eef9ff", seam=VIOLET)
    site.crown(emblems.vanity_mirror(), motion.TWIRL, sink=2)
    for centre in ((-50, 36), (36, -50)):
        _turret(site, centre, site.pick(52, 70, 92, 116))
    if site.level >= 3:
        _turret(site, (37, 37), site.pick(0, 0, 46, 56))
    site.landscape(props.flowers(), props.topiary(), props.topiary(), props.balloons(WHITE, PINK, GOLD))
