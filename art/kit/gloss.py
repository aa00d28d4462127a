"""The glossy finish that plates, icons and goods share: colour ramps, outlines and highlights."""

import math
from typing import NamedTuple

from studio.palette import INK, WHITE, mix
from studio.svg import at, circle, clipped, define, edge, element, group, line, linear, path, radial


class Ramp(NamedTuple):
    """A hue from its highlight to its shadow. The hue shifts along it, which keeps shadows rich."""

    light: str
    base: str
    dark: str

    @property
    def fill(self):
        return linear((0, self.light), (0.55, self.base), (1, mix(self.base, self.dark, 0.3)))

    @property
    def deep(self):
        return mix(self.dark, INK, 0.55)


GREEN = Ramp("#a6f178", "#4ccb5a", "#1f9455")
RED = Ramp("#ff8a8f", "#f5395a", "#b81d52")
GOLD = Ramp("#fff08a", "#ffc02e", "#e67e17")
SKY = Ramp("#9fe4ff", "#48b0ff", "#2f72dd")
PINK = Ramp("#ffa3cb", "#ff529a", "#c92a80")
VIOLET = Ramp("#bd9cff", "#8a5cf6", "#5c35c4")
TEAL = Ramp("#7ff3dc", "#22c7c0", "#128c9e")
GREY = Ramp("#d9d3e6", "#aaa1c0", "#7c7199")
CORAL = Ramp("#ffbf8f", "#ff8a5c", "#d9533f")
CREAM = Ramp("#ffffff", "#fff3e2", "#e6c6b6")
PEARL = Ramp("#ffffff", "#f1ecff", "#b9aae0")
NIGHT = Ramp("#74539f", "#49296e", "#2c1644")
SKIN = Ramp("#ffe3c8", "#ffc59c", "#e08f6f")


def slab(x, y, width, height, radius=0):
    """Path data of a rounded rectangle."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1 "
    return (f"M{x + radius} {y}h{across}{arc}{radius} {radius}v{down}{arc}{-radius} {radius}"
            f"h{-across}{arc}{-radius} {-radius}v{-down}{arc}{radius} {-radius}z")


def disc(x, y, rx, ry=None):
    """Path data of a circle or an ellipse."""
    arc = f"a{rx} {ry or rx} 0 1 0 "
    return f"M{x - rx} {y}{arc}{2 * rx} 0{arc}{-2 * rx} 0z"


def polar(reach, degrees):
    """The point at this distance, clockwise from straight up."""
    return reach * math.sin(math.radians(degrees)), -reach * math.cos(math.radians(degrees))


def rounded(corners, softness=0.15):
    """Path data of a polygon whose corners are cut by this fraction of each side."""
    def towards(a, b):
        return f"{a[0] + (b[0] - a[0]) * softness:.2f} {a[1] + (b[1] - a[1]) * softness:.2f}"
    turns = zip(corners[-1:] + corners[:-1], corners, corners[1:] + corners[:1])
    return "M" + "L".join(f"{towards(here, last)}Q{here[0]:.2f} {here[1]:.2f} {towards(here, following)}"
                          for last, here, following in turns) + "z"


def burst(radius, points=5, inner=0.54, softness=0.17):
    """Path data of a soft star around the origin."""
    return rounded([polar(radius * (inner if k % 2 else 1), k * 180 / points) for k in range(2 * points)], softness)


def heart(size):
    """Path data of a heart that reaches `size` to either side."""
    numbers = (0, 0.9, -0.5, 0.55, -1, 0.15, -1, -0.32, -1, -0.95, -0.2, -1.05, 0, -0.48,
               0.2, -1.05, 1, -0.95, 1, -0.32, 1, 0.15, 0.5, 0.55, 0, 0.9)
    x, y, *curve = (f"{number * size:.2f}" for number in numbers)
    return f"M{x} {y}C{' '.join(curve)}z"


def mirrored(*parts):
    return "".join(parts) + at(0, 0, *parts, flip=True)


def solid(shape, ramp, *decals, depth=4, outline=2.6):
    """A moulded shape with a lit upper rim and a shaded lip. Decals are clipped to it."""
    face = at(0, -depth, path(shape, ramp.fill))
    rim = line(shape, linear((0, WHITE, 0.75), (0.55, WHITE, 0), end=(0.3, 1)), outline + depth)
    return (clipped(path(shape, WHITE), path(shape, ramp.dark), face, *decals, rim)
            + line(shape, ramp.deep, outline))


def tube(route, ramp, width, outline=2.6):
    """A thick glossy stroke."""
    return (line(route, ramp.deep, width + 2 * outline) + line(route, ramp.dark, width)
            + at(0, -width * 0.11, line(route, ramp.base, width * 0.78))
            + at(-width * 0.06, -width * 0.22, line(route, ramp.light, width * 0.3)))


def twinkle(x, y, size, colour=WHITE, **attributes):
    pinch = size * 0.13
    return at(x, y, path(f"M0 {-size}Q{pinch} {-pinch} {size} 0Q{pinch} {pinch} 0 {size}"
                         f"Q{-pinch} {pinch} {-size} 0Q{-pinch} {-pinch} 0 {-size}z", colour), **attributes)


def glint(route, width=4):
    return line(route, WHITE, width, opacity=0.8)


def sheen(x, y, width, height, opacity=0.28):
    """Two slanted streaks, as on glass."""
    lean = height * 0.5
    return path(f"M{x} {y}h{width}l{-lean} {height}h{-width}z"
                f"M{x + width * 1.35} {y}h{width * 0.35}l{-lean} {height}h{-width * 0.35}z", WHITE, opacity=opacity)


def halo(x, y, radius, colour=WHITE, strength=1):
    stops = ((k / 8, colour, strength * (1 - k / 8) ** 1.8) for k in range(9))
    return circle(x, y, radius, radial(*stops))


def inked(*parts, width=3.6, drop=2.5):
    """Puts one even ink outline, heavier below, round everything. Not for use inside a rotation."""
    steps = (element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=width / 1.55)
             + element("feColorMatrix", values="0 0 0 0 .231  0 0 0 0 .122  0 0 0 0 .306  0 0 0 16 -.5", result="ink")
             + element("feOffset", dy=drop, result="drop")
             + element("feMerge", "".join(element("feMergeNode", **{"in": layer})
                                          for layer in ("drop", "ink", "SourceGraphic"))))
    return group(*parts, filter=define("filter", steps, filterUnits="userSpaceOnUse", x=-900, y=-900, width=2400,
                                       height=1800, color_interpolation_filters="sRGB"))


def keyline(shape, fill, width=4):
    return path(shape, fill, **edge(width))
