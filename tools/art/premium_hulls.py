#!/usr/bin/env python3
"""Draws the twelve premium hulls and the track marks the heavier ones press into the ground.

Writes assets/sprites/<name>.svg for sFatBoy ... sAftermath and the marks sTracks_fatboy,
sTracks_hellraiser, sTracks_thebeast, sTracks_tankx, sTracks_widowmaker, and prints the
sprites.json line of each. The SVGs are what the game loads; this script keeps the tread
spacing of every hull and the prints of its track mark the same numbers.

Every hull is drawn with its pivot (the cell centre) at (0, 0), facing +x. The turret of the
same name is drawn over the pivot, so the middle of each hull is a plain turret ring with no
detail that the turret would cut through; the hull takes its colours from that turret's palette
so that the pair reads as one tank. Hulls with three frames shift their tread pattern a third of
a link per frame, so the strip reads as motion; every frame is a complete hull.

Usage: python3 tools/art/premium_hulls.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import sys

from svg_shapes import sprites_folder
from turret_parts import (GUNMETAL, Look, circle, disc, line, mirror, plate, polygon,
                          polyline, rect, rivets, rounded_box, tube, write_strip)
from turrets import PREMIUM as TURRETS

RUBBER = Look.of("#3b3d39")       # tyres
TRACK = Look.of("#474a45")        # track links
LAMP = Look.of("#e8e2c2")         # headlights
SOOT = "#1b1c19"

# Where each hull's treads run: (centre y of each print, print width). The marks below are
# drawn from the same numbers, so a mark always sits under the wheels that pressed it.
FATBOY_TREAD = ((-24, 24), 10.6)      # Fat Boy's wheels and the Thundrake's tracks
HELLRAISER_TREAD = ((-35, -26, 26, 35), 8)
BEAST_TREAD = ((-32, 32), 14)
TANKX_TREAD = ((-22.5, 22.5), 9)
WIDOW_TREAD = ((-25, 25), 10)


def palette_of(hull):
    """The colours of the turret that shares the hull's name."""
    return next(row[6] for row in TURRETS if row[0] == "sTurret" + hull[1:])


def hull_look(p, t=0.1):
    """Hull plates a shade darker than the turret, so the turret stands out on top."""
    return p["body"].darker(t)


# ---------------------------------------------------------------------------------------------
# Running gear


def track(x0, x1, yc, w, phase=0.0, pitch=3.6, look=TRACK, guide=False):
    """A track run seen from above: the belt and its links, shifted by phase (0..1) of a link."""
    out = plate(rounded_box(x0, yc - w / 2, x1, yc + w / 2, min(2.2, w / 3)), look, width=1.0,
                edge=0.9)
    y0, y1 = yc - w / 2 + 1.3, yc + w / 2 - 1.3
    x = x0 + 1.8 + (phase % 1.0) * pitch
    while x < x1 - 1.6:
        out.append(line(x, y0, x, y1, look.dark, 1.2, "butt"))
        x += pitch
    if guide:  # the centre guide horns of a wide track
        out.append(line(x0 + 2, yc, x1 - 2, yc, look.darker(0.25).base, 1.0, "butt"))
    return out


def wheel(cx, cy, length, w, phase=0.0, pitch=2.6, look=RUBBER, dual=False):
    """A tyre seen from above, its tread blocks shifted by phase (0..1) of a block."""
    out = plate(rounded_box(cx - length / 2, cy - w / 2, cx + length / 2, cy + w / 2, w * 0.32),
                look, width=1.0, edge=0.8)
    x0, x1 = cx - length / 2 + 1.6, cx + length / 2 - 1.6
    x = x0 + (phase % 1.0) * pitch
    while x <= x1:
        out.append(line(x, cy - w / 2 + 1.2, x, cy + w / 2 - 1.2, look.dark, 0.9, "butt"))
        x += pitch
    if dual:  # twin tyres: the gap between them
        out.append(line(cx - length / 2 + 0.8, cy, cx + length / 2 - 0.8, cy, SOOT, 0.9, "butt"))
    return out


def turret_ring(r, look):
    """The race the turret turns on: left plain so nothing of the hull shows through the turret."""
    return [circle(0, 0, r, fill=look.darker(0.14).base, stroke=look.line, stroke_width=1.0),
            circle(0, 0, r - 2, fill="none", stroke=look.darker(0.32).base, stroke_width=0.9)]


# ---------------------------------------------------------------------------------------------
# Fittings


def grille(x0, y0, x1, y1, look, across=True, step=1.8):
    """An engine deck grille: a dark frame with slats across the hull (or along it)."""
    out = plate([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], look.darker(0.25), width=0.8, edge=0.6)
    if across:
        x = x0 + step
        while x < x1 - 0.8:
            out.append(line(x, y0 + 1, x, y1 - 1, look.darker(0.5).base, 0.8, "butt"))
            x += step
    else:
        y = y0 + step
        while y < y1 - 0.8:
            out.append(line(x0 + 1, y, x1 - 1, y, look.darker(0.5).base, 0.8, "butt"))
            y += step
    return out


def exhaust(x, y, r=1.8):
    return [circle(x, y, r, fill=GUNMETAL.base, stroke=GUNMETAL.line, stroke_width=0.7),
            circle(x, y, r * 0.5, fill=SOOT)]


def lamps(x, ys, w=2.4, h=3.0):
    return [rect(x - w / 2, y - h / 2, w, h, rx=0.8, fill=LAMP.base, stroke=LAMP.line, stroke_width=0.7)
            for y in ys]


def hatch(x, y, r, look):
    """A driver's hatch: round lid with a hinge bar."""
    return [*disc(x, y, r, look.darker(0.1), width=0.8, edge=0.7),
            line(x - r * 0.55, y, x + r * 0.55, y, look.line, 0.6)]


def slit(x, y, w, look):
    """A vision slit in a sloped plate, across the hull."""
    return [rect(x - 0.8, y - w / 2, 1.6, w, rx=0.5, fill="#2a3230", stroke=look.line, stroke_width=0.5)]


def hooks(x, ys):
    return [rect(x - 1.2, y - 1.2, 2.4, 2.4, rx=0.6, fill=GUNMETAL.base, stroke=GUNMETAL.line,
                 stroke_width=0.6) for y in ys]


def side_box(x0, x1, k, y_in, y_out, r):
    """A rounded box on one side of the hull (k = -1 upper, +1 lower), y_in..y_out from the axis."""
    return rounded_box(x0, min(k * y_in, k * y_out), x1, max(k * y_in, k * y_out), r)


def superellipse(a, b, e=3.0, cx=0.0, steps=48):
    out = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        c, s = math.cos(t), math.sin(t)
        out.append((cx + a * math.copysign(abs(c) ** (2 / e), c),
                    b * math.copysign(abs(s) ** (2 / e), s)))
    return out


# ---------------------------------------------------------------------------------------------
# The hulls. Each takes its turret's palette and the tread phase of the frame.


def fat_boy(p, phase):
    """A bulbous six-wheeled carrier: barrel-round body, wheel arches, fuel drums at the tail."""
    body, trim = hull_look(p), p["trim"]
    ys, w = FATBOY_TREAD
    out = []
    for y in ys:
        for x in (-29, -4, 24):
            out += wheel(x, y, 17, w, phase, pitch=2.8)
    out += plate(superellipse(46, 20.5, 3.2), body)
    for k in (-1, 1):  # wheel arches over the inner half of each tyre
        for x in (-29, -4, 24):
            out += plate(side_box(x - 10, x + 10, k, 16, 21.6, 2.4), trim,
                         width=0.9, edge=0.7)
    out += [*plate(rounded_box(-45, -12, -35, 12, 3), body.darker(0.08), width=0.9, edge=0.7),
            *disc(-40, -6, 4.2, trim.darker(0.1), width=0.8, edge=0.8),
            *disc(-40, 6, 4.2, trim.darker(0.1), width=0.8, edge=0.8),
            circle(-40, -6, 1.2, fill=trim.dark), circle(-40, 6, 1.2, fill=trim.dark),
            *grille(-31, -10, -22, 10, body, across=True),
            *exhaust(-26, -14), *exhaust(-26, 14),
            *hatch(28, -7, 4, body),
            *slit(36.5, -7, 5, body), *slit(36.5, 6, 5, body),
            *rivets([(20, -14), (20, 14), (32, 12), (-18, -14), (-18, 14)], body),
            *lamps(44.2, (-9.5, 9.5)), *hooks(-46.2, (-8, 8)),
            *turret_ring(14, body)]
    return out


def havoc(p, phase):
    """An arrowhead tracked hull: long raked glacis, angular fenders, slatted engine deck."""
    body, trim = hull_look(p), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-40, 37, k * 21, 8, phase)
    out += plate(mirror([(-40, -17.5), (-36, -20), (14, -20), (27, -17.5), (40.3, -7), (41.2, -2.5)]),
                 body)
    for k in (-1, 1):  # angular fenders over the front of the tracks
        out += plate([(14, k * 19.5), (25, k * 24.8), (33, k * 24.8), (36, k * 17.5), (27, k * 17)],
                     trim, width=0.9, edge=0.7)
    out += [*plate(mirror([(22, -15), (27, -15), (39, -5.5), (39.5, -2)]), body.lighter(0.08),
                   width=0.9, edge=0.7),
            *slit(30, -7, 4, body), *slit(30, 7, 4, body),
            *grille(-37, -13, -23, 13, body, across=False, step=2.2),
            *exhaust(-37.5, -16.5, 1.5), *exhaust(-37.5, 16.5, 1.5),
            *hatch(19, 9, 3.4, body),
            *rivets([(-20, -16.5), (-20, 16.5), (14, -16.5), (14, 16.5)], body),
            *lamps(38.5, (-9, 9), 2.0, 2.4),
            *turret_ring(12, body)]
    return out


def hell_raiser(p, phase):
    """A super-heavy on four tracks, twin belts a side, with a rust ram plate across the bow."""
    body, trim = hull_look(p), p["trim"]
    ys, w = HELLRAISER_TREAD
    out = []
    for y in ys:
        out += track(-58, 55, y, w, phase, pitch=3.8)
    out += plate(mirror([(-57, -19), (-53, -23), (50, -23), (56, -18)]), body)
    for k in (-1, 1):  # the bar between each side's two belts
        out += plate(side_box(-54, 52, k, 29.6, 31.4, 0.9), body.darker(0.15),
                     width=0.7, edge=0.4)
    out += [*plate(mirror([(50, -39.3), (56.5, -39.3), (59.3, -34), (59.3, -6)]), trim, edge=1.1),
            *rivets([(55, y) for y in (-34, -24, -14, -5, 5, 14, 24, 34)], trim),
            *plate(rounded_box(-56, -17, -36, 17, 2), body.darker(0.06), width=0.9, edge=0.8),
            *grille(-53, -14, -39, -2, body), *grille(-53, 2, -39, 14, body),
            *exhaust(-32, -19, 2.4), *exhaust(-32, 19, 2.4),
            *plate(rounded_box(32, -16, 46, 16, 2), body.lighter(0.06), width=0.9, edge=0.8),
            *hatch(40, -8, 3.8, body), *hatch(40, 8, 3.8, body),
            *slit(48.5, -8, 5, body), *slit(48.5, 8, 5, body),
            *rivets([(-30, -12), (-30, 12), (30, -20), (30, 20), (-24, -20), (-24, 20)], body),
            *turret_ring(18, body)]
    return out


def thundrake(p, phase=0.0):
    """A long drake-nosed hull: pointed beak, swept wing plates over the tracks, tapered tail."""
    body, trim = hull_look(p), p["trim"]
    ys, w = FATBOY_TREAD
    out = []
    for y in ys:
        out += track(-47, 42, y, w, phase, pitch=3.7)
    out += plate(mirror([(-49, -12), (-44, -19.5), (28, -19.5), (42, -11), (49.3, -2)]), body)
    for k in (-1, 1):  # swept wing plates along the fenders
        out += plate([(-20, k * 18.5), (-6, k * 28.6), (22, k * 28.6), (30, k * 19), (6, k * 17)],
                     trim, width=0.9, edge=0.8)
        out += rivets([(0, k * 25.5), (12, k * 25.5), (20, k * 25.5)], trim)
    out += [*plate(mirror([(30, -13), (40, -7.5), (46, -1.5)]), body.lighter(0.08), width=0.9,
                   edge=0.7),
            *slit(36, -5, 3.5, body), *slit(36, 5, 3.5, body),
            *plate(mirror([(-47, -10), (-43, -14), (-26, -14), (-26, -10)]), body.darker(0.08),
                   width=0.9, edge=0.7),
            *grille(-42, -9, -28, 9, body, across=True, step=2.0),
            *exhaust(-46.5, -12.5, 1.4), *exhaust(-46.5, 12.5, 1.4),
            *hatch(24, 11, 3.2, body),
            *lamps(44, (-6.5, 6.5), 2.0, 2.4),
            *turret_ring(14, body)]
    return out


def the_beast(p, phase=0.0):
    """The widest hull: broad tracks under flared mudguards, tusks at the bow, a huge engine."""
    body, trim = hull_look(p), p["trim"]
    ys, w = BEAST_TREAD
    out = []
    for y in ys:
        out += track(-59, 54, y, w, phase, pitch=4.4, guide=True)
    out += plate(mirror([(-58, -20), (-54, -25), (46, -25), (55, -19), (57, -8)]), body)
    for k in (-1, 1):
        out += plate(side_box(-48, 40, k, 24, 28, 1.4), trim.darker(0.1), width=0.8,
                     edge=0.6)  # mudguard lips
        # tusks: horns rising off the track fronts and curving in towards the bow
        tusk = [(44, k * 38.5), (53, k * 39), (58.5, k * 35), (61.4, k * 25), (59.3, k * 26.5),
                (55, k * 31.5), (48, k * 32.5), (43, k * 33.5)]
        out += plate(tusk, trim.lighter(0.25), width=0.9, edge=0.8)
    out += [*plate(mirror([(40, -18), (48, -18), (55, -9), (55.5, -4)]), body.lighter(0.08), width=0.9,
                   edge=0.8),
            *slit(46, -9, 4, body), *slit(46, 9, 4, body),
            *plate(rounded_box(-58, -20, -34, 20, 2.5), body.darker(0.06), width=0.9, edge=0.8),
            *grille(-55, -17, -37, -3, body), *grille(-55, 3, -37, 17, body),
            *exhaust(-31, -21, 2.4), *exhaust(-31, 21, 2.4),
            *exhaust(-31, -14, 1.8), *exhaust(-31, 14, 1.8),
            *rivets([(-27, -22), (-27, 22), (33, -22), (33, 22)], body),
            *lamps(54.5, (-12, 12), 2.2, 2.6),
            *turret_ring(18, body)]
    return out


def tank_x(p, phase=0.0):
    """The experimental car: a smooth lozenge shell on eight wheels in two pods, gold trim."""
    body, trim = hull_look(p, 0.06), p["trim"]
    ys, w = TANKX_TREAD
    out = []
    for y in ys:
        for x in (-31, -18, 16, 29):
            out += wheel(x, y, 11, w, phase, pitch=2.4)
    for k in (-1, 1):  # wheel pods
        for x0, x1 in ((-38, -11), (9, 36)):
            out += plate(side_box(x0, x1, k, 15, 19.5, 2), body.darker(0.12),
                         width=0.8, edge=0.6)
    lozenge = superellipse(44.2, 18.5, 1.7)  # pointed at bow and stern, full amidships
    out += plate(lozenge, body)
    for k in (-1, 1):  # gold trim lines and the tail fins
        out += [line(-30, k * 13, 26, k * 13, trim.base, 1.4),
                *plate([(-44.3, k * 8), (-38, k * 9), (-34, k * 17.5), (-40, k * 18)], trim, width=0.8,
                       edge=0.6)]
    out += [*disc(33, 0, 4.2, Look.of("#3c5660"), width=0.8, edge=0.8),
            circle(32, 1, 1.2, fill="#9cc4c9"),
            *grille(-39, -5, -27, 5, body, across=False, step=1.7),
            *plate(mirror([(20, -9), (27, -7), (27, -4)]), body.lighter(0.1), width=0.7, edge=0.5),
            *lamps(42, (-5, 5), 1.8, 2.4),
            *turret_ring(12, body)]
    return out


def scorpion(p, phase=0.0):
    """A tracked hull with pincer prongs at the bow and a segmented tail at the stern."""
    body, trim = hull_look(p), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-40, 35, k * 24, 8, phase)
    for k in (-1, 1):  # pincers curling inwards ahead of the tracks
        claw = [(26, k * 15), (34, k * 27.5), (42, k * 27), (45.4, k * 21), (45, k * 15), (41, k * 11.5),
                (41.5, k * 16), (39, k * 20), (35, k * 16)]
        out += plate(claw[::k], trim, width=0.9, edge=0.7)
    out += plate(mirror([(-32, -18), (-28, -21), (24, -21), (36, -14), (40, -7)]), body)
    for i, (x, r) in enumerate(((-29.5, 15), (-35, 12), (-40, 8.5))):  # tail segments, rear last
        out += plate(rounded_box(x - 5.5, -r, x + 3.5, r, 3), body.darker(0.05 + 0.05 * i), width=0.9,
                     edge=0.7)
    out += [*plate(mirror([(26, -14), (33, -11), (38, -5)]), body.lighter(0.08), width=0.9, edge=0.7),
            *slit(31, -5, 3.5, body), *slit(31, 5, 3.5, body),
            *exhaust(-24, -15, 1.6), *exhaust(-24, 15, 1.6),
            *rivets([(-31, -9), (-31, 9), (-37, 0), (20, -18), (20, 18), (-20, -18), (-20, 18)], body),
            *lamps(38.5, (-9, 9), 1.8, 2.2),
            *turret_ring(14, body)]
    return out


def grim_reaper(p, phase=0.0):
    """A dark coffin-shaped hull, bone stripes, scythe blades sweeping forward off the fenders."""
    body, trim = hull_look(p, 0.05), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-40, 35, k * 21, 8, phase, look=Look.of("#3a3c3c"))
    for k in (-1, 1):  # scythe blades
        blade = [(24, k * 19), (32, k * 25.5), (41.5, k * 24), (41.5, k * 21.5), (36, k * 22),
                 (30, k * 17)]
        out += plate(blade[::k], trim, width=0.8, edge=0.6)
    out += plate([(-41, -9), (-36, -16), (14, -20), (37, -9), (38.5, 0), (37, 9), (14, 20), (-36, 16),
                  (-41, 9)], body)
    for k in (-1, 1):
        out += [polygon([(-30, k * 12.5), (10, k * 16.2), (8, k * 14), (-29, k * 10.5)], fill=trim.base,
                        stroke=body.line, stroke_width=0.5)]
    out += [*plate([(20, -12), (33, -7), (33, 7), (20, 12)], body.lighter(0.08), width=0.8, edge=0.6),
            *slit(28, -4, 3, body), *slit(28, 4, 3, body),
            *grille(-38, -7, -27, 7, body, across=True, step=1.8),
            *exhaust(-24, -10.5, 1.3), *exhaust(-24, 10.5, 1.3),
            *turret_ring(12, body)]
    return out


def widowmaker(p, phase=0.0):
    """An eight-wheeled missile carrier: long chassis, armoured cab at the bow, spare missiles
    lashed on the rear deck, stabiliser jacks at the corners."""
    body, trim = hull_look(p), p["trim"]
    ys, w = WIDOW_TREAD
    out = []
    for k in (-1, 1):  # stabiliser jacks, folded
        for x in (-46, 44):
            out += plate(side_box(x - 2.5, x + 2.5, k, 18, 29.5, 1), GUNMETAL, width=0.7,
                         edge=0.5)
    for y in ys:
        for x in (-35, -22, 19, 32):
            out += wheel(x, y, 11.5, w, phase, pitch=2.5, dual=True)
    out += plate(rounded_box(-50, -20, 40, 20, 2.5), body)
    for k in (-1, 1):  # fender rails along the wheel gap
        out += plate(side_box(-15, 12, k, 18.5, 23, 1.2), body.darker(0.12), width=0.8,
                     edge=0.5)
    out += [*plate(mirror([(38, -19.5), (47, -19.5), (51, -14), (51.5, -6)]), body.lighter(0.05),
                   width=1.0, edge=1.0),
            *plate(mirror([(44, -13), (48.5, -10), (49, -4)]), Look.of("#34403f"), width=0.7, edge=0.5),
            *lamps(50.5, (-15, 15), 1.8, 2.6)]
    for y in (-9, 9):  # two reloads on the rear deck, nose forward
        out += [*tube(-48, -22, y, 6, trim, width=0.8),
                polygon([(-22.4, y - 2.6), (-19, y), (-22.4, y + 2.6)], fill="#c9a33a", stroke=trim.line,
                        stroke_width=0.6),
                *plate([(-48, y - 2.5), (-51, y - 5), (-51, y + 5), (-48, y + 2.5)], trim.darker(0.2),
                       width=0.6, edge=0.4),
                line(-40, y - 4, -40, y + 4, SOOT, 1.0, "butt"),
                line(-29, y - 4, -29, y + 4, SOOT, 1.0, "butt")]
    out += [*rivets([(-16, -17), (-16, 17), (14, -17), (14, 17)], body),
            *turret_ring(11, body)]
    return out


def the_butcher(p, phase=0.0):
    """A riveted brawler with a steel V-cleaver on the bow, wider than the tracks."""
    body, trim = hull_look(p), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-42, 32, k * 23, 8, phase)
    out += plate(mirror([(-42, -18), (-39, -20), (28, -20), (33, -16)]), body)
    for k in (-1, 1):  # the cleaver's arms back to the hull
        out += plate(side_box(28, 37, k, 9, 13, 1), GUNMETAL, width=0.8, edge=0.5)
    cleaver = mirror([(35, -27.5), (39, -27.5), (43.4, -4), (43.4, 0)])
    back = mirror([(33, -27.5), (35, -27.5), (40.5, -3.5), (38, -3)])
    out += [*plate(cleaver, trim, width=1.0, edge=0.8),
            *plate(back, trim.darker(0.2), width=0.8, edge=0.5),
            polyline([(38.8, -26), (42.6, -3), (42.6, 3), (38.8, 26)], "#d8dcd6", 0.9)]
    out += [*plate(rounded_box(-41, -15, -29, 15, 2), body.darker(0.08), width=0.9, edge=0.7),
            *grille(-39, -12, -31, 12, body, across=False, step=2.0),
            *exhaust(-25, -16, 1.6), *exhaust(-25, 16, 1.6),
            *hatch(22, -9, 3.2, body),
            *slit(28, 6, 3.5, body),
            *rivets([(x, y) for x in (-22, -8, 8, 20) for y in (-17.5, 17.5)], body),
            *rivets([(-28, -12), (-28, 12), (24, 12)], body),
            *turret_ring(14, body)]
    return out


def doomsday(p, phase=0.0):
    """A long heavy launcher chassis: octagonal hull, panelled side skirts, two cooling fans."""
    body, trim = hull_look(p), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-54, 50, k * 30.5, 9, phase, pitch=3.8)
    out += plate(mirror([(-55, -18), (-49, -26), (43, -26), (53, -17), (55, -8)]), body)
    for k in (-1, 1):  # skirts over the inner half of the tracks, in panels
        for x0 in (-44, -22, 0, 22):
            out += plate(side_box(x0, x0 + 21, k, 25, 31, 1), trim, width=0.8, edge=0.6)
    out += [*plate(mirror([(40, -22), (49, -15), (52.5, -6)]), body.lighter(0.07), width=0.9, edge=0.8),
            *slit(46, -6, 4, body), *slit(46, 6, 4, body),
            *plate(rounded_box(-53, -21, -29, 21, 2.5), body.darker(0.08), width=0.9, edge=0.8)]
    for y in (-10.5, 10.5):  # cooling fans
        out += [*disc(-41, y, 8.2, GUNMETAL, width=0.8, edge=0.8), circle(-41, y, 6.6, fill=SOOT)]
        for a in range(0, 360, 60):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            out.append(line(-41 + c * 1.4, y + s * 1.4, -41 + c * 6.2 - s * 1.6, y + s * 6.2 + c * 1.6,
                            GUNMETAL.light, 1.3))
        out += [circle(-41, y, 1.6, fill=GUNMETAL.base, stroke=GUNMETAL.line, stroke_width=0.5)]
    out += [*hatch(32, -10, 3.4, body), *hatch(32, 10, 3.4, body),
            *rivets([(-26, -22), (-26, 22), (26, -22), (26, 22)], body),
            *lamps(53.5, (-11, 11), 2.0, 2.6),
            *turret_ring(12, body)]
    return out


def aftermath(p, phase=0.0):
    """The biggest of them: full-length armour skirts hide the tracks, a sharp prow for breaking
    through obstacles, a stowage basket at the stern."""
    body, trim = hull_look(p), p["trim"]
    out = []
    for k in (-1, 1):
        out += track(-59.5, 52, k * 33, 12, phase, pitch=4.2)
    out += plate(mirror([(-59.8, -22), (-56, -28), (38, -28), (52, -20), (61.4, -4)]), body)
    for k in (-1, 1):  # skirts: six heavy panels a side, the ends of the tracks left showing
        for x0 in (-49, -33, -17, -1, 15, 31):
            out += plate(side_box(x0, x0 + 15.4, k, 27, 39.5, 1.2), trim, width=0.9,
                         edge=0.8)
            out += rivets([(x0 + 3, k * 36.5), (x0 + 12.4, k * 36.5)], trim)
    out += [*plate(mirror([(38, -24), (50, -17), (59, -3.5)]), body.lighter(0.08), width=0.9, edge=0.8),
            *plate(mirror([(44, -10), (54, -5), (57, -1.5)]), body.darker(0.1), width=0.8, edge=0.6),
            *slit(44, -14, 4, body), *slit(44, 14, 4, body),
            *plate(rounded_box(-58, -22, -36, 22, 2.5), body.darker(0.06), width=0.9, edge=0.8),
            *grille(-55, -19, -39, -3, body), *grille(-55, 3, -39, 19, body),
            *exhaust(-32, -23, 2.4), *exhaust(-32, 23, 2.4),
            *rivets([(-28, -24), (-28, 24), (30, -24), (30, 24)], body),
            *lamps(50, (-17, 17), 2.2, 2.6),
            *turret_ring(18, body)]
    return out


# name, cell w, h, frames, draw
HULLS = [
    ("sFatBoy", 96, 60, 3, fat_boy),
    ("sHavoc", 84, 52, 3, havoc),
    ("sHellRaiser", 120, 80, 3, hell_raiser),
    ("sThundrake", 100, 62, 1, thundrake),
    ("sTheBeast", 124, 80, 1, the_beast),
    ("sTankX", 90, 56, 1, tank_x),
    ("sScorpion", 92, 58, 1, scorpion),
    ("sGrimReaper", 84, 52, 1, grim_reaper),
    ("sWidowmaker", 104, 62, 1, widowmaker),
    ("sTheButcher", 88, 56, 1, the_butcher),
    ("sDoomsday", 112, 72, 1, doomsday),
    ("sAftermath", 124, 80, 1, aftermath),
]


# ---------------------------------------------------------------------------------------------
# Track marks: short strips across the hull's width, pressed where the treads ran. The same
# brown-grey at low opacity as the default mark: a faint band per tread and darker prints of its
# links (bars) or tyre blocks.

MARK = "#2a2216"


def mark_band(x0, x1, yc, w):
    return rect(x0, yc - w / 2, x1 - x0, w, rx=1.2, fill=MARK, fill_opacity=0.16)


def link_prints(x0, x1, yc, w, pitch, bar):
    out, x = [], x0 + 0.7
    while x + bar <= x1 - 0.6:
        out.append(rect(x, yc - w / 2 + 0.8, bar, w - 1.6, rx=0.6, fill=MARK, fill_opacity=0.22))
        x += pitch
    return out


def chevron_prints(x0, x1, yc, w, pitch):
    """Grousers of a wide track: shallow chevrons pointing back along the path."""
    out, x = [], x0 + 1.4
    h = w / 2 - 2.0  # the round caps stay inside the band
    while x + 2.4 <= x1 - 0.6:
        out.append(polyline([(x + 1.6, yc - h), (x, yc), (x + 1.6, yc + h)], MARK, 1.8,
                            stroke_opacity=0.22))
        x += pitch
    return out


def tyre_prints(x0, x1, yc, w, pitch, dual=False):
    """Tyre tread: blocks in two staggered rows (one row per tyre for twin tyres)."""
    out = []
    rows = ((yc - w / 4, w / 2 - 1.4), (yc + w / 4, w / 2 - 1.4))
    for i, (ry, rh) in enumerate(rows):
        x = x0 + 0.7 + (0 if dual else i * pitch / 2)
        while x + 1.4 <= x1 - 0.4:
            out.append(rect(x, ry - rh / 2, 1.4, rh, rx=0.5, fill=MARK, fill_opacity=0.22))
            x += pitch
    if dual:
        bands = [rect(x0 + 0.5, y, x1 - x0 - 1, w / 2 - 0.6, rx=1.0, fill=MARK, fill_opacity=0.16)
                 for y in (yc - w / 2, yc + 0.6)]
        out = bands + out
    return out


def mark_frame(length, tread, prints):
    ys, w = tread
    out = []
    for y in ys:
        if prints != "dual":
            out.append(mark_band(-length / 2 + 0.5, length / 2 - 0.5, y, w))
        x0, x1 = -length / 2 + 0.5, length / 2 - 0.5
        if prints == "links":
            out += link_prints(x0, x1, y, w, 3.4, 2.2)
        elif prints == "chevrons":
            out += chevron_prints(x0, x1, y, w, 4.4)
        elif prints == "tyre":
            out += tyre_prints(x0, x1, y, w, 2.4)
        else:
            out += tyre_prints(x0, x1, y, w, 2.4, dual=True)
    return out


# name, length, height, tread, prints, used by
MARKS = [
    ("sTracks_fatboy", 8, 60, FATBOY_TREAD, "tyre", "Fat Boy and Thundrake"),
    ("sTracks_hellraiser", 20, 80, HELLRAISER_TREAD, "links", "Hell Raiser's four tracks"),
    ("sTracks_thebeast", 20, 80, BEAST_TREAD, "chevrons", "The Beast's wide tracks"),
    ("sTracks_tankx", 8, 56, TANKX_TREAD, "tyre", "Tank X's wheels"),
    ("sTracks_widowmaker", 8, 62, WIDOW_TREAD, "dual", "Widowmaker's twin tyres"),
]


def main(argv):
    folder = sprites_folder(argv)
    lines = []
    for name, w, h, count, draw in HULLS:
        pal = palette_of(name)
        if count == 1:
            frames = [("hull", draw(pal))]
        else:
            frames = [(f"hull, treads {k}/3 of a link on" if k else "hull", draw(pal, k / 3))
                      for k in range(count)]
        lines.append(write_strip(folder, name, w, h, frames, (w / 2, h / 2),
                                 ["Pivot at the centre; the turret of the same name sits on the ring "
                                  "there."]))
    for name, length, h, tread, prints, who in MARKS:
        ys, tw = tread
        frame = ("tread prints", mark_frame(length, tread, prints))
        lines.append(write_strip(folder, name, length, h, [frame], (length / 2, h / 2),
                                 [f"Mark of {who}: prints {tw:g} px wide centred at y = "
                                  + ", ".join(f"{y:g}" for y in ys) + " from the pivot."]))
    print("\n".join(sorted(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
