#!/usr/bin/env python3
"""Draws the enemy camp's buildings as SVG sprite strips.

Writes assets/sprites/<name>.svg for
  sBuilding1  (3 frames, 120 x 88): gabled houses: clay-tile farmhouse, slate house, tin barracks;
  sBuilding2  (5 frames, 112 x 112): flat-roofed office, L-shaped house with its yard, round-roofed
              hangar, hip-roofed storehouse and the command post whose helipad mark reads only
              one way up (the game never turns that frame);
  sTent       (1 frame, 64 x 48): ridge tent with guy ropes;
  sFoundation (1 frame, 144 x 144): the concrete slab a block house stands on;
  sBuildBlock (7 frames, 32 x 32): one block of a block house: frames 0 to 3 its flat roof (plain,
              vent, hatch, water tank), frames 4 to 6 a window, a shuttered window and a door,
              drawn over a dark wall block in the house's front row and transparent around it.
Nothing here is tinted by the game except the front-row wall block (frame 0 darkened), so all
carry their own colours. Seen from straight above, light from the lower left: the roof planes
facing down and left are the lit ones, highlights on lower-left edges.

Usage: python3 tools/art/buildings.py [SPRITES_DIR]   (default: assets/sprites/)
"""
import math
import random
import sys

from svg_shapes import sprites_folder
from turret_parts import (Look, circle, disc, inset_polygon, line, plate, polygon, polyline, rect,
                          rounded_box, write_strip)

CLAY = Look.of("#a8573a", "#2e1710")
SLATE = Look.of("#5f6670", "#1b1d21")
TIN = Look.of("#6f7656", "#1f2218")
RUST = "#7a4a2c"
CONCRETE = Look.of("#aaa79c", "#2a2a27")
ROOF_TAR = Look.of("#6e6c66", "#222120")
TILE_ROOF = Look.of("#9b6a3f", "#2b1d10")
BRICK = Look.of("#8a4b34", "#2a160f")
CANVAS = Look.of("#8b8d5e", "#25261a")
STEEL = Look.of("#5d6360", "#1c1d1c")
EARTH = Look.of("#86765a", "#2e281c")
WOOD = Look.of("#8d6b43", "#2b1f12")
GLASS = Look.of("#7fa4b4", "#1b2226")
BLOCK_ROOF = Look.of("#b5a686", "#2c281f")
PAINT = "#d9d6c8"
HOLE = "#1b1a18"
ROPE = "#c8bc94"


# ---------------------------------------------------------------------------------------------
# Roofs


def box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def lit(look, t=0.1):
    """The plane that faces the light."""
    return look.lighter(t)


def shade(look, t=0.16):
    return look.darker(t)


def gable(x0, y0, x1, y1, look, courses=5, hipped=0.0):
    """A roof with its ridge along x at the middle: the upper plane in shade, the lower one lit,
    tile courses parallel to the ridge. `hipped` > 0 slopes the two ends in by that much."""
    ym = (y0 + y1) / 2
    h = hipped
    upper = [(x0, y0), (x1, y0), (x1 - h, ym), (x0 + h, ym)]
    lower = [(x0 + h, ym), (x1 - h, ym), (x1, y1), (x0, y1)]
    out = plate(upper, shade(look), width=1.2, edge=1.2) + plate(lower, lit(look), width=1.2, edge=1.2)
    if h:
        out += plate([(x0, y0), (x0 + h, ym), (x0, y1)], look.lighter(0.04), width=1.0, edge=1.0)
        out += plate([(x1, y0), (x1, y1), (x1 - h, ym)], look.darker(0.26), width=1.0, edge=1.0)
    for k in range(1, courses):
        t = k / courses
        yu, yl = ym - (ym - y0) * t, ym + (y1 - ym) * t
        xu = h * t
        out.append(line(x0 + h - xu + 1.5, yu, x1 - h + xu - 1.5, yu, shade(look, 0.4).base, 0.6))
        out.append(line(x0 + h - xu + 1.5, yl, x1 - h + xu - 1.5, yl, look.darker(0.2).base, 0.6))
    out.append(line(x0 + h, ym, x1 - h, ym, look.darker(0.45).base, 2.4, "butt"))
    out.append(line(x0 + h + 1, ym + 0.9, x1 - h - 1, ym + 0.9, look.lighter(0.3).base, 0.6, "butt"))
    return out


def tiles(rng, x0, y0, x1, y1, courses, look, step=7.0):
    """Staggered joints between the tiles of each course."""
    out = []
    ym = (y0 + y1) / 2
    for half, (a, b) in enumerate(((y0, ym), (ym, y1))):
        rows = courses
        for r in range(rows):
            ya, yb = a + (b - a) * r / rows, a + (b - a) * (r + 1) / rows
            x = x0 + 2 + (step / 2 if r % 2 else 0) + rng.uniform(0, 1)
            colour = (shade(look, 0.42) if half == 0 else look.darker(0.22)).base
            while x < x1 - 2:
                out.append(line(x, ya + 0.8, x, yb - 0.8, colour, 0.5))
                x += step + rng.uniform(-0.6, 0.6)
    return out


def corrugation(x0, y0, x1, y1, look, pitch=4.0):
    """Ribs across a tin roof, perpendicular to the ridge."""
    out = []
    ym = (y0 + y1) / 2
    x = x0 + pitch
    while x < x1 - 1:
        out.append(line(x, y0 + 1.4, x, ym - 1.4, shade(look, 0.38).base, 0.7, "butt"))
        out.append(line(x, ym + 1.4, x, y1 - 1.4, look.darker(0.12).base, 0.7, "butt"))
        out.append(line(x + 1, ym + 1.4, x + 1, y1 - 1.4, look.lighter(0.22).base, 0.5, "butt"))
        x += pitch
    return out


def chimney(x, y, w=8.0, h=8.0, look=BRICK):
    out = plate(box(x - w / 2, y - h / 2, x + w / 2, y + h / 2), look, width=1.0, edge=1.0)
    out.append(rect(x - w / 2 + 2.2, y - h / 2 + 2.2, w - 4.4, h - 4.4, fill=HOLE))
    return out


def vent_cap(x, y, r=3.2, look=STEEL):
    return disc(x, y, r, look, width=0.8, edge=0.8) + [circle(x, y, r * 0.35, fill=look.dark)]


def skylight(x, y, w, h):
    out = plate(box(x - w / 2, y - h / 2, x + w / 2, y + h / 2), STEEL, width=0.9, edge=0.8)
    out += plate(box(x - w / 2 + 2, y - h / 2 + 2, x + w / 2 - 2, y + h / 2 - 2), GLASS, width=0.6, edge=0.7)
    out.append(line(x, y - h / 2 + 2, x, y + h / 2 - 2, STEEL.base, 0.8))
    return out


def stain(rng, x, y, r, colour, opacity=0.35):
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        d = r * rng.uniform(0.6, 1.15)
        pts.append((x + d * math.cos(a), y + d * math.sin(a)))
    return [polygon(pts, fill=colour, fill_opacity=opacity)]


def flat_roof(x0, y0, x1, y1, look=ROOF_TAR, parapet=CONCRETE, wall=3.5):
    """A flat roof inside a parapet wall."""
    out = plate(box(x0, y0, x1, y1), parapet, width=1.2, edge=1.2)
    out += plate(box(x0 + wall, y0 + wall, x1 - wall, y1 - wall), look.darker(0.05), width=0.9, edge=1.0)
    return out


# ---------------------------------------------------------------------------------------------
# sBuilding1: gabled houses, 120 x 88, ridge along x


def farmhouse():
    rng = random.Random(11)
    out = [polygon(box(-56, -40, 56, 40), fill=CLAY.line, fill_opacity=0.35)]
    out += gable(-57, -41, 57, 41, CLAY, courses=6)
    out += tiles(rng, -57, -41, 57, 41, 6, CLAY)
    out += chimney(28, -22)
    out += stain(rng, -30, 20, 7, "#3a2a20", 0.2)
    return out


def slate_house():
    rng = random.Random(12)
    out = gable(-57, -41, 57, 41, SLATE, courses=7, hipped=22)
    out += tiles(rng, -35, -41, 35, 41, 7, SLATE, step=6)
    out += skylight(-14, 22, 14, 10)
    out += skylight(16, -22, 14, 10)
    out += chimney(-30, -8, 7, 7, STEEL.lighter(0.25))
    return out


def barracks():
    rng = random.Random(13)
    out = gable(-57, -38, 57, 38, TIN, courses=1)
    out += corrugation(-57, -38, 57, 38, TIN)
    for x, y, r in ((-38, -18, 6), (22, 24, 8), (44, -26, 5)):
        out += stain(rng, x, y, r, RUST, 0.55)
    for x in (-36, 0, 36):
        out += vent_cap(x, 0, 3.6)
    return out


# ---------------------------------------------------------------------------------------------
# sBuilding2: square footprints, 112 x 112


def office():
    rng = random.Random(21)
    out = flat_roof(-52, -52, 52, 52)
    for x, y, r in ((-22, 18, 12), (24, -26, 9), (10, 30, 7)):
        out += stain(rng, x, y, r, "#3d3c38", 0.3)
    # Air-conditioning box with its fan, a roof hatch and a row of vents.
    out += plate(box(10, 10, 36, 34), STEEL.lighter(0.2), width=1.0, edge=1.0)
    out += disc(23, 22, 8.5, STEEL, width=0.8, edge=0.8)
    for a in (0, 60, 120):
        r = math.radians(a)
        out.append(line(23 - 7 * math.cos(r), 22 - 7 * math.sin(r), 23 + 7 * math.cos(r),
                        22 + 7 * math.sin(r), STEEL.dark, 1.1))
    out += plate(box(-38, -38, -22, -22), STEEL, width=1.0, edge=1.0)
    out.append(line(-36, -30, -24, -30, STEEL.dark, 0.8))
    for x in (-30, -14, 2):
        out += vent_cap(x, 38, 3.4)
    return out


def yard_house():
    rng = random.Random(22)
    # The walled yard fills the corner the L leaves.
    out = plate(box(-4, -52, 52, 4), EARTH, width=1.0, edge=1.0)
    out += plate(box(-4, -52, 52, -48), CONCRETE, width=0.8, edge=0.6)
    out += plate(box(48, -52, 52, 4), CONCRETE, width=0.8, edge=0.6)
    for x, y in ((10, -36), (22, -36), (16, -24)):
        out += plate(box(x - 5, y - 5, x + 5, y + 5), WOOD, width=0.8, edge=0.8)
        out.append(line(x - 4, y - 4, x + 4, y + 4, WOOD.dark, 0.6))
    out += stain(rng, 36, -14, 8, "#5d5240", 0.4)
    # The two wings: one along x at the bottom, one along y on the left.
    out += gable(-54, 4, 54, 54, TILE_ROOF, courses=4)
    out += tiles(rng, -54, 4, 54, 54, 4, TILE_ROOF)
    left = [(-54, -54), (-4, -54), (-4, 4), (-54, 4)]
    out += plate([(-54, -54), (-29, -54), (-29, 4), (-54, 4)], lit(TILE_ROOF), width=1.2, edge=1.2)
    out += plate([(-29, -54), (-4, -54), (-4, 4), (-29, 4)], shade(TILE_ROOF), width=1.2, edge=1.2)
    for k in range(1, 4):
        for x in (-29 - 25 * k / 4, -29 + 25 * k / 4):
            out.append(line(x, -52, x, 2, TILE_ROOF.darker(0.3).base, 0.6))
    out.append(line(-29, -54, -29, 4, TILE_ROOF.darker(0.45).base, 2.4, "butt"))
    out.append(polygon(left, fill="none", stroke=TILE_ROOF.line, stroke_width=1.2))
    out += chimney(-16, 30, 7, 7)
    return out


def hangar():
    rng = random.Random(23)
    out = plate(box(-54, -48, 54, 48), CONCRETE, width=1.0, edge=0.8)
    # A half-round roof: bands from lit (bottom) through the crown to shade (top).
    bands = 8
    for i in range(bands):
        a0, a1 = math.pi * i / bands, math.pi * (i + 1) / bands
        ya, yb = -46 * math.cos(a0), -46 * math.cos(a1)
        t = (i + 0.5) / bands
        colour = TIN.darker(0.42 * (1 - t)).base if t < 0.5 else TIN.lighter(0.3 * (t - 0.5) * 2).base
        out.append(rect(-52, ya, 104, yb - ya, fill=colour))
    out.append(rect(-52, -46, 104, 92, fill="none", stroke=TIN.line, stroke_width=1.2))
    x = -48
    while x < 50:
        out.append(line(x, -45, x, 45, TIN.darker(0.3).base, 0.6, "butt"))
        x += 6
    out.append(line(-52, 0, 52, 0, TIN.lighter(0.3).base, 0.8, "butt"))
    for x, y, r in ((-30, 24, 7), (34, -28, 6)):
        out += stain(rng, x, y, r, RUST, 0.5)
    # End walls with their doors.
    for x in (-54, 50):
        out.append(rect(x, -20, 4, 40, fill=STEEL.base, stroke=STEEL.line, stroke_width=0.8))
    return out


def storehouse():
    rng = random.Random(24)
    r = 53
    faces = {
        "top": ([(-r, -r), (r, -r), (0, 0)], TILE_ROOF.darker(0.2)),
        "right": ([(r, -r), (r, r), (0, 0)], TILE_ROOF.darker(0.3)),
        "bottom": ([(r, r), (-r, r), (0, 0)], TILE_ROOF.lighter(0.14)),
        "left": ([(-r, r), (-r, -r), (0, 0)], TILE_ROOF.lighter(0.06)),
    }
    out = []
    for pts, look in faces.values():
        out += plate(pts, look, width=1.2, edge=1.0)
    for k in range(1, 6):
        s = r * k / 6
        out.append(polygon(box(-s, -s, s, s), fill="none", stroke=TILE_ROOF.darker(0.4).base, stroke_width=0.6))
    for a, b in (((-r, -r), (r, r)), ((r, -r), (-r, r))):
        out.append(line(a[0], a[1], b[0], b[1], TILE_ROOF.darker(0.5).base, 2.2))
    out += vent_cap(0, 0, 4)
    out += stain(rng, -24, 30, 8, "#3a2a20", 0.2)
    return out


def command_post():
    rng = random.Random(25)
    out = flat_roof(-54, -54, 54, 54, ROOF_TAR.darker(0.1))
    # The helipad: a ring and an H, upright.
    out.append(circle(0, 0, 34, fill="none", stroke=PAINT, stroke_width=3.2))
    out.append(rect(-13, -16, 6, 32, fill=PAINT))
    out.append(rect(7, -16, 6, 32, fill=PAINT))
    out.append(rect(-7, -3, 14, 6, fill=PAINT))
    # Aerial mast and sandbagged roof corner.
    out += disc(40, -40, 4, STEEL, width=0.8, edge=0.8)
    out.append(line(40, -40, 26, -47, STEEL.dark, 0.8))
    out.append(line(40, -40, 47, -26, STEEL.dark, 0.8))
    for x, y in ((-44, 36), (-36, 44), (-44, 44)):
        out += plate(rounded_box(x - 4, y - 3, x + 4, y + 3, 2.4, 2), Look.of("#b9a57a", "#3a3020"),
                     width=0.7, edge=0.7)
    out += stain(rng, 30, 32, 9, "#3d3c38", 0.3)
    return out


# ---------------------------------------------------------------------------------------------
# sTent: 64 x 48, ridge along x


def tent():
    out = []
    # Guy ropes from the ridge ends and the eaves out to their pegs.
    ropes = [((-24, 0), (-31, 0)), ((24, 0), (31, 0)), ((-18, -15), (-22, -22)), ((18, -15), (22, -22)),
             ((-18, 15), (-22, 22)), ((18, 15), (22, 22))]
    for (ax, ay), (bx, by) in ropes:
        out.append(line(ax, ay, bx, by, ROPE, 0.7))
        out.append(circle(bx, by, 1.1, fill=WOOD.base, stroke=WOOD.line, stroke_width=0.5))
    body = [(-24, -16), (24, -16), (26, 0), (24, 16), (-24, 16), (-26, 0)]
    out += plate([(-24, -16), (24, -16), (26, 0), (-26, 0)], shade(CANVAS, 0.12), width=1.1, edge=1.0)
    out += plate([(-26, 0), (26, 0), (24, 16), (-24, 16)], lit(CANVAS, 0.12), width=1.1, edge=1.0)
    # Sagging canvas between the poles, seams and the door flap at the front end.
    for x in (-8, 8):
        out.append(line(x, -15, x, -1, CANVAS.darker(0.36).base, 0.6))
        out.append(line(x, 1, x, 15, CANVAS.darker(0.18).base, 0.6))
    out.append(polygon([(24, -16), (26, 0), (24, 16), (21, 0)], fill=CANVAS.darker(0.3).base,
                       stroke=CANVAS.line, stroke_width=0.7))
    out.append(line(-26, 0, 26, 0, CANVAS.darker(0.5).base, 1.6, "butt"))
    out.append(polygon(body, fill="none", stroke=CANVAS.line, stroke_width=1.1))
    for x in (-24, 24):
        out.append(circle(x, 0, 1.4, fill=WOOD.base, stroke=WOOD.line, stroke_width=0.5))
    return out


# ---------------------------------------------------------------------------------------------
# sFoundation: 144 x 144 slab under the 128 x 128 of blocks


def foundation():
    rng = random.Random(31)
    outer = box(-71, -71, 71, 71)
    out = plate(outer, CONCRETE.darker(0.08), width=1.4, edge=1.6)
    out += plate(inset_polygon(outer, 5), CONCRETE, width=0.9, edge=1.0)
    # Joints under the blocks' edges (the game draws the slab 1.1 times its size).
    for k in (-32 / 1.1, 0, 32 / 1.1):
        out.append(line(k, -64, k, 64, CONCRETE.darker(0.25).base, 0.6))
        out.append(line(-64, k, 64, k, CONCRETE.darker(0.25).base, 0.6))
    for x, y in ((-64, -64), (64, -64), (-64, 64), (64, 64), (0, -64), (0, 64), (-64, 0), (64, 0)):
        out.append(circle(x, y, 1.3, fill=RUST, stroke="#3b2415", stroke_width=0.4))
    # The front step and a little rubble and oil.
    out += plate(box(-14, 64, 14, 71), CONCRETE.lighter(0.12), width=0.8, edge=0.8)
    for x, y, r in ((-40, 24, 10), (30, -36, 8), (48, 40, 6)):
        out += stain(rng, x, y, r, "#3d3c38", 0.25)
    for _ in range(14):
        x, y = rng.uniform(-62, 62), rng.uniform(-62, 62)
        out.append(circle(x, y, rng.uniform(0.8, 1.8), fill=CONCRETE.darker(0.3).base))
    return out


# ---------------------------------------------------------------------------------------------
# sBuildBlock: 32 x 32


def roof_block(rng):
    """A flat concrete roof square; the seams show where one block meets the next."""
    out = plate(box(-16, -16, 16, 16), BLOCK_ROOF, width=0.8, edge=1.0)
    for _ in range(6):
        x, y = rng.uniform(-12, 12), rng.uniform(-12, 12)
        out.append(circle(x, y, rng.uniform(0.5, 1.0), fill=BLOCK_ROOF.darker(0.25).base))
    return out


def block_plain():
    return roof_block(random.Random(41))


def block_vent():
    out = roof_block(random.Random(42))
    out += disc(2, 0, 7, STEEL.lighter(0.15), width=0.9, edge=0.9)
    out += disc(2, 0, 3.5, STEEL, width=0.7, edge=0.7)
    return out


def block_hatch():
    out = roof_block(random.Random(43))
    out += plate(box(-8, -8, 8, 8), STEEL, width=0.9, edge=0.9)
    out.append(line(-5, 4, 5, 4, STEEL.dark, 1.2))
    out += [circle(x, y, 0.8, fill=STEEL.dark) for x in (-6, 6) for y in (-6, 6)]
    return out


def block_tank():
    out = roof_block(random.Random(44))
    for x in (-7, 7):
        out.append(line(x, -9, x, 9, STEEL.dark, 1.2))
    out += disc(0, 0, 10, Look.of("#7d7f70", "#222319"), width=1.0, edge=1.1)
    out.append(circle(0, 0, 3, fill="none", stroke="#4a4c40", stroke_width=0.8))
    return out


def window():
    """A glazed window on the dark front wall: frame, four panes, lit sill."""
    out = plate(box(-10, -9, 10, 8), WOOD.lighter(0.2), width=0.9, edge=0.7)
    out += plate(box(-8, -7, 8, 6), GLASS, width=0.6, edge=0.8)
    out.append(line(0, -7, 0, 6, WOOD.lighter(0.2).base, 1.2))
    out.append(line(-8, -0.5, 8, -0.5, WOOD.lighter(0.2).base, 1.2))
    out.append(line(-6, -5, -3, -2, "#d7e7ee", 0.7))
    out += plate(box(-12, 8, 12, 11), CONCRETE.lighter(0.15), width=0.7, edge=0.6)
    return out


def shuttered_window():
    out = plate(box(-12, -9, 12, 8), WOOD, width=0.9, edge=0.7)
    out.append(line(0, -9, 0, 8, WOOD.line, 1.0))
    for y in range(-6, 8, 3):
        out.append(line(-10, y, -2, y, WOOD.darker(0.3).base, 0.7))
        out.append(line(2, y, 10, y, WOOD.darker(0.3).base, 0.7))
    out += plate(box(-13, 8, 13, 11), CONCRETE.lighter(0.15), width=0.7, edge=0.6)
    return out


def door():
    out = plate(box(-8, -13, 8, 11), WOOD.darker(0.05), width=0.9, edge=0.8)
    for x in (-3, 3):
        out.append(line(x, -11, x, 9, WOOD.darker(0.3).base, 0.7))
    out.append(circle(5, 0, 1.1, fill="#c9b46a", stroke=WOOD.line, stroke_width=0.4))
    out += plate(box(-11, 11, 11, 15), CONCRETE.lighter(0.15), width=0.7, edge=0.6)
    return out


# ---------------------------------------------------------------------------------------------


def main(argv):
    folder = sprites_folder(argv)
    sprites = [  # name, w, h, frames (description, elements), notes
        ("sBuilding1", 120, 88, [("clay-tile farmhouse", farmhouse()), ("slate house", slate_house()),
                                 ("tin-roofed barracks", barracks())], []),
        ("sBuilding2", 112, 112, [("flat-roofed office", office()), ("L-shaped house and yard", yard_house()),
                                  ("round-roofed hangar", hangar()), ("hip-roofed storehouse", storehouse()),
                                  ("command post with helipad", command_post())],
         ["Frame 4's helipad reads upright: the game never turns that frame."]),
        ("sTent", 64, 48, [("ridge tent", tent())], []),
        ("sFoundation", 144, 144, [("block house slab", foundation())],
         ["Drawn 1.1 times its size under four rows of four 32 px blocks."]),
        ("sBuildBlock", 32, 32, [("roof", block_plain()), ("roof vent", block_vent()),
                                 ("roof hatch", block_hatch()), ("water tank", block_tank()),
                                 ("window", window()), ("shuttered window", shuttered_window()),
                                 ("door", door())],
         ["Frames 4 to 6 are drawn over a dark wall block and are transparent around it."]),
    ]
    lines = []
    for name, w, h, frames, notes in sprites:
        lines.append(write_strip(folder, name, w, h, frames, (w / 2, h / 2), notes))
    print("\n".join(sorted(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
