"""How music is written down.

A line is a row of `symbol:length` tokens, such as "E5:3 D5 -:2 C5+E5:2": the length is in steps and defaults to
one, "-" rests, "+" joins the notes of a chord and "|" is a bar line.
"""

import re
from typing import NamedTuple

STEPS_PER_BAR = 8
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# The semitones above the root that an accompanist plays; the root is mostly left to the bass.
QUALITIES = {
    "maj7": (0, 4, 7, 11), "maj9": (4, 7, 11, 14), "69": (4, 7, 9, 14),
    "m7": (0, 3, 7, 10), "m9": (3, 7, 10, 14), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "9": (4, 7, 10, 14), "13": (4, 9, 10, 14), "7b9": (4, 7, 10, 13), "sus": (5, 7, 10, 14),
}


class Event(NamedTuple):
    start: float
    length: float
    symbol: str


class Chord(NamedTuple):
    root: int
    intervals: tuple

    def bass(self):
        return placed(self.root, lowest=33)

    def voicing(self, lowest):
        """Every chord is folded into the same octave, so that the voices move by small steps."""
        return sorted(placed(self.root + interval, lowest) for interval in self.intervals)


def placed(note, lowest):
    return lowest + (note - lowest) % 12


def split_name(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def pitches(symbol):
    return [note + 12 * (int(octave) + 1) for note, octave in map(split_name, symbol.split("+"))]


def chord(symbol):
    root, quality = split_name(symbol)
    return Chord(root, QUALITIES[quality])


def events(line):
    position = 0
    for token in line.split():
        if token == "|":
            if position % STEPS_PER_BAR:
                raise ValueError(f"a bar line falls on step {position} of: {line}")
            continue
        symbol, _, length = token.partition(":")
        event = Event(position, float(length or 1), symbol)
        position += event.length
        if symbol != "-":
            yield event


def changes(chart):
    """The chords of a chart such as "Cmaj7 | Dm9 G13", where the chords of a bar share it evenly."""
    for number, bar in enumerate(chart.split("|")):
        length = STEPS_PER_BAR / len(bar.split())
        for place, symbol in enumerate(bar.split()):
            yield Event(number * STEPS_PER_BAR + place * length, length, symbol)
