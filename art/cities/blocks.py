"""What fills a block between the plots. A filling is called with the city and the block's centre, and stays low."""

from studio.iso import iso
from studio.palette import CREAM, GOLD, PINK, WHITE, dim, lit
from studio.svg import at, circle, edge, line, oval, path, rect, star

from . import props
from .forms import row

CORNERS = ((-44, 44), (44, -44), (44, 44))
RING = ((-38, 24), (26, -40), (40, 22), (8, 44))
SPREAD = ((-30, -26), (24, -30), (-28, 26), (30, 24))


def filling(ground, centre="", around=None, places=CORNERS):
    """Flat ground art, a centrepiece, and one specimen of a kind at each of the places."""
    def fill(city, x, y):
        city.lay(x, y, ground, reach=126)
        city.put(x, y, centre)
        for across, down in (iso(*place) for place in places if around):
            city.put(x + across, y + down, around(city.random))
    return fill


def slab(colour):
    return rect(-59, -59, 122, 122, dim(colour, 0.2), 10) + rect(-61, -61, 122, 122, colour, 10)


def piazza(colour, inlay, centre=None):
    return filling(props.square(colour, inlay, 122), centre or props.fountain(), props.couple)


def garden(*flowers):
    urn = oval(0, 0, 13, 6, CREAM) + circle(0, -9, 10, props.HEDGE) + circle(-3, -12, 5, lit(props.HEDGE))
    return filling(at(0, 0, props.parterre(*flowers), scale=0.95), urn)


def tiled(colour, tile):
    return slab(colour) + "".join(rect(20 * i - 51, 20 * j - 51, 20, 20, tile, 3)
                                  for i in range(5) for j in range(5) if (i + j) % 2)


def market(colour, tile):
    return filling(tiled(colour, tile), around=props.stall, places=SPREAD)


def terrace(colour, tile):
    return filling(tiled(colour, tile), around=props.parasol, places=SPREAD)


def lido(deck=CREAM):
    rubber_ring = circle(-14, -10, 7, "none", **edge(4, PINK))
    return filling(slab(deck) + at(-10, -10, props.pool_bed(82, 72), rubber_ring), around=props.parasol)


def playing_field(markings):
    return filling(at(0, 0, markings, scale=0.92), around=props.stroller, places=((-28, 8), (28, -10)))


def mosaic(colour, *glazes):
    waves = (line(f"M-50 {y}q12.5 -12 25 0t25 0t25 0t25 0", glazes[k % len(glazes)], 7, opacity=0.7)
             for k, y in enumerate(range(-45, 50, 15)))
    return filling(slab(colour) + "".join(waves), around=props.couple, places=RING[:3])


def ice_rink():
    tracks = line("M-34 -10q30 -40 50 0t-24 30t44 -6", WHITE, 1.5)
    return filling(slab("#e6dcea") + rect(-52, -52, 102, 102, "#c9edff", 26, **edge(4, WHITE)) + tracks,
                   around=props.stroller, places=SPREAD)


def ball_park():
    bases = "".join(rect(x - 3, y - 3, 6, 6, WHITE) for x in (-12, 42) for y in (-12, 42))
    return filling(slab("#6cc671") + path("M52 52H-34A86 86 0 0 1 52 -34z", "#e8b27f")
                   + rect(-6, -6, 42, 42, "#7fd381", 4) + line("M-56 42H42V-56", WHITE, 1.6) + bases,
                   around=props.stroller, places=((15, 15), (46, 46), (-30, -20)))


def walk_of_fame():
    stars = "".join(at(x, y, star(0, 0, 14, PINK, **edge(2, GOLD)), rotate=-45)
                    for x in (-38, 0, 38) for y in (-38, 0, 38))
    return filling(tiled("#9a8ab8", "#a596c2") + stars, around=props.couple, places=((-20, 50), (50, -20)))


def duck_pond(bank="#b9e39a"):
    shore = "M-46 -10c-4 -44 50 -50 62 -24c44 0 44 60 6 66c-20 30 -66 10 -68 -42z"
    lilies = row(lambda x: circle(x, 14 + x * x / 40, 4.5, "#6fcf8a"), -22, 14, 3)
    return filling(path(shore, bank, **edge(22, bank)) + path(shore, "#62bfec", **edge(4, CREAM)) + lilies,
                   around=swan, places=((-14, -14), (18, -4)))


def swan(rng):
    return at(0, 0, props.wake(14), path("M-7 -3q8 -4 16 -4q-2 9 -9 9t-7 -5z", WHITE),
              line("M-5 -3q3 -10 -3 -10", WHITE, 2.2), circle(-10, -12, 1.3, GOLD), flip=rng.random() < 0.5)


def pasture(ground, animal):
    """Animals inside a rail fence."""
    def fence(start, end):
        (x0, y0), (x1, y1) = iso(*start), iso(*end)
        posts = row(lambda t: line(f"M{x0 + (x1 - x0) * t} {y0 + (y1 - y0) * t}v-14", CREAM, 2.6), 0, 1, 7)
        return posts + line(f"M{x0} {y0 - 5}L{x1} {y1 - 5}M{x0} {y0 - 11}L{x1} {y1 - 11}", CREAM, 1.8)

    def fill(city, x, y):
        filling(rect(-58, -58, 116, 116, ground, 6), around=animal, places=SPREAD)(city, x, y)
        for corner, depth in (((-56, -56), -56), ((56, 56), 56)):
            city.put(x, y + depth, at(0, -depth, fence(corner, (-56, 56)), fence(corner, (56, -56))))
    return fill


def crop(soil, plant):
    return filling(props.field(soil, plant, 120, 120))
