"""Skies and what stands far away under them."""

import math

from studio.palette import WHITE, dim, lit
from studio.svg import at, circle, group, linear, oval, polygon, rect

from .city import HORIZON
from .forms import glow, smooth, windows


def sky(rng, colours, sun=None, cloud=WHITE, stars=0):
    """The colours run from the zenith down; the sun is (x, y, radius, colour)."""
    zenith, middle, low = colours
    parts = [rect(-1200, -720, 2400, 460, linear((0.15, zenith), (0.52, middle), (0.76, low)))]
    parts += [circle(rng.uniform(-1200, 1200), rng.uniform(-720, -440), rng.uniform(0.8, 2), WHITE, opacity=0.8)
              for _ in range(stars)]
    if sun:
        x, y, radius, colour = sun
        parts += [glow(x, y, radius * 6, colour, 0.6, squash=0.7), circle(x, y, radius, lit(colour, 0.55))]
    for x in range(-1200, 1200, 170):
        parts.append(at(x + rng.uniform(0, 90), rng.uniform(-680, -430), puff(rng, cloud),
                        scale=rng.uniform(0.6, 1.3), opacity=0.35 if stars else 0.75))
    return "".join(parts)


def puff(rng, colour):
    humps = (circle(x, -radius + 6, radius, colour)
             for x, radius in ((-32, rng.uniform(11, 16)), (-6, rng.uniform(20, 26)), (26, rng.uniform(13, 19))))
    return rect(-66, -8, 132, 15, colour, 8) + "".join(humps)


def hills(rng, colour, height, base=HORIZON, step=170):
    crest = [(x, base - height * rng.uniform(0.15, 1.2)) for x in range(-1500, 1600, step)]
    return polygon(smooth(crest + [(1500, base + 50), (-1500, base + 50)]), linear(colour, lit(colour, 0.25)))


def peaks(rng, colour, height):
    """Snowy mountains."""
    def peak(h):
        return (polygon([(-h * 1.4, 0), (0, -h), (h * 1.4, 0)], colour)
                + polygon([(-h * 0.52, -h * 0.63), (0, -h), (h * 0.52, -h * 0.63), (h * 0.2, -h * 0.7),
                           (0, -h * 0.55), (-h * 0.2, -h * 0.7)], WHITE)
                + polygon([(0, -h), (h * 1.4, 0), (h * 0.3, 0), (-h * 0.06, -h * 0.5)], dim(colour, 0.5), opacity=0.25))
    return "".join(at(x + rng.uniform(-40, 40), HORIZON + 4, peak(height * rng.uniform(0.55, 1)))
                   for x in rng.sample(range(-1200, 1300, 125), 20))


def skyline(rng, colour, height, span=(-1200, 1200), base=HORIZON + 4, lights=None):
    parts, x = [], span[0]
    while x < span[1]:
        width = rng.uniform(22, 46)
        tall = height * rng.uniform(0.35, 1) * (0.45 + 0.55 * math.sin(math.pi * (x - span[0]) / (span[1] - span[0])))
        crown = rect(width * 0.25, -9, width * 0.5, 10, colour) + rect(width / 2 - 1, -22, 2, 14, colour)
        parts.append(at(x, base - tall, rect(0, 0, width, tall, colour), crown * (rng.random() < 0.35),
                        rect(width * 0.65, 0, width * 0.35, tall, dim(colour, 0.12)),
                        group(windows(width, tall, lights or lit(colour, 0.5), 8, 11), opacity=rng.uniform(0.3, 0.8))))
        x += width + rng.uniform(-4, 5)
    return "".join(parts)


def treeline(rng, colour, base=HORIZON + 6):
    return "".join(oval(x + rng.uniform(-8, 8), base, rng.uniform(10, 22), rng.uniform(6, 15),
                        lit(colour, rng.uniform(0, 0.2))) for x in range(-1200, 1220, 19))
