"""The traffic. Seen from the front a car heads down-left, and from the back up-right; the game flips both."""

from dataclasses import dataclass

from studio.assets import Document, Picture
from studio.iso import face, floor, left_wall, right_wall
from studio.palette import CORAL, CREAM, GOLD, INK, PINK, RED, SHADE, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import circle, edge, rect

HALF_WIDTH = 8
WINDOW = "#bfe9ff"


@dataclass
class Model:
    name: str
    colour: str
    length: int = 42
    body: int = 7            # height of the body above the sills
    cabin: tuple = (-13, 9)  # from where to where, measured towards the nose
    glass: int = 7           # height of the cabin
    rake: int = 4
    roof: str = None
    extra: str = None        # "sign", "open", "bed" or "board"


MODELS = [
    Model("Taxi", GOLD, extra="sign"),
    Model("Convertible", PINK, cabin=(-11, 7), extra="open"),
    Model("Limousine", WHITE, length=58, cabin=(-21, 16), glass=6),
    Model("Coupe", RED, body=5, cabin=(-15, 8), glass=6, rake=7, roof=INK),
    Model("Pickup", CORAL, length=44, body=8, cabin=(-4, 12), glass=8, rake=2, extra="bed"),
    Model("Camper", TEAL, length=40, body=10, cabin=(-20, 19), glass=9, rake=1, roof=CREAM, extra="board"),
    Model("Offroader", "#51427c", body=9, cabin=(-20, 9), glass=8, rake=1),
    Model("Mini", SKY, length=33, cabin=(-15, 7), rake=2, roof=WHITE),
    Model("Roadster", VIOLET, body=6, cabin=(-13, 2), extra="open"),
]


def chassis(car, front):
    half, top = car.length / 2, 3 + car.body
    lamps = "".join(rect(x, 1, 4, 2.8, "#fff6c8" if front else "#ff3355", 1.2) for x in (1, 11))
    wheels = "".join(circle(x, car.body, 4.2, INK) + circle(x, car.body, 2, "#e8e2f5") for x in (8, car.length - 8))
    finish = lambda colour: dict(fill=colour, **edge(1.6, colour))
    return (floor(0, rect(-HALF_WIDTH, -half - 2, 2 * HALF_WIDTH + 5, car.length + 4, SHADE, 5, opacity=0.35))
            + right_wall(HALF_WIDTH, half, top, rect(0, 0, car.length, car.body, **finish(dim(car.colour, 0.2))),
                         wheels)
            + left_wall(-HALF_WIDTH, half, top, rect(0, 0, 2 * HALF_WIDTH, car.body, **finish(car.colour)), lamps,
                        rect(6, 1.5, 4, 2.4, INK if front else WHITE), rect(0, car.body - 1, 16, 2, "#e8e2f5", 1))
            + floor(top, rect(-HALF_WIDTH, -half, 2 * HALF_WIDTH, car.length, **finish(lit(car.colour, 0.25)))))


def cabin(car, far, near):
    low, high, x = 3 + car.body, 3 + car.body + car.glass, HALF_WIDTH - 1
    back, fore, frame = far + car.rake, near - car.rake, edge(1.5, car.roof or car.colour)
    pillars = (face([(x, y, low), (x - 1, y, high)], "none", **frame) for y in range(back + 8, fore - 4, 9))
    return (face([(x, far, low), (x, near, low), (x - 1, fore, high), (x - 1, back, high)], dim(WINDOW, 0.4), **frame)
            + face([(-x, near, low), (x, near, low), (x - 1, fore, high), (1 - x, fore, high)], WINDOW, **frame)
            + "".join(pillars)
            + floor(high, rect(1 - x, back, 2 * x - 2, fore - back, lit(car.roof or car.colour, 0.3), 1, **frame)))


def cockpit(car, far, near, front):
    low, y = 3 + car.body, near if front else far
    screen = left_wall(-7, y, low + 6, rect(0, 0, 14, 6, WINDOW, 1.5, opacity=0.85, **edge(1, WHITE)))
    driver = left_wall(3 if front else -3, (far + near) / 2, low, rect(-3, -4, 6, 5, TEAL, 2),
                       circle(0, -7, 3.4, GOLD), circle(-0.6, -6.2, 2.4, "#ffd9b8") * front)
    return floor(low, rect(-6, far, 12, near - far, "#8a4f6d", 3)) + (driver + screen if front else screen + driver)


def view(car, front):
    far, near = car.cabin if front else (-car.cabin[1], -car.cabin[0])
    low, high = 3 + car.body, 3 + car.body + car.glass
    if car.extra == "open":
        return chassis(car, front) + cockpit(car, far, near, front)
    bed = floor(low, rect(-6, -20 if front else 6, 12, 14, dim(car.colour, 0.5), 1)) * (car.extra == "bed")
    load = {"sign": left_wall(-4, (far + near) / 2, high + 4, rect(0, 0, 8, 4, WHITE, 1, **edge(0.8))),
            "board": floor(high + 2, rect(-3.5, -19, 7, 38, CORAL, 9), rect(-0.7, -18, 1.4, 36, WHITE))}
    return chassis(car, front) + bed + cabin(car, far, near) + load.get(car.extra, "")


def assets():
    for car in MODELS:
        sprites = {side: f"cities/cars/{car.name.lower()}_{side.lower()}" for side in ("Front", "Back")}
        for side, sprite in sprites.items():
            yield Picture(sprite, (-44, -44, 92, 68), view(car, side == "Front"), density=1.5)
        yield Document(f"Prefabs/Cars/{car.name}", {
            "name": car.name, "Image": {"sprite": sprites["Front"]},
            "Car": {"sprites": [{"Direction": side, "Sprite": sprite} for side, sprite in sprites.items()]}})
