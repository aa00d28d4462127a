#!/usr/bin/python3
"""Decodes the built clips and fails if any would clip, click, stand out or repeat another, or if music repeats soon."""

import argparse
import io
import json
import subprocess
import sys
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from synth.dsp import RATE, gain
from synth.mastering import loudness


def decode(file):
    wave = subprocess.run(["oggdec", "--quiet", "--output=-", file], capture_output=True, check=True).stdout
    return np.atleast_2d(wavfile.read(io.BytesIO(wave))[1].T / 32768)


def seam_clicks(sound):
    """Whether the jump from the end to the start, silence for a clip that does not loop, stands out."""
    nearby = np.hstack([np.diff(sound[:, -500:]), np.diff(sound[:, :500])])
    return np.abs(sound[:, 0] - sound[:, -1]).max() > max(3 * nearby.std(), gain(-60))


SHORTEST_MUSIC = 45  # Seconds of music before it is heard again.


def faults(name, sound, seconds):
    found = {
        "repeats too soon": name.endswith("music") and seconds < SHORTEST_MUSIC,
        "peaks above -2 dB": np.abs(sound).max() > gain(-2),
        "is too loud or too quiet": not -40 < loudness(sound) < -15,
        "has a DC offset": np.abs(sound.mean(axis=1)).max() > gain(-60),
        "starts or stops abruptly": np.abs(sound[:, [0, -1]]).max() > gain(-34),
        "clicks at its seam": seam_clicks(sound),
        "is not as long as listed": abs(sound.shape[1] / RATE - seconds) > 0.001,
    }
    return [fault for fault, present in found.items() if present]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parent.parent / "build" / "assets")
    parser.add_argument("--verbose", action="store_true", help="print every clip's length, peak and loudness")
    options = parser.parse_args()

    folder, problems, first_with = options.assets / "Sounds", [], {}
    for name, seconds in json.loads((folder / "index.json").read_text()).items():
        sound = decode(folder / f"{name}.ogg")
        problems += [f"{name} {fault}" for fault in faults(name, sound, seconds)]
        if (twin := first_with.setdefault(hash(sound.tobytes()), name)) != name:
            problems.append(f"{name} is the same as {twin}")
        if options.verbose:
            print(f"{name:34}{seconds:7.2f} s{20 * np.log10(np.abs(sound).max()):7.1f}{loudness(sound):7.1f} dB")
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
