"""Opening cases, and the celebrations that fill the screen."""

from synth.drums import cymbal
from synth.dsp import mix
from synth.foley import knock, pop, run, shutter, sparkle, thud, whoosh
from synth.instruments import brass, celesta, coin, guitar, marimba, strings, upright_bass, vibraphone
from synth.mastering import Bank

bank = Bank()


@bank.effect(-18, space=0.4)
def box_open():
    return mix((0, 0.6, whoosh(0.35, 400, 1800)), (0.28, 1, thud()), (0.3, 0.4, run(strings, "G3+D4+A4+C5:9")),
               (0.32, 0.5, run(celesta, "G5 A5 C6 D6:4", 0.08)))


@bank.effect(-21)
def box_close():
    return mix((0, 0.5, whoosh(0.28, 1800, 450)), (0, 0.7, run(marimba, "G5 E5 C5")), (0.22, 0.8, thud()),
               (0.26, 0.5, shutter(69)))


@bank.effect(-19)
def open_card():
    return mix((0, 0.7, whoosh(0.18, 900, 3800)), (0.1, 0.8, pop(79)), (0.13, 1, run(celesta, "G5+D6 B5+G6:3")),
               (0.22, 0.2, sparkle(0.25, 6)))


@bank.effect(-26, space=0.05)
def add_blueprints():
    """Heard ten times a second while a bar fills."""
    return mix((0, 1, knock(81)), (0, 0.35, coin(93, 0)))


@bank.effect(-16, space=0.45)
def new_building():
    fanfare = "E4+G4 E4+C5 G4+E5 A4+C5+F5:3 A4+E5 A4+F5 B4+D5+G5:3 C5+E5+G5+C6:9"
    return mix((0, 0.6, run(guitar, "C4 E4 G4 A4 C5 E5", 0.04)), (0.2, 1, run(brass, fanfare, 0.095)),
               (0.2, 0.5, run(upright_bass, "C3:3 F2:5 G2:3 C2+C3:9", 0.095)), (1.245, 0.7, thud()),
               (1.245, 0.35, cymbal()), (1.3, 0.3, sparkle(0.9, 7)))


@bank.effect(-17, space=0.35)
def building_level_up():
    return mix((0, 0.8, knock(67)), (0, 0.9, run(brass, "F4+A4 G4+B4 G4+C5+E5:5", 0.1)),
               (0.2, 0.6, run(vibraphone, "G5 C6 E6 G6:4", 0.06)), (0.2, 0.25, cymbal()))
