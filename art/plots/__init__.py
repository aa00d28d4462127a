"""What hovers over a plot: the upgrade dial and its cloud, the coins of a collect, and the cards' medals."""

from kit.gloss import GOLD, GREEN, GREY, NIGHT, PEARL, SKY, VIOLET, burst, disc, glint, inked, slab, solid
from studio.assets import Picture
from studio.palette import INK, WHITE
from studio.svg import at, blur, circle, edge, linear, oval, path, radial, text

DIAL_BOX = (184, 184)
DIAL_RADIUS = 84
FACE_RADIUS = 58


def ring(outer, inner, fill, **attributes):
    return path(disc(0, 0, outer) + disc(0, 0, inner), fill, fill_rule="evenodd", **attributes)


def centred(name, size, *parts, **options):
    width, height = size
    return Picture(f"plots/{name}", (-width / 2, -height / 2, width, height), "".join(parts), **options)


def dial():
    """The track is grey so that the game can tint it; a fill is swept round inside it."""
    yield centred("dial_track", DIAL_BOX, circle(0, 4, DIAL_RADIUS + 3, INK),
                  circle(0, 0, DIAL_RADIUS, linear("#5a4a80", "#8878ac"), **edge(6)))
    yield centred("dial_fill", DIAL_BOX,
                  ring(DIAL_RADIUS - 6, FACE_RADIUS + 3, radial((0.7, "#d8d0e4"), (0.92, WHITE))))
    for name, ramp in (("staff", SKY), ("makeover", GOLD), ("poor", GREY)):
        yield centred(f"dial_{name}", (128, 128), solid(disc(0, 0, FACE_RADIUS), ramp, depth=7, outline=4),
                      glint("M-42 -20a47 47 0 0 1 26 -25", 5))
    yield centred("dial_shadow", (260, 130), oval(0, 0, 92, 36, INK, opacity=0.45, filter=blur(10)), density=0.5)


def cloud():
    """A thought bubble, whose lower point rests on the dial."""
    puffs = ((-78, 6, 33), (-44, -12, 34), (4, -16, 36), (50, -10, 32), (82, 8, 30))
    outline = "".join(disc(x, y, radius) for x, y, radius in puffs)
    shade = linear((0, WHITE), (0.62, WHITE), (1, "#d9ccf5"), start=(0, -50), end=(0, 50),
                   gradientUnits="userSpaceOnUse")
    return centred("cloud", (250, 130),
                   inked(path(outline, shade), path(slab(-90, -10, 180, 50, 20), shade),
                         path("M-16 36L0 54L16 36z", shade)))


def small_change():
    yield centred("coin", (52, 52), solid(disc(0, 0, 22), GOLD, circle(0, -1, 15, "none", **edge(2, GOLD.dark)),
                                          at(0, -1, path(burst(11), GOLD.dark)), depth=3))
    for name, ramp in (("note", GREEN), ("note_grey", GREY)):
        seal = circle(0, -1, 11, ramp.light, **edge(2, ramp.dark)) + text(0, 5.5, "$", 18, ramp.deep)
        yield centred(name, (72, 56), at(0, 0, solid(slab(-30, -18, 60, 36, 6), ramp, seal, depth=3), rotate=-12),
                      density=1.5)


def medals():
    """They carry a level: one for each rarity, and the dial's."""
    for name, ramp in (("sky", SKY), ("violet", VIOLET), ("night", NIGHT), ("pearl", PEARL)):
        yield centred(f"medal_{name}", (92, 92), inked(solid(burst(40, 10, 0.84, 0.3), ramp), width=2.4))


def assets():
    yield from dial()
    yield cloud()
    yield from small_change()
    yield from medals()
