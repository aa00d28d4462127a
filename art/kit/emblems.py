"""The things that the game is about, each drawn within 54 units of its origin."""

from studio.palette import INK, WHITE, mix
from studio.svg import at, circle, clipped, line, linear, oval, path, polygon, rect, text

from .gloss import (CORAL, CREAM, GOLD, GREEN, NIGHT, PEARL, PINK, RED, SKIN, SKY, TEAL, VIOLET, burst, disc, glint,
                    heart, polar, sheen, slab, solid, tube, twinkle)


def badge(x, y, ramp, *emblem, scale=1):
    return at(x, y, solid(disc(0, 0, 50), ramp, depth=7, outline=2.6 / scale), *emblem, scale=scale)


def banknote():
    return solid(slab(-48, -27, 96, 54, 6), GREEN, line(slab(-40, -20, 80, 38, 6), "#dcffc0", 2.4),
                 oval(0, -1, 16, 16, GREEN.dark), path(burst(13), "#eaffd2"),
                 circle(-29, -1, 4, GREEN.dark), circle(29, -1, 4, GREEN.dark), depth=2)


def cash():
    return at(0, 13, banknote(), rotate=4) + at(0, 2, banknote(), rotate=-6) + at(-1, -9, banknote(), rotate=-17)


def gem(ramp=PINK):
    shape = "M-29-39H29L53-10L0 50L-53-10z"
    pale, rich = mix(ramp.light, WHITE, 0.55), mix(ramp.base, ramp.dark, 0.55)
    facets = (("M-29-39L-23-10H-53z", ramp.light), ("M-29-39H0L-23-10z", pale), ("M0-39L23-10H-23z", ramp.light),
              ("M0-39H29L23-10z", mix(ramp.light, ramp.base, 0.5)), ("M29-39L53-10H23z", ramp.base),
              ("M-53-10H-23L0 50z", ramp.base), ("M-23-10H23L0 50z", linear(ramp.base, ramp.light)),
              ("M23-10H53L0 50z", rich))
    return (path(shape, ramp.base) + "".join(path(*facet) for facet in facets)
            + line("M-50-10H50M-23-10L0 47L23-10", WHITE, 1.4, opacity=0.55) + line(shape, ramp.deep, 2.6)
            + twinkle(-23, -20, 12))


def fame(ramp=GOLD):
    facets = (polygon([(0, 0), polar(62, k * 72), polar(33, k * 72 + 36)], ramp.dark, opacity=0.38) for k in range(5))
    return at(0, 4, solid(burst(61), ramp, *facets, depth=3), twinkle(-13, -13, 11))


def xp():
    return solid(burst(57, 8, 0.8, 0.25), SKY, circle(0, -1, 37, SKY.dark, opacity=0.55)) + text(
        0, 14, "XP", 44, outline=SKY.deep)


def crown():
    points = ((-44, -20), (0, -38), (44, -20))
    return (solid("M-37 30L-46-20L-20 0L0-38L20 0L46-20L37 30z", GOLD) + solid(slab(-41, 24, 82, 17, 7), GOLD)
            + "".join(solid(disc(x, y, 8), PEARL, depth=2) for x, y in points) + at(0, 8, gem(), scale=0.24))


def platinum_card():
    return at(0, 0, solid(slab(-50, -33, 100, 66, 10), PEARL._replace(base="#cfd3f5", dark="#8f8fcc"),
                          rect(-50, -21, 100, 12, VIOLET.dark), sheen(8, -34, 18, 68, 0.45),
                          line("M-38 21h12m7 0h12", VIOLET.dark, 4)),
              solid(slab(-39, -3, 21, 16, 4), GOLD, depth=2, outline=1.8),
              at(27, 10, solid(burst(17), VIOLET, depth=2, outline=1.8)), rotate=-13)


def blueprint():
    grid = "".join(f"M{k} -44v90M-50 {k}h100" for k in range(-36, 50, 14))
    paper = SKY._replace(light="#5cb4ff", base="#347fe8", dark="#2554b8")
    return at(0, 0, solid(slab(-42, -36, 92, 76, 6), paper, line(grid, WHITE, 1, opacity=0.3),
                          line("M-14 26V-4L10-24L34-4V26zM3 26V8H17V26", WHITE, 4)),
              solid(slab(-51, -45, 21, 88, 10), SKY), solid(disc(-40.5, 35, 10, 8), PEARL, depth=2), rotate=-6)


def clock(ramp=SKY):
    ticks = "".join(circle(*polar(27, k * 90), 2.6, ramp.dark) for k in range(4))
    crowns = solid(slab(-12, -60, 24, 16, 5), GOLD) + at(0, 0, solid(slab(-7, -53, 14, 14, 4), GOLD), rotate=45)
    return at(0, 7, crowns, solid(disc(0, 0, 45), ramp), solid(disc(0, 0, 34), PEARL, depth=-3), ticks,
              line("M0-20V0L14 9", INK, 5.5), circle(0, 0, 5, RED.base))


def bust(ramp, hair, *extras):
    return (solid("M-35 48Q-37 10 0 10T35 48z", ramp, path("M-11 10L0 32L11 10z", WHITE), *extras)
            + solid(disc(0, -14, 24, 26), SKIN)
            + solid("M-25-11Q-33-45 0-46Q33-45 25-11Q20-20 15-27Q-6-17-19-24z", hair, depth=2)
            + circle(-9, -9, 3, INK) + circle(9, -9, 3, INK) + line("M-6 0Q0 5 6 0", RED.dark, 2.6))


def staff():
    bow = path("M0 20L-11 14V26L11 14V26z", RED.base)
    return (at(-29, -3, bust(TEAL, GOLD), scale=0.7) + at(29, -3, bust(PINK, NIGHT), scale=0.7)
            + at(0, 6, bust(VIOLET, CORAL, bow), scale=0.92))


def friends():
    return (at(21, -6, bust(SKY, NIGHT), scale=0.88) + at(-19, 5, bust(PINK, GOLD), scale=0.92)
            + at(33, 34, solid(heart(17), RED, depth=2)))


def lipstick():
    return (solid("M-12-6V-34Q-12-39 7-52Q12-54 12-47V-6z", RED, glint("M-5-32V-14", 3))
            + solid(slab(-16, -10, 32, 26, 3), GOLD, sheen(-2, -10, 6, 26, 0.6))
            + solid(slab(-20, 12, 40, 40, 6), VIOLET, glint("M-11 22V40", 3)))


def makeover():
    brush = (solid(slab(-6, 0, 12, 54, 6), NIGHT) + solid("M-9-10Q-30-44 0-50Q30-44 9-10z", PINK)
             + solid(slab(-10, -13, 20, 20, 3), GOLD))
    return at(-17, 0, brush, rotate=-22, scale=0.96) + at(19, 0, lipstick(), rotate=14, scale=0.96)


def handset(*screen):
    return (solid(slab(-33, -53, 66, 104, 13), PINK) + solid(slab(-26, -43, 52, 80, 6), SKY, *screen, depth=0)
            + line("M-7 43H7", WHITE, 3.5))


def build():
    towers = (solid(slab(-20, -20, 24, 62, 2), CREAM, line("M-13-10h10m-10 11h10m-10 11h10m-10 11h10", SKY.dark, 4))
              + solid(slab(2, 0, 19, 42, 2), GOLD))
    return (at(-6, 0, handset(towers), rotate=-9, scale=0.95)
            + badge(30, 28, GREEN, line("M-22-2H22M0-24V20", WHITE, 17), scale=0.44))


def bag(ramp=PINK, emblem=None):
    return (solid("M-36-22H36L45 44Q45 50 39 50H-39Q-45 50-45 44z", ramp, sheen(14, -22, 12, 72, 0.2))
            + tube("M-18-12V-28C-18-56 18-56 18-28V-12", GOLD, 7)
            + at(0, 19, emblem or solid(burst(23), CREAM, depth=2, outline=2)))


def case():
    return (tube("M-17-26V-34Q-17-44-7-44H7Q17-44 17-34V-26", GOLD, 8)
            + solid(slab(-51, -8, 102, 54, 11), PINK, line("M-33-8v56M33-8v56", GOLD.base, 7))
            + solid("M-53 4V-10Q-53-29-33-29H33Q53-29 53-10V4z", PINK, line("M-33-30v36M33-30v36", GOLD.light, 7))
            + at(0, 7, solid(heart(17), GOLD, depth=3)))


def bow(ramp):
    loop = solid("M0 0C-12-34-44-32-39-11C-36 2-14 3 0 0z", ramp, path("M-4-2Q-20-20-28-12Q-24-3-4-2z", ramp.dark))
    return loop + at(0, 0, loop, flip=True) + solid(slab(-9, -11, 18, 17, 6), ramp, depth=2)


def gift():
    band = rect(-10, -30, 20, 84, GOLD.fill)
    return (solid(slab(-40, -4, 80, 54, 7), TEAL, band, rect(-40, -4, 80, 11, INK, opacity=0.22))
            + solid(slab(-47, -22, 94, 24, 6), TEAL, band) + at(0, -25, bow(GOLD)))


def calendar():
    return (solid(slab(-45, -40, 90, 90, 13), PEARL, rect(-45, -40, 90, 28, RED.fill))
            + tube("M-22-48v16M22-48v16", GOLD, 8) + at(0, 19, solid(burst(28), GOLD, depth=2)))


def percent():
    return line("M14-19L-14 19" + disc(-14, -12, 6) + disc(14, 12, 6), WHITE, 6.5)


def offer():
    return solid(burst(56, 12, 0.82, 0.3), RED, line(disc(0, -1, 38), GOLD.light, 2.5)) + percent()


def mail(ramp=CREAM):
    return (solid(slab(-51, -35, 102, 72, 9), ramp, line("M-48 34L-10-2M48 34L10-2", ramp.dark, 3))
            + solid("M-48-34H48L6 7Q0 11-6 7z", ramp, depth=2) + at(0, 7, solid(heart(15), RED, depth=2)))


def brand_deal():
    pen = solid("M-7-40Q0-48 7-40V18L0 36L-7 18z", VIOLET, rect(-8, 14, 16, 24, GOLD.base), depth=0)
    return (at(-8, 0, solid(slab(-37, -48, 74, 96, 8), CREAM, line("M-23-30H23M-23-17H23M-23-4H6", VIOLET.light, 5)),
               at(-13, 24, solid(burst(19, 10, 0.8, 0.3), GOLD, path(burst(10), WHITE), depth=2)), rotate=-7)
            + at(30, 9, pen, rotate=28))


def clapper():
    def stripes(y):
        return "".join(path(f"M{x} {y}h13l-9 19h-13z", WHITE) for x in (-32, -6, 20, 46))
    return (solid(slab(-45, -14, 92, 62, 7), NIGHT, stripes(-14), at(0, 25, path(burst(18), GOLD.fill)))
            + at(-45, -15, solid(slab(0, -19, 92, 19, 4), NIGHT, at(45, 0, stripes(-19)), depth=1), rotate=-13)
            + solid(disc(-40, -14, 6), GOLD, depth=1))


def mirror_ball():
    meridians = "".join(disc(0, 6, rx, 45) for rx in (14, 33)) + "M-46-20H46M-46-3H46M-46 15H46M-46 32H46"
    tiles = (rect(x, y, 19, 17, colour, opacity=0.85) for x, y, colour in (
        (-32, -20, WHITE), (13, -3, PINK.light), (-32, 15, TEAL.light), (-9, -37, SKY.light), (11, 32, GOLD.light)))
    return (solid(slab(-8, -52, 16, 16, 4), GOLD)
            + solid(disc(0, 6, 45), VIOLET._replace(light="#f0e2ff"), *tiles, line(meridians, VIOLET.dark, 2))
            + twinkle(-22, -14, 16) + twinkle(27, 22, 11))


def plane():
    return at(0, 0, solid("M0-22L52 12V24L0 9L-52 24V12z", PINK) + solid("M0 28L23 45V53L0 47L-23 53V45z", PINK)
              + solid("M0-56Q13-50 12-20L7 42Q0 56-7 42L-12-20Q-13-50 0-56z", PEARL,
                      path("M-7-33Q0-46 7-33Q0-37-7-33z", SKY.dark, stroke=SKY.dark, stroke_width=3)), rotate=45)


def globe():
    land = ("M-40-34Q-14-50-6-32Q-2-20-16-14Q-26-6-12 2Q4 8-6 24Q-12 42-22 36Q-22 18-34 8Q-52-4-40-34z"
            "M18-42Q50-34 52 4Q40 2 38 18Q30 36 22 22Q22 8 12 0Q6-12 22-16Q10-28 18-42z")
    return solid(disc(0, 0, 50), SKY, path(land, GREEN.fill), depth=6) + glint("M-37-16Q-31-33-15-39")


def trophy():
    return (tube("M-26-34H-44Q-48-4-18 0M26-34H44Q48-4 18 0", GOLD, 7) + solid(slab(-8, 8, 16, 26, 3), GOLD)
            + solid("M-32-48H32Q36 14 0 16Q-36 14-32-48z", GOLD, at(0, -19, path(burst(17), WHITE)))
            + solid(slab(-29, 30, 58, 20, 6), VIOLET, rect(-13, 36, 26, 7, GOLD.light, 2)))


def camera():
    return (solid(slab(-22, -42, 44, 24, 7), NIGHT, rect(-12, -36, 24, 8, GOLD.light, 3))
            + solid(slab(-52, -27, 104, 70, 13), VIOLET, rect(-52, -8, 104, 30, NIGHT.base))
            + solid(disc(0, 7, 28), PEARL) + solid(disc(0, 7, 19), SKY, circle(0, 8, 10, INK), depth=-4)
            + circle(-6, 0, 5, WHITE) + circle(38, -17, 4.5, RED.light))


def video():
    holes = "".join(rect(x, y, 9, 7, CREAM.base, 2) for x in range(-42, 40, 19) for y in (-35, 27))
    return (solid(slab(-52, -41, 104, 82, 13), VIOLET, rect(-52, -23, 104, 45, NIGHT.base), holes)
            + solid("M-13-19Q-13-25-7-22L21-4Q25 0 21 3L-7 21Q-13 24-13 18z", GOLD, depth=3))


def megaphone():
    return at(0, 0, solid(slab(-29, 6, 19, 40, 7), VIOLET) + solid(slab(-51, -19, 30, 34, 11), GOLD)
              + solid("M-26-20Q8-22 34-43V39Q8 18-26 16z", CREAM, rect(4, -50, 13, 100, PINK.base))
              + solid(slab(30, -47, 16, 90, 8), PINK), rotate=-14, scale=0.96)


def bolt():
    return solid("M-4-52H28L12-14H38L-16 54L-6 8H-34z", GOLD)


def hourglass():
    glass = "M-27-40H27Q29-12 6 0Q29 12 27 40H-27Q-29 12-6 0Q-29-12-27-40z"
    sand = path("M-30-22H30L2 2V18L30 36V44H-30V36L-2 18V2z", GOLD.fill)
    return (solid(glass, PEARL._replace(base="#cdeeff"), clipped(path(glass, WHITE), sand), depth=0)
            + solid(slab(-38, -52, 76, 15, 7), VIOLET) + solid(slab(-38, 37, 76, 15, 7), VIOLET))


def coin():
    return badge(0, 0, GOLD, line(disc(0, -2, 37), GOLD.dark, 3), solid(burst(29), GOLD, depth=2, outline=2))


def building():
    panes = "".join(rect(x, y, 11, 11, SKY.dark, 2) for x in (-21, -5, 11) for y in (-36, -19))
    awning = "".join(solid(f"M{x} 0h18v12a9 9 0 0 1-18 0z", CREAM if k % 2 else PINK, depth=2, outline=2)
                     for k, x in enumerate(range(-45, 45, 18)))
    return (solid(slab(-30, -46, 60, 56, 4), CREAM, panes) + solid(slab(-35, -52, 70, 11, 4), VIOLET, depth=2)
            + solid(slab(-41, 4, 82, 46, 4), TEAL, rect(-10, 27, 20, 24, NIGHT.base, 3)) + awning)


def van():
    wheels = "".join(solid(disc(x, 28, 13), NIGHT, circle(x, 28, 5, PEARL.base), depth=1) for x in (-27, 29))
    return (solid("M10-20H32Q38-20 42-12L53 6V28H10z", CREAM, path("M22-13H33L43 4H22z", SKY.base))
            + solid(slab(-53, -36, 70, 64, 8), PINK, at(-18, -5, path(burst(21), WHITE))) + wheels)
