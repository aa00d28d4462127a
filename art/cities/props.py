"""Street furniture, people, boats and squares that several cities share."""

from studio.iso import drum, floor, stand
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, edge, line, oval, path, polygon, rect

from .forms import block, both_sides, cast, glow, hip_roof, row

BRIGHTS = (PINK, TEAL, GOLD, CORAL, VIOLET, SKY)
POOL = "#62d3ee"
HEDGE = "#4aa968"
WOOD = "#d9a56f"


def lamp(colour="#5d4a7e", lit_up=False):
    halo = glow(0, 2, 44, "#ffe08a", 0.4, squash=0.5) + glow(0, -33, 18, "#ffe08a", 0.9)
    return (halo * lit_up + line("M0 0v-30M-2 0h4", colour, 2.2) + circle(0, -33, 4, "#fff3c4")
            + path("M-5 -35l5 -5l5 5z", colour))


def stroller(rng):
    skin = rng.choice(["#ffd9b8", "#e2a878", "#a8704c"])
    return (cast(5) + line("M-1.5 0v-7M2 -1v-6", "#55467c", 2) + rect(-3.5, -15, 7, 10, rng.choice(BRIGHTS), 3)
            + circle(0, -18.5, 3.4, rng.choice([INK, "#e8b04a", "#8a4b32"])) + circle(-0.6, -17.5, 2.7, skin))


def couple(rng):
    return at(-5, 0, stroller(rng)) + at(5, 2, stroller(rng))


def parasol(rng):
    colour = rng.choice(BRIGHTS)
    return (floor(0, rect(3, -4, 9, 20, lit(rng.choice(BRIGHTS), 0.3), 2)) + cast(13) + line("M0 0v-20", CREAM, 1.8)
            + path("M-16 -17q16 -22 32 0q-16 7 -32 0z", colour) + path("M0 -28q-7 5 -6 14h12q1 -9 -6 -14z", WHITE))


def stall(rng):
    colour = rng.choice(BRIGHTS)
    goods = row(lambda x: stand(x, 7, 10, circle(0, 0, 2.6, rng.choice([CORAL, GOLD, HEDGE]))), -9, 9, 5)
    stripes = row(lambda x: rect(x, 0, 4, 20, WHITE), 3, 21, 3)
    return (cast(22) + block(24, 16, 9, WOOD, None) + goods + line("M-20 -2v-20M20 2v-20M4 10v-22", CREAM, 1.5)
            + block(28, 20, 4, colour, None, z=22, roof=colour, top=stripes))


def lifeguard_hut(colour, roof):
    return (cast(24) + line("M-15 0v-14M15 0v-14M0 7v-18M-8 -9l-22 17", CREAM, 2.6)
            + block(26, 26, 3, CREAM, None, z=13)
            + block(19, 19, 16, colour, z=16) + hip_roof(22, 22, 32, 10, roof)
            + line("M0 -42v-13", CREAM, 1.4) + path("M0 -55l11 3l-11 4z", PINK))


def fountain(stone=CREAM):
    jets = both_sides(line("M0 -30q9 -16 17 8M0 -20q17 -12 25 14", WHITE, 1.8, opacity=0.8))
    return (drum(0, 0, 0, 25, 6, stone) + oval(0, -6, 30, 14.5, POOL) + drum(0, 0, 5, 3, 14, stone)
            + drum(0, 0, 18, 10, 3, stone, POOL) + line("M0 -22v-18", WHITE, 2.5) + jets)


def pool_bed(width, depth):
    return (rect(-width / 2, -depth / 2, width, depth, dim(POOL, 0.15), 10, **edge(7, CREAM))
            + rect(4 - width / 2, 4 - depth / 2, width - 7, depth - 7, POOL, 8))


def square(colour, inlay, size=128):
    """A paved square with a compass of rings."""
    spokes = row(lambda turn: at(0, 0, polygon([(0, -7), (size * 0.42, 0), (0, 7)], inlay), rotate=turn), 0, 315, 8)
    return (rect(-size / 2, -size / 2, size, size, colour, 14, **edge(3, inlay))
            + circle(0, 0, size * 0.42, lit(colour, 0.4), **edge(3, inlay)) + spokes)


def parterre(*flowers, gravel="#f7e8cf"):
    """Four hedged beds around a round centre."""
    def bed(colour):
        outline = "M9 32V55H55V9H32A32 32 0 0 1 9 32z"
        blooms = (circle(x, y, 4, colour) for x, y in ((20, 44), (32, 44), (44, 44), (44, 32), (44, 20), (32, 32)))
        return path(outline, "#86d287", **edge(5, HEDGE)) + "".join(blooms)
    beds = (at(0, 0, bed(flowers[k % len(flowers)]), rotate=90 * k) for k in range(4))
    return rect(-64, -64, 128, 128, gravel, 10) + "".join(beds)


def court(colour, surround):
    return (rect(-58, -38, 116, 76, surround, 6) + rect(-48, -27, 96, 54, colour, **edge(1.6, WHITE))
            + line("M-48 -20h96M-48 20h96M-26 -20v40M26 -20v40M-26 0h52", WHITE, 1.2)
            + path("M0 -30v60l-7 -7v-60z", WHITE, opacity=0.6))


def pitch():
    mown = row(lambda x: rect(x, -40, 10, 80, "#7fd381"), -60, 40, 6)
    return (rect(-66, -46, 132, 92, "#62c070", 6) + mown + circle(0, 0, 13, "none", **edge(1.6, WHITE))
            + line("M-60 -40h120v80h-120zM0 -40v80M-60 -18h18v36h-18M60 -18h-18v36h18", WHITE, 1.6))


def field(soil, crop, width=130, depth=120):
    furrows = row(lambda y: line(f"M{10 - width / 2} {y}h{width - 20}", dim(crop, 0.2), 7)
                  + line(f"M{8 - width / 2} {y - 2}h{width - 20}", crop, 6, stroke_dasharray="2 6"),
                  12 - depth / 2, depth / 2 - 10, depth // 14)
    return rect(-width / 2, -depth / 2, width, depth, soil, 8) + furrows


def wake(length):
    return oval(-length * 0.15, 2, length * 0.75, 5, WHITE, opacity=0.45)


def sailboat(colour):
    return (wake(36) + path("M-20 -6h42l-9 9h-28z", WHITE) + line("M-17 -2h34", colour, 2)
            + path("M1 -52q-4 26 -20 42h20z", CREAM) + path("M4 -46q16 16 15 36h-15z", colour))


def yacht():
    return (wake(70) + path("M-38 -10h82l-16 14h-62z", WHITE) + path("M-36 -1h70l-6 5h-62z", "#c9c4ea")
            + path("M-30 -10l4 -10h36l16 10zM-20 -20l3 -8h17l10 8z", CREAM)
            + line("M-20 -15h30M-12 -24h11", "#4a5fa8", 3.2) + line("M-10 -28l-3 -7", WHITE, 2))


def river_boat(hull):
    return (wake(70) + path("M-40 -8h84l-9 12h-72z", hull) + rect(-33, -19, 60, 12, CREAM, 3)
            + row(lambda x: rect(x, -16, 6, 6, SKY, 1), -29, 17, 6) + rect(-35, -22, 64, 4, lit(hull, 0.3), 2))
