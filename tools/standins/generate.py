#!/usr/bin/env python3
"""Draws the stand-in art set from the manifests in manifest/*.json into one folder:
pictures, sprite-frame atlases (plist and sheet), particle definitions, number-font
sheets, sounds, and the demo world's hot-update package. Plain shapes in one palette
with Chinese captions, so a screenshot reads as the game's screen. The output is the
same bytes on every run: fixed seeds, no time stamps, sorted entries."""
import argparse
import json
import os
import shutil
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw  # noqa: E402
import sounds  # noqa: E402
from sheets import write_atlas, write_font, write_particles  # noqa: E402

ZIP_TIME = (2024, 1, 1, 0, 0, 0)


def load_manifest(folder):
    """All manifests of the folder merged: lists are concatenated in file-name order."""
    merged = {"palette": {}, "pictures": [], "atlases": [], "fonts": [], "particles": [], "sounds": [],
              "packages": []}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            doc = json.load(f)
        for key, value in doc.items():
            if key == "comment":
                continue
            if key not in merged:
                raise SystemExit(f"{name}: unknown section {key!r}")
            if key == "palette":
                merged[key].update(value)
            else:
                merged[key].extend(value)
    return merged


def check_paths(manifest):
    seen = {}
    def claim(path, where):
        if path.startswith("missing/"):
            raise SystemExit(f"{path}: missing/ names what the set never holds (the missing-picture tests)")
        if path in seen:
            raise SystemExit(f"{path} is drawn twice ({seen[path]} and {where})")
        seen[path] = where
    for picture in manifest["pictures"]:
        claim(picture["path"], "pictures")
    for atlas in manifest["atlases"]:
        claim(atlas["plist"], "atlases")
        claim(atlas.get("sheet", atlas["plist"][:-len(".plist")] + ".png"), "atlases")
    for font in manifest["fonts"]:
        claim(font["path"], "fonts")
    for system in manifest["particles"]:
        claim(system["plist"], "particles")
    for sound in manifest["sounds"]:
        claim(sound["path"], "sounds")


def write_package(out, package):
    target = os.path.join(out, package["path"])
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as archive:
        for name in sorted(package["files"]):
            with open(os.path.join(out, name), "rb") as f:
                data = f.read()
            entry = zipfile.ZipInfo(name, ZIP_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, data, compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True, help="folder of manifest files")
    parser.add_argument("--out", required=True, help="output folder, replaced whole")
    args = parser.parse_args()

    manifest = load_manifest(args.manifest)
    check_paths(manifest)
    palette = draw.Palette(manifest["palette"])
    if os.path.isdir(args.out):
        # Replaced whole, so a picture dropped from the manifest goes too; only a folder this
        # generator wrote (its stamp) or an empty one is ever removed.
        if os.listdir(args.out) and not os.path.isfile(os.path.join(args.out, ".generated")):
            raise SystemExit(f"{args.out}: not a stand-in folder (no .generated stamp); refusing to replace it")
        shutil.rmtree(args.out)
    os.makedirs(args.out)

    for picture in manifest["pictures"]:
        draw.save(draw.picture(picture, palette), os.path.join(args.out, picture["path"]))
    for atlas in manifest["atlases"]:
        write_atlas(args.out, atlas, palette)
    for font in manifest["fonts"]:
        write_font(args.out, font, palette)
    for system in manifest["particles"]:
        write_particles(args.out, system, palette)
    for sound in manifest["sounds"]:
        sounds.write(os.path.join(args.out, sound["path"]), sound)
    for package in manifest["packages"]:
        write_package(args.out, package)

    with open(os.path.join(args.out, ".generated"), "w", encoding="utf-8") as stamp:
        count = sum(len(manifest[k]) for k in ("pictures", "atlases", "fonts", "particles", "sounds"))
        stamp.write(f"{count} resources\n")


if __name__ == "__main__":
    main()
