"""The canvas on which a city is composed, in pixels from the centre of the screen with y down."""

import random

from PIL import Image, ImageDraw

from studio.assets import Picture
from studio.iso import floor
from studio.palette import SHADE, WHITE, dim, lit, mix
from studio.svg import at, clipped, edge, line, linear, oval, path, polygon, radial, rect

from .forms import glow, smooth
from .lattice import LOT, ROAD, VIEW, pixel, stretches

HORIZON = -365
EVERYWHERE = (-1200, -300, 1200, 760)


class Mask:
    """Remembers which pixels are spoken for."""

    def __init__(self):
        self.image = Image.new("1", (2800, 1800))

    def add(self, points):
        ImageDraw.Draw(self.image).polygon([(x + 1400, y + 900) for x, y in points], fill=1)

    def add_diamond(self, x, y, reach):
        self.add([(x - reach, y), (x, y - reach / 2), (x + reach, y), (x, y + reach / 2)])

    def touches(self, x, y, reach=1, above=1, below=1):
        return bool(self.image.crop((x + 1400 - reach, y + 900 - above, x + 1400 + reach, y + 900 + below)).getbbox())


class City:
    def __init__(self, name, folder, streets):
        self.name, self.folder, self.streets = name, f"cities/{folder}", streets
        self.random = random.Random(name)
        self.terrain, self.standing, self.lights, self.actors = [], [], [], []
        self.paved, self.wet, self.taken = Mask(), Mask(), Mask()
        for spot in streets.lots:
            self.paved.add_diamond(*pixel(*spot), LOT + 4)
        for stretch in stretches(streets.plan):
            (x0, y0), (x1, y1) = (pixel(*spot) for spot in stretch)
            half = ROAD / 2 + 4
            self.paved.add([(x0, y0 - half), (x1, y1 - half), (x1, y1 + half), (x0, y0 + half)])
            self.paved.add_diamond(x0, y0, 2 * half)

    def paint(self, *parts):
        """Art that lies under the roads, in the order given."""
        self.terrain += parts

    def land(self, far, near, top=HORIZON):
        """The ground up to `top`, mottled so that no stretch of it is flat."""
        between = self.random.uniform
        self.paint(rect(-1200, top, 2400, 720 - top, linear((0, far), (0.25, mix(far, near, 0.7)), (1, near))))
        for _ in range(110):
            tone = self.random.choice([lit(near, 0.45), dim(near, 0.16)])
            patch = floor(0, rect(0, 0, between(50, 170), between(40, 130), tone, 24, opacity=0.2))
            self.paint(at(between(-1200, 1200), between(top + 10, 700), patch))
        for _ in range(420):
            tuft = line("M-4 0l-2 -4M0 0v-6M4 0l2 -4", dim(near, 0.2), 1.4, opacity=0.4)
            self.paint(at(between(-1200, 1200), between(top + 60, 720), tuft))

    def patch(self, outline, fill, **attributes):
        self.paint(polygon(smooth(outline), fill, **attributes))

    def water(self, outline, colour, bank, beach=False):
        """A sea, lake or river, inside a sandy beach or a stone quay."""
        shore = smooth(outline)
        self.wet.add(shore)
        self.taken.add(shore)
        if beach:
            rims = [(96, lit(colour, 0.4), 0.35), (50, lit(colour, 0.55), 0.55), (10, WHITE, 0.9)]
            self.paint(polygon(shore, bank, **edge(84, bank)), polygon(shore, bank, **edge(18, dim(bank, 0.08))))
            rim = "".join(polygon(shore, "none", opacity=alpha, **edge(width, tone)) for width, tone, alpha in rims)
        else:
            self.paint(polygon(shore, bank, **edge(18, bank)))
            rim = (at(0, 16, polygon(shore, "none", opacity=0.2, **edge(20, SHADE)))
                   + at(0, 5, polygon(shore, "none", **edge(10, dim(bank, 0.28)))))
        surface = polygon(shore, linear(lit(colour, 0.12), dim(colour, 0.06)))
        self.paint(clipped(polygon(shore, WHITE), surface, self.ripples(shore), rim))

    def ripples(self, shore):
        xs, ys = zip(*shore)
        between, count = self.random.uniform, int((max(xs) - min(xs)) * (max(ys) - min(ys)) / 2200)
        strokes = (f"M{between(min(xs), max(xs)):.0f} {between(min(ys), max(ys)):.0f}h{between(6, 26):.0f}"
                   for _ in range(count))
        return line("".join(strokes), WHITE, 2, opacity=0.35)

    def sea_to_horizon(self, colour, sun_x=None):
        """Open water behind the top row; the land is laid over it."""
        band = [(-1200, HORIZON - 15), (1200, HORIZON - 15), (1200, -280), (-1200, -280)]
        self.paint(polygon(band, linear(dim(colour, 0.15), lit(colour, 0.35))), self.ripples(band))
        if sun_x is not None:
            self.paint(*(oval(sun_x + k % 3 * 5 - 5, HORIZON - 11 + 7 * k, 56 - 4 * k, 1.8, "#fff0c2", opacity=0.8)
                         for k in range(9)))

    def lay(self, x, y, art, reach=120):
        """A garden, field or square, drawn flat around its own origin."""
        self.taken.add_diamond(x, y, reach)
        self.paint(at(x, y, floor(0, art)))

    def fill_blocks(self, fillings):
        for spot, fill in fillings.items():
            fill(self, *pixel(*spot))

    def put(self, x, y, art, scale=1, reach=20, flip=False):
        """Something that stands on the ground; nearer things hide farther ones."""
        self.taken.add_diamond(x, y, reach)
        self.standing.append((y, at(x, y, art, scale=scale, flip=flip)))

    def landmark(self, x, y, art, scale=1, reach=80):
        """Stands something important and keeps the view of it clear."""
        self.taken.add_diamond(x, y + 25, reach)
        self.paint(glow(x + reach * 0.25, y + 4, reach * 1.2, SHADE, 0.35, squash=0.42))
        self.put(x, y, art, scale, reach)

    def scatter(self, kinds, count, area=EVERYWHERE, reach=16, height=50):
        """Stands up to `count` things on free ground where they hide no road. A kind draws one from a generator."""
        for _ in range(count * 25):
            x, y = self.random.randint(area[0], area[2]), self.random.randint(area[1], area[3])
            hides_road = self.paved.touches(x, y, reach * 0.7, height, reach / 3)
            if hides_road or self.taken.touches(x, y, reach * 0.7, max(8, height / 2), max(8, reach / 3)):
                continue
            distance = min(1, 1 + (y + 250) / 260)
            self.put(x, y, self.random.choice(kinds)(self.random), distance * self.random.uniform(0.85, 1.1), reach)
            count -= 1
            if not count:
                return

    def outskirts(self, house, count=16, back=30):
        """Houses keep to the edges, where nobody takes them for plots."""
        for area in ((-1220, -290, -900, 740), (900, -290, 1220, 740), (-900, 500, 900, 760)):
            self.scatter([house], count, area, reach=58, height=62)
        if back:
            self.scatter([house], back, (-1200, -345, 1200, -295), reach=40, height=10)

    def line_streets(self, art):
        """Stands a lamp or a tree at intervals on the far pavement of every road."""
        for stretch in stretches(self.streets.plan):
            (x0, y0), (x1, y1) = (pixel(*spot) for spot in stretch)
            count = abs(x1 - x0) // 90
            for k in range(count):
                x, y = x0 + (x1 - x0) * (k + 0.5) / count, y0 + (y1 - y0) * (k + 0.5) / count - 29
                if not self.paved.touches(x, y, 2, 44) and not self.taken.touches(x, y):
                    self.put(x, y, art, reach=10)

    def nightfall(self, colour, strength):
        """Dims all but the sky and the lots; lights added later shine through."""
        lots = "".join("M{} {}l{r} {h}l{r} -{h}l-{r} -{h}z".format(x - LOT, y, r=LOT, h=LOT / 2)
                       for x, y in (pixel(*spot) for spot in self.streets.lots))
        dusk = linear((0, colour, 0), (0.16, colour, strength))
        self.lights.append(path(f"M-1200 -480H1200V720H-1200z{lots}", dusk, fill_rule="evenodd",
                                style="mix-blend-mode:multiply"))

    def animate(self, x, y, actor, scale=1):
        self.actors.append((x, y, scale, actor))

    def backdrop(self):
        vignette = radial((0.6, SHADE, 0), (1, SHADE, 0.14), centre=(0.5, 0.35), radius=0.75)
        standing = (art for _, art in sorted(self.standing, key=lambda thing: thing[0]))
        body = [*self.terrain, self.streets.draw(self.wet.touches), *standing, *self.lights, rect(*VIEW, vignette)]
        return Picture(f"{self.folder}/ground", VIEW, "".join(body))
