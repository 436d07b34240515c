#!/usr/bin/env python3
"""Draws the turrets, the observation hatches and the turret's projectiles as SVG sprite strips.

Writes assets/sprites/<name>.svg for the standard turrets sTurret1-3, the twelve premium turrets,
the hatches sObserve1/sObserve2 and the projectiles (tools/art/projectiles.py), and prints the
sprites.json line of each. The SVGs are what the game loads; this script keeps the barrel
geometry exact: every turret is drawn with its pivot at (0, 0) and +x along the barrel, so a
barrel that must end at the muzzle point (f, s) is drawn to x = f ("ends at" = the outer edge of
the muzzle face). Each premium SVG names its pivot and muzzle points in its header comment.

Standard turrets are light neutral greys (the game tints them green, enemies' yellowish) and fire
from (cell width, 0), so their barrels end on the cell's right edge. Premium turrets carry their
own colours; each sits on the hull of the same name and shares its palette.

Usage: python3 tools/art/turrets.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import sys

import projectiles
from svg_shapes import sprites_folder
from turret_parts import (GUNMETAL, Look, arc, barrel, circle, disc, hatch_seat, inset_polygon,
                          line, mirror, pintle_mg, plate, polygon, polyline, rect, rivets, rounded_box,
                          tube, write_strip)

# The coaxial/pintle machine gun every turret but the Grim Reaper fires from.
MG = (12, 8)


def oval(cx, cy, rx, ry, steps=28):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def roof(points, look, d=3.4):
    """The raised roof plate inside a turret's outline: a second layer of armour."""
    return plate(inset_polygon(points, d), look.lighter(0.07), width=0.7, edge=0.9)


def periscope(x, y, look, w=2.6, h=1.6):
    return [rect(x - w / 2, y - h / 2, w, h, rx=0.4, fill=look.dark, stroke=look.line, stroke_width=0.6)]


def open_hatch(x, y, r, look):
    """A secondary (loader's) hatch standing open: dark hole, lid swung to the rear."""
    return [circle(x, y, r + 0.8, fill=look.darker(0.2).base, stroke=look.line, stroke_width=0.7),
            circle(x, y, r, fill="#141512"),
            *disc(x - r * 1.9, y, r, look.lighter(0.1), width=0.7, edge=0.6)]


def shut_hatch(x, y, r, look):
    return [*disc(x, y, r + 0.8, look.darker(0.12), width=0.7, edge=0.6),
            line(x - r * 0.5, y, x + r * 0.5, y, look.line, 0.6)]


def hmg(end, s, look, jacket=10.0, w=2.2):
    """A heavy machine gun: perforated cooling jacket, thin barrel, flash hider at the tip."""
    j0, j1 = end - 20, end - 20 + jacket
    out = tube(j0, j1, s, w + 1.5, look)
    out += [circle(x, s, 0.45, fill=look.line) for x in (j0 + 2, j0 + 4, j0 + 6, j0 + 8)]
    out += tube(j1 - 0.5, end - 2.6, s, w, look)
    out += tube(end - 3, end, s, w + 0.7, look.darker(0.25), width=0.7)
    return out


# ---------------------------------------------------------------------------------------------
# Standard turrets: light greys for the tint, one hatch seat on the pivot, barrel to the edge.

G_BODY, G_PLATE, G_GUN, G_DARK = Look.of("#cfcfcf", "#262626"), Look.of("#bdbdbd", "#262626"), \
    Look.of("#c4c4c4", "#262626"), Look.of("#5c5c5c", "#262626")


def std_common(mg=True):
    out = hatch_seat(7.3, G_BODY)
    if mg:
        out += pintle_mg(*MG, G_DARK)
    return out


def turret1_frames(end):
    cast = oval(0.8, 0, 11.7, 10.8)
    f0 = [*plate(cast, G_BODY),
          *plate(rounded_box(10, -4.2, 16, 4.2, 1.5), G_PLATE),
          *barrel(end, 0, end - 15.5, 4, G_GUN),
          *periscope(3.5, -8, G_DARK), *std_common()]
    welded = mirror([(-11, -7.5), (-7, -11.5), (7, -11.5), (13, -7)])
    f1 = [*plate(welded, G_BODY),
          *plate([(-11.3, -5), (-9.5, -5), (-9.5, 5), (-11.3, 5)], G_PLATE, edge=0.6),
          line(-7, -11, 7, -11, G_DARK.base, 0.5), line(-10.5, -7, -10.5, 7, G_DARK.base, 0.5),
          *plate(mirror([(11, -5.2), (16.5, -4), (17, 0)]), G_PLATE),
          *barrel(end, 0, end - 16.5, 4.2, G_GUN, sleeve=(9, 5, 5.8)),
          *periscope(2.5, -9, G_DARK), *periscope(-4.5, -9, G_DARK),
          *rivets([(-8, -9.5), (-8, 9.5), (9, -9), (9, 9)], G_BODY), *std_common()]
    wedge = mirror([(-11.2, -8.5), (-8.5, -11.5), (4, -11.5), (14.5, -4.5)])
    f2 = [*plate(wedge, G_BODY),
          *plate([(-9, -11.6), (3.5, -11.6), (8, -9), (-6, -9)], G_PLATE, edge=0.8),
          *plate([(-6, 9), (8, 9), (3.5, 11.6), (-9, 11.6)], G_PLATE, edge=0.8),
          *plate(rounded_box(12, -3.8, 17, 3.8, 1.2), G_PLATE),
          *barrel(end, 0, end - 16.5, 4, G_GUN, brake=(5, 6)),
          *plate(rounded_box(-1, -9, 5, -5.6, 0.8), G_DARK, edge=0.6),
          *rivets([(-10, -5), (-10, 5)], G_BODY), *std_common()]
    return [("cast round turret, medium gun", f0),
            ("welded turret, gun with fume extractor", f1),
            ("wedge turret with side plates, gun with muzzle brake", f2)]


def turret2_frames(end):
    box = rounded_box(-12, -12, 12, 12, 4)
    f0 = [*plate(box, G_BODY),
          *plate(rounded_box(11, -5, 18, 5, 1.5), G_PLATE),
          *barrel(end, 0, end - 17.5, 5, G_GUN),
          *plate(rounded_box(-12.3, -6, -10, 6, 1), G_PLATE, edge=0.6),
          *periscope(4, -9.5, G_DARK), *std_common()]
    octa = mirror([(-12, -8), (-8, -12.5), (8, -12.5), (13.5, -7)])
    f1 = [*plate(octa, G_BODY),
          *plate(mirror([(11.5, -6.2), (18, -5), (19, 0)]), G_PLATE),
          *barrel(end, 0, end - 18.5, 5, G_GUN, sleeve=(10, 6, 6.8)),
          *plate([(-12.3, -6.5), (-11, -7.8), (-11, 7.8), (-12.3, 6.5)], G_PLATE, edge=0.5),
          *periscope(3, -10, G_DARK), *periscope(-4, -10, G_DARK),
          *rivets([(-9, -10), (-9, 10), (10, -9), (10, 9)], G_BODY), *std_common()]
    arrow = mirror([(-12.2, -10), (-10, -12.5), (2, -12.5), (15.5, -5)])
    f2 = [*plate(arrow, G_BODY),
          *plate([(-10, -12.6), (1.5, -12.6), (8, -9.6), (-7.5, -9.6)], G_PLATE, edge=0.8),
          *plate([(-7.5, 9.6), (8, 9.6), (1.5, 12.6), (-10, 12.6)], G_PLATE, edge=0.8),
          *plate(rounded_box(13, -4, 19, 4, 1.2), G_PLATE),
          *barrel(end, 0, end - 18.5, 4.6, G_GUN, brake=(6.5, 6.8)),
          *tube(25, 26.6, 0, 5.6, G_PLATE), *tube(31, 32.6, 0, 5.6, G_PLATE),
          *plate(rounded_box(-2, -10.5, 5, -6.5, 0.8), G_DARK, edge=0.6),
          *rivets([(-11, -5), (-11, 5)], G_BODY), *std_common()]
    return [("boxy turret, long heavy gun", f0),
            ("octagonal turret, heavy gun with fume extractor", f1),
            ("arrow-wedge turret, long-rod gun with muzzle brake and sleeve bands", f2)]


def turret3_frames(end):
    f0 = [*plate(oval(0, 0, 10.5, 10.5), G_BODY),
          *plate(rounded_box(8, -3.4, 14, 3.4, 1.2), G_PLATE),
          *hmg(end, 0, G_DARK),
          *periscope(2.5, -7.5, G_DARK), *std_common()]
    octa = mirror([(-10.5, -4.5), (-4.5, -10.5), (4.5, -10.5), (10.5, -4.5)])
    shield = [(9, -8.5), (12.5, -6), (13.5, 0), (12.5, 6), (9, 8.5), (7.5, 6), (7.5, -6)]
    f1 = [*plate(octa, G_BODY),
          *plate(shield, G_PLATE),
          *plate(rounded_box(-4, -12.5, 4, -9, 0.8), G_PLATE, edge=0.6),
          *hmg(end, 0, G_DARK),
          *rivets([(9.5, -6), (9.5, 6)], G_PLATE), *std_common()]
    f2 = [*plate(mirror([(-11, -6), (-6, -11), (5, -11), (10, -8)]), G_BODY),
          *plate(rounded_box(8.5, -7, 14.5, 7, 1.5), G_PLATE),
          *hmg(end, -3.3, G_DARK, w=2), *hmg(end, 3.3, G_DARK, w=2),
          *plate(rounded_box(-4, -12.6, 4, -9.4, 0.8), G_PLATE, edge=0.6),
          *plate(rounded_box(-4, 9.4, 4, 12.6, 0.8), G_PLATE, edge=0.6),
          *std_common()]
    return [("round turret, heavy machine gun", f0),
            ("octagonal turret, heavy machine gun behind a gun shield", f1),
            ("twin heavy machine guns", f2)]


STANDARD = [  # name, cell w, h, pivot, frames
    ("sTurret1", 48, 28, (12, 14), turret1_frames),
    ("sTurret2", 52, 30, (13, 15), turret2_frames),
    ("sTurret3", 44, 28, (12, 14), turret3_frames),
]


# ---------------------------------------------------------------------------------------------
# Premium turrets. Each function draws frame 0; `card` adds what frame 1 (the catalogue card)
# shows on the same turret: loader's hatches open and painted markings.


def premium_mg(look):
    return pintle_mg(*MG, look)


def fat_boy(p, card):
    body, gun = p["body"], p["gun"]
    dome = oval(-1, 0, 17.5, 17)
    out = [*plate(rounded_box(-21, -9, -10, 9, 2), p["trim"]),
           *rivets([(-19, -6), (-19, 6)], p["trim"]),
           *plate(dome, body), *roof(dome, body, 5.5),
           *plate(rounded_box(13, -7, 22, 7, 3), body.darker(0.08)),
           *barrel(70, 0, 52, 7.6, gun, brake=(9, 11.5), sleeve=(24, 10, 10)),
           *periscope(5, -11, GUNMETAL), *periscope(-3, -13, GUNMETAL),
           *shut_hatch(-9, 8, 3.6, body),
           *hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def havoc(p, card):
    body, gun = p["body"], p["gun"]
    wedge = mirror([(-16, -10.5), (-12, -14.5), (6, -14.5), (15, -11.5), (18.5, -7)])
    out = [*plate(rounded_box(-17.2, -8, -14, 8, 1), p["trim"], edge=0.6),
           *plate(wedge, body), *roof(wedge, body),
           *plate([(-11, -14.6), (5.5, -14.6), (10, -11.8), (-8, -11.8)], p["trim"], edge=0.7)]
    for s in (-6, 6):
        out += [*plate(rounded_box(14, s - 3.6, 20.5, s + 3.6, 1.2), body.darker(0.1)),
                *barrel(48, s, 28.5, 3.8, gun, brake=(4.5, 5.2))]
    out += [*periscope(4, -9.5, GUNMETAL), *rivets([(-13, -7), (-13, 7), (12, -9), (12, 9)], body)]
    if card:
        out += [polygon([(-12, -3), (-4, -3), (0, 0), (-4, 3), (-12, 3), (-8, 0)], fill=p["mark"],
                        stroke=body.line, stroke_width=0.5),
                *open_hatch(-6, -9, 3.2, body)]
    else:
        out += shut_hatch(-6, -9, 3.2, body)
    return out + [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]


def hell_raiser(p, card):
    body, gun = p["body"], p["gun"]
    fan = mirror([(-26, -16), (-22, -22), (-2, -27), (17, -35.5), (23.5, -35.5), (26, -31)])
    out = [*plate(rounded_box(-27.2, -12, -24, 12, 1.2), p["trim"], edge=0.6), *plate(fan, body),
           *roof(fan, body, 4), *plate(rounded_box(20, -34.5, 26.5, 34.5, 2), body.darker(0.06)),
           *plate([(-1, -26.8), (17, -35.3), (20, -35.3), (3, -27)], p["trim"], edge=0.6),
           *plate([(3, 27), (20, 35.3), (17, 35.3), (-1, 26.8)], p["trim"], edge=0.6)]
    for s in (-28, -14, 0, 14, 28):
        out += [*plate(rounded_box(22, s - 3.4, 29, s + 3.4, 1), body.darker(0.12)),
                *barrel(76, s, 48.5, 4.4, gun, brake=(5, 5.8))]
    out += [*periscope(8, -13, GUNMETAL), *periscope(8, 13, GUNMETAL),
            *rivets([(-20, -15), (-20, 15), (-8, -21), (-8, 21), (14, -26), (14, 26)], body)]
    if card:
        for x in (-21, -15):  # rust chevrons on the rear roof
            out.append(polygon([(x, -6), (x + 3, -6), (x + 7, 0), (x + 3, 6), (x, 6), (x + 4, 0)],
                               fill=p["mark"], stroke=body.line, stroke_width=0.5))
        out += [
                *open_hatch(-9, -14, 3.6, body), *open_hatch(-9, 14, 3.6, body)]
    else:
        out += [*shut_hatch(-9, -14, 3.6, body), *shut_hatch(-9, 14, 3.6, body)]
    return out + [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]


def thundrake(p, card):
    body, gun = p["body"], p["gun"]
    core = mirror([(-22, -12), (-17, -17.5), (10, -17.5), (19.5, -9)])
    out = [*plate(rounded_box(-23.2, -8, -20, 8, 1.2), p["trim"], edge=0.6)]
    for s in (-15, 15):
        k = 1 if s > 0 else -1
        out += plate(sorted_box(6, 23, s - 5, s + 5), body.darker(0.1))
        out += barrel(74, s, 52, 3, gun, tip=1.2)
        out += rivets([(9, s - 3 * k), (20, s + 3 * k)], body)
    out += [*plate(core, body), *roof(core, body),
            *plate(rounded_box(16, -6, 24, 6, 2), body.darker(0.06)),
            *barrel(74, 0, 52, 7, gun, brake=(7.5, 10), sleeve=(22, 8, 9)),
            *periscope(4, -13, GUNMETAL), *periscope(-5, -13, GUNMETAL)]
    if card:
        bolt = [(-17, -10), (-12, -10), (-14.5, -3), (-10.5, -3), (-17.5, 9), (-15.5, 1), (-19, 1)]
        out += [polygon(bolt, fill=p["mark"], stroke=body.line, stroke_width=0.5),
                *open_hatch(-10, 10, 3.2, body)]
    else:
        out += shut_hatch(-10, 10, 3.2, body)
    return out + [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]


def sorted_box(x0, x1, y0, y1):
    return [(x0, min(y0, y1)), (x1, min(y0, y1)), (x1, max(y0, y1)), (x0, max(y0, y1))]


def the_beast(p, card):
    body, gun = p["body"], p["gun"]
    hull = mirror([(-28.4, -17), (-23.6, -24), (0, -24), (6, -20), (22, -20), (26, -15)])
    out = [*plate(rounded_box(-29.2, -12, -26, 12, 1.2), p["trim"], edge=0.6)]
    for s in (-26, 26):
        out += plate(rounded_box(-6, s - 6, 28, s + 6, 2.5), body.darker(0.1))
        out += [*barrel(94, s, 68, 3.4, gun, sleeve=(34, 4, 5.2), tip=1.3),
                *rivets([(-3, s - 3.5), (-3, s + 3.5), (12, s - 3.5), (12, s + 3.5)], body)]
    out += [*plate(hull, body), *roof(hull, body, 4),
            *plate(rounded_box(20, -15, 29, 15, 2.5), body.darker(0.06))]
    for s in (-10, 10):
        out += barrel(94, s, 67, 3.4, gun, sleeve=(34, 4, 5.2), tip=1.3)
    out += [*periscope(6, -15, GUNMETAL), *periscope(-6, -17, GUNMETAL),
            *rivets([(-24, -14), (-24, 14), (16, -17), (16, 17)], body)]
    if card:
        for y in (-21.5, 21.5):
            out.append(polygon([(-18, y - 1.3), (-2, y - 1.3), (-4, y + 1.3), (-20, y + 1.3)],
                               fill=p["mark"], stroke=body.line, stroke_width=0.4))
        out += [*open_hatch(-14, -12, 3.6, body), *open_hatch(-14, 12, 3.6, body)]
    else:
        out += [*shut_hatch(-14, -12, 3.6, body), *shut_hatch(-14, 12, 3.6, body)]
    return out + [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]


def tank_x(p, card):
    body, gun, trim = p["body"], p["gun"], p["trim"]
    shell = mirror([(-19, -6), (-13, -13), (4, -14.5), (15, -9), (20, -3)])
    out = []
    for s in (-17, 17):
        k = 1 if s > 0 else -1
        out += plate([(-2, s - 2.5 * k), (6, s - 5 * k), (8, s - 5 * k), (4, s - 1 * k)], trim, edge=0.6)
        out += plate(rounded_box(0, s - 3.3, 25, s + 3.3, 3), body.darker(0.08))
        out += barrel(58, s, 36, 3, gun, sleeve=(8, 3, 4), tip=1.2)
    out += [*plate(shell, body), *roof(shell, body, 3),
            *plate([(-14, -9), (-10, -12), (2, -12.5), (2, -9)], trim, edge=0.6),
            *plate([(-14, 9), (2, 9), (2, 12.5), (-10, 12)], trim, edge=0.6),
            *plate(rounded_box(17, -3.6, 23, 3.6, 1.5), body.darker(0.1)),
            *barrel(58, 0, 38, 3.4, gun, sleeve=(12, 6, 4.8), tip=1.2),
            *disc(-14, 0, 2.6, trim.darker(0.2), width=0.7, edge=0.6),
            line(10, -11, 16, -6, body.line, 0.5), line(10, 11, 16, 6, body.line, 0.5)]
    out += [line(-17.5, y, -15.5, y, body.line, 0.6) for y in (-4.5, -3, 3, 4.5)]
    if card:
        out += [polygon([(4, -2), (11, -2), (13, 0), (11, 2), (4, 2)], fill=p["mark"],
                        stroke=body.line, stroke_width=0.4),
                *open_hatch(-6, -8.5, 2.8, body)]
    else:
        out += shut_hatch(-6, -8.5, 2.8, body)
    return out + [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]


def scorpion(p, card):
    body, gun, trim = p["body"], p["gun"], p["trim"]
    out = [*plate(oval(-16.8, 0, 4.3, 6), trim), *plate(oval(-12.5, 0, 5.5, 10), trim.lighter(0.06))]
    for s in (-17, 17):
        k = 1 if s > 0 else -1
        claw = [(2, s - 7 * k), (10, s - 7.5 * k), (19, s - 5 * k), (22, s - 1 * k),
                (22, s + 4 * k), (15, s + 6.5 * k), (4, s + 5 * k), (-2, s + 1 * k)]
        out += plate(claw, body.darker(0.1))
        out += barrel(55, s, 35, 5.4, gun, brake=(5.5, 7.6))
    body_shape = mirror([(-10, -13), (-4, -18), (6, -18.5), (13, -14), (17, -6)])
    out += [*plate(body_shape, body), *roof(body_shape, body, 2.6),
            *plate(rounded_box(14, -4.5, 21, 4.5, 1.6), body.darker(0.08)),
            *barrel(55, 0, 36, 5.4, gun, brake=(5.5, 7.6)),
            *periscope(6, -12, GUNMETAL), *rivets([(-5, -14), (-5, 14), (10, -13), (10, 13)], body),
            *hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def grim_reaper(p, card):
    body, gun, trim = p["body"], p["gun"], p["trim"]
    hood = mirror([(-18, -9), (-13, -15.5), (5, -15.5), (11, -12.5)])
    out = [*plate(rounded_box(-19.2, -6, -16, 6, 1), trim, edge=0.6), *plate(hood, body),
           *roof(hood, body, 3),
           polygon([(-14, -13.8), (2, -13.8), (7, -11), (-4, -11.6)], fill=trim.base,
                   stroke=body.line, stroke_width=0.4),
           polygon([(-14, 13.8), (2, 13.8), (7, 11), (-4, 11.6)], fill=trim.base,
                   stroke=body.line, stroke_width=0.4),
           *plate(mirror([(9.5, -14), (15, -12.5), (16.5, -6)]), body.darker(0.15))]
    for s in (-10, 0, 10):
        out += barrel(32, s, 17, 3.4, gun, brake=(3.5, 4.4))
    for s in (-5, 5):  # the two machine guns between the cannons
        out += [*tube(14, 28, s, 1.5, GUNMETAL.darker(0.2), width=0.6),
                *tube(14, 19, s, 2.4, GUNMETAL, width=0.6)]
    out += [*periscope(2, -11, GUNMETAL), *periscope(-6, -11, GUNMETAL),
            *hatch_seat(9.6, body)]
    return out


def widowmaker(p, card):
    body, trim = p["body"], p["trim"]
    box = mirror([(-18, -10), (-15, -12.5), (38, -12.5), (41, -9.5)])
    out = [*plate(box, body),
           *plate(rounded_box(-17, -11, -11, 11, 1.5), body.darker(0.1), edge=0.8),
           line(0, -10.5, 38, -10.5, body.line, 0.6), line(14, 10.5, 38, 10.5, body.line, 0.6),
           *plate(rounded_box(9, -6.4, 40, 6.4, 1.2), trim.darker(0.35), edge=0.7),
           *rivets([(-14, -9), (-14, 9), (36, -11), (36, 11)], body)]
    # The ready missile lies on the rail ahead of the hatch, drawn as its flight sprite.
    out += projectiles.missile_shape(24, 0, 0, flame=False)
    out += [*hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def the_butcher(p, card):
    body, gun, trim = p["body"], p["gun"], p["trim"]
    hull = mirror([(-18.4, -12), (-13.6, -17), (6, -17), (12.5, -12.5)])
    rack = mirror([(10, -21.5), (17.5, -21.5), (19, -19), (19, 0)])
    out = [*plate(rounded_box(-19.2, -8, -16, 8, 1.2), trim, edge=0.6), *plate(hull, body),
           *roof(hull, body, 3), *plate(rack, trim)]
    for s in (-18, -12, -6, 6, 12, 18):
        out += [*tube(16.5, 28, s, 1.5, GUNMETAL.darker(0.2), width=0.6),
                *tube(16.5, 21.5, s, 2.5, GUNMETAL, width=0.6)]
    out += [*plate(rounded_box(9, -5, 15.5, 5, 1.5), body.darker(0.1)),
            *barrel(24, 0, 11, 4.8, gun, brake=(4, 6.2)),
            *rivets([(12, -15), (12, 15), (-15, -8), (-15, 8)], body),
            *periscope(3, -13, GUNMETAL),
            *hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def doomsday(p, card):
    body, trim = p["body"], p["trim"]
    core = mirror([(-18, -9.5), (-14, -13), (8, -13), (14, -8)])
    out = []
    for s in (-20, 20):
        arm = (-15, -9) if s < 0 else (9, 15)  # the arm from the core to the rail
        out += [*plate(rounded_box(-5, arm[0], 5, arm[1], 1), trim),
                *plate(rounded_box(-17, s - 5.6, 19, s + 5.6, 2), body.darker(0.08)),
                line(-15, s - 3.6, 18, s - 3.6, body.line, 0.6),
                line(-15, s + 3.6, 18, s + 3.6, body.line, 0.6)]
        # Each rail's missile sits where the game launches it: centred on (0, s).
        out += projectiles.missile_shape(0, s, 1, flame=False)
    out += [*plate(core, body), *roof(core, body, 3),
            *plate(rounded_box(9, -5, 15, 5, 1.5), body.darker(0.1)),
            *periscope(2, -10.5, GUNMETAL), *rivets([(-14, -6), (-14, 6)], body),
            *hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def aftermath(p, card):
    body, gun, trim = p["body"], p["gun"], p["trim"]
    hull = mirror([(-30, -19), (-25, -27), (12, -27), (22, -21), (25, -12)])
    out = [*plate(rounded_box(-31.2, -14, -28, 14, 1.5), trim, edge=0.6), *plate(hull, body),
           *roof(hull, body, 4.5)]
    for s in (-1, 1):
        out += plate([(-22, 27.5 * s), (10, 27.5 * s), (16, 24 * s), (-18, 24 * s)], trim, edge=0.7)
        out += rivets([(-16, 25.7 * s), (-4, 25.7 * s), (8, 25.7 * s)], trim)
    out += plate(rounded_box(18, -20, 27, 20, 3), body.darker(0.08))
    for s in (-12, 12):
        out += barrel(70, s, 46, 7.6, gun, brake=(9, 11.4), sleeve=(20, 9, 9.6))
    out += [*periscope(6, -18, GUNMETAL), *periscope(6, 18, GUNMETAL),
            *rivets([(-24, -18), (-24, 18), (14, -22), (14, 22)], body),
            *shut_hatch(-14, -13, 3.6, body),
            *hatch_seat(9.6, body), *premium_mg(GUNMETAL)]
    return out


def palette(body, gun, trim, mark="#b8562c"):
    return {"body": Look.of(body), "gun": Look.of(gun), "trim": Look.of(trim), "mark": mark}


# name, cell w, h, pivot, frames, draw, palette, cannon muzzles, MG muzzles, weapon note
PREMIUM = [
    ("sTurretFatBoy", 92, 44, (22, 22), 1, fat_boy, palette("#b9a36c", "#8a8067", "#8c7a4c"),
     [(70, 0)], [MG], "one heavy howitzer"),
    ("sTurretHavoc", 66, 36, (18, 18), 2, havoc, palette("#76803f", "#5b6048", "#9a8f5c"),
     [(48, -6), (48, 6)], [MG], "twin medium cannons"),
    ("sTurretHellRaiser", 104, 76, (28, 38), 2, hell_raiser, palette("#5d6360", "#4f5250", "#8a4b2c",
                                                                      "#b5422a"),
     [(76, -28), (76, -14), (76, 0), (76, 14), (76, 28)], [MG], "five medium cannons"),
    ("sTurretThundrake", 98, 50, (24, 25), 2, thundrake, palette("#60714a", "#545a4c", "#a59a6a"),
     [(74, -15), (74, 0), (74, 15)], [MG], "light cannon, medium howitzer, light cannon"),
    ("sTurretTheBeast", 124, 76, (30, 38), 2, the_beast, palette("#5c5638", "#4c4c44", "#a09364"),
     [(94, -26), (94, -10), (94, 10), (94, 26)], [MG], "four light cannons"),
    ("sTurretTankX", 78, 46, (20, 23), 2, tank_x, palette("#8e9592", "#5c6260", "#c4b68a",
                                                           "#c9a33a"),
     [(58, -17), (58, 0), (58, 17)], [MG], "three light cannons"),
    ("sTurretScorpion", 77, 52, (22, 26), 1, scorpion, palette("#b39058", "#6e6450", "#8f6a3c"),
     [(55, -17), (55, 0), (55, 17)], [MG], "three medium howitzers"),
    ("sTurretGrimReaper", 52, 40, (20, 20), 1, grim_reaper, palette("#41464a", "#333638", "#c6bc98"),
     [(32, -10), (32, 0), (32, 10)], [(28, -5), (28, 5)], "three light cannons, two MGs"),
    ("sTurretWidowmaker", 64, 36, (20, 18), 1, widowmaker, palette("#6b7042", "#55584a", "#b9a877"),
     [(0, 0)], [MG], "one heavy missile, launched from the pivot"),
    ("sTurretTheButcher", 48, 48, (20, 24), 1, the_butcher, palette("#7e5538", "#6a6c68", "#8d918c"),
     [(24, 0)], [MG, (28, -18), (28, -12), (28, -6), (28, 6), (28, 12), (28, 18)],
     "one medium cannon and a row of six MGs"),
    ("sTurretDoomsday", 48, 56, (20, 28), 1, doomsday, palette("#4d5452", "#444847", "#6e7547"),
     [(0, -20), (0, 20)], [MG], "two heavy missile rails, missiles launched from their centres"),
    ("sTurretAftermath", 102, 68, (32, 34), 1, aftermath, palette("#8b8670", "#65665e", "#a08d62"),
     [(70, -12), (70, 12)], [MG], "two heavy howitzers"),
]


# ---------------------------------------------------------------------------------------------
# Observation hatches, drawn by the game over every turret at its pivot.


def hatch_frames(r, rim, lid):
    """Frame 0 closed, frame 1 open: the lid swung aside on its hinge at the rear left rim,
    the hole dark."""
    seal = rim.darker(0.3)
    hx, hy = -0.6 * r, -0.6 * r  # hinge
    lx, ly = -1.2 * r, -1.2 * r  # the open lid's centre
    hinge = circle(hx, hy, r * 0.2, fill=seal.base, stroke=rim.line, stroke_width=0.5)
    closed = [*disc(0, 0, r, rim, width=0.9, edge=0.8),
              *disc(0, 0, r * 0.74, lid, width=0.7, edge=0.7),
              line(-r * 0.1, r * 0.35, r * 0.35, -r * 0.1, lid.line, 0.7)]
    opened = [*disc(0, 0, r, rim, width=0.9, edge=0.8),
              circle(0, 0, r * 0.74, fill="#121310", stroke=seal.base, stroke_width=0.7),
              polyline(arc(0, 0, r * 0.5, 20, 110), "#2c2d26", 0.8),
              line(hx, hy, lx, ly, rim.line, r * 0.3),
              *disc(lx, ly, r * 0.74, lid.darker(0.12), width=0.7, edge=0.7),
              circle(lx, ly, r * 0.45, fill="none", stroke=seal.base, stroke_width=0.6)]
    for a in (330, 30, 90, 150):  # vision blocks round the rim
        x, y = r * 0.87 * math.cos(math.radians(a)), r * 0.87 * math.sin(math.radians(a))
        for frame in (closed, opened):
            frame.append(circle(x, y, r * 0.11, fill="#2e3a3a", stroke=rim.line, stroke_width=0.3))
    closed.append(hinge)
    opened.append(hinge)
    return [("closed", closed), ("open: lid swung aside", opened)]


HATCHES = [  # name, cell, pivot, hatch radius, rim, lid
    ("sObserve1", 28, (14, 14), 6, Look.of("#757a5c"), Look.of("#8b9070")),
    ("sObserve2", 36, (18, 18), 8, Look.of("#5f625a"), Look.of("#84877a")),
]


# ---------------------------------------------------------------------------------------------


def premium_notes(pivot, cannons, mgs, weapon):
    def pair(p):
        return f"({p[0]},{p[1]})"
    ox, oy = pivot
    return [f"Drawn for pivot ({ox}, {oy}): {weapon}.",
            "Muzzle points (forward f, side s; s > 0 is below the barrel), barrel ends there:",
            "  cannon " + " ".join(pair(c) for c in cannons),
            "  MG " + " ".join(pair(m) for m in mgs),
            "  in the cell: cannon " + " ".join(pair((ox + f, oy + s)) for f, s in cannons)
            + ", MG " + " ".join(pair((ox + f, oy + s)) for f, s in mgs)]


def main(argv):
    folder = sprites_folder(argv)
    lines = []
    for name, w, h, pivot, frames in STANDARD:
        lines.append(write_strip(folder, name, w, h, frames(w - pivot[0]), pivot,
                                 [f"The cannon fires from (cell width, 0) ahead of the pivot, so the "
                                  f"barrels end on the cell's right edge, x = {w} in a cell."]))
    for name, w, h, pivot, count, draw, pal, cannons, mgs, weapon in PREMIUM:
        assert w >= pivot[0] + max(f for f, _ in cannons + mgs), name
        frames = [("battle and market preview", draw(pal, False))]
        if count == 2:
            frames.append(("catalogue card: hatches open, markings", draw(pal, True)))
        lines.append(write_strip(folder, name, w, h, frames, pivot,
                                 premium_notes(pivot, cannons, mgs, weapon)))
    for name, cell, pivot, r, rim, lid in HATCHES:
        lines.append(write_strip(folder, name, cell, cell, hatch_frames(r, rim, lid), pivot,
                                 [f"Hatch {2 * r} px across, centred on the pivot."]))
    lines += projectiles.write_all(folder)
    print("\n".join(sorted(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
