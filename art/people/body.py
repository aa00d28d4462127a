"""Builds, arms and hands. The origin is the face's; the shoulders lie at y = 130 and the waist at 290."""

import math
from dataclasses import dataclass

from studio.svg import at, line

from .face import crease, flesh
from .shapes import between, capsule, ellipse, symmetric


@dataclass(frozen=True)
class Build:
    """Half widths."""

    neck: float
    shoulder: float
    chest: float
    waist: float
    hip: float
    arm: float

    @property
    def torso(self):
        return symmetric([(0, 106), (self.neck + 4, 110), (self.shoulder - 22, 124), (self.shoulder - 8, 150),
                          (self.chest, 200), (self.waist, 280), (self.hip, 360), (self.hip - 2, 440),
                          (self.hip - 14, 520), (0, 530)])


BUILDS = {
    "slim": Build(17, 68, 57, 43, 68, 16), "curvy": Build(19, 74, 68, 52, 86, 19),
    "full": Build(25, 84, 84, 82, 98, 23), "lean": Build(22, 80, 63, 55, 62, 19),
    "athletic": Build(27, 92, 75, 60, 68, 23), "hulking": Build(38, 112, 94, 72, 78, 31),
    "portly": Build(35, 98, 98, 108, 100, 26),
}


@dataclass(frozen=True)
class Arm:
    """A right-hand-side arm; the other side is its mirror image."""

    shoulder: tuple
    elbow: tuple
    wrist: tuple
    girth: float
    crosses: bool  # the forearm passes in front of the body or of the upper arm

    def upper(self, ease=0):
        return capsule(self.shoulder, self.elbow, self.girth + ease, self.girth * 0.86 + ease)

    def short_sleeve(self, ease):
        hem = between(self.shoulder, self.elbow, 0.55)
        return capsule(self.shoulder, hem, self.girth + ease, self.girth + ease, blunt=True)

    def fore(self, ease=0, length=1):
        return capsule(self.elbow, between(self.elbow, self.wrist, length),
                       self.girth * 0.86 + ease, self.girth * 0.4 + 4 + ease)

    @property
    def palm(self):
        return between(self.elbow, self.wrist, 1 + 15 / math.dist(self.elbow, self.wrist))

    @property
    def heading(self):
        """Degrees clockwise from straight up."""
        return math.degrees(math.atan2(self.wrist[0] - self.elbow[0], self.elbow[1] - self.wrist[1]))


def arm(build, pose):
    out = build.shoulder
    elbow, wrist = {
        "down": ((out + 10, 250), (max(out, build.hip) + 14, 345)),
        "hip": ((out + 52, 214), (build.waist + 28, 262)),
        "hold": ((out + 16, 256), (130, 192)),
        "chest": ((out + 20, 256), (46, 226)),
        "raise": ((min(out + 54, 146), 168), (144, 84)),
    }[pose]
    return Arm((out - build.arm - 4, 125 + build.arm), elbow, wrist, build.arm, pose in ("hold", "chest", "hip"))


# Each hand points up, with its thumb towards the body: the tips of the fingers that are stretched out.
FINGERTIPS = {
    "open": [(-16, -39), (-3, -44), (10, -41), (22, -30)],
    "rest": [(-10, -33), (-2, -37), (6, -35), (13, -28)],
    "peace": [(-18, -43), (4, -46), None, None],
    "point": [(-11, -46), None, None, None],
    "horns": [(-16, -43), None, None, (20, -36)],
    "fist": [None] * 4,
}


def hand(kind, skin):
    knuckles = [(-10.5 + 7.3 * k, -7) for k in range(4)]
    fingers = list(zip(knuckles, FINGERTIPS[kind]))
    stretched = "".join(capsule(root, tip, 5.2, 4.4) for root, tip in fingers if tip)
    folded = [flesh(capsule((x, y - 7), (x, y + 4), 4, 3.6), skin, depth=1) for (x, y), tip in fingers if not tip]
    if folded:
        thumb = flesh(capsule((-14, 8), (-2, 3), 5, 4), skin, depth=1)
        return flesh(ellipse(0, 1, 16, 17) + stretched, skin, depth=2) + "".join(folded) + thumb
    gaps = "".join("M%.0f %.0fL%.0f %.0f" % (*between(a, b, 0.5), *between(a_tip, b_tip, 0.5))
                   for (a, a_tip), (b, b_tip) in zip(fingers, fingers[1:]))
    thumb = capsule((-8, 6), (-27, -10) if kind == "open" else (-19, -13), 7, 4.6)
    return flesh(ellipse(0, 0, 16, 17) + stretched + thumb, skin, at(0, -6, line(gaps, crease(skin), 1.5)), depth=2)


def grip(skin):
    """A hand closed round an upright handle."""
    fingers = (flesh(capsule((-11, y), (5, y + 1), 4.2, 4.4), skin, depth=1) for y in (14, 6, -2, -10))
    return (flesh(ellipse(3, 4, 15, 19), skin, depth=3) + "".join(fingers)
            + flesh(capsule((12, -4), (3, -19), 6, 4.6), skin, depth=1))
