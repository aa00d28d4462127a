"""What crosses the city to be tapped: a camera drone, a private jet, a paparazzo on a scooter and a peacock."""

from kit.gloss import (CORAL, CREAM, GOLD, GREEN, NIGHT, PEARL, PINK, RED, SKIN, SKY, TEAL, VIOLET, burst, disc, glint,
                       inked, slab, solid, tube)
from studio.assets import Picture
from studio.palette import INK, SHADE, WHITE
from studio.svg import at, blur, circle, group, line, oval, path

# The city's diagonal that climbs to the right, and the one that falls.
ALONG, ACROSS = "0.894 -0.447", "0.894 0.447"


def lens(x, y, radius):
    return (solid(disc(x, y, radius), NIGHT, depth=2) + circle(x, y, radius * 0.6, SKY.fill)
            + circle(x - radius * 0.2, y - radius * 0.22, radius * 0.2, WHITE))


def drone():
    arms = tube("M-62 -16L-20 -4H20L62 -16", PEARL, 9)
    motors = "".join(solid(slab(x - 9, -32, 18, 24, 6), PINK) for x in (-62, 62))
    skids = tube("M-24 12l-14 30M24 12l14 30", VIOLET, 5)
    body = solid("M-40 0q0 -30 40 -30t40 30q0 18 -40 18t-40 -18z", PEARL, line("M-40 -1q40 14 80 0", PINK.base, 7))
    return inked(skids, arms, motors, solid(slab(-20, 14, 40, 32, 9), GOLD), lens(0, 30, 13), body,
                 at(0, -13, solid(burst(11), GOLD, depth=1, outline=1.6)), glint("M-29 -13q4 -8 13 -10", 3))


def rotor():
    return oval(0, 0, 40, 7, WHITE, opacity=0.55) + oval(0, 0, 36, 3.5, INK) + circle(0, 0, 4.5, GOLD.base)


def jet(heading):
    """Heading 1 climbs to the right, and -1 falls to the left. Every part is drawn with the nose to the right."""
    def plan(*parts):
        return group(*parts, transform=f"matrix({ALONG} {ACROSS} 0 4) scale({heading} 1)")

    def side(*parts, x=0, y=0):
        return group(*parts, transform=f"matrix({ALONG} 0 1 {x} {y}) scale({heading} 1)")

    def wing(out):
        tip = line(f"M-20 {out * 96}h-50", GOLD.base, 16)
        return plan(solid(f"M34 0L-34 {out * 104}h-22L-26 0z", PEARL, tip, depth=2))

    def engine(x, y):
        return side(solid(slab(-78, -11, 42, 22, 10), GOLD), oval(-39, 0, 4, 8, INK), x=x, y=y)

    windows = "".join(oval(x, -4, 4, 5, SKY.dark) for x in range(-22, 60, 16))
    body = solid("M124 6Q104 -20 70 -20H-60L-116 -12Q-90 20 -50 20H86Q118 20 124 6z", PEARL,
                 line("M-120 9H130", PINK.base, 7), windows, path("M76 -20Q96 -18 108 -5H80z", NIGHT.base))
    fin = solid("M-62 -18L-100 -68h-20L-112 -12z", PINK, at(-99, -36, path(burst(11), GOLD.light)))
    tailplane = at(0, -70, plan(solid("M-96 0L-118 -36h-12L-122 0L-130 36h12z", PEARL, depth=2)))
    return inked(wing(-1), engine(-16, -20), side(fin, body), wing(1), engine(20, 2), tailplane)


def wheel(x):
    return circle(x, -16, 16, INK) + circle(x, -16, 8, PEARL.fill)


def paparazzo(heading):
    scooter = (wheel(-36) + wheel(42) + tube("M42 -20L30 -76h-12", PEARL, 5)
               + solid("M-62 -20q-4 -34 26 -34h26v26h26q8 -20 8 -42h14q8 26 6 34q18 2 18 16z", TEAL,
                       glint("M-50 -36q4 -10 14 -11", 3))
               + solid(slab(-50, -62, 44, 11, 5), NIGHT, depth=2) + solid(disc(40, -68, 7), GOLD, depth=1))
    rider = (tube("M-24 -64L4 -60L4 -34h8", VIOLET, 12) + solid("M-44 -60q-4 -44 22 -46q22 4 16 46z", CORAL)
             + path("M-26 -106q-20 -8 -40 -2l8 7l-6 9q20 -6 36 -4z", RED.base) + solid(disc(-14, -124, 21), SKIN)
             + solid("M-37 -126q0 -26 24 -26q18 0 21 16l14 5q-30 0 -59 5z", RED, depth=2)
             + line("M-14 -112q5 4 10 1", INK, 2.6) + path(slab(-18, -128, 24, 9, 4), INK))
    camera = (solid(slab(8, -148, 16, 13, 3), CREAM, depth=1) + solid(slab(2, -135, 30, 26, 5), NIGHT, depth=2)
              + solid(slab(30, -132, 24, 20, 4), PEARL, depth=2)
              + oval(54, -122, 5, 11, SKY.fill, stroke=INK, stroke_width=2.6)
              + tube("M-20 -92L4 -90L14 -104", CORAL, 9) + solid(disc(16, -108, 6), SKIN, depth=1))
    # Leaning the side view by less than the road does keeps the rider upright and the wheels on the road.
    return group(inked(scooter, rider, camera), transform=f"skewY(-20) scale({heading * 0.94} 1)")


def feather(length, ramp):
    eye = at(0, -length, oval(0, 17, 9, 11, GOLD.base), oval(0, 18, 5.5, 7, VIOLET.dark), circle(0, 19, 2.6, SKY.light))
    return solid(f"M0 0L-15 {22 - length}q0 -22 15 -22t15 22z", ramp, eye, depth=0, outline=2)


def peacock_tail():
    def fan(length, ramp, angles):
        return "".join(at(0, 0, feather(length, ramp), rotate=angle) for angle in sorted(angles, key=abs)[::-1])
    return inked(fan(98, TEAL, range(-90, 91, 18)), fan(70, GREEN, range(-81, 82, 27)))


def peacock():
    crest = "".join(line(f"M12 -92L{x} {y}", INK, 2) + circle(x, y, 3.6, GOLD.base)
                    for x, y in ((1, -107), (11, -111), (21, -107)))
    body = solid("M-24 -32q0 -18 20 -20q8 -4 4 -26q-2 -18 13 -18q14 0 12 17q-6 10 -1 26q8 36 -24 38q-24 0 -24 -17z",
                 SKY, path("M-20 -36q14 -10 26 0q-4 16 -26 8z", VIOLET.base))
    face = path("M24 -88l13 6l-13 5z", GOLD.base) + circle(16, -84, 4.6, WHITE) + circle(17, -84, 2.5, INK)
    return inked(line("M-5 -16V0h7M8 -16V0h7", CORAL.base, 3.4), crest, body, face, width=2.6)


def assets():
    yield Picture("collectibles/drone", (-85, -50, 170, 110), drone(), density=1.25)
    yield Picture("collectibles/rotor", (-44, -10, 88, 20), rotor())
    for name, heading in (("ne", 1), ("sw", -1)):
        yield Picture(f"collectibles/jet_{name}", (-170, -160, 340, 260), jet(heading))
        yield Picture(f"collectibles/paparazzo_{name}", (-75, -180, 150, 210), paparazzo(heading))
    yield Picture("collectibles/peacock", (-40, -120, 90, 130), peacock())
    yield Picture("collectibles/peacock_tail", (-108, -108, 216, 134), peacock_tail())
    yield Picture("collectibles/shadow", (-80, -40, 160, 80), oval(0, 0, 60, 22, SHADE, opacity=0.35, filter=blur(6)),
                  density=0.5)
