"""The jingle of the rewarded video: the map theme's opening, sold hard."""

from synth.band import Bass, Chords, Drum, Melody, Section, Song
from synth.drums import clap, cymbal, kick, shaker
from synth.instruments import brass, celesta, disco_bass, house_piano

TUNE = "- E5 G5 B5:2 A5 G5 E5 | F5 A5 C6:2 B5 G5 A5 B5"

SONG = Song(tempo=120, looseness=0.002, sections=[
    Section("Cmaj7 Am7 | Dm9 G13", [
        Melody(brass, TUNE, -1, transpose=-12), Melody(celesta, TUNE, -4, side=0.4),
        Chords(house_piano, "X x - x X x - x", -6, side=-0.4), Bass(disco_bass, "1 8 1 8 1 8 1 5", -4, space=0),
        Drum(kick, "X...", -5, space=0), Drum(clap, "....X...", -11), Drum(shaker, "x.Xx", -18, side=0.5)]),
    Section("C69", [
        Melody(brass, "E4+G4+C5:4", 0), Melody(celesta, "C6 E6:.5 G6:.5 C7:2", -5, side=0.4),
        Bass(disco_bass, "1:4", -4, space=0), Drum(cymbal, "X" + "." * 15, -14, side=-0.3)]),
])
