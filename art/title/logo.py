"""The game's name in marquee lights."""

from kit import emblems
from kit.gloss import GOLD, PINK, VIOLET, burst, disc, halo, inked, polar, slab, solid, twinkle
from studio.palette import INK, WHITE
from studio.svg import at, line, linear, path, rect

INITIAL = "M-452-128L-368 92L-276-128"
LETTERS = (INITIAL + disc(-212, 34, 56) + "M-154-22V92"  # V a
           "M-78 92V-22M-78 34C-78-42 22-42 22 28V92"  # n
           "M112-84V52Q112 94 152 90M82-20H154"  # t
           + disc(262, 34, 57) + "M392 92V-22M392 40Q394-26 456-20")  # o r


def marquee(route):
    """Gold strokes with a row of bulbs, on a thick pink side."""
    gold = linear((0, "#fff7b0"), (0.5, GOLD.base), (1, "#ff9a2e"))
    side = (at(depth * 0.25, depth, line(route, PINK.dark if depth > 4 else PINK.base, 74))
            for depth in range(20, -1, -2))
    return ("".join(side) + line(route, GOLD.deep, 58) + at(0, -2, line(route, "#fffbe0", 51))
            + at(0, 1.5, line(route, gold, 49)) + line(route, GOLD.dark, 19, stroke_dasharray="0 31", opacity=0.7)
            + line(route, WHITE, 13, stroke_dasharray="0 31"))


def wordmark():
    swoosh = solid("M-420 168Q0 112 470 146Q20 146-380 196z",
                   VIOLET._replace(light=WHITE, base=PINK.light, dark=PINK.base))
    stars = (at(x, y, emblems.fame(), scale=size, rotate=turn)
             for x, y, size, turn in ((262, -116, 0.9, 12), (360, -104, 0.55, 26), (428, -96, 0.36, 40)))
    lettering = at(0, 0, swoosh, marquee(LETTERS), *stars, at(-160, -104, emblems.crown(), scale=0.95, rotate=10),
                   rotate=-4)
    glitter = (halo(x, y, size) + twinkle(x, y, size)
               for x, y, size in ((-470, -116, 40), (300, -28, 30), (-80, 110, 22)))
    return at(556, 226, inked(lettering, width=9, drop=7), *glitter)


def spinner():
    stars = (at(*polar(38, k * 45), path(burst(7 + k * 1.2), GOLD.fill if k > 3 else PINK.light), rotate=k * 45)
             for k in range(8))
    return inked(at(56, 56, *stars), width=2.4, drop=0)


def window_icon():
    sunset = linear(VIOLET.dark, PINK.base, "#ffb067")
    return (rect(3, 3, 122, 122, sunset, 28) + line(slab(3, 3, 122, 122, 28), INK, 4)
            + inked(at(60, 68, at(364, 14, marquee(INITIAL)), scale=0.3), at(100, 94, emblems.fame(), scale=0.34),
                    width=2.4, drop=1))
