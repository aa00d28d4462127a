"""The ordinary houses at a city's edges. A kind draws one from a random generator."""

from studio.palette import CREAM, WHITE, dim, lit
from studio.svg import line

from .forms import block, footing, gable_roof, hip_roof, windows


def roofed(walls, roof, storeys=(2, 3), mansard=False):
    def draw(rng):
        height = 15 * rng.randint(*storeys)
        top = hip_roof(48, 52, height, 14, roof, inset=8 if mansard else None)
        return footing(48, 52) + block(48, 52, height, rng.choice(walls)) + top
    return draw


def gabled(walls, roof):
    def draw(rng):
        wall = rng.choice(walls)
        panes = block(40, 58, 32, wall, lambda width, height: windows(width, height, CREAM))
        return footing(40, 58) + panes + gable_roof(40, 58, 32, 18, roof, wall)
    return draw


def flat(walls, storeys=(2, 4), wall=windows):
    """A block with a smaller one set back on its roof."""
    def draw(rng):
        colour, height = rng.choice(walls), 15 * rng.randint(*storeys)
        cornice = lit(colour, 0.6)
        return (footing(50, 50) + block(50, 50, height, colour, wall) + block(54, 54, 3, cornice, None, z=height)
                + block(24, 24, 12, colour, z=height + 3))
    return draw


def balconies(width, height):
    """A wall of long ribbon windows."""
    return "".join(line(f"M4 {y}h{width - 8}", dim("#8fc4ec", 0.1), 5) + line(f"M0 {y + 4}h{width}", WHITE, 3)
                   for y in range(7, int(height), 15))
