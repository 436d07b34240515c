"""The SVG elements every sprite script writes, plain shapes that SDL_image's rasteriser draws,
and the files they go into.

Keyword attributes take SVG names with underscores (fill_opacity="0.5"); reals are written with
at most two decimals.
"""

import math
from pathlib import Path


def sprites_folder(argv):
    """Where a script writes its sprites: its first argument, or the game's own assets."""
    return Path(argv[1]) if len(argv) > 1 else (
        Path(__file__).resolve().parents[2] / "assets" / "sprites")


def write_strip(folder, name, w, h, frames):
    """frames: list of (description, [element strings]) drawn left to right in w x h cells."""
    count = len(frames)
    plural = "frame" if count == 1 else "frames"
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- {name}: {count} {plural} of {w} x {h} px, left to right. -->",
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * count}" height="{h}" '
           f'viewBox="0 0 {w * count} {h}">']
    for i, (desc, elements) in enumerate(frames):
        out.append(f"  <!-- frame {i}: {desc} -->")
        move = f' transform="translate({w * i},0)"' if i else ""
        out.append(f'  <g{move} id="{name}_{i}">')
        out += ["    " + e for e in elements]
        out.append("  </g>")
    out.append("</svg>")
    (folder / f"{name}.svg").write_text("\n".join(out) + "\n", encoding="utf-8")


def write_listed(folder, sprites, only=()):
    """Writes each (name, w, h, make) of `sprites` whose name is in `only`, or all of them."""
    for name, w, h, make in sprites:
        if not only or name in only:
            write_strip(folder, name, w, h, make())
    return 0


def n(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def tag(name, fixed, **kw):
    """One empty element: `fixed` attributes as given, keyword ones as SVG names (fill_opacity)."""
    parts = [name, fixed] if fixed else [name]
    for k, v in kw.items():
        if v is not None:
            parts.append(f'{k.rstrip("_").replace("_", "-")}="{n(v) if isinstance(v, float) else v}"')
    return "<" + " ".join(parts) + "/>"


def polygon(points, **kw):
    return tag("polygon", f'points="{pts(points)}"', **kw)


def polyline(points, stroke, width, **kw):
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return tag("polyline", f'points="{pts(points)}" fill="none" stroke="{stroke}" '
               f'stroke-width="{n(width)}"', **kw)


def line(x1, y1, x2, y2, stroke, width, cap="round", **kw):
    return tag("line", f'x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
               f'stroke-width="{n(width)}" stroke-linecap="{cap}"', **kw)


def rect(x, y, w, h, **kw):
    return tag("rect", f'x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"', **kw)


def circle(cx, cy, r, **kw):
    return tag("circle", f'cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"', **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return tag("ellipse", f'cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"', **kw)


def blob(rng, cx, cy, r, wobble=0.18, count=22, squash=1.0):
    """An irregular round outline: a circle whose radius wanders smoothly."""
    waves = [(rng.uniform(0, 2 * math.pi), k, rng.uniform(0.4, 1.0) / k) for k in (2, 3, 5, 7)]
    total = sum(a for _, _, a in waves)
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        wander = sum(a * math.sin(k * t + p) for p, k, a in waves) / total
        rr = r * (1 + wobble * wander)
        out.append((cx + rr * math.cos(t), cy + rr * math.sin(t) * squash))
    return out
