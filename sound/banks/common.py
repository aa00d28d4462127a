"""The effects of the map and the menus. The more often one is heard, the shorter and quieter it is."""

from synth.drums import clap, cymbal, hiss, kick, open_hat
from synth.dsp import mix
from synth.foley import glide, knock, pop, run, shutter, sparkle, thud, whoosh
from synth.instruments import (brass, celesta, coin, disco_bass, electric_piano, guitar, house_piano, marimba, strings,
                               synth_lead, vibraphone)
from synth.mastering import Bank

CONSTANT, FREQUENT, NOTABLE, TRIUMPHANT = -24, -21, -19, -17

bank = Bank()


@bank.effect(CONSTANT, space=0.05)
def button_click():
    return mix((0, 1, pop(79)), (0, 0.25, knock(84)))


@bank.effect(CONSTANT, space=0.1)
def add_point():
    return mix((0, 0.8, pop(72)), (0.025, 0.7, marimba(84, 0.02)))


@bank.effect(CONSTANT, space=0.12)
def cash_drop():
    return mix((0, 0.35, hiss(2500, 7000, 0.018, attack=0.008)), (0, 0.5, pop(76)),
               (0.01, 1, run(coin, "E6 A6:2", 0.05)))


@bank.effect(CONSTANT)
def xp():
    return mix((0, 0.4, glide(0.12, 79, 86)), (0.07, 1, run(celesta, "D6 G6", 0.05)))


@bank.effect(CONSTANT, space=0.15)
def open_menu():
    return mix((0, 0.35, whoosh(0.15, 600, 1800)), (0.02, 1, run(marimba, "G4 D5", 0.06)))


@bank.effect(FREQUENT, space=0.15)
def generic():
    return mix((0, 1, pop(74)), (0.06, 1, pop(81)), (0.06, 0.4, marimba(81, 0.05)))


@bank.effect(FREQUENT, space=0.08)
def error():
    return mix((0, 1, run(marimba, "Eb4 C4", 0.12)), (0, 0.5, run(electric_piano, "Eb3:.5 -:.5 C3", 0.12)))


@bank.effect(FREQUENT)
def notification():
    return run(vibraphone, "A5 E6:2", 0.11)


@bank.effect(FREQUENT)
def communicator():
    return run(electric_piano, "G5 E6 C6 - G5 E6 C6:2", 0.06)


@bank.effect(FREQUENT)
def enter_staff():
    """The bell on a reception desk."""
    return mix((0, 0.8, run(marimba, "C5 E5")), (0.14, 0.8, coin(91, 0.35)))


@bank.effect(FREQUENT)
def enter_makeover():
    """A brush stroke and a gleam."""
    return mix((0, 0.4, whoosh(0.28, 1500, 4500)), (0.02, 1, run(guitar, "A4 C5 E5 A5:4", 0.04)),
               (0.2, 0.3, celesta(93, 0.1)))


@bank.effect(FREQUENT)
def enter_build():
    return mix((0, 1, knock(67)), (0.1, 1, knock(67)), (0.2, 0.9, run(marimba, "G5+C6")))


@bank.effect(FREQUENT)
def blueprints():
    return mix((0, 0.6, whoosh(0.12, 2500, 4200)), (0.05, 1, run(marimba, "D5 G5 A5", 0.055)))


@bank.effect(FREQUENT)
def vip_card():
    return mix((0, 0.5, whoosh(0.1, 1800, 3800)), (0.05, 1, run(vibraphone, "E5 B5+E6:2", 0.06)))


@bank.effect(FREQUENT)
def item_drop():
    return mix((0, 0.4, glide(0.14, 91, 76)), (0.12, 1, knock(64)), (0.13, 0.6, celesta(88, 0.08)))


@bank.effect(FREQUENT)
def hard_currency():
    return mix((0, 1, run(coin, "G6 C7 A6 D7 E7:5", 0.045)), (0, 0.5, celesta(84, 0.15)))


@bank.effect(FREQUENT)
def spend_hard_currency():
    return mix((0, 0.8, run(coin, "E7 C7 G6", 0.045)), (0.15, 1, run(celesta, "E6+C6:2")))


@bank.effect(NOTABLE)
def fame():
    return mix((0, 0.6, shutter(84)), (0.05, 1, run(celesta, "A5 C6 E6 A6:3", 0.06)), (0.25, 0.25, sparkle(0.3, 1)))


@bank.effect(NOTABLE)
def buy_upgrade():
    """A till: the drawer, then its bell."""
    return mix((0, 0.9, knock(60)), (0.03, 0.5, hiss(1500, 5000, 0.03)), (0.09, 1, run(coin, "G6 C6+C7:5")))


@bank.effect(NOTABLE)
def building_replace():
    return mix((0, 1, thud()), (0.02, 0.3, whoosh(0.5, 1400, 400)), (0.16, 0.8, knock(62)), (0.3, 0.8, knock(67)),
               (0.44, 0.8, knock(69)), (0.58, 0.7, run(marimba, "C5+G5")))


@bank.effect(NOTABLE)
def points_level_up():
    """Rises by fourths on the vibraphone, so that it is not taken for the marimba runs of a bonus or a building."""
    return mix((0, 1, run(vibraphone, "D5 G5 C6", 0.07)), (0.21, 0.8, run(celesta, "E6+G6:4")))


@bank.effect(NOTABLE)
def income_automated():
    """Clockwork that winds up and runs."""
    ticks = [(time, 0.6, knock(pitch)) for time, pitch in [(0, 72), (0.11, 74), (0.19, 76), (0.25, 79), (0.3, 81)]]
    return mix(*ticks, (0.36, 1, run(vibraphone, "G5+C6 C6+E6:3", 0.1)))


@bank.effect(NOTABLE)
def purchase_chest():
    return mix((0, 1, thud()), (0.08, 0.6, shutter(67)), (0.2, 0.6, run(coin, "C6 G6 E6 A6 C7:4", 0.05)))


@bank.effect(NOTABLE)
def brand_deal():
    return mix((0, 1, run(electric_piano, "F4+A4+E5 - G4+B4+E5 G4+C5+E5+A5:4", 0.09)), (0.27, 0.4, coin(93, 0.3)))


@bank.effect(NOTABLE)
def double_up_entry():
    return mix((0, 1, run(vibraphone, "G4 C5 E5 D5+G5:4", 0.1)), (0.1, 0.3, run(strings, "C4+G4+E5:6", 0.1)))


@bank.effect(NOTABLE)
def special_offer():
    return mix((0, 0.8, run(guitar, "C5 D5 E5 G5 A5 C6 D6", 0.035)), (0.27, 1, run(celesta, "G5+B5+E6:6")),
               (0.3, 0.25, sparkle(0.5, 2)))


@bank.effect(NOTABLE)
def party_popup():
    return mix((0, 1, run(house_piano, "A4+C5+E5 -:.5 A4+C5+E5 -:.5 B4+D5+G5:2", 0.12)), (0, 1, kick()),
               (0.36, 1.5, clap()))


@bank.effect(FREQUENT)
def shooting_day_ready():
    return mix((0, 0.6, run(brass, "G4 G4 D5:3", 0.09)), (0.18, 0.6, celesta(86, 0.2)))


@bank.effect(NOTABLE)
def shooting_day_open():
    """The clapperboard, then the projector."""
    reel = [(0.16 + frame / 24, 0.25 - 0.018 * frame, knock(81)) for frame in range(12)]
    return mix((0, 1.2, knock(76)), (0, 1, clap()), *reel, (0.14, 0.45, run(strings, "F4+A4+C5+G5:6")))


@bank.effect(TRIUMPHANT)
def club_activating():
    beats = [(0.24 * beat, 0.9, kick()) for beat in range(3)]
    return mix(*beats, (0, 0.5, run(disco_bass, "A2 A3 A2 A3 A2:2", 0.12)), (0.36, 0.5, open_hat()),
               (0, 0.3, whoosh(0.55, 600, 4000)), (0.48, 1, run(synth_lead, "A4+E5+A5:6")))


@bank.effect(TRIUMPHANT)
def double_up_bonus():
    return mix((0, 1, run(marimba, "C5 E5 G5 - C6 E6 G6", 0.06)), (0.42, 0.7, run(coin, "C7 G6 A6 E6 G6 C7:5", 0.055)))


@bank.effect(TRIUMPHANT)
def new_building():
    return mix((0, 0.8, thud()), (0.05, 1, run(marimba, "G4 C5 E5 G5", 0.08)),
               (0.37, 0.9, run(brass, "E4+G4+C5:5")), (0.37, 0.3, sparkle(0.4, 3)))


@bank.effect(TRIUMPHANT, space=0.4)
def new_vip():
    return mix((0, 1, run(brass, "C5+G4 C5+G4 C5+G4 C5+F5:3 D5+G5:2 E5+G5+C6:7", 0.09)), (0.72, 0.3, cymbal()),
               (0.72, 0.7, run(electric_piano, "C3+G3+E4:9")), (0.8, 0.3, sparkle(0.7, 4)), (1, 0.5, shutter(84)))


@bank.effect(TRIUMPHANT)
def vip_level_up():
    return mix((0, 1, run(vibraphone, "E5 G5 A5 C6 D6 E6+G5:5", 0.06)), (0.3, 0.6, run(brass, "G4+C5+E5:5")),
               (0.35, 0.3, sparkle(0.4, 5)))
