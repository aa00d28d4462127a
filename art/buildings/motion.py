"""Keyframe tracks, keyed by property. Every loop has the same length, so any of them can share a clip."""

LOOP = 4


def wave(low, high, beats=1):
    """Swings smoothly from low to high and back."""
    return [[0, low]] + [[round(LOOP * k / (2 * beats), 3), high if k % 2 else low, "SineInOut"]
                         for k in range(1, 2 * beats + 1)]


BOB = {"offsetY": wave(-2, 3, 2)}
SWAY = {"rotation": wave(-6, 6, 2)}
BREATHE = {"scale": wave(0.95, 1.03, 2)}
SPIN = {"rotation": [[0, 0], [LOOP, -360]]}
TWIRL = {"rotationY": [[0, 0], [2.6, 0], [LOOP, 360, "SineInOut"]], "offsetY": wave(-1, 3)}
TAP = {"rotation": [[0, 0], [2, 0], [2.25, 9, "SineInOut"], [2.5, 0, "SineInOut"], [2.75, 9, "SineInOut"],
                    [3, 0, "SineInOut"], [LOOP, 0]]}
GLOW = {"opacity": wave(0.15, 1, 2)}
TWINKLE = {"opacity": wave(0, 1, 3), "scale": wave(0.9, 1.05, 3)}
RISE = {"offsetY": [[0, 0], [LOOP, 20]], "scale": [[0, 0.6], [LOOP, 1.25]],
        "opacity": [[0, 0], [0.8, 1], [2.6, 0.8], [LOOP, 0]]}
STRUT = {"offsetX": wave(0, -24), "offsetY": wave(0, -12)}
CLAP = {"rotation": [[0, 0], [1.2, 28, "SineInOut"], [1.6, 28], [1.7, 0], [LOOP, 0]]}
HOP = {"offsetY": [[0, 0], [0.15, 10, "SineInOut"], [0.4, 0, "SineInOut"]]}
SHOWN = {"opacity": [[0, 1]]}
HIDDEN = {"opacity": [[0, 0]]}


def tracks(motions):
    """Joins the motions of several nodes into one clip's tracks."""
    return {f"{node}.{quality}": keys for node, motion in motions.items() for quality, keys in motion.items()}


def loop(motions):
    return {"length": LOOP, "loop": True, "tracks": tracks(motions)}
