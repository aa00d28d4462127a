"""The game's own rewarded video."""

from scores import commercial
from synth.mastering import Bank

bank = Bank()
bank.song("jingle", commercial.SONG, -17)
