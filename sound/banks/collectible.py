"""The visitors that cross the map. Their loops stay far below the music, and turn a whole number of times."""

import numpy as np

from synth.drums import hiss
from synth.dsp import count, curve, fade, mix, noise
from synth.foley import glide, knock, motor, pop, run, shutter, sparkle, swell, whoosh
from synth.instruments import brass, celesta, coin, marimba, synth_lead, vibraphone
from synth.mastering import Bank
from synth.voice import Speaker, say

ROTOR, SCOOTER = 196, 98
PEACOCK = Speaker(74, 1.55)

bank = Bank()


def revving(seconds, throb, *frequencies):
    return fade(motor(curve(seconds, *frequencies), throb), seconds * 0.3, seconds * 0.55)


def idling(seconds, frequency, throb):
    wander = swell(seconds, 2, 0.04)
    return motor(frequency * wander / wander.mean(), throb)


def jet(seconds, *whine):
    return mix((0, 1, whoosh(seconds, 900, 500)), (0, 0.5, whoosh(seconds, 1200, 2400)),
               (0, 0.07, glide(seconds, *whine)))


@bank.effect(-23)
def drone_appear():
    return mix((0, 0.7, revving(1, 1 / 7, 110, ROTOR, 220)), (0.25, 0.6, run(synth_lead, "G5 D6 G6", 0.08)))


@bank.effect(-26)
def drone_disappear():
    return mix((0, 0.8, revving(1.1, 1 / 7, ROTOR, 262, 330)), (0.05, 0.5, run(synth_lead, "G6 D6 G5", 0.09)))


@bank.loop(-37, 3)
def drone_idle(seconds):
    return idling(seconds, ROTOR, 1 / 7) + 0.06 * noise(seconds, 800, 3000)


@bank.effect(-27)
def drone_flash():
    return mix((0, 0.4, glide(0.06, 96, 96)), (0.08, 1, shutter(91)))


@bank.effect(-19)
def drone_tap():
    return mix((0, 1, pop(79)), (0.03, 0.7, run(synth_lead, "D6 G5 G6", 0.05)), (0.18, 0.8, run(coin, "A6 D7:4")))


@bank.effect(-23)
def paparazzi_appear():
    return mix((0, 1, revving(1.2, 1 / 7, 70, 125, SCOOTER)), (0.3, 0.6, run(brass, "A4+C5 - A4+C5:2", 0.07)))


@bank.effect(-27)
def paparazzi_disappear():
    return revving(1.3, 1 / 7, SCOOTER, 150, 120, 165)


@bank.loop(-37, 3)
def paparazzi_idle(seconds):
    return idling(seconds, SCOOTER, 1 / 7)


@bank.effect(-25)
def paparazzi_flash():
    return mix((0, 1, shutter(81)), (0.14, 0.8, shutter(83)), (0.22, 0.05, glide(0.35, 95, 107)))


@bank.effect(-19)
def paparazzi_tap():
    return mix((0, 1, pop(72)), (0, 0.7, shutter(84)), (0.08, 0.8, run(coin, "C6 E6 G6 C7:4", 0.05)))


@bank.effect(-23)
def plane_appear():
    """With the cabin's chime."""
    return mix((0, 1, jet(1.8, 88, 93, 95)), (0.2, 0.45, run(vibraphone, "E6:2 C6:3", 0.14)))


@bank.effect(-28)
def plane_disappear():
    return jet(1.6, 95, 91, 83) * curve(1.6, 1, 0.8, 0.3)


@bank.loop(-37, 4)
def plane_idle(seconds):
    turbine = motor(np.full(count(seconds), 784), 1 / 196)
    return noise(seconds, 120, 800) * swell(seconds, 2, 0.2) + 0.2 * noise(seconds, 1200, 3500) + 0.15 * turbine


@bank.effect(-19)
def plane_tap():
    return mix((0, 1, pop(76)), (0, 0.5, whoosh(0.35, 700, 3000)), (0.06, 0.8, run(celesta, "E6 G6 A6 E7:3", 0.055)))


@bank.effect(-23, space=0.4)
def peacock_appear():
    return mix((0, 1, say(PEACOCK, "mea:0.2:0,5 yaau:0.42:7,9,7,2")), (0.35, 0.3, sparkle(0.4, 8)))


@bank.loop(-34, 4)
def peacock_loop(seconds):
    """It shakes its train and clucks to itself."""
    shiver = mix(*((feather / 18, np.sin(np.pi * (feather + 1) / 15), hiss(2200, 6000, 0.014, attack=0.008))
                   for feather in range(14)))
    return mix((0.05 * seconds, 1, shiver), (0.4 * seconds, 0.3, say(PEACOCK, "wu:0.1:-5,-2 wu:0.14:-3,0")),
               (0.65 * seconds, 0.7, shiver))


@bank.loop(-28, 1)
def peacock_jump(seconds):
    def hop(pitch):
        return mix((0, 0.5, knock(pitch - 5)), (0, 0.4, marimba(pitch, 0)), (0.02, 0.7, glide(0.2, pitch, pitch + 12)))
    return mix((0.02, 1, hop(67)), (0.02 + seconds / 2, 0.9, hop(69)))
