#!/usr/bin/python3
"""Packs a folder of templates and pictures as a bundle, and prints its entry for the cloud's list."""

import argparse
import json
import zipfile
import zlib
from pathlib import Path


def pack(folder, bundle):
    files = sorted(path for path in folder.rglob("*") if path.suffix in (".json", ".png"))
    if not files:
        raise SystemExit(f"{folder} has no templates or pictures")
    with zipfile.ZipFile(bundle, "w") as archive:
        for path in files:
            # Entries carry no date, so the same files always give the same CRC.
            entry = zipfile.ZipInfo(path.relative_to(folder).as_posix())
            archive.writestr(entry, path.read_bytes(), zipfile.ZIP_DEFLATED)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("bundle", type=Path)
    arguments = parser.parse_args()
    pack(arguments.folder, arguments.bundle)
    content = arguments.bundle.read_bytes()
    print(json.dumps({"Name": arguments.bundle.name, "CRC": zlib.crc32(content), "SizeInBytes": len(content)}))


if __name__ == "__main__":
    main()
