"""Frames, buttons, cards and bars. Whatever varies along a plate stays inside its fixed borders."""

from studio.assets import Picture
from studio.palette import INK, WHITE, mix
from studio.svg import at, blur, circle, clipped, edge, line, linear, oval, path, radial, rect

from .gloss import (CORAL, CREAM, GOLD, GREEN, GREY, NIGHT, PEARL, PINK, RED, SKY, TEAL, VIOLET, burst, disc, inked,
                    keyline, slab, solid, twinkle)

HUES = {"green": GREEN, "red": RED, "gold": GOLD, "sky": SKY, "pink": PINK, "violet": VIOLET, "teal": TEAL,
        "grey": GREY, "coral": CORAL, "cream": CREAM}


def candy(x, y, width, height, radius, ramp, lip=9, shine=0.42):
    """The face of everything that can be pressed."""
    shape = slab(x, y, width, height, radius)
    face = slab(x + 2, y + 2, width - 4, height - lip - 3, radius - 2)
    bounce = linear((0, ramp.light), (0.5, ramp.base), (0.82, ramp.base), (1, mix(ramp.base, ramp.light, 0.4)))
    gloss = slab(x + 8, y + 7, width - 16, max((height - lip) * shine, 2 * radius - 18), radius - 9)
    return (path(shape, ramp.dark) + path(face, bounce)
            + path(gloss, linear((0, WHITE, 0.5), (1, WHITE, 0.08)))
            + line(face, linear((0, WHITE, 0.8), (0.6, WHITE, 0.1)), 4)
            + at(x + radius * 0.78, y + radius * 0.62, oval(0, 0, radius * 0.26, radius * 0.14, WHITE), rotate=-35)
            + keyline(shape, "none"))


def button(name, size, radius, ramp, borders, **finish):
    width, height = size
    shadow = rect(1, 10, width - 2, height - 10, INK, radius + 2, opacity=0.3)
    return Picture(name, size, shadow + candy(3, 3, width - 6, height - 10, radius, ramp, **finish), borders)


def round_button(name, ramp, *emblem):
    face = radial((0, ramp.light), (0.7, ramp.base), centre=(0.4, 0.15), radius=0.9)
    return Picture(name, (104, 104), at(
        52, 50, circle(0, 5, 48, INK, opacity=0.3), circle(0, 0, 46, ramp.dark), oval(0, -4, 43, 40, face),
        line(disc(0, -4, 42, 39), linear((0, WHITE, 0.8), (0.6, WHITE, 0.1)), 3),
        oval(0, -22, 29, 17, linear((0, WHITE, 0.55), (1, WHITE, 0.05))), keyline(disc(0, 0, 46), "none"), *emblem))


def buttons():
    for name, ramp in HUES.items():
        yield button(f"kit/button_{name}", (120, 96), 26, ramp, (36, 32, 36, 36))
        yield button(f"kit/tile_{name}", (132, 132), 30, ramp, (40, 36, 40, 42), lip=11, shine=0.36)
        yield round_button(f"kit/round_{name}", ramp)
    cross = "M-15-18L15 12M15-18L-15 12"
    yield round_button("kit/close", RED, at(0, 2, line(cross, RED.deep, 18)), line(cross, WHITE, 12))


def frame(name, ramp, paper):
    """A popup: an enamel border, a gold bead round the paper and a star in each corner."""
    outer, inner = slab(16, 10, 288, 288, 52), slab(38, 32, 244, 238, 32)
    studs = (at(x, y, solid(burst(15), GOLD, depth=2, outline=2.2)) for x in (42, 278) for y in (36, 266))
    body = (rect(16, 20, 288, 286, "#1c0b2e", 52, opacity=0.55, filter=blur(6)) + path(outer, ramp.dark)
            + path(slab(18, 12, 284, 276, 50), linear((0, ramp.light), (0.22, ramp.base)))
            + line(slab(21, 15, 278, 272, 47), linear((0, WHITE, 0.7), (0.25, WHITE, 0.12)), 3)
            + keyline(outer, "none", 5) + line(inner, ramp.deep, 15) + line(inner, GOLD.fill, 10)
            + path(inner, paper) + clipped(path(inner, WHITE), at(0, 4, line(inner, ramp.dark, 9, opacity=0.2,
                                                                              filter=blur(3))))
            + line(inner, GOLD.dark, 2) + "".join(studs))
    return Picture(name, (320, 320), body, (88, 88, 88, 88))


def ribbon(name, ramp):
    tail = (solid("M96 36H8L34 72L8 110H112V60z", ramp._replace(light=ramp.base, base=mix(ramp.base, ramp.dark, 0.5)),
                  line("M20 46H90M20 99H100", GOLD.base, 3), outline=3)
            + path("M78 92L112 110V90z", ramp.deep))
    band = slab(76, 8, 268, 86, 18)
    trim = line("M70 19H350M70 79H350", GOLD.light, 3, opacity=0.9)
    body = inked(tail, at(420, 0, tail, flip=True),
                 solid(band, ramp, rect(70, 8, 280, 38, WHITE, opacity=0.14), trim, depth=7, outline=3),
                 width=2.6)
    stars = twinkle(102, 49, 12, GOLD.light) + twinkle(318, 49, 12, GOLD.light)
    return Picture(name, (420, 120), body + stars, (128, 0, 128, 0))


def sunken(name, fill, shade, size=96, radius=22, border=None):
    shape = slab(2, 2, size - 4, size - 4, radius)
    body = clipped(path(shape, WHITE), path(shape, shade), at(0, 5, path(shape, fill)))
    return Picture(name, (size, size), body + line(shape, border or shade, 3), (radius + 8,) * 4)


def card(name, ramp):
    shape, face = slab(3, 3, 154, 190, 26), slab(5, 5, 150, 177, 24)
    body = (rect(1, 12, 158, 188, INK, 28, opacity=0.22) + path(shape, ramp.dark)
            + path(face, linear((0, mix(ramp.light, ramp.base, 0.15)), (0.8, ramp.base)))
            + line(slab(9, 9, 142, 169, 20), linear((0, WHITE, 0.8), (1, WHITE, 0.25)), 3) + keyline(shape, "none"))
    return Picture(name, (160, 200), body, (36, 36, 36, 44))


def panels():
    yield frame("kit/frame", VIOLET, linear((0.2, "#fffaf2"), (1, "#ffeedd")))
    yield frame("kit/frame_dark", PINK, linear((0.2, "#55308a"), (1, "#341a58")))
    yield ribbon("kit/ribbon", PINK)
    for name in ("gold", "violet", "sky", "teal"):
        yield ribbon(f"kit/ribbon_{name}", HUES[name])
    yield Picture("kit/panel", (96, 96), rect(2, 6, 92, 89, "#dcc0c8", 22)
                  + rect(2, 2, 92, 87, WHITE, 22, **edge(3, "#e6cfd2")), (30,) * 4)
    yield Picture("kit/panel_dark", (96, 96), rect(2, 2, 92, 92, NIGHT.dark, 24, fill_opacity=0.92, **edge())
                  + line(slab(6, 6, 84, 84, 20), VIOLET.light, 2, opacity=0.55), (30,) * 4)
    yield sunken("kit/well", "#f5e2d8", "#e2c5c2")
    yield sunken("kit/well_violet", "#e7dcfb", "#c9b6ee")
    yield sunken("kit/well_dark", "#3d2260", "#28123f")
    yield sunken("kit/field", WHITE, "#e4daf5", 72, 18, border=VIOLET.dark)
    yield Picture("kit/window", (96, 96), rect(2, 2, 92, 92, WHITE, 18, fill_opacity=0.42, stroke_opacity=0.6,
                                              **edge(2, WHITE)), (24,) * 4)
    for name in ("sky", "violet", "gold", "grey", "cream", "pink", "teal", "green", "coral"):
        yield card(f"kit/card_{name}", HUES[name])


def tab(name, ramp):
    return Picture(name, (120, 80), candy(3, 3, 114, 110, 26, ramp, shine=0.3) + rect(1, 77, 118, 3, INK),
                   (36, 32, 36, 8))


def bars():
    yield Picture("kit/bar_track", (72, 36), rect(2, 2, 68, 32, linear("#24103a", "#56357c"), 16, **edge()),
                  (18, 17, 18, 17))
    for name, ramp in {**HUES, "white": PEARL}.items():
        if ramp is not CREAM:
            yield Picture(f"kit/bar_{name}", (64, 28), rect(0, 0, 64, 28, ramp.dark, 14)
                          + rect(0, 0, 64, 24, ramp.fill, 12) + rect(8, 4, 48, 6, WHITE, 3, opacity=0.55),
                          (14, 13, 14, 13))
    yield Picture("kit/pill", (120, 60), rect(2, 2, 116, 56, linear((0, NIGHT.dark, 0.93), (1, NIGHT.base, 0.9)), 28,
                                             **edge()) + line(slab(5, 5, 110, 50, 25), VIOLET.light, 2, opacity=0.6),
                  (30, 29, 30, 29))
    for name, ramp in (("on", GREEN), ("off", GREY)):
        yield Picture(f"kit/toggle_{name}", (140, 64), rect(2, 2, 136, 60, ramp.dark, 30)
                      + rect(3, 9, 134, 52, ramp.base, 26) + keyline(slab(2, 2, 136, 60, 30), "none"), (32, 31, 32, 31))
    yield Picture("kit/toggle_knob", (68, 68), inked(solid(disc(34, 33, 27), PEARL, depth=5),
                                                    line("M29 25v13M39 25v13", PEARL.dark, 4), width=2.4))
    yield tab("kit/tab_on", GOLD)
    yield tab("kit/tab_off", VIOLET._replace(light=VIOLET.base, base=VIOLET.dark))


def labels():
    yield Picture("kit/badge", (48, 48), circle(24, 24, 21, WHITE, **edge()) + circle(24, 24, 16.5, RED.fill),
                  (23, 23, 23, 23))
    for name, ramp in (("sale", RED), ("best", GOLD), ("popular", TEAL), ("new", GREEN)):
        banner = solid("M6 5H134L122 25L134 45H6L18 25z", ramp, depth=5)
        yield Picture(f"kit/tag_{name}", (140, 54), inked(banner, width=2.2, drop=2), (28, 0, 28, 0))
    for name in ("red", "gold"):
        seal = solid(burst(66, 14, 0.83, 0.3), HUES[name], line(disc(0, -1, 46), WHITE, 2.5, opacity=0.7))
        yield Picture(f"kit/seal_{name}", (140, 140), inked(at(70, 69, seal)))
    bubble = slab(3, 3, 122, 116, 34)
    yield Picture("kit/bubble", (128, 128), rect(2, 12, 124, 116, INK, 36, opacity=0.25) + path(bubble, "#e9dffa")
                  + path(slab(3, 3, 122, 108, 34), WHITE) + keyline(bubble, "none"), (42, 42, 42, 48))
    yield Picture("kit/bubble_tail", (-28, -20, 56, 50), path("M-22-9Q-14 10 0 25Q14 10 22-9V-20H-22z", WHITE)
                  + line("M-25-9H-22Q-14 10 0 25Q14 10 22-9H25", INK, 4))
    yield Picture("kit/divider", (120, 6), rect(0, 1, 120, 4, "#e2c5c2", 2), (4, 0, 4, 0))


def avatar():
    ring = disc(100, 100, 88)
    metal = linear(GOLD.light, GOLD.base, GOLD.dark, GOLD.base, end=(0.6, 1))
    yield Picture("kit/avatar_ring", (200, 200), line(ring, INK, 22) + line(ring, metal, 14)
                  + line("M26 56A86 86 0 0 1 84 14", WHITE, 3.5, opacity=0.9) + twinkle(160, 34, 15))
    yield Picture("kit/avatar_back", (200, 200), circle(100, 100, 88, radial("#fff1f7", PINK.light)))


def blanks():
    """White shapes for the game to tint."""
    yield Picture("kit/white", (8, 8), rect(0, 0, 8, 8, WHITE), (2,) * 4)
    yield Picture("kit/plate", (64, 64), rect(0, 0, 64, 64, WHITE, 22), (24,) * 4)
    yield Picture("kit/plate_small", (32, 32), rect(0, 0, 32, 32, WHITE, 10), (12,) * 4)
    yield Picture("kit/outline", (72, 72), line(slab(3, 3, 66, 66, 26), WHITE, 6), (32,) * 4)
    yield Picture("kit/circle", (160, 160), circle(80, 80, 79, WHITE))
    yield Picture("kit/ring", (160, 160), line(disc(80, 80, 71), WHITE, 16))
    yield Picture("kit/shadow", (160, 160), rect(26, 26, 108, 108, WHITE, 26, filter=blur(10)), (68,) * 4)
    yield Picture("kit/fade", (16, 128), rect(0, 0, 16, 128, linear((0, WHITE, 1), (1, WHITE, 0))))


def pictures():
    for family in (buttons, panels, bars, labels, avatar, blanks):
        yield from family()
