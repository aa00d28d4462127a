"""The icon family: the signs of the interface, and the table that names every icon."""

from studio.assets import Picture
from studio.palette import INK, WHITE
from studio.svg import at, circle, line, path, rect, text

from . import emblems
from .emblems import badge
from .gloss import (CREAM, GOLD, GREEN, GREY, NIGHT, PEARL, PINK, RED, SKIN, SKY, TEAL, VIOLET, burst, disc, glint,
                    heart, inked, polar, rounded, slab, solid, tube)


def arrow(ramp, degrees=0):
    corners = [(0, -55), (49, 2), (21, 2), (21, 49), (-21, 49), (-21, 2), (-49, 2)]
    x, y = polar(1, degrees + 90)
    return solid(rounded([(a * x - b * y, a * y + b * x) for a, b in corners], 0.13), ramp, depth=6)


def cog():
    tooth = ((39, -15), (53, -10), (53, 10), (39, 15))
    teeth = [polar(reach, k * 45 + turn) for k in range(8) for reach, turn in tooth]
    return solid(rounded(teeth, 0.25), PEARL, depth=5) + solid(disc(0, -1, 18), VIOLET, depth=-4)


def statistics():
    columns = ((-49, 42, SKY), (-15, 68, PINK), (19, 96, GOLD))
    return "".join(solid(slab(x, 48 - height, 30, height, 7), ramp) for x, height, ramp in columns)


def lock():
    return (tube("M-22 0V-22C-22-54 22-54 22-22V0", PEARL, 12)
            + solid(slab(-39, -10, 78, 60, 13), GOLD, circle(0, 13, 9, INK), line("M0 14v17", INK, 8), depth=6))


def note():
    return (tube("M-14 30V-30L38-42V18", PINK, 9) + solid("M-19-35L43-50V-27L-19-12z", PINK)
            + solid(disc(-28, 33, 19, 16), PINK) + solid(disc(24, 22, 19, 16), PINK))


def speaker():
    return (solid("M-50-12Q-50-18-44-18H-27L0-42Q6-45 6-38V38Q6 45 0 42L-27 18H-44Q-50 18-50 12z", SKY)
            + tube("M21-16Q31 0 21 16M35-31Q57 0 35 31", PEARL, 8))


def speech(ramp, *inside):
    balloon = "M-30-42H30Q50-42 50-22V6Q50 26 30 26H-2L-28 48V26Q-50 26-50 6V-22Q-50-42-30-42z"
    return solid(balloon, ramp) + "".join(inside)


def language():
    return (at(14, -14, speech(TEAL, line("M-14-24H34M10-33v8M25-22Q16 4-8 12M-3-20Q8 4 30 12", WHITE, 7)),
               scale=0.76) + at(-20, 22, speech(PINK, text(0, 13, "A", 62)), scale=0.64))


def warning():
    return (solid(rounded([(0, -58), (60, 46), (-60, 46)], 0.12), GOLD, depth=5) + line("M0-20V9", INK, 11)
            + circle(0, 27, 6.5, INK))


def share():
    return tube("M28-31L-29 0L28 31", PEARL, 10) + "".join(
        solid(disc(x, y, 20), SKY) for x, y in ((28, -31), (-29, 0), (28, 31)))


def cloud():
    return solid("M-29 34A24 24 0 0 1-33-13A30 30 0 0 1 24-18A26 26 0 0 1 28 34z", PEARL._replace(base="#d5efff",
                                                                                               dark=SKY.base), depth=7)


def wrench():
    shape = "M-10-56V-34L0-28L10-34V-56A28 28 0 0 1 11-4V48A11 11 0 0 1-11 48V-4A28 28 0 0 1-10-56z"
    return at(0, 0, solid(shape, PEARL, rect(-12, 8, 24, 54, RED.fill)), rotate=42)


def hand():
    """The fingertip is at (-12, -52)."""
    palm = ("M-23-42A11 11 0 0 1-1-42V-16Q12-24 16-10Q28-17 31-3Q45-8 45 8Q45 28 34 40H-12Q-24 28-42 6"
            "Q-48-6-37-8Q-30-8-23 3z")
    return (solid(palm, SKIN, line("M-1-16V2M16-10V4M31-3V8", SKIN.dark, 3), rect(-18, -48, 12, 14, PINK.base, 6))
            + solid(slab(-17, 36, 56, 16, 6), GOLD))


def bell():
    return (solid(disc(0, 39, 12), RED) + solid(disc(0, -45, 7), GOLD, depth=1)
            + solid("M0-43Q32-42 32-2Q32 16 44 26Q48 36 38 36H-38Q-48 36-44 26Q-32 16-32-2Q-32-42 0-43z", GOLD)
            + glint("M-20-6Q-20-26-8-31"))


def pencil():
    return at(0, 0, solid("M-14-46Q-14-58 0-58T14-46V30L0 60L-14 30z", GOLD, rect(-15, -60, 30, 22, PINK.base),
                          rect(-15, 30, 30, 32, CREAM.base), rect(-15, 47, 30, 14, INK), depth=0), rotate=45)


def pin():
    return solid("M0 53Q-38 12-38-14A38 38 0 0 1 38-14Q38 12 0 53z", RED) + at(0, -13, path(burst(24), WHITE))


def document():
    return solid("M-30-50H16L39-27V42Q39 50 31 50H-30Q-38 50-38 42V-42Q-38-50-30-50z", CREAM,
                 path("M16-50V-27H39z", CREAM.dark), line("M-22-22H2M-22-5H23M-22 12H23M-22 29H8", VIOLET.light, 6))


def shield():
    return solid("M0-52Q20-38 44-38Q48 30 0 53Q-48 30-44-38Q-20-38 0-52z", SKY) + line("M-18 0L-5 14L20-16", WHITE, 11)


def refresh():
    return tube("M36 14A38 38 0 1 1 24-30", GREEN, 16) + solid(rounded([(46, -52), (50, -2), (2, -14)]), GREEN)


def offline():
    return (tube("M-44-16Q0-54 44-16M-27 5Q0-18 27 5", GREY, 12) + solid(disc(0, 30, 12), GREY)
            + badge(29, 27, RED, line("M-18-20L18 16M18-20L-18 16", WHITE, 15), scale=0.44))


def forward(ramp=TEAL):
    return "".join(solid(rounded([(x, -42), (x + 58, 0), (x, 42)]), ramp) for x in (0, -48))


def trash():
    return (solid("M-33-22H33L27 44Q26 50 20 50H-20Q-26 50-27 44z", RED, line("M-14-8V34M0-8V34M14-8V34", RED.dark, 5))
            + tube("M-12-36V-46H12V-36", RED, 6) + solid(slab(-42, -37, 84, 16, 7), RED))


def signs():
    return {
        "options": cog(), "statistics": statistics(), "lock": lock(), "music": note(),
        "sound": speaker(), "language": language(), "warning": warning(), "share": share(), "cloud": cloud(),
        "wrench": wrench(), "hand": hand(), "bell": bell(), "edit": pencil(), "pin": pin(), "document": document(),
        "privacy": shield(), "refresh": refresh(), "offline": offline(), "skip": forward(), "trash": trash(),
        "check": tube("M-38 4L-13 30L39-30", GREEN, 23), "cross": tube("M-32-32L32 32M32-32L-32 32", RED, 23),
        "plus": tube("M-37 0H37M0-37V37", GREEN, 25), "minus": tube("M-37 0H37", RED, 25),
        "arrow_up": arrow(GREEN), "arrow_right": arrow(GOLD, 90), "arrow_down": arrow(GOLD, 180),
        "arrow_left": arrow(GOLD, 270), "chevron_left": tube("M16-38L-20 0L16 38", PEARL, 21),
        "chevron_right": tube("M-16-38L20 0L-16 38", PEARL, 21), "heart": solid(heart(51), PINK, depth=6),
        "upgrades": at(0, 14, arrow(TEAL), scale=0.8) + at(0, -14, arrow(GREEN), scale=0.8),
        "info": badge(0, 0, SKY, circle(0, -25, 8.5, WHITE), line("M0-4V25", WHITE, 15)),
        "help": badge(0, 0, VIOLET, line("M-15-17C-13-36 18-35 17-16C16-5 0-6 0 7", WHITE, 12),
                      circle(0, 26, 7, WHITE)),
        "play": solid(rounded([(-34, -52), (52, 0), (-34, 52)]), GREEN, depth=6),
        "quit": badge(0, 0, RED, line("M-16-19A25 25 0 1 0 16-19M0-31V-4", WHITE, 10)),
        "chat": speech(PEARL, *(circle(x, -8, 7, VIOLET.base) for x in (-23, 0, 23))),
        "star_empty": at(0, 4, solid(burst(61), NIGHT, depth=-4)),
        "device": emblems.handset(at(0, -2, path(burst(20), WHITE))),
    }


def subjects():
    return {
        "sc": emblems.cash(), "hc": emblems.gem(), "fame": emblems.fame(), "xp": emblems.xp(),
        "pc": emblems.platinum_card(), "blueprint": emblems.blueprint(), "time": emblems.clock(),
        "staff": emblems.staff(), "makeover": emblems.makeover(), "build": emblems.build(), "shop": emblems.bag(),
        "case": emblems.case(), "vip": emblems.crown(), "calendar": emblems.calendar(), "gift": emblems.gift(),
        "offer": emblems.offer(), "brand_deal": emblems.brand_deal(), "friends": emblems.friends(),
        "video": emblems.video(), "party": emblems.mirror_ball(), "movie": emblems.clapper(),
        "plane": emblems.plane(), "globe": emblems.globe(), "mail": emblems.mail(), "trophy": emblems.trophy(),
        "camera": emblems.camera(), "megaphone": emblems.megaphone(), "boost": emblems.bolt(),
        "hourglass": emblems.hourglass(), "coin": emblems.coin(), "building": emblems.building(),
        "delivery": emblems.van(), "profile": emblems.bust(VIOLET, GOLD), "banknote": emblems.banknote(),
    }


def pictures():
    for name, drawing in {**subjects(), **signs()}.items():
        yield Picture(f"icons/{name}", (128, 128), inked(at(64, 63, drawing, scale=1.04)))
    yield Picture("icons/tutorial_hand", (-68, -10, 180, 196), inked(at(20, 88, hand(), scale=1.65), width=4.5))
    yield Picture("icons/tutorial_arrow", (-80, -160, 160, 168), inked(at(0, -76, arrow(GOLD, 180), scale=1.4)))
