"""Turns pictures into atlas pages."""

import hashlib
import math
import os
import subprocess
from dataclasses import dataclass

import numpy
from PIL import Image

PAGE_SIZE = 2048
PADDING = 4  # keeps neighbours apart in the half-size copy that the game makes
# What the game's smaller copies and its filtering mix into a pixel reaches this far into the picture, down to the
# third of its size that a small window loads it at.
OPAQUE_INSET = 12
OPAQUE_LEAST = 128


@dataclass
class Cutout:
    """A rendered picture without its transparent margins, and its place on a page."""

    picture: object
    image: Image.Image
    trim: list  # left, top, right, bottom of the image, as fractions of the picture
    opaque: list = None  # the same for a large part that hides what is under it: its middle, if it is sliced
    x: int = 0
    y: int = 0


def render(picture, cache):
    source = picture.svg().encode()
    file = cache / (hashlib.sha1(source).hexdigest() + ".png")
    if not file.exists():
        result = subprocess.run(["rsvg-convert"], input=source, capture_output=True)
        if result.returncode:
            raise ValueError(f"{picture.name}: {result.stderr.decode()}")
        partial = file.with_suffix(f".{os.getpid()}.{id(picture)}")
        partial.write_bytes(result.stdout)
        partial.replace(file)
    return Image.open(file).convert("RGBA")


def cut(picture, image):
    width, height = image.size
    left, top, right, bottom = (not picture.slice and image.getchannel("A").getbbox()) or (0, 0, width, height)
    bounds = max(left - 1, 0), max(top - 1, 0), min(right + 1, width), min(bottom + 1, height)
    trim = [round(side / size, 5) for side, size in zip(bounds, image.size * 2)]
    opaque = _opaque_middle(image, picture) if picture.slice else _opaque(image)
    return Cutout(picture, image.crop(bounds), trim, opaque)


def _opaque_middle(image, picture):
    """The middle of a sliced picture, which is stretched, when it is opaque up to its inset beyond."""
    width, height = image.size
    scale = width / picture.view[2]
    left, top, right, bottom = (round(border * scale) for border in picture.slice)
    if min(left, top, right, bottom) < OPAQUE_INSET:
        return None
    alpha = numpy.array(image.getchannel("A"))
    if not (alpha[top - OPAQUE_INSET:height - bottom + OPAQUE_INSET,
                  left - OPAQUE_INSET:width - right + OPAQUE_INSET] == 255).all():
        return None
    return [round(left / width, 5), round(top / height, 5), round(1 - right / width, 5), round(1 - bottom / height, 5)]


def _opaque(image):
    """The largest upright rectangle about the middle of the image in which every pixel is opaque, less its inset."""
    solid = numpy.array(image.getchannel("A")) == 255
    height, width = solid.shape
    middle_y, middle_x = height // 2, width // 2
    if not solid[middle_y, middle_x]:
        return None
    left, right = middle_x, middle_x + 1
    while left > 0 and solid[middle_y, left - 1]:
        left -= 1
    while right < width and solid[middle_y, right]:
        right += 1
    best, best_area = None, 0
    for share in (1, 0.9, 0.75, 0.5, 0.3):
        x0 = middle_x - round((middle_x - left) * share)
        x1 = middle_x + round((right - middle_x) * share)
        y0, y1 = middle_y, middle_y + 1
        while y0 > 0 and solid[y0 - 1, x0:x1].all():
            y0 -= 1
        while y1 < height and solid[y1, x0:x1].all():
            y1 += 1
        if (x1 - x0) * (y1 - y0) > best_area:
            best, best_area = (x0, y0, x1, y1), (x1 - x0) * (y1 - y0)
    x0, y0, x1, y1 = best[0] + OPAQUE_INSET, best[1] + OPAQUE_INSET, best[2] - OPAQUE_INSET, best[3] - OPAQUE_INSET
    if min(x1 - x0, y1 - y0) < OPAQUE_LEAST:
        return None
    # Rounded inwards.
    return [math.ceil(x0 / width * 1e5) / 1e5, math.ceil(y0 / height * 1e5) / 1e5,
            math.floor(x1 / width * 1e5) / 1e5, math.floor(y1 / height * 1e5) / 1e5]


def _padded(length):
    return length + length % 2 + 2 * PADDING


def _shelve(cutouts, width):
    """Places as many cutouts as fit on one page, row by row; returns them and the page's size."""
    placed, x, y, row_height, right = [], 0, 0, 0, 0
    for cutout in cutouts:
        w, h = map(_padded, cutout.image.size)
        if x and x + w > width:
            x, y, row_height = 0, y + row_height, 0
        if placed and y + h > PAGE_SIZE:
            break
        cutout.x, cutout.y = x + PADDING, y + PADDING
        placed.append(cutout)
        x, row_height = x + w, max(row_height, h)
        right = max(right, x)
    return placed, (right, y + row_height)


def _bleed(pixels):
    """Gives clear pixels their neighbours' colour, so that filtering draws no dark fringe."""
    known = pixels[..., 3] > 0
    for shift, axis in ((1, 0), (-1, 0), (1, 1), (-1, 1)) * 2:
        fresh = numpy.roll(known, shift, axis) & ~known
        pixels[fresh, :3] = numpy.roll(pixels, shift, axis)[fresh, :3]
        known |= fresh
    return pixels


def pages(cutouts):
    """Yields each page's image with the cutouts on it."""
    pending = sorted(cutouts, key=lambda cutout: -cutout.image.height)
    while pending:
        area = sum(_padded(c.image.width) * _padded(c.image.height) for c in pending)
        placed, size = _shelve(pending, min(PAGE_SIZE, max(int(area ** 0.5 * 1.2), 64)))
        pending = pending[len(placed):]
        page = Image.new("RGBA", size)
        for cutout in placed:
            extruded = numpy.pad(numpy.array(cutout.image), ((2, 2), (2, 2), (0, 0)), mode="edge")
            page.paste(Image.fromarray(_bleed(extruded)), (cutout.x - 2, cutout.y - 2))
        yield page, placed
