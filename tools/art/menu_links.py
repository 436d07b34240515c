#!/usr/bin/env python3
"""Draws the sprites of the offers, the title's small buttons and the credits screen.

Writes assets/sprites/<name>.svg for the YES / NO buttons of the out-of-supplies offers, the
title's leaderboard and options buttons, the credits panel, the back arrow, the licence badge, the homepage
and chat buttons, the rate-us button and the banner of the studio's other game, Gullmere.

The game writes the labels itself (YES and NO in black, RATE US in yellow in the upper half of
its button, the link texts beside their buttons), so faces under labels stay plain. Light falls
from the lower left, as on every other button.

Usage: python3 tools/art/menu_links.py [SPRITES_DIR [NAME ...]]   (default: the repository's
       assets/sprites/, every sprite; names pick a few)
"""
import math
import sys

from gui import GREEN, GUNMETAL, SAND, button, hook_arrow
from gui_svg import arc, circle, line, path_of, plate, polygon, polyline, rect, rivet, shadow
from svg_shapes import sprites_folder, write_listed

RED = ("#e46a4c", "#f7a184", "#a63f26", "#2a0c05", "#d05a3d")
CHAT = ("#5d6ad8", "#8c97f0", "#3a44a0", "#10142e", "#5360c8")


def star_points(cx, cy, r_out, r_in, points=5, turn=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def gold_star(cx, cy, r):
    ink = "#4a3300"
    return [polygon(star_points(cx + 1, cy - 1, r, r * 0.45), fill="#000000", fill_opacity=0.3),
            polygon(star_points(cx, cy, r, r * 0.45), fill="#f4c430", stroke=ink,
                    stroke_width=1.1, stroke_linejoin="round"),
            polygon([(cx, cy), *star_points(cx, cy, r * 0.8, r * 0.36)[5:8]], fill="#ffe98e")]


# ---------------------------------------------------------------------------------------------
# Offers


def yes_no_buttons():
    return [("YES: green square button", button(64, 64, GREEN, r=10, bevel=4, screws=False)),
            ("NO: red square button", button(64, 64, RED, r=10, bevel=4, screws=False))]


# ---------------------------------------------------------------------------------------------
# Title


def leaderboard():
    """A gold cup on a three-step podium."""
    ink = "#2e2100"
    e = [rect(8, 44, 48, 16, fill="#000000", fill_opacity=0.3)]
    steps = [(22, 38, 20, 22, "#c9ced3", "1"), (4, 46, 18, 14, "#a9b0b6", "2"),
             (42, 50, 18, 10, "#b48a5a", "3")]
    for x, y, w, h, face, _ in steps:
        e += [rect(x, y, w, h, fill=face, stroke="#1d2023", stroke_width=1.3),
              line(x + 1.2, y + h - 1.4, x + w - 1.2, y + h - 1.4, "#ffffff", 1.1,
                   stroke_opacity=0.5, cap="butt")]
    # rank marks: one, two and three small bars on the steps
    for (x, y, w, _, _, rank) in steps:
        n = int(rank)
        for k in range(n):
            bx = x + w / 2 - (n - 1) * 2.5 + k * 5
            e.append(line(bx, y + 4, bx, y + 9, "#3b4146", 2, cap="butt"))
    cup = [(19, 6), (45, 6), (44, 14)] + list(reversed(arc(32, 14, 12, 13, 0, 180, 12)))[1:] + [(20, 14)]
    e += [polyline(arc(19, 13, 6, 6, 90, 270, 10), ink, 4.2),
          polyline(arc(45, 13, 6, 6, -90, 90, 10), ink, 4.2),
          polyline(arc(19, 13, 6, 6, 90, 270, 10), "#dcae36", 2.2),
          polyline(arc(45, 13, 6, 6, -90, 90, 10), "#dcae36", 2.2),
          rect(29, 26, 6, 6, fill="#b98d20", stroke=ink, stroke_width=1.1),
          rect(24, 31, 16, 5, rx=1.5, fill="#dcae36", stroke=ink, stroke_width=1.2),
          polygon(cup, fill="#f4c430", stroke=ink, stroke_width=1.4, stroke_linejoin="round"),
          polyline(arc(32, 14, 9.5, 10, 110, 170, 6), "#fff2b0", 1.8),
          rect(19, 5, 26, 3, rx=1, fill="#ffd84e", stroke=ink, stroke_width=1.1)]
    e += gold_star(32, 15, 4.6)
    return [("gold cup on a podium", e)]


def gear_points(cx, cy, r_out, r_in, teeth=10):
    """A cog's outline: flat-topped teeth around a rim."""
    out = []
    for i in range(teeth):
        a = 360 / teeth * i
        for da, r in ((-0.32, r_in), (-0.2, r_out), (0.2, r_out), (0.32, r_in)):
            t = math.radians(a + da * 360 / teeth)
            out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


def options_button():
    """A steel cog: the options."""
    ink = "#1d2023"
    cx, cy = 32, 30
    hole = list(reversed(arc(cx, cy, 7, 7, 0, 360, 24)))
    e = [path_of([gear_points(cx + 2, cy - 2, 23, 17.5), arc(cx + 2, cy - 2, 7, 7, 0, 360, 24)],
                 fill="#000000", fill_opacity=0.3, fill_rule="evenodd"),
         path_of([gear_points(cx, cy, 23, 17.5), hole], fill="#9aa3ab", stroke=ink,
                 stroke_width=1.5, stroke_linejoin="round", fill_rule="evenodd"),
         # the shade up and to the right, the light on the lower left
         polyline(arc(cx, cy, 14, 14, -80, 10, 8), "#6b737b", 3.2),
         polyline(arc(cx, cy, 14, 14, 100, 190, 8), "#dde3e8", 2.6),
         circle(cx, cy, 10.5, fill="none", stroke=ink, stroke_width=1.2, stroke_opacity=0.6)]
    return [("steel cog", e)]


# ---------------------------------------------------------------------------------------------
# Credits


def credits_panel(w=1232, h=342):
    """A field-map sheet of sand paper for the black credit lines: plain in the middle."""
    face, lit, shade, edge, _ = SAND
    e = shadow(2, 4, w - 6, h - 6, 14, 3, -3, 0.35)
    e += plate(2, 4, w - 6, h - 6, 14, 5, "#e4d3a2", lit, shade, edge)
    # faint map grid and a contour line in the margins, kept clear of the text
    for x in range(60, w - 40, 120):
        e.append(line(x, 10, x, 18, "#b7a473", 1.2, cap="butt"))
        e.append(line(x, h - 20, x, h - 12, "#b7a473", 1.2, cap="butt"))
    for cx, cy in ((16, 16), (w - 20, 16), (16, h - 18), (w - 20, h - 18)):
        e += rivet(cx, cy, 3, "#a48d57", edge, "#f0e3b8")
    return [("credits sheet", e)]


def back_arrow():
    e = button(64, 64, GUNMETAL, r=12, bevel=4, screws=False)
    return [("back to the title: curved arrow on a gunmetal plate", e + hook_arrow())]


def creative_commons():
    """The licence badge: a grey tag with the double-c circle, the attribution figure and the
    share-alike arrow."""
    ink = "#0c0c0c"
    e = [rect(0.5, 0.5, 87, 30, rx=3, fill="#aab2ab", stroke=ink, stroke_width=1),
         rect(3, 3, 82, 25, rx=2, fill="#1c1c1c"),
         rect(3, 3, 28, 25, rx=2, fill="#ffffff"),
         circle(17, 15.5, 10.5, fill="#ffffff", stroke=ink, stroke_width=2.4)]
    for cx in (13.2, 21):
        e.append(polyline(arc(cx, 15.5, 3.6, 3.8, -50, -310, 14), ink, 2.1))
    # the attribution figure, a head and a body in a white ring, then the share-alike arrow:
    # the art's licence, CC BY-SA
    e += [circle(47, 15.5, 9.5, fill="#ffffff", stroke=ink, stroke_width=1.2),
          circle(47, 10, 2.2, fill=ink),
          rect(43.8, 12.8, 6.4, 6.8, rx=1.3, fill=ink),
          rect(45, 18, 1.8, 5.5, fill=ink),
          rect(47.4, 18, 1.8, 5.5, fill=ink)]
    e += [circle(71, 15.5, 9.5, fill="#ffffff", stroke=ink, stroke_width=1.2),
          polyline(arc(71, 15.5, 4.8, 4.8, -140, 140, 16), ink, 2.2),
          polygon([(64.6, 11.4), (70, 11.4), (67.3, 14.9)], fill=ink)]
    return [("licence badge", e)]


def homepage():
    """The studio's homepage: a house in front of a globe on a sand button."""
    e = button(128, 64, SAND, screws=False)
    ink = "#20231a"
    cx, cy = 64, 30
    e += [circle(cx + 14, cy - 3, 15, fill="#5d8fbf", stroke=ink, stroke_width=1.4),
          polyline(arc(cx + 14, cy - 3, 6, 15, -90, 90, 12), "#2f5c86", 1.2),
          polyline(arc(cx + 14, cy - 3, 6, 15, 90, 270, 12), "#2f5c86", 1.2),
          line(cx - 1, cy - 3, cx + 29, cy - 3, "#2f5c86", 1.2),
          polygon([(cx + 6, cy - 12), (cx + 15, cy - 14), (cx + 20, cy - 7), (cx + 11, cy - 4)],
                  fill="#6e9a4a"),
          polygon([(cx + 16, cy + 2), (cx + 24, cy), (cx + 25, cy + 7), (cx + 18, cy + 9)],
                  fill="#6e9a4a")]
    house = [(cx - 28, cy + 18), (cx - 28, cy + 2), (cx - 14, cy - 10), (cx, cy + 2), (cx, cy + 18)]
    e += [polygon([(x + 2, y - 2) for x, y in house], fill="#000000", fill_opacity=0.3),
          polygon(house, fill="#c1543a", stroke=ink, stroke_width=1.5, stroke_linejoin="round"),
          polyline([(cx - 32, cy + 5), (cx - 14, cy - 12), (cx + 4, cy + 5)], ink, 5),
          polyline([(cx - 32, cy + 5), (cx - 14, cy - 12), (cx + 4, cy + 5)], "#6b3a24", 3),
          rect(cx - 18, cy + 7, 8, 11, fill="#4a2b16", stroke=ink, stroke_width=1),
          rect(cx - 25, cy + 5, 5, 5, fill="#ffe07a", stroke=ink, stroke_width=0.9),
          line(cx - 27, cy + 17, cx - 1, cy + 17, "#e28a6c", 1.2, cap="butt")]
    return [("homepage: house before a globe", e)]


def chat():
    """The studio's chat server: a speech bubble with a game pad on a violet-blue button."""
    e = button(128, 64, CHAT, screws=False)
    ink = "#10142e"
    bx, by, bw, bh = 40, 13, 48, 30
    tail = [(bx + 12, by + bh - 1), (bx + 8, by + bh + 9), (bx + 22, by + bh - 1)]
    e += [rect(bx + 2, by - 2, bw, bh, rx=12, fill="#000000", fill_opacity=0.3),
          polygon(tail, fill="#ffffff", stroke=ink, stroke_width=1.4, stroke_linejoin="round"),
          rect(bx, by, bw, bh, rx=12, fill="#ffffff", stroke=ink, stroke_width=1.4),
          polygon(tail, fill="#ffffff")]
    pad = [(bx + 9, by + 11), (bx + bw - 9, by + 11), (bx + bw - 5, by + 22),
           (bx + bw - 12, by + 23), (bx + bw - 17, by + 19), (bx + 17, by + 19), (bx + 12, by + 23),
           (bx + 5, by + 22)]
    e += [polygon(pad, fill=CHAT[0], stroke=ink, stroke_width=1.1, stroke_linejoin="round"),
          circle(bx + 15, by + 15, 2.2, fill="#ffffff"),
          circle(bx + bw - 15, by + 15, 2.2, fill="#ffffff")]
    return [("chat server: speech bubble with a pad", e)]


def rate_us():
    """A gunmetal plate: the game writes RATE US in its upper half, five stars fill the lower."""
    e = button(160, 72, GUNMETAL, r=12, bevel=4, screws=False)
    for k in range(5):
        e += gold_star(40 + k * 20, 49, 8)
    return [("rate us: five gold stars under the label", e)]


def gullmere_banner(w=320, h=120):
    """The studio's other game: a lighthouse on a cliff over the sea, gulls, a play badge."""
    ink = "#10161c"
    e = [rect(3, 1, w - 5, h - 5, rx=10, fill="#000000", fill_opacity=0.35)]
    x, y, ww, hh = 1, 4, w - 5, h - 5
    # sky in bands, sun low on the right
    for i, c in enumerate(("#9cc6da", "#bcd7e0", "#f6d9a6", "#f7c98a", "#f5b76a")):
        e.append(rect(x + 4, y + 4 + i * 12, ww - 8, 14, fill=c))
    e += [circle(240, 58, 17, fill="#ffe6a0"), circle(240, 58, 12, fill="#fff4cf")]
    # sea with light streaks, the sun's road across it
    e.append(rect(x + 4, 64, ww - 8, y + hh - 68, fill="#2f6f8f"))
    for sx, sy, sl in ((20, 74, 40), (80, 86, 30), (150, 78, 26), (200, 96, 46), (260, 84, 28),
                       (120, 102, 36)):
        e.append(line(sx, sy, sx + sl, sy, "#6fb0cc", 1.6, cap="round"))
    for k, sy in enumerate((69, 75, 82, 90)):
        e.append(line(240 - 14 + k * 2, sy, 240 + 14 - k * 2, sy, "#ffe6a0", 2, cap="round",
                      stroke_opacity=0.8))
    # the cliff and the lighthouse on it, on the left
    cliff = [(x + 4, 66), (18, 52), (44, 46), (70, 50), (92, 64), (104, 78), (110, y + hh - 4),
             (x + 4, y + hh - 4)]
    e += [polygon(cliff, fill="#6f6251", stroke=ink, stroke_width=1.2, stroke_linejoin="round"),
          polyline([(20, 56), (44, 50), (68, 54)], "#7d9a45", 5),
          polyline([(8, 90), (40, 84), (70, 92), (96, 100)], "#5a4e40", 1.4)]
    tower = [(38, 50), (40, 24), (52, 24), (54, 50)]
    e += [polygon(tower, fill="#f2efe6", stroke=ink, stroke_width=1.3, stroke_linejoin="round"),
          polygon([(39.3, 42), (39.8, 34), (52.2, 34), (52.7, 42)], fill="#c8402f"),
          rect(39, 17, 14, 8, fill="#ffe07a", stroke=ink, stroke_width=1.2),
          polygon([(37, 17), (46, 10), (55, 17)], fill="#c8402f", stroke=ink, stroke_width=1.2,
                  stroke_linejoin="round"),
          polygon([(53, 19), (96, 10), (96, 30)], fill="#fff4cf", fill_opacity=0.45),
          line(41.5, 48, 41.5, 26, "#ffffff", 1.2, cap="butt")]
    # gulls
    for gx, gy, s in ((120, 30, 1.0), (150, 20, 0.8), (175, 36, 0.9), (205, 24, 0.6)):
        e.append(polyline([(gx - 7 * s, gy - 2 * s), (gx - 2 * s, gy + 2 * s), (gx, gy),
                           (gx + 2 * s, gy + 2 * s), (gx + 7 * s, gy - 2 * s)], "#2a3038", 1.8))
    # a small boat under the sun
    e += [polygon([(150, 98), (176, 98), (171, 104), (155, 104)], fill="#7a4a2a", stroke=ink,
                  stroke_width=1),
          polygon([(162, 97), (162, 80), (174, 96)], fill="#f2efe6", stroke=ink, stroke_width=1)]
    # the store's play badge in the corner
    bx, by = w - 40, h - 34
    e += [circle(bx + 1, by - 1, 14, fill="#000000", fill_opacity=0.3),
          circle(bx, by, 14, fill="#3fae4f", stroke="#0d2a12", stroke_width=1.5),
          polygon([(bx - 4.5, by - 7), (bx + 7.5, by), (bx - 4.5, by + 7)], fill="#ffffff",
                  stroke="#0d2a12", stroke_width=1.0, stroke_linejoin="round")]
    # frame
    e += [rect(x, y, ww, hh, rx=10, fill="none", stroke="#d9c48e", stroke_width=4),
          rect(x, y, ww, hh, rx=10, fill="none", stroke=ink, stroke_width=1.6),
          rect(x + 3, y + 3, ww - 6, hh - 6, rx=8, fill="none", stroke="#a48d57", stroke_width=1)]
    return [("Gullmere: lighthouse, sea and gulls", e)]


SPRITES = [
    ("s64x64_2", 64, 64, yes_no_buttons),
    ("sLeaderboard", 64, 64, leaderboard),
    ("sOptionsButton", 64, 64, options_button),
    ("sCredits", 1232, 342, credits_panel),
    ("sBackArrow1", 64, 64, back_arrow),
    ("sCreativeCommons", 88, 31, creative_commons),
    ("sTarnwick", 128, 64, homepage),
    ("sDiscord", 128, 64, chat),
    ("sRateUsButton", 160, 72, rate_us),
    ("sGullmereBanner", 320, 120, gullmere_banner),
]


def main(argv):
    return write_listed(sprites_folder(argv), SPRITES, set(argv[2:]))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
