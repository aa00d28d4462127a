"""The road graph that cars follow, computed from the same plan as the drawn roads."""

import math
from collections import defaultdict

from .lattice import ROAD, VIEW, pixel, steps, stretches

HEADINGS = {(-1, 1): "SW", (1, 1): "SE", (-1, -1): "NW", (1, -1): "NE"}

# Cars keep to the right, so the lanes are the corners of a crossroad's diamond (y up).
REACH = ROAD / 2 - 1
LANES = {"TopLeft": [0, REACH / 2], "TopRight": [REACH, 0], "BottomLeft": [-REACH, 0], "BottomRight": [0, -REACH / 2]}
LEAVING = {"SW": ("BottomLeft", "TopLeft"), "SE": ("BottomRight", "BottomLeft"),
           "NW": ("TopRight", "TopLeft"), "NE": ("BottomRight", "TopRight")}


def ways_out(plan):
    """For each spot on a road, the steps that lead on from it."""
    ways = defaultdict(set)
    for stretch in stretches(plan):
        spots = steps(*stretch)
        for (column, row), (next_column, next_row) in zip(spots, spots[1:]):
            ways[column, row].add((next_column - column, next_row - row))
            ways[next_column, next_row].add((column - next_column, row - next_row))
    return ways


def crossroads(plan):
    """For each end, bend and junction, its neighbour in each heading."""
    ways = ways_out(plan)
    stops = {spot for spot, out in ways.items() if len(out) != 2 or any(map(sum, zip(*out)))}

    def follow(spot, step):
        ahead = spot[0] + step[0], spot[1] + step[1]
        return ahead if ahead in stops else follow(ahead, step)

    return {spot: {HEADINGS[step]: follow(spot, step) for step in sorted(ways[spot])} for spot in sorted(stops)}


def crossroad_node(spot, neighbours, names):
    """A car is removed at a lane that leads nowhere, so only the ends of roads, off screen, have such lanes."""
    name, (x, y) = names[spot], pixel(*spot)
    leaving = [lane for heading in neighbours for lane in LEAVING[heading]]
    is_end = len(neighbours) == 1
    if is_end and abs(x) < 1240 and y < 760:
        raise ValueError(f"the road that ends at {spot} is in view")
    lanes = [lane for lane in LANES if is_end or lane in leaving]
    return {
        "name": name,
        "position": [x, -y],
        "Crossroad": {
            "neighbors": [{"Type": heading, "Neighbor": names[other]} for heading, other in neighbours.items()],
            "lanes": [{"Type": lane, "Lane": name + lane} for lane in lanes]},
        "children": [{"name": name + lane, "position": LANES[lane], "Lane": {},
                      **({"CarSpawn": {}} if is_end and lane == leaving[0] else {})} for lane in lanes]}


def road_nodes(plan):
    graph = crossroads(plan)
    names = {spot: f"Crossroad{number}" for number, spot in enumerate(graph)}
    return [crossroad_node(spot, neighbours, names) for spot, neighbours in graph.items()]


def in_view(start, end):
    """How much of a stretch between two pixels lies on the screen."""
    (x0, y0), (x1, y1) = start, end
    samples = [(x0 + (x1 - x0) * k / 40, y0 + (y1 - y0) * k / 40) for k in range(41)]
    left, top, width, height = VIEW
    seen = sum(left < x < left + width and top < y < top + height for x, y in samples) / 41
    return seen * math.dist(start, end)


def scooter_routes(plan, count=2):
    """The paparazzi ride from one end of a road to another, always eastwards or always westwards, and turn only
    where the roads do. Gives the corners of the routes that show most of the city, with y up as the map has it."""
    graph = crossroads(plan)
    ends = [spot for spot, neighbours in graph.items() if len(neighbours) == 1]

    def onwards(path):
        if len(path) > 1 and path[-1] in ends:
            yield path
        for heading in ("NE", "SE"):
            if heading in graph[path[-1]]:
                yield from onwards(path + [graph[path[-1]][heading]])

    def corners(path):
        """The spots where the route turns, and its two ends."""
        return [spot for before, spot, after in zip([None] + path, path, path[1:] + [None])
                if before is None or after is None or (spot[1] - before[1]) * (after[1] - spot[1]) < 0]

    def shown(path):
        return sum(in_view(pixel(*a), pixel(*b)) for a, b in zip(path, path[1:]))

    paths = sorted((path for end in ends for path in onwards([end])), key=shown, reverse=True)
    if len(paths) < count:
        raise ValueError("the roads leave no route across the city for the paparazzi")
    return [[[x, -y] for x, y in (pixel(*spot) for spot in corners(path))] for path in paths[:count]]
