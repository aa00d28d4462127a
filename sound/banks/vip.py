"""The VIPs' voices: three women and three men, with six wordless exclamations each."""

from functools import partial

from synth.mastering import Bank
from synth.voice import Speaker, say

CAST = {
    # The starlet, bubbly.
    "female1": (Speaker(64, 1.25, pace=1.1), [
        "wu:0.18:2,7 hu:0.36:12,12,7", "hi:0.12:9,10 hi:0.12:8,9 hi:0.2:7,5", "yeei:0.48:2,9,10,7",
        "hai:0.24:7,9 i:0.26:4,5", "u:0.15:4,6 la:0.15:7,7 la:0.32:11,9", "wii:0.5:0,9,12,11"]),
    # The diva, who takes her time.
    "female2": (Speaker(59, 1.16, pace=0.92, breath=0.06), [
        "o:0.24:5,7 ho:0.2:9,8 ho:0.3:7,2", "mm:0.2:0,1 mwa:0.34:5,9,4", "aa:0.55:7,10,5,0",
        "he:0.17:5,6 lou:0.42:9,2,4", "uu:0.55:0,3,10,5", "la:0.15:4,4 li:0.15:7,7 la:0.36:12,11"]),
    # The champion, brisk.
    "female3": (Speaker(61, 1.19, pace=1.05), [
        "hei:0.34:5,8,3", "a:0.15:2,2 ha:0.32:9,11,6", "yea:0.42:3,8,2",
        "mm:0.17:0,0 hm:0.27:4,8", "waau:0.5:0,8,9,2", "ya:0.17:4,5 hu:0.34:11,12,9"]),
    # The heart-throb, smooth.
    "male1": (Speaker(49, 1.02, pace=0.95, breath=0.045), [
        "heei:0.5:2,7,3,0", "o:0.2:3,4 yea:0.42:2,7,0", "mm:0.5:0,2,7,2",
        "a:0.17:0,1 haa:0.38:7,8,1", "wel:0.22:5,6 wel:0.32:4,0", "ha:0.16:4,5 lo:0.36:8,3,5"]),
    # The mogul, jolly.
    "male2": (Speaker(45, 0.95), [
        "ho:0.18:7,8 ho:0.18:5,6 ho:0.3:4,0", "hm:0.18:4,5 hm:0.3:7,2", "o:0.17:2,3 hoo:0.42:9,10,2",
        "aa:0.5:4,9,5,0", "ha:0.15:9,8 haa:0.36:11,9,4", "mai:0.26:5,7 mai:0.36:7,0"]),
    # The comic, excitable.
    "male3": (Speaker(54, 1.08, pace=1.12), [
        "yo:0.2:4,7 yo:0.3:9,4", "woou:0.5:0,9,10,3", "he:0.12:8,9 he:0.12:7,7 he:0.12:5,5 he:0.2:4,2",
        "yi:0.2:4,10 ha:0.4:12,11,5", "ei:0.2:5,6 o:0.34:9,9,7", "wa:0.18:2,5 hei:0.38:10,12,8"]),
}

bank = Bank()
for role, (speaker, phrases) in CAST.items():
    for number, phrase in enumerate(phrases, 1):
        bank.effect(-20, space=0.15, name=f"{role}_{number}")(partial(say, speaker, phrase))
