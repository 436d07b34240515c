#!/usr/bin/env python3
"""Draws the battle's touch keys one to a cell, sTouchKeys, as an SVG sprite of 96 x 96 frames:
the faces of the two pads (sDpad3, sDpad96, the pads as first drawn) cut key by key, and the
crewman's keys of tools/art/pad_keys.py, all without their keyboard letters, which the game prints itself once the keyboard
is in use. The keys then stand apart on the screen, as far as a thumb needs.

Frames, in the order the battle registers its keys: W, S, A, D, Q (the left pad); T, turret
left, turret right, fire, machine gun, hatch (the right pad); E, G (the crewman's).

Usage: python3 tools/art/touch_keys.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import re
import sys

from svg_shapes import sprites_folder, write_strip

import pad_keys

KEY = 96
# (pad, column, row) of each key's cell.
CELLS = [("sDpad3", 1, 0, "W: forward"), ("sDpad3", 1, 2, "S: back"), ("sDpad3", 0, 1, "A: left"),
         ("sDpad3", 2, 1, "D: right"), ("sDpad3", 1, 1, "Q: stop"),
         ("sDpad96", 0, 1, "T: supply truck"), ("sDpad96", 0, 0, "Left: turret left"),
         ("sDpad96", 2, 0, "Right: turret right"), ("sDpad96", 1, 0, "Space: fire"),
         ("sDpad96", 1, 1, "M: machine gun"), ("sDpad96", 2, 1, "O: hatch")]
# Where a key's letter stands, from its cell's corner.
LETTER_BOX = (10, 7, 25, 26)
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def first_point(element):
    """The element's first coordinate pair, which says which cell it lies in."""
    for attrs in (("x", "y"), ("cx", "cy"), ("x1", "y1")):
        m = [re.search(rf'\s{a}="(-?[\d.]+)"', element) for a in attrs]
        if all(m):
            return float(m[0].group(1)), float(m[1].group(1))
    m = re.search(r'(?:points|d)="[A-Za-z]?\s*(-?[\d.]+)[ ,](-?[\d.]+)', element)
    return float(m.group(1)), float(m.group(2))


def all_points(element):
    m = re.search(r'points="([^"]*)"', element)
    if not m:
        return None
    v = [float(n) for n in NUMBER.findall(m.group(1))]
    return list(zip(v[0::2], v[1::2]))


def is_letter(element, left, top):
    points = all_points(element)
    if not element.startswith("<polyline") or not points:
        return False
    x0, y0, x1, y1 = LETTER_BOX
    return all(x0 <= x - left <= x1 and y0 <= y - top <= y1 for x, y in points)


def cut(folder, pad, column, row):
    text = (folder / f"{pad}.svg").read_text(encoding="utf-8")
    elements = [line.strip() for line in text.splitlines()
                if line.strip().startswith("<") and not line.strip().startswith(("<?", "<!", "<svg",
                                                                                   "</", "<g"))]
    left, top = column * KEY, row * KEY
    mine = []
    for e in elements:
        x, y = first_point(e)
        if int(x // KEY) == column and int(y // KEY) == row and not is_letter(e, left, top):
            mine.append(e)
    return [f'<g transform="translate({-left},{-top})">'] + ["  " + e for e in mine] + ["</g>"]


def without_letter(face, letter):
    return [e for e in face if e not in letter]


def main(argv):
    folder = sprites_folder(argv)
    frames = [(desc, cut(folder, pad, column, row)) for pad, column, row, desc in CELLS]
    frames.append(("E: leave the tank",
                   without_letter(pad_keys.leave_tank(), pad_keys.letter(pad_keys.LETTER_E))))
    frames.append(("G: throw a grenade",
                   without_letter(pad_keys.grenade(), pad_keys.letter(pad_keys.LETTER_G))))
    write_strip(folder, "sTouchKeys", KEY, KEY, frames)


if __name__ == "__main__":
    main(sys.argv)
