"""The map's theme: a bossa nova that passes its tune around the band and leaves room to breathe."""

from synth.band import Arpeggio, Bass, Chords, Drum, Melody, Section, Song
from synth.drums import high_conga, low_conga, rim, shaker, soft_kick
from synth.instruments import celesta, electric_piano, flute, guitar, marimba, strings, upright_bass, vibraphone

QUESTION = "Cmaj7 | Am9 | Dm9 | G13 | Em7 | A7b9 | Dm9 | Gsus G13"
QUESTION_TUNE = """- E5 G5 B5:3 A5 G5 | E5:5 - C5 D5 | F5:2 A5 E5:3 D5 C5 | E5:3 D5:3 -:2 |
                   - D5 E5 G5:3 B5 A5 | G5:3 E5:2 C#5:2 E5 | F5:3 A5:3 E5:2 | D5:6 -:2"""
ANSWER = "Cmaj7 | C9 | Fmaj7 | Fm6 | Em7 A7 | Dm9 G13 | C69 | C69"
ANSWER_TUNE = """- E5 G5 B5:3 A5 G5 | D6:3 Bb5:2 G5:2 E5 | A5:2 C6 G5:3 F5 E5 | D5:3 Ab5:3 F5:2 |
                 G5:3 E5 - C#5 E5 G5 | F5:3 A5 - E5:2 D5 | C5:6 -:2"""
ANSWER_ECHO = "-:8 | -:8 | -:8 | -:8 | -:8 | -:8 | -:5 G5 A5 C6 | D6:2 E6 C6:3 -:2"
BRIDGE = "Fmaj7 | G9 | Em7 | Am9 | Dm9 | Dm6 E7 | Am9 D9 | Dm9 G13"
BRIDGE_TUNE = """A5:3 G5 A5:2 C6:2 | B5:3 A5:3 G5:2 | G5:3 E5 G5:2 B5:2 | A5:6 -:2 |
                 F5:3 E5 F5:2 A5:2 | D6:3 B5 G#5:2 E5:2 | C6:3 B5 A5:2 F#5:2 | A5:3 F5 E5:2 D5:2"""
STROLL = "Am9 | D9 | Am9 | D9 | Bbmaj7 | Fmaj7 | Dm9 | G13"
STROLL_TUNE = """-:2 E4 G4 A4 C5:2 B4 | A4:3 F#4:3 -:2 | -:2 A4 C5 E5 G5:2 E5 | D5:2 E5 A4:3 -:2 |
                 - D5 F5 A5:3 F5 D5 | E5:3 C5:2 A4:3 | - F4 A4 C5 E5:2 D5 C5 | B4:4 -:4"""

GUITAR = Chords(guitar, "X:2 x X:2 x:2 - | - X:2 x X:2 x:2", -5, side=-0.4, space=0.25)
BASS = Bass(upright_bass, "1:3 1 5:3 5 | 1:3 5 5:2 1:2", -5, space=0)
SHAKER = Drum(shaker, "X.xxX.x.", -22, side=0.5, space=0.15)
RHYTHM = [GUITAR, BASS, SHAKER,
          Drum(soft_kick, "X.....x.", -14, space=0),
          Drum(rim, "X.....X.....X... ....X.....X.....", -19, side=0.2)]
CONGAS = [Drum(high_conga, "....x......xX...", -17, side=0.6), Drum(low_conga, "..............X.", -17, side=-0.6)]
KEYS = Chords(electric_piano, decibels=-11, side=0.45, transpose=5)
STRINGS = Chords(strings, decibels=-12, side=0.3, space=0.8, transpose=5)
ECHO = Melody(celesta, ANSWER_ECHO, -8, side=-0.3, space=0.7)

SONG = Song(tempo=120, sections=[
    Section("Cmaj9 | Fmaj7 | Cmaj9 | Gsus G13", [GUITAR, BASS, SHAKER, KEYS]),
    Section(QUESTION, [*RHYTHM, Melody(vibraphone, QUESTION_TUNE, -1, side=0.15)]),
    Section(ANSWER, [*RHYTHM, KEYS, ECHO, Melody(vibraphone, ANSWER_TUNE, -1, side=0.15)]),
    Section(BRIDGE, [*RHYTHM, *CONGAS, STRINGS, Melody(flute, BRIDGE_TUNE, -2.5, space=0.55)]),
    Section(QUESTION, [*RHYTHM, *CONGAS, Melody(electric_piano, QUESTION_TUNE, -1, side=0.2, transpose=-12),
                       Arpeggio(celesta, "-:8 | -:4 1 2 3 4", -12, side=-0.5, space=0.7, transpose=5)]),
    Section(STROLL, [BASS, SHAKER, *CONGAS, Chords(electric_piano, "X:3 x:5", -7, side=0.4),
                     Melody(guitar, STROLL_TUNE, -1, side=-0.2)]),
    Section(BRIDGE, [*RHYTHM, STRINGS, Melody(vibraphone, BRIDGE_TUNE, -1, side=0.15),
                     Arpeggio(marimba, "- 1 3 - 2 4 - 3", -11, side=-0.6, transpose=-7)]),
    Section(ANSWER, [*RHYTHM, *CONGAS, KEYS, ECHO, Melody(flute, ANSWER_TUNE, -2.5, space=0.55)]),
    Section("Fmaj7 | Fm6 | Dm9 G13", [GUITAR, BASS, SHAKER,
                                      Melody(vibraphone, "A5:3 G5:3 E5:2 | Ab5:3 F5:3 D5:2 | F5:3 E5:3 D5:2", -3)]),
    # The game restarts this piece instead of looping it, so it comes to rest.
    Section("C69", [Chords(guitar, "X:7", -5, side=-0.4), Bass(upright_bass, "1:7", -6, space=0),
                    Melody(vibraphone, "C5+G5:6", -3)]),
])
