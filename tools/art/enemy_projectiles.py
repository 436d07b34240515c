#!/usr/bin/env python3
"""Draws what the enemy fires at the player as SVG sprites: the enemy turrets' and the anti-tank
gun's shells, the heavy, twin and light machine-gun tracers, the bunkers' tracer and the burst
of a soldier's hand grenade. (The soldiers' rifle bullet, rocket and grenade are drawn with the
infantry, tools/art/infantry.py.)

Enemy shells are gunmetal steel, not the player's brass, and every enemy tracer burns red where
the player's burn orange, so incoming fire reads at a glance. Everything faces right (+x) with
the pivot at the centre.

Usage: python3 tools/art/enemy_projectiles.py [SPRITES_DIR]   (default: assets/sprites/)
"""
import random
import sys
import math

from projectiles import shell
from svg_shapes import sprites_folder
from turret_parts import Look, circle, ellipse, polygon, rect, write_strip

STEEL = Look.of("#6c7170", "#1c1d1c", lift=0.45)
DARK_STEEL = Look.of("#4f5452", "#161716", lift=0.45)
RUST_BAND = "#9a4b2a"
RED_OUT, RED_MID, RED_CORE = "#e8321e", "#ff7a52", "#ffe2d0"


def red_glow(left, r):
    """The burning tracer in a shell's base, reaching back to x = left."""
    x = left + r * 1.7
    return [ellipse(x, 0, r * 1.7, r * 1.05, fill=RED_OUT, fill_opacity=0.85),
            ellipse(x + r * 0.3, 0, r * 0.9, r * 0.6, fill=RED_CORE)]


def red_tracer(x0, x1, y, w):
    """A tracer streak: a fading red tail and a pale-hot head at x1."""
    head = w / 2
    return [polygon([(x0, y), (x1 - head, y - head), (x1, y), (x1 - head, y + head)],
                    fill=RED_OUT, fill_opacity=0.9),
            polygon([(x0 + (x1 - x0) * 0.35, y), (x1 - head, y - head * 0.75), (x1 - head * 0.2, y),
                     (x1 - head, y + head * 0.75)], fill=RED_MID),
            ellipse(x1 - head * 1.1, y, head * 1.1, head * 0.8, fill=RED_CORE)]


def shell1():
    return [*red_glow(-5.9, 1.1), *shell(-4.5, 5.6, 1.45, 3.4, STEEL, band=(-3.2, 1.0))]


def shell2():
    """The heavy turret's shell: thicker, with a dark penetrator cap."""
    return [*red_glow(-6.9, 1.3), *shell(-5.4, 6.6, 1.95, 4.2, STEEL, band=(-4.2, 1.2), tip=1.8)]


def shell3():
    """The fast shell: a long dark body with a rust driving band."""
    out = [*red_glow(-7.9, 1.05), *shell(-6.8, 7.6, 1.6, 4.8, DARK_STEEL, tip=1.4)]
    out.append(rect(-4.8, -1.3, 1.2, 2.6, fill=RUST_BAND))
    return out


def grenade_burst():
    """The burst the game grows from a tenth of its size: a flash of fire over a grey smoke
    ring, open in the middle so that the tank under it stays readable."""
    rng = random.Random(44)
    out = []
    for i in range(12):  # the smoke ring
        a = 2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / 12
        d = rng.uniform(15, 18)
        out.append(circle(d * math.cos(a), d * math.sin(a), rng.uniform(5, 6.5), fill="#6e6a63",
                          fill_opacity=0.8))
    for colour, ring, puff, count in (("#d9481a", 12, 5.5, 9), ("#f47d1e", 9, 4.5, 8),
                                      ("#ffc247", 5.5, 3.5, 7)):
        turn = rng.uniform(0, 2 * math.pi)
        for i in range(count):
            a = turn + 2 * math.pi * (i + rng.uniform(-0.2, 0.2)) / count
            d = ring * rng.uniform(0.9, 1.05)
            out.append(circle(d * math.cos(a), d * math.sin(a), puff * rng.uniform(0.85, 1.1),
                              fill=colour))
    out.append(circle(1.5, -1.5, 4, fill="#fff3c4"))
    for _ in range(8):  # flying sparks
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(18, 22.5)
        out.append(circle(d * math.cos(a), d * math.sin(a), rng.uniform(0.8, 1.3), fill="#ffd24a"))
    return out


def write_all(folder):
    sprites = [  # name, w, h, frames
        ("sAiTurretBullet1", 12, 4, [("steel shell, red tracer", shell1())]),
        ("sAiTurretBullet2", 14, 5, [("heavy steel shell with a dark cap", shell2())]),
        ("sAiTurretBullet3", 16, 4, [("long fast shell with a rust band", shell3())]),
        ("sAiHeavyMG", 10, 3, [("heavy machine-gun tracer", red_tracer(-5, 5, 0, 2.6))]),
        ("sAiTankTwinMg", 10, 7, [("twin machine-gun tracers",
                                   red_tracer(-5, 5, -1.9, 2.4) + red_tracer(-5, 5, 1.9, 2.4))]),
        ("sAiTankMg", 8, 2, [("machine-gun tracer", red_tracer(-4, 4, 0, 1.8))]),
        ("sBunkerMG", 9, 3, [("bunker machine-gun tracer", red_tracer(-4.5, 4.5, 0, 2.2))]),
        ("sGrenadeExplode", 48, 48, [("grenade burst", grenade_burst())]),
    ]
    return [write_strip(folder, name, w, h, frames, (w / 2, h / 2)) for name, w, h, frames in sprites]


def main(argv):
    folder = sprites_folder(argv)
    print("\n".join(sorted(write_all(folder))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
