#!/usr/bin/python3
"""killed.py VANTOR-DRIVE: kills a game that saves without a break; the file that it leaves must always load."""

import pathlib
import random
import subprocess
import sys
import tempfile
import time

ROUNDS = 12
SAVING = b"set HardCurrency 77\nrepeat 1000000 away 1s\n"
LOADING = b"service cloud fail\nexpect log Game Loaded\nexpect log unavailable\nexpect model HardCurrency 77\n"

with tempfile.TemporaryDirectory() as folder:
    drive = [sys.argv[1], "--data-dir", folder, "-"]
    save = pathlib.Path(folder, "gamesave.sav")
    for _ in range(ROUNDS):
        save.unlink(missing_ok=True)
        with subprocess.Popen(drive, stdin=subprocess.PIPE) as game:
            game.stdin.write(SAVING)
            game.stdin.close()
            while not save.exists():
                assert game.poll() is None, "the game ended by itself"
                time.sleep(0.005)
            time.sleep(random.uniform(0, 0.05))
            game.kill()
        loading = subprocess.run(drive, input=LOADING, capture_output=True)
        assert loading.returncode == 0, loading.stderr.decode()
