"""Pitched instruments: each turns a pitch and the time for which it is held into a sound."""

from functools import cache

import numpy as np

from .dsp import TAU, clock, decay, fade, harmonics, hertz, lowpass, noise, phase

HIGHEST_PARTIAL = 11000


def struck(pitch, seconds, modes, attack=0.002, release=0.08):
    """A body that rings in modes of (frequency ratio, level, decay time)."""
    angle = TAU * hertz(pitch) * clock(seconds)
    return fade(sum(level * np.sin(ratio * angle) * decay(seconds, ring) for ratio, level, ring in modes
                    if ratio == 1 or ratio * hertz(pitch) < HIGHEST_PARTIAL), attack, release)


def vibrato(pitch, seconds, depth, speed=5.2):
    """The phase of a note whose vibrato, `depth` semitones wide, grows as it is held."""
    time = clock(seconds)
    return phase(hertz(pitch + depth * np.minimum(time / 0.5, 1) * np.sin(TAU * speed * time)))


def sawtooth(angle, pitch, brightness):
    numbers = np.arange(1, min(24, int(HIGHEST_PARTIAL / hertz(pitch))) + 1)
    return harmonics(angle, np.exp(-numbers * hertz(pitch) / brightness) / numbers)


@cache
def marimba(pitch, held):
    return struck(pitch, held + 0.3, [(1, 1, 0.11), (4, 0.25, 0.03), (9.9, 0.06, 0.01)])


@cache
def celesta(pitch, held):
    ring = 0.1 + held / 2
    return struck(pitch, 5 * ring, [(1, 1, ring), (2, 0.22, ring / 2), (3, 0.08, ring / 3), (5.4, 0.06, 0.025)])


@cache
def coin(pitch, held):
    ring = 0.035 + held / 3
    return struck(pitch, 6 * ring, [(1, 1, ring), (2.01, 0.3, ring * 0.7), (2.76, 0.25, ring / 2), (5.4, 0.1, 0.02)])


@cache
def vibraphone(pitch, held):
    seconds = held + 0.3
    bar = struck(pitch, seconds, [(1, 1, 0.9), (2, 0.05, 0.4), (4, 0.2, 0.16), (10, 0.04, 0.03)], release=0.3)
    return bar * (0.86 + 0.14 * np.cos(TAU * 4.6 * clock(seconds)))


@cache
def guitar(pitch, held):
    """A nylon string, plucked a fifth of the way along."""
    modes = [(n, np.sin(n * np.pi * 0.19) / n ** 1.2, 0.9 / (1 + 0.45 * n)) for n in range(1, 15)]
    return struck(pitch, held + 0.07, modes, attack=0.003)


@cache
def electric_piano(pitch, held):
    seconds = held + 0.12
    angle = TAU * hertz(pitch) * clock(seconds)
    tine = np.sin(angle + (0.4 + 1.3 * decay(seconds, 0.25)) * np.sin(angle))
    return fade(tine * decay(seconds, 1.1) + 0.05 * np.sin(7 * angle) * decay(seconds, 0.04), 0.003, 0.12)


@cache
def house_piano(pitch, held):
    modes = [(n * (1 + 0.0003 * n * n), 1 / n ** 0.9, 0.7 / n ** 0.6) for n in range(1, 12)]
    return struck(pitch - 0.03, held + 0.04, modes) + struck(pitch + 0.04, held + 0.04, modes)


@cache
def upright_bass(pitch, held):
    modes = [(1, 1, 0.7), (2, 0.6, 0.4), (3, 0.3, 0.22), (4, 0.14, 0.13), (5, 0.07, 0.08)]
    return struck(pitch, held + 0.02, modes, attack=0.007, release=0.06)


@cache
def disco_bass(pitch, held):
    return struck(pitch, held, [(n, 1 / n, 0.6 / n) for n in range(1, 18)], attack=0.004, release=0.03)


@cache
def flute(pitch, held):
    seconds = held + 0.05
    tone = harmonics(vibrato(pitch, seconds, 0.13), [1, 0.28, 0.1, 0.03])
    breath = noise(seconds, 1200, 4000, pitch) * (0.012 + 0.05 * decay(seconds, 0.05))
    return fade((tone + breath) * (0.7 + 0.3 * decay(seconds, 0.5)), 0.045, 0.1)


@cache
def strings(pitch, held):
    seconds = held + 0.2
    players = [(-0.08, 4.7), (0, 5.3), (0.07, 5.9)]
    section = sum(sawtooth(vibrato(pitch + detune, seconds, 0.07, speed) + speed, pitch, 3000)
                  for detune, speed in players)
    return fade(section / 2, min(0.3, held / 4), 0.25)


@cache
def brass(pitch, held):
    seconds = held + 0.06
    horns = sum(sawtooth(vibrato(pitch + detune, seconds, 0.1), pitch, 4000) for detune in (-0.04, 0.04))
    blare = 0.3 + 0.7 * decay(seconds, 0.18)
    return fade(0.6 * (blare * horns + (1 - blare) * 0.7 * lowpass(horns, 1100)), 0.02, 0.08)


@cache
def synth_lead(pitch, held):
    modes = [(n, (1 if n % 2 else 0.45) / n, 0.7 / n) for n in range(1, 10)]
    return sum(struck(pitch + detune, held + 0.08, modes, attack=0.004) for detune in (-0.05, 0.05)) / 2
