"""What a photograph is made of. The sitter goes between the studio's paper and the gloss."""

from studio.assets import Picture
from studio.palette import GOLD, INK, SHADE, WHITE, lit
from studio.svg import at, blur, clipped, edge, line, linear, path, radial, rect, star


def studio():
    """Nearly white, to be tinted."""
    return rect(0, 0, 400, 480, radial(WHITE, "#ece4f5", "#b7a5d6", centre=(0.5, 0.38), radius=0.75))


def spotlight():
    """Goes over the tinted paper, and stays white."""
    rays = (at(200, 190, path("M0 0L-46 -420h92z", WHITE, opacity=0.17), rotate=turn) for turn in range(0, 360, 30))
    glints = (star(x, y, radius, WHITE, points=4, inner=0.25)
              for x, y, radius in ((48, 62, 20), (352, 96, 15), (326, 40, 9), (34, 236, 11), (368, 300, 12)))
    glow = rect(0, 0, 400, 480, radial((0, WHITE, 0.65), (1, WHITE, 0), centre=(0.5, 0.38)))
    return clipped(rect(0, 0, 400, 480, WHITE), glow, *rays, *glints)


def gloss():
    return (path("M0 0H250L0 290z", linear((0, WHITE, 0.34), (1, WHITE, 0), end=(0.7, 0.7)))
            + path("M400 300V350L290 480H247z", WHITE, opacity=0.13))


def mount():
    return (rect(10, 15, 76, 74, SHADE, 10, opacity=0.45, filter=blur(3.5))
            + rect(7, 7, 82, 78, WHITE, 10, **edge(3.5, INK)))


def rim():
    """Covers the picture's hard edge, which would show its steps on a print that lies askew."""
    return rect(10, 10, 44, 44, "none", 6, **edge(9, WHITE))


def tape():
    strip = "M6 6H174l-7 8l7 8l-7 8l7 8l-7 8H6l7 -8l-7 -8l7 -8l-7 -8z"
    stripes = line("".join(f"M{x} 52l30 -52" for x in range(-10, 180, 30)), WHITE, 9, opacity=0.45)
    return path(strip, lit(GOLD, 0.15), opacity=0.92) + clipped(path(strip, WHITE), stripes)


def pictures():
    yield Picture("casting/studio", (400, 480), studio(), density=0.25)
    yield Picture("casting/spotlight", (400, 480), spotlight())
    yield Picture("casting/gloss", (400, 480), gloss(), density=0.6)
    yield Picture("casting/mount", (96, 96), mount(), slice=(28, 28, 28, 28))
    yield Picture("casting/rim", (64, 64), rim(), slice=(24, 24, 24, 24))
    yield Picture("casting/tape", (180, 52), tape())
