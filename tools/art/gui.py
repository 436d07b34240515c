#!/usr/bin/env python3
"""Draws the screen and button sprites of the market, the garage, the title and the battle banners.

Writes assets/sprites/<name>.svg for the slot, menu and ENGAGE buttons, the page arrows and dots,
the class-letter badges, the market's icon buttons and (through gui_title.py) the title picture.
The SVGs are what the game loads; this script keeps the bevels, lettering and icons reproducible.

The game writes button labels itself (black on the light faces, silver or green on the dark menu
plate), so button faces stay plain in the middle. Light falls from the lower left: bevels are lit
on their lower-left edges and each button's own shadow falls up and to the right, so a pressed
button slides into its shadow.

Usage: python3 tools/art/gui.py [SPRITES_DIR [NAME ...]]   (default: the repository's assets/sprites/,
       every sprite; names pick a few)
"""
import math
import sys

from gui_svg import (arc, circle, draw_letters, extend, group, letter_pieces, line, plate,
                     polygon, polyline, rect, rivet, round_plate, shadow)
from gui_title import title_picture
from svg_shapes import sprites_folder, write_listed

# Plate colours: face, lit bevel, shaded bevel, outline, thin line round the face.
SAND = ("#d9c48e", "#f0e3b8", "#a48d57", "#2f2817", "#bba66e")
SAND_HOVER = ("#e9dcb2", "#f7efd2", "#b8a26a", "#2f2817", "#cdb987")
GREEN = ("#7dcc45", "#b6ec86", "#458f26", "#17300e", "#66b236")
GREEN_HOVER = ("#8fd956", "#c6f39a", "#4f9a2c", "#17300e", "#74c043")
GREEN_BRIGHT = ("#a2ec5e", "#dcffad", "#58ac2e", "#17300e", "#eaffa6")
GUNMETAL = ("#3d444b", "#646d76", "#23272b", "#0d0f11", "#30363c")
OLIVE = ("#5f6d35", "#8a9a54", "#3d4722", "#171c0b", "#536030")
RUST = ("#a6492b", "#d0744e", "#6e2c17", "#250d05", "#943f24")
LIGHT_INK, DARK_INK = "#f2e6bf", "#1d1a10"


# ---------------------------------------------------------------------------------------------
# Slot buttons


def button(w, h, colours, pressed=False, r=10, bevel=4, screws=True):
    """A w x h button: raised plate and its shadow, or pressed (slid into the shadow, bevel inset).

    The face in the middle stays plain for the label the game writes on it.
    """
    face, lit, shade, edge, face_line = colours
    pw, ph = w - 5, h - 5
    x, y, d = (3, 2, 1) if pressed else (1, 4, 3)
    e = shadow(x, y, pw, ph, r, d, -d, 0.3 if pressed else 0.38)
    e += plate(x, y, pw, ph, r, bevel, face, shade if pressed else lit, lit if pressed else shade,
               edge, face_line=face_line, lit_from=(225, 405) if pressed else (45, 225))
    if screws:
        k = bevel + 5.5
        for sx, sy in ((x + k, y + k), (x + pw - k, y + k), (x + k, y + ph - k),
                       (x + pw - k, y + ph - k)):
            e += rivet(sx, sy, 1.9, shade, edge, lit)
    return e


def slot_button():
    return [("sand slot button, raised", button(128, 64, SAND)),
            ("pressed or hovered: lighter face, pushed in", button(128, 64, SAND_HOVER, True)),
            ("go variant: bright green face", button(128, 64, GREEN_BRIGHT))]


def begin_button():
    return [("green, raised", button(128, 64, GREEN)),
            ("green, pressed", button(128, 64, GREEN_HOVER, True)),
            ("bright green highlight, the frame the market shows", button(128, 64, GREEN_BRIGHT))]


def buy_tank_button():
    return [("wide sand button", button(160, 64, SAND))]


def engage_button():
    """A green go button with a glow ring that leaves the plate, grows and fades, then repeats."""
    frames = []
    faces = ["#a8ef62", "#9ce556", "#90db4c", "#96e051"]
    x, y, w, h, r = 12, 11, 136, 42, 10
    for k in range(4):
        p = k / 4
        d, a = 1.5 + 8 * p, 0.9 * (1 - p) ** 1.4
        e = [rect(x - d, y - d, w + 2 * d, h + 2 * d, rx=r + d, fill="none", stroke="#e4ff6a",
                  stroke_width=6, stroke_opacity=round(a * 0.3, 3)),
             rect(x - d, y - d, w + 2 * d, h + 2 * d, rx=r + d, fill="none", stroke="#eaff7a",
                  stroke_width=2.6, stroke_opacity=round(a, 3))]
        e += shadow(x, y, w, h, r, 2, -2, 0.3)
        e += plate(x, y, w, h, r, 4, faces[k], "#d8ffa4", "#4f9f2a", "#17300e",
                   face_line="#e6ff9c")
        frames.append((f"pulse {k + 1} of 4: ring {d:g} px out", e))
    return frames


def menu_button():
    """The dark gunmetal plate of the title menu: bolted end brackets, an engraved inner line."""
    face, lit, shade, edge, face_line = GUNMETAL
    x, y, w, h, r = 1, 4, 251, 75, 10
    e = shadow(x, y, w, h, r, 3, -3, 0.45)
    e += plate(x, y, w, h, r, 4, face, lit, shade, edge, face_line=face_line)
    # bolted brackets at the two ends, each with a dark seam and a lit lip on its inner side
    bw = 14
    for bx, seam in ((x + 4, x + 4 + bw), (x + w - 4 - bw, x + w - 4 - bw)):
        e += [rect(bx, y + 4, bw, h - 8, fill="#343a40"),
              line(seam, y + 5, seam, y + h - 5, "#1a1d20", 1.2, cap="butt"),
              line(seam + 1, y + 5, seam + 1, y + h - 5, "#596169", 0.8, cap="butt")]
        for ry in (y + 15, y + h - 15):
            e += rivet(bx + bw / 2, ry, 2.9, "#6f7880", edge, "#a9b1b8")
    # engraved seams above and below the label: a groove and its lit lower lip
    for gy in (y + 11, y + h - 12):
        e += [line(x + 26, gy, x + w - 26, gy, "#1e2226", 1.3, cap="butt"),
              line(x + 26, gy + 1.2, x + w - 26, gy + 1.2, "#5a636b", 0.8, cap="butt")]
    return [("gunmetal menu plate", e)]


# ---------------------------------------------------------------------------------------------
# Arrows and dots


def outlined(points, colour, width, ink=DARK_INK, rim=1.6):
    """A thick butt-ended line with a dark rim: drawn twice, first fatter, longer and darker."""
    return [polyline(extend(points, rim), ink, width + 2 * rim, stroke_linejoin="miter",
                     stroke_linecap="butt", stroke_miterlimit=4),
            polyline(points, colour, width, stroke_linejoin="miter", stroke_linecap="butt",
                     stroke_miterlimit=4)]


def down_arrow():
    """A big chevron on a round olive plate, lit from the left so the mirrored "up" still fits."""
    face, lit, shade, edge, face_line = OLIVE
    e = round_plate(32, 32, 29.5, 4, face, lit, shade, edge, lit_from=(90, 270),
                    face_line=face_line)
    chevron = [(17, 24), (32, 40), (47, 24)]
    e.append(polyline([(x + 2, y - 2) for x, y in chevron], "#000000", 13, stroke_opacity=0.3,
                      stroke_linecap="butt", stroke_linejoin="miter"))
    e += outlined(chevron, "#f3d66b", 10)
    e.append(polyline([(18.6, 27.4), (32, 41.6)], "#fff2b0", 1.4, stroke_linecap="butt"))
    return [("chevron pointing down on a round plate", e)]


def right_arrow():
    """A small yellow arrow on a dark square: the card's information toggle."""
    e = plate(2, 2, 28, 28, 6, 2, "#262b30", "#4d555d", "#17191c", "#07080a", edge_width=1.2)
    tri = [(12, 8.5), (23.5, 16), (12, 23.5)]
    e += [polygon(tri, fill="#ffd23a", stroke="#4a3500", stroke_width=1.3, stroke_linejoin="round"),
          polyline([(12.9, 21.6), (21.6, 16)], "#fff0a0", 1.1)]
    return [("yellow arrow pointing right on a dark plate", e)]


def page_dot():
    empty = [circle(8, 8, 5.4, fill="#000000", fill_opacity=0.35, stroke="#9d9d9d",
                    stroke_width=2.0)]
    full = [circle(8, 8, 6.3, fill="#ffd23a", stroke="#5a4300", stroke_width=1.2),
            circle(6.3, 9.7, 2.0, fill="#fff3b8")]
    return [("page not shown: grey ring", empty), ("current page: bright yellow dot", full)]


# ---------------------------------------------------------------------------------------------
# Class badges


def shield(cx, top, half, side, point):
    """A patch outline: flat top with clipped corners, straight sides, a curved point below."""
    c = 3.0
    foot, bulge, tip = (cx + half, top + side), (cx + half, top + side + (point - side) * 0.6), \
        (cx, top + point)
    curve = [tuple((1 - t) ** 2 * f + 2 * t * (1 - t) * b + t * t * p
                   for f, b, p in zip(foot, bulge, tip)) for t in (i / 12 for i in range(13))]
    right = [(cx + half - c, top), (cx + half, top + c)] + curve
    return right + [(2 * cx - x, y) for x, y in right[::-1][1:]]


def scaled(points, cx, cy, k):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def badge(ch, metal, lit, shade, field, letter, ink):
    outer = shield(24, 3, 19.5, 25, 42.5)
    inner = scaled(outer, 24, 22.5, 0.8)
    e = [polygon(outer, fill=metal, stroke=ink, stroke_width=1.4, stroke_linejoin="round")]
    # on the rim the left side and the point catch the light, the top and right fall in shade
    rim = scaled(outer, 24, 22.5, 0.9)
    e.append(polyline([p for p in rim if p[0] < 24.2 and p[1] > 6], lit, 1.6))
    e.append(polyline([p for p in rim if p[0] > 23.8 and p[1] < 34], shade, 1.6))
    e.append(polygon(inner, fill=field, stroke=ink, stroke_width=1.0, stroke_linejoin="round"))
    w, h, t = {"A": 23, "B": 19, "C": 20}[ch], 22, 5.6
    pieces = letter_pieces(ch, w, h, t, 0, False)
    e.append(group(draw_letters(pieces, t, ink, 1.3, letter),
                   transform=f"translate({24 - w / 2:g},{10.5:g})"))
    # a small rank chevron under the letter
    e += outlined([(19.5, 36), (24, 39.2), (28.5, 36)], letter, 2.2, ink=ink, rim=0.9)
    return e


def class_badges():
    return [("class A: bronze on olive", badge("A", "#b07a3f", "#e3ad70", "#774c20", "#4b5527",
                                               "#dc9f5a", "#24160a")),
            ("class B: silver on gunmetal", badge("B", "#b5bcc3", "#eef2f5", "#767d85", "#363c42",
                                                  "#e4e9ed", "#101316")),
            ("class C: gold on dark olive", badge("C", "#dcae36", "#ffe98e", "#98700f", "#2f3a1d",
                                                  "#ffd84e", "#2e2100"))]


# ---------------------------------------------------------------------------------------------
# Market icon buttons


def icon_tank(hull="#6d8a3a", turret="#7d9c45"):
    """A small top-down tank facing right, about 50 x 34, centred on the origin."""
    ink = "#1b2010"
    e = []
    for ty in (-17, 9):
        e.append(rect(-25, ty, 48, 8, rx=2.5, fill="#45453d", stroke=ink, stroke_width=1.2))
        e += [line(x, ty + 1.2, x, ty + 6.8, "#77776b", 1.3, cap="butt") for x in range(-21, 21, 6)]
    e.append(polygon([(-23, -10), (17, -10), (24, -5), (24, 5), (17, 10), (-23, 10)],
                     fill=hull, stroke=ink, stroke_width=1.2, stroke_linejoin="round"))
    e.append(polyline([(-22, 8.4), (17, 8.4), (22.6, 4.4)], "#93b25a", 1.4))
    e += [line(-20, -5, -20, 5, "#3f5222", 1.3), line(-16.5, -5, -16.5, 5, "#3f5222", 1.3)]
    e.append(rect(8, -2.3, 27, 4.6, fill="#55702c", stroke=ink, stroke_width=1.1))
    e.append(rect(32, -3.4, 6, 6.8, rx=1, fill="#4a6026", stroke=ink, stroke_width=1.1))
    e.append(polygon([(-12, -8), (5, -8), (11, -3.5), (11, 3.5), (5, 8), (-12, 8), (-14.5, 0)],
                     fill=turret, stroke=ink, stroke_width=1.2, stroke_linejoin="round"))
    e.append(polyline([(-13.4, 2), (-11, 6.6), (5, 6.6), (9.8, 3)], "#a8c66e", 1.2))
    e.append(circle(-4, -2, 3, fill="#55702c", stroke=ink, stroke_width=1.0))
    return e


def build_tank_button():
    """Browse the catalogue: a tank under a magnifying glass."""
    e = button(96, 96, SAND, r=14, bevel=5)
    e.append(group(icon_tank(), transform="translate(41,43) rotate(-28) scale(1.12)"))
    cx, cy, r = 61, 58, 13
    e += [line(cx + 9, cy + 9, cx + 22, cy + 22, DARK_INK, 10),
          line(cx + 9, cy + 9, cx + 22, cy + 22, "#6b4a2a", 7),
          line(cx + 10, cy + 12, cx + 20, cy + 22, "#9a7048", 2),
          circle(cx, cy, r, fill="#cfe8f2", fill_opacity=0.45, stroke=DARK_INK, stroke_width=7.5),
          circle(cx, cy, r, fill="none", stroke="#5b646c", stroke_width=4.5),
          polyline(arc(cx, cy, r, r, 100, 190, 8), "#a3adb5", 1.6),
          polyline(arc(cx, cy, r - 6, r - 6, 200, 250, 6), "#ffffff", 2.2, stroke_opacity=0.8)]
    return [("catalogue: tank under a magnifying glass", e)]


def tank_garage_button():
    """The garage: an arched hangar with its door half rolled up and a tank inside."""
    e = button(128, 64, SAND, screws=False)
    ink = "#20231a"
    cx, base, hw, top = 63, 53, 27, 12
    roof = arc(cx, base, hw, base - top, 180, 360, 18)
    e.append(polygon(roof, fill="#7b8266", stroke=ink, stroke_width=1.6, stroke_linejoin="round"))
    for dx in (-18, -9, 9, 18):
        xs = cx + dx
        ys = base - (base - top) * math.sqrt(max(0, 1 - (dx / hw) ** 2))
        e.append(line(xs, ys + 1.5, xs, base - 1, "#5d634c", 1.1, cap="butt"))
    e.append(polyline(arc(cx, base - 2, hw - 2.5, base - top - 4.5, 180, 240, 6), "#a5ab8e", 1.6))
    dx0, dx1, dy0 = cx - 14, cx + 14, base - 25
    e += [rect(dx0, dy0, 28, 25, fill="#1c1f16", stroke=ink, stroke_width=1.2),
          rect(dx0, dy0, 28, 11, fill="#b5b79c", stroke=ink, stroke_width=1.2)]
    for yy in (dy0 + 3.7, dy0 + 7.4):
        e.append(line(dx0 + 1, yy, dx1 - 1, yy, "#7d806a", 1.0, cap="butt"))
    # the tank's nose in the dark doorway
    e += [rect(cx - 10, base - 10, 6, 9, fill="#3b3b34", stroke=ink, stroke_width=0.9),
          rect(cx + 4, base - 10, 6, 9, fill="#3b3b34", stroke=ink, stroke_width=0.9),
          rect(cx - 5.5, base - 12, 11, 10, rx=1.5, fill="#6d8a3a", stroke=ink, stroke_width=0.9),
          rect(cx - 1.5, base - 12, 3, 11.5, fill="#55702c", stroke=ink, stroke_width=0.8)]
    e.append(line(cx - hw - 8, base + 0.5, cx + hw + 8, base + 0.5, ink, 1.6))
    return [("garage: hangar with the door half open", e)]


def hook_arrow(colour=LIGHT_INK):
    """A curved arrow pointing left: head on the left, the shaft hooking round on the right."""
    cx, cy, r = 37, 34.5, 9.5
    shaft = [(24, cy - r)] + arc(cx, cy, r, r, -90, 90, 14) + [(26, cy + r)]
    head = [(10.5, cy - r), (24.5, cy - r - 11), (24.5, cy - r + 11)]
    e = [polyline(shaft, DARK_INK, 10.2),
         polygon(head, fill=colour, stroke=DARK_INK, stroke_width=3.2, stroke_linejoin="round"),
         polyline(shaft, colour, 7, stroke_linecap="round", stroke_linejoin="round"),
         polygon(head, fill=colour)]
    e.append(polyline(arc(cx, cy, r + 2.2, r + 2.2, 20, 88, 8) + [(27, cy + r + 2.2)],
                      "#ffffff", 1.3, stroke_opacity=0.55))
    return e


def back_button(colours):
    e = button(64, 64, colours, r=12, bevel=4, screws=False)
    return e + hook_arrow()


def store_back():
    return [("back: curved arrow on a rust plate", back_button(RUST))]


def garage_back():
    return [("back: curved arrow on an olive plate", back_button(OLIVE))]


def crate(x, y, w, h):
    ink = "#3a220d"
    e = [rect(x, y, w, h, rx=1.5, fill="#b07a40", stroke=ink, stroke_width=1.4)]
    for yy in (y + h / 3, y + 2 * h / 3):
        e.append(line(x + 1, yy, x + w - 1, yy, "#7c5027", 1.0, cap="butt"))
    e += [polyline([(x + 3, y + h - 3), (x + w - 3, y + 3)], "#8a5a2c", 4.4, stroke_linecap="butt"),
          rect(x + 1, y + 1, w - 2, 4, fill="#c99358", stroke=ink, stroke_width=0.8),
          rect(x + 1, y + h - 5, w - 2, 4, fill="#c99358", stroke=ink, stroke_width=0.8),
          line(x + 2, y + h - 2.2, x + w - 2, y + h - 2.2, "#e2b47a", 0.9, cap="butt")]
    return e


def shell(x, y, h):
    """An upright cannon shell: brass case, copper driving band, steel-grey nose."""
    ink = "#3b2a0a"
    w = 8
    nose = [(x, y + h * 0.42), (x + 1, y + h * 0.18), (x + w / 2, y), (x + w - 1, y + h * 0.18),
            (x + w, y + h * 0.42)]
    return [rect(x, y + h * 0.42, w, h * 0.58, fill="#e0b040", stroke=ink, stroke_width=1.1),
            polygon(nose, fill="#7e878d", stroke=ink, stroke_width=1.1, stroke_linejoin="round"),
            rect(x, y + h * 0.42, w, 2.2, fill="#c46c3a", stroke=ink, stroke_width=0.7),
            line(x + 1.8, y + h * 0.5, x + 1.8, y + h - 1.5, "#f8dc86", 1.2, cap="butt"),
            rect(x - 0.6, y + h - 2, w + 1.2, 2, fill="#b0801c", stroke=ink, stroke_width=0.7)]


def store_button():
    """The supply shop: a wooden crate with a shell standing beside it."""
    e = button(128, 64, SAND, screws=False)
    e += crate(44, 17, 36, 32)
    e += shell(84, 19, 30)
    return [("supply shop: crate and shell", e)]


def wheel_icon():
    """The prize wheel: eight bright wedges in a gold rim, lights round it, pointer on top."""
    cx, cy, r = 32, 34, 22
    colours = ["#d8402f", "#f4c430", "#3fae4f", "#3a7bd5"] * 2
    e = [circle(cx + 1.5, cy - 1.5, r + 5, fill="#000000", fill_opacity=0.3),
         circle(cx, cy, r + 5, fill="#dcae36", stroke="#3a2a00", stroke_width=1.6)]
    e.append(polyline(arc(cx, cy, r + 3.4, r + 3.4, 60, 210, 16), "#ffe98e", 1.8))
    for i, c in enumerate(colours):
        a0 = -90 + i * 45 - 22.5
        e.append(polygon([(cx, cy)] + arc(cx, cy, r, r, a0, a0 + 45, 6), fill=c,
                         stroke="#3a2a00", stroke_width=0.9, stroke_linejoin="round"))
    for i in range(8):
        a = math.radians(-90 + i * 45)
        e.append(circle(cx + (r + 2.6) * math.cos(a), cy + (r + 2.6) * math.sin(a), 1.4,
                        fill="#fffbe0", stroke="#8a6410", stroke_width=0.5))
    e.append(polyline(arc(cx, cy, r - 4, r - 4, 110, 170, 6), "#ffffff", 1.6, stroke_opacity=0.5))
    e += [circle(cx, cy, 5, fill="#dcae36", stroke="#3a2a00", stroke_width=1.2),
          circle(cx - 1.2, cy + 1.2, 1.8, fill="#ffe98e")]
    e.append(polygon([(cx - 6, 2.5), (cx + 6, 2.5), (cx, 13)], fill="#e23b2a", stroke="#3a0c05",
                     stroke_width=1.3, stroke_linejoin="round"))
    return [("prize wheel", e)]


def video_icon():
    """A free video: a play triangle on a small screen."""
    ink = "#0d0f11"
    e = [rect(8.5, 8.5, 50, 38, rx=5, fill="#000000", fill_opacity=0.3),
         polygon([(27, 46), (37, 46), (40, 54), (24, 54)], fill="#3d444b", stroke=ink,
                 stroke_width=1.2, stroke_linejoin="round"),
         rect(17, 53, 30, 5, rx=2, fill="#4a5259", stroke=ink, stroke_width=1.2)]
    e += plate(6, 11, 50, 38, 5, 3, "#1f3344", "#6e7882", "#2c3238", ink, edge_width=1.4)
    e += [polygon([(10, 14), (30, 14), (15, 45), (10, 45)], fill="#ffffff", fill_opacity=0.07)]
    tri = [(25, 20.5), (40.5, 30), (25, 39.5)]
    e += [polygon(tri, fill="#8de04a", stroke="#143008", stroke_width=1.6, stroke_linejoin="round"),
          polyline([(26.2, 37.4), (38.4, 30)], "#d2ffa0", 1.2)]
    return [("free video: play triangle on a screen", e)]


SPRITES = [
    ("s128x64", 128, 64, slot_button),
    ("sBeginButton", 128, 64, begin_button),
    ("sBuyTankButton", 160, 64, buy_tank_button),
    ("sEngageButton", 160, 64, engage_button),
    ("sMenuButton", 256, 80, menu_button),
    ("sDownArrow", 64, 64, down_arrow),
    ("sRightArrow", 32, 32, right_arrow),
    ("sTankPage2", 16, 16, page_dot),
    ("sType48x48", 48, 48, class_badges),
    ("sBuildTankButton", 96, 96, build_tank_button),
    ("sTankGarageButton", 128, 64, tank_garage_button),
    ("sStoreBack", 64, 64, store_back),
    ("sGarageBack", 64, 64, garage_back),
    ("sStoreButton", 128, 64, store_button),
    ("sWheelIcon", 64, 64, wheel_icon),
    ("sVideo", 64, 64, video_icon),
    ("sTitle", 900, 300, title_picture),
]


def main(argv):
    return write_listed(sprites_folder(argv), SPRITES, set(argv[2:]))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
