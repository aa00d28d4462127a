"""Outfits. Each is a garment's colour and sleeves, with the trimmings that make it what it is."""

from dataclasses import dataclass
from random import Random

from studio.palette import CREAM, GOLD, INK, WHITE, dim, lit
from studio.svg import at, circle, line, path, rect, star

from .shapes import around, both, cord, ellipse, puffs, slab, solid, sparkle

SWEETHEART = "M-140 190Q-70 186 -52 172Q-22 156 0 186Q22 156 52 172Q70 186 140 190V540H-140z"
VEST = "M-52 100H-32Q-30 164 0 164Q30 164 32 100H52Q50 180 140 210V540H-140V210Q-50 180 -52 100z"
CREW_NECK = "M-30 96H30V112Q26 136 0 136Q-26 136 -30 112z"
OPEN_NECK = "M-28 96H28V116L0 176L-28 116z"


@dataclass(frozen=True)
class Outfit:
    colour: str
    sleeves: str = "long"  # "long", "short" or None
    bodice: str = None  # the part of the torso that a sleeveless garment covers
    neckline: str = CREW_NECK
    pattern: str = ""  # kept within the garment
    trim: str = ""  # laid over it


def _scattered(motif, gap):
    """A shaken brick pattern, which spreads more evenly than pure chance."""
    chance = Random(7)
    spots = [(x + row % 2 * gap / 2, y) for row, y in enumerate(range(130, 490, gap)) for x in range(-120, 120, gap)]
    return "".join(motif(x + chance.uniform(-7, 7), y + chance.uniform(-7, 7), chance) for x, y in spots)


def sequins():
    return (_scattered(lambda x, y, chance: circle(x, y, chance.uniform(1.5, 3.5), WHITE, opacity=0.45), 18)
            + sparkle(-28, 206, 12) + sparkle(24, 250, 9) + sparkle(-30, 370, 12))


def flowers(colour):
    def flower(x, y, _):
        return path(puffs(around(x, y, 8, 8, 6), 6), colour) + circle(x, y, 4, GOLD)
    return _scattered(flower, 46)


def stars(colour):
    return _scattered(lambda x, y, chance: star(x, y, chance.uniform(5, 10), colour), 38)


def splashes(*colours):
    return _scattered(lambda x, y, chance: circle(x, y, chance.uniform(3, 10), chance.choice(colours)), 32)


def hoops(colour):
    return "".join(line(f"M-120 {y}Q0 {y + 22} 120 {y}", colour, 11) for y in range(140, 330, 26))


def stripes(colour):
    return "".join(rect(x - 10, 100, 20, 440, colour) for x in (-44, 0, 44))


def belt(colour, y=280):
    return solid(slab(-130, y, 260, 18), colour, depth=2) + solid(slab(-13, y - 3, 26, 24, 6), GOLD, depth=3)


def trousers(colour):
    seams = line("M0 340V400M0 400V540M-70 368Q-40 366 -36 342M70 368Q40 366 36 342", dim(colour, 0.6), 3)
    return solid(slab(-130, 326, 260, 220), colour, seams, rect(34, 326, 90, 220, INK, opacity=0.14)) + belt(INK, 320)


def crest(x, colour):
    return solid(ellipse(x, 180, 15), colour, star(x, 180, 11, WHITE), depth=2)


def beads(colour, drop=40, size=5.5):
    string = around(0, 116, 32, drop, 7 + drop // 8, 0, 180)
    return "".join(solid(ellipse(x, y, size), colour, depth=2) for x, y in string)


def medallion():
    return beads(GOLD, 76, 5) + solid(ellipse(0, 212, 23), GOLD, star(0, 212, 16, CREAM), depth=4)


def pendant(colour):
    return line("M-22 112Q0 168 22 112", GOLD, 3) + solid("M0 138l9 10l-9 13l-9 -13z", colour, depth=2)


def bow_tie(colour):
    return both(solid("M0 130L28 116Q33 131 28 146z", colour, depth=2)) + solid(ellipse(0, 131, 6), colour, depth=2)


def neckerchief(colour):
    return (solid("M6 130L36 166L14 170zM6 130L-4 174L-18 158z", colour, depth=2)
            + solid("M-34 106Q0 124 34 106L36 120Q0 146 -36 120z", colour, depth=3))


def boa(colour):
    tufts = [(side * x, y) for side in (-1, 1) for x, y in ((42, 120), (62, 130), (66, 152), (60, 174), (58, 196))]
    wisps = "".join(f"M{x - 6} {y}q4 8 11 4" for x, y in tufts)
    return solid(puffs(tufts, 18), colour, line(wisps, dim(colour), 2), depth=5)


def gown(colour, pattern="", trim=""):
    folds = (line("M-34 196Q-38 214 -26 226", WHITE, 5, opacity=0.4)
             + line("M-20 310Q-40 390 -32 480M24 310Q44 390 34 480", dim(colour), 3))
    return Outfit(colour, None, SWEETHEART, "", folds + pattern, trim)


def vest(colour, pattern="", trim=""):
    return Outfit(colour, None, VEST, "", pattern, trim)


def tee(colour, pattern="", trim=""):
    return Outfit(colour, "short", pattern=pattern + line(CREW_NECK, dim(colour, 0.35), 12), trim=trim)


def shirt(colour, pattern="", trim="", sleeves="long"):
    collar = both(solid("M26 104L50 134L28 138L24 156L8 152z", lit(colour), depth=2))
    buttons = line("M0 176V330", dim(colour, 0.4), 2) + "".join(circle(6, y, 3.5, CREAM) for y in (196, 230, 264))
    return Outfit(colour, sleeves, neckline=OPEN_NECK, pattern=pattern + buttons, trim=collar + trim)


def jacket(colour, under, lapels=None, pattern="", trim="", legs=INK):
    opening = solid("M-34 100H34L14 262L30 326H-30L-14 262z", under, depth=3)
    lapel = both(solid("M30 106L56 146L44 156L54 168L13 262Q24 180 30 106z", lapels or lit(colour, 0.2), depth=3))
    panels = both(solid("M34 90H130V366Q50 384 34 356L14 262z", colour, depth=0))
    layers = trousers(legs) + opening + panels + pattern + circle(26, 278, 5, GOLD)
    return Outfit(colour, pattern=layers, trim=lapel + trim)


def hoodie(colour, pattern="", trim=""):
    hood = solid("M-30 98Q-66 100 -58 124Q-40 152 0 152Q40 152 58 124Q66 100 30 98Q30 124 0 134Q-30 124 -30 98z",
                 lit(colour, 0.2), depth=4)
    pocket = line("M-42 296L-30 256H30L42 296", dim(colour, 0.4), 3)
    return Outfit(colour, pattern=pocket + pattern, trim=both(cord("M16 146Q20 170 17 192", WHITE, 3)) + hood + trim)


def uniform(colour, collar, pattern="", trim=""):
    band = solid("M-38 102Q0 120 38 102L42 124Q0 148 -42 124z", collar, depth=3)
    return Outfit(colour, neckline="", pattern=line("M0 130V330", dim(colour, 0.4), 3) + pattern, trim=band + trim)


def chef_buttons():
    return both(*(solid(ellipse(30, y, 5), GOLD, depth=1) for y in (186, 222, 258)))


def life_support():
    lamps = (circle(x, 12, 5.5, colour) for x, colour in ((-20, "#ff5c6e"), (0, GOLD), (20, "#5fe08b")))
    return at(0, 214, solid(slab(-36, -26, 72, 54, 9), "#5a6bc4"), rect(-26, -17, 52, 16, "#a8f0ff", 4), *lamps)
