"""The map's music and ambience. The loops divide the music's length, because all three restart together."""

from scores import boulevard, poolside
from synth.dsp import curve, fade, lowpass, mix, noise, reverb
from synth.foley import glide, scatter, swell, whoosh
from synth.mastering import Bank

AMBIENCE_SECONDS = boulevard.SONG.seconds / 4

bank = Bank()
bank.song("map_music", boulevard.SONG, -20)
bank.song("casual_music", poolside.SONG, -20)


def birdsong(chirps, gap, *path):
    return mix(*((chirp * gap, 1 - 0.12 * chirp, glide(gap * 0.7, *path)) for chirp in range(chirps)))


def wave(seconds, seed):
    """A rumble that gathers, breaks, and leaves its foam hissing up the sand."""
    body = noise(seconds, 90, 650, seed) * curve(seconds, 0, 0.3, 1, 0.6, 0.25, 0.1, 0.03, 0)
    foam = noise(seconds, 700, 4200, seed) * curve(seconds, 0, 0.03, 0.35, 0.5, 0.3, 0.15, 0.05, 0)
    return fade(body + lowpass(foam, 2500, order=1), 0.5, 1)


@bank.loop(-36, AMBIENCE_SECONDS)
def city(seconds):
    birds = [birdsong(3, 0.13, 100, 105, 103), birdsong(2, 0.3, 103, 100, 96), birdsong(6, 0.07, 105, 101),
             birdsong(1, 0.45, 96, 103, 98, 105)]
    cars = [whoosh(4, 520, 300), whoosh(5, 380, 240)]
    return mix((0, 0.16, noise(seconds, 70, 420) * swell(seconds, 3, 0.4)),
               (0, 0.03, noise(seconds, 900, 3500) * swell(seconds, 2, 0.9)),
               (0, 0.6, scatter(cars, seconds - 4, 4)),
               (1, 0.55, reverb(scatter(birds, seconds - 3, 11, seed=3), 0.6)))


@bank.loop(-36, AMBIENCE_SECONDS)
def sea(seconds):
    return mix((0, 0.1, noise(seconds, 80, 900)), (0.3, 1, wave(9, 1)), (8.5, 0.7, wave(8, 2)),
               (15, 0.9, wave(10, 3)), (23.5, 0.75, wave(9, 4)))
