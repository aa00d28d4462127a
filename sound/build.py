#!/usr/bin/python3
"""Synthesises the game's sound.

Every module in banks/ becomes Sounds/<bank>/<clip>.ogg, and Sounds/index.json lists each clip's length in
seconds. Rendered banks are kept by the hash of their sources, so an unchanged bank is at most copied.
"""

import argparse
import hashlib
import importlib
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

SOUND = Path(__file__).resolve().parent
BANKS = sorted(module.stem for module in SOUND.glob("banks/[!_]*.py"))
MANIFEST = "bank.json"


def fingerprint(bank):
    sources = [SOUND / "build.py", SOUND / "banks" / f"{bank}.py"]
    sources += sorted([*SOUND.glob("synth/*.py"), *SOUND.glob("scores/*.py")])
    return hashlib.sha1(b"".join(source.read_bytes() for source in sources)).hexdigest()


def encode(samples, rate, file):
    channels = 1 if samples.ndim == 1 else len(samples)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={rate}", "--quality=5",
               "--serial=1", f"--output={file}", "-"]
    subprocess.run(command, input=(samples.T * 32767).round().astype("<i2").tobytes(), check=True)


def render(bank, kept):
    from synth.dsp import RATE  # Imported late: a build with nothing to render never waits for numpy.

    with tempfile.TemporaryDirectory(dir=kept.parent) as scratch:
        folder, lengths = Path(scratch) / bank, {}
        folder.mkdir()
        for name, samples in importlib.import_module(f"banks.{bank}").bank.render():
            encode(samples, RATE, folder / f"{name}.ogg")
            lengths[f"{bank}/{name}"] = round(samples.shape[-1] / RATE, 4)
        (folder / MANIFEST).write_text(json.dumps({"source": kept.name, "lengths": lengths}))
        try:
            folder.rename(kept)
        except OSError:
            if not kept.exists():  # Otherwise another build that shares the cache got there first.
                raise
    print(f"sound: {bank}, {len(lengths)} clips")


def manifest(folder):
    file = folder / MANIFEST
    return json.loads(file.read_text()) if file.exists() else {"source": None}


def install(kept, folder):
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(kept, folder, ignore=shutil.ignore_patterns(MANIFEST))
    shutil.copy(kept / MANIFEST, folder)  # Last, so that an interrupted copy is done again.


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=SOUND.parent / "build" / "assets")
    out = parser.parse_args().out / "Sounds"
    cache = Path(os.environ.get("VANTOR_ASSET_CACHE", SOUND.parent / "build" / "cache")) / "sound"
    cache.mkdir(parents=True, exist_ok=True)

    kept = {bank: cache / f"{bank}-{fingerprint(bank)}" for bank in BANKS}
    stale = [bank for bank in BANKS if manifest(out / bank)["source"] != kept[bank].name]
    with ProcessPoolExecutor(4) as pool:
        for job in [pool.submit(render, bank, kept[bank]) for bank in stale if not kept[bank].exists()]:
            job.result()
    for bank in stale:
        install(kept[bank], out / bank)

    lengths = {clip: length for bank in BANKS for clip, length in manifest(out / bank)["lengths"].items()}
    index_file, index = out / "index.json", json.dumps(lengths, indent=1, sort_keys=True)
    if not index_file.exists() or index_file.read_text() != index:
        index_file.write_text(index)


if __name__ == "__main__":
    main()
