"""The cities' medallions: each shows its landmark, and hangs on a thread from the city's true place."""

from dataclasses import dataclass

from cities import barcelona, dubai, london, los_angeles, miami, milano, new_york, paris, tel_aviv, texas
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, SHADE, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, clipped, edge, line, linear, oval, rect

RADIUS = 74


@dataclass
class Marker:
    city: str
    place: tuple   # longitude, latitude
    landmark: str
    scale: float
    sky: str
    offset: tuple = (0, 140)  # of the medallion from the place, y up; Europe's stand apart


MARKERS = [
    Marker("LosAngeles", (-118.24, 34.05), los_angeles.observatory(), 0.8, CORAL),
    Marker("Barcelona", (2.18, 41.38), barcelona.basilica(), 0.55, GOLD, (-190, 20)),
    Marker("Dubai", (55.3, 25.27), dubai.sail_hotel(), 0.6, CORAL),
    Marker("London", (-0.13, 51.51), london.clock_tower(), 0.52, SKY, (-150, 110)),
    Marker("Miami", (-80.19, 25.77), miami.hotel(CREAM, PINK), 0.9, TEAL, (150, 70)),
    Marker("Milano", (9.19, 45.46), milano.cathedral(), 0.7, SKY, (220, 10)),
    Marker("NewYork", (-73.98, 40.76), new_york.statue(), 0.65, VIOLET),
    Marker("Paris", (2.35, 48.86), paris.iron_tower(), 0.42, PINK, (130, 170)),
    Marker("TelAviv", (34.78, 32.08), tel_aviv.three_towers(), 0.6, TEAL),
    Marker("Texas", (-100, 31), texas.barn(), 0.75, SKY),
]


def medallion(marker):
    view = clipped(circle(0, 0, RADIUS - 9, WHITE), rect(-70, -70, 140, 140, linear(marker.sky, lit(marker.sky, 0.85))),
                   oval(0, 66, 100, 40, "#8ad877"), at(0, 44, marker.landmark, scale=marker.scale))
    return (circle(0, 6, RADIUS + 3, SHADE, opacity=0.35)
            + circle(0, 0, RADIUS, linear(lit(GOLD, 0.6), GOLD, dim(GOLD, 0.15)), **edge(4)) + view
            + circle(0, 0, RADIUS - 9, "none", **edge(3, INK)) + line("M-60 -34a69 69 0 0 1 36 -31", WHITE, 3))


def pin():
    return circle(0, 0, 12, PINK, **edge(4)) + circle(-3, -3, 3.5, WHITE)
