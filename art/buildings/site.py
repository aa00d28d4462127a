"""A lot under construction. Storeys stack from the ground up; props are drawn last, front over back."""

import math
from dataclasses import dataclass, field

from studio.assets import Picture
from studio.iso import floor, iso, stand
from studio.palette import CREAM, GOLD, INK, LEAF, RED, WHITE, dim, lit
from studio.svg import at, blur, circle, clipped, define, edge, element, group, line, polygon, radial, rect

from . import motion, props
from .facades import bays, bulbs
from .solids import MIDDLE, prism, turned, upright, vault, wall_between

DENSITY = 1.25
CANVAS = (-152, -260, 304, 340)
SKYLINE = 245  # nothing rises further above the lot's centre, or it would hide the next row's label
EMBLEM_HEIGHT = 80
HALO = radial((0, "#fff2b0", 0.75), (1, GOLD, 0))
# A thin dark rim round the whole building lifts pale walls off pale streets.
CONTOUR = define("filter", element("feMorphology", operator="dilate", radius=0.8, **{"in": "SourceAlpha"})
                 + element("feColorMatrix", values="0 0 0 0 .26  0 0 0 0 .14  0 0 0 0 .43  0 0 0 .6 0")
                 + element("feComposite", **{"in": "SourceGraphic"}), color_interpolation_filters="sRGB")


@dataclass
class Sprite:
    """One node of a template. The position is in picture coordinates."""

    node: str
    box: tuple
    body: str
    position: tuple = (0, 0)
    motion: dict = field(default_factory=dict)
    additive: bool = False
    density: float = DENSITY

    def picture(self, folder):
        return Picture(f"{folder}/{self.node.lower()}", self.box, self.body, density=self.density)

    def child(self, folder):
        x, y = self.position
        return {"name": self.node, "position": [round(x, 1), round(-y, 1)],
                "Image": {"sprite": self.picture(folder).name, "additive": self.additive}}


class Site:
    def __init__(self, level, seed=0):
        self.level, self.seed = level, seed
        self.z, self.centre = 0, MIDDLE
        self.trim = GOLD if level == 4 else WHITE
        self.moving = []
        self._ground, self._shadows, self._structure, self._props, self._lights = [], [], [], [], []

    def pick(self, *by_level):
        return by_level[self.level - 1]

    def reached(self, *by_level):
        """What each level up to this one has added."""
        return by_level[:self.level]

    # The ground

    def pave(self, colour, joint=WHITE):
        tiles = "".join(f"M{k} -66v132M-66 {k}h132" for k in range(-44, 45, 22))
        self._ground.append(floor(0, rect(-66, -66, 132, 132, colour, 9, **edge(2, self.trim)),
                                  line(tiles, joint, 0.7, opacity=0.5)))

    def lay(self, *parts):
        """Flat art on the ground, or on the roof that was built last."""
        (self._structure if self.z else self._ground).append(floor(self.z, *parts))

    def lawn(self, x, y, width, depth):
        self.lay(rect(x, y, width, depth, lit(LEAF, 0.2), 5, **edge(1.5, WHITE)))

    def pool(self, x, y, width, depth, corner=5):
        ripples = "".join(f"M{x + width * a} {y + depth * b}q2.5 -2 5 0t5 0"
                          for a, b in ((0.12, 0.35), (0.4, 0.75), (0.6, 0.3)))
        self.lay(rect(x, y, width, depth, props.WATER, corner, **edge(2.6, WHITE)),
                 clipped(rect(x, y, width, depth, WHITE, corner), line(ripples, WHITE, 0.9, opacity=0.8)))
        self.put(x + width / 2, y + depth / 2, props.bather(self.seed + self.level))

    def carpet(self, x, colour=RED):
        """Runs from under the building to the left kerb, roped off from level 3."""
        self._ground.append(floor(0, rect(x - 9, 10, 18, 57, colour, **edge(1, self.trim))))
        if self.level >= 3:
            for side in (x - 11, x + 11):
                self.yard(side, 65, props.stanchion() + at(12, -6, props.stanchion())
                          + line("M0 -8q7 1 12 -6", RED, 1.2))

    # The structure

    def draw(self, *parts):
        self._structure += parts

    def start(self, z=0):
        """Begins another wing at the given height. Wings go up from the back of the lot to the front."""
        self.z = z

    def _rest_on(self, plan, height):
        if self.z == 0:
            x0, y0, x1, y1 = plan.bounds
            cast = [(min(x + 11, 69), y) if x > (x0 + x1) / 2 else (x, y) for x, y in plan.grown(2).points]
            self._shadows.append(polygon(cast, INK))
        self.z, self.centre = self.z + height, plan.centre

    def storey(self, plan, height, colour, *facades, top=None):
        if self.z:
            self.draw(floor(self.z, polygon(plan.grown(1.5).points, INK, opacity=0.14)))
        self.draw(prism(plan, self.z, height, colour, facades, top))
        self._rest_on(plan, height)

    def ledge(self, plan, deck=None, colour=None, reach=3, height=4):
        """A cornice round a flat roof. From level 3 it is strung with lights."""
        rim, colour = plan.grown(reach), colour or self.trim
        self.draw(prism(rim, self.z, height, colour, [bulbs(height / 2, 9)] if self.level >= 3 else []))
        self._rest_on(plan, height)
        if deck:
            self.lay(polygon(plan.grown(reach - 4).points, deck, **edge(1, dim(deck, 0.15))))

    def terrace(self, plan, deck=CREAM, colour=None, reach=3):
        """A ledge with a glass balustrade along its front."""
        self.ledge(plan, deck, colour, reach)
        for a, b in plan.grown(reach - 1).visible_sides:
            wall = wall_between(a, b, 7, WHITE)
            posts = "".join(f"M{x} 0v7" for x in bays(wall, 9))
            rail = rect(0, 0, wall.width, 7, "#c8f0ff", opacity=0.4) + line(f"M0 0h{wall.width}{posts}", self.trim, 1)
            self._props.append((self.z, math.inf, upright(a, b, self.z + 7, rail)))

    def roof(self, plan, profile, *colours, seam=None):
        self.draw(turned(plan, self.z, profile, colours, seam))
        self._rest_on(plan, profile[-1][1])

    def vault(self, plan, section, colour, end_colour, *facades, trim=None, ribs=0):
        self.draw(vault(plan, self.z, section, colour, end_colour, facades, trim or self.trim, ribs))
        self._rest_on(plan, max(rise for _, rise in section))

    def finial(self, prop=None):
        """Tops the wing that was built last."""
        self.draw(stand(*self.centre, self.z, prop or line("M0 1v-7", GOLD, 1.5) + props.ball(0, -7, 3, GOLD)))

    # Props and life

    def put(self, x, y, prop):
        """Stands a prop on the roof that was built last, in front of whatever is built later."""
        self._props.append((self.z, x + y, stand(x, y, self.z, prop)))

    def furnish(self, plan, *furniture):
        """Spreads props along the front of the roof that was built last, from left to right."""
        (cx, cy), reach = plan.centre, (plan.bounds[2] - plan.bounds[0]) / 2 - 10
        for k, prop in enumerate(furniture):
            turn = math.radians(130 - 170 * k / (len(furniture) - 1))
            self.put(cx + reach * math.cos(turn), cy + reach * math.sin(turn), prop)

    def yard(self, x, y, prop):
        self._props.append((0, x + y, stand(x, y, 0, prop)))

    def landscape(self, tree, *features):
        """Trees on the side corners and a growing crowd. Each level from the second adds one of the features."""
        self.yard(-59, 59, tree)
        self.yard(59, -59, tree if self.level > 1 else props.flowers())
        for (x, y), feature in zip(((58, -14), (-38, 60), (58, 20))[:self.level - 1], features):
            self.yard(x, y, feature)
        for k, (x, y) in enumerate(((-8, 58), (60, -36), (14, 61), (62, 2), (30, 58))[:self.level + 1]):
            self.yard(x, y, props.person(self.seed + 2 * k))

    def glow(self, x, y, radius):
        self._lights.append(circle(x, y, radius, HALO))

    def steam(self, x, y, colour=WHITE):
        self.moving.append(Sprite("Steam", (-16, -36, 32, 40), props.steam(colour), iso(x, y, self.z), motion.RISE))

    def crown(self, emblem, movement, hub=0, sink=0):
        """Sets the emblem of the trade on the last roof. It moves about a point `hub` above its foot."""
        x, y = iso(*self.centre, self.z - sink)
        scale = min(self.pick(0.92, 0.98, 1.04, 1.1), (SKYLINE + y) / EMBLEM_HEIGHT)
        body = at(0, hub * scale, emblem, scale=scale)
        self.moving.append(Sprite("Emblem", (-64, round(hub * scale) - 100, 128, 112), body, (x, y - hub * scale),
                                  movement))
        sparks = self.reached((-38, -14, 7), (36, -26, 9), (44, 12, 6), (-46, 18, 8))
        self.moving.append(Sprite("Sparkles", (112, 80), at(56, 40, *(props.twinkle(*spark) for spark in sparks)),
                                  (x, y - 42 * scale), motion.TWINKLE))
        self.glow(x, y - 40 * scale, self.pick(38, 42, 46, 46))

    def body(self):
        shadows = floor(0, at(0, 0, *self._shadows, opacity=0.26, filter=blur(2.5)))
        standing = [prop for *_, prop in sorted(self._props, key=lambda prop: (-prop[0], prop[1]))]
        return "".join([*self._ground, shadows, group(*self._structure, filter=CONTOUR), *standing])

    def sprites(self):
        lights = [Sprite("Glow", CANVAS, "".join(self._lights), motion=motion.GLOW, density=0.25)]
        return [Sprite("Body", CANVAS, self.body()), *(lights if self._lights else []), *self.moving]
