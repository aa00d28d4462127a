"""SVG as strings. Keyword arguments become attributes: stroke_width=2 is stroke-width="2"."""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from .palette import INK, WHITE

_definitions = {}


def element(tag, body="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{body}</{tag}>"


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def at(x, y, *parts, scale=1, rotate=0, flip=False, **attributes):
    """Draws the parts with their origin at (x, y)."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({rotate}) scale({-scale if flip else scale} {scale})"
    return group(*parts, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def oval(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return oval(x, y, radius, radius, fill, **attributes)


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def polygon(points, fill, **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "z", fill, **attributes)


def edge(width=4, colour=INK):
    """Attributes of a rounded outline: rect(..., **edge())."""
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def line(d, colour, width, **attributes):
    return path(d, "none", **{**edge(width, colour), **attributes})


def star(x, y, radius, fill, points=5, inner=0.5, **attributes):
    def corner(k):
        reach, angle = radius * (inner if k % 2 else 1), k * math.pi / points
        return x + reach * math.sin(angle), y - reach * math.cos(angle)
    return polygon(map(corner, range(points * 2)), fill, **attributes)


def text(x, y, words, size, fill=WHITE, outline=None, **attributes):
    """Lettering that is part of a picture, such as a shop sign. It is never translated."""
    def layer(width, colour):
        return element("text", escape(words), x=x, y=y, fill=fill, font_family="Quicksand", font_weight=700,
                       font_size=size, text_anchor="middle", **edge(width, colour), **attributes)
    return (layer(size / 4, outline) if outline else "") + layer(size / 32, fill)


def define(tag, body, **attributes):
    """Registers a gradient, filter, clip or pattern and returns the url() that refers to it."""
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    """A stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity)."""
    def stop(offset, colour, opacity=1):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    return "".join(stop(i / (len(stops) - 1), s) if isinstance(s, str) else stop(*s) for i, s in enumerate(stops))


def linear(*stops, start=(0, 0), end=(0, 1), **attributes):
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1], **attributes)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, **attributes):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, **attributes)


def blur(radius):
    """A value for filter=."""
    return define("filter", element("feGaussianBlur", stdDeviation=radius),
                  x="-50%", y="-50%", width="200%", height="200%")


def clipped(shape, *parts):
    return group(*parts, clip_path=define("clipPath", shape))


def definitions_used_by(body):
    """The <defs> element that the body needs."""
    used, pending = {}, [body]
    while pending:
        for name in re.findall(r"url\(#(d[0-9a-f]{10})\)", pending.pop()):
            if name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    return element("defs", "".join(used.values()))
