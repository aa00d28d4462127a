"""Faces. The origin lies between the eyes; every skull is 136 wide, so that any hair or hat fits."""

from dataclasses import dataclass

from studio.palette import INK, WHITE, lit, mix
from studio.svg import at, circle, edge, line, linear, oval, path, radial, rect

from .shapes import both, ellipse, solid, symmetric, within

LASH = "#2a1233"
TURN = 6  # the features sit this far to the right, for a slight three-quarter view

# Cheek width, jaw corner, chin width, chin depth.
JAWS = {
    "oval": (66, (50, 62), 20, 88), "heart": (66, (44, 60), 13, 86), "round": (71, (54, 60), 24, 83),
    "square": (67, (56, 66), 24, 93), "long": (62, (48, 70), 19, 100), "jowly": (77, (67, 66), 32, 94),
    "angular": (67, (48, 64), 17, 95), "lantern": (69, (62, 73), 30, 102),
}
# Half width, height, slant of the outer corner, distance from the nose.
EYES = {
    "doe": (18, 16, 2, 31), "almond": (18, 12.5, 4, 31), "cat": (19, 12, 8, 31), "round": (15, 15, 0, 29),
    "narrow": (17, 9.5, 4, 31), "droopy": (16, 12, -5, 29), "small": (13, 11, 0, 27), "keen": (16.5, 12, 1, 30),
}
NOSES = {
    "button": "M-6 33Q1 40 8 32", "fine": "M4 16Q7 26 9 31Q7 37 -3 36", "broad": "M-11 28Q-17 37 -7 37Q1 42 8 37"
    "Q18 37 12 28", "straight": "M4 6L12 32Q9 39 -5 37", "hooked": "M3 2Q22 22 17 36Q8 43 -6 37",
    "bulb": "M7 18Q19 26 15 36Q3 46 -10 36Q-13 31 -9 27",
}
# Half width, depth of the opening, how far the left and the right corner rise.
MOUTHS = {
    "smile": (20, 0, 6, 6), "smirk": (19, 0, 1, 9), "pout": (13, 0, 0, 2), "grin": (24, 14, 7, 8),
    "beam": (22, 12, 6, 6), "sly": (23, 11, 1, 10), "laugh": (26, 25, 6, 6), "frown": (16, 0, -11, -11),
}


@dataclass(frozen=True)
class Mood:
    mouth: str
    open: float = 1  # of the eyes
    brows: tuple = (0, 0)  # how far each is raised
    knit: float = 0  # degrees; positive is fierce and negative is worried
    shut: tuple = (False, False)


MOODS = {
    "warm": Mood("smile"), "bright": Mood("beam", brows=(2, 2)), "grinning": Mood("grin", brows=(1, 3)),
    "smug": Mood("smirk", 0.72, (-2, 6)), "sultry": Mood("pout", 0.7, (2, 4)), "sly": Mood("sly", 0.85, (-2, 6), 5),
    "fierce": Mood("grin", 0.9, (-3, -3), 13), "joyful": Mood("laugh", brows=(4, 4), knit=-5, shut=(True, True)),
    "wink": Mood("grin", brows=(4, -1), shut=(False, True)), "amazed": Mood("round", 1.15, (8, 8), -6),
    "singing": Mood("round", brows=(4, 4), knit=-16, shut=(True, True)), "dreamy": Mood("beam", 0.7, (3, 3), -7),
    "thrilled": Mood("laugh", 1.05, (5, 5), -3), "sad": Mood("frown", 0.9, (2, 2), -22),
    "haughty": Mood("pout", 0.6, (3, 9), -3),
}


@dataclass(frozen=True)
class Face:
    skin: str
    jaw: str
    eyes: str
    nose: str
    iris: str = "#7a4526"
    lips: str = None  # lipstick, which comes with lashes and fine brows
    shadow: str = None  # eye shadow
    marks: tuple = ()  # keys of MARKS


def skin_shade(skin):
    return mix(skin, "#a03a62", 0.27)


def crease(skin):
    return mix(skin, "#3d0c28", 0.62)


def flesh(shape, skin, *marks, depth=6):
    return solid(shape, skin, *marks, depth=depth, shade=skin_shade(skin))


def contour(face):
    cheek, corner, chin, depth = JAWS[face.jaw]
    return symmetric([(0, -88), (48, -72), (67, -24), (cheek, 24), corner, (chin, depth - 4), (0, depth)])


def _iris(face, height):
    radius = min(11.5, height * 0.55 + 3.5)
    return (circle(0, -1, radius, linear(mix(face.iris, LASH, 0.6), face.iris, lit(face.iris, 0.4)), **edge(1.4, LASH))
            + circle(0, -1, radius * 0.5, LASH) + circle(-radius * 0.38, -radius * 0.42, radius * 0.33, WHITE)
            + circle(radius * 0.42, radius * 0.3, radius * 0.16, WHITE, opacity=0.9))


def _eye(face, mood, side):
    width, height, slant, distance = EYES[face.eyes]
    shut = mood.shut[side > 0]

    def lid(rise):
        return f"M{-width} 3C{-width * 0.8} {-height * rise} {width * 0.6} {-height * rise - 2} {width} {-slant}"
    top = lid(0.7 if shut else 1.3 * mood.open)
    white = f"{top}C{width * 0.8} {height * 0.9} {-width * 0.6} {height} {-width} 3z"
    parts = [path(lid(1.85) + "z", face.shadow or skin_shade(face.skin), opacity=0 if shut else 0.8)]
    if not shut:
        parts += [path(white, WHITE, **edge(1.3, crease(face.skin))),
                  within(white, at(-1, 0, _iris(face, height), flip=side < 0), line(top, INK, 9, opacity=0.16))]
    parts.append(line(top, LASH, 4.4 if face.lips or shut else 3.4))
    if face.lips:
        parts.append(at(width, -slant, path("M-7 -8Q1 -5 8 -11Q7 -5 4 -3L9 -3Q4 3 -2 2z", LASH)))
    return at(side * distance, 5, *parts, flip=side < 0)


def _brow(face, mood, side, colour):
    shape = "M-16 3Q-17 -2 -12 -3Q6 -11 20 2Q5 -5 -16 3z" if face.lips else "M-17 4L-16 -4Q6 -12 20 1Q4 -2 -17 4z"
    return at(0, 0, at(31, -21 - mood.brows[side > 0], path(shape, colour, **edge(1.8, colour)), rotate=-mood.knit),
              flip=side < 0)


def _nose(face):
    return (oval(3, 35, 11, 6, skin_shade(face.skin), opacity=0.6) + line(NOSES[face.nose], crease(face.skin), 2.6)
            + oval(0, 27, 3.6, 2.6, WHITE, opacity=0.45))


def _mouth(face, kind):
    lips = face.lips or mix(face.skin, "#b03a50", 0.4)
    if kind == "round":
        return _open_mouth(ellipse(0, 7, 11, 13), 20, -1, lips, 6 if face.lips else 3)
    width, depth, left, right = MOUTHS[kind]
    seam = f"M{-width} {-left}Q0 {-5 if kind == 'frown' else 2 if depth else 7} {width} {-right}"
    corners = f"M{-width - 4} {-left + 1}l4 -4M{width + 4} {-right + 1}l-4 -4"
    dimples = line(corners, crease(face.skin), 1.8, opacity=0.6)
    if depth:
        opening = f"{seam}C{width * 0.7} {depth * 1.25} {-width * 0.7} {depth * 1.25} {-width} {-left}z"
        return dimples + _open_mouth(opening, depth, 6, lips, 5.5 if face.lips else 3)
    if not face.lips:
        return dimples + line("M-6 11Q1 13 8 10", lips, 4) + line(seam, crease(face.skin), 3.2)
    full = f"M{-width} {-left}Q-9 -9 -4 -7L0 -5L4 -7Q9 -9 {width} {-right}C{width * .7} 17 {-width * .7} 17 "
    return (path(f"{full}{-width} {-left}z", lips) + line(seam, mix(lips, LASH, 0.6), 2.2)
            + oval(-3, 7.5, 5, 1.6, WHITE, opacity=0.6))


def _open_mouth(opening, depth, teeth, lips, fullness):
    inside = oval(2, depth, 13, 7, "#ff6f8b") + path(f"M-30 -14H30V{teeth - 5}Q0 {teeth + 6} -30 {teeth - 5}z", WHITE)
    return (path(opening, lips, **edge(fullness, lips)) + path(opening, "#5c1230") + within(opening, inside)
            + line(opening, mix(lips, LASH, 0.5), 1.5))


MARKS = {
    "freckles": lambda ink: both(*(circle(x, y, 1.5, ink, opacity=0.55)
                                   for x, y in ((22, 27), (31, 31), (39, 26), (46, 31), (37, 36)))),
    "mole": lambda ink: circle(33, 43, 2.4, LASH),
    "lines": lambda ink: both(line("M18 35Q30 42 33 56M20 22Q31 27 43 20M52 8l7 2M51 13l6 5", ink, 1.8, opacity=0.5))
    + line("M-22 -44Q0 -49 22 -44", ink, 1.8, opacity=0.4),
    "cheekbones": lambda ink: both(path("M64 24Q50 44 36 48Q52 50 62 40z", ink, opacity=0.22)),
    "cleft": lambda ink: line("M0 83v8", ink, 2.4, opacity=0.6),
    "chins": lambda ink: line("M-22 80Q0 90 22 80", ink, 2.2, opacity=0.5),
    "plaster": lambda ink: at(42, 31, rect(-14, -5, 28, 10, "#ffe9cf", 4), rect(-4, -5, 8, 10, "#f0bd94"), rotate=-24),
    "stubble": lambda ink: path("M-80 20Q-50 56 -28 46Q0 36 28 46Q50 56 74 20V110H-80z", INK, opacity=0.2),
    "tear": lambda ink: path("M42 18Q54 36 43 39Q32 37 42 18z", "#9fe0ff", **edge(1.5, "#3c8fd9")),
}


def ears(face):
    return both(flesh(ellipse(69, 16, 11, 16), face.skin, line("M75 9Q70 12 72 23", crease(face.skin), 2), depth=2))


def skull(face, fringe):
    """The bare head, with the shadow that the fringe throws on it."""
    blush = radial((0, "#ff4f7b", 0.42 if face.lips else 0.24), (1, "#ff4f7b", 0))
    marks = [MARKS[mark](crease(face.skin)) for mark in face.marks]
    return flesh(contour(face), face.skin, oval(-18, -42, 44, 30, radial((0, WHITE, 0.25), (1, WHITE, 0))),
                 at(TURN, 0, both(oval(42, 34, 24, 17, blush)), oval(-46, 28, 5, 3, WHITE, opacity=0.35), *marks),
                 at(2, 7, path(fringe, skin_shade(face.skin))), depth=7)


def features(face, mood, hair_colour):
    brow_colour = mix(hair_colour, LASH, 0.6)
    sides = (_eye(face, mood, side) + _brow(face, mood, side, brow_colour) for side in (-1, 1))
    mouth_line = 54 + (JAWS[face.jaw][3] - 86) * 0.35
    return at(TURN, 0, *sides, _nose(face), at(0, mouth_line, _mouth(face, mood.mouth)))
