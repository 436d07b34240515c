"""The SVG elements every sprite script writes: plain shapes that SDL_image's rasteriser draws.

Keyword attributes take SVG names with underscores (fill_opacity="0.5"); reals are written with
at most two decimals.
"""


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
