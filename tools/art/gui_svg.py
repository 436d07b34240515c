"""SVG building blocks for the screen sprites: elements, bevelled plates and stroked letters.

Used by gui.py and gui_title.py. Everything is plain shapes that SDL_image's rasteriser draws.
"""
import math

from svg_shapes import circle, ellipse, line, n, polygon, polyline, pts, rect, tag


# ---------------------------------------------------------------------------------------------
# Elements


def path_of(loops, **kw):
    """A path of closed polygon loops; with fill_rule='evenodd' inner loops become holes."""
    d = " ".join("M" + " L".join(f"{n(x)},{n(y)}" for x, y in loop) + " Z" for loop in loops)
    return tag("path", f'd="{d}"', **kw)


def group(elements, transform=None):
    head = f'<g transform="{transform}">' if transform else "<g>"
    return head + "".join(elements) + "</g>"


# ---------------------------------------------------------------------------------------------
# Geometry


def arc(cx, cy, rx, ry, a0, a1, steps=None):
    """Points along an ellipse from angle a0 to a1 (degrees, y down, so positive is clockwise)."""
    steps = steps or max(2, int(abs(a1 - a0) / 7.5))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def round_rect_run(x, y, w, h, r, a0, a1):
    """Points along a rounded rectangle's outline from corner angle a0 to a1 (a0 < a1, degrees).

    Angle 0 to 90 walks the lower-right corner, 90 to 180 the lower-left, 180 to 270 the
    upper-left, 270 to 360 the upper-right; the straight sides lie between the corners.
    """
    r = max(0.01, min(r, w / 2, h / 2))
    centres = [(x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)]
    out, s = [], a0
    while s < a1 - 1e-9:
        q = math.floor(s / 90 + 1e-9)
        e = min(a1, (q + 1) * 90)
        cx, cy = centres[q % 4]
        out += arc(cx, cy, r, r, s, e, max(1, math.ceil((e - s) / 12)))
        s = e
    return out


def chamfer_points(x, y, w, h, c):
    """A rectangle with its four corners cut off at 45 degrees."""
    return [(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h),
            (x + c, y + h), (x, y + h - c), (x, y + c)]


def mirror_x(points, axis):
    return [(2 * axis - x, y) for x, y in points]


def extend(points, d):
    """The same open line, its two ends pushed out by d along their own directions."""
    (x0, y0), (x1, y1) = points[0], points[1]
    (xa, ya), (xb, yb) = points[-2], points[-1]
    l0, l1 = math.hypot(x1 - x0, y1 - y0), math.hypot(xb - xa, yb - ya)
    first = (x0 - (x1 - x0) / l0 * d, y0 - (y1 - y0) / l0 * d)
    last = (xb + (xb - xa) / l1 * d, yb + (yb - ya) / l1 * d)
    return [first] + points[1:-1] + [last]


# ---------------------------------------------------------------------------------------------
# Bevelled plates


def plate(x, y, w, h, r, bevel, face, lit, shade, edge, edge_width=1.6, lit_from=(45, 225),
          face_line=None):
    """A raised plate: dark outline, a bevel lit on one half (lower left by default), a flat face.

    lit_from is the run of corner angles that catches the light; (90, 270) lights the left half
    only, which stays right when the game mirrors the sprite top to bottom.
    """
    a0, a1 = lit_from
    outer = (x, y, w, h, r)
    inner = (x + bevel, y + bevel, w - 2 * bevel, h - 2 * bevel, max(0.5, r - bevel))
    band = round_rect_run(*outer, a0, a1) + round_rect_run(*inner, a0, a1)[::-1]
    e = [rect(x, y, w, h, rx=r, fill=shade),
         polygon(band, fill=lit),
         rect(*inner[:4], rx=inner[4], fill=face,
              stroke=face_line, stroke_width=1.0 if face_line else None),
         rect(x, y, w, h, rx=r, fill="none", stroke=edge, stroke_width=edge_width)]
    return e


def round_plate(cx, cy, r, bevel, face, lit, shade, edge, edge_width=1.6, lit_from=(45, 225),
                face_line=None):
    return plate(cx - r, cy - r, 2 * r, 2 * r, r, bevel, face, lit, shade, edge, edge_width,
                 lit_from, face_line)


def rivet(cx, cy, r, metal, dark, light):
    """A round rivet head lit from the lower left."""
    return [circle(cx, cy, r, fill=metal, stroke=dark, stroke_width=max(0.6, r * 0.35)),
            circle(cx - r * 0.3, cy + r * 0.3, r * 0.45, fill=light)]


def shadow(x, y, w, h, r, dx, dy, opacity=0.35):
    """The plate's own shadow inside the cell, thrown up and to the right."""
    return [rect(x + dx, y + dy, w, h, rx=r, fill="#000000", fill_opacity=opacity)]


# ---------------------------------------------------------------------------------------------
# Letters
#
# A letter is a list of pieces in its own ink box (0..w across, 0..h down): ("line", points) is
# stroked `t` wide with butt ends, ("fill", loops) is filled (evenodd). Drawing all pieces first
# in the outline colour, a little fatter, and then in the letter colour merges touching pieces
# into one shape, while stencil gaps between pieces stay open.


def stem(x, h, t):
    return ("line", [(x, 0), (x, h)])


def letter_pieces(ch, w, h, t, gap, stencil):
    """Pieces of one capital letter. Stencil letters break at their joins and closed counters."""
    s = t / 2
    g = gap if stencil else -s * 0.5
    if ch == "A":
        c = t * 0.55
        return [("fill", [[(0, h), (w / 2 - c, 0), (w / 2 - c + 1.1 * t, 0), (1.1 * t, h)]]),
                ("fill", [[(w, h), (w / 2 + c, 0), (w / 2 + c - 1.1 * t, 0), (w - 1.1 * t, h)]]),
                ("fill", [[(w * 0.2, h * 0.6), (w * 0.8, h * 0.6), (w * 0.86, h * 0.6 + t * 0.85),
                           (w * 0.14, h * 0.6 + t * 0.85)]])]
    if ch == "B":
        mid = h * 0.47
        r1, r2 = (mid - s) / 2, (h - s - mid) / 2
        x1, x2 = w - s - r1 - t * 0.15, w - s - r2
        top = [(t + g, s)] + arc(x1, s + r1, r1, r1, -90, 90, 16) + [(t + g, mid)]
        low = [(t + g, mid)] + arc(x2, mid + r2, r2, r2, -90, 90, 16) + [(t + g, h - s)]
        return [stem(s, h, t), ("line", top), ("line", low)]
    if ch == "C":
        return [("line", arc(w / 2, h / 2, w / 2 - s, h / 2 - s, -42, -318, 40))]
    if ch == "S":
        rx, ry = w / 2 - s, h / 4 - s / 2
        top = arc(w / 2, s + ry, rx, ry, -25, -270, 30)
        low = arc(w / 2, h - s - ry, rx, ry, -90, 155, 30)
        return [("line", top + low[1:])]
    if ch == "T":
        return [("line", [(0, s), (w, s)]), ("line", [(w / 2, t + g), (w / 2, h)])]
    if ch == "E" or ch == "F":
        arms = [("line", [(t + g, s), (w, s)]), ("line", [(t + g, h * 0.5), (w * 0.86, h * 0.5)])]
        if ch == "E":
            arms.append(("line", [(t + g, h - s), (w, h - s)]))
        return [stem(s, h, t)] + arms
    if ch == "L":
        return [stem(s, h, t), ("line", [(t + g, h - s), (w, h - s)])]
    if ch == "R":
        mid = h * 0.55
        r = (mid - s) / 2
        bowl = [(t + g, s)] + arc(w - s - r, s + r, r, r, -90, 90) + [(t + g, s + 2 * r)]
        leg = [[(w * 0.42, mid + s + g * 0.6), (w * 0.42 + 1.15 * t, mid + s + g * 0.6), (w, h),
                (w - 1.15 * t, h)]]
        return [stem(s, h, t), ("line", bowl), ("fill", leg)]
    if ch == "O":
        rx, ry = w / 2 - s, h / 2 - s
        da = math.degrees(gap / 2 / rx) if stencil else 0
        if not stencil:
            return [("line", arc(w / 2, h / 2, rx, ry, -90, 271, 48))]
        return [("line", arc(w / 2, h / 2, rx, ry, 90 + da, 270 - da, 24)),
                ("line", arc(w / 2, h / 2, rx, ry, -90 + da, 90 - da, 24))]
    if ch == "N":
        # thinner stems than the diagonal, as in most capitals, so both counters stay open
        k = t * 0.8
        d = t * 0.9
        return [("fill", [[(0, 0), (k, 0), (k, h), (0, h)]]),
                ("fill", [[(w - k, 0), (w, 0), (w, h), (w - k, h)]]),
                ("fill", [[(0, 0), (k + d, 0), (w, h), (w - k - d, h)]])]
    raise ValueError(f"no letter {ch!r}")


def draw_letters(pieces, t, outline, width, colour, extrude=None, dx=0, dy=0):
    """Elements for letter pieces: optional offset extrusion, the outline, then the letter."""
    def layer(colour_, grow, ox, oy):
        out = []
        for kind, data in pieces:
            if kind == "line":
                p = [(x + ox, y + oy) for x, y in data]
                if grow:
                    p = extend(p, grow)
                out.append(polyline(p, colour_, t + 2 * grow, stroke_linecap="butt",
                                    stroke_linejoin="miter", stroke_miterlimit=3))
            else:
                loops = [[(x + ox, y + oy) for x, y in loop] for loop in data]
                out.append(path_of(loops, fill=colour_, fill_rule="evenodd",
                                   stroke=colour_ if grow else None,
                                   stroke_width=2 * grow if grow else None,
                                   stroke_linejoin="miter" if grow else None))
        return out
    e = []
    if extrude:
        e += layer(extrude, width, dx, dy)
    e += layer(outline, width, 0, 0)
    e += layer(colour, 0, 0, 0)
    return e


def word_pieces(text, x, y, h, t, gap, spacing, widths, stencil):
    """Pieces of a word laid out from (x, y), each letter `widths[ch]` wide and h high."""
    out = []
    for ch in text:
        w = widths[ch]
        for kind, data in letter_pieces(ch, w, h, t, gap, stencil):
            if kind == "line":
                out.append((kind, [(px + x, py + y) for px, py in data]))
            else:
                out.append((kind, [[(px + x, py + y) for px, py in loop] for loop in data]))
        x += w + spacing
    return out


def word_width(text, spacing, widths):
    return sum(widths[ch] for ch in text) + spacing * (len(text) - 1)
