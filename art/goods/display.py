"""How a ware is presented: outlined, on its shadow, among sparkles."""

from kit.gloss import GOLD, halo, inked, twinkle
from studio.assets import Picture
from studio.palette import INK
from studio.svg import at, blur, oval

SPARKLES = ((-112, -78, 17), (116, -48, 13), (84, -112, 19), (-128, 6, 10), (-62, -122, 11), (130, 34, 10))


def displayed(name, *parts, sparkles=3):
    """The parts have 135 units to every side of their origin, and stand on y = 115."""
    glitter = (halo(x, y, size * 1.2, GOLD.light) + twinkle(x, y, size) for x, y, size in SPARKLES[:sparkles])
    return Picture(name, (300, 300), at(150, 150, oval(0, 120, 108, 13, INK, opacity=0.28, filter=blur(5)),
                                        inked(*parts, width=4.2, drop=3), *glitter))


def scattered(drawing, *places):
    """One copy for each (x, y, scale, degrees)."""
    return "".join(at(x, y, drawing, scale=scale, rotate=degrees) for x, y, scale, degrees in places)
