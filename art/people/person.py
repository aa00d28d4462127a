"""Puts a face, hair, a body, clothes and a pose together."""

from dataclasses import dataclass

from studio.palette import INK
from studio.svg import at, clipped, group, line, oval, path

from . import hair
from .body import BUILDS, arm, grip, hand
from .clothes import Outfit
from .face import MOODS, Face, ears, features, flesh, skin_shade, skull
from .shapes import OUTLINE, both, outline_of, slab, solid, within

SLEEVE_EASE = 3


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
        sides = [(gesture, arm(build, gesture.pose), flip) for gesture, flip in ((self.left, True), (self.right, False))]
        return "".join([
            self._tilted(hair.behind(cut, self.hair_colour)),
            *(at(0, 0, self._arm(limb), flip=flip) for _, limb, flip in sides),
            self._torso(build),
            *(at(0, 0, self._shoulder(limb), flip=flip) for _, limb, flip in sides),
            self.outfit.trim,
            self._tilted(self._head(cut)),
            *(at(0, 0, self._forearm(limb), self._hand(gesture, limb), flip=flip) for gesture, limb, flip in sides)])

    def _tilted(self, part):
        return group(part, transform=f"rotate({self.tilt} 0 80)")

    def _head(self, cut):
        beard = self.beard(self.hair_colour) if self.beard else ""
        return (ears(self.face) + skull(self.face, cut.front) + features(self.face, MOODS[self.mood], self.hair_colour)
                + beard + hair.in_front(cut, self.hair_colour) + self.wears)

    def _torso(self, build):
        skin, outfit = self.face.skin, self.outfit
        neck = slab(-build.neck, 50, 2 * build.neck, 72)
        chin_shadow = within(neck, oval(4, 84, 46, 27, skin_shade(skin)))
        bare = flesh(build.torso + neck, skin, both(line("M10 136Q24 130 40 132", skin_shade(skin), 2.5)))
        cloth = solid(build.torso, outfit.colour, outfit.pattern, depth=11)
        if outfit.bodice:
            hem = within(build.torso, line(outfit.bodice, outline_of(outfit.colour), 2 * OUTLINE))
            return bare + chin_shadow + hem + within(outfit.bodice, cloth)
        opening = line(outfit.neckline, outline_of(outfit.colour), 2 * OUTLINE) + path(outfit.neckline, skin)
        return bare + cloth + within(build.torso, opening) + path(slab(-build.neck, 90, 2 * build.neck, 28), skin) + chin_shadow

    def _arm(self, limb):
        outfit, bare = self.outfit, flesh(limb.upper() + limb.fore(), self.face.skin, depth=4)
        if not outfit.sleeves:
            return bare
        long = limb.upper(SLEEVE_EASE) + limb.fore(SLEEVE_EASE, 0.86)
        return bare + solid(long if outfit.sleeves == "long" else limb.upper(SLEEVE_EASE + 1, 0.36), outfit.colour)

    def _shoulder(self, limb):
        """Paints over the torso's outline where a bare arm joins it."""
        if self.outfit.sleeves:
            return ""
        x, y = limb.shoulder
        return oval(x, y, limb.girth - 0.5, limb.girth, self.face.skin)

    def _forearm(self, limb):
        if not limb.crosses:
            return ""
        bare = flesh(limb.fore(), self.face.skin, depth=4)
        sleeve = solid(limb.fore(SLEEVE_EASE, 0.86), self.outfit.colour) if self.outfit.sleeves == "long" else ""
        past_elbow = path("M-60 -12H60V-200H-60z", INK, transform=f"translate{limb.elbow} rotate({limb.heading})")
        return clipped(past_elbow, bare, sleeve)

    def _hand(self, gesture, limb):
        size = 0.8 + limb.girth / 80
        if gesture.hand == "grip":
            return at(*limb.palm, gesture.prop, at(0, 0, grip(self.face.skin), scale=size))
        shown = gesture.prop if gesture.hand == "glove" else hand(gesture.hand, self.face.skin)
        return at(*limb.palm, shown, rotate=limb.heading * (0.5 if gesture.pose == "hold" else 1), scale=size)
