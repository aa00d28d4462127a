"""White sprites for particles and light, tinted by the game."""

from studio.assets import Picture
from studio.palette import WHITE
from studio.svg import at, blur, circle, group, line, linear, oval, path, polygon, radial, rect

from .gloss import burst, halo, heart, polar, twinkle

PUFFS = ((-26, 10, 24), (0, -14, 32), (28, 8, 25), (2, 20, 26))


def rays(radius, count=14, colour=WHITE):
    """Broad and narrow wedges that fade towards their ends."""
    fade = radial((0, colour, 1), (0.45, colour, 0.6), (1, colour, 0), centre=(0, 0), radius=radius,
                  gradientUnits="userSpaceOnUse")
    step = 360 / count
    spreads = ((k * step, step * (0.16 if k % 2 else 0.3)) for k in range(count))
    return "".join(polygon([(0, 0), polar(radius, angle - half), polar(radius, angle + half)], fade)
                   for angle, half in spreads)


def centred(name, width, height, *parts, density=1):
    return Picture(f"fx/{name}", (width, height), at(width / 2, height / 2, *parts), density=density)


def pictures():
    yield centred("rays", 640, 640, rays(320, 18), halo(0, 0, 190, strength=0.7), density=0.75)
    yield centred("glow", 256, 256, halo(0, 0, 128), density=0.5)
    yield centred("sparkle", 64, 64, halo(0, 0, 24, strength=0.7), twinkle(0, 0, 31), twinkle(0, 0, 14, rotate=45))
    yield centred("star", 64, 64, at(0, 3, path(burst(34), WHITE)))
    yield centred("heart", 64, 64, path(heart(30), WHITE))
    yield centred("dot", 24, 24, circle(0, 0, 11, WHITE))
    yield centred("confetti_1", 28, 20, rect(-12, -7, 24, 14, WHITE, 2))
    yield centred("confetti_2", 24, 24, polygon([(0, -11), (11, 9), (-11, 9)], WHITE))
    yield centred("confetti_3", 24, 48, line("M-4-20C14-12-14-6 2 0S-10 14 4 20", WHITE, 6))
    yield centred("smoke", 128, 128, group(*(circle(x, y, radius, radial(WHITE, WHITE, "#e4dcf2", centre=(0.4, 0.3),
                                                                         radius=0.75))
                                             for x, y, radius in PUFFS), filter=blur(1.5)))
    yield centred("ring", 256, 256, circle(0, 0, 127, radial((0.6, WHITE, 0), (0.88, WHITE, 0.45), (0.93, WHITE, 1),
                                                             (0.96, WHITE, 1), (1, WHITE, 0))))
    yield centred("flash", 256, 256, halo(0, 0, 120), path(burst(126, 8, 0.14, 0.02), WHITE), density=0.75)
    yield centred("streak", 256, 32, oval(0, 0, 127, 13, radial((0, WHITE, 1), (0.3, WHITE, 0.6), (1, WHITE, 0))),
                  density=0.5)
    beam = polygon([(-12, 0), (-110, -880), (110, -880), (12, 0)], linear((0, WHITE, 0), (1, WHITE, 0.9)),
                   filter=blur(7))
    yield Picture("fx/beam", (-140, -900, 280, 920), beam, density=0.3)
