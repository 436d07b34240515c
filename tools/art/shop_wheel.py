#!/usr/bin/env python3
"""Draws the supply shop's item tiles and the prize wheel with its base, pointer and buttons.

Writes assets/sprites/<name>.svg for sBuySupplies, sWheel, sWheelBase, sWheelPointer,
sWheelSpin, sWheelBuySpins, sWheelBack and sSpeedIndicator. The item and prize pictures reuse
the game's own stock icons (sGui_Icons, sWarFunds, sStar, sWheelSm, sPickUps), read from the
sprites folder and scaled, so the shop, the wheel and the HUD always show the same things.

The wheel's sixteen segments follow the game's prize table: the wheel turns clockwise, and
segment k is under the pointer (straight up) while the wheel's angle lies between
-22.5 (k + 1) and -22.5 k degrees, so in the picture segment 0 starts at the top and the
segments run on counter-clockwise. Amounts are drawn as stroked digit shapes (no SVG text).

Light falls from the lower left: highlights on lower-left edges, shadows thrown up and right.

Usage: python3 tools/art/shop_wheel.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

from gui import DARK_INK, GREEN, GUNMETAL, LIGHT_INK, SAND, button, hook_arrow
from gui_svg import arc, circle, draw_letters, group, line, n, plate, polygon, polyline, rect
from svg_shapes import sprites_folder, write_strip

SVG_NS = "http://www.w3.org/2000/svg"
GOLD = ("#f2c443", "#fbe38c", "#b8871f", "#2e2100", "#dcae36")

# ---------------------------------------------------------------------------------------------
# Borrowed icons


class Icons:
    """Frames of the game's own sprites, as element strings in their cell's coordinates."""

    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def frame(self, sprite, index=0):
        key = (sprite, index)
        if key not in self.cache:
            root = ET.parse(self.folder / f"{sprite}.svg").getroot()
            cell = next(g for g in root.iter(f"{{{SVG_NS}}}g") if g.get("id") == f"{sprite}_{index}")
            ET.register_namespace("", SVG_NS)
            self.cache[key] = [re.sub(r'\s+xmlns(:\w+)?="[^"]*"', "", ET.tostring(child, encoding="unicode")).strip()
                               for child in cell]
        return self.cache[key]

    def placed(self, sprite, index, cell, cx, cy, size, rotate=0.0):
        """The frame scaled so its cell is `size` across, centred on (cx, cy)."""
        k = size / cell
        t = f"translate({n(cx)},{n(cy)})"
        if rotate:
            t += f" rotate({n(rotate)})"
        t += f" scale({n(k)}) translate({n(-cell / 2)},{n(-cell / 2)})"
        return group(self.frame(sprite, index), transform=t)


# What each stock looks like: the sprite, its frame and its cell size.
STOCK_ICON = {
    "fuel": ("sGui_Icons", 0, 24),
    "armor": ("sGui_Icons", 1, 24),
    "rounds": ("sGui_Icons", 2, 24),
    "shells": ("sGui_Icons", 3, 24),
    "trucks": ("sGui_Icons", 4, 24),
    "funds": ("sWarFunds", 0, 24),
    "stars": ("sStar", 0, 24),
    "spins": ("sWheelSm", 0, 32),
    "crate_armor": ("sPickUps", 0, 28),
    "crate_shells": ("sPickUps", 1, 28),
    "crate_rounds": ("sPickUps", 2, 28),
}


def stock_icon(icons, stock, cx, cy, size, rotate=0.0):
    sprite, index, cell = STOCK_ICON[stock]
    return icons.placed(sprite, index, cell, cx, cy, size, rotate)


# ---------------------------------------------------------------------------------------------
# Digits


def digit_pieces(ch, w, h, t):
    """Pieces of a digit or '+' in its own w x h box, stroked t wide (see gui_svg.draw_letters)."""
    s = t / 2
    if ch == "0":
        return [("line", arc(w / 2, h / 2, w / 2 - s, h / 2 - s, -90, 275, 48))]
    if ch == "1":
        return [("line", [(w * 0.08, h * 0.3), (w * 0.66, s * 0.6), (w * 0.66, h)])]
    if ch == "2":
        bowl = arc(w / 2, h * 0.3, w / 2 - s, h * 0.3 - s, 190, 385, 20)
        return [("line", bowl + [(s, h - s), (w, h - s)])]
    if ch == "4":
        return [("line", [(w * 0.7, h), (w * 0.7, s * 0.5), (s * 0.4, h * 0.68), (w, h * 0.68)])]
    if ch == "5":
        rx, ry = w / 2 - s, h * 0.34 - s
        return [("line", [(w, s), (w * 0.2, s), (w * 0.12, h * 0.5)] + arc(w / 2, h * 0.66, rx, ry, 218, 500, 28))]
    if ch == "6":
        rx, ry = w / 2 - s, h * 0.34 - s
        return [("line", arc(w / 2, h * 0.66, rx, ry, -90, 275, 36)),
                ("line", arc(w / 2, h * 0.66, rx, h * 0.66 - s, 300, 175, 18))]
    if ch == "+":
        m = h * 0.55
        return [("line", [(0, m), (w, m)]), ("line", [(w / 2, m - w / 2), (w / 2, m + w / 2)])]
    raise ValueError(f"no digit {ch!r}")


def number_shapes(text, cx, cy, h, ink, outline, rotate=0.0, t=None, rim=1.4):
    """A number centred on (cx, cy), h high, turned by `rotate` degrees (clockwise)."""
    t = t or h * 0.17
    widths = {"1": h * 0.42, "+": h * 0.5}
    spacing = h * 0.1
    total = sum(widths.get(ch, h * 0.58) for ch in text) + spacing * (len(text) - 1)
    x, pieces = -total / 2, []
    for ch in text:
        w = widths.get(ch, h * 0.58)
        for kind, data in digit_pieces(ch, w, h, t):
            assert kind == "line"
            pieces.append((kind, [(px + x, py - h / 2) for px, py in data]))
        x += w + spacing
    e = draw_letters(pieces, t, outline, rim, ink)
    transform = f"translate({n(cx)},{n(cy)})" + (f" rotate({n(rotate)})" if rotate else "")
    return group(e, transform=transform)


# ---------------------------------------------------------------------------------------------
# Shop tiles

TILE = 80
# By slot: the pictures on the tile (stock, centre x, centre y, size).
TILES = [
    ("40 machine-gun rounds", [("rounds", 40, 40, 36)]),
    ("20 cannon shells", [("shells", 40, 40, 36)]),
    ("10 armor: a large shield", [("armor", 40, 40, 38)]),
    ("50 fuel: a jerrycan", [("fuel", 40, 40, 36)]),
    ("crate of 80 machine-gun rounds", [("crate_rounds", 40, 40, 38)]),
    ("crate of 40 cannon shells", [("crate_shells", 40, 40, 38)]),
    ("crate of 20 armor", [("crate_armor", 40, 40, 38)]),
    ("5 armor: a small shield", [("armor", 40, 41, 28)]),
    ("combat pack: rounds, shells, fuel and armor", [("rounds", 28, 37, 21), ("shells", 52, 37, 21),
                                                     ("fuel", 28, 60, 21), ("armor", 52, 60, 21)]),
    ("a supply-truck call", [("trucks", 40, 40, 38)]),
    ("a combat star", [("stars", 40, 40, 38)]),
]


def tile(icons, pictures, special):
    """A dark plate that leaves a band above and below the picture for the game's labels."""
    e = button(TILE, TILE, GUNMETAL, r=10, bevel=3, screws=False)
    if special:
        e.append(rect(5.5, 8.5, 66, 66, rx=7, fill="none", stroke="#dcae36", stroke_width=1.2,
                      stroke_opacity=0.8))
    if len(pictures) == 1:
        e.append(circle(39, 43, 19, fill="#000000", fill_opacity=0.22))
    for stock, cx, cy, size in pictures:
        e.append(stock_icon(icons, stock, cx, cy + 1, size))
    return e


def buy_supplies(icons):
    return [(desc, tile(icons, pictures, special=slot >= 8)) for slot, (desc, pictures) in enumerate(TILES)]


# ---------------------------------------------------------------------------------------------
# The wheel

WHEEL = 400
# By segment: the stock it pays and the amount, as the prize table has them.
PRIZES = [("funds", 25), ("spins", 1), ("fuel", 25), ("rounds", 50), ("shells", 20), ("armor", 10),
          ("funds", 50), ("shells", 40), ("funds", 100), ("stars", 1), ("fuel", 50), ("rounds", 100),
          ("shells", 60), ("armor", 20), ("trucks", 1), ("rounds", 150)]
# Segment faces: face, lighter band toward the hub, darker band along the rim.
SEGMENT_COLOURS = [("#c8412f", "#dc6a55", "#8e2a1c"), ("#3f9a48", "#66b86c", "#2a6c31"),
                   ("#3a6fc0", "#6491d6", "#274d88"), ("#7b4fae", "#9a74c6", "#55347c")]


def segment_span(k):
    """Segment k's start and end, in SVG degrees (y down, clockwise): counter-clockwise from the top."""
    return -90 - 22.5 * (k + 1), -90 - 22.5 * k


def wheel(icons):
    c = WHEEL / 2
    ink = "#2a1d05"
    e = [circle(c, c, 199, fill="#d9a93a", stroke=ink, stroke_width=2)]
    e.append(polyline(arc(c, c, 195.5, 195.5, 95, 200, 30), "#ffe98e", 2.4))
    e.append(polyline(arc(c, c, 195.5, 195.5, 275, 20 + 360, 30), "#a67a1c", 2.4))
    r_face = 186
    for k, (stock, amount) in enumerate(PRIZES):
        a0, a1 = segment_span(k)
        face, light, dark = SEGMENT_COLOURS[k % 4]
        e.append(polygon([(c, c)] + arc(c, c, r_face, r_face, a0, a1, 8), fill=face))
        e.append(polygon(arc(c, c, r_face, r_face, a0, a1, 8) + arc(c, c, r_face - 9, r_face - 9, a1, a0, 8),
                         fill=dark))
        e.append(polygon([(c, c)] + arc(c, c, 74, 74, a0, a1, 4), fill=light, fill_opacity=0.6))
        mid = math.radians((a0 + a1) / 2)
        turn = (a0 + a1) / 2 + 90  # the picture's top faces the rim
        ix, iy = c + 118 * math.cos(mid), c + 118 * math.sin(mid)
        e.append(circle(ix, iy, 22, fill="#fff6dc", fill_opacity=0.32))
        e.append(stock_icon(icons, stock, ix, iy, 38 if stock != "spins" else 36, rotate=turn))
        nx, ny = c + 158 * math.cos(mid), c + 158 * math.sin(mid)
        e.append(number_shapes(f"+{amount}", nx, ny, 19, "#ffffff", DARK_INK, rotate=turn))
    for k in range(16):
        a = math.radians(segment_span(k)[0])
        e.append(line(c + 26 * math.cos(a), c + 26 * math.sin(a), c + 188 * math.cos(a), c + 188 * math.sin(a),
                      ink, 2.2))
        px, py = c + 192 * math.cos(a), c + 192 * math.sin(a)
        e += [circle(px, py, 3.4, fill="#d8dde2", stroke=ink, stroke_width=1.1),
              circle(px - 0.9, py + 0.9, 1.2, fill="#ffffff")]
    e.append(circle(c, c, r_face, fill="none", stroke=ink, stroke_width=1.6))
    e += [circle(c, c, 27, fill="#d9a93a", stroke=ink, stroke_width=1.8),
          polyline(arc(c, c, 23.5, 23.5, 100, 190, 10), "#ffe98e", 2.2),
          circle(c, c, 19, fill="#8e6a16", stroke=ink, stroke_width=1.2)]
    return [("sixteen prize segments, segment 0 just counter-clockwise of the top", e)]


def wheel_base():
    """The wheel's frame: a steel ring with lamps round it, under the wheel."""
    size = 448
    c = size / 2
    ink = "#0d0f11"
    e = [circle(c + 3, c - 3, 221, fill="#000000", fill_opacity=0.35),
         circle(c, c, 221, fill=GUNMETAL[0], stroke=ink, stroke_width=2),
         polyline(arc(c, c, 217, 217, 95, 205, 30), GUNMETAL[1], 3.2),
         polyline(arc(c, c, 217, 217, 275, 380, 30), GUNMETAL[2], 3.2),
         circle(c, c, 206, fill="#1a1d20", stroke=ink, stroke_width=1.6)]
    for i in range(24):
        a = math.radians(-90 + 15 * i)
        x, y = c + 213.5 * math.cos(a), c + 213.5 * math.sin(a)
        e += [circle(x, y, 4.6, fill="#fff0b0", stroke="#7a5200", stroke_width=1.2),
              circle(x - 1.2, y + 1.2, 1.7, fill="#ffffff")]
    return [("steel ring with 24 lamps", e)]


def pointer_shape(face, lit):
    ink = "#3a0c05"
    cx, cy, r, tip = 26, 24, 13, 56
    body = [(cx - 10.5, cy + 8)] + arc(cx, cy, r, r, 140, 400, 24) + [(cx + 10.5, cy + 8), (cx, tip)]
    return [polygon([(x + 2, y - 2) for x, y in body], fill="#000000", fill_opacity=0.35),
            polygon(body, fill=face, stroke=ink, stroke_width=1.8, stroke_linejoin="round"),
            polyline([(cx - 9, cy + 10)] + [(cx - 1, tip - 6)], lit, 2.2),
            polyline(arc(cx, cy, r - 3, r - 3, 110, 175, 8), lit, 2.2),
            circle(cx, cy, 5.5, fill="#dcae36", stroke=ink, stroke_width=1.3),
            circle(cx - 1.3, cy + 1.3, 2, fill="#ffe98e")]


def wheel_pointer():
    """Frame 0 at rest; the others flash round the pointer's head while a prize is shown."""
    frames = [("red pointer, unlit", pointer_shape("#d8372a", "#f07a62"))]
    glow = [0.35, 0.6, 0.9, 0.6, 0.35]
    for i, g in enumerate(glow):
        e = [circle(26, 24, 21, fill="#ffe14a", fill_opacity=g * 0.55),
             circle(26, 24, 16.5, fill="#fff3a0", fill_opacity=g * 0.6)]
        for j in range(8):
            a = math.radians(j * 45 + (22.5 if i % 2 else 0))
            r0, r1 = 17, 21 + 3 * g
            e.append(line(26 + r0 * math.cos(a), 24 + r0 * math.sin(a), 26 + r1 * math.cos(a),
                          24 + r1 * math.sin(a), "#fff8c8", 2, stroke_opacity=min(1, g + 0.2)))
        e += pointer_shape("#ff4a36" if g > 0.5 else "#ec3f2e", "#ffa48c")
        frames.append((f"lit, glow {g}", e))
    return frames


def wheel_spin():
    return [("gold SPIN! button", button(128, 64, GOLD))]


def wheel_buy_spins(icons):
    """One more spin: the small wheel, a green plus and a coin marked 50."""
    e = button(64, 64, SAND, r=12, bevel=4, screws=False)
    e.append(circle(46, 45, 11.5, fill="#000000", fill_opacity=0.25))
    e.append(icons.placed("sWheelSm", 0, 32, 25, 30, 34))
    coin = [circle(44, 46, 11, fill="#d9a93a", stroke="#3a2a00", stroke_width=1.4),
            circle(44, 46, 8, fill="none", stroke="#a67a1c", stroke_width=1.1),
            number_shapes("50", 44, 46.5, 9, "#3a2a00", "#f4d77a", t=1.9, rim=0.5)]
    e += coin
    e += [circle(47, 17, 8.5, fill="#4fae2e", stroke="#143008", stroke_width=1.4),
          line(42.5, 17, 51.5, 17, "#ffffff", 2.6, cap="butt"),
          line(47, 12.5, 47, 21.5, "#ffffff", 2.6, cap="butt")]
    return [("buy a spin: small wheel, plus and a coin of 50", e)]


def wheel_back():
    e = button(64, 64, GUNMETAL, r=12, bevel=4, screws=False)
    return [("back: curved arrow on a steel plate", e + hook_arrow(LIGHT_INK))]


def speed_indicator():
    """A dark gauge: the game writes the speed over its upper half; a scale arcs under it."""
    ink = "#0d0f11"
    e = [rect(4, 1, 58, 44, rx=8, fill="#000000", fill_opacity=0.35)]
    e += plate(2, 3, 58, 43, 8, 3, "#1f2428", GUNMETAL[1], GUNMETAL[2], ink, edge_width=1.4)
    cx, cy, r = 31, 50, 20
    colours = ["#63d040"] * 5 + ["#e8c43a"] * 3 + ["#e0502e"] * 3
    for i, colour in enumerate(colours):
        a = math.radians(210 + 12 * i)
        e.append(line(cx + r * math.cos(a), cy + r * math.sin(a), cx + (r - 5) * math.cos(a),
                      cy + (r - 5) * math.sin(a), colour, 2, cap="butt"))
    return [("speed gauge", e)]


def main(argv):
    folder = sprites_folder(argv)
    icons = Icons(folder)
    sprites = [
        ("sBuySupplies", TILE, TILE, buy_supplies(icons)),
        ("sWheel", WHEEL, WHEEL, wheel(icons)),
        ("sWheelBase", 448, 448, wheel_base()),
        ("sWheelPointer", 52, 60, wheel_pointer()),
        ("sWheelSpin", 128, 64, wheel_spin()),
        ("sWheelBuySpins", 64, 64, wheel_buy_spins(icons)),
        ("sWheelBack", 64, 64, wheel_back()),
        ("sSpeedIndicator", 64, 48, speed_indicator()),
    ]
    for name, w, h, frames in sprites:
        write_strip(folder, name, w, h, frames)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
