"""Curves, and the glossy outlined fill that every part of a person is painted with.

Closed shapes run clockwise, so that adding two path strings gives their union.
"""

import math

from studio.palette import INK, WHITE, dim, lit, mix
from studio.svg import at, clipped, edge, linear, path, star

OUTLINE = 2.6


def outline_of(colour):
    return mix(colour, "#2a1038", 0.72)


def solid(shape, colour, *marks, depth=6, shade=None):
    """An outlined shape, lit from the upper left. The marks are painted on it and do not spill over."""
    light = at(-depth, -depth * 0.6, path(shape, linear(lit(colour, 0.14), colour, colour, end=(0.5, 1))))
    return (path(shape, shade or dim(colour, 0.24), **edge(2 * OUTLINE, outline_of(colour)))
            + path(shape, shade or dim(colour, 0.24)) + within(shape, light, *marks))


def within(shape, *parts):
    return clipped(path(shape, INK), *parts)


def both(*parts):
    """The parts and their mirror image."""
    return "".join(parts) + at(0, 0, *parts, flip=True)


def cord(shape, colour, width):
    """An outlined line."""
    return (path(shape, "none", **edge(width + 2 * OUTLINE, outline_of(colour)))
            + path(shape, "none", **edge(width, colour)))


def sparkle(x, y, size, colour=WHITE):
    return star(x, y, size, colour, points=4, inner=0.28)


def ellipse(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.1f} {y:.1f}a{rx} {ry} 0 0 1 {2 * rx} 0a{rx} {ry} 0 0 1 {-2 * rx} 0z"


def slab(x, y, width, height, radius=4):
    across, down, turn = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (f"M{x + radius} {y}h{across}{turn} {radius} {radius}v{down}{turn} {-radius} {radius}"
            f"h{-across}{turn} {-radius} {-radius}v{-down}{turn} {radius} {-radius}z")


def capsule(start, end, start_radius, end_radius, blunt=False):
    """A tapering limb with round ends, or cut off square at the far one."""
    angle = math.atan2(end[1] - start[1], end[0] - start[0])
    bulge = end_radius * (4 if blunt else 1)

    def beside(point, reach):
        return f"{point[0] + reach * math.sin(angle):.1f} {point[1] - reach * math.cos(angle):.1f}"
    return (f"M{beside(start, start_radius)}L{beside(end, end_radius)}"
            f"A{bulge} {bulge} 0 0 1 {beside(end, -end_radius)}L{beside(start, -start_radius)}"
            f"A{start_radius} {start_radius} 0 0 1 {beside(start, start_radius)}z")


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def symmetric(right_side):
    """A smooth closed curve through the points, given from top to bottom, and their mirror images."""
    points = right_side + [(-x, y) for x, y in reversed(right_side) if x]
    shape = "M%.1f %.1f" % points[0]
    for i, here in enumerate(points):
        before, target, after = (points[(i + step) % len(points)] for step in (-1, 1, 2))
        leave = [here[k] + (target[k] - before[k]) / 6 for k in (0, 1)]
        arrive = [target[k] - (after[k] - here[k]) / 6 for k in (0, 1)]
        shape += "C%.1f %.1f %.1f %.1f %.1f %.1f" % (*leave, *arrive, *target)
    return shape + "z"


def around(x, y, rx, ry, count, start=0, end=360):
    """Points along an ellipse, clockwise from three o'clock, both ends included."""
    angles = (math.radians(start + (end - start) * k / (count - 1)) for k in range(count))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def puffs(points, radius):
    """A row of curls, fur or cream."""
    return "".join(ellipse(x, y, radius + (-2, 1, 0)[k % 3]) for k, (x, y) in enumerate(points))


def cloud(x, y, rx, ry, count, radius):
    return ellipse(x, y, rx, ry) + puffs(around(x, y, rx, ry, count + 1)[:-1], radius)
