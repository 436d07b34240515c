"""The turret's projectiles: cannon and howitzer shells, machine-gun tracers, the missile and
its blast. All face right (+x) with the pivot at the centre. Shells are brass and steel with a
small glowing tracer base so they read in flight over grass; tracers and flames are saturated.

Used by tools/art/turrets.py, which writes them with the turrets.
"""
import math
import random

from turret_parts import Look, circle, ellipse, line, polygon, rect, write_strip

BRASS = Look.of("#d9aa3f", "#3a2a10", lift=0.45)
STEEL = Look.of("#a9adb0", "#26282a", lift=0.5)
COPPER = "#b8642e"
GLOW_OUT, GLOW_MID, GLOW_CORE = "#ff7a1a", "#ffb92e", "#fff3a8"


def shell(x0, x1, r, nose, body, band=None, tip=None):
    """A shell along the x axis from its base at x0 to its nose point at x1, radius r; the
    ogive nose is `nose` px long. band: (x, width) of the copper driving band; tip: length of a
    differently coloured fuze cap."""
    xs = x1 - nose
    ogive = [(xs + nose * math.sin(t), -r * math.cos(t))
             for t in (i * math.pi / 2 / 6 for i in range(7))]
    outline = [(x0, -r)] + ogive + [(x, -y) for x, y in reversed(ogive[:-1])] + [(x0, r)]
    out = [polygon(outline, fill=body.base, stroke=body.line, stroke_width=0.55)]
    out.append(line(x0 + 0.6, r * 0.45, xs + nose * 0.4, r * 0.45, body.light, max(0.5, r * 0.45),
                    "round"))
    out.append(line(x0 + 0.6, -r * 0.55, xs, -r * 0.55, body.dark, max(0.4, r * 0.3), "round"))
    if band:
        bx, bw = band
        out.append(rect(bx, -r + 0.3, bw, 2 * r - 0.6, fill=COPPER))
    if tip:
        cap = [p for p in outline if p[0] >= x1 - tip]
        out.append(polygon(cap, fill=STEEL.base, stroke=body.line, stroke_width=0.4))
    return out


def base_glow(left, r):
    """The burning tracer in the shell's base, reaching back to x = left."""
    x = left + r * 1.7
    return [ellipse(x, 0, r * 1.7, r * 1.05, fill=GLOW_OUT, fill_opacity=0.85),
            ellipse(x + r * 0.3, 0, r * 0.9, r * 0.6, fill=GLOW_CORE)]


def tracer(x0, x1, y, w):
    """A machine-gun tracer streak: a fading orange tail and a white-hot head at x1."""
    head = w / 2
    out = [polygon([(x0, y), (x1 - head, y - head), (x1, y), (x1 - head, y + head)],
                   fill=GLOW_OUT, fill_opacity=0.9),
           polygon([(x0 + (x1 - x0) * 0.35, y), (x1 - head, y - head * 0.75), (x1 - head * 0.2, y),
                    (x1 - head, y + head * 0.75)], fill=GLOW_MID),
           ellipse(x1 - head * 1.1, y, head * 1.1, head * 0.8, fill=GLOW_CORE)]
    return out


MISSILE_LOOKS = [  # body, nose, bands
    (Look.of("#6f7747", "#1f2119"), Look.of("#c9c7b8", "#1f2119"), ["#e3b53a"]),
    (Look.of("#9a9d97", "#1f2119"), Look.of("#b1432a", "#1f2119"), ["#f0ede0", "#2d2f2c"]),
]


def missile_shape(cx, cy, variant, flame=True):
    """The heavy missile centred at (cx, cy) facing +x, about 26 x 8 without its flame;
    `variant` picks the markings (0 plain, 1 the Doomsday's). Returns element strings."""
    body, nose, bands = MISSILE_LOOKS[variant]
    r = 2.6
    x0, x1 = cx - 11, cx + 13.5
    out = []
    if flame:
        out += [polygon([(x0 + 0.5, cy - 2.2), (x0 - 3.7, cy - 1.2), (x0 - 3, cy), (x0 - 3.7, cy + 1.2),
                         (x0 + 0.5, cy + 2.2)], fill=GLOW_OUT, fill_opacity=0.9),
                ellipse(x0 - 0.6, cy, 2.4, 1.3, fill=GLOW_MID),
                ellipse(x0 + 0.2, cy, 1.2, 0.8, fill=GLOW_CORE)]
    for k in (-1, 1):  # tail fins, swept back
        out.append(polygon([(x0 + 0.5, cy + k * r), (x0 + 0.2, cy + k * 4.6), (x0 + 2.4, cy + k * 4.6),
                            (x0 + 6.5, cy + k * r)], fill=body.dark, stroke=body.line,
                           stroke_width=0.5))
        out.append(polygon([(cx + 4, cy + k * r), (cx + 4.8, cy + k * 3.7), (cx + 6.2, cy + k * 3.7),
                            (cx + 6.6, cy + k * r)], fill=body.dark, stroke=body.line,
                           stroke_width=0.45))
    xs = x1 - 5
    ogive = [(xs + 5 * math.sin(t), cy - r * math.cos(t)) for t in (i * math.pi / 12 for i in range(7))]
    hull = [(x0, cy - r)] + ogive + [(x, 2 * cy - y) for x, y in reversed(ogive[:-1])] + [(x0, cy + r)]
    out.append(polygon(hull, fill=body.base, stroke=body.line, stroke_width=0.6))
    out.append(line(x0 + 1, cy + r * 0.45, xs + 1.5, cy + r * 0.45, body.light, 1.0, "round"))
    out.append(line(x0 + 1, cy - r * 0.5, xs, cy - r * 0.5, body.dark, 0.8, "round"))
    nose_pts = [(xs, cy - r)] + ogive + [(x, 2 * cy - y) for x, y in reversed(ogive[:-1])] + [(xs, cy + r)]
    out.append(polygon(nose_pts, fill=nose.base, stroke=body.line, stroke_width=0.55))
    out.append(line(xs + 0.6, cy + r * 0.4, xs + 3.2, cy + r * 0.25, nose.light, 0.7))
    for i, colour in enumerate(bands):
        bx = xs - 2.4 - i * 2.2
        out.append(rect(bx, cy - r + 0.3, 1.4, 2 * r - 0.6, fill=colour))
    out.append(rect(x0 - 0.4, cy - 1.6, 1.2, 3.2, rx=0.4, fill="#2a2b27", stroke=body.line,
                    stroke_width=0.4))
    return out


def blast():
    """The round fireball the missile turns into (the game grows it to about 3x and draws it
    at 0.7 opacity): billowing layers from a dark red rim to a white-hot core."""
    rng = random.Random(18)
    out = []
    layers = [  # colour, ring radius, puff radius, puffs, core radius, shift up-right
        ("#8a3212", 22, 8.5, 11, 23, 0), ("#d9481a", 19.5, 8, 10, 21, 0.5),
        ("#f47d1e", 15, 7, 9, 16.5, 1.5), ("#ffb52e", 10, 5.5, 8, 11.5, 2.5),
        ("#ffe680", 5, 4, 7, 6.5, 3.5)]
    for colour, ring, puff, count, core, shift in layers:
        turn = rng.uniform(0, 2 * math.pi)
        out.append(circle(shift, -shift, core, fill=colour))
        for i in range(count):
            a = turn + 2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / count
            d = ring * rng.uniform(0.92, 1.04)
            out.append(circle(shift + d * math.cos(a), -shift + d * math.sin(a),
                              puff * rng.uniform(0.85, 1.1), fill=colour))
    out.append(circle(4, -4, 3.6, fill="#fff8d6"))
    for _ in range(4):  # dark smoke breaking through the rim
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(18, 22)
        out.append(circle(d * math.cos(a), d * math.sin(a), rng.uniform(2.6, 3.6), fill="#4a2a1c",
                          fill_opacity=0.5))
    for _ in range(7):  # flying embers
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(21, 27)
        out.append(circle(d * math.cos(a), d * math.sin(a), rng.uniform(1.1, 1.8), fill="#ffd24a"))
    return out


def bullet1():
    return [*base_glow(-5.9, 1.1), *shell(-4.5, 5.6, 1.45, 3.6, BRASS, band=(-3.2, 1.0))]


def bullet2():
    return [*base_glow(-6.9, 1.3), *shell(-5.4, 6.6, 1.9, 4.2, BRASS, band=(-4.2, 1.2), tip=1.5)]


def bullet3():
    """The long dart: a thin steel rod with tail fins."""
    out = [*base_glow(-7.9, 0.95)]
    for k in (-1, 1):
        out.append(polygon([(-7, 0), (-7.2, k * 1.55), (-5.2, k * 1.55), (-2.6, 0)], fill=STEEL.dark,
                           stroke=STEEL.line, stroke_width=0.4))
    out += shell(-7, 7.6, 0.85, 2.6, STEEL)
    out.append(rect(-1, -0.85, 1, 1.7, fill=BRASS.base))
    return out


def howitzer():
    return [*base_glow(-5.9, 1.3), *shell(-5, 5.6, 2.55, 4.2, BRASS, band=(-3.6, 1.3), tip=1.4)]


def howitzer_heavy():
    return [*base_glow(-7.9, 1.6), *shell(-7, 7.6, 3.45, 5.4, STEEL, band=(-5.4, 1.5), tip=1.8),
            rect(-2.5, -3.2, 1.1, 6.4, fill="#cf9f38")]


def write_all(folder):
    sprites = [  # name, w, h, frames
        ("sTurretBullet1", 12, 4, [("cannon shell", bullet1())]),
        ("sTurretBullet2", 14, 5, [("heavier cannon shell", bullet2())]),
        ("sTurretBullet3", 16, 4, [("long dart shell", bullet3())]),
        ("sTurretHowitzer", 12, 6, [("howitzer shell", howitzer())]),
        ("sTurretHowitzerHeavy", 16, 8, [("heavy howitzer shell", howitzer_heavy())]),
        ("sTankHeavyMg", 10, 3, [("heavy machine-gun tracer", tracer(-5, 5, 0, 2.6))]),
        ("sTank1TwinMg", 10, 7, [("twin machine-gun tracers",
                                  tracer(-5, 5, -1.9, 2.4) + tracer(-5, 5, 1.9, 2.4))]),
        ("sTank1mg", 8, 2, [("machine-gun tracer", tracer(-4, 4, 0, 1.8))]),
        ("sMissile", 30, 10, [("heavy missile", missile_shape(0, 0, 0)),
                              ("heavy missile, grey with red nose (Doomsday)",
                               missile_shape(0, 0, 1))]),
        ("sMissileExplosion", 64, 64, [("fireball", blast())]),
    ]
    return [write_strip(folder, name, w, h, frames, (w / 2, h / 2)) for name, w, h, frames in sprites]
