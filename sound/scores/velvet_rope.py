"""Party time: disco house. A party is short, so the hook comes first."""

from synth.band import Arpeggio, Bass, Chords, Drum, Melody, Section, Song
from synth.drums import clap, closed_hat, cymbal, high_conga, kick, open_hat
from synth.instruments import brass, disco_bass, guitar, house_piano, strings, synth_lead

HOOK = "Am7 | Dm9 | Fmaj7 | Gsus G9 | Am7 | Dm9 | Fmaj7 | Esus E7"
HOOK_TUNE = """E5:1.5 G5:1.5 A5 - A5:.5 G5:.5 A5 C6 | A5:1.5 F5:1.5 E5 D5:2 -:2 |
               C5:1.5 E5:1.5 G5 - G5:.5 E5:.5 G5 A5 | G5:1.5 F5:1.5 D5 B4:2 -:2 |
               E5:1.5 G5:1.5 A5 - A5:.5 G5:.5 A5 C6 | D6:1.5 C6:1.5 A5 F5:2 - A5 |
               C6:1.5 A5:1.5 G5 E5:2 G5 A5 | B5:1.5 A5:1.5 B5 G#5:2 -:2"""
STRUT = "Am9 | D9 | Am9 | D9 | Dm9 | Em7 | Fmaj7 | Gsus"
STRUT_HORNS = """-:4 C5+E5:.5 -:.5 C5+E5:.5 D5+G5:.5 - E5+A5 | D5+F#5:2 -:6 |
                 -:4 C5+E5:.5 -:.5 C5+E5:.5 D5+G5:.5 - E5+A5 | F#5+C6:1.5 F#5+A5:1.5 -:5 |
                 - A4+F5 - A4+F5:.5 C5+E5:1.5 A4+D5:2 - | - B4+G5 - B4+G5:.5 B4+E5:1.5 G4+D5:2 - |
                 - C5+A5 - C5+A5:.5 C5+G5:1.5 C5+E5:2 - | D5+G5:1.5 D5+A5:1.5 F5+C6:3 -:2"""
LIFT = "Fmaj9 | G9 | Em7 | Am9 | Dm9 | Em7 | Fmaj7 | Esus E7"
LIFT_TUNE = """A5:6 G5 A5 | B5:4 D6:4 | B5:6 A5 G5 | E5:6 -:2 |
               F5:4 A5:4 | G5:4 B5:4 | A5:4 C6:4 | B5:4 G#5:3 -"""

KICK = Drum(kick, "X...", -2, space=0)
HATS = [Drum(open_hat, "..X.", -16, side=0.3, space=0.1), Drum(closed_hat, "xx.X", -21, side=-0.4, space=0.1)]
CRASH = Drum(cymbal, "X" + "." * 127, -14, side=-0.3)
GROOVE = [KICK, *HATS, CRASH, Drum(clap, "....X...", -10, space=0.3)]
OCTAVES = Bass(disco_bass, "1 8 1 8 1 8 1 8:.5 5:.5", -4, space=0)
PIANO = Chords(house_piano, "X -:.5 X -:.5 x - X -:.5 x:.5 -", -5, side=-0.3, transpose=3)
LEAD = Melody(synth_lead, HOOK_TUNE, -2, side=0.1, space=0.5)

SONG = Song(tempo=125, loops=True, looseness=0.001, sections=[
    Section(HOOK, [*GROOVE, OCTAVES, PIANO, LEAD]),
    Section(STRUT, [*GROOVE, Bass(disco_bass, "1:1.5 1:.5 - 8:.5 1:.5 - 5 8:.5 5:.5 1", -3, space=0),
                    Chords(guitar, "- X:.5 x:.5 -:.5 x:.5 X:.5 -:.5 - X:.5 x:.5 - X:.5 -:.5", -8, 0.5, transpose=9),
                    Drum(high_conga, "...x..X....xX.x.", -13, side=-0.6), Melody(brass, STRUT_HORNS, -2, side=-0.15)]),
    Section(LIFT, [KICK, *HATS, Bass(disco_bass, "- 1 - 1 - 1 - 1", -4, space=0),
                   Drum(clap, "." * 96 + "x...x...x.x.x.x. x.x.X.X.xxxxXXXX", -9),
                   Arpeggio(synth_lead, "1:.5 2:.5 3:.5 4:.5 3:.5 2:.5 4:.5 2:.5 " * 2, -10, side=0.5, transpose=-3),
                   Chords(house_piano, decibels=-6, side=-0.3), Melody(strings, LIFT_TUNE, -2, space=0.7)]),
    Section(HOOK, [*GROOVE, OCTAVES, PIANO, LEAD, Melody(brass, HOOK_TUNE, -7, side=-0.4, transpose=-12),
                   Chords(strings, decibels=-11, side=0.5, space=0.8, transpose=14)]),
])
