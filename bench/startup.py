#!/usr/bin/python3
"""Times the real program from its launch: startup.py PROGRAM"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

MILESTONES = {"Showing the first picture": ("the first picture", 0.5),
              "SpawnQueue finished, game will run.": ("the end of start-up", 1)}
RUNS = 5


def launch(program, data_folder):
    environment = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", **os.environ}
    start, reached = time.monotonic(), {}
    with subprocess.Popen([program, "--data-dir", data_folder], stderr=subprocess.PIPE, text=True, env=environment) as game:
        for line in game.stderr:
            if line.strip() in MILESTONES:
                reached[line.strip()] = time.monotonic() - start
            if len(reached) == len(MILESTONES):
                break
        game.terminate()
        game.stderr.read()
    return reached


with tempfile.TemporaryDirectory() as folder:
    runs = [launch(sys.argv[1], folder) for _ in range(RUNS)]
within_budget = True
for message, (what, budget) in MILESTONES.items():
    seconds = statistics.median(run[message] for run in runs)
    within_budget &= seconds <= budget
    print(f"{'from the launch to ' + what:<58}{seconds:>9.2f} s   (at most {budget})")
sys.exit(not within_budget)
