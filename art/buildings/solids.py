"""Solids raised from a convex ground plan: prisms, turned roofs and vaults."""

import math
from dataclasses import dataclass

from studio.iso import FOOT, face, floor, iso, left_wall
from studio.palette import SHADE, dim, lit, mix
from studio.svg import clipped, edge, group, line, polygon, rect

MIDDLE = (-10, -10)  # buildings stand back from the lot's centre to leave a forecourt


@dataclass(frozen=True)
class Plan:
    """A convex outline whose visible sides run from left to right."""

    points: tuple

    @property
    def bounds(self):
        xs, ys = zip(*self.points)
        return min(xs), min(ys), max(xs), max(ys)

    @property
    def centre(self):
        x0, y0, x1, y1 = self.bounds
        return (x0 + x1) / 2, (y0 + y1) / 2

    @property
    def sides(self):
        return list(zip(self.points, self.points[1:] + self.points[:1]))

    @property
    def visible_sides(self):
        return [(a, b) for a, b in self.sides if iso(*b)[0] - iso(*a)[0] > 0.01]

    def scaled(self, across, along=None):
        cx, cy = self.centre
        along = across if along is None else along
        return Plan(tuple((cx + (x - cx) * across, cy + (y - cy) * along) for x, y in self.points))

    def grown(self, margin):
        x0, y0, x1, y1 = self.bounds
        return self.scaled(1 + 2 * margin / (x1 - x0), 1 + 2 * margin / (y1 - y0))


def oblong(x0, y0, x1, y1, corner=0, steps=1):
    """A rectangle. Its corners are cut off in one step, or rounded in several."""
    if not corner:
        return Plan(((x0, y1), (x1, y1), (x1, y0), (x0, y0)))
    pivots = ((x0 + corner, y1 - corner), (x1 - corner, y1 - corner),
              (x1 - corner, y0 + corner), (x0 + corner, y0 + corner))
    turns = [(pivot, math.pi * (1 - (k + step / steps) / 2))
             for k, pivot in enumerate(pivots) for step in range(steps + 1)]
    return Plan(tuple((x + corner * math.cos(turn), y + corner * math.sin(turn)) for (x, y), turn in turns))


def square(half, centre=MIDDLE, **corners):
    x, y = centre
    return oblong(x - half, y - half, x + half, y + half, **corners)


def ring(radius, sides=28, centre=MIDDLE):
    """A regular polygon with one side square to the viewer."""
    turns = (math.pi / 4 - (k + 0.5) * math.tau / sides for k in range(sides))
    return Plan(tuple((centre[0] + radius * math.cos(turn), centre[1] + radius * math.sin(turn)) for turn in turns))


@dataclass(frozen=True)
class Wall:
    """What a facade is drawn on. `out` is one step away from the wall, in the wall's own coordinates."""

    width: float
    height: float
    colour: str
    out: tuple = (-1, 1)
    index: int = 0


def _heading(a, b):
    length = math.dist(a, b)
    return (b[0] - a[0]) / length, (b[1] - a[1]) / length


def _shade(a, b):
    """0 for a side that faces the sun, 1 for one that faces down-right."""
    dx, dy = _heading(a, b)
    return max(0, (1 - dx - dy) / 2)


def upright(a, b, z, *parts):
    """Flat art on the vertical plane from a to b, with its top edge at height z."""
    across, down = iso(*_heading(a, b))
    return group(*parts, transform="matrix(%.4f %.4f 0 1 %.2f %.2f)" % (across, down, *iso(*a, z)))


def wall_between(a, b, height, colour, index=0):
    dx, dy = _heading(a, b)
    (across, down), (out_x, out_y) = iso(dx, dy), iso(-dy, dx)
    lean = max(-1.2, min(1.2, out_x / across))
    return Wall(math.dist(a, b), height, colour, (lean, min(1.1, out_y - lean * down)), index)


def prism(plan, z, height, colour, facades=(), top=None):
    parts = []
    for index, (a, b) in enumerate(plan.visible_sides):
        wall = wall_between(a, b, height, colour, index)
        parts.append(upright(a, b, z + height, rect(-0.2, -0.3, wall.width + 0.6, height + 0.3, colour),
                             rect(0, 0, wall.width, height, FOOT), *(facade(wall) for facade in facades),
                             rect(0, 0, wall.width + 0.2, height, SHADE, opacity=0.25 * _shade(a, b))))
    return "".join(parts) + floor(z + height, polygon(plan.points, top or lit(colour, 0.45)))


def turned(plan, z, profile, colours, seam=None):
    """A roof whose plan is scaled along a profile of (scale, height) pairs. Its facets take the colours in turn."""
    parts = []
    for (low_scale, low), (high_scale, high) in zip(profile, profile[1:]):
        lower, upper = plan.scaled(low_scale).sides, plan.scaled(high_scale).sides
        for k in sorted(range(len(lower)), key=lambda k: sum(lower[k][0] + lower[k][1])):
            colour = dim(lit(colours[k % len(colours)], 0.1), 0.22 * _shade(*plan.sides[k]))
            corners = [(*point, z + low) for point in lower[k]] + [(*point, z + high) for point in upper[k][::-1]]
            parts.append(face(corners, colour, **edge(0.7, mix(colour, seam, 0.55) if seam else colour)))
    scale, height = profile[-1]
    return "".join(parts) + floor(z + height, polygon(plan.scaled(scale).points, lit(colours[0], 0.4)))


def slope(height, top=0.0, rows=4):
    return [(1 + (top - 1) * k / rows, height * k / rows) for k in range(rows + 1)]


def swoop(height, top=0.0, rows=5):
    """The hollow curve of a pagoda or a tent."""
    return [(1 + (top - 1) * k / rows, height * (k / rows) ** 1.9) for k in range(rows + 1)]


def bulge(height, start=0, end=88, rows=7):
    """A globe between two latitudes: a dome from the equator, an onion from below it."""
    turns = [math.radians(start + (end - start) * k / rows) for k in range(rows + 1)]
    low, high = math.sin(turns[0]), math.sin(turns[-1])
    return [(math.cos(turn), height * (math.sin(turn) - low) / (high - low)) for turn in turns]


def vault(plan, z, section, colour, end_colour, facades=(), trim=None, ribs=0):
    """A roof that runs back from the left wall. Its section is (fraction of the width, height) pairs."""
    x0, y0, x1, y1 = plan.bounds
    points = [(x0 + (x1 - x0) * along, z + rise) for along, rise in section]
    parts = []
    for (xa, za), (xb, zb) in zip(points, points[1:]):
        tilt = math.atan2(za - zb, xb - xa) / (math.pi / 2)
        tone = dim(lit(colour, 0.35 * (1 - max(tilt, 0))), 0.3 * max(tilt, 0))
        parts.append(face([(xa, y0, za), (xb, y0, zb), (xb, y1, zb), (xa, y1, za)], tone, **edge(0.6, tone)))
        for k in range(ribs + 1 if ribs else 0):
            y = y0 + (y1 - y0) * k / ribs
            parts.append(face([(xa, y, za), (xb, y, zb)], "none", **edge(1, mix(tone, trim or SHADE, 0.5))))
    height = max(rise for _, rise in section)
    outline = [(x - x0, z + height - level) for x, level in points]
    wall = Wall(x1 - x0, height, end_colour)
    rim = line("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in outline), trim or lit(colour, 0.6), 3.2)
    dressing = clipped(polygon(outline, end_colour), *(facade(wall) for facade in facades))
    return "".join(parts) + left_wall(x0, y1, z + height, polygon(outline, end_colour), dressing, rim)


def gable(height, rows=4):
    return [(k / (2 * rows), height * (1 - abs(k - rows) / rows)) for k in range(2 * rows + 1)]


def barrel(height, steps=14):
    return [((1 - math.cos(math.pi * k / steps)) / 2, height * math.sin(math.pi * k / steps))
            for k in range(steps + 1)]
