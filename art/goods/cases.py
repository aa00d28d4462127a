"""The vanity cases and the gift box. Each stands on its origin, 250 wide, with its mouth at y = -112."""

from typing import NamedTuple

from kit import emblems
from kit.gloss import (CREAM, GOLD, NIGHT, PEARL, PINK, RED, SKY, TEAL, VIOLET, burst, disc, glint, halo, heart,
                       inked, mirrored, polar, sheen, slab, solid, tube, twinkle)
from studio.assets import Picture
from studio.palette import INK, WHITE
from studio.svg import at, blur, circle, group, line, linear, oval, path, polygon, rect

from .display import displayed

STAGE_SCALE = 2
STAGE_BOX = (-320, -660, 640, 690)


class Case(NamedTuple):
    body: str
    lid: str
    lid_open: str
    light: str


def lattice(motif, step):
    """A motif repeated in staggered rows over the whole case."""
    return "".join(at(column * step + row % 2 * step / 2, -row * step / 2, motif)
                   for row in range(520 // step) for column in range(-150 // step, 150 // step + 1))


def quilting(ramp, stud):
    seam = "M-18 0L0 18L18 0"
    return lattice(at(0, 1.4, line(seam, ramp.light, 1.3, opacity=0.8)) + line(seam, ramp.dark, 1.5, opacity=0.7)
                   + circle(0, -18, 2.2, stud), 36)


def pearls(points, radius=6):
    return "".join(solid(disc(x, y, radius), PEARL, depth=radius / 3, outline=1.3) for x, y in points)


def moulded(shape, ramp, *decals):
    """A large part, which also darkens towards its sides."""
    sides = linear((0, INK, 0.22), (0.1, WHITE, 0.16), (0.3, WHITE, 0), (0.78, INK, 0), (1, INK, 0.3), end=(1, 0))
    return solid(shape, ramp, *decals, path(shape, sides), depth=5, outline=2.2)


def band(y, metal, height=13, reach=129):
    return solid(slab(-reach, y, 2 * reach, height, height / 2), metal, sheen(-70, y, 16, height, 0.6),
                 sheen(60, y, 8, height, 0.5), depth=3, outline=1.8)


def tub(ramp, metal, lining, radius, *decals):
    """The open body: the mouth seen from a little above, and the front."""
    mouth = "M-124-108L-108-140H108L124-108z"
    front = f"M-125-112H125V{-radius}Q125 0 {125 - radius} 0H{radius - 125}Q-125 0-125 {-radius}z"
    return (path(mouth, linear(lining.deep, lining.base)) + tube(mouth, metal, 5, 1.6)
            + moulded(front, ramp, *decals, rect(-125, -104, 250, 11, INK, opacity=0.2)) + band(-114, metal))


def raised_lid(ramp, metal, lining, radius, *fittings):
    """The lid from inside, padded, standing on the back edge."""
    return (moulded(slab(-122, -278, 244, 144, radius), ramp)
            + solid(slab(-108, -264, 216, 120, radius - 8), lining, quilting(lining, metal.light), depth=-6)
            + tube(slab(-108, -264, 216, 120, radius - 8), metal, 4, 1.4) + "".join(fittings))


def looking_glass(shape, metal):
    glass = PEARL._replace(base="#bfe9ff", dark=SKY.light)
    return at(0, -205, tube(shape, metal, 9, 1.6),
              solid(shape, glass, sheen(0, -50, 20, 100, 0.7), depth=0, outline=1.4))


def bulbs(points):
    return "".join(halo(x, y, 17, GOLD.light) + circle(x, y, 6.5, GOLD.dark) + circle(x, y - 0.5, 5.3, "#fffbe0")
                   for x, y in points)


def dotted_case():
    dots = lattice(circle(0, 0, 5.5, WHITE, opacity=0.75), 40)
    clasp = solid(slab(-17, -128, 34, 46, 10), PEARL, circle(0, -101, 5, SKY.dark), outline=2)
    lid = (tube("M-40-172C-44-222 44-222 40-172", CREAM, 11, 2)
           + moulded("M-127-112V-146Q-127-180-92-180H92Q127-180 127-146V-112z", SKY, dots,
                     glint("M-112-150Q-110-168-88-168"))
           + mirrored(solid(slab(-51, -184, 22, 13, 5), PEARL, depth=2, outline=1.8)) + band(-122, PEARL) + clasp)
    return Case(tub(SKY, PEARL, PINK, 30, dots), lid,
                raised_lid(SKY, PEARL, PINK, 34, looking_glass(disc(0, 0, 40), PEARL)), SKY.light)


def quilted_case():
    quilt = quilting(PINK, GOLD.light)
    handle = pearls(((x * 1.15, y - 188) for x, y in (polar(44, turn) for turn in range(-90, 91, 18))), 8.5)
    lid = (handle + moulded("M-127-112Q-131-192-64-194H64Q131-192 127-112z", PINK, quilt,
                            glint("M-110-150Q-102-178-70-182"))
           + band(-123, GOLD) + at(0, -108, solid(heart(31), GOLD, outline=2),
                                   solid(heart(19), RED, depth=3, outline=1.6)))
    tassel = tube("M92-104V-72", GOLD, 3, 1.2) + solid("M86-70H98L105-32Q92-27 79-32z", CREAM, outline=1.8,
                                                       depth=2) + pearls([(92, -71)], 8)
    return Case(tub(PINK, GOLD, CREAM, 42, quilt) + tassel, lid,
                raised_lid(PINK, GOLD, CREAM, 46, looking_glass(heart(48), GOLD)), PINK.light)


def star_trunk():
    print_ = lattice(twinkle(0, 0, 7, GOLD.light, opacity=0.8), 38)
    straps = mirrored(rect(-84, -210, 24, 210, NIGHT.base), line("M-84-210V0M-60-210V0", GOLD.base, 2.5))
    corner = solid("M-129-38Q-96-34-91 3H-121Q-129 3-129-5z", GOLD, circle(-116, -10, 3.5, GOLD.dark), outline=1.8)
    buckle = solid(slab(-89, -136, 34, 44, 7), GOLD, rect(-79, -124, 14, 18, NIGHT.base, 3), outline=1.8)
    lid = (tube("M-38-196V-214Q-38-228-24-228H24Q38-228 38-214V-196", GOLD, 11, 2)
           + moulded("M-127-112V-170L-110-200H110L127-170V-112z", VIOLET, print_, straps,
                     path("M-127-170L-110-200H110L127-170z", WHITE, opacity=0.25))
           + band(-175, GOLD, 8) + band(-123, GOLD) + mirrored(buckle)
           + at(0, -112, solid(burst(45), GOLD, outline=2), at(0, 1, emblems.gem(TEAL), scale=0.36)))
    lamps = bulbs((x, y) for x in (-80, 80) for y in (-238, -205, -172))
    return Case(tub(VIOLET, GOLD, RED, 10, print_, straps) + mirrored(corner), lid,
                raised_lid(VIOLET, GOLD, RED, 18, looking_glass(slab(-54, -40, 108, 80, 8), GOLD), lamps), VIOLET.light)


def royal_casket():
    fan = "".join(line(f"M0-100l{x:.1f} {y:.1f}", GOLD.dark, 2, opacity=0.55)
                  for x, y in (polar(170, turn) for turn in range(-84, 85, 12)))
    feathers = (at(-112, -104, solid("M0 0Q-22-30 0-74Q20-34 0 0z", PEARL, depth=2, outline=1.8), rotate=turn,
                   scale=size)
                for turn, size in ((-62, 0.6), (-38, 0.86), (-16, 1.16)))
    jewels = mirrored(at(-84, -143, emblems.gem(SKY), scale=0.26), at(-48, -168, emblems.gem(VIOLET), scale=0.26))
    lid = (mirrored(*feathers) + at(0, -231, emblems.crown(), scale=0.86)
           + moulded("M-127-112C-130-184-66-204 0-204S130-184 127-112z", GOLD, fan, glint("M-106-158Q-88-186-50-192"))
           + jewels + band(-125, GOLD, 16) + pearls(((x, -118) for x in range(-120, 121, 15)), 5.5)
           + at(0, -114, solid(burst(47, 12, 0.8, 0.3), GOLD, outline=2), at(0, 2, emblems.gem(), scale=0.6)))
    inlay = solid(slab(-110, -90, 220, 68, 12), RED, quilting(RED, GOLD.light), depth=-4, outline=2)
    swag = pearls(((-56 + x * 1.2, -98 + y) for x, y in (polar(42, turn) for turn in range(100, 261, 16))), 5.5)
    foot = solid("M-122-22H-82Q-88 8-118 7Q-140 6-134-6Q-124-8-122-22z", GOLD, outline=2)
    lamps = bulbs((x * 1.45, y - 205) for x, y in (polar(54, turn) for turn in range(-120, 121, 30)))
    return Case(tub(GOLD, GOLD, VIOLET, 16, inlay) + mirrored(swag, foot), lid,
                at(0, -291, emblems.crown(), scale=0.62)
                + raised_lid(GOLD, GOLD, VIOLET, 60, looking_glass(disc(0, 0, 56, 37), GOLD), lamps), GOLD.light)


def gift_box():
    paper = lattice(path(heart(7), WHITE, opacity=0.55), 44)
    ribbon = rect(-24, -200, 48, 200, PINK.base) + line("M-18-200V0M18-200V0", GOLD.light, 2.5)
    top = "M-135-98V-140L-116-168H116L135-140V-98z"
    lid = (moulded(top, TEAL, paper, ribbon, path("M-135-140L-116-168H116L135-140z", WHITE, opacity=0.35))
           + mirrored(solid("M-4-168Q-40-160-72-132L-52-131L-48-112Q-24-142 0-156z", PINK, outline=2))
           + at(0, -166, emblems.bow(PINK), scale=2.2))
    tag = at(74, -66, line("M0-20L-12-40", GOLD.light, 2), solid("M0-26L17-12V26H-17V-12z", CREAM, outline=1.8),
             at(0, 5, path(burst(13), GOLD.fill)), rotate=-16)
    return Case(tub(TEAL, TEAL, GOLD, 8, paper, ribbon) + tag, lid, at(34, -96, lid, rotate=-14, scale=0.9), GOLD.light)


CASES = {"1": dotted_case, "2": quilted_case, "3": star_trunk, "4": royal_casket, "gift": gift_box}


def closed(case):
    return case.body + case.lid


def spilling_light(colour):
    fade = linear((0, colour, 0), (0.6, colour, 0.45), (1, WHITE, 0.95))
    shafts = (polygon([(x - 15, -116), (x * 1.4 - 14, -top), (x * 1.4 + 14, -top), (x + 15, -116)], fade)
              for x, top in ((-94, 270), (-62, 310), (-31, 280), (0, 326), (31, 290), (62, 312), (94, 266)))
    sparks = (twinkle(x, y, size) for x, y, size in ((-84, -196, 9), (58, -250, 12), (104, -176, 7), (-34, -276, 7)))
    return (halo(0, -140, 150, colour, 0.7) + group(*shafts, filter=blur(3))
            + oval(0, -127, 112, 15, "#fffbe6", filter=blur(5)) + "".join(sparks))


def pictures():
    for rank, (key, design) in enumerate(CASES.items(), 1):
        case = design()
        name = "goods/gift" if key == "gift" else f"goods/case_{key}"
        yield displayed(name, at(0, 116, closed(case), scale=0.93 if key != "1" else 0.88), sparkles=rank + 1)
        for part in ("body", "lid", "lid_open"):
            drawing = inked(at(0, 0, getattr(case, part), scale=STAGE_SCALE), width=5, drop=2)
            yield Picture(f"cases/{key}/{part}", STAGE_BOX, drawing)
        yield Picture(f"cases/{key}/glow", STAGE_BOX, at(0, 0, spilling_light(case.light), scale=STAGE_SCALE),
                      density=0.5)
