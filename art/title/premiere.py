"""A premiere at sunset: a red carpet runs between palms and photographers to a theatre under the skyline."""

import math
import random

from kit import emblems
from kit.gloss import GOLD, PINK, RED, TEAL, burst, halo, mirrored, twinkle
from studio.palette import WHITE, mix
from studio.svg import at, blur, circle, group, line, linear, oval, path, polygon, rect

HORIZON = 230
DUSK = "#2a1150"
LAMPLIGHT = "#ffe9a8"


def sky(chance):
    air = linear((0, "#241266"), (0.28, "#5b2cb0"), (0.52, "#c944ae"), (0.7, "#ff6f91"), (0.86, "#ffab6b"),
                 (1, "#ffe08f"))
    stars = (twinkle(chance.uniform(-1200, 1200), -720 + 480 * chance.random() ** 1.4, chance.uniform(3, 10),
                     opacity=chance.uniform(0.4, 1)) for _ in range(110))
    clouds = (cloud(x, y, size, chance) for x, y, size in ((-760, -210, 1.2), (780, -260, 1), (-420, -60, 0.7),
                                                           (520, -90, 0.85), (-1050, -20, 0.9), (1080, -70, 0.9)))
    return (rect(-1200, -720, 2400, 720 + HORIZON, air) + "".join(stars) + halo(0, 130, 820, "#fff0b0", 0.9)
            + circle(0, 150, 250, linear("#fffbe0", "#ffd777")) + "".join(clouds))


def cloud(x, y, size, chance):
    tint = linear((0, "#d868c4"), (1, "#ffb7a0"), start=(0, -50), end=(0, 20), gradientUnits="userSpaceOnUse")
    puffs = (oval(k * 56, -20 + abs(k) * 6, 74, chance.uniform(30, 44) - abs(k) * 7, tint) for k in range(-3, 4))
    return at(x, y, *puffs, oval(30, 8, 300, 11, tint), scale=size, opacity=0.75)


def searchlights():
    beam = polygon([(-7, 0), (-95, -1050), (95, -1050), (7, 0)], linear((0, WHITE, 0), (1, "#fff6d8", 0.6)))
    return group(*(at(x, HORIZON, beam, rotate=turn) for x, turn in ((-640, 20), (-330, -27), (330, 27), (640, -20))),
                 filter=blur(4))


def tower(x, width, height, colour, chance, lights):
    top = HORIZON - height
    crown = chance.choice((
        rect(x + width * 0.2, top - 26, width * 0.6, 28, colour) + rect(x + width * 0.47, top - 74, 5, 50, colour),
        polygon([(x, top + 1), (x + width / 2, top - width * 0.7), (x + width, top + 1)], colour),
        oval(x + width / 2, top + 2, width * 0.4, width * 0.38, colour),
        polygon([(x, top + 1), (x + width, top - 34), (x + width, top + 1)], colour), ""))
    windows = (rect(x + across, top + down, 7, 11, chance.choice((LAMPLIGHT, LAMPLIGHT, PINK.light, TEAL.light)),
                    opacity=chance.uniform(0.5, 1))
               for across in range(11, int(width) - 13, 15) for down in range(16, int(height) - 12, 22)
               if chance.random() < lights)
    sunward = x + width - 5 if x < 0 else x
    return (crown + rect(x, top, width, height, linear(colour, mix(colour, PINK.base, 0.3)))
            + rect(sunward, top, 5, height, "#ffb58a", opacity=0.5) + "".join(windows))


def skyline(chance, colour, tallest, lights):
    """The towers dip in the middle to leave the sun free."""
    towers, x = [], -1220
    while x < 1200:
        width, rise = chance.uniform(62, 112), 0.22 + 0.78 * min(abs(x + 40) / 760, 1) ** 1.5
        towers.append(tower(x, width, tallest * rise * chance.uniform(0.55, 1), colour, chance, lights))
        x += width + chance.uniform(-6, 12)
    return "".join(towers)


def theatre():
    steps = "".join(rect(-half, -height, 2 * half, height, linear("#8a45c4", "#5a2698"), 5)
                    + rect(-half - 4, -height, 2 * half + 8, 7, GOLD.base, 3)
                    for half, height in ((44, 226), (110, 190), (190, 156), (280, 112)))
    neon = mirrored(*(halo(x, -top / 2, 44, colour, 0.5) + line(f"M{x}-14V{-top}", colour, 5)
                      for x, top, colour in ((-254, 92, TEAL.light), (-222, 92, PINK.light), (-168, 136, TEAL.light))))
    doors = "".join(path(f"M{x - 30} 0v-48a30 30 0 0 1 60 0V0z", linear(GOLD.base, "#fffbe6")) for x in (-76, 0, 76))
    canopy = "M-146-88L-156-136H156L146-88z"
    sign = (path(canopy, "#fff3dc") + line(canopy, RED.base, 14) + line(canopy, WHITE, 7, stroke_dasharray="0 15")
            + "".join(at(x, -111, path(burst(15), GOLD.dark)) for x in range(-88, 89, 44)))
    return at(0, HORIZON + 12, steps, neon, doors, sign, halo(0, -206, 110, LAMPLIGHT),
              at(0, -204, emblems.fame(), scale=0.8), halo(0, -20, 210, LAMPLIGHT, 0.6))


def carpet():
    def runner(far, near):
        return [(-far, HORIZON + 10), (far, HORIZON + 10), (near, 720), (-near, 720)]
    return (rect(-1200, HORIZON, 2400, 490, linear((0, "#a3459f"), (0.25, "#57247f"), (1, "#1d0b3a")))
            + polygon(runner(104, 770), linear(GOLD.light, GOLD.dark))
            + polygon(runner(98, 730), linear((0, "#ff9a7a"), (0.18, RED.base), (0.6, "#b01850"), (1, "#5c1040"))))


def rope_line():
    """The posts of the left side, from the theatre to the viewer."""
    posts = [(-118 - 690 * near, HORIZON + 14 + 476 * near, 0.22 + 1.45 * near)
             for near in (0.02, 0.1, 0.22, 0.4, 0.66, 1)]
    brass = linear(GOLD.dark, GOLD.light, GOLD.base, GOLD.dark, end=(1, 0))
    post = (oval(0, 0, 30, 9, brass) + rect(-6, -130, 12, 130, brass) + rect(-11, -122, 22, 9, brass, 4)
            + circle(0, -138, 14, brass) + circle(-3, -143, 4, WHITE))
    ropes = ""
    for (x0, y0, far), (x1, y1, near) in zip(posts, posts[1:]):
        sag = f"M{x0} {y0 - 116 * far}Q{(x0 + x1) / 2} {y1 - 44 * near} {x1} {y1 - 116 * near}"
        ropes += line(sag, RED.deep, 12 * near) + at(0, -2 * near, line(sag, RED.base, 7 * near))
    return ropes + "".join(at(x, y, post, scale=size) for x, y, size in posts)


def onlooker(colour, chance):
    figure = path("M-30 0L-34-84Q-34-112 0-114T34-84L30 0z", colour) + oval(0, -134, 18, 21, colour)
    hair = chance.choice((circle(6, -158, 10, colour), oval(0, -146, 30, 6, colour), circle(0, -138, 25, colour), ""))
    if chance.random() < 0.55:
        return figure + hair + line("M-26-98L-46-134L-40-176M26-98L48-130L52-168", colour, 13)
    flash = halo(38, -164, 74) + twinkle(38, -164, 40) if chance.random() < 0.45 else ""
    return (figure + hair + line("M24-98L48-108L38-134", colour, 13) + rect(16, -154, 44, 28, DUSK, 5)
            + circle(42, -140, 9, "#b9a2ff") + flash)


def crowd(chance):
    """Fans and photographers along the left side."""
    people = ""
    for near in (0.04, 0.1, 0.18, 0.28, 0.41):
        size, x = 0.3 + 1.6 * near, -190 - 860 * near
        while x > -1260:
            people += at(x, HORIZON + 14 + 476 * near + chance.uniform(-6, 6),
                         onlooker(mix("#7a329a", DUSK, min(near * 2.6, 1)), chance),
                         scale=size * chance.uniform(0.88, 1.06))
            x -= size * chance.uniform(72, 120)
    return people


def frond(degrees, length, colour):
    """A drooping rib with leaflets to both sides."""
    dx, dy = math.sin(math.radians(degrees)), -math.cos(math.radians(degrees))

    def rib(t):
        return dx * length * t, dy * length * t + length * 0.5 * t * t
    leaflets = ""
    for k in range(2, 22):
        (x0, y0), (x1, y1) = rib(k / 22), rib((k + 1.7) / 22)
        reach = 2.5 * math.sin(math.pi * (k + 2) / 26)
        ax, ay = (x1 - x0) * reach, (y1 - y0) * reach
        leaflets += "".join(polygon([(x0, y0), (x1 + ax * 0.6 - side * ay * 0.7, y1 + ay * 0.6 + side * ax * 0.7
                                                + length * 0.05), (x1, y1)], colour) for side in (-1, 1))
    return leaflets


def palm(lean, colour):
    trunk = path(f"M-24 0Q-16-540 {lean - 10}-900h20Q18-540 24 0z", colour)
    fronds = (frond(turn, 270 - abs(turn) * 0.55, colour) for turn in (-118, -86, -58, -32, -8, 18, 44, 72, 104))
    return trunk + at(lean, -900, *fronds, circle(0, 8, 22, colour))


def palms():
    return "".join(at(x, y, palm(lean, colour), scale=size) for x, y, size, lean, colour in (
        (-420, 270, 0.3, 60, "#5a2490"), (-640, 330, 0.5, -70, "#41197a"), (-1130, 640, 0.86, -20, "#2f135c"),
        (-960, 730, 1.14, 110, "#220d45")))


def scene():
    chance = random.Random(11)
    city = skyline(chance, "#c95fb4", 470, 0) + searchlights() + skyline(chance, "#7434a8", 380, 0.45)
    footlights = rect(-1200, 380, 2400, 340, linear((0, DUSK, 0), (0.5, DUSK, 0.55), (1, DUSK, 0.8)))
    return at(1200, 720, sky(chance), city, carpet(), theatre(), mirrored(palms()), crowd(chance),
              at(0, 0, crowd(chance), flip=True), mirrored(rope_line()), footlights)
