"""Puts a face, hair, a body, clothes and a pose together."""

from dataclasses import dataclass

from studio.palette import INK, dim
from studio.svg import at, circle, clipped, edge, group, line, oval, path

from . import hair
from .body import BUILDS, arm, grip, hand
from .clothes import Outfit
from .face import MOODS, Face, ears, features, skin_shade, skull
from .shapes import OUTLINE, between, both, outline_of, slab, solid, within

SLEEVE_EASE = 3


def _limb(shape, colour, shade=None):
    """Flat in the middle, so that overlapping pieces of one arm melt together."""
    shadow = within(shape, path(shape, shade or dim(colour, 0.24)), at(-4, -3, path(shape, colour)))
    return path(shape, colour, **edge(2 * OUTLINE, outline_of(colour))) + path(shape, colour) + shadow


@dataclass(frozen=True)
class Gesture:
    pose: str = "hip"
    hand: str = "rest"
    prop: str = ""


def holding(prop, pose="hold"):
    return Gesture(pose, "grip", prop)


@dataclass(frozen=True)
class Person:
    face: Face
    mood: str
    cut: str
    hair_colour: str
    build: str
    outfit: Outfit
    left: Gesture = Gesture()  # as the viewer sees it
    right: Gesture = Gesture("down")
    beard: object = None  # a function of the hair's colour
    wears: str = ""  # hats, glasses, earrings
    tilt: float = 0  # of the head, in degrees

    def draw(self):
        build, cut = BUILDS[self.build], hair.CUTS[self.cut]
        gestures = (self.left, True), (self.right, False)
        sides = [(gesture, arm(build, gesture.pose), flip) for gesture, flip in gestures]
        return "".join([
            self._tilted(hair.behind(cut, self.hair_colour)),
            self._bare(build, [(limb, flip) for _, limb, flip in sides]),
            *(at(0, 0, self._sleeve(limb), flip=flip) for _, limb, flip in sides),
            self._torso(build),
            self.outfit.trim,
            self._tilted(self._head(cut)),
            *(at(0, 0, self._forearm(limb), self._hand(gesture, limb), flip=flip) for gesture, limb, flip in sides)])

    def _tilted(self, part):
        return group(part, transform=f"translate(0 6) rotate({self.tilt} 0 80)")

    def _head(self, cut):
        beard = self.beard(self.hair_colour) if self.beard else ""
        return (ears(self.face) + skull(self.face, cut.front) + features(self.face, MOODS[self.mood], self.hair_colour)
                + beard + hair.in_front(cut, self.hair_colour) + self.wears)

    def _torso(self, build):
        skin, outfit = self.face.skin, self.outfit
        throat = slab(-build.neck, 60, 2 * build.neck, 58)
        neck = path(throat, skin) + within(throat, oval(4, 86, 46, 27, skin_shade(skin)))
        collarbones = both(line("M10 136Q24 130 40 132", skin_shade(skin), 2.5))
        cloth = solid(build.torso, outfit.colour, outfit.pattern, depth=11)
        seam = outline_of(outfit.colour), 2 * OUTLINE
        if outfit.bodice:
            return neck + collarbones + within(build.torso, line(outfit.bodice, *seam)) + within(outfit.bodice, cloth)
        return cloth + within(build.torso, line(outfit.neckline, *seam), path(outfit.neckline, skin)) + neck

    def _bare(self, build, limbs):
        """Neck, trunk and arms share one outline, so that bare shoulders show no joints."""
        skin = self.face.skin
        trunk = build.torso + slab(-build.neck, 50, 2 * build.neck, 72)
        arms = [(limb.upper() + limb.fore(), flip) for limb, flip in limbs]
        return "".join([path(trunk, skin, **edge(2 * OUTLINE, outline_of(skin))),
                        *(at(0, 0, _limb(shape, skin, skin_shade(skin)), flip=flip) for shape, flip in arms),
                        path(trunk, skin)])

    def _sleeve(self, limb):
        if self.outfit.sleeves == "long":
            return _limb(limb.upper(SLEEVE_EASE) + limb.fore(SLEEVE_EASE, 0.86), self.outfit.colour)
        if self.outfit.sleeves == "short":
            return _limb(limb.short_sleeve(SLEEVE_EASE + 1), self.outfit.colour)
        return ""

    def _forearm(self, limb):
        if not limb.crosses:
            return ""
        bare = _limb(limb.fore(), self.face.skin, skin_shade(self.face.skin))
        sleeve = _limb(limb.fore(SLEEVE_EASE, 0.86), self.outfit.colour) if self.outfit.sleeves == "long" else ""
        past_elbow = path("M-60 -12H60V-200H-60z", INK, transform=f"translate{limb.elbow} rotate({limb.heading})")
        colour = self.outfit.colour if sleeve else self.face.skin
        x, y = between(limb.elbow, limb.wrist, 0.1)
        return clipped(past_elbow, bare, sleeve) + circle(x, y, limb.girth * 0.62, colour)

    def _hand(self, gesture, limb):
        size = 0.8 + limb.girth / 80
        if gesture.hand == "grip":
            return at(*limb.palm, gesture.prop, at(0, 0, grip(self.face.skin), scale=size))
        shown = gesture.prop if gesture.hand == "glove" else hand(gesture.hand, self.face.skin)
        return at(*limb.palm, shown, rotate=limb.heading * (0.5 if gesture.pose == "hold" else 1), scale=size)
