"""The small things that move in a city, all under one looping clip."""

import math
from dataclasses import dataclass

from studio.palette import CREAM, WHITE, dim
from studio.svg import at, circle, edge, line, linear, path, polygon, rect

from .forms import cast, row, solid
from .props import BRIGHTS

LOOP = 24


@dataclass
class Actor:
    """A sprite and its tracks. Actors of one name share a picture."""

    name: str
    box: tuple
    body: str
    tracks: dict
    additive: bool = False


def swing(first, second, period):
    """There and back again; the period divides the loop."""
    return [[round(k * period / 2, 3), second if k % 2 else first, "SineInOut"]
            for k in range(round(2 * LOOP / period) + 1)]


def spin(turns):
    return {"rotation": [[0, 0], [LOOP, -360 * turns]]}


def travel(across, up=0):
    """One way only, fading out at the far end to start again."""
    return {"offsetX": [[0, 0], [LOOP, across]], "offsetY": [[0, 0], [LOOP, up]],
            "opacity": [[0, 0], [1, 1], [LOOP - 1, 1], [LOOP, 0]]}


def boat(name, body, across=0, period=4):
    course = travel(across) if across else {"offsetY": swing(-1.5, 1.5, period)}
    return Actor(name, (-70, -60, 130, 72), body, {**course, "rotation": swing(-2, 2, period)})


def birds(across, colour=WHITE):
    wings = line("M-10 -3q6 -5 10 3q4 -8 10 -3", colour, 2.4)
    flock = wings + at(-24, 9, wings, scale=0.8) + at(20, 13, wings, scale=0.7)
    return Actor("birds", (-36, -10, 68, 28), flock, {**travel(across, 24), "scaleY": swing(1, 0.6, 1)})


def balloon(colour, stripe):
    gores = "".join(path(f"M0 -62q{bulge} 20 0 54", "none", **edge(5, stripe)) for bulge in (-30, 0, 30))
    body = (line("M-6 -12l2 10M6 -12l-2 10", dim(CREAM, 0.5), 1) + rect(-5, -3, 10, 8, "#b98a62", 2)
            + solid("M-7 -11C-38 -40 -18 -62 0 -62S38 -40 7 -11z", colour, gores))
    return Actor("balloon", (-28, -64, 56, 72), body, {"offsetY": swing(-8, 10, 8), "offsetX": swing(-22, 22, 24)})


def searchlight(colour, period):
    beam = polygon([(-2, 0), (-26, -230), (26, -230), (2, 0)], linear((0, colour, 0), (1, colour, 0.55)))
    return Actor("beam", (-28, -232, 56, 234), beam, {"rotation": swing(-22, 22, period)}, additive=True)


def big_wheel(city, x, y, radius, frame, cabins=BRIGHTS):
    """Stands the legs and sets the wheel turning on them."""
    hub = radius + 16
    city.landmark(x, y, cast(40) + line(f"M-30 0L0 {-hub}L30 0M-20 -26h40", dim(frame, 0.15), 5), reach=50)
    angles = [k * math.tau / 18 for k in range(18)]
    rim = [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]
    wheel = "".join([line("".join(f"M0 0L{u:.1f} {v:.1f}" for u, v in rim), frame, 1.3),
                     circle(0, 0, radius, "none", **edge(3, frame)),
                     circle(0, 0, radius - 10, "none", **edge(2, frame)),
                     *(circle(u, v, 7, cabins[k % len(cabins)], **edge(1.8, WHITE)) for k, (u, v) in enumerate(rim)),
                     circle(0, 0, 8, cabins[0], **edge(3, frame))])
    city.animate(x, y - hub, Actor("wheel", (-radius - 10,) * 2 + (2 * radius + 20,) * 2, wheel, spin(1)))


def sails(blade, count, radius, turns):
    """A mill's rotor, from one blade that points right."""
    rotor = row(lambda turn: at(0, 0, blade, rotate=turn), 0, 360 - 360 / count, count) + circle(0, 0, 3.5, "#7a5a78")
    return Actor("sails", (-radius, -radius, 2 * radius, 2 * radius), rotor, spin(turns))
