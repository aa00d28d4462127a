"""Brings clips to their loudness and under the ceiling, and gathers them into banks."""

import numpy as np
from scipy import ndimage

from .dsp import count, fade, gain, highpass, reverb, wrap

CEILING = gain(-4)  # Room for the encoder's overshoot, and for effects that play over the music.


def loudness(sound):
    """Decibels below full scale of the loudest fifth of a second, with the deep bass discounted as ears do."""
    window = count(0.2)
    power = np.mean(np.atleast_2d(highpass(sound, 120, order=1)) ** 2, axis=0)
    return 10 * np.log10(ndimage.uniform_filter1d(power, window, mode="constant").max())


def at_loudness(sound, decibels):
    return sound * gain(decibels - loudness(sound))


def limit(sound):
    """Turns the level down smoothly around any peak that would pass the ceiling."""
    window = count(0.008)
    allowed = CEILING / np.maximum(np.abs(np.atleast_2d(sound)).max(axis=0), CEILING)
    held = ndimage.minimum_filter1d(allowed, 2 * window + 1, mode="wrap")
    return sound * ndimage.uniform_filter1d(held, window, mode="wrap")


def trim(sound):
    """Drops the inaudible tail, which would only keep one of the game's few effect sources busy."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(-46))
    return sound[:audible[-1] + count(0.02)]


def start_gently(loop):
    """Turns a loop by a moment so that it starts, and joins, where its wave is low and level."""
    opening = loop[:count(0.1)]
    return np.roll(loop, -np.argmin(np.abs(opening) + 8 * np.abs(np.gradient(opening))))


def master_effect(sound, decibels, space):
    sound = trim(highpass(reverb(sound, space, seconds=0.9), 45))
    return fade(limit(at_loudness(sound, decibels)), attack=0.002, release=0.03)


def master_loop(sound, decibels, seconds):
    ringing = highpass(np.pad(sound, (0, count(0.3))), 45)
    return start_gently(limit(at_loudness(wrap(ringing, seconds), decibels)))


def master_song(sound, decibels, seconds, loops):
    sound = highpass(sound, 32)
    if loops:  # The seam lies on a downbeat, which hides the instant of silence that lets it start cleanly.
        return fade(limit(at_loudness(wrap(sound, seconds), decibels)), attack=0.002, release=0.003)
    return fade(limit(at_loudness(sound[:, :count(seconds)], decibels)), attack=0.004, release=0.8)


class Bank:
    """A set of clips. The decorators add a clip under the name of the function that makes it."""

    def __init__(self):
        self._clips = {}

    def effect(self, decibels, space=0.25, name=None):
        def add(make):
            self._clips[name or make.__name__] = lambda: master_effect(make(), decibels, space)
        return add

    def loop(self, decibels, seconds):
        def add(make):
            self._clips[make.__name__] = lambda: master_loop(make(seconds), decibels, seconds)
        return add

    def song(self, name, song, decibels):
        self._clips[name] = lambda: master_song(song.perform(), decibels, song.seconds, song.loops)

    def render(self):
        return ((name, make()) for name, make in self._clips.items())
