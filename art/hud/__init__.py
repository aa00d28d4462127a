"""The HUD's shooting-day badges, and the picture of the start gates."""

from kit import emblems, icons
from kit.gloss import GOLD, GREY, PINK, RED, VIOLET, burst, inked, solid, twinkle
from studio.assets import Picture
from studio.palette import INK
from studio.svg import at, text

MULTIPLIER_COLOURS = {2: GOLD, 4: PINK, 6: VIOLET}


def badge(multiplier, ramp):
    seal = inked(at(56, 55, solid(burst(54, points=14, inner=0.84), ramp), at(0, -14, emblems.clapper(), scale=0.54)))
    return seal + text(56, 92, f"×{multiplier}", 40, outline=INK)


def works():
    """A phone between a cog and a spanner: fit for repairs and for updates."""
    phone = emblems.handset(at(0, -4, emblems.fame(), scale=0.4))
    return (inked(at(76, 104, icons.cog(), scale=1.15, rotate=12))
            + inked(at(150, 150, phone, scale=2.25, rotate=8), width=4.5)
            + inked(at(226, 206, icons.wrench(), scale=1.35))
            + twinkle(250, 70, 24, GOLD.base) + twinkle(50, 220, 18, RED.light))


def assets():
    yield Picture("hud/shooting_day", (112, 112), badge(1, GREY))
    for multiplier, ramp in MULTIPLIER_COLOURS.items():
        yield Picture(f"hud/shooting_day_{multiplier}", (112, 112), badge(multiplier, ramp))
    yield Picture("hud/works", (300, 300), works())
