#!/usr/bin/python3
"""Draws the game's art.

Every folder beside this file, except the studio, is a package whose assets() yields Pictures and
Documents. A package is drawn again only when its sources, or those it imports, have changed.

    art/build.py [PACKAGE...]                       atlases and documents into build/assets
    art/build.py PACKAGE --sheet F [--match TEXT]   a contact sheet of the package's pictures instead
"""

import argparse
import contextlib
import hashlib
import importlib
import json
import os
import re
import shutil
import tempfile
from collections import defaultdict
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from studio import atlas
from studio.assets import Document, Picture

ART = Path(__file__).resolve().parent
PACKAGES = sorted(init.parent.name for init in ART.glob("*/__init__.py") if init.parent.name != "studio")


def fingerprint(package):
    digest, seen, pending = hashlib.sha1(Path(__file__).read_bytes()), set(), [package, "studio"]
    while pending:
        name = pending.pop()
        if name in seen:
            continue
        seen.add(name)
        for file in sorted((ART / name).rglob("*")):
            if file.is_file() and "__pycache__" not in file.parts:
                content = file.read_bytes()
                digest.update(content)
                imported = re.findall(r"^(?:from|import) (\w+)", content.decode(errors="ignore"), re.MULTILINE)
                pending += [other for other in imported if other in PACKAGES]
    return digest.hexdigest()


def render_all(pictures, cache):
    with ThreadPoolExecutor(4) as pool:
        return list(pool.map(lambda picture: atlas.render(picture, cache), pictures))


def describe(cutout, page, page_size):
    picture = cutout.picture
    entry = {"page": page, "pageSize": page_size, "area": [cutout.x, cutout.y, *cutout.image.size],
             "size": picture.view[2:], "trim": cutout.trim, "pivot": picture.pivot}
    if cutout.opaque:
        entry["opaque"] = cutout.opaque
    return {**entry, "slice": picture.slice} if picture.slice else entry


def prepared(file):
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def draw(package, out, cache):
    """Writes the package's atlases and documents; returns the index of its sprites."""
    assets = list(importlib.import_module(package).assets())
    pictures = [asset for asset in assets if isinstance(asset, Picture)]
    folders, sprites = defaultdict(list), {}
    for picture, image in zip(pictures, render_all(pictures, cache)):
        folders[picture.name.rpartition("/")[0]].append(atlas.cut(picture, image))

    for folder, cutouts in folders.items():
        for number, (image, placed) in enumerate(atlas.pages(cutouts)):
            page = f"Atlases/{package}/{folder.replace('/', '.')}.{number}.png"
            image.save(prepared(out / page), compress_level=3)
            for cutout in placed:
                if cutout.picture.name in sprites:
                    raise ValueError(f"{package}: two pictures are named {cutout.picture.name}")
                sprites[cutout.picture.name] = describe(cutout, page, image.size)

    for document in (asset for asset in assets if isinstance(asset, Document)):
        prepared(out / f"{document.path}.json").write_text(json.dumps(document.content))
    print(f"art: {package}, {len(pictures)} pictures")
    return sprites


def drawn(package, source, cache):
    """The cache's folder with this version of the package, which is drawn if it is not there yet."""
    folder = cache / f"{package}-{source}"
    if not folder.exists():
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            out = Path(scratch) / "out"
            sprites = draw(package, out, cache)
            files = sorted(str(file.relative_to(out)) for file in out.rglob("*") if file.is_file())
            index = {"source": source, "files": files, "sprites": sprites}
            prepared(out / "Atlases" / f"{package}.json").write_text(json.dumps(index))
            with contextlib.suppress(OSError):  # another build was first
                out.rename(folder)
    return folder


def build(package, out, cache):
    index_file = out / "Atlases" / f"{package}.json"
    old = json.loads(index_file.read_text()) if index_file.exists() else {"source": None, "files": []}
    source = fingerprint(package)
    if old["source"] != source:
        folder = drawn(package, source, cache)
        for stale in old["files"]:
            (out / stale).unlink(missing_ok=True)
        shutil.copytree(folder, out, dirs_exist_ok=True)


def contact_sheet(packages, match, file, cache, width=1900):
    pictures = [asset for package in packages for asset in importlib.import_module(package).assets()
                if isinstance(asset, Picture) and re.search(match, asset.name)]
    cells, x, y, row_height = [], 0, 0, 0
    for picture, image in zip(pictures, render_all(pictures, cache)):
        image.thumbnail((width, width))
        if x and x + image.width > width:
            x, y, row_height = 0, y + row_height, 0
        cells.append((picture.name, image, x, y))
        x, row_height = x + max(image.width, 6 * len(picture.name)) + 12, max(row_height, image.height + 22)
    sheet = Image.new("RGBA", (width, y + row_height), "#b9a9d6")
    for name, image, x, y in cells:
        sheet.alpha_composite(image, (x, y + 14))
        ImageDraw.Draw(sheet).text((x + 2, y + 2), name, fill="#3b1f4e")
    sheet.save(file)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("packages", nargs="*", default=PACKAGES)
    parser.add_argument("--out", type=Path, default=ART.parent / "build" / "assets")
    parser.add_argument("--sheet", type=Path)
    parser.add_argument("--match", default="", help="a regular expression over picture names")
    options = parser.parse_args()

    cache = Path(os.environ.get("VANTOR_ASSET_CACHE", ART.parent / "build" / "cache")) / "art"
    cache.mkdir(parents=True, exist_ok=True)
    if options.sheet:
        contact_sheet(options.packages, options.match, options.sheet, cache)
        return
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(build, package, options.out, cache) for package in options.packages]:
            job.result()


if __name__ == "__main__":
    main()
