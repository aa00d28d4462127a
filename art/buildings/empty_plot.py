"""A plot that is still for sale, and its sign."""

from studio.assets import Picture
from studio.iso import box, floor, stand
from studio.palette import CORAL, CREAM, GOLD, INK, LEAF, PINK, WHITE, dim, lit
from studio.svg import at, circle, edge, line, linear, oval, path, rect, star

from . import props
from .facades import bays
from .site import DENSITY
from .solids import Wall, upright

SAND = "#f3d5a0"


def _fence(a, b):
    pickets = (path(f"M{x - 2.4} 15v-12l2.4 -3l2.4 3v12z", WHITE, **edge(0.5, dim(CREAM)))
               for x in bays(Wall(124, 15, WHITE), 8))
    return upright(a, b, 15, line("M0 6h124M0 12h124", dim(CREAM, 0.15), 1.8), *pickets)


def _cone():
    return (props.shade(6) + oval(0, 0, 6.5, 3, dim(CORAL)) + path("M-4.5 0l3.3 -14h2.4l3.3 14q-4.5 2.5 -9 0z", CORAL)
            + path("M-3.3 -5l.9 -4h4.8l.9 4z", WHITE))


def _ground():
    pebbles = (circle((k * 37) % 104 - 52, (k * k * 11) % 104 - 52, 1 + k % 2, dim(SAND, 0.14)) for k in range(26))
    soil = floor(0, rect(-66, -66, 132, 132, lit(LEAF, 0.3), 9), rect(-57, -57, 114, 114, SAND, 12), *pebbles,
                 rect(-42, -42, 84, 84, lit(SAND), 2, stroke_dasharray="7 6", **edge(2, WHITE)))
    pegs = (stand(x, y, 0, line("M0 0v-13", props.WOOD, 2), path("M0 -13l8 2.5l-8 3z", PINK))
            for x in (-42, 42) for y in (-42, 42))
    bricks = (box(x, y, z, 9, 16, 6, CORAL) for x, y, z in ((36, -56, 0), (46, -56, 0), (41, -56, 6)))
    return "".join([soil, _fence((-62, 62), (-62, -62)), _fence((-62, -62), (62, -62)), *bricks, *pegs,
                    stand(-54, 56, 0, props.flowers()), stand(-22, 54, 0, _cone()), stand(55, -14, 0, _cone())])


def _sign(frame, board, available):
    """The blank board is 188 by 52, centred 78 above the foot of the posts."""
    posts = (at(x, 0, props.shade(10), rect(-4.5, -50, 9, 51, linear(lit(props.WOOD), dim(props.WOOD), end=(1, 0)), 3,
                                            **edge(2, INK))) for x in (-48, 48))
    crest = circle(0, -118, 16, frame, **edge(3, INK))
    badge = (star(0, -120, 11, GOLD, **edge(1.5, dim(GOLD, 0.5))) if available
             else star(0, -120, 11, dim(frame, 0.25)))
    return "".join([*posts, crest, rect(-102, -112, 204, 68, linear(lit(frame), dim(frame, 0.15)), 16, **edge(3, INK)),
                    circle(0, -118, 14.5, lit(frame, 0.25)), badge,
                    rect(-94, -104, 188, 52, linear(WHITE, board), 10, **edge(1.5, dim(frame, 0.3)))])


def pictures():
    sign_box = (-108, -138, 216, 148)
    yield Picture("buildings/plot/empty", (-146, -86, 292, 162), _ground())
    yield Picture("buildings/plot/sign_available", sign_box, _sign(LEAF, CREAM, True), density=DENSITY)
    yield Picture("buildings/plot/sign_unavailable", sign_box, _sign("#b3a8c9", "#e4def0", False), density=DENSITY)
