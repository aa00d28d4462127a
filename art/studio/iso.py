"""Three-tone isometric solids. x runs down-right, y down-left and z up; the sun stands to the left."""

from .palette import INK, SHADE, WHITE, lit
from .svg import at, blur, group, linear, oval, path, polygon, rect

FOOT = linear((0.55, SHADE, 0), (1, SHADE, 0.14))
ROUND = linear((0, WHITE, 0.25), (0.4, WHITE, 0), (0.5, SHADE, 0), (1, SHADE, 0.35), end=(1, 0))


def iso(x, y, z=0):
    """Where a point of the world lands in the picture."""
    return x - y, (x + y) / 2 - z


def stand(x, y, z, *parts, **options):
    """Flat art that faces the viewer, with its origin at a point of the world."""
    return at(*iso(x, y, z), *parts, **options)


def floor(z, *parts):
    """Flat art laid on the horizontal plane at height z."""
    return group(*parts, transform=f"matrix(1 .5 -1 .5 0 {-z})")


def left_wall(x, y, z, *parts):
    """Flat art on a wall that faces down-left, with its top-left corner at the given point."""
    return group(*parts, transform="matrix(1 .5 0 1 %s %s)" % iso(x, y, z))


def right_wall(x, y, z, *parts):
    """Flat art on a wall that faces down-right, with its top-left corner at the given point."""
    return group(*parts, transform="matrix(1 -.5 0 1 %s %s)" % iso(x, y, z))


def face(points, fill, **attributes):
    return polygon((iso(*point) for point in points), fill, **attributes)


def box(x, y, z, width, depth, height, colour, left="", right="", top="", roof=None):
    """A block whose three visible faces carry flat art, each drawn from its own top-left corner."""
    return (left_wall(x, y + depth, z + height,
                      rect(0, 0, width + 0.4, height, colour), rect(0, 0, width, height, FOOT), left)
            + right_wall(x + width, y + depth, z + height,
                         rect(0, 0, depth, height, colour), right, rect(0, 0, depth, height, SHADE, opacity=0.27))
            + floor(z + height, rect(x, y, width, depth, roof or lit(colour, 0.45)), at(x, y, top)))


def drum(x, y, z, radius, height, colour, roof=None):
    rx, ry = radius * 1.41, radius * 0.71
    side = f"M{-rx} {-height}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}z"
    return stand(x, y, z, path(side, colour), path(side, ROUND), oval(0, -height, rx, ry, roof or lit(colour, 0.45)))


def shadow(x, y, width, depth, opacity=0.3):
    """The soft shadow of a block with this footprint."""
    return floor(0, rect(x + 8, y - 4, width + 16, depth, INK, 8, opacity=opacity, filter=blur(4)))
