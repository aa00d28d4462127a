"""The ways in which a person is cropped into a picture."""

from dataclasses import replace

from studio.assets import Picture
from studio.palette import GOLD, WHITE, dim, lit
from studio.svg import at, circle, clipped, define, edge, element, group, line, linear, radial, rect, text

from .person import Gesture
from .shapes import sparkle

PORTRAIT = (400, 480)
FIGURE = (520, 820)


def _waist_up(person):
    return at(200, 172, person.draw(), scale=0.98)


def portrait(name, person, density=1):
    return Picture(name, PORTRAIT, _waist_up(person), density=density)


def figure(name, person, flip=False):
    return Picture(name, FIGURE, at(260, 212, person.draw(), scale=1.32, flip=flip))


def silhouette(name, person):
    """Only the outline of hair, hat and prop gives away who is still to be signed."""
    whiten = define("filter", element("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"))
    stencil = define("mask", group(_waist_up(person), filter=whiten))
    rim = rect(0, 0, *PORTRAIT, "#c9aeff", mask=stencil)
    shadow = at(5, 4, rect(0, 0, *PORTRAIT, linear("#7a4fe0", "#43247e"), mask=stencil))
    mark = text(204, 218, "?", 124, "#dcc9ff") + sparkle(252, 122, 15, GOLD)
    return Picture(name, PORTRAIT, rim + group(shadow, mask=stencil) + mark, density=0.45)


def badge(name, person, backdrop, ring=GOLD, size=128):
    at_ease = replace(person, left=Gesture("down"), right=Gesture("down"))
    disc = circle(0, 0, 54, radial(lit(backdrop, 0.8), lit(backdrop, 0.25)))
    drawing = (circle(0, 0, 61, linear(lit(ring, 0.5), ring, dim(ring, 0.2)), **edge(3.5))
               + clipped(disc, disc, at(-1, 1, at_ease.draw(), scale=0.43)) + circle(0, 0, 54, "none", **edge(2.5))
               + line("M-50 -28A57.5 57.5 0 0 1 -18 -54.5", WHITE, 2.5, opacity=0.8))
    return Picture(name, (size, size), at(size / 2, size / 2, drawing, scale=size / 128))
