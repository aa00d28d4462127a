"""The pictures of the shop and of rewards."""

import random

from kit import emblems, icons
from kit.gloss import (CREAM, GOLD, GREEN, NIGHT, PEARL, PINK, RED, SKY, TEAL, VIOLET, burst, disc, glint, heart,
                       sheen, slab, solid, tube)
from studio.palette import WHITE
from studio.svg import at, circle, line, path, rect

from . import cases
from .display import displayed, scattered


def heap(x, y, rows, size, drawings=None):
    """A mound that rests on (x, y); rows holds the count in each row, from the top."""
    chance = random.Random(sum(rows))
    drawings = drawings or [emblems.gem()] * 5 + [emblems.gem(VIOLET), emblems.gem(SKY)]
    return "".join(at(x + (k - (count - 1) / 2) * size * 76, y - (len(rows) - 1 - row) * size * 46
                      + chance.uniform(-4, 4), chance.choice(drawings), scale=size, rotate=chance.randint(-32, 32))
                   for row, count in enumerate(rows) for k in chance.sample(range(count), count))


def few_gems():
    return scattered(emblems.gem(), (-64, 62, 1.05, -24), (66, 64, 1, 22), (0, 22, 1.7, 0))


def gem_purse():
    purse = solid("M-70-4H70Q112 60 96 96Q88 114 60 114H-60Q-88 114-96 96Q-112 60-70-4z", VIOLET,
                  at(0, 120, cases.quilting(VIOLET, GOLD.light)), depth=8)
    return (heap(0, -20, (1, 2, 3), 0.68) + purse + cases.band(-12, GOLD, 18, 82)
            + at(0, 12, solid(heart(19), GOLD)) + scattered(emblems.gem(), (94, 96, 0.55, 20)))


def gem_goblet():
    return (heap(0, -34, (1, 3, 4), 0.66) + solid("M-12 40H12Q10 92 54 104V116H-54V104Q-10 92-12 40z", GOLD)
            + solid("M-104-22H104Q98 56 0 58Q-98 56-104-22z", GOLD, sheen(-44, -22, 18, 80, 0.4), depth=8)
            + cases.band(-28, GOLD, 16, 110) + at(0, 18, emblems.gem(TEAL), scale=0.4) + cases.pearls([(0, 70)], 14)
            + scattered(emblems.gem(), (-88, 92, 0.6, -24), (86, 94, 0.56, 18)))


def gem_trunk():
    trunk = cases.star_trunk()
    return (at(0, 106, trunk.lid_open, trunk.body, heap(0, -128, (2, 3, 4), 0.72), cases.band(-114, GOLD), scale=0.84)
            + heap(-84, 98, (1, 2), 0.52) + heap(86, 98, (2,), 0.54))


def gem_vault():
    bolts = (at(0, 0, circle(0, -104, 5, GOLD.dark), rotate=turn) for turn in range(0, 360, 24))
    vault = at(0, -10, solid(disc(0, 0, 118), GOLD, *bolts), solid(disc(0, 0, 91), NIGHT, depth=-8))
    return (vault + heap(0, 96, (3, 4, 5, 6, 6), 0.54) + at(0, -8, emblems.gem(), scale=1.3)
            + at(0, -88, emblems.crown(), scale=0.86))


def bundle():
    leaves = line("M-50 9H50M-50 15H50", GREEN.dark, 1.4)
    return (solid(slab(-52, -2, 104, 25, 4), GREEN._replace(light=CREAM.light, base="#cdf5b8"), leaves, depth=3)
            + solid("M-38-26H38L52 1H-52z", GREEN, line("M-33-21H33L42-4H-42z", "#dcffc0", 1.8), depth=1)
            + solid("M-10-27H10L13 1V23H-13V1z", GOLD, at(0, 11, path(burst(8), WHITE)), depth=1, outline=1.8))


def cash_pile(rows, size):
    return "".join(at((k - (count - 1) / 2) * 104 * size + (row % 2 * 6 - 3), 92 - row * 31 * size, bundle(),
                      scale=size)
                   for row, count in enumerate(rows) for k in range(count))


def coins(*places):
    return scattered(emblems.coin(), *((x, y, 0.42, x) for x, y in places))


def banknote_fan(y, size):
    return "".join(at(0, y, at(0, -46, emblems.banknote(), rotate=90), rotate=turn, scale=size)
                   for turn in (-48, -24, 48, 24, 0))


def money_bag():
    return (solid("M-22-52L-44-98Q-20-88 0-102Q20-88 44-98L22-52z", GOLD)
            + solid("M-24-56H24Q96-4 88 56Q82 96 0 96T-88 56Q-96-4-24-56z", GOLD, glint("M-66 26Q-60-10-34-32", 6),
                    depth=9)
            + tube("M-28-54H28", PINK, 12) + emblems.badge(0, 20, GREEN, path(burst(36), WHITE), scale=0.76))


def rising(*subject):
    return "".join(subject) + at(76, 56, icons.arrow(GREEN), scale=1.1)


def large(drawing, scale=2.1, x=0, y=0):
    return at(x, y, drawing, scale=scale)


def time_skip(subject):
    return subject + at(80, 76, icons.forward(GREEN), scale=0.9)


def day_and_night():
    moon = solid("M10-40A42 42 0 1 0 42 16A36 36 0 0 1 10-40z", PEARL)
    sun = solid(burst(52, 12, 0.74, 0.2), GOLD) + solid(disc(0, 0, 30), GOLD)
    return large(sun, 1, -80, -74) + large(moon, 0.95, 86, -70) + large(emblems.clock(VIOLET), 1.9, 0, 12)


def week():
    days = (solid(slab(-76 + k % 4 * 39, -12 + k // 4 * 46, 33, 36, 7), GOLD, depth=3, outline=1.8) for k in range(7))
    return at(-4, 0, solid(slab(-94, -92, 188, 196, 22), PEARL, rect(-94, -92, 188, 58, RED.fill), depth=8), *days,
              tube("M-48-108v34M48-108v34", GOLD, 14), rotate=-6)


def multiplier():
    return (large(emblems.globe(), 2, -8, -12) + tube("M-104 4C-170 76 20 60 104-44", GOLD, 9)
            + coins((-96, -66), (96, -58), (-70, 84))
            + scattered(icons.arrow(PINK), (34, 82, 0.7, 0), (84, 58, 1.05, 0)))


def party_time():
    flute = (solid("M-17-56H17Q22 0 3 10V44L18 52H-18L-3 44V10Q-22 0-17-56z", PEARL, rect(-22, -40, 44, 50, GOLD.fill),
                   circle(-4, -22, 2.5, WHITE), circle(5, -10, 2, WHITE), depth=1))
    return (large(emblems.mirror_ball(), 1.9, 0, -22) + scattered(flute, (-84, 54, 1.15, -14), (84, 54, 1.15, 14))
            + large(icons.note(), 0.62, 0, 88))


def star_award():
    plinth = solid(slab(-64, 76, 128, 40, 9), NIGHT, rect(-34, 87, 68, 14, GOLD.fill, 3))
    return solid("M-12 20H12L30 80H-30z", GOLD) + plinth + large(emblems.fame(), 1.8, 0, -30)


def pictures():
    note, star, card = emblems.banknote(), emblems.fame(), emblems.platinum_card()
    wares = {
        "gem": large(emblems.gem()), "fame": large(star), "xp": large(emblems.xp()),
        "cash_1": banknote_fan(42, 1.3) + cash_pile((1, 1), 1.4) + coins((84, 96)),
        "cash_2": banknote_fan(-4, 1.1) + cash_pile((2, 2, 1), 1.15) + coins((-104, 98), (100, 100)),
        "cash_3": large(money_bag(), 1.05, 0, -22) + cash_pile((3, 2), 0.84) + coins((-108, 46), (108, 46)),
        "fame_pile": heap(0, 82, (2, 3, 4), 0.72, [star]) + large(star, 1.55, 0, -22),
        "fame_offer": scattered(star, (-92, 46, 0.62, -18), (92, 46, 0.62, 18)) + star_award(),
        "platinum_cards": scattered(card, (-8, -36, 1.8, -14), (0, -4, 1.9, 2), (6, 36, 2, 18)),
        "blueprint": large(emblems.blueprint(), 2.2) + large(icons.pencil(), 1.1, 80, 56),
        "multiplier": multiplier(), "party_time": party_time(),
        "time_skip": time_skip(large(emblems.hourglass(), 2.1, -10)),
        "time_skip_4h": time_skip(large(emblems.clock(), 2.05, -8)),
        "time_skip_24h": time_skip(day_and_night()), "time_skip_7d": time_skip(week()),
        "cash_bonus": rising(large(money_bag(), 1.15, -18, 4)), "fame_bonus": rising(large(star, 2, -12, -8)),
        "time_bonus": large(emblems.clock(GREEN), 2.05, -12) + large(emblems.bolt(), 1.3, 78, 48),
        "delivery": scattered(note, (-44, -74, 0.9, -28), (22, -84, 0.9, 14)) + large(emblems.van(), 2.3, 0, 22),
        "movies_plane": large(icons.cloud(), 1.1, -66, -56) + large(emblems.plane(), 2.2, 4, -10)
        + large(emblems.clapper(), 1.05, 70, 66),
    }
    for name, drawing in wares.items():
        yield displayed(f"goods/{name}", drawing)
    for rank, pack in enumerate((few_gems, gem_purse, gem_goblet, gem_trunk, gem_vault), 1):
        yield displayed(f"goods/gems_{rank}", pack(), sparkles=rank + 1)
