"""Wordless voices: the harmonics of a gliding pitch, shaped by the resonances of a moving mouth.

A phrase is a row of syllables `sounds:seconds:pitches`, such as "wu:0.2:0,5 hu:0.3:9,4". The mouth moves through the
sounds while the voice moves through the pitches, given in semitones from the speaker's own. A leading "h" is a breath.
"""

from typing import NamedTuple

import numpy as np

from .dsp import TAU, clock, curve, decay, fade, hertz, lowpass, mix, noise, phase

# Three formants, then how open the mouth is.
MOUTH = {
    "a": (760, 1250, 2600, 1), "e": (520, 1850, 2550, 0.9), "i": (320, 2250, 2950, 0.7),
    "o": (500, 860, 2500, 0.95), "u": (340, 780, 2350, 0.75), "w": (300, 620, 2250, 0.35),
    "y": (280, 2200, 3000, 0.4), "l": (350, 1150, 2750, 0.4), "m": (250, 1000, 2200, 0.45),
}
BANDWIDTHS = (130, 150, 220)


class Speaker(NamedTuple):
    pitch: float
    formants: float  # Above one for a smaller throat.
    pace: float = 1
    breath: float = 0.03


def resonance(frequency, centre, bandwidth):
    return centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, bandwidth * frequency)


def syllable(speaker, sounds, seconds, melody):
    shapes = [MOUTH[sound] for sound in sounds.removeprefix("h")]
    *formants, openness = (curve(seconds, *track, track[-1]) for track in zip(*shapes))
    waver = 0.25 * np.sin(TAU * 6 * clock(seconds)) + 0.08 * noise(seconds, 8, 30)
    frequency = hertz(speaker.pitch + melody[0] + lowpass(curve(seconds, *melody) - melody[0], 18) + waver)
    angle, tone, power = phase(frequency), 0, 0
    for number in range(1, int(4800 / frequency.mean())):
        level = number ** -1.1 * np.prod([resonance(number * frequency, formant * speaker.formants, bandwidth)
                                          for formant, bandwidth in zip(formants, BANDWIDTHS)], axis=0)
        tone, power = tone + level * np.sin(number * angle), power + level ** 2
    tone *= openness / np.sqrt(power)
    air = noise(seconds, 900, 3200) * speaker.breath * openness
    if sounds.startswith("h"):
        tone = fade(tone, attack=min(0.09, seconds / 2))
        air += 0.16 * noise(seconds, 700, 2600) * decay(seconds, 0.04)
    return fade((tone + air) * curve(seconds, 1, 1, 0.7), 0.022, seconds * 0.35)


def say(speaker, phrase):
    syllables, start = [], 0
    for token in phrase.split():
        sounds, length, melody = token.split(":")
        seconds = float(length) / speaker.pace
        syllables.append((start, 1, syllable(speaker, sounds, seconds, [float(note) for note in melody.split(",")])))
        start += seconds - 0.01
    return mix(*syllables)


def guests(number, seed):
    chance = np.random.default_rng(seed)
    return [Speaker(46 + 17 * size, 0.97 + 0.24 * size, chance.uniform(0.85, 1.15), 0.07)
            for size in chance.uniform(0, 1, number)]


def chorus(phrases, number, seed):
    """A group that calls out almost together."""
    return mix(*((0.012 * place, 1, say(speaker, phrases[place % len(phrases)]))
                 for place, speaker in enumerate(guests(number, seed))))


def small_talk(speaker, seed):
    chance = np.random.default_rng(seed)
    syllables = [f"{chance.choice(list('mlwyh'))}{chance.choice(list('aaeeoi'))}:{chance.uniform(0.11, 0.24):.2f}:"
                 f"{chance.integers(-1, 5)},{chance.integers(-3, 3)}" for _ in range(6)]
    return say(speaker, " ".join(syllables))
