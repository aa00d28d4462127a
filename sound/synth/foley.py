"""The gestures that the effects share, which is what makes them one family."""

import numpy as np

from .drums import hiss, skin
from .dsp import TAU, clock, count, curve, decay, fade, harmonics, hertz, mix, noise, phase
from .instruments import celesta, struck
from .notation import events, pitches

PENTATONIC = [note + 12 * octave for octave in (7, 8) for note in (0, 2, 4, 7, 9)]


def run(instrument, line, step=0.07):
    return mix(*((event.start * step, len(pitches(event.symbol)) ** -0.6, instrument(pitch, event.length * step))
                 for event in events(line) for pitch in pitches(event.symbol)))


def glide(seconds, *path):
    """A soft whistle that slides through the given pitches."""
    return fade(harmonics(phase(hertz(curve(seconds, *path))), [1, 0.12]), seconds / 6, seconds / 2)


def pop(pitch):
    """A bubble that springs up to its pitch."""
    return fade(np.sin(phase(hertz(pitch - 12 * decay(0.14, 0.012)))) * decay(0.14, 0.028))


def knock(pitch):
    wood = struck(pitch, 0.16, [(1, 1, 0.028), (2.4, 0.5, 0.015), (4.1, 0.2, 0.008)], 0.001, 0.03)
    return mix((0, 1, wood), (0, 0.25, hiss(700, 3000, 0.006)))


def thud():
    return mix((0, 1, skin(0.35, 98, 110, 0.07)), (0, 0.4, hiss(200, 1100, 0.04)))


def whoosh(seconds, start, end):
    """Air that sweeps from one frequency to another."""
    sweep = np.sin(phase(np.geomspace(start, end, count(seconds))))
    return 0.6 * noise(seconds, 20, 0.7 * min(start, end)) * sweep * np.hanning(count(seconds))


def sparkle(seconds, seed=0):
    """Glitter: high bells that thin out."""
    times = np.arange(0, seconds, 0.055)
    notes = np.random.default_rng(seed).choice(PENTATONIC[2:9], len(times))
    return mix(*((time, 1 - 0.85 * time / seconds, celesta(int(note), 0.02)) for time, note in zip(times, notes)))


def shutter(pitch):
    return mix((0, 1, hiss(1800, 6000, 0.007)), (0, 0.3, knock(pitch)),
               (0.06, 0.8, hiss(1200, 4500, 0.012)), (0.06, 0.3, knock(pitch - 5)))


def motor(frequencies, throb):
    """A small engine; `throb` is its firings per turn."""
    angle = phase(frequencies)
    return harmonics(angle, [1, 0.7, 0.5, 0.3, 0.2, 0.1, 0.06]) * (0.65 + 0.35 * np.sin(angle * throb)) / 2


def swell(seconds, cycles, depth):
    """A level that starts low and rises a whole number of times, for shaping loops."""
    return 1 - depth * (0.5 + 0.5 * np.cos(TAU * cycles * clock(seconds) / seconds))


def scatter(sounds, seconds, number, seed=0):
    """Spreads `number` of the sounds over the time, unevenly and as if from near and far."""
    chance = np.random.default_rng(seed)
    return mix(*(((place + chance.uniform(0, 0.9)) * seconds / number, chance.uniform(0.35, 1),
                  sounds[chance.integers(len(sounds))]) for place in range(number)))
