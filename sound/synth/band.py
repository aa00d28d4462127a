"""Performs scores. A step is an eighth note; each player yields (start step, accent, sound) for a section."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from .dsp import mix, pan, reverb
from .mastering import at_loudness
from .notation import STEPS_PER_BAR, changes, chord, events, pitches


@dataclass(frozen=True)
class Section:
    chart: str
    players: list

    @property
    def steps(self):
        return STEPS_PER_BAR * len(self.chart.split("|"))

    def chord_under(self, event):
        middle = event.start + event.length / 2
        return chord([change for change in changes(self.chart) if change.start <= middle][-1].symbol)

    def repeated(self, line):
        for offset in range(0, self.steps, STEPS_PER_BAR * len(line.split("|"))):
            for event in events(line):
                if offset + event.start < self.steps:
                    yield event._replace(start=offset + event.start)


@dataclass(frozen=True)
class Player:
    instrument: Callable
    line: str = ""
    decibels: float = 0  # Loudness within the band.
    side: float = 0
    space: float = 0.4  # How much goes to the reverb.
    transpose: int = 0


class Melody(Player):
    """Plays its line of notes once."""

    def play(self, section, step):
        for event in events(self.line):
            accent = 1 if event.length > 1 else 0.8
            for pitch in pitches(event.symbol):
                yield event.start, accent, self.instrument(pitch + self.transpose, event.length * step)


class Chords(Player):
    """Strums the chart in the rhythm of its line ("X" strong, "x" light), or holds each chord if it has none."""

    def play(self, section, step):
        for event in section.repeated(self.line) if self.line else changes(section.chart):
            accent = 0.7 if event.symbol == "x" else 1
            for string, pitch in enumerate(section.chord_under(event).voicing(55 + self.transpose)):
                yield event.start + 0.025 * string, accent, self.instrument(pitch, event.length * step)


class Arpeggio(Player):
    """Picks single notes of the chord, numbered from the lowest."""

    def play(self, section, step):
        for event in section.repeated(self.line):
            pitch = section.chord_under(event).voicing(67 + self.transpose)[int(event.symbol) - 1]
            yield event.start, 1, self.instrument(pitch, event.length * step)


class Bass(Player):
    """Plays the root ("1"), fifth ("5") and octave ("8") of each chord."""

    def play(self, section, step):
        for event in section.repeated(self.line):
            pitch = section.chord_under(event).bass() + {"1": 0, "5": 7, "8": 12}[event.symbol]
            yield event.start, 1 if event.symbol == "1" else 0.8, self.instrument(pitch, event.length * step)


class Drum(Player):
    """Repeats a grid of sixteenth notes: "X" strong, "x" light, "." silent."""

    def play(self, section, step):
        grid = self.line.replace(" ", "")
        for sixteenth in range(2 * section.steps):
            if accent := {"X": 1, "x": 0.5, ".": 0}[grid[sixteenth % len(grid)]]:
                yield sixteenth / 2, accent, self.instrument()


@dataclass(frozen=True)
class Song:
    tempo: float
    sections: list
    loops: bool = False
    looseness: float = 0.008  # The most seconds by which a note may be late.

    @property
    def step(self):
        return 30 / self.tempo

    @property
    def seconds(self):
        return self.step * sum(section.steps for section in self.sections)

    def perform(self):
        chance, start, dry, sent = np.random.default_rng(1), 0, [], []
        for section in self.sections:
            takes = [(player, self._take(player, section, chance)) for player in section.players]
            dry.append((start, 1, mix(*((0, 1 - player.space, take) for player, take in takes))))
            sent.append((start, 1, mix(*((0, player.space, take) for player, take in takes))))
            start += section.steps * self.step
        return mix((0, 1, mix(*dry)), (0, 1, reverb(mix(*sent), 1, seconds=1.9)))

    def _take(self, player, section, chance):
        notes = [(start * self.step + chance.uniform(0, self.looseness), accent * chance.uniform(0.85, 1), sound)
                 for start, accent, sound in player.play(section, self.step)]
        return pan(at_loudness(mix(*notes), player.decibels), player.side).astype(np.float32)
