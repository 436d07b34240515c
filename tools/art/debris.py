#!/usr/bin/env python3
"""Draws the battlefield debris, the supply convoy and the pickups as SVG sprite strips.

Writes assets/sprites/<name>.svg for sStructureHit, sFragments, sStructureHole, sSupplyTruck,
sTracksTruck, sPickUps and sStar. The SVGs are what the game loads; this script only keeps the
irregular shapes (scorch blobs, crater rims, the turning star's facets) reproducible. It uses
plain shapes that SDL_image's rasteriser draws: no text, filters, masks, clip paths or styles.

Light falls from the lower left, so highlights sit on lower-left edges and shades upper right.

Usage: python3 tools/art/debris.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import random
import sys

from svg_shapes import (blob, circle, line, n, polygon, polyline, pts, rect, sprites_folder, tag,
                        write_strip)


# ---------------------------------------------------------------------------------------------
# SVG writing


def path(d, **kw):
    return tag("path", f'd="{d}"', **kw)


# ---------------------------------------------------------------------------------------------
# Shape helpers


def shard(rng, cx, cy, r, count=7):
    """A jagged splinter: few points, radius jumping between long spikes and notches."""
    out = []
    for i in range(count):
        t = 2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / count
        rr = r * (rng.uniform(0.75, 1.0) if i % 2 == 0 else rng.uniform(0.35, 0.6))
        out.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return out


def lit_edges(points, cx, cy):
    """Splits a closed outline into its lower-left run (lit) and upper-right run (in shade)."""
    lit, shade = [], []
    m = len(points)
    for i in range(m):
        a, b = points[i], points[(i + 1) % m]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        (lit if my - mx > 0 else shade).append((a, b))
    return lit, shade


def runs(edges):
    """Joins consecutive edges into polylines."""
    out = []
    for a, b in edges:
        if out and out[-1][-1] == a:
            out[-1].append(b)
        else:
            out.append([a, b])
    return out


def inset(points, cx, cy, k):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def inset_edges(edges, cx, cy, k):
    return [(inset([a], cx, cy, k)[0], inset([b], cx, cy, k)[0]) for a, b in edges]


# ---------------------------------------------------------------------------------------------
# Debris


def structure_hit():
    """A 32 x 32 scorch: soft dark blobs with a few splash rays and specks."""
    rng = random.Random(11)
    c = 16.0
    e = [polygon(blob(rng, c, c, 14.2, 0.14), fill="#2b251c", fill_opacity=0.16),
         polygon(blob(rng, c + 0.4, c - 0.3, 11.6, 0.2), fill="#2b251c", fill_opacity=0.2)]
    for i in range(9):
        t = 2 * math.pi * (i + rng.uniform(-0.3, 0.3)) / 9
        reach = rng.uniform(10.5, 14.8)
        half = rng.uniform(0.16, 0.3)
        base = 4.5
        e.append(polygon([(c + base * math.cos(t - half), c + base * math.sin(t - half)),
                          (c + reach * math.cos(t), c + reach * math.sin(t)),
                          (c + base * math.cos(t + half), c + base * math.sin(t + half))],
                         fill="#1f1a14", fill_opacity=0.3))
    e += [polygon(blob(rng, c - 0.3, c + 0.2, 8.2, 0.22), fill="#231d16", fill_opacity=0.34),
          polygon(blob(rng, c + 0.2, c, 5.6, 0.25), fill="#18130e", fill_opacity=0.45),
          polygon(blob(rng, c, c + 0.3, 3.2, 0.2), fill="#0e0b08", fill_opacity=0.55)]
    # ash left on the lit side of the burn
    e.append(polygon(blob(rng, c - 3.4, c + 3.6, 2.4, 0.3, 12), fill="#77705f", fill_opacity=0.22))
    for _ in range(9):
        t, d = rng.uniform(0, 2 * math.pi), rng.uniform(9, 14)
        e.append(circle(c + d * math.cos(t), c + d * math.sin(t), rng.uniform(0.5, 1.0),
                        fill="#1a1510", fill_opacity=0.45))
    return [("scorch mark of a shell hit", e)]


def fragments():
    """An 8 x 8 light grey shard; the game tints it white, grey or dark grey."""
    outline = [(0.9, 3.4), (3.1, 0.8), (4.4, 2.6), (7.3, 1.6), (5.8, 4.9), (7.0, 7.1),
               (3.6, 5.9), (1.6, 7.2)]
    lit, shade = lit_edges(outline, 4.2, 4.0)
    e = [polygon(outline, fill="#cdcdcd", stroke="#4f4f4f", stroke_width=0.6,
                 stroke_linejoin="round"),
         polygon([(3.1, 0.8), (4.4, 2.6), (7.3, 1.6), (5.8, 4.9), (4.3, 4.0)], fill="#a4a4a4")]
    e += [polyline(r, "#f4f4f4", 0.6) for r in runs(inset_edges(lit, 4.2, 4.0, 0.82))]
    e.append(line(2.6, 4.6, 4.3, 4.0, "#8a8a8a", 0.5))
    return [("jagged metal shard", e)]


def structure_hole():
    """A 64 x 64 shell crater: dark bowl, lighter thrown-up rim and spray of clods."""
    rng = random.Random(7)
    c = 32.0
    e = [polygon(blob(rng, c, c, 30.5, 0.12, 44), fill="#4a3b29", fill_opacity=0.22),
         polygon(blob(rng, c + 0.5, c - 0.5, 27.5, 0.12, 40), fill="#5c4a33", fill_opacity=0.3)]
    # spray of earth thrown out past the rim
    for i in range(14):
        t = 2 * math.pi * (i + rng.uniform(-0.35, 0.35)) / 14
        d = rng.uniform(23.5, 28.5)
        x, y = c + d * math.cos(t), c + d * math.sin(t)
        e.append(polygon(blob(rng, x, y, rng.uniform(1.0, 2.0), 0.35, 8), fill="#8d7552",
                         stroke="#3f3121", stroke_width=0.6, stroke_linejoin="round"))
    rim = blob(rng, c, c, 23.5, 0.1, 36)
    e.append(polygon(rim, fill="#957c55", stroke="#45361f", stroke_width=1.0,
                     stroke_linejoin="round"))
    # the rim is a ridge: lit on its outer lower-left flank, in shade upper right
    e.append(polygon(inset(blob(rng, c - 2.0, c + 2.0, 21.0, 0.1, 30), c - 2, c + 2, 1.0),
                     fill="#b49a6c", fill_opacity=0.75))
    e.append(polygon(blob(rng, c + 2.0, c - 2.0, 20.5, 0.1, 30), fill="#7b6443",
                     fill_opacity=0.55))
    e.append(polygon(blob(rng, c, c, 20.0, 0.09, 30), fill="#9a8259"))
    for _ in range(10):
        t, d = rng.uniform(0, 2 * math.pi), rng.uniform(17.5, 21.5)
        e.append(polygon(shard(rng, c + d * math.cos(t), c + d * math.sin(t),
                               rng.uniform(0.9, 1.6), 5), fill="#6f5a3c", fill_opacity=0.8))
    bowl = blob(rng, c, c, 16.5, 0.1, 28)
    e.append(polygon(bowl, fill="#4a3826", stroke="#2b2016", stroke_width=1.0,
                     stroke_linejoin="round"))
    # inside, the upper-right wall faces the light and the lower-left wall is in shade
    e.append(polygon(blob(rng, c + 2.0, c - 2.0, 13.0, 0.1, 24), fill="#66502f",
                     fill_opacity=0.8))
    e.append(polygon(blob(rng, c - 1.6, c + 1.6, 12.5, 0.12, 24), fill="#3a2b1d"))
    e.append(polygon(blob(rng, c - 0.8, c + 0.8, 7.5, 0.15, 20), fill="#2a1f15"))
    e.append(polygon(blob(rng, c - 0.5, c + 0.5, 4.2, 0.2, 16), fill="#140f0a",
                     fill_opacity=0.6))
    for _ in range(6):
        t, d = rng.uniform(0, 2 * math.pi), rng.uniform(4, 11)
        x, y = c + d * math.cos(t), c + d * math.sin(t)
        e.append(polygon(shard(rng, x, y, rng.uniform(0.8, 1.4), 5), fill="#6e6a60",
                         stroke="#2b2016", stroke_width=0.5, stroke_linejoin="round"))
    return [("shell crater", e)]


# ---------------------------------------------------------------------------------------------
# Supply truck

TRUCK_WHEEL_Y = 13.0  # wheel centres lie this far either side of the truck's centre line


def supply_truck():
    """A 72 x 36 supply truck facing +x: canvas-covered bed at the back, cab at the front."""
    cy = 18.0
    outline = "#23261a"
    e = []
    # wheels first: they peek out under the bed and the cab's mudguards
    for wx in (10.0, 20.5, 58.0):
        for side in (-1, 1):
            y = cy + side * TRUCK_WHEEL_Y
            e.append(rect(wx - 4.2, y - 2.4, 8.4, 4.8, rx=1.6, fill="#2b2b2b", stroke="#151515",
                          stroke_width=0.8))
            for k in (-2.4, 0.0, 2.4):
                e.append(line(wx + k, y - 1.7, wx + k, y + 1.7, "#474747", 0.8, cap="butt"))
    # chassis rails show between bed and cab
    e.append(rect(4, 11, 60, 14, fill="#303326", stroke=outline, stroke_width=0.8))
    # cargo bed under its canvas
    e.append(rect(2.5, 5.6, 44, 24.8, rx=2.2, fill="#6f7446", stroke=outline, stroke_width=1.1))
    # canvas arches over its bows: lower half lit, upper half in shade
    e.append(rect(3.6, 6.6, 41.8, 7.4, rx=1.6, fill="#575c34"))
    e.append(rect(3.6, 22.6, 41.8, 6.8, rx=1.6, fill="#878c57"))
    e.append(line(4.4, 18.6, 45.0, 18.6, "#7c8150", 1.0))
    ribs = (9.5, 17.0, 24.5, 32.0, 39.5)
    for x in ribs:
        e.append(line(x, 6.2, x, 29.8, "#454a29", 1.3))
        e.append(line(x - 1.1, 19.0, x - 1.1, 29.2, "#9a9f68", 0.6))
    # tie-down rope loops along both sides
    for x in (6.0, 13.2, 20.8, 28.2, 35.8, 43.0):
        e.append(line(x, 5.9, x, 7.6, "#3a3d23", 0.7))
        e.append(line(x, 28.4, x, 30.1, "#3a3d23", 0.7))
    e.append(rect(2.5, 7.4, 2.6, 21.2, rx=0.8, fill="#4e5330", stroke=outline, stroke_width=0.7))
    e.append(polyline([(3.2, 29.6), (45.8, 29.6)], "#9fa46d", 0.8))
    e.append(rect(2.5, 5.6, 44, 24.8, rx=2.2, fill="none", stroke=outline, stroke_width=1.1))
    # mudguards over the front wheels
    for side in (-1, 1):
        y = cy + side * 11.6
        e.append(rect(52.5, y - 2.6, 11, 5.2, rx=1.8, fill="#4f5a2c", stroke=outline,
                      stroke_width=0.9))
    # bonnet ahead of the cab, with a grille at the very front
    e.append(polygon([(60, 9.6), (67.2, 10.4), (69.2, 12.6), (69.2, 23.4), (67.2, 25.6),
                      (60, 26.4)], fill="#5d6935", stroke=outline, stroke_width=1.0,
                     stroke_linejoin="round"))
    e.append(polyline([(61, 25.2), (66.8, 24.6), (68.2, 23.0)], "#7f8c4f", 0.9))
    e.append(polyline([(61, 10.8), (66.8, 11.4), (68.2, 13.0)], "#434d24", 0.9))
    e.append(line(63.4, 13.2, 63.4, 22.8, "#434d24", 0.6))
    for y in (14.0, 16.0, 18.0, 20.0, 22.0):
        e.append(line(67.4, y, 68.6, y, "#2c3218", 0.6))
    for y in (11.4, 24.6):
        e.append(circle(69.0, y, 1.2, fill="#efe6b4", stroke="#2c3218", stroke_width=0.6))
    # cab with its roof and windscreen
    e.append(rect(47.6, 7.0, 13.4, 22.0, rx=2.0, fill="#5d6935", stroke=outline,
                  stroke_width=1.1))
    e.append(rect(49.2, 8.8, 9.0, 18.4, rx=1.4, fill="#6a773e"))
    e.append(polyline([(49.4, 26.6), (57.8, 26.6)], "#8a975a", 0.9))
    e.append(polyline([(49.4, 9.4), (57.8, 9.4)], "#4a5428", 0.9))
    e.append(rect(58.6, 9.0, 2.4, 18.0, rx=0.8, fill="#2d3a42", stroke=outline,
                  stroke_width=0.7))
    e.append(line(59.6, 20.5, 59.6, 25.5, "#8fa4ae", 0.7))
    # white star roundel on the cab roof
    e.append(circle(53.8, 18.0, 4.0, fill="none", stroke="#e6e2cf", stroke_width=0.8))
    e.append(polygon(star_points(53.8, 18.2, 3.4, 1.35, -90), fill="#e6e2cf"))
    return [("canvas-covered supply truck", e)]


def tracks_truck():
    """A 6 x 30 tyre print: two tread dashes at the truck's wheel spacing."""
    cy = 15.0
    e = []
    for side in (-1, 1):
        y = cy + side * TRUCK_WHEEL_Y
        # laid every frame two pixels apart, so the prints overlap threefold: keep them faint
        e.append(rect(0.3, y - 2.0, 5.4, 4.0, rx=0.9, fill="#3a3226", fill_opacity=0.1))
        for x in (1.4, 4.4):
            e.append(rect(x - 0.55, y - 1.6, 1.1, 3.2, rx=0.3, fill="#2e271d",
                          fill_opacity=0.12))
    return [("tyre prints of the supply truck", e)]


def star_points(cx, cy, outer, inner, start_deg=-90):
    out = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        t = math.radians(start_deg + 36 * i)
        out.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return out


# ---------------------------------------------------------------------------------------------
# Supply crates


def crate_base(body, light, dark, outline, kind):
    """A 24 x 24 crate seen from above in a 28 x 28 cell."""
    e = [rect(2, 2, 24, 24, rx=1.6, fill=body, stroke=outline, stroke_width=1.1)]
    e.append(polyline([(3.1, 24.9), (24.9, 24.9)], light, 1.1))
    e.append(polyline([(3.1, 3.1), (3.1, 24.9)], light, 1.1))
    e.append(polyline([(3.4, 3.1), (24.9, 3.1), (24.9, 24.6)], dark, 1.1))
    if kind == "wood":
        # a frame of boards round a lid of planks
        e.append(rect(5.5, 5.5, 17, 17, fill=dark, fill_opacity=0.35, stroke=outline,
                      stroke_width=0.6))
        for y in (9.75, 14.0, 18.25):
            e.append(line(5.8, y, 22.2, y, outline, 0.5, stroke_opacity=0.7))
        for x, y in ((3.8, 3.8), (24.2, 3.8), (3.8, 24.2), (24.2, 24.2)):
            e.append(circle(x, y, 0.6, fill=outline))
    elif kind == "steel":
        e.append(rect(5.2, 5.2, 17.6, 17.6, rx=1, fill=dark, fill_opacity=0.45, stroke=outline,
                      stroke_width=0.6))
        e.append(polyline([(5.6, 22.4), (22.4, 22.4)], light, 0.6))
        for x, y in ((3.9, 3.9), (24.1, 3.9), (3.9, 24.1), (24.1, 24.1), (14, 3.8), (14, 24.2),
                     (3.8, 14), (24.2, 14)):
            e.append(circle(x, y, 0.75, fill=light, stroke=outline, stroke_width=0.4))
    elif kind == "can":
        # pressed ammunition box: ribs along its lid and a latch at the end
        e.append(rect(4.8, 4.8, 18.4, 18.4, rx=1.2, fill=dark, fill_opacity=0.35,
                      stroke=outline, stroke_width=0.6))
        for x in (4.0, 24.0):
            e.append(line(x, 8, x, 20, outline, 0.6, stroke_opacity=0.6))
        e.append(rect(11, 1.4, 6, 2.4, rx=0.8, fill=light, stroke=outline, stroke_width=0.6))
    return e


def shield_symbol():
    """Armour: a steel plate shaped as a shield with a blue chevron."""
    s = "M14,6 L20.6,8.2 L20.6,13.4 C20.6,17.6 17.6,20.4 14,22 C10.4,20.4 7.4,17.6 7.4,13.4 L7.4,8.2 Z"
    right = "M14,6 L20.6,8.2 L20.6,13.4 C20.6,17.6 17.6,20.4 14,22 Z"
    return [path(s, fill="#dfe8f1", stroke="#1f2f42", stroke_width=1.1, stroke_linejoin="round"),
            path(right, fill="#a9bccf"),
            polyline([(9.0, 13.8), (14.0, 17.2), (19.0, 13.8)], "#2f6db0", 2.2),
            polyline([(9.0, 10.2), (14.0, 13.6), (19.0, 10.2)], "#2f6db0", 2.2),
            path("M8.6,13.6 C8.6,17 11,19.4 14,20.8", fill="none", stroke="#ffffff",
                 stroke_width=0.8, stroke_linecap="round"),
            path(s, fill="none", stroke="#1f2f42", stroke_width=1.1, stroke_linejoin="round")]


def shell(x, top, bottom, width=4.2):
    """A cannon shell lying nose up: brass case, red driving band, steel nose."""
    hw = width / 2
    nose = top + width * 1.6
    band = nose + 0.2
    e = [rect(x - hw, band, width, bottom - band, rx=0.6, fill="#e2b23c", stroke="#4a3208",
              stroke_width=0.7),
         line(x - hw + 0.9, band + 1.6, x - hw + 0.9, bottom - 1.0, "#fbe39a", 0.8),
         line(x + hw - 0.9, band + 1.6, x + hw - 0.9, bottom - 1.0, "#a97d1d", 0.7),
         rect(x - hw - 0.3, bottom - 1.3, width + 0.6, 1.5, rx=0.4, fill="#c8951f",
              stroke="#4a3208", stroke_width=0.6),
         path(f"M{n(x - hw)},{n(nose)} C{n(x - hw)},{n(top + 2)} {n(x - 0.6)},{n(top)} {n(x)},{n(top)} "
              f"C{n(x + 0.6)},{n(top)} {n(x + hw)},{n(top + 2)} {n(x + hw)},{n(nose)} Z",
              fill="#6f767c", stroke="#23272b", stroke_width=0.7, stroke_linejoin="round"),
         rect(x - hw, nose - 0.4, width, 1.6, fill="#d8342a", stroke="#5a120d",
              stroke_width=0.5)]
    return e


def shells_symbol():
    e = []
    for x in (8.6, 14.0, 19.4):
        e += shell(x, 5.2, 22.8)
    return e


def belt_symbol():
    """Machine-gun rounds: a belt of cartridges curving across the lid."""
    e = []
    rounds = []
    for i in range(6):
        t = (i - 2.5) / 2.5
        x = 14 + t * 7.4
        y = 14 + 2.6 * (t * t - 0.4)
        rounds.append((x, y, math.degrees(math.atan(5.2 * t / 7.4)) * 0.8))
    e.append(polyline([(x, y + 1.8) for x, y, _ in rounds], "#2a2d1a", 2.4))
    e.append(polyline([(x, y + 1.8) for x, y, _ in rounds], "#6b6f5a", 1.0))
    for x, y, a in rounds:
        g = [rect(-1.05, -4.6, 2.1, 7.2, rx=0.5, fill="#e0b445", stroke="#4a3208",
                  stroke_width=0.55),
             path("M-1.05,-4.4 C-1.05,-6.4 -0.4,-7.4 0,-7.4 C0.4,-7.4 1.05,-6.4 1.05,-4.4 Z",
                  fill="#b8683a", stroke="#4a2008", stroke_width=0.5),
             line(-0.45, -3.6, -0.45, 1.8, "#fbe6a6", 0.5)]
        e.append(f'<g transform="translate({n(x)},{n(y + 3.2)}) rotate({n(a)})">' + "".join(g)
                 + "</g>")
    return e


def jerrycan_symbol():
    """Fuel: a red jerrycan with its pressed X and triple handle."""
    body = "#d4481e"
    e = [rect(7.4, 6.6, 13.2, 16.4, rx=1.6, fill=body, stroke="#3f1207", stroke_width=1.1),
         polyline([(8.4, 22.0), (19.6, 22.0)], "#f6874a", 0.9),
         polyline([(8.4, 8.0), (8.4, 22.0)], "#f6874a", 0.9),
         polyline([(8.8, 7.6), (19.6, 7.6), (19.6, 21.6)], "#962c10", 0.9),
         line(9.6, 11.4, 18.4, 21.0, "#962c10", 1.3),
         line(18.4, 11.4, 9.6, 21.0, "#962c10", 1.3),
         line(9.6, 12.3, 17.6, 21.0, "#f3763c", 0.6),
         line(18.4, 12.3, 10.4, 21.0, "#f3763c", 0.6),
         rect(8.4, 3.4, 8.2, 3.6, rx=1.0, fill="#b8391a", stroke="#3f1207", stroke_width=0.8),
         line(10.6, 4.2, 10.6, 6.2, "#3f1207", 0.7),
         line(12.6, 4.2, 12.6, 6.2, "#3f1207", 0.7),
         line(14.6, 4.2, 14.6, 6.2, "#3f1207", 0.7),
         rect(17.2, 3.6, 3.2, 3.4, rx=0.8, fill="#f1c244", stroke="#3f1207", stroke_width=0.7)]
    return e


def pick_ups():
    steel = crate_base("#6d8093", "#a3b5c6", "#485a6b", "#1f2a35", "steel")
    wood = crate_base("#a8773f", "#d0a163", "#7a532b", "#3a2712", "wood")
    can = crate_base("#5f6d31", "#8c9a55", "#414c20", "#1c2110", "can")
    weathered = crate_base("#7d7a6e", "#aaa697", "#595649", "#24231d", "wood")
    return [("armor crate: steel plate shield", steel + shield_symbol()),
            ("cannon-shell crate: brass shells", wood + shells_symbol()),
            ("machine-gun rounds: ammunition box with a belt", can + belt_symbol()),
            ("fuel crate: jerrycan", weathered + jerrycan_symbol())]


# ---------------------------------------------------------------------------------------------
# Combat star: a bevelled gold star turning about its vertical axis

STAR_CX, STAR_CY, STAR_R, STAR_IN, STAR_DEPTH = 12.0, 12.4, 10.8, 4.6, 2.4
LIGHT = (-0.55, 0.55, 1.0)  # towards the light: lower left and in front


def norm(v):
    m = math.sqrt(sum(c * c for c in v))
    return tuple(c / m for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def gold(light):
    """Gold shade for a facet lit by `light` (0 dark .. 1 full)."""
    ramp = [(0.0, "#8a5a0c"), (0.35, "#c98f17"), (0.62, "#f1bd2c"), (0.85, "#ffe47c"),
            (1.0, "#fff6cf")]
    light = min(max(light, 0.0), 1.0)
    for (t0, c0), (t1, c1) in zip(ramp, ramp[1:]):
        if light <= t1:
            return mix(c0, c1, (light - t0) / (t1 - t0))
    return ramp[-1][1]


def star_frame(theta):
    """The star turned by theta (degrees) about its vertical axis, as facets."""
    rim = [(x, y, 0.0) for x, y in star_points(STAR_CX, STAR_CY, STAR_R, STAR_IN)]
    front, back = (STAR_CX, STAR_CY, STAR_DEPTH), (STAR_CX, STAR_CY, -STAR_DEPTH)
    tris = []
    for i in range(10):
        a, b = rim[i], rim[(i + 1) % 10]
        tris.append((front, a, b))
        tris.append((back, b, a))
    c, s = math.cos(math.radians(theta)), math.sin(math.radians(theta))

    def turn(p):
        x, y, z = p[0] - STAR_CX, p[1], p[2]
        return (STAR_CX + x * c + z * s, y, -x * s + z * c)

    light, half = norm(LIGHT), norm(tuple(l + v for l, v in zip(norm(LIGHT), (0, 0, 1))))
    faces = []
    for tri in tris:
        p = [turn(q) for q in tri]
        normal = norm(cross(tuple(p[1][k] - p[0][k] for k in range(3)),
                            tuple(p[2][k] - p[0][k] for k in range(3))))
        # SVG's y runs down, so a face towards the viewer has a negative cross-product z
        normal = tuple(-k for k in normal)
        if normal[2] <= 1e-6:
            continue
        diffuse = max(0.0, dot(normal, light))
        shine = max(0.0, dot(normal, half)) ** 40
        depth = sum(q[2] for q in p) / 3
        faces.append((depth, [(q[0], q[1]) for q in p], 0.24 + 0.64 * diffuse + 0.45 * shine,
                      shine))
    faces.sort(key=lambda f: f[0])
    outline = "#6b4608"
    e = [polygon(f[1], fill=outline, stroke=outline, stroke_width=1.5, stroke_linejoin="round")
         for f in faces]
    e += [polygon(f[1], fill=gold(f[2]), stroke=gold(f[2]), stroke_width=0.25,
                  stroke_linejoin="round") for f in faces]
    return e


def sparkle(x, y, r, opacity=1.0):
    k = r * 0.22
    return polygon([(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k), (x, y + r),
                    (x - k, y + k), (x - r, y), (x - k, y - k)], fill="#ffffff",
                   fill_opacity=opacity)


def combat_star():
    """8 frames of half a turn; the back is the front mirrored, so the strip loops seamlessly."""
    frames = []
    # front face from 0 to edge-on at 90 degrees, then the back face from -67.5 to -22.5
    angles = [0, 22.5, 45, 67.5, 90, -67.5, -45, -22.5]
    # the glint slides across the face from left to right as it turns
    glints = [(7.4, 15.8, 3.4), (9.2, 13.6, 2.6), (11.0, 11.8, 1.8), None, None,
              (11.6, 11.0, 1.6), (13.6, 10.6, 2.2), (15.6, 10.4, 2.6)]
    for theta, glint in zip(angles, glints):
        e = star_frame(theta)
        if glint:
            gx, gy, gr = glint
            gx = STAR_CX + (gx - STAR_CX) * max(abs(math.cos(math.radians(theta))), 0.3)
            e.append(sparkle(gx, gy, gr, 0.9))
        what = "front-facing star" if theta == 0 else (
            "edge on" if theta == 90 else f"turned {abs(theta):g} degrees")
        frames.append((f"combat star, {what}", e))
    return frames


def main(argv):
    folder = sprites_folder(argv)
    write_strip(folder, "sStructureHit", 32, 32, structure_hit())
    write_strip(folder, "sFragments", 8, 8, fragments())
    write_strip(folder, "sStructureHole", 64, 64, structure_hole())
    write_strip(folder, "sSupplyTruck", 72, 36, supply_truck())
    write_strip(folder, "sTracksTruck", 6, 30, tracks_truck())
    write_strip(folder, "sPickUps", 28, 28, pick_ups())
    write_strip(folder, "sStar", 24, 24, combat_star())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
