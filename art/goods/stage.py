"""The curtained stage on which a case is opened."""

import random

from kit.effects import rays
from kit.gloss import GOLD, PINK, RED, TEAL, VIOLET, disc, halo, inked, mirrored, solid, twinkle
from studio.assets import Picture
from studio.palette import INK, WHITE
from studio.svg import at, blur, circle, group, line, linear, oval, path, radial, rect

from .cases import bulbs


def curtain(ramp):
    """The left half, gathered by a cord."""
    velvet = linear(ramp.deep, ramp.dark, ramp.base, ramp.dark, end=(1, 0))
    folds = (path(f"M{-1300 + k * 86}-720h100C{-1200 + k * 86}-300 {-1150 + k * 56} 0 {-1150 + k * 40} 130"
                  f"Q{-1150 + k * 52} 400 {-1150 + k * 54} 720h-140V130z", velvet) for k in range(7, -1, -1))
    return "".join(folds) + line("M-1200 100Q-1020 170-872 128", GOLD.base, 20)


def valance(ramp):
    swag = "M-170-260H170V0Q0 150-170 0z"
    pleats = (line(f"M-170 {-lift}Q0 {140 - lift * 1.5} 170 {-lift}", ramp.deep, 7, opacity=0.35) for lift in (30, 70))
    hem = line("M-170 0Q0 150 170 0", GOLD.base, 10)
    drape = path(swag, linear(ramp.deep, ramp.dark, ramp.base)) + "".join(pleats) + hem
    return "".join(at(x, -540, drape) for x in range(-1360, 1361, 340))


def backdrop(air, cloth):
    chance = random.Random(3)
    motes = (circle(chance.uniform(-900, 900), chance.uniform(-480, 260), chance.uniform(8, 34), air.light,
                    opacity=chance.uniform(0.08, 0.25)) for _ in range(50))
    stars = (twinkle(chance.uniform(-800, 800), chance.uniform(-440, 200), chance.uniform(6, 16), opacity=0.7)
             for _ in range(30))
    return (rect(-1200, -720, 2400, 1440, radial((0, air.base), (0.45, air.dark), (1, "#24103f"), radius=0.6))
            + group(rays(1100, 28, air.light), opacity=0.25) + "".join(motes) + "".join(stars)
            + rect(-1200, 250, 2400, 470, linear(air.deep, "#1c0b33")) + oval(0, 330, 760, 90, air.base, opacity=0.45,
                                                                            filter=blur(30))
            + mirrored(curtain(cloth)) + valance(cloth))


def drum(y, rx, ry, height, ramp):
    side = linear(ramp.deep, ramp.base, ramp.dark, ramp.deep, end=(1, 0))
    return (path(f"M{-rx} {y}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}z", side)
            + line(f"M{-rx} {y + height}a{rx} {ry} 0 0 0 {2 * rx} 0", GOLD.dark, 7)
            + solid(disc(0, y, rx, ry), ramp, depth=0) + line(disc(0, y, rx, ry), GOLD.fill, 9))


def platform(ramp):
    lamps = bulbs((x, 9 + 45 * (1 - (x / 238) ** 2) ** 0.5) for x in range(-216, 217, 36))
    return (inked(drum(44, 420, 84, 34, ramp), drum(-14, 356, 68, 54, ramp)) + at(0, 0, lamps, scale=1.5)
            + at(0, -14, group(halo(0, 0, 340, WHITE, 0.8), transform="scale(1 .18)"))
            + oval(0, -4, 262, 26, INK, opacity=0.35, filter=blur(8)))


def pictures():
    for name, air, cloth in (("normal", VIOLET, RED), ("gift", TEAL, PINK)):
        yield Picture(f"stage/{name}/backdrop", (2400, 1440), at(1200, 720, backdrop(air, cloth)), density=0.4)
        yield Picture(f"stage/{name}/platform", (-440, -100, 880, 280), platform(cloth))
