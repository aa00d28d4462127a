"""A slower lounge piece for electric piano and marimba."""

from synth.band import Bass, Chords, Drum, Melody, Section, Song
from synth.drums import rim, shaker, soft_kick
from synth.instruments import electric_piano, flute, marimba, upright_bass

VERSE = "Fmaj9 | Em7 | Dm9 | Cmaj9 | Fmaj9 | Em7 A7 | Dm9 | Gsus"
VERSE_TUNE = """A4 C5 E5 G5:3 E5:2 | D5:2 B4 G4:3 -:2 | F4 A4 C5 E5:3 F5:2 | E5:2 D5 G4:3 -:2 |
                A4 C5 E5 A5:3 G5:2 | G5:2 E5:2 C#5:2 E5:2 | F5:2 E5 D5:3 A4:2 | C5:2 D5:4 -:2"""
REFRAIN = "Am9 | Em7 | Fmaj7 | Cmaj9 | Bbmaj7 | Am9 | Dm9 | G13"
REFRAIN_TUNE = """E5:4 G5:2 A5:2 | B5:3 G5:5 | A5:4 G5:2 E5:2 | D5:3 E5:3 -:2 |
                  F5:4 A5:2 F5:2 | E5:3 C5:5 | D5:2 F5:2 A5:2 F5:2 | E5:6 -:2"""

BAND = [Chords(electric_piano, "X:3 x:3 x:2", -4, side=-0.35),
        Bass(upright_bass, "1:3 5 8:2 5:2", -5, space=0),
        Drum(soft_kick, "X.....x...X.....", -13, space=0),
        Drum(rim, "....X...", -17, side=0.2),
        Drum(shaker, "x.X.", -21, side=0.5)]

SONG = Song(tempo=100, sections=[
    Section(VERSE, [*BAND, Melody(marimba, VERSE_TUNE, -1, side=0.25)]),
    Section(REFRAIN, [*BAND, Melody(flute, REFRAIN_TUNE, -2)]),
    Section(VERSE, [*BAND, Melody(flute, VERSE_TUNE, -3), Melody(marimba, VERSE_TUNE, -6, side=0.5)]),
    Section("C69", [Chords(electric_piano, "X:7", -4), Bass(upright_bass, "1:7", -5, space=0)]),
])
