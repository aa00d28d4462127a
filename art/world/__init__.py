"""The world map with its markers and routes, and the clouds that cover a change of city."""

import math
import random

from studio.assets import Document, Picture
from studio.svg import at

from . import chart, markers, sky

TILE = 1800
DENSITY = 0.8
SEAM = 5  # tiles overlap by this much, so that filtering shows no joint
ROUTES = [("LosAngeles", "Texas"), ("Texas", "Miami"), ("Miami", "NewYork"), ("LosAngeles", "NewYork"),
          ("NewYork", "London"), ("Miami", "Barcelona"), ("London", "Paris"), ("Paris", "Milano"),
          ("Barcelona", "Milano"), ("Milano", "TelAviv"), ("TelAviv", "Dubai")]

# The world map hides 2 s after its button is pressed, so the clouds stay shut a little longer than that.
CLOSING, OPENING = 2.1, 1.8


def place_of(city):
    x, y = chart.project(*next(marker.place for marker in markers.MARKERS if marker.city == city))
    return [round(x), -round(y)]


def route(start, end):
    (x, y), (to_x, to_y) = place_of(start), place_of(end)
    count = max(int(math.dist((x, y), (to_x, to_y)) / 30), 2)
    for t in (step / count for step in range(1, count)):
        position = [round(x + (to_x - x) * t), round(y + (to_y - y) * t + abs(to_x - x) * 0.6 * t * (1 - t))]
        yield {"position": position, "size": 11, "Image": {"sprite": "kit/circle"}}


def marker_node(marker):
    return {"name": marker.city, "use": "Prefabs/World/Marker", "anchor": "top-left", "position": place_of(marker.city),
            "args": {"city": marker.city, "offset": marker.offset, "key": f"CITY_{marker.city.upper()}"}}


def picture_template():
    tiles = [{"anchor": "top-left", "Image": {"sprite": f"world/map/tile_{left // TILE}"}}
             for left in range(0, chart.WIDTH, TILE)]
    paths = {"name": "Paths", "anchor": "top-left", "opacity": 0.85,
             "children": [dot for ends in ROUTES for dot in route(*ends)]}
    return {"name": "Picture", "anchor": "top-left", "pivot": "top-left", "size": [chart.WIDTH, chart.HEIGHT],
            "children": [*tiles, paths, *map(marker_node, markers.MARKERS)]}


def clouds_template():
    """Two banks that roll in from the sides, each cloud at its own pace, over a haze that fills the gaps."""
    rng = random.Random(3)
    clouds = []
    closing = {"Clouds.active": [[0, True]], "Haze.opacity": [[0, 0], [0.6, 0], [1.1, 1]]}
    opening = {"Haze.opacity": [[0, 1], [0.4, 0]], "Clouds.active": [[0, True], [OPENING, False]]}
    for row, y in enumerate(range(640, -700, -320)):
        for x in (-960, 960, -340, 340):
            name, away = f"Cloud{len(clouds)}", math.copysign(2100 - abs(x) / 2, x)
            clouds.append({"name": name, "position": [x + (110 if row % 2 else -110), y + rng.randint(-50, 50)],
                           "scale": round(rng.uniform(0.9, 1.1), 2), "Cloud": {},
                           "Image": {"sprite": f"world/sky/cloud_{rng.randint(1, 2)}", "flipX": x > 0}})
            closing[f"{name}.offsetX"] = [[0, away], [round(rng.uniform(1.3, CLOSING), 2), 0, "CubicOut"]]
            opening[f"{name}.offsetX"] = [[0, 0], [round(rng.uniform(1.3, OPENING), 2), away, "QuadIn"]]
    haze = {"name": "Haze", "anchor": "fill", "Image": {"solid": True, "color": "#e4dafb"}}
    return {"name": "Sky", "anchor": "fill", "params": {"onOpened": ""},
            "Animator": {"clips": {
                "CLOUDS_APPEARANCE": {"length": CLOSING, "next": "CLOUDS_DISAPPEARANCE", "tracks": closing},
                "CLOUDS_DISAPPEARANCE": {"length": OPENING, "events": [[OPENING, "$onOpened"]], "tracks": opening}}},
            "children": [{"name": "Clouds", "active": False, "anchor": "fill", "children": [haze, *clouds]}]}


def assets():
    world = chart.draw()
    for left in range(0, chart.WIDTH, TILE):
        yield Picture(f"world/map/tile_{left // TILE}", (left - SEAM, 0, TILE + 2 * SEAM, chart.HEIGHT), world,
                      density=DENSITY)
    for marker in markers.MARKERS:
        yield Picture(f"world/markers/{marker.city}", (-84, -84, 168, 172), markers.medallion(marker), density=1.3)
    yield Picture("world/markers/pin", (-16, -16, 32, 32), markers.pin())
    for name, heading in (("plane_up", 33), ("plane_down", 210)):
        yield Picture(f"world/markers/{name}", (-140, -140, 280, 280), at(0, 0, sky.airliner(), rotate=-heading))
    yield Picture("world/sky/plane", (-270, -240, 540, 480), at(0, 0, sky.airliner(), scale=2, flip=True))
    for number in (1, 2):
        yield Picture(f"world/sky/cloud_{number}", (-510, -330, 1020, 660), sky.cloud(number), density=0.75)
    yield Document("Prefabs/World/Picture", picture_template())
    yield Document("Prefabs/World/Sky", clouds_template())
