"""The picture of the world: true coasts in Mercator's projection, dressed like a travel poster."""

import math
import random
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw

from cities import plants, props
from cities.forms import glow, smooth
from studio.palette import CREAM, GOLD, PINK, WHITE, dim
from studio.svg import at, circle, clipped, line, linear, path, polygon, rect, star

WEST, NORTH = -142, 66
PIXELS_PER_DEGREE = 24
WIDTH, HEIGHT = 5400, 2100

RANGES = [[(-126, 58), (-116, 49), (-107, 40)], [(-107, 27), (-101, 20)], [(-84, 35.5), (-78, 40)],
          [(9, 61), (14, 64)], [(58, 62), (58, 54)], [(-6, 31.5), (4, 34.5)], [(40, 40), (53, 31)],
          [(67, 35), (80, 33)], [(37, 12), (39, 8)], [(-76, 3), (-72, 7)], [(21, 48.5), (25, 46.5)]]
DESERTS = [(-4, 23, 520), (18, 23, 620), (46, 24, 420), (62, 36, 420), (-110, 32, 330)]
SHIPS = [(-132, 38), (-122, 20), (-52, 33), (-38, 48), (-28, 22), (-90, 25), (18, 35), (63, 14), (-45, 12)]


def project(longitude, latitude):
    def northing(degrees):
        return math.degrees(math.log(math.tan(math.radians(45 + degrees / 2))))
    return (longitude - WEST) * PIXELS_PER_DEGREE, (northing(NORTH) - northing(latitude)) * PIXELS_PER_DEGREE


@cache
def coasts():
    rows = (row for row in Path(__file__).with_name("coasts.txt").read_text().splitlines() if row[0] != "#")
    return [[project(*map(float, pair.split(","))) for pair in row.split()] for row in rows]


@cache
def land_mask():
    mask = Image.new("1", (WIDTH, HEIGHT))
    for coast in coasts():
        is_lake = mask.getpixel(within(*coast[0]))
        ImageDraw.Draw(mask).polygon(coast, fill=not is_lake)
    return mask


def within(x, y):
    return min(max(int(x), 0), WIDTH - 1), min(max(int(y), 0), HEIGHT - 1)


def spots(rng, on_land, spacing, margin):
    """Places on a loose grid that lie well inside the land, or well out at sea."""
    for y in range(0, HEIGHT, spacing):
        for x in range(0, WIDTH, spacing):
            spot = x + rng.uniform(0, spacing), y + rng.uniform(0, spacing)
            around = (within(spot[0] + dx, spot[1] + dy) for dx in (-margin, 0, margin) for dy in (-margin, 0, margin))
            if all(bool(land_mask().getpixel(point)) == on_land for point in around):
                yield spot


def sea(rng):
    grid = ("".join(f"M{project(longitude, 0)[0]} 0v{HEIGHT}" for longitude in range(-135, 90, 15))
            + "".join(f"M0 {project(0, latitude)[1]:.0f}h{WIDTH}" for latitude in range(0, 70, 10)))
    waves = (at(x, y, line("M-24 0q6 -9 12 0t12 0t12 0t12 0", WHITE, 3.5), opacity=0.4)
             for x, y in spots(rng, False, 210, 60))
    return (rect(0, 0, WIDTH, HEIGHT, linear("#4f9df0", "#3fb2ee", "#2cc4dc")) + line(grid, WHITE, 2, opacity=0.16)
            + "".join(waves))


def land():
    outline = "".join("M" + "L".join(f"{x:.0f} {y:.0f}" for x, y in smooth(coast, 1)) + "z" for coast in coasts())
    shallows = "".join(line(outline, "#b5f6f0", width, opacity=0.22) for width in (84, 50, 24))
    climate = linear((0, "#f4f8ff"), (0.13, "#9fdcae"), (0.4, "#8ad877"), (0.62, "#b9df74"), (0.9, "#5fcf6b"))
    deserts = (glow(*project(*place), reach, "#ffd88a", 1, 0.6) * 2 for *place, reach in DESERTS)
    return (shallows + at(0, 9, path(outline, "#4a62c4", fill_rule="evenodd"))
            + clipped(path(outline, WHITE, clip_rule="evenodd"), rect(0, 0, WIDTH, HEIGHT, climate), *deserts)
            + line(outline, CREAM, 4))


def mountain():
    return (polygon([(-34, 0), (0, -52), (34, 0)], "#b9a2e0") + polygon([(0, -52), (34, 0), (8, 0)], dim("#b9a2e0"))
            + polygon([(-13, -32), (0, -52), (13, -32), (5, -36), (0, -29), (-6, -36)], WHITE))


def peaks(rng):
    for course in RANGES:
        points = [project(*place) for place in course]
        for start, end in zip(points, points[1:]):
            count = int(math.dist(start, end) / 36) + 1
            for step in range(count):
                yield tuple(a + (b - a) * step / count + rng.uniform(-22, 22) for a, b in zip(start, end))


def plant(rng, x, y):
    if any(math.dist((x, y), project(longitude, latitude)) < reach * 0.62 for longitude, latitude, reach in DESERTS):
        return plants.cactus(rng) if x < WIDTH / 3 else line("M-26 0q22 -22 44 0m-12 8q16 -14 30 0", "#e5ae62", 4)
    if y > project(0, 27)[1]:
        return plants.palm(38)(rng)
    return plants.cypress(rng) if y < project(0, 55)[1] else plants.leafy("#4fb86a", "#6cc45c")(rng)


def compass():
    return (circle(0, 0, 96, "none", stroke=WHITE, stroke_width=5, opacity=0.6)
            + at(0, 0, star(0, 0, 90, PINK, 4, 0.3), rotate=45) + star(0, 0, 132, CREAM, 4, 0.24)
            + star(0, 0, 24, GOLD))


def draw():
    rng = random.Random(7)
    mountains = list(peaks(rng))
    scenery = [(y, at(x, y, mountain(), scale=rng.uniform(0.8, 1.2))) for x, y in mountains]
    scenery += [(y, at(x, y, plant(rng, x, y), scale=0.85)) for x, y in spots(rng, True, 104, 30)
                if all(math.dist((x, y), peak) > 60 for peak in mountains)]
    ships = (at(*project(*place), props.sailboat(rng.choice([PINK, GOLD])), scale=1.2) for place in SHIPS)
    return (sea(rng) + land() + "".join(art for _, art in sorted(scenery)) + "".join(ships)
            + at(*project(-40, 28), compass()))
