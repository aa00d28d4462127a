"""Where lots and roads lie. A spot is (column, row): lots sit where the sum is even, crossroads where it is odd."""

from studio.svg import at
from studio.iso import floor

VIEW = (-1200, -720, 2400, 1440)
TOP_ROW = -205
LOT = 145
ROAD = 40

LOTS = ([(column, row) for row in (0, 6) for column in (-4, -2, 0, 2, 4)]
        + [(column, 3) for column in (-3, -1, 1, 3)])


def pixel(column, row):
    return 180 * column, TOP_ROW + 90 * row


def world(column, row):
    """The spot on the ground plane, whose origin is the middle lot of the top row."""
    return 90 * (row + column), 90 * (row - column)


def on_ground(*parts):
    """Flat art given in the coordinates of the ground plane."""
    return at(0, TOP_ROW, floor(0, *parts))


def steps(start, end):
    """Every spot of a diagonal, both ends included."""
    count = abs(end[0] - start[0])
    if count != abs(end[1] - start[1]):
        raise ValueError(f"a road from {start} to {end} is not diagonal")
    across, down = (end[0] - start[0]) // count, (end[1] - start[1]) // count
    return [(start[0] + across * k, start[1] + down * k) for k in range(count + 1)]


def stretches(plan):
    """The straight pieces of a plan, which is a list of roads, each a list of its corners."""
    return [pair for road in plan for pair in zip(road, road[1:])]


def mirrored(plan):
    return [[(-column, row) for column, row in road] for road in plan]


# Every road ends off screen or on another road, and keeps clear of the landmarks beside the middle row.
HIGHWAYS = [[(-7, 6), (-1, 0), (7, 8)], [(7, 2), (5, 0), (-6, 11)], [(-3, 2), (6, 11)]]
BOULEVARDS = [[(-7, 2), (-5, 0), (6, 11)], [(7, 2), (5, 0), (-6, 11)], [(-2, 3), (1, 0), (3, 2)]]
GRID = [[(-7, 8), (1, 0), (7, 6)], [(-2, 3), (6, 11)], [(-4, 11), (4, 3)], [(-2, 3), (-4, 1), (-3, 0), (-1, 2)]]
WEST_COAST = [[(7, 2), (5, 0), (-6, 11)], [(7, 10), (-3, 0), (-4, 1), (0, 5)], [(-1, 2), (1, 0), (3, 2)]]
SEAFRONT = [[(-7, 8), (1, 0), (3, 2)], [(-7, 2), (-5, 0), (0, 5), (5, 0), (7, 2)]]

# The course of a river that winds between the two upper rows of lots, in pixels.
RIVER = [(-1700, -60), (-1150, -40), (-900, -80), (-720, -62), (-540, -92), (-360, -48), (-180, -96), (0, -40),
         (180, -96), (360, -48), (540, -92), (720, -62), (900, -80), (1150, -40), (1700, -60)]
