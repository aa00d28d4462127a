"""Party time: the dance floor, the queue at the rope and the photographers."""

from scores import velvet_rope
from synth.drums import clap
from synth.dsp import lowpass, mix, noise, reverb
from synth.foley import glide, pop, scatter, shutter, whoosh
from synth.mastering import Bank
from synth.voice import chorus, guests, say, small_talk

bank = Bank()
bank.song("music", velvet_rope.SONG, -18)


@bank.loop(-31, 16)
def crowd(seconds):
    talk = [small_talk(guest, seed) for seed, guest in enumerate(guests(24, seed=1))]
    whoops = [say(guest, "wu:0.6:5,14,15,10") for guest in guests(3, seed=2)]
    voices = mix((0, 1, scatter(talk, seconds, 170)), (0, 1.3, scatter(whoops, seconds, 4)))
    return mix((0, 1, reverb(lowpass(voices, 2400), 1.3, seconds=1.6)), (0, 0.3, noise(seconds, 150, 1000)))


@bank.loop(-33, 11)
def photo_flashes(seconds):
    burst = mix(*((0.13 * shot, 1, shutter(86)) for shot in range(3)))
    recharging = mix((0, 1, shutter(79)), (0.1, 0.04, glide(0.45, 96, 108)))
    return reverb(scatter([shutter(84), shutter(88), burst, recharging], seconds - 0.5, 13), 0.4)


@bank.effect(-22, space=0.1)
def card_discard():
    return mix((0, 1, whoosh(0.15, 1100, 3200)), (0.05, 0.6, pop(76)))


@bank.effect(-18, space=0.6)
def approval():
    cheer = chorus(["yeei:0.75:3,9,10,7", "wuu:0.8:5,13,14,10", "hea:0.7:5,9,6"], 12, seed=3)
    return mix((0, 1, cheer), (0.1, 2.5, scatter([clap()], 0.8, 14)))


@bank.effect(-20, space=0.6)
def disapproval():
    return chorus(["aao:0.8:4,3,-1,-4", "oou:0.85:3,1,-3,-5"], 12, seed=4)
