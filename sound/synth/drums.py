"""Percussion. Each drum is one fixed sound."""

from functools import cache

import numpy as np

from .dsp import decay, fade, mix, noise, phase
from .instruments import struck


def skin(seconds, frequency, bend, ring):
    """A drumhead, which starts `bend` hertz sharp."""
    return fade(np.sin(phase(frequency + bend * decay(seconds, 0.022))) * decay(seconds, ring), 0.001, 0.04)


def hiss(low, high, ring, attack=0.001):
    seconds = 6 * ring + attack
    return fade(noise(seconds, low, high) * decay(seconds, ring), attack, ring) / 3


@cache
def soft_kick():
    return skin(0.3, 58, 45, 0.07)


@cache
def kick():
    return mix((0, 1, skin(0.3, 52, 150, 0.085)), (0, 0.12, hiss(1200, 4500, 0.005)))


@cache
def rim():
    return mix((0, 1, struck(72, 0.1, [(1, 1, 0.014), (2.3, 0.7, 0.01), (3.6, 0.4, 0.007)], 0.001, 0.02)),
               (0, 0.4, hiss(1500, 5000, 0.005)))


@cache
def clap():
    hand = hiss(900, 3500, 0.006)
    return mix((0, 0.7, hand), (0.009, 0.8, hand), (0.019, 1, hiss(900, 4500, 0.04)))


@cache
def shaker():
    return hiss(4500, 9500, 0.025, attack=0.014)


@cache
def closed_hat():
    return hiss(7000, 12000, 0.014)


@cache
def open_hat():
    return hiss(6000, 11500, 0.06, attack=0.003)


@cache
def cymbal():
    return hiss(4000, 10000, 0.35, attack=0.004)


@cache
def high_conga():
    return skin(0.25, 294, 50, 0.045)


@cache
def low_conga():
    return skin(0.35, 196, 35, 0.075)
