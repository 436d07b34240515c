#!/usr/bin/env python3
"""Checks the sprite asset list against the sprite folder.

Every entry of assets/sprites.json must have its SVG, every SVG must have an entry, and each
SVG must be a strip of `frames` cells of w x h pixels (1 SVG unit = 1 pixel) that the game's
SVG loader can draw. Prints one line per problem and exits 1 if there is any.

Usage: python3 tools/check_sprites.py [ASSETS_DIR]   (default: the repository's assets/)
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ENTRY_KEYS = {"w", "h", "frames", "ox", "oy", "mask", "file"}
# What SDL2_image's SVG rasteriser ignores or cannot reach: these would silently vanish in game.
UNSUPPORTED = {"filter", "mask", "clipPath", "pattern", "style", "use", "image", "text", "foreignObject",
               "symbol", "marker"}
LENGTH = re.compile(r"^\s*([0-9]*\.?[0-9]+)\s*(px)?\s*$")


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def is_positive_int(v):
    return isinstance(v, int) and not isinstance(v, bool) and v > 0


def entry_problems(name, e):
    if not isinstance(e, dict):
        return ["the entry is not an object"]
    out = [f"unknown key '{k}'" for k in sorted(set(e) - ENTRY_KEYS)]
    for k in ("w", "h"):
        if not is_positive_int(e.get(k)):
            out.append(f"'{k}' must be a positive whole number of pixels")
    if "frames" in e and not is_positive_int(e["frames"]):
        out.append("'frames' must be a positive whole number")
    for k in ("ox", "oy"):
        if k in e and not is_number(e[k]):
            out.append(f"'{k}' must be a number")
    if "mask" in e:
        m = e["mask"]
        if not (isinstance(m, list) and len(m) == 4 and all(is_number(v) for v in m)):
            out.append("'mask' must be [left, top, right, bottom]")
        elif not (m[0] < m[2] and m[1] < m[3]):
            out.append("'mask' must have left < right and top < bottom")
    if "file" in e and not (isinstance(e["file"], str) and e["file"].endswith(".svg")):
        out.append("'file' must name an .svg file")
    return out


def length(text):
    m = LENGTH.match(text or "")
    return float(m.group(1)) if m else None


def svg_problems(path, want_w, want_h):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as err:
        return [f"not valid XML ({err})"]
    if root.tag.split("}")[-1] != "svg":
        return ["the root element is not <svg>"]
    out = []
    w, h = length(root.get("width")), length(root.get("height"))
    if w is None or h is None:
        out.append("width and height must be given in pixels")
    elif (w, h) != (want_w, want_h):
        out.append(f"is {w:g} x {h:g} px, the list says {want_w} x {want_h} (w*frames x h)")
    box = root.get("viewBox")
    if box is not None:
        try:
            parts = [float(v) for v in re.split(r"[\s,]+", box.strip()) if v]
        except ValueError:
            parts = None
        if parts != [0, 0, want_w, want_h]:
            out.append(f"viewBox '{box}' must be '0 0 {want_w} {want_h}' (1 unit = 1 px)")
    used = sorted({el.tag.split("}")[-1] for el in root.iter()} & UNSUPPORTED)
    if used:
        out.append("uses elements the game's SVG loader cannot draw: " + ", ".join(used))
    for el in root.iter():
        for k, v in el.attrib.items():
            if k.split("}")[-1] == "href" and not v.startswith("#"):
                out.append(f"refers to an outside file '{v}'")
    return out


def check(assets):
    list_file, folder = assets / "sprites.json", assets / "sprites"
    try:
        doc = json.loads(list_file.read_text(encoding="utf-8"))
    except (OSError, ValueError) as err:
        return [f"{list_file}: cannot read the asset list ({err})"]
    sprites = doc.get("sprites") if isinstance(doc, dict) else None
    if not isinstance(sprites, dict):
        return [f"{list_file}: has no \"sprites\" object"]

    problems, listed = [], set()
    for name, e in sprites.items():
        bad = entry_problems(name, e)
        problems += [f"{list_file.name}: {name}: {p}" for p in bad]
        file = e.get("file", name + ".svg") if isinstance(e, dict) else name + ".svg"
        listed.add(file)
        if bad:
            continue
        path = folder / file
        if not path.is_file():
            problems.append(f"{list_file.name}: {name}: no file sprites/{file}")
            continue
        size = (e["w"] * e.get("frames", 1), e["h"])
        problems += [f"sprites/{file}: {p}" for p in svg_problems(path, *size)]
    for path in sorted(folder.glob("*.svg")):
        if path.name not in listed:
            problems.append(f"sprites/{path.name}: not in {list_file.name}")
    return problems


def main(argv):
    assets = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    problems = check(assets)
    for p in problems:
        print(f"check_sprites: {p}")
    if problems:
        return 1
    print(f"check_sprites: {assets / 'sprites.json'} matches the sprite folder")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
