"""Draws a plan's roads and bridges, and the lots."""

import math
from dataclasses import dataclass
from itertools import groupby

from studio.iso import left_wall, right_wall
from studio.palette import CREAM, SHADE, WHITE, dim, lit
from studio.svg import at, edge, line, path, rect

from .lattice import LOT, LOTS, ROAD, TOP_ROW, on_ground, pixel, stretches, world
from .traffic import ways_out

KERB = ROAD / 2 + 8


@dataclass
class Streets:
    plan: list
    asphalt: str = "#7d739f"
    paving: str = "#f8e9dc"
    marking: str = CREAM
    bridge: str = "#ecd9c0"
    lots: tuple = tuple(LOTS)

    def draw(self, is_water):
        route = "".join("M" + "L".join("%d %d" % world(*spot) for spot in road) for road in self.plan)
        junctions = [self.junction(spot, ways) for spot, ways in ways_out(self.plan).items() if len(ways) > 2]
        spans = [span for stretch in stretches(self.plan) for span in wet_spans(*sorted(stretch), is_water)]
        return "".join([
            *(self.span(span, self.arches, KERB) for span in spans),
            at(0, 3, self.pavements(route, dim(self.paving, 0.3))),
            self.pavements(route, self.paving),
            on_ground(*map(self.lot, self.lots),
                      line(route, dim(self.asphalt, 0.3), ROAD + 1),
                      at(1.5, 1.5, line(route, self.asphalt, ROAD - 3)),
                      line(route, lit(self.asphalt, 0.05), ROAD - 18),
                      line(route, self.marking, 1.8, stroke_dasharray="11 13", opacity=0.8), *junctions),
            *(self.span(span, self.parapet, side) for span in spans for side in (3 - KERB, KERB))])

    def pavements(self, route, colour):
        slab = rect(-LOT / 2 - 2, -LOT / 2 - 2, LOT + 4, LOT + 4, colour, 12)
        lots = (at(*world(*spot), slab) for spot in self.lots)
        return on_ground(line(route, colour, 2 * KERB), *lots)

    def lot(self, spot):
        slabs = (rect(-63 + 21 * i, -63 + 21 * j, 21, 21, self.paving, opacity=0.75)
                 for i in range(6) for j in range(6) if (i + j) % 2)
        border = edge(1.5, dim(self.paving, 0.14))
        return at(*world(*spot), rect(-64, -64, 128, 128, lit(self.paving, 0.7), 6, **border), *slabs)

    def junction(self, spot, ways):
        zebra = rect(18, -16, 24, 32, self.asphalt) + "".join(
            rect(25, y, 13, 3.6, WHITE, opacity=0.8) for y in range(-16, 16, 7))
        turns = (math.degrees(math.atan2(*reversed(world(*way)))) for way in sorted(ways))
        return at(*world(*spot), rect(-18, -18, 36, 36, self.asphalt), *(at(0, 0, zebra, rotate=a) for a in turns))

    @staticmethod
    def span(span, art, side):
        """Art on the upright plane that runs along a bridge, `side` from its middle."""
        (x, y), length, descends = world(*span[0]), span[1], span[2]
        wall = left_wall(x, y + side, 0, art(length)) if descends else right_wall(x + side, y, 0, art(length))
        return at(0, TOP_ROW, wall)

    def arches(self, length):
        count = max(1, round(length / 44))
        bay = length / count
        openings = f"h-5q{5 - bay / 2} -26 {10 - bay} 0h-5" * count
        return (rect(0, 0, length, 21, SHADE, opacity=0.14)
                + path(f"M0 0H{length}v20{openings}z", dim(self.bridge, 0.14)))

    def parapet(self, length):
        posts = (rect(length * k / 4 - 2.5, -9, 5, 10, lit(self.bridge), 1.5) for k in range(5))
        return rect(0, -5, length, 6, self.bridge) + rect(0, -6, length, 2, lit(self.bridge, 0.6)) + "".join(posts)


def wet_spans(west, east, is_water):
    """Yields (first spot, length, whether it runs down the screen) wherever a stretch crosses water."""
    descends, samples = east[1] > west[1], (east[0] - west[0]) * 30
    spots = [(west[0] + k / 30, west[1] + (k if descends else -k) / 30) for k in range(samples + 1)]
    for wet, run in groupby(spots, lambda spot: any(is_water(pixel(*spot)[0], pixel(*spot)[1] + d) for d in (0, 26))):
        run = list(run)
        if wet and len(run) > 4:
            yield run[0], 6 * len(run), descends
