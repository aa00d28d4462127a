#!/usr/bin/python3
"""Lays the pictures in a folder out on one contact sheet: shots.py FOLDER SHEET.png"""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

COLUMNS, CELL, CAPTION = 6, (400, 225), 16

folder, sheet_file = map(Path, sys.argv[1:])
files = sorted(folder.rglob("*.png"))
sheet = Image.new("RGB", (COLUMNS * CELL[0], -(-len(files) // COLUMNS) * (CELL[1] + CAPTION)), "#3b1f4e")
for number, file in enumerate(files):
    left, top = number % COLUMNS * CELL[0], number // COLUMNS * (CELL[1] + CAPTION)
    picture = Image.open(file)
    picture.thumbnail((CELL[0] - 4, CELL[1]))
    sheet.paste(picture, (left, top + CAPTION))
    ImageDraw.Draw(sheet).text((left + 2, top + 3), str(file.relative_to(folder).with_suffix("")), fill="white")
sheet.save(sheet_file)
print(f"{len(files)} pictures in {folder}, and all together in {sheet_file}")
