#!/usr/bin/env python3
"""Draws the crewman's touch keys for sTouchKeys (tools/art/touch_keys.py): 96 x 96 faces that
match the battle's pads (a dark rounded key with a white rim, its letter in the top left corner
and a white icon with a dark rim); and writes the smaller pause key of the HUD band, sPauseKey,
64 x 64 in the same look, without its letter (the game prints it once the keyboard is in use).

E: leave the tank (a crewman stepping out of the hatch); G: throw a grenade. sPauseKey, P:
pause (two upright bars).
Only plain shapes: no text, filters, masks, clip paths or styles.

Usage: python3 tools/art/pad_keys.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import sys

from svg_shapes import circle, ellipse, line, polyline, rect, sprites_folder, write_strip

KEY = 96
PAUSE_KEY = 64
INK, RIM = "#ffffff", "#000000"


def key_face(size=KEY):
    outer, inner = size - 10, size - 17
    return [rect(5, 5, outer, outer, rx=18 * size / KEY, fill="#141414", stroke=INK, stroke_width=3,
                 stroke_linejoin="round", fill_opacity=0.55, stroke_opacity=0.9),
            rect(8.5, 8.5, inner, inner, rx=15 * size / KEY, fill="none", stroke=RIM, stroke_width=2,
                 stroke_linejoin="round", stroke_opacity=0.4)]


def inked(points, width):
    """A white stroke over a wider dark one, as the pads draw their icons."""
    return [polyline(points, RIM, width + 3, stroke_opacity=0.55), polyline(points, INK, width)]


def letter(strokes):
    out = []
    for points in strokes:
        out += inked(points, 2)
    return out


LETTER_E = [[(21.8, 10), (15, 10), (15, 20.2), (21.8, 20.2)], [(15, 15.1), (20, 15.1)]]
LETTER_P = [[(15, 20.2), (15, 10), (19.4, 10), (21.8, 12.2), (21.8, 13.6), (19.4, 15.6), (15, 15.6)]]
LETTER_G = [[(21.8, 11.2), (19.6, 10), (17, 10), (15, 12), (15, 18.2), (17, 20.2), (19.8, 20.2),
             (21.8, 18.4), (21.8, 15.6), (18.6, 15.6)]]


def leave_tank():
    hatch = [rect(16, 40, 28, 24, rx=5, fill="none", stroke=RIM, stroke_width=7, stroke_opacity=0.55),
             rect(16, 40, 28, 24, rx=5, fill="none", stroke=INK, stroke_width=4)]
    crewman = [circle(66, 36, 9.5, fill=RIM, fill_opacity=0.55), circle(66, 36, 8, fill=INK),
               ellipse(66, 49, 12, 6, fill=INK, stroke=RIM, stroke_width=1.5, stroke_opacity=0.55)]
    arrow = inked([(46, 56), (60, 56)], 6) + inked([(55, 50), (61, 56), (55, 62)], 5)
    return key_face() + letter(LETTER_E) + hatch + crewman + arrow


def grenade():
    body = [circle(46, 56, 17, fill=RIM, fill_opacity=0.55), circle(46, 56, 15, fill=INK),
            line(35, 56, 57, 56, "#141414", 1.5, stroke_opacity=0.6),
            line(46, 43, 46, 69, "#141414", 1.5, stroke_opacity=0.6),
            rect(40, 34, 12, 8, rx=2, fill=INK, stroke=RIM, stroke_width=1.5, stroke_opacity=0.55)]
    lever = inked([(50, 36), (62, 30), (64, 44)], 3)
    pin = [circle(36, 34, 5, fill="none", stroke=INK, stroke_width=2.5)]
    return key_face() + letter(LETTER_G) + body + lever + pin


def pause():
    bars = []
    for x in (23, 36):
        bars += [rect(x - 1.5, 22.5, 9, 29, rx=2.5, fill=RIM, fill_opacity=0.55),
                 rect(x, 24, 6, 26, rx=1.5, fill=INK)]
    return key_face(PAUSE_KEY) + bars


def main(argv):
    folder = sprites_folder(argv)
    write_strip(folder, "sPauseKey", PAUSE_KEY, PAUSE_KEY, [("P: pause", pause())])


if __name__ == "__main__":
    main(sys.argv)
