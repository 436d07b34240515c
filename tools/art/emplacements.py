#!/usr/bin/env python3
"""Draws the enemy's fixed emplacements and their guns as SVG sprite strips.

Writes assets/sprites/<name>.svg for the damage sprites sBunker2 (bunker, 6 frames),
sHeavyBunker (heavy bunker, 6), sTower (watchtower, 4), sMgMount (machine-gun nest, 2) and
sSandbagMount (anti-tank gun pit, 3), and for the two guns the game turns toward the player over
their pits, sHvyMG and sAnitTankGun. Frame 0 is the emplacement intact; each later frame shows
one more hit's worth of wear (cracks, chips, scorch, holes, burst sandbags) on top of the last.

Emplacements are not tinted by the game and carry their own colours: weathered concrete, wood,
khaki sandbags, gunmetal. Everything is seen from straight above with light from the lower
left: highlights on lower-left edges, shade on upper-right ones. The guns face right (+x) with
their pivot on the mount, where the game places the pit's centre.

Usage: python3 tools/art/emplacements.py [SPRITES_DIR]   (default: assets/sprites/)
"""
import math
import random
import sys

from svg_shapes import sprites_folder
from turret_parts import (GUNMETAL, Look, arc, barrel, circle, disc, ellipse, inset_polygon, line,
                          mirror, plate, polygon, polyline, rect, rounded_box, tube, write_strip)

CONCRETE = Look.of("#a8a69e", "#2a2a27")
OLD_CONCRETE = Look.of("#8e8d86", "#242422")
STEEL = Look.of("#5d6360", "#1c1d1c")
WOOD = Look.of("#8d6b43", "#2b1f12")
DARK_WOOD = Look.of("#6a4f31", "#22180e")
SANDBAG = Look.of("#b9a57a", "#3a3020", lift=0.3)
EARTH = Look.of("#76674b", "#2e281c")
OLIVE = Look.of("#66704a", "#1e2116")
HOLE = "#1b1a18"
RUST = "#6e4a33"
SOOT = "#141311"


# ---------------------------------------------------------------------------------------------
# Shapes


def rotate(points, a, cx=0.0, cy=0.0):
    c, s = math.cos(a), math.sin(a)
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def octagon(r, flat=0.41):
    """A regular-looking octagon of half-width r (corners cut by r * flat * 2)."""
    k = r * (1 - flat)
    return [(r, -k), (r, k), (k, r), (-k, r), (-r, k), (-r, -k), (-k, -r), (k, -r)]


def blob(rng, cx, cy, r, points=9, rough=0.35):
    """An irregular closed shape around (cx, cy)."""
    out = []
    for i in range(points):
        a = 2 * math.pi * i / points + rng.uniform(-0.2, 0.2)
        d = r * rng.uniform(1 - rough, 1 + rough * 0.5)
        out.append((cx + d * math.cos(a), cy + d * math.sin(a)))
    return out


def sandbag(cx, cy, a, length=9.0, width=5.4, look=SANDBAG):
    """One filled bag lying along angle a: rounded sack, lit lower-left rim, the tied seam."""
    body = rotate(rounded_box(-length / 2, -width / 2, length / 2, width / 2, width * 0.45, 3), a, cx, cy)
    out = plate(body, look, width=0.8, edge=0.8)
    sx, sy = rotate([(length * 0.3, -width * 0.32), (length * 0.3, width * 0.32)], a, cx, cy)
    out.append(line(sx[0], sx[1], sy[0], sy[1], look.dark, 0.6))
    return out


def spilled_bag(rng, cx, cy, a, look=SANDBAG):
    """A bag torn open by a hit: a flat rag and its sand spread around it."""
    sand = blob(rng, cx, cy, 5.2, 10, 0.4)
    rag = rotate([(-3.5, -1.5), (1.5, -2.5), (3.8, -0.5), (2.2, 2), (-2.8, 1.8)], a, cx, cy)
    return [polygon(sand, fill=look.lighter(0.12).base, fill_opacity=0.9),
            polygon(rag, fill=look.darker(0.18).base, stroke=look.line, stroke_width=0.6)]


def bag_ring(radius, count, turn=0.0, look=SANDBAG, length=9.0, width=5.4, skip=()):
    """Bags laid end to end around a circle; `skip` leaves those indices out."""
    out = []
    for i in range(count):
        if i in skip:
            continue
        a = turn + 2 * math.pi * i / count
        out += sandbag(radius * math.cos(a), radius * math.sin(a), a + math.pi / 2, length, width, look)
    return out


def ring_place(radius, count, i, turn=0.0):
    a = turn + 2 * math.pi * i / count
    return radius * math.cos(a), radius * math.sin(a), a + math.pi / 2


# ---------------------------------------------------------------------------------------------
# Wear: every mark belongs to the frame from which on it shows


def crack(rng, x, y, length, colour, width=0.8):
    a = rng.uniform(0, 2 * math.pi)
    pts = [(x, y)]
    for _ in range(3):
        a += rng.uniform(-0.7, 0.7)
        step = length / 3
        x, y = x + step * math.cos(a), y + step * math.sin(a)
        pts.append((x, y))
    out = [polyline(pts, colour, width)]
    mx, my = pts[1]
    b = a + rng.choice((-1, 1)) * rng.uniform(0.8, 1.3)
    out.append(polyline([(mx, my), (mx + length * 0.3 * math.cos(b), my + length * 0.3 * math.sin(b))],
                        colour, width * 0.8))
    return out


def chip(rng, x, y, r, look):
    """A spalled patch: lighter broken aggregate with a dark rim."""
    return [polygon(blob(rng, x, y, r, 7, 0.45), fill=look.darker(0.22).base, stroke=look.line,
                    stroke_width=0.5),
            polygon(blob(rng, x - r * 0.15, y + r * 0.15, r * 0.55, 6, 0.4), fill=look.lighter(0.12).base)]


def scorch(rng, x, y, r):
    return [polygon(blob(rng, x, y, r, 11, 0.3), fill=SOOT, fill_opacity=0.3),
            polygon(blob(rng, x, y, r * 0.55, 9, 0.3), fill=SOOT, fill_opacity=0.3)]


def breach(rng, x, y, r, rebar=True):
    """A hole punched through a roof: the dark inside, a lit broken lip, bent rebar across."""
    edge = blob(rng, x, y, r, 11, 0.3)
    out = [polygon(edge, fill=HOLE, stroke="#2d2b27", stroke_width=0.8)]
    out.append(polyline([p for p in edge if p[0] <= x or p[1] >= y][:5], "#b9b6ab", 0.6))
    if rebar:
        for k in (-0.35, 0.3):
            out.append(polyline([(x - r * 0.9, y + r * k), (x - r * 0.1, y + r * (k + 0.2)),
                                 (x + r * 0.5, y + r * (k - 0.25))], RUST, 0.5))
    return out


def wear(frames, marks):
    """Cumulative frames: frame k draws the base and every mark whose first frame is <= k."""
    return [base + [e for first, elements in marks if first <= k for e in elements]
            for k, base in enumerate(frames)]


# ---------------------------------------------------------------------------------------------
# Bunker: an octagonal concrete pillbox, firing slits all round, a vent in the middle


def embrasures(r, depth, width, look):
    """Dark firing slits cut into the rim on the four faces."""
    out = []
    for a in (0, 90, 180, 270):
        slit = rotate([(r - depth, -width / 2), (r + 0.4, -width / 2 - 1.2), (r + 0.4, width / 2 + 1.2),
                       (r - depth, width / 2)], math.radians(a))
        out.append(polygon(slit, fill=HOLE, stroke=look.line, stroke_width=0.7))
    return out


def bunker_base():
    outer = octagon(29)
    out = plate(outer, CONCRETE, width=1.2, edge=1.5)
    out += plate(inset_polygon(outer, 6), CONCRETE.lighter(0.08), width=0.8, edge=1.0)
    out += embrasures(29, 6.5, 4.0, CONCRETE)
    out += disc(0, 0, 4.2, STEEL, width=0.8, edge=0.8)
    out.append(circle(0, 0, 1.8, fill=HOLE))
    # Formwork seams across the roof slab.
    for x in (-9, 9):
        out.append(line(x, -19, x, 19, CONCRETE.dark, 0.5))
    return out


def bunker_marks(rng, r, look, scale=1.0):
    """Five frames of wear for a concrete roof of half-width r (frames 1 to 5)."""
    s = scale
    marks = [
        (1, crack(rng, -r * 0.45, r * 0.3, 12 * s, look.line)),
        (1, chip(rng, r * 0.6, -r * 0.55, 3.2 * s, look)),
        (2, scorch(rng, r * 0.25, r * 0.35, 9 * s)),
        (2, crack(rng, r * 0.35, -r * 0.2, 14 * s, look.line)),
        (2, chip(rng, -r * 0.7, -r * 0.35, 3.6 * s, look)),
        (3, breach(rng, -r * 0.3, -r * 0.4, 4.2 * s)),
        (3, crack(rng, -r * 0.1, r * 0.65, 12 * s, look.line)),
        (3, chip(rng, r * 0.72, r * 0.5, 3.8 * s, look)),
        (4, scorch(rng, -r * 0.35, -r * 0.3, 12 * s)),
        (4, breach(rng, r * 0.4, r * 0.15, 5.5 * s)),
        (4, crack(rng, -r * 0.6, 0, 13 * s, look.line, 1.0)),
        (5, breach(rng, -r * 0.2, r * 0.45, 6 * s)),
        (5, scorch(rng, r * 0.3, -r * 0.45, 11 * s)),
        (5, chip(rng, -r * 0.75, r * 0.75, 4.5 * s, look)),
        (5, crack(rng, r * 0.1, -r * 0.7, 12 * s, look.line, 1.0)),
    ]
    return marks


def bunker():
    rng = random.Random(7)
    return wear([bunker_base()] * 6, bunker_marks(rng, 26, CONCRETE))


# ---------------------------------------------------------------------------------------------
# Heavy bunker: a square casemate of old thick concrete with a steel cupola and sandbagged corners


def heavy_bunker_base():
    outer = rounded_box(-35, -35, 35, 35, 7, 3)
    out = plate(outer, OLD_CONCRETE, width=1.3, edge=1.7)
    out += plate(rounded_box(-26, -26, 26, 26, 5, 3), OLD_CONCRETE.lighter(0.1), width=0.9, edge=1.1)
    out += embrasures(35, 8, 5.0, OLD_CONCRETE)
    for cx, cy in ((-29, -29), (29, -29), (-29, 29), (29, 29)):  # bags piled on the corners
        a = math.atan2(cy, cx) + math.pi / 2
        out += sandbag(cx, cy, a, 9, 5.6)
    for x in (-13, 0, 13):  # the roof's cast sections
        out.append(line(x, -24, x, 24, OLD_CONCRETE.dark, 0.5))
    out += disc(0, 0, 10.5, STEEL, width=1.0, edge=1.1)
    out += disc(0, 0, 6.5, STEEL.lighter(0.12), width=0.8, edge=0.8)
    for a in (0, 90, 180, 270):  # vision slits of the cupola
        x0, y0 = rotate([(7.4, -1.8), (10.2, 1.8)], math.radians(a))
        out.append(rect(min(x0[0], y0[0]), min(x0[1], y0[1]), abs(y0[0] - x0[0]), abs(y0[1] - x0[1]),
                        fill=HOLE))
    out.append(circle(-2, 2, 1.2, fill=STEEL.dark))
    return out


def heavy_bunker():
    rng = random.Random(11)
    return wear([heavy_bunker_base()] * 6, bunker_marks(rng, 30, OLD_CONCRETE, 1.2))


# ---------------------------------------------------------------------------------------------
# Watchtower: a hip roof of planks on four posts, seen from above


def tower_base():
    out = []
    for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):  # the legs splay out below the eaves
        out.append(line(sx * 17, sy * 17, sx * 25.5, sy * 25.5, DARK_WOOD.line, 3.6))
        out.append(line(sx * 17, sy * 17, sx * 25.5, sy * 25.5, DARK_WOOD.base, 2.2))
        out.append(rect(sx * 25.5 - 1.8, sy * 25.5 - 1.8, 3.6, 3.6, fill=DARK_WOOD.dark,
                        stroke=DARK_WOOD.line, stroke_width=0.6))
    half = 21
    corners = [(-half, -half), (half, -half), (half, half), (-half, half)]
    facets = [  # the roof's four slopes: the lower and left ones face the light
        ([corners[0], corners[1], (0, 0)], WOOD.darker(0.12)),
        ([corners[1], corners[2], (0, 0)], WOOD.darker(0.22)),
        ([corners[2], corners[3], (0, 0)], WOOD.lighter(0.14)),
        ([corners[3], corners[0], (0, 0)], WOOD.lighter(0.06)),
    ]
    for pts, look in facets:
        out.append(polygon(pts, fill=look.base, stroke=WOOD.line, stroke_width=0.8))
        (ax, ay), (bx, by), _ = pts
        for t in (0.2, 0.4, 0.6, 0.8):  # plank joints parallel to the eave
            out.append(line(ax * (1 - t), ay * (1 - t), bx * (1 - t), by * (1 - t), look.dark, 0.5))
    for (x, y) in corners:  # hip ridges
        out.append(line(x, y, 0, 0, WOOD.lighter(0.3).base, 0.9))
    out.append(polygon(corners, fill="none", stroke=WOOD.line, stroke_width=1.2))
    out += disc(0, 0, 2.2, DARK_WOOD, width=0.6, edge=0.5)
    return out


def tower():
    rng = random.Random(5)
    plank_hole = lambda x, y, r: [polygon(blob(rng, x, y, r, 8, 0.45), fill=HOLE, stroke=WOOD.line,
                                          stroke_width=0.6)]
    marks = [
        (1, plank_hole(-9, 8, 3.2)),
        (1, crack(rng, 8, -6, 10, WOOD.line, 0.7)),
        (2, scorch(rng, 7, 7, 9)),
        (2, plank_hole(10, -11, 4)),
        (2, crack(rng, -12, -5, 10, WOOD.line, 0.7)),
        (3, plank_hole(2, 3, 7.5)),
        (3, scorch(rng, -8, -9, 10)),
        (3, plank_hole(-13, 13, 4.5)),
    ]
    return wear([tower_base()] * 4, marks)


# ---------------------------------------------------------------------------------------------
# Sandbag pits: the machine-gun nest and the anti-tank gun's pit


def pit_floor(r, extras):
    out = [*disc(0, 0, r, EARTH, width=0.8, edge=1.0)]
    return out + extras


def ammo_box(x, y, a, w=6.0, h=3.6, look=OLIVE):
    box = rotate(rounded_box(-w / 2, -h / 2, w / 2, h / 2, 0.6, 2), a, x, y)
    return plate(box, look, width=0.6, edge=0.6)


def mg_mount():
    rng = random.Random(3)
    count, radius = 12, 17.5
    floor = pit_floor(15.5, [*ammo_box(-8, 7, 0.4), *ammo_box(-9.5, -5, -0.3, 5, 3.2)])
    intact = floor + bag_ring(radius, count, 0.13, length=9.6, width=5.6)
    torn = {2, 3, 8}
    broken = floor + bag_ring(radius, count, 0.13, length=9.6, width=5.6, skip=torn)
    for i in sorted(torn):
        x, y, a = ring_place(radius, count, i, 0.13)
        broken += spilled_bag(rng, x, y, a)
    broken += scorch(rng, 6, -8, 7)
    return [intact, broken]


def sandbag_mount():
    rng = random.Random(9)
    count, radius = 16, 25.5
    floor = pit_floor(23, [*ammo_box(-13, 9, 0.5, 7, 4), *ammo_box(-15, 1, 0.1, 7, 4),
                           *ammo_box(-10, -14, -0.6, 6, 3.6)])
    outer = dict(radius=radius, count=count, turn=0.08, length=10.4, width=6.2)

    def ring(skip=()):
        return bag_ring(outer["radius"], outer["count"], outer["turn"], length=outer["length"],
                        width=outer["width"], skip=skip)

    def spills(indices):
        out = []
        for i in indices:
            x, y, a = ring_place(outer["radius"], outer["count"], i, outer["turn"])
            out += spilled_bag(rng, x, y, a)
        return out

    first, second = [3, 12], [4, 7, 13]
    frame1 = floor + ring(skip=first) + spills(first) + scorch(rng, 10, -10, 8)
    frame2 = floor + ring(skip=first + second) + spills(first + second) + scorch(rng, 10, -10, 8) \
        + scorch(rng, -6, 12, 10) + scorch(rng, 14, 10, 7)
    return [floor + ring(), frame1, frame2]


# ---------------------------------------------------------------------------------------------
# The guns that turn toward the tank


def heavy_mg():
    """A heavy machine gun on a tripod, muzzle forward, the gunner's grips at the rear."""
    out = []
    for a in (150, 210, 0):  # tripod legs
        r = 9 if a else 7
        x, y = r * math.cos(math.radians(a)), r * math.sin(math.radians(a))
        out.append(line(0, 0, x, y, GUNMETAL.dark, 1.4))
        out.append(circle(x, y, 0.9, fill=GUNMETAL.line))
    out += tube(-6, 6, 0, 5, GUNMETAL)  # receiver
    out += tube(5.5, 17, 0, 3.2, GUNMETAL.lighter(0.1))  # cooling jacket
    out += [circle(x, 0, 0.45, fill=GUNMETAL.line) for x in (8, 10.5, 13, 15.5)]
    out += tube(16.5, 21.5, 0, 1.6, GUNMETAL.darker(0.3), width=0.6)
    out += ammo_box(-1, 5.2, 0, 5, 3)  # the belt box on the left
    out += [line(-6, -1.6, -8.6, -2.4, GUNMETAL.line, 1.1), line(-6, 1.6, -8.6, 2.4, GUNMETAL.line, 1.1)]
    return out


def anti_tank_gun():
    """A towed anti-tank gun: split trail behind, curved shield, long barrel with a brake."""
    out = []
    for k in (-1, 1):  # the trail legs spread behind the axle
        leg = [(-2, k * 2.5), (-21, k * 9.5), (-22.5, k * 7.8), (-4, k * 0.8)]
        out += plate(leg, OLIVE.darker(0.1), width=0.7, edge=0.6)
        out.append(rect(-23.8, k * 8.6 - 1.6, 3, 3.2, fill=OLIVE.dark, stroke=OLIVE.line, stroke_width=0.5))
    for k in (-1, 1):  # wheels, seen from above
        out.append(rect(-3.5, k * 10.5 - 2, 7, 4, rx=1.2, fill="#2b2b2a", stroke="#151515",
                        stroke_width=0.7))
    out += tube(-3, 3, 0, 21, OLIVE.darker(0.2))  # axle
    out += barrel(38.5, 0, 40, 3.2, GUNMETAL, brake=(4.5, 5.0), sleeve=(16, 5, 4.0))
    out += tube(-6, 5, 0, 6.5, GUNMETAL)  # breech and cradle
    shield = [(5, -12.5), (7.5, -6), (8.2, 0), (7.5, 6), (5, 12.5), (3.4, 12.5), (5.8, 6), (6.4, 0),
              (5.8, -6), (3.4, -12.5)]
    out += plate(shield, OLIVE, width=0.8, edge=0.6)
    return out


# ---------------------------------------------------------------------------------------------


def main(argv):
    folder = sprites_folder(argv)
    damage = "Frame k shows k hits' worth of wear; the last frame is as worn as it gets."
    sprites = [  # name, w, h, pivot, frame descriptions, frames, notes
        ("sBunker2", 64, 64, (32, 32), "bunker", bunker(), [damage]),
        ("sHeavyBunker", 80, 80, (40, 40), "heavy bunker", heavy_bunker(), [damage]),
        ("sTower", 56, 56, (28, 28), "watchtower", tower(), [damage]),
        ("sMgMount", 48, 48, (24, 24), "machine-gun nest", mg_mount(),
         ["The gun sHvyMG is drawn over the centre."]),
        ("sSandbagMount", 64, 64, (32, 32), "anti-tank gun pit", sandbag_mount(),
         ["The gun sAnitTankGun is drawn over the centre."]),
        ("sHvyMG", 34, 20, (12, 10), "heavy machine gun on its tripod", [heavy_mg()],
         ["Pivot on the tripod's head; the muzzle points right."]),
        ("sAnitTankGun", 64, 30, (25, 15), "anti-tank gun", [anti_tank_gun()],
         ["Pivot on the axle; the barrel points right."]),
    ]
    lines = []
    for name, w, h, pivot, what, frames, notes in sprites:
        described = [(what if i == 0 else f"{what}, wear {i}", f) for i, f in enumerate(frames)]
        lines.append(write_strip(folder, name, w, h, described, pivot, notes))
    print("\n".join(sorted(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
