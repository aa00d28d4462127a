"""Oscillators, envelopes, filters and mixing. Times are in seconds, frequencies in hertz."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi


def count(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(pitch):
    """The frequency of a pitch in semitones, where 60 is middle C."""
    return 440 * 2 ** ((pitch - 69) / 12)


def curve(seconds, *values):
    """Passes through evenly spaced values."""
    return np.interp(np.linspace(0, len(values) - 1, count(seconds)), range(len(values)), values)


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def harmonics(angle, weights):
    return sum(weight * np.sin(number * angle) for number, weight in enumerate(weights, 1))


def decay(seconds, time_constant):
    return np.exp(-clock(seconds) / time_constant)


def fade(sound, attack=0.002, release=0.02):
    """Eases both ends to silence, which is what keeps a sound from clicking."""
    position = np.arange(sound.shape[-1])
    ramp = np.minimum(position / count(attack), 1) * np.minimum(position[::-1] / count(release), 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def noise(seconds, low, high, seed=0):
    """A band of noise of unit power. It is made from its spectrum, so it also loops without a seam."""
    length = count(seconds)
    frequencies = np.fft.rfftfreq(length, 1 / RATE) + 1e-6
    band = 1 / np.sqrt((1 + (low / frequencies) ** 6) * (1 + (frequencies / high) ** 6))
    angles = np.random.default_rng([seed, length, low]).uniform(0, TAU, len(band))
    sound = np.fft.irfft(band * np.exp(1j * angles), length)
    return sound / sound.std()


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "highpass", fs=RATE, output="sos"), sound)


def mix(*layers):
    """Sums layers of (start, level, sound)."""
    length = max(count(start) + sound.shape[-1] for start, _, sound in layers)
    total = np.zeros((*layers[0][2].shape[:-1], length))
    for start, level, sound in layers:
        total[..., count(start):count(start) + sound.shape[-1]] += level * sound
    return total


def pan(sound, position):
    """Places a mono sound between left (-1) and right (1) at equal power."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], sound)


def wrap(sound, seconds):
    """Makes a loop: whatever rings on past its end is heard over its beginning."""
    length = count(seconds)
    return mix((0, 0, np.zeros((*sound.shape[:-1], length))),
               *((0, 1, sound[..., start:start + length]) for start in range(0, sound.shape[-1], length)))


def room(seconds, seed):
    """The echo of a hall in which the highs die first."""
    response = (noise(seconds, 220, 2200, seed) * decay(seconds, seconds / 7)
                + 0.6 * noise(seconds, 2200, 7000, seed) * decay(seconds, seconds / 12))
    response = fade(response, attack=0.03, release=0.1)
    return response / np.sqrt(np.sum(response ** 2)) * 0.6


def reverb(sound, amount, seconds=1.2):
    wet = [signal.oaconvolve(channel, room(seconds, side)) for side, channel in enumerate(np.atleast_2d(sound))]
    return mix((0, 1, sound), (0.012, amount, np.squeeze(wet)))
