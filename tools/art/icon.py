#!/usr/bin/env python3
"""Draws the game's icon: a green tank seen from above on a khaki badge, its gun to the upper right.

Writes assets/icon.svg (256 x 256). The game sets it as its window's icon and the build draws the
desktop's PNG sizes from it. Light falls from the lower left: the shadow lies to the right and
up, highlights on the lower-left edges.

Usage: python3 tools/art/icon.py [OUT_FILE]   (default: the repository's assets/icon.svg)
"""
import math
import sys
from pathlib import Path

from gui_svg import group
from svg_shapes import circle, line, polygon, polyline, rect

INK = "#17300e"
TRACK, TREAD = "#2f3438", "#505860"
HULL, HULL_LIT, HULL_SHADE = "#6d8a3a", "#9fbd62", "#4f6a26"
TURRET, TURRET_LIT = "#7d9c45", "#b0cf75"
BARREL = "#5a7030"
KHAKI, KHAKI_LIT, KHAKI_RIM = "#cbb47a", "#e6d6a6", "#8f7a48"

# The tank is drawn pointing along +x around its centre, then turned and placed on the badge.
PLACE = "translate(120,136) rotate(-32)"
SHADOW_PLACE = "translate(128,128) rotate(-32)"


def star(cx, cy, r, turn=-90):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.42
        a = math.radians(turn + i * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def silhouette():
    return [rect(-72, -60, 144, 120, rx=10, fill="#000000"),
            rect(10, -8, 100, 16, fill="#000000")]


def tank():
    e = []
    for top in (-60, 34):
        e.append(rect(-72, top, 144, 26, rx=6, fill=TRACK, stroke=INK, stroke_width=3))
        for x in range(-62, 70, 12):
            e.append(line(x, top + 4, x, top + 22, TREAD, 4, cap="butt"))
    e += [rect(-62, -40, 124, 80, rx=10, fill=HULL, stroke=INK, stroke_width=3),
          # light on the rear and the left flank, shade on the front
          line(-56, 34, 54, 34, HULL_LIT, 4),
          line(-56, -32, -56, 30, HULL_LIT, 4),
          line(56, -32, 56, 30, HULL_SHADE, 4),
          polygon(star(-38, 0, 13), fill="#f0e3b8", stroke=INK, stroke_width=1.5,
                  stroke_linejoin="round"),
          rect(18, -7, 84, 14, fill=BARREL, stroke=INK, stroke_width=3),
          rect(96, -10, 14, 20, rx=2, fill=BARREL, stroke=INK, stroke_width=3),
          circle(4, 0, 30, fill=TURRET, stroke=INK, stroke_width=3),
          polyline([(4 + 25 * math.cos(math.radians(a)), 25 * math.sin(math.radians(a)))
                    for a in range(70, 200, 10)], TURRET_LIT, 4),
          circle(-6, 10, 9, fill=HULL_SHADE, stroke=INK, stroke_width=2)]
    return e


def icon():
    return [rect(10, 10, 236, 236, rx=44, fill=KHAKI, stroke=KHAKI_RIM, stroke_width=8),
            rect(18, 18, 220, 220, rx=38, fill="none", stroke=KHAKI_LIT, stroke_width=3),
            rect(6, 6, 244, 244, rx=48, fill="none", stroke="#2f2817", stroke_width=3),
            group([f'<g fill-opacity="0.35">{"".join(silhouette())}</g>'], SHADOW_PLACE),
            group(tank(), PLACE)]


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else (
        Path(__file__).resolve().parents[2] / "assets" / "icon.svg")
    svg = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- The game's icon: a green tank on a khaki badge. Drawn by tools/art/icon.py. -->",
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">']
    svg += ["  " + e for e in icon()]
    svg.append("</svg>")
    out.write_text("\n".join(svg) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
