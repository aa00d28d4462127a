"""An open ring binder in quilted patent leather. The origin is the middle of the spine."""

from studio.assets import Picture
from studio.palette import CREAM, GOLD, INK, PINK, SHADE, SKY, TEAL, VIOLET, WHITE, dim, lit, mix
from studio.svg import at, blur, circle, clipped, edge, line, linear, path, radial, rect, star

HALF_WIDTH, HALF_HEIGHT = 900, 470
PAGE_WIDTH, PAGE_HALF_HEIGHT = 852, 428
BRASS = linear(lit(GOLD, 0.75), GOLD, dim(GOLD, 0.3))


def cover_shape(fill, inset=0, **attributes):
    width, height = HALF_WIDTH - inset, HALF_HEIGHT - inset
    return rect(-width, -height, 2 * width, 2 * height, fill, 54 - inset, **attributes)


def quilting():
    seams = "".join(f"M{x} -480l960 960M{x} 480l960 -960" for x in range(-1900, 940, 44))
    return clipped(cover_shape(WHITE), line(seams, SHADE, 2.5, opacity=0.28))


def corner():
    """The top-left brass corner, drawn from the cover's own corner."""
    return (path("M0 140V54Q0 0 54 0H140Q132 40 96 44Q52 50 44 96Q40 132 0 140z", BRASS, **edge(5))
            + line("M13 104V56Q13 13 56 13H104", WHITE, 5, opacity=0.7))


def cover():
    corners = (at(side * HALF_WIDTH, end * HALF_HEIGHT, corner(), flip=(side * end < 0), rotate=180 * (end > 0))
               for side in (-1, 1) for end in (-1, 1))
    return (at(0, 14, cover_shape(INK, opacity=0.5, filter=blur(9)))
            + cover_shape(linear(lit(VIOLET, 0.15), VIOLET, dim(VIOLET, 0.45)), **edge(6)) + quilting()
            + cover_shape("none", 15, **edge(3, lit(GOLD)), stroke_dasharray="12 10")
            + rect(-44, -HALF_HEIGHT + 3, 88, 2 * HALF_HEIGHT - 6, SHADE, opacity=0.4) + "".join(corners))


def leaf(fill, reach=0, **attributes):
    """A right-hand page, which dips towards the spine."""
    right, bottom, top = PAGE_WIDTH + reach, PAGE_HALF_HEIGHT + reach, -PAGE_HALF_HEIGHT
    return path(f"M0 {top + 20}Q50 {top} 170 {top}H{right - 22}q22 0 22 22V{bottom - 22}q0 22 -22 22"
                f"H170Q50 {bottom} 0 {bottom + 14}z", fill, **attributes)


def page():
    below = "".join(leaf(mix(CREAM, VIOLET, reach / 50), reach, **edge(2.5, dim(VIOLET, 0.5))) for reach in (14, 7))
    gutter = linear((0, SHADE, 0.4), (0.035, SHADE, 0.13), (0.11, SHADE, 0), end=(1, 0))
    blush = radial((0, PINK, 0.16), (1, PINK, 0), centre=(0.95, 1), radius=0.9)
    return below + leaf(CREAM, **edge(4)) + leaf(blush) + leaf(gutter)


def watermark():
    stars = (star(x + 60 * (row % 2), -370 + 84 * row, 13, GOLD, opacity=0.16)
             for row in range(10) for x in range(110, 790, 120))
    sheen = path("M520 -440h190L330 440H140zM750 -440h46L416 440H370z", WHITE, opacity=0.4)
    return clipped(leaf(WHITE), *stars, sheen)


def index_tabs():
    return "".join(rect(PAGE_WIDTH - 10, -250 + 118 * i, 72, 100, linear(lit(colour), colour), 18, **edge(4))
                   + star(PAGE_WIDTH + 38, -200 + 118 * i, 14, WHITE)
                   for i, colour in enumerate((PINK, GOLD, TEAL, SKY)))


def ring():
    arc = "M-27 0Q0 -22 27 0"
    return (circle(-27, 0, 11, INK) + circle(27, 0, 11, INK) + line(arc, INK, 19) + line(arc, GOLD, 12)
            + line("M-17 -9Q0 -17 14 -11", WHITE, 3.5, opacity=0.85))


def picture():
    rings = "".join(at(0, y, ring()) for y in range(-300, 380, 82))
    body = cover() + index_tabs() + at(0, 0, page(), flip=True) + page() + watermark() + rings
    return Picture("casting/book/spread", (-930, -490, 1860, 1000), body)
