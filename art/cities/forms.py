"""Shapes that landmarks and houses are built from. Each stands on its origin."""

from studio.iso import ROUND, box, face, iso
from studio.palette import SHADE, WHITE, dim, lit
from studio.svg import clipped, line, oval, path, polygon, radial, rect

GLASS = "#8fc4ec"
OPENING = "#6b4a86"


def smooth(points, rounds=4):
    """Rounds off a closed outline by cutting its corners."""
    for _ in range(rounds):
        points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
                  for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]) for t in (0.25, 0.75)]
    return points


def ribbon(course, width):
    """The outline of a river that follows the course."""
    return [(x, y - width / 2) for x, y in course] + [(x, y + width / 2) for x, y in reversed(course)]


def glow(x, y, radius, colour, opacity=0.6, squash=1):
    fade = radial((0, colour, opacity), (0.5, colour, opacity * 0.5), (1, colour, 0))
    return oval(x, y, radius, radius * squash, fade)


def cast(reach):
    """A small thing's shadow."""
    return oval(reach * 0.4, 1, reach, reach * 0.38, SHADE, opacity=0.17)


def both_sides(art):
    return art + f'<g transform="scale(-1 1)">{art}</g>'


def row(draw, first, last, count):
    """Calls draw at evenly spaced positions."""
    return "".join(draw(first + (last - first) * k / max(count - 1, 1)) for k in range(count))


def solid(d, colour, *markings):
    """A silhouette shaded as if it were round."""
    return path(d, colour) + (clipped(path(d, WHITE), *markings) if markings else "") + path(d, ROUND)


def dome(y, radius, height, colour):
    return solid(f"M{-radius} {y}c0 {-height * 0.8} {radius * 0.7} {-height * 0.9} {radius} {-height}"
                 f"c{radius * 0.3} {height * 0.1} {radius} {height * 0.2} {radius} {height}"
                 f"q{-radius} {radius * 0.5} {-2 * radius} 0z", colour)


def tower(profile, colour, ribs=0, rib=WHITE):
    """A square tower seen corner on. The profile is (half width, height) from the ground up."""
    parts = []
    for (w0, h0), (w1, h1) in zip(profile, profile[1:]):
        if h0 == h1:
            parts.append(polygon([(-w0, -h0), (0, -h0 - w0 / 2), (w0, -h0), (0, w0 / 2 - h0)], lit(colour, 0.45)))
            continue
        for side, tone in ((-1, colour), (1, dim(colour, 0.27))):
            parts.append(polygon([(side * w0, -h0), (0, w0 / 2 - h0), (0, w1 / 2 - h1), (side * w1, -h1)], tone))
            for t in (k / (ribs + 1) for k in range(1, ribs + 1)):
                parts.append(line(f"M{side * w0 * t} {w0 / 2 * (1 - t) - h0 - 3}L{side * w1 * t} "
                                  f"{w1 / 2 * (1 - t) - h1 + 3}", rib, 1.5, opacity=0.55))
    return "".join(parts)


def arch(x, y, width, height, fill=OPENING, **attributes):
    """An opening whose sill is centred on (x, y)."""
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}z", fill,
                **attributes)


def windows(width, height, colour=GLASS, pitch=12, storey=15):
    columns, storeys = max(1, int(width // pitch)), max(1, int(height // storey))
    return "".join(rect((i + 0.27) * width / columns, (j + 0.27) * height / storeys, width / columns * 0.46,
                        height / storeys * 0.5, colour, 1) for i in range(columns) for j in range(storeys))


def arcade(width, height, colour=OPENING, pitch=14):
    count = max(1, int(width // pitch))
    span = min(width / count * 0.58, height * 0.5)
    return "".join(arch((k + 0.5) * width / count, height, span, min(height * 0.75, span * 3), colour)
                   for k in range(count))


def block(width, depth, height, colour, wall=windows, z=0, **faces):
    """A box centred on the origin; wall(length, height) decorates both of its visible sides."""
    sides = {"left": wall(width, height), "right": wall(depth, height)} if wall else {}
    return box(-width / 2, -depth / 2, z, width, depth, height, colour, **{**sides, **faces})


def hip_roof(width, depth, z, rise, colour, inset=None):
    """Slopes in from all four eaves: to a ridge, or to a flat top if the inset is small."""
    x, y = width / 2 + 2, depth / 2 + 2
    inset = inset or min(x, y)
    u, v, top = x - inset, y - inset, z + rise
    return (face([(-x, -y, z), (x, -y, z), (u, -v, top), (-u, -v, top)], lit(colour, 0.1))
            + face([(-x, -y, z), (-x, y, z), (-u, v, top), (-u, -v, top)], lit(colour, 0.25))
            + face([(-x, y, z), (x, y, z), (u, v, top), (-u, v, top)], colour)
            + face([(x, y, z), (x, -y, z), (u, -v, top), (u, v, top)], dim(colour))
            + face([(-u, -v, top), (u, -v, top), (u, v, top), (-u, v, top)], lit(colour, 0.3)))


def gable_roof(width, depth, z, rise, colour, gable):
    """The ridge runs down-left, so the gable tops the sunny wall."""
    x, y = width / 2, depth / 2
    eaves = "M%s %sL%s %sL%s %s" % (*iso(-x - 2, y, z - 1), *iso(0, y, z + rise), *iso(x + 2, y, z - 1))
    return (face([(-x - 2, y, z), (0, y, z + rise), (0, -y, z + rise), (-x - 2, -y, z)], lit(colour, 0.3))
            + face([(-x, y, z - 1), (x, y, z - 1), (0, y, z + rise)], gable)
            + face([(x + 2, y, z - 1), (0, y, z + rise), (0, -y, z + rise), (x + 2, -y, z - 1)], colour)
            + line(eaves, lit(colour, 0.7), 2.5))


def footing(width, depth):
    """A house's paved yard and its shadow."""
    x, y = width / 2 + 5, depth / 2 + 5
    return (face([(-x, -y, 0), (x, -y, 0), (x, y, 0), (-x, y, 0)], "#f6e9dc", opacity=0.8)
            + face([(0, -y, 0), (x + 12, -y - 6, 0), (x + 12, y - 14, 0), (x - 5, y - 5, 0)], SHADE, opacity=0.18))
