"""Facades are functions that draw flat art on a Wall. A storey layers as many as it likes."""

from studio.palette import CREAM, GOLD, INK, LEAF, PINK, SHADE, SKY, TEAL, VIOLET, WHITE, dim, lit
from studio.svg import at, circle, clipped, edge, line, linear, path, polygon, rect, star, text

GLASS = linear("#d9f6ff", "#6fc3fa", "#4a8ee8")
LAMPLIT = linear("#fffbe0", "#ffd27a")
DUSK = linear("#40287a", "#c04fb0", "#ffb36b")
ROSE = linear("#ffeaf6", "#ff9ccb")
CANDY = (PINK, TEAL, GOLD, VIOLET, SKY)


def bays(wall, pitch, margin=0):
    """The centres of as many evenly spread bays as fit."""
    room = wall.width - 2 * margin
    count = max(1, round(room / pitch)) if room > pitch * 0.5 else 0
    return [margin + room * (k + 0.5) / count for k in range(count)]


def arch(x, y, width, height, fill, **attributes):
    radius = width / 2
    return path(f"M{x - radius} {y + height}V{y + radius}a{radius} {radius} 0 0 1 {width} 0V{y + height}z", fill,
                **attributes)


def pane(x, y, width, height, fill, **attributes):
    return rect(x - width / 2, y, width, height, fill, 1, **attributes)


def porthole(x, y, width, height, fill, **attributes):
    return circle(x, y + height / 2, width / 2, fill, **attributes)


def only(index, *facades):
    """Restricts facades to one of the visible walls, counted from the left."""
    return lambda wall: "".join(facade(wall) for facade in facades) if wall.index == index else ""


def windows(shape=pane, pitch=19, size=(11, 17), frame=WHITE, glass=GLASS, storey=28, sill=None):
    """Rows of windows, some of them lit. `sill` draws something under each."""
    width, height = size

    def draw(wall):
        rows = max(1, round(wall.height / storey))
        parts = []
        for row in range(rows):
            y = wall.height * (row + 0.5) / rows - height / 2
            for k, x in enumerate(bays(wall, pitch, 2)):
                fill = LAMPLIT if (k * 2 + row * 3 + wall.index) % 5 == 1 else glass
                parts += [shape(x + 0.6, y + 1.4, width + 2, height, SHADE, opacity=0.22),
                          shape(x, y, width, height, fill, **edge(1.5, frame)),
                          line(f"M{x} {y + height / 2 - width / 2}v{width}m{-width / 2} {-width / 2}h{width}",
                               frame, 0.7),
                          at(x, y + height, sill(width)) if sill else ""]
        return "".join(parts)
    return draw


def window_box(width):
    blooms = (circle(x * width, -1.6 - k % 2, 1.5, (PINK, WHITE, GOLD)[k % 3])
              for k, x in enumerate((-0.45, -0.15, 0.15, 0.45)))
    return rect(-width / 2 - 2, -2.5, width + 4, 5, dim(LEAF, 0.12), 2.5) + "".join(blooms)


def balconet(width):
    bars = "".join(f"M{x * width - 1} -5v6" for x in (-0.6, -0.3, 0, 0.3, 0.6))
    return (rect(-width * 0.7 - 1, 0, width * 1.4, 2.4, WHITE)
            + line(f"M{-width * 0.6 - 1} -5h{width * 1.2}" + bars, INK, 0.8))


def gleam(x, y, width, height):
    streaks = (path(f"M{x + start} {y + height}l{height * 0.6} {-height}h{thick}l{-height * 0.6} {height}z", WHITE,
                    opacity=0.3) for k in range(int(width // 44) + 1)
               for start, thick in ((k * 44 + 2, 8), (k * 44 + 13, 2.5)))
    return clipped(rect(x, y, width, height, WHITE), *streaks)


def glazing(glass=GLASS, frame=WHITE, pitch=13, top=4, bottom=4, storey=None):
    """Bands of glass from corner to corner, one to a storey."""
    def draw(wall):
        rows = max(1, round(wall.height / storey)) if storey else 1
        height = wall.height / rows - top - bottom
        panes = max(1, round(wall.width / pitch))
        parts = []
        for y in (top + row * wall.height / rows for row in range(rows)):
            mullions = "".join(f"M{wall.width * k / panes} {y}v{height}" for k in range(panes + 1))
            parts += [rect(0, y, wall.width + 0.4, height, glass),
                      gleam(0, y, wall.width, height) if wall.width > 15 else "",
                      line(f"{mullions}M0 {y}h{wall.width}M0 {y + height}h{wall.width}", frame, 1)]
        return "".join(parts)
    return draw


def band(y, height, colour):
    """A course of colour. A negative y counts from the foot of the wall."""
    return lambda wall: rect(0, y % wall.height, wall.width + 0.4, height, colour)


def stripes(colour, pitch=10):
    return lambda wall: "".join(rect(x - pitch / 4, 0, pitch / 2, wall.height, colour) for x in bays(wall, pitch))


def courses(pitch=5, joints=0):
    """Boards, or bricks when they have joints."""
    def draw(wall):
        rows = range(1, int(wall.height / pitch) + 1)
        beds = "".join(f"M0 {row * pitch}h{wall.width}" for row in rows)
        ends = "".join(f"M{x + row % 2 * joints / 2 - joints / 4} {row * pitch}v{-pitch}"
                       for row in rows for x in bays(wall, joints)) if joints else ""
        return line(beds + ends, dim(wall.colour, 0.3), 0.7, opacity=0.6)
    return draw


def quilting(pitch=13, stud=GOLD):
    def draw(wall):
        height = wall.height
        seams = "".join(f"M{x} 0l{height} {height}M{x + height // pitch * pitch} 0l{-height} {height}"
                        for x in range(-int(height // pitch + 1) * pitch, int(wall.width) + pitch, pitch))
        studs = (circle(x, y, 1.1, stud) for x in range(0, int(wall.width) + 1, pitch)
                 for y in range(0, int(height) + 1, pitch))
        return clipped(rect(0, 0, wall.width, height, WHITE), line(seams, dim(wall.colour, 0.25), 1), *studs)
    return draw


def spiral(*colours):
    """A barber's twist, for round towers."""
    def draw(wall):
        turns = (polygon([(0, y), (wall.width + 0.5, y - 3), (wall.width + 0.5, y + 3.5), (0, y + 6.5)],
                         colours[k % len(colours)])
                 for k in range(int(wall.height / 13) + 5) for y in [k * 13 - 3 * wall.index - 6])
        return clipped(rect(0, 0, wall.width + 0.5, wall.height, WHITE), *turns)
    return draw


def columns(colour=WHITE, pitch=16, behind=None, capital=GOLD):
    def draw(wall):
        count = max(1, round(wall.width / pitch))
        shaft = linear(lit(colour, 0.6), colour, dim(colour, 0.25), end=(1, 0))
        parts = [rect(2, 2, wall.width - 4, wall.height - 2, behind)] if behind else []
        for x in (3 + (wall.width - 6) * k / count for k in range(count + 1)):
            parts += [rect(x - 2.6, 0, 5.2, wall.height, shaft), rect(x - 3.6, 1, 7.2, 3, capital, 1),
                      rect(x - 3.6, wall.height - 3, 7.2, 3, colour)]
        return "".join(parts)
    return draw


def arcade(glass=LAMPLIT, frame=WHITE, pitch=19, top=6):
    def draw(wall):
        width = min(pitch - 6, wall.width - 5)
        return "".join(arch(x, top, width, wall.height - top - 1, glass, **edge(1.8, frame))
                       + line(f"M{x} {top}V{wall.height - 1}M{x - width / 2} {top + width / 2}h{width}", frame, 0.7)
                       for x in bays(wall, pitch, 1))
    return draw


def swags(colour, pitch=12, bead=WHITE):
    def draw(wall):
        centres = bays(wall, pitch)
        half = wall.width / max(1, len(centres)) / 2
        return "".join(path(f"M{x - half} 0q{half} 12 {2 * half} 0z", colour) + circle(x + half, 2.5, 1.5, bead)
                       for x in centres)
    return draw


def bulbs(y=3, pitch=7):
    return lambda wall: "".join(circle(x, y, 2.6, GOLD, opacity=0.5) + circle(x, y, 1.4, "#fffbe0")
                                for x in bays(wall, pitch))


def awning(colour, other=WHITE, y=15, reach=7):
    def draw(wall):
        count = max(2, round(wall.width / 8))
        step, dx, dy = wall.width / count, wall.out[0] * reach, wall.out[1] * reach + 3
        parts = [rect(0, y, wall.width, dy + 3, SHADE, opacity=0.2)]
        for k in range(count):
            cloth, x = (colour, other)[k % 2], k * step
            parts += [path(f"M{x} {y}h{step + 0.3}l{dx} {dy}h{-step - 0.3}z", cloth),
                      path(f"M{x + dx} {y + dy}v1a{step / 2} 3 0 0 0 {step} 0v-1z", dim(cloth, 0.14))]
        return "".join(parts)
    return draw


def door(x, foot, frame=GOLD, height=23):
    return (arch(x, foot - height, 16, height, DUSK, **edge(2, frame))
            + line(f"M{x} {foot - height}v{height}m-2.5 -11v4m5 0v-4", frame, 1))


def entrance(frame=GOLD, height=23):
    return lambda wall: door(wall.width / 2, wall.height, frame, height)


def shopfront(frame=WHITE, top=17):
    """Lit display windows with a gown or a stand of goods in each."""
    def goods(k):
        colour = CANDY[k % len(CANDY)]
        if k % 2:
            return (rect(-6, -3, 12, 3, WHITE) + rect(-5, -9, 4, 6, colour, 1)
                    + rect(1, -7.5, 4, 4.5, CANDY[(k + 2) % len(CANDY)], 1))
        return path("M-2.4 -13h4.8l-1 4l3.6 9h-10l3.6 -9z", colour) + circle(0, -15, 1.7, INK)

    def draw(wall):
        height, centres = wall.height - top - 3, bays(wall, 21, 2)
        width = (wall.width - 4) / max(1, len(centres)) - 4
        return "".join(pane(x, top, width, height, LAMPLIT, **edge(1.6, frame))
                       + at(x, top + height - 1, goods(k + 2 * wall.index)) for k, x in enumerate(centres))
    return draw


def sign(words, board, ink=WHITE, y=2, size=11, rim=GOLD, proud=3.5):
    """A name board. It stands proud of the wall, clear of the cornice above."""
    def draw(wall):
        letters = min(size, (wall.width - 8) / (0.68 * len(words)))
        width = 0.68 * letters * len(words) + 9
        return at(wall.width / 2 + wall.out[0] * proud, y + wall.out[1] * proud,
                  rect(-width / 2, 0, width, size + 2.5, board, 4, **edge(1.2, rim)),
                  text(0, size / 2 + 1.2 + letters * 0.36, words, letters, ink, outline=board))
    return draw


def posters(top=5, pitch=22):
    """Framed portraits of the stars of the day."""
    def draw(wall):
        height, parts = min(26, wall.height - top - 4), []
        for k, x in enumerate(bays(wall, pitch, 2)):
            colour, hair = CANDY[(k + 2 * wall.index) % len(CANDY)], (INK, GOLD, "#b5502e")[(k + wall.index) % 3]
            parts += [pane(x, top, 16, height, linear(lit(colour), colour), **edge(1.4, CREAM)),
                      at(x, top + height - 0.7, rect(-5, -height * 0.78, 10, height * 0.55, hair, 5),
                         circle(0, -height * 0.52, 3.4, "#ffd2b0"), path("M-6 0q6 -13 12 0z", WHITE),
                         star(5, -height + 4, 2.4, WHITE))]
        return "".join(parts)
    return draw


def loudspeakers(rim, pitch=30):
    def draw(wall):
        radius = min(pitch, wall.height, wall.width) / 2 - 3
        rows = max(1, int(wall.height // pitch))
        return "".join(at(x, wall.height * (row + 0.5) / rows, circle(0, 0, radius, "#1f1238", **edge(2, rim)),
                          circle(0, 0, radius * 0.62, "#4b3380", **edge(0.8, lit(rim))),
                          circle(0, 0, radius * 0.26, rim))
                       for x in bays(wall, pitch) for row in range(rows))
    return draw


def piano_keys(wall):
    centres = bays(wall, 7)
    return band(0, 14, WHITE)(wall) + "".join(
        line(f"M{x} 0v14", INK, 0.5) + (rect(x - 2, 0, 4, 8.5, INK) if k % 7 not in (2, 6) else "")
        for k, x in enumerate(centres))


def equaliser(wall):
    rows = int((wall.height - 4) // 4)
    return "".join(rect(x - 2.7, wall.height - 5 - 4 * row, 5.4, 2.8, (TEAL, SKY, PINK, GOLD)[4 * row // rows])
                   for k, x in enumerate(bays(wall, 7.5, 2)) for row in range(rows - (k * k + wall.index) % 5 % rows))
