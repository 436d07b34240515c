#!/usr/bin/env python3
"""Draws the crewman's grenade burst, sPlayerGrenadeExplode, as an SVG sprite.

The game shows the burst faint (opacity 0.1) while it swells from a tenth of its size to full
size; its look in play is mostly the smoke and flash drawn over it, so the sprite is a round
blast of dust: a ragged outer cloud, a lighter shock ring and a hot scorched centre. Its
64 x 64 cell is also the burst's reach at full size. Light falls from the lower left.
Only plain shapes: no text, filters, masks, clip paths or styles.

Usage: python3 tools/art/grenade_burst.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import random
import sys

from svg_shapes import n, sprites_folder

SIZE = 64


def ragged(rng, r, wobble, count):
    """Points of a circle of radius r whose edge wanders by up to wobble."""
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        rr = r - rng.uniform(0, wobble)
        out.append(f"{n(rr * math.cos(t))},{n(rr * math.sin(t))}")
    return " ".join(out)


def burst():
    rng = random.Random(7)
    half = SIZE / 2
    return [
        f'<polygon points="{ragged(rng, half - 0.5, 3.5, 36)}" fill="#6b5a43" stroke="#3c3125" '
        f'stroke-width="1" stroke-linejoin="round"/>',
        f'<polygon points="{ragged(rng, half - 6, 2.5, 30)}" fill="#8a7659"/>',
        # the shock ring, lit on its lower-left side
        f'<circle cx="0" cy="0" r="{n(half - 9)}" fill="none" stroke="#b9a27c" stroke-width="2.5"/>',
        f'<path d="M {n(-(half - 9) * math.cos(math.radians(20)))} {n((half - 9) * math.sin(math.radians(20)))} '
        f'A {n(half - 9)} {n(half - 9)} 0 0 0 {n((half - 9) * math.sin(math.radians(20)))} '
        f'{n((half - 9) * math.cos(math.radians(20)))}" fill="none" stroke="#e2cfa4" stroke-width="1.5" '
        f'stroke-linecap="round"/>',
        f'<polygon points="{ragged(rng, 13, 2.5, 20)}" fill="#3a2d22"/>',
        '<circle cx="0" cy="0" r="8.5" fill="#e06a1c"/>',
        '<circle cx="-0.8" cy="0.8" r="5" fill="#ffb23a"/>',
        '<circle cx="-1.4" cy="1.4" r="2.2" fill="#fff1b8"/>',
    ]


def write(folder):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f"<!-- sPlayerGrenadeExplode: 1 frame of {SIZE} x {SIZE} px; pivot ({SIZE // 2}, {SIZE // 2}). -->",
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
             "  <!-- frame 0: grenade burst -->",
             f'  <g transform="translate({SIZE // 2},{SIZE // 2})" id="sPlayerGrenadeExplode_0">']
    lines += ["    " + e for e in burst()]
    lines += ["  </g>", "</svg>"]
    path = folder / "sPlayerGrenadeExplode.svg"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path


def main(argv):
    folder = sprites_folder(argv)
    print(f"wrote {write(folder)}")


if __name__ == "__main__":
    main(sys.argv)
