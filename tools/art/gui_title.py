"""The title picture: two tanks facing each other on an armoured emblem, the name on a banner.

The picture is 900 x 300 with its pivot in the middle. It stands on the title screen's green
field, so it has its own outline (emblem, banner and ribbon tails) rather than a full rectangle;
the game draws a black shadow of that outline up and to the right. The title screen fires a
cannon flash at the left tank's muzzle, 332 px from the left and 155 px from the top of the
picture, so the left tank's barrel ends exactly there.
"""
import math
import random

from gui_svg import (chamfer_points, circle, draw_letters, ellipse, group, line, polygon,
                     polyline, rect, rivet, word_pieces, word_width)

INK = "#15150e"
MUZZLE = (332, 155)
HULL_CENTRE_X = 200          # the left tank; the right one is its mirror image
TANK_SCALE = 0.86


# ---------------------------------------------------------------------------------------------
# Plates


def chamfer_run(x, y, w, h, c):
    """The lower-left half of a chamfered outline, from the lower-right cut to the upper-left."""
    return [(x + w - c / 2, y + h - c / 2), (x + w - c, y + h), (x + c, y + h), (x, y + h - c),
            (x, y + c), (x + c / 2, y + c / 2)]


def chamfer_plate(x, y, w, h, c, bevel, face, lit, shade, edge, edge_width):
    inner = (x + bevel, y + bevel, w - 2 * bevel, h - 2 * bevel, c - bevel * 0.6)
    band = chamfer_run(x, y, w, h, c) + chamfer_run(*inner)[::-1]
    return [polygon(chamfer_points(x, y, w, h, c), fill=shade),
            polygon(band, fill=lit),
            polygon(chamfer_points(*inner), fill=face),
            polygon(chamfer_points(x, y, w, h, c), fill="none", stroke=edge,
                    stroke_width=edge_width, stroke_linejoin="round")]


# ---------------------------------------------------------------------------------------------
# Battlefield inside the emblem


def blob(rng, cx, cy, rx, ry, wobble=0.18, count=18):
    out = []
    phase = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    for i in range(count):
        t = 2 * math.pi * i / count
        k = 1 + wobble * (math.sin(2 * t + phase[0]) * 0.5 + math.sin(3 * t + phase[1]) * 0.3
                          + math.sin(5 * t + phase[2]) * 0.2)
        out.append((cx + rx * k * math.cos(t), cy + ry * k * math.sin(t)))
    return out


def battlefield(x, y, w, h, c):
    """Dark earth with grass patches, the tanks' track marks, a crater and a few shrubs."""
    rng = random.Random(5)
    e = [polygon(chamfer_points(x, y, w, h, c), fill="#55532f")]
    for cx, cy, rx, ry in ((215, 54, 100, 26), (690, 50, 105, 26), (450, 40, 60, 20)):
        e.append(polygon(blob(rng, cx, cy, rx, ry), fill="#4c5a2b"))
    for cx, cy, rx, ry in ((250, 44, 50, 12), (640, 56, 55, 11)):
        e.append(polygon(blob(rng, cx, cy, rx, ry), fill="#5c6b33"))
    # the shell crater between the two barrels
    e += [polygon(blob(rng, 450, 150, 40, 28, 0.25, 22), fill="#6b6440"),
          polygon(blob(rng, 452, 150, 27, 18, 0.2, 18), fill="#2f2b18"),
          polygon(blob(rng, 454, 149, 15, 10, 0.2, 14), fill="#1d1a0e")]
    for _ in range(10):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(44, 60)
        e.append(circle(450 + d * math.cos(a), 150 + d * 0.7 * math.sin(a), rng.uniform(2, 4),
                        fill="#736a45", stroke="#3a3520", stroke_width=1))
    # shrubs and rocks along the top edge
    for cx, cy, r in ((120, 60, 13), (146, 44, 10), (330, 36, 12), (560, 34, 11), (588, 50, 9),
                      (770, 60, 13), (748, 40, 9)):
        e += [circle(cx + 3, cy - 3, r, fill="#000000", fill_opacity=0.3),
              circle(cx, cy, r, fill="#4f6b2a", stroke="#1c2410", stroke_width=1.6),
              circle(cx - r * 0.3, cy + r * 0.3, r * 0.55, fill="#6c8c3a")]
    for cx, cy, rx, ry in ((250, 226, 9, 6), (656, 224, 10, 6), (365, 60, 7, 5)):
        e += [ellipse(cx, cy, rx, ry, fill="#8a8672", stroke="#2c2a20", stroke_width=1.4),
              ellipse(cx - 2, cy + 1.5, rx * 0.5, ry * 0.45, fill="#aaa690")]
    return e


def star_roundel(cx, cy, r):
    """A faceted five-point star in a ring, the army's marking, lit from the lower left."""
    e = [circle(cx + 4, cy - 4, r, fill="#000000", fill_opacity=0.3),
         circle(cx, cy, r, fill="#3f4a22", stroke=INK, stroke_width=2.4),
         circle(cx, cy, r - 5, fill="none", stroke="#d9c990", stroke_width=4),
         circle(cx, cy, r - 5, fill="none", stroke=INK, stroke_width=1, stroke_opacity=0.5)]
    big, small = r - 10, (r - 10) * 0.42
    tips = [(cx + big * math.cos(math.radians(-90 + 72 * i)),
             cy + big * math.sin(math.radians(-90 + 72 * i))) for i in range(5)]
    inner = [(cx + small * math.cos(math.radians(-54 + 72 * i)),
              cy + small * math.sin(math.radians(-54 + 72 * i))) for i in range(5)]
    outline = [p for pair in zip(tips, inner) for p in pair]
    e.append(polygon(outline, fill="#f0dfa2", stroke=INK, stroke_width=3, stroke_linejoin="round"))
    for i in range(5):
        for a, b in ((inner[i - 1], tips[i]), (tips[i], inner[i])):
            mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
            lit = my - mx > 0
            e.append(polygon([(cx, cy), a, b], fill="#fff1c0" if lit else "#c9b46e"))
    return e


# ---------------------------------------------------------------------------------------------
# Tanks


def tank(body, top, lit, dark, muzzle_x, mirrored=False):
    """A big top-down tank facing +x, its hull centred on the origin, the muzzle at muzzle_x.

    Shadows fall up and to the right on screen, so a mirrored tank throws them to its own left.
    """
    sx = -1 if mirrored else 1
    e = [polygon([(-92, -58), (92, -58), (100, -50), (100, 62), (-84, 62), (-92, 54)],
                 fill="#000000", fill_opacity=0.32, transform=f"translate({6 * sx},-6)")]
    # tracks, their treads and the road wheels' light edge
    for ty in (-62, 32):
        e.append(rect(-95, ty, 190, 30, rx=8, fill="#3a3a33", stroke=INK, stroke_width=2.2))
        e += [line(x, ty + 3, x, ty + 27, "#5f5f54", 3.2, cap="butt") for x in range(-86, 90, 9)]
        e.append(line(-88, ty + 27, 88, ty + 27, "#77776a", 1.6, cap="butt"))
    hull = [(-90, -41), (68, -41), (94, -24), (94, 24), (68, 41), (-90, 41)]
    e.append(polygon(hull, fill=body, stroke=INK, stroke_width=2.2, stroke_linejoin="round"))
    e += [polyline([(-88, 38), (67, 38), (91, 22)], lit, 2.6),
          polyline([(-88, -38), (67, -38), (91, -22)], dark, 2.6),
          line(66, -38, 66, 38, dark, 2), line(68, -38, 68, 38, lit, 1.2)]
    # engine deck: grille and exhausts at the back
    e.append(rect(-86, -30, 30, 60, rx=3, fill=dark, stroke=INK, stroke_width=1.4))
    e += [line(x, -26, x, 26, INK, 1.6, cap="butt") for x in range(-82, -58, 5)]
    e += [rect(-97, yy, 8, 12, rx=2, fill="#2f2f2a", stroke=INK, stroke_width=1.4)
          for yy in (-26, 14)]
    e += [circle(88, yy, 4, fill="#e8e2c0", stroke=INK, stroke_width=1.4) for yy in (-16, 16)]
    e += [rect(20, -36, 30, 8, rx=2, fill=dark, stroke=INK, stroke_width=1.2),
          rect(20, 28, 30, 8, rx=2, fill=dark, stroke=INK, stroke_width=1.2)]
    # gun: barrel, lit lower edge, muzzle brake
    e += [rect(40, -7, muzzle_x - 56, 14, fill=top, stroke=INK, stroke_width=2),
          line(42, 4.5, muzzle_x - 17, 4.5, lit, 2, cap="butt"),
          line(42, -4.5, muzzle_x - 17, -4.5, dark, 2, cap="butt"),
          rect(muzzle_x - 17, -10, 17, 20, rx=2, fill=dark, stroke=INK, stroke_width=2),
          line(muzzle_x - 8.5, -9, muzzle_x - 8.5, 9, INK, 1.6, cap="butt")]
    turret = [(-48, -31), (18, -35), (40, -20), (46, 0), (40, 20), (18, 35), (-48, 31), (-56, 0)]
    e.append(polygon([(x + 5 * sx, y - 5) for x, y in turret], fill="#000000", fill_opacity=0.3))
    e.append(polygon(turret, fill=top, stroke=INK, stroke_width=2.2, stroke_linejoin="round"))
    e += [polyline([(-54, 4), (-47, 28), (18, 32), (38, 19)], lit, 2.8),
          polyline([(-54, -4), (-47, -28), (18, -32), (38, -19)], dark, 2.4),
          rect(36, -13, 14, 26, rx=3, fill=top, stroke=INK, stroke_width=2),
          rect(-64, -20, 12, 40, rx=3, fill=dark, stroke=INK, stroke_width=1.6)]
    e += [circle(-20, -12, 12, fill=dark, stroke=INK, stroke_width=1.8),
          circle(-20, -12, 7.5, fill=top, stroke=INK, stroke_width=1.4),
          circle(-22, -10, 3, fill=lit),
          circle(-16, 15, 7, fill=dark, stroke=INK, stroke_width=1.6),
          rect(4, -22, 10, 6, rx=1.5, fill="#2a2f2e", stroke=INK, stroke_width=1.2),
          line(-46, -24, -78, -56, INK, 1.6), circle(-46, -24, 2.4, fill=INK)]
    return e


# ---------------------------------------------------------------------------------------------
# Name banner


LETTER_H, LETTER_T, GAP, SPACING = 78, 20, 7, 14
WIDTHS = {"S": 53, "T": 58, "E": 47, "L": 45, "F": 45, "R": 56, "O": 58, "N": 72}


def banner():
    e = []
    # ribbon tails behind the banner's ends
    for side in (1, -1):
        def m(p):
            return [(450 + side * (x - 450), y) for x, y in p]
        e += [polygon(m([(86, 218), (3, 218), (28, 257), (3, 297), (86, 297)]), fill="#a4532a",
                      stroke=INK, stroke_width=2.4, stroke_linejoin="round"),
              polyline(m([(8, 293), (31, 257)]), "#c77346", 2.4),
              polygon(m([(58, 218), (86, 218), (86, 297), (58, 297)]), fill="#6b3118", stroke=INK,
                      stroke_width=2.4, stroke_linejoin="round")]
    e += chamfer_plate(52, 194, 796, 102, 18, 6, "#3d444b", "#656e77", "#24282c", INK, 3)
    for x in (70, 830):
        for y in (212, 278):
            e += rivet(x, y, 4, "#70787f", INK, "#a9b1b8")
    word = "STEELFRONT"
    x0 = 450 - word_width(word, SPACING, WIDTHS) / 2
    pieces = word_pieces(word, x0, 245 - LETTER_H / 2, LETTER_H, LETTER_T, GAP, SPACING, WIDTHS,
                         stencil=True)
    e += draw_letters(pieces, LETTER_T, INK, 2.6, "#f0dfa2", extrude="#7a3418", dx=4, dy=-4)
    return e


def title_picture():
    e = chamfer_plate(68, 6, 764, 236, 40, 10, "#b8a46a", "#d9c990", "#857445", INK, 3)
    e += battlefield(78, 16, 744, 216, 34)
    rivets = [(200, 11), (700, 11), (73, 100), (827, 100), (73, 170), (827, 170)]
    for x, y in rivets:
        e += rivet(x, y, 3.2, "#857445", INK, "#e6d8a6")
    e += star_roundel(450, 64, 40)
    reach = (MUZZLE[0] - HULL_CENTRE_X) / TANK_SCALE
    player = tank("#71903c", "#7f9f45", "#a5c46a", "#4d6526", reach)
    enemy = tank("#b59f4c", "#c4ad55", "#e2cf84", "#7e6c2c", reach, mirrored=True)
    k = TANK_SCALE
    e.append(group(player, transform=f"translate({HULL_CENTRE_X},{MUZZLE[1]}) scale({k})"))
    e.append(group(enemy, transform=f"translate({900 - HULL_CENTRE_X},{MUZZLE[1]}) scale({-k},{k})"))
    e += banner()
    return [("STEELFRONT on a banner over two tanks facing each other", e)]
