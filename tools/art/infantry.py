#!/usr/bin/env python3
"""Draws the soldiers, their weapons and shots, and the small prize-wheel icon as SVG sprites.

Writes assets/sprites/<name>.svg for sSoldier1 (enemy soldier; also his grey body), sRifle1,
sBazooka, sBlood, sBinoculars, sSoldierStand and sSoldierWalk (the player's crewman),
sPlayerRifleBullet, sGrenade, sRifleBullet1, sBazookaBullet and sWheelSm. The SVGs are what
the game loads; this script keeps the figures, their walk cycle and the blood blob reproducible.
Only plain shapes that SDL_image's rasteriser draws: no text, filters, masks, clip paths or styles.

Everything faces right (+x). Figures are built around their pivot (0, 0) and moved into the cell
at the end, so a walk frame can lean the shoulders by rotating points. Light falls from the lower
left: highlights on lower-left edges, shade on upper-right ones.

Usage: python3 tools/art/infantry.py [SPRITES_DIR]   (default: the repository's assets/sprites/)
"""
import math
import random
import sys

from svg_shapes import blob, n, pts, sprites_folder, tag, write_strip


# ---------------------------------------------------------------------------------------------
# SVG writing


class Pen:
    """Writes shapes given in a figure's own coordinates: rotated by `turn` degrees about the
    pivot, then moved to (ox, oy) in the cell."""

    def __init__(self, ox, oy, turn=0.0):
        self.ox, self.oy = ox, oy
        self.c, self.s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        self.out = []

    def at(self, p):
        x, y = p
        return (self.ox + x * self.c - y * self.s, self.oy + x * self.s + y * self.c)

    def turned(self, turn):
        """A pen writing into the same list with a further rotation about the pivot."""
        pen = Pen(self.ox, self.oy)
        a = math.atan2(self.s, self.c) + math.radians(turn)
        pen.c, pen.s, pen.out = math.cos(a), math.sin(a), self.out
        return pen

    def polygon(self, points, **kw):
        self.out.append(tag("polygon", f'points="{pts(self.at(p) for p in points)}"', **kw))

    def polyline(self, points, stroke, width, **kw):
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        self.out.append(tag("polyline", f'points="{pts(self.at(p) for p in points)}" fill="none" '
                            f'stroke="{stroke}" stroke-width="{n(width)}"', **kw))

    def circle(self, cx, cy, r, **kw):
        x, y = self.at((cx, cy))
        self.out.append(tag("circle", f'cx="{n(x)}" cy="{n(y)}" r="{n(r)}"', **kw))


def oval(cx, cy, rx, ry, a0=0.0, a1=360.0, steps=24):
    """Points of an ellipse from angle a0 to a1 (degrees, screen convention: 90 is +y)."""
    k = max(2, round(steps * abs(a1 - a0) / 360))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / k)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / k))) for i in range(k + 1)]


def lit_oval(pen, cx, cy, rx, ry, look, width=0.7):
    """A rounded part: filled and outlined, a light arc on its lower-left rim and a shade arc on
    its upper-right one, both just inside the outline."""
    base, light, dark, edge = look
    pen.polygon(oval(cx, cy, rx, ry)[:-1], fill=base, stroke=edge, stroke_width=width,
                stroke_linejoin="round")
    d = width * 0.5 + 0.45
    pen.polyline(oval(cx, cy, rx - d, ry - d, 100, 190, 20), light, 0.8)
    pen.polyline(oval(cx, cy, rx - d, ry - d, 280, 370, 20), dark, 0.8)


def limb(pen, points, look, width):
    """An arm in its sleeve: a thick stroke of the uniform colour inside a thin dark outline."""
    pen.polyline(points, look[3], width + 0.9)
    pen.polyline(points, look[0], width)


# ---------------------------------------------------------------------------------------------
# Palettes: (base, light, dark, outline)

KHAKI = ("#b89c63", "#d8c08a", "#8e7646", "#3b2f17")
KHAKI_PACK = ("#8f7a4c", "#a99263", "#6e5c36", "#3b2f17")
DESERT_HELMET = ("#6a5532", "#8a7149", "#4e3e22", "#2a2010")
OLIVE = ("#86ad3f", "#aacd62", "#62852a", "#1c2a0b")
OLIVE_PACK = ("#5f7f2c", "#7c9c43", "#465f1e", "#1c2a0b")
GREEN_HELMET = ("#3f7526", "#5e9a3a", "#2c5619", "#13240a")
SKIN = ("#d6a479", "#ecc59c", "#b48058", "#4a2e18")
BOOT = "#2f2a20"
WOOD = ("#8a5a2e", "#a87645", "#6a431f", "#24170b")
STEEL = ("#4a4f54", "#70767c", "#33373b", "#16181a")


# ---------------------------------------------------------------------------------------------
# Soldiers


def torso(pen, uniform, pack, helmet):
    """Backpack, shoulders and helmet, seen from straight above, facing +x."""
    base, light, dark, edge = pack
    pen.polygon(oval(-5.0, 0, 2.2, 3.6)[:-1], fill=base, stroke=edge, stroke_width=0.6)
    pen.polyline(oval(-5.0, 0, 1.4, 2.8, 110, 200, 10), light, 0.7)
    lit_oval(pen, -0.6, 0, 3.7, 6.9, uniform)
    base, light, dark, edge = uniform
    pen.polyline([(-1.2, -5.4), (-1.6, 5.4)], dark, 0.5, stroke_opacity=0.7)  # the back seam
    lit_oval(pen, 0.3, 0, 3.9, 3.7, helmet, 0.75)
    base, light, dark, edge = helmet
    pen.circle(-0.7, 1.0, 1.1, fill=light, fill_opacity=0.8)


def boots(pen, left, right):
    """Two boot tips: `left` and `right` are their x (forward) positions; the left foot is -y."""
    for x, y in ((left, -2.7), (right, 2.7)):
        pen.polygon(oval(x, y, 1.8, 1.25)[:-1], fill=BOOT, stroke="#15120c", stroke_width=0.5)


def hand(pen, x, y, r=1.15):
    pen.circle(x, y, r, fill=SKIN[0], stroke=SKIN[3], stroke_width=0.5)
    pen.circle(x - 0.35, y + 0.35, r * 0.45, fill=SKIN[1])


def enemy_soldier():
    """Khaki enemy with both arms forward: his rifle or bazooka is drawn ahead of him by the game,
    so only his hands show, meeting on his centre line."""
    pen = Pen(10, 10)
    boots(pen, 3.2, 3.2)
    torso(pen, KHAKI, KHAKI_PACK, DESERT_HELMET)
    for k in (-1, 1):
        limb(pen, [(0.6, k * 5.6), (5.0, k * 5.0), (8.0, k * 1.6)], KHAKI, 2.2)
    pen.polyline([(1.0, 6.2), (5.0, 5.6), (7.8, 2.8)], KHAKI[1], 0.6)  # lit right sleeve
    hand(pen, 8.4, -1.2)
    hand(pen, 8.5, 1.2)
    return pen.out


def rifle_carried(pen, dx):
    """The crewman's rifle along his left side, moved dx forward: the shot leaves 12 px ahead and
    6 px to his left of his centre, just past the muzzle."""
    out = pen.out
    pen = Pen(*pen.at((dx, 0)), math.degrees(math.atan2(pen.s, pen.c)))
    pen.out = out
    y = -6.0
    pen.polygon([(-2.6, y - 1.0), (1.4, y - 0.8), (1.4, y + 0.8), (-2.6, y + 1.0)], fill=WOOD[0],
                stroke=WOOD[3], stroke_width=0.5)
    pen.polygon([(1.4, y - 0.75), (6.2, y - 0.75), (6.2, y + 0.75), (1.4, y + 0.75)],
                fill=STEEL[0], stroke=STEEL[3], stroke_width=0.5)
    pen.polygon([(6.2, y - 0.6), (7.6, y - 0.6), (7.6, y + 0.6), (6.2, y + 0.6)], fill=WOOD[0],
                stroke=WOOD[3], stroke_width=0.45)
    pen.polyline([(7.4, y), (9.7, y)], STEEL[3], 1.1, stroke_linecap="butt")
    pen.polyline([(-2.2, y + 0.45), (1.2, y + 0.4)], WOOD[1], 0.45)


def crewman(turn=0.0, left=3.2, right=3.2, reach=0.0):
    """The player's crewman in green, rifle held forward on his left side. turn leans his
    shoulders, left/right are his boot tips' forward positions, reach moves the rifle and hands
    forward or back along a step."""
    pen = Pen(10, 10)
    boots(pen, left, right)
    body = pen.turned(turn)
    torso(body, OLIVE, OLIVE_PACK, GREEN_HELMET)
    grip, fore = (2.0 + reach, -5.4), (5.6 + reach, -5.3)
    limb(body, [(-0.2, -5.2), (0.9, -6.6), grip], OLIVE, 2.1)        # left hand on the grip
    limb(body, [(0.4, 5.0), (4.4, 1.6), fore], OLIVE, 2.1)           # right arm across the chest
    body.polyline([(1.0, 5.4), (4.6, 2.3)], OLIVE[1], 0.6)
    rifle_carried(body, reach)
    hand(body, *grip)
    hand(body, *fore)
    return pen.out


def walk_cycle():
    """Four steps: left foot forward, passing, right foot forward, passing; the shoulders lean
    against the forward foot and the rifle bobs with them."""
    return [("walking, left foot forward", crewman(-6, 6.4, -7.2, 0.4)),
            ("walking, feet passing", crewman(0, 2.2, 0.6, 0.0)),
            ("walking, right foot forward", crewman(6, -7.2, 6.4, -0.4)),
            ("walking, feet passing", crewman(0, 0.6, 2.2, 0.0))]


# ---------------------------------------------------------------------------------------------
# Soldiers' weapons and shots


def rifle():
    """16 x 4, pivot at the butt (0, 2): wooden stock, steel receiver with a curved magazine
    side-on, wooden fore-end and a thin barrel to the muzzle at x 16."""
    p = Pen(0, 2)
    p.polygon([(0.4, -1.5), (5.0, -0.9), (5.0, 0.9), (0.4, 1.5)], fill=WOOD[0], stroke=WOOD[3],
              stroke_width=0.55)
    p.polyline([(0.9, 0.85), (4.6, 0.45)], WOOD[1], 0.55)
    p.polygon([(5.0, -1.05), (9.6, -1.05), (9.6, 1.05), (5.0, 1.05)], fill=STEEL[0],
              stroke=STEEL[3], stroke_width=0.5)
    p.polyline([(5.5, 0.45), (9.2, 0.45)], STEEL[1], 0.5)
    p.polygon([(9.6, -0.8), (12.2, -0.8), (12.2, 0.8), (9.6, 0.8)], fill=WOOD[0], stroke=WOOD[3],
              stroke_width=0.5)
    p.polyline([(12.0, 0), (15.8, 0)], STEEL[3], 1.0, stroke_linecap="butt")
    p.polyline([(15.0, 0), (15.8, 0)], "#0b0b0b", 1.2, stroke_linecap="butt")
    return p.out


def bazooka():
    """20 x 6, pivot at the breech (0, 3): an olive tube, a darker flared muzzle at the right,
    grip and sight on the tube."""
    tube = ("#6b7a3a", "#8c9c55", "#4d5a26", "#1f2710")
    p = Pen(0, 3)
    p.polygon([(0.4, -2.3), (1.6, -1.9), (16.4, -1.9), (16.4, 1.9), (1.6, 1.9), (0.4, 2.3)],
              fill=tube[0], stroke=tube[3], stroke_width=0.6, stroke_linejoin="round")
    p.polyline([(1.6, 1.25), (16.0, 1.25)], tube[1], 0.7)
    p.polyline([(1.6, -1.25), (16.0, -1.25)], tube[2], 0.6)
    p.polygon([(16.4, -2.0), (19.6, -2.7), (19.6, 2.7), (16.4, 2.0)], fill="#323a1a",
              stroke="#141a08", stroke_width=0.6, stroke_linejoin="round")
    p.polyline([(19.3, -2.2), (19.3, 2.2)], "#0c0f05", 0.8)
    for x in (5.0, 11.5):  # clamp bands
        p.polyline([(x, -1.9), (x, 1.9)], tube[2], 0.8, stroke_linecap="butt")
    p.polygon([(7.2, -1.3), (9.2, -1.3), (9.2, 1.3), (7.2, 1.3)], fill="#3b4220", stroke=tube[3],
              stroke_width=0.45)
    return p.out


def tracer(head, mid, tail, w, h):
    """A streak along the cell's middle, fading tail at the left, hot head at the right."""
    y = h / 2
    return [tag("polygon", f'points="{pts([(0.2, y), (w - 1.2, y - h * 0.45), (w, y), (w - 1.2, y + h * 0.45)])}"',
                fill=tail, fill_opacity=0.85),
            tag("polygon", f'points="{pts([(w * 0.35, y), (w - 1.0, y - h * 0.4), (w - 0.1, y), (w - 1.0, y + h * 0.4)])}"',
                fill=mid),
            tag("ellipse", f'cx="{n(w - 1.1)}" cy="{n(y)}" rx="1.1" ry="{n(h * 0.38)}"', fill=head)]


def grenade():
    """8 x 8: a round olive grenade, segmented, with its lever and ring on the +x side."""
    body = ("#5f6e2e", "#82924a", "#434f1c", "#1b220a")
    p = Pen(3.7, 4.2)
    lit_oval(p, 0, 0, 3.0, 3.0, body, 0.6)
    p.polyline([(-2.6, 0), (2.6, 0)], body[3], 0.4, stroke_opacity=0.6)
    p.polyline([(0, -2.6), (0, 2.6)], body[3], 0.4, stroke_opacity=0.6)
    p.polygon([(2.5, -0.9), (3.8, -0.9), (3.8, 0.9), (2.5, 0.9)], fill="#8d8f86", stroke="#2a2b26",
              stroke_width=0.45)
    p.polyline([(3.2, 0.9), (1.6, 2.7)], "#a8aaa0", 0.7)  # the lever lying down the body
    p.circle(3.3, -1.6, 0.65, fill="none", stroke="#c9b35a", stroke_width=0.45)  # pin ring
    return p.out


def bazooka_rocket():
    """14 x 5, pivot at the centre: a rocket with its fins and a small flame at the back."""
    p = Pen(0, 2.5)
    p.polygon([(3.4, -1.3), (0.2, -0.8), (1.0, 0), (0.2, 0.8), (3.4, 1.3)], fill="#ff7a1a",
              fill_opacity=0.9)
    p.polygon([(3.6, -0.8), (1.4, -0.4), (1.9, 0), (1.4, 0.4), (3.6, 0.8)], fill="#ffd24a")
    for k in (-1, 1):
        p.polygon([(3.3, k * 0.9), (3.4, k * 2.3), (5.0, k * 2.3), (6.4, k * 0.9)], fill="#3f4522",
                  stroke="#181b0b", stroke_width=0.4)
    p.polygon([(3.4, -1.05), (9.4, -1.05), (9.4, 1.05), (3.4, 1.05)], fill="#6b7a3a",
              stroke="#1f2710", stroke_width=0.45)
    p.polyline([(3.9, 0.5), (9.0, 0.5)], "#8c9c55", 0.45)
    nose = [(9.4, -1.45), (11.0, -1.45), (13.7, 0), (11.0, 1.45), (9.4, 1.45)]
    p.polygon(nose, fill="#4b4e48", stroke="#191a17", stroke_width=0.45, stroke_linejoin="round")
    p.polyline([(9.8, 0.8), (11.2, 0.8), (12.6, 0.2)], "#7a7e76", 0.45)
    p.polyline([(9.6, -1.3), (9.6, 1.3)], "#c9a33a", 0.5, stroke_linecap="butt")
    return p.out


# ---------------------------------------------------------------------------------------------
# Blood, marker, wheel icon


def blood():
    """32 x 32 dark red pool: a lobed main blob, a wet darker middle, a dull sheen on the lit
    side and a few drops thrown out beside it."""
    rng = random.Random(43)
    p = Pen(16, 16)
    p.polygon(blob(rng, 0.3, 0.2, 11.6, 0.32, 40), fill="#5c0707", stroke="#3e0404",
              stroke_width=0.8, stroke_linejoin="round")
    p.polygon(blob(rng, 0.6, -0.3, 7.6, 0.3, 30), fill="#4a0505")
    p.polygon(blob(rng, -3.4, 3.6, 2.6, 0.35, 14), fill="#8a1a14", fill_opacity=0.75)
    for _ in range(6):
        t, d = rng.uniform(0, 2 * math.pi), rng.uniform(12.0, 14.6)
        r = rng.uniform(0.7, 1.5)
        p.circle(d * math.cos(t), d * math.sin(t), r, fill="#5c0707")
    return p.out


def binoculars():
    """24 x 12 marker: two round lenses on a dark body, with a light rim so it reads on grass
    and under tree crowns alike."""
    p = Pen(0, 0)
    halo = "#f3efd8"
    for cx in (6.4, 17.6):
        p.circle(cx, 6.3, 5.45, fill=halo)
    p.polygon([(6.4, 2.6), (17.6, 2.6), (17.6, 8.6), (6.4, 8.6)], fill=halo)
    p.polygon([(6.4, 3.5), (17.6, 3.5), (17.6, 7.7), (6.4, 7.7)], fill="#2f3336", stroke="#121416",
              stroke_width=0.6)
    p.circle(12.0, 5.6, 1.4, fill="#4d5357", stroke="#121416", stroke_width=0.5)  # focus wheel
    for cx in (6.4, 17.6):
        p.circle(cx, 6.3, 4.5, fill="#2f3336", stroke="#121416", stroke_width=0.7)
        p.circle(cx, 6.3, 3.1, fill="#2c7fc4", stroke="#0d1a26", stroke_width=0.5)
        p.circle(cx - 0.9, 7.1, 1.1, fill="#bfe6ff")
        p.polyline(oval(cx, 6.3, 3.9, 3.9, 100, 190, 10), "#5f676c", 0.6)
    return p.out


def wheel_icon():
    """32 x 32: a twelve-segment prize wheel in a gold rim with light studs, a hub and a red
    pointer at the top."""
    colours = ["#fdd835", "#43a047", "#1e88e5", "#8e24aa", "#e53935", "#fb8c00"] * 2
    cx, cy, r = 16.0, 17.2, 11.4
    p = Pen(0, 0)
    p.circle(cx, cy, r + 2.6, fill="#7a5512")  # dark rim edge
    p.circle(cx, cy, r + 1.9, fill="#e0a823")
    p.polyline(oval(cx, cy, r + 1.5, r + 1.5, 95, 195, 24), "#ffe27a", 0.9)
    p.polyline(oval(cx, cy, r + 1.5, r + 1.5, 275, 375, 24), "#a7750f", 0.9)
    for i, c in enumerate(colours):
        a0, a1 = i * 30 - 90 - 15, i * 30 - 90 + 15
        p.polygon([(cx, cy)] + oval(cx, cy, r, r, a0, a1, 48), fill=c, stroke="#3a2a0a",
                  stroke_width=0.4, stroke_linejoin="round")
    for i in range(12):  # studs between the segments
        a = math.radians(i * 30 - 105)
        p.circle(cx + (r + 1.3) * math.cos(a), cy + (r + 1.3) * math.sin(a), 0.75, fill="#fff6cf")
    p.circle(cx, cy, 2.6, fill="#e0a823", stroke="#6b4a0e", stroke_width=0.6)
    p.circle(cx - 0.6, cy + 0.6, 1.0, fill="#ffe27a")
    p.polygon([(cx - 3.4, 1.0), (cx + 3.4, 1.0), (cx, 8.2)], fill="#d32f2f", stroke="#4a0c0c",
              stroke_width=0.7, stroke_linejoin="round")
    p.polyline([(cx - 2.2, 1.9), (cx - 0.3, 6.4)], "#ff8a80", 0.7)
    return p.out


# ---------------------------------------------------------------------------------------------


def write_all(folder):
    sprites = [  # name, w, h, frames
        ("sSoldier1", 20, 20, [("enemy soldier, khaki, arms forward", enemy_soldier())]),
        ("sRifle1", 16, 4, [("enemy rifle, butt at the pivot", rifle())]),
        ("sBazooka", 20, 6, [("bazooka tube, breech at the pivot", bazooka())]),
        ("sBlood", 32, 32, [("blood pool", blood())]),
        ("sBinoculars", 24, 12, [("spotted-soldier marker", binoculars())]),
        ("sSoldierStand", 20, 20, [("crewman standing, rifle held", crewman())]),
        ("sSoldierWalk", 20, 20, walk_cycle()),
        ("sPlayerRifleBullet", 6, 2, [("crewman's yellow tracer",
                                       tracer("#fffde0", "#ffe94a", "#ffc400", 6, 2))]),
        ("sRifleBullet1", 6, 2, [("enemy rifle tracer, orange-red",
                                  tracer("#ffd2a6", "#ff6a2a", "#d8261a", 6, 2))]),
        ("sGrenade", 8, 8, [("hand grenade", grenade())]),
        ("sBazookaBullet", 14, 5, [("bazooka rocket with flame", bazooka_rocket())]),
        ("sWheelSm", 32, 32, [("small prize wheel", wheel_icon())]),
    ]
    for name, w, h, frames in sprites:
        write_strip(folder, name, w, h, frames)
    return [name for name, *_ in sprites]


def main(argv):
    folder = sprites_folder(argv)
    for name in write_all(folder):
        print(f"wrote {folder / name}.svg")


if __name__ == "__main__":
    main(sys.argv)
