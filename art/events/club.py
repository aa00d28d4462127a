"""Inside the club: a neon hall over a lit dance floor, and the crowd."""

import math
import random

from studio.palette import GOLD, INK, PINK, SKY, TEAL, VIOLET, WHITE, dim, lit, mix
from studio.svg import (at, blur, circle, clipped, edge, group, line, linear, oval, path, polygon, radial, rect, star)

HALL = (-1200, -720, 2400, 1440)
HORIZON = 150
FLOOR = (-1200, HORIZON, 2400, 720 - HORIZON)
CROWD = (-1300, -380, 2600, 380)
NEONS = (PINK, TEAL, GOLD, SKY, VIOLET)
NIGHT = "#1a0838"


def neon(d, colour, width=10):
    return group(line(d, colour, width * 3.5, filter=blur(16), opacity=0.8), line(d, colour, width),
                 line(d, lit(colour, 0.8), width * 0.4))


def arches():
    def arch(radius):
        return f"M{-radius} {HORIZON} V-40 A{radius} {radius * 0.8} 0 0 1 {radius} -40 V{HORIZON}"

    return group(*(neon(arch(330 + 85 * k), colour) for k, colour in enumerate((GOLD, PINK, VIOLET, TEAL))))


def equaliser(seed):
    """A wall of lamps that stand at different heights."""
    chance = random.Random(seed)
    lamps = []
    for column in range(10):
        height = chance.randint(4, 13)
        for row in range(14):
            colour = mix(TEAL, PINK, row / 10) if row <= 10 else GOLD
            lamps.append(rect(680 + column * 52, HORIZON - 50 - row * 36, 42, 26, colour, 6,
                              opacity=0.85 if row < height else 0.1))
    return group(*lamps)


def tiles():
    """Each tile of the floor in perspective: its row, its column and its corners."""
    def corner(row, column):
        depth = (row / 6) ** 1.5
        return column * (130 + 230 * depth), HORIZON + (720 - HORIZON) * depth

    for row in range(6):
        for column in range(-10, 10):
            yield row, column, [corner(row, column), corner(row, column + 1), corner(row + 1, column + 1),
                                corner(row + 1, column)]


def lit_tiles(parity):
    return group(*(polygon(corners, NEONS[(column + 2 * row) % 5], **edge(8, NIGHT))
                   for row, column, corners in tiles() if (row + column) % 2 == parity))


def hall():
    chance = random.Random(3)
    specks = (circle(chance.uniform(-1200, 1200), chance.uniform(-720, 60), chance.uniform(3, 9),
                     lit(chance.choice(NEONS), 0.5), opacity=chance.uniform(0.2, 0.7)) for _ in range(170))
    floor = (polygon(corners, dim(NEONS[(column + 2 * row) % 5], 0.72), **edge(8, NIGHT))
             for row, column, corners in tiles())
    return group(rect(*HALL, linear((0, NIGHT), (0.35, "#3d1479"), (0.62, "#8d2a9e"))),
                 oval(0, -40, 820, 620, radial((0, PINK, 0.75), (1, PINK, 0))), *specks,
                 equaliser(1), at(0, 0, equaliser(2), flip=True), arches(), *floor,
                 neon(f"M-1200 {HORIZON - 1} L1200 {HORIZON + 1}", PINK, 8))


def mirror_ball():
    """Hangs from the origin."""
    chance = random.Random(5)
    radius = 100

    def point(latitude, longitude):
        up, around = math.radians(latitude), math.radians(longitude)
        return radius * math.cos(up) * math.sin(around), radius * math.sin(up)

    facets = (polygon([point(a, b), point(a, b + 18), point(a + 18, b + 18), point(a + 18, b)],
                      lit(chance.choice((SKY, VIOLET, PINK, WHITE)), chance.uniform(0.3, 0.9)), **edge(2, "#5b3d94"))
              for a in range(-90, 90, 18) for b in range(-90, 90, 18))
    shade = circle(0, 0, radius, radial((0.4, INK, 0), (1, INK, 0.55), centre=(0.35, 0.3), radius=0.75), **edge(5))
    return group(line("M0 0 V215", "#b9a6e0", 6), at(0, 310, *facets, shade, star(-42, -44, 44, WHITE, 4, 0.2)))


def speaker():
    """Stands on the origin."""
    def cone(y, radius, colour):
        return group(circle(0, y, radius, NIGHT, **edge(9, colour)),
                     circle(0, y, radius * 0.72, radial((0, NIGHT), (1, "#5a3a96"))),
                     circle(0, y, radius * 0.28, lit(colour, 0.2)))

    return group(rect(-120, -430, 240, 424, linear((0, "#43246e"), (1, "#24103f")), 24, **edge(7, NIGHT)),
                 cone(-325, 62, TEAL), cone(-135, 94, PINK))


def dancer(chance, colour):
    """A silhouette from the waist up, with its arms in the air."""
    parts = [path("M-58 0 Q-66 -128 0 -134 Q66 -128 58 0Z", colour), oval(0, -166, 33, 38, colour)]
    parts.append(chance.choice((circle(0, -212, 20, colour), circle(0, -178, 48, colour), "",
                                path("M-36 -176 Q-56 -110 -30 -110 H30 Q56 -110 36 -176Z", colour))))
    for side in chance.choice(((1,), (-1,), (1, -1), (1, -1))):
        x, y = side * chance.uniform(48, 104), -chance.uniform(232, 268)
        parts += [line(f"M{side * 42} -104 Q{side * 92} -150 {x} {y}", colour, 23), circle(x, y, 16, colour)]
        if chance.random() < 0.35:
            parts.append(line(f"M{x} {y - 12} l{side * 14} -48", lit(chance.choice(NEONS), 0.3), 10))
    return group(*parts)


def crowd(seed, colour):
    chance = random.Random(seed)
    dancers = (at(x + chance.uniform(-20, 20), -30, dancer(chance, colour), scale=chance.uniform(0.8, 1.02),
                  rotate=chance.uniform(-7, 7)) for x in range(-1240, 1300, 135))
    return clipped(rect(*CROWD, WHITE), *dancers, rect(-1300, -60, 2600, 60, colour))
