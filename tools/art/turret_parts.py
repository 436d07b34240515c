"""Shapes shared by the turret and projectile sprites: SVG writing, lit plates, barrels, guns.

Every part is drawn in a frame of reference with the sprite's pivot at (0, 0) and +x forward
(the direction the sprite faces), so muzzle points of the weapon tables can be used as they are.
Light falls from the lower left (+y is down): a plate's lower and rear (-x) edges get a light
inner line, its upper and front edges a dark one.
"""
import math
from dataclasses import dataclass
from pathlib import Path

from svg_shapes import circle, ellipse, line, n, polyline, pts, rect, tag

OUTLINE = "#1e1f1c"


# ---------------------------------------------------------------------------------------------
# Colours


def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b; both '#rrggbb'."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


@dataclass(frozen=True)
class Look:
    """One part's colours: its face, the lit and shaded inner edges, the outline."""
    base: str
    light: str
    dark: str
    line: str = OUTLINE

    @staticmethod
    def of(base, line=OUTLINE, lift=0.38, drop=0.32):
        return Look(base, mix(base, "#ffffff", lift), mix(base, "#000000", drop), line)

    def lighter(self, t):
        return Look.of(mix(self.base, "#ffffff", t), self.line)

    def darker(self, t):
        return Look.of(mix(self.base, "#000000", t), self.line)


GUNMETAL = Look.of("#4d524f")


# ---------------------------------------------------------------------------------------------
# SVG writing


def polygon(points, **kw):
    kw.setdefault("stroke_linejoin", "round")
    return tag("polygon", f'points="{pts(points)}"', **kw)


def write_strip(folder, name, w, h, frames, pivot, notes=()):
    """Writes a strip of len(frames) cells of w x h px; each frame is (description, elements)
    drawn around the pivot (ox, oy), which is the local (0, 0). `notes` go into the header
    comment. Returns the sprite's sprites.json line."""
    ox, oy = pivot
    count = len(frames)
    plural = "frame" if count == 1 else "frames"
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- {name}: {count} {plural} of {w} x {h} px, left to right; pivot ({n(ox)}, {n(oy)})."]
    out += [f"     {note}" for note in notes]
    out[-1] += " -->"
    out.append(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * count}" height="{h}" '
               f'viewBox="0 0 {w * count} {h}">')
    for i, (desc, elements) in enumerate(frames):
        out.append(f"  <!-- frame {i}: {desc} -->")
        out.append(f'  <g transform="translate({n(w * i + ox)},{n(oy)})" id="{name}_{i}">')
        out += ["    " + e for e in elements]
        out.append("  </g>")
    out.append("</svg>")
    (Path(folder) / f"{name}.svg").write_text("\n".join(out) + "\n", encoding="utf-8")
    return (f'"{name}": {{"w": {w}, "h": {h}, "frames": {count}, '
            f'"ox": {n(ox)}, "oy": {n(oy)}}},')


# ---------------------------------------------------------------------------------------------
# Geometry


def signed_area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


def inset_polygon(points, d):
    """The outline moved d px inwards (edge lines shifted and re-intersected)."""
    m = len(points)
    turn = 1 if signed_area(points) > 0 else -1
    shifted = []
    for i in range(m):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % m]
        length = math.hypot(x2 - x1, y2 - y1) or 1
        nx, ny = -(y2 - y1) / length * turn, (x2 - x1) / length * turn  # inward normal
        shifted.append(((x1 + nx * d, y1 + ny * d), (x2 + nx * d, y2 + ny * d)))
    out = []
    for i in range(m):
        (a1, a2), (b1, b2) = shifted[i - 1], shifted[i]
        dax, day = a2[0] - a1[0], a2[1] - a1[1]
        dbx, dby = b2[0] - b1[0], b2[1] - b1[1]
        den = dax * dby - day * dbx
        if abs(den) < 1e-9:
            out.append(b1)
            continue
        t = ((b1[0] - a1[0]) * dby - (b1[1] - a1[1]) * dbx) / den
        out.append((a1[0] + dax * t, a1[1] + day * t))
    return out


def lit_runs(points):
    """Splits a closed outline into runs of edges facing the light (lower left) and the rest.
    Returns (lit polylines, shaded polylines)."""
    m = len(points)
    turn = 1 if signed_area(points) > 0 else -1
    kinds = []
    for i in range(m):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % m]
        nx, ny = (y2 - y1) * turn, -(x2 - x1) * turn  # outward normal
        kinds.append(ny - nx > 0)
    start = next((i for i in range(m) if kinds[i] != kinds[i - 1]), 0)
    lit, shade = [], []
    for k in range(m):
        i = (start + k) % m
        run = lit if kinds[i] else shade
        a, b = points[i], points[(i + 1) % m]
        if k and kinds[i] == kinds[(i - 1) % m]:
            run[-1].append(b)
        else:
            run.append([a, b])
    return lit, shade


def arc(cx, cy, r, a0, a1, steps=None):
    """Points of a circular arc, angles in degrees (0 = +x, 90 = +y, i.e. down)."""
    steps = steps or max(4, int(abs(a1 - a0) / 12))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def rounded_box(x0, y0, x1, y1, r, steps=3):
    """A rectangle outline with rounded corners as a polygon."""
    out = []
    for cx, cy, a in ((x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180),
                      (x1 - r, y0 + r, 270)):
        out += arc(cx, cy, r, a, a + 90, steps)
    return out


def mirror(half):
    """A shape symmetric about the x axis from its upper half (points from rear to front,
    y <= 0); the lower half is added in reverse order."""
    return half + [(x, -y) for x, y in reversed(half) if y != 0]


# ---------------------------------------------------------------------------------------------
# Parts


def plate(points, look, width=1.1, edge=1.3):
    """An armour plate: face, outline, a light inner line on its lit edges and a dark one on
    the others."""
    out = [polygon(points, fill=look.base, stroke=look.line, stroke_width=width)]
    inner = inset_polygon(points, width / 2 + edge / 2 + 0.15)
    lit, shade = lit_runs(inner)
    out += [polyline(r, look.dark, edge) for r in shade]
    out += [polyline(r, look.light, edge) for r in lit]
    return out


def disc(cx, cy, r, look, width=1.0, edge=1.1):
    """A round part (cupola, ring, drum) lit from the lower left."""
    ri = r - width / 2 - edge / 2 - 0.1
    return [circle(cx, cy, r, fill=look.base, stroke=look.line, stroke_width=width),
            polyline(arc(cx, cy, ri, 225, 405), look.dark, edge),
            polyline(arc(cx, cy, ri, 45, 225), look.light, edge)]


def tube(x0, x1, s, w, look, width=0.9):
    """A round tube along x whose outline spans x0..x1 and s - w/2 .. s + w/2 exactly."""
    h = width / 2
    out = [rect(x0 + h, s - w / 2 + h, x1 - x0 - width, w - width, fill=look.base,
                stroke=look.line, stroke_width=width)]
    if w >= 2.4:
        band = min(1.2, max(0.6, w * 0.2))
        y_lit = s + w / 2 - width - band / 2 - 0.05
        y_dark = s - w / 2 + width + band / 2 + 0.05
        out.append(line(x0 + width + 0.4, y_dark, x1 - width - 0.4, y_dark, look.dark, band, "butt"))
        out.append(line(x0 + width + 0.4, y_lit, x1 - width - 0.4, y_lit, look.light, band, "butt"))
    return out


def barrel(end, s, length, w, look, brake=None, sleeve=None, tip=1.4):
    """A gun barrel whose muzzle face is exactly at x = end, centred on y = s.
    brake: (length, width) of a muzzle brake at the end, with slots.
    sleeve: (from end, length, width) of a fume extractor or thermal sleeve collar.
    tip: width of the dark muzzle band (drawn when there is no brake)."""
    out = tube(end - length, end, s, w, look)
    if sleeve:
        back, slen, sw = sleeve
        out += tube(end - back - slen, end - back, s, sw, look)
    if brake:
        blen, bw = brake
        out += tube(end - blen, end, s, bw, look.darker(0.1))
        for k in (0.3, 0.62):
            x = end - blen * k
            out.append(line(x, s - bw / 2 + 0.6, x, s + bw / 2 - 0.6, look.line, 0.8, "butt"))
    elif tip:
        out.append(rect(end - tip - 0.45, s - w / 2 + 0.45, tip, w - 0.9, fill=look.darker(0.35).base))
    return out


def pintle_mg(tip_x, tip_y, look, mount=True):
    """The small machine gun whose muzzle is exactly at (tip_x, tip_y): receiver, barrel and,
    for a roof gun, the round pintle mount."""
    out = []
    if mount:
        out += disc(tip_x - 7.2, tip_y, 2.1, look.lighter(0.15), width=0.8, edge=0.7)
    out += tube(tip_x - 9, tip_x - 3.4, tip_y, 2.6, look)
    out += tube(tip_x - 3.6, tip_x, tip_y, 1.3, look.darker(0.4), width=0.7)
    return out


def hatch_seat(r, look):
    """The ring the observation hatch (drawn by the game over the pivot) sits in."""
    return [circle(0, 0, r, fill=look.darker(0.18).base, stroke=look.line, stroke_width=0.9)]


def rivets(points, look, r=0.65):
    return [circle(x, y, r, fill=look.dark, stroke=look.line, stroke_width=0.4) for x, y in points]
