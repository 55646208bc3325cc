"""Cel-shaded SVG pieces from plain outlines.

A solid form is written once, as its outline and base colour, and painted three times: a fat ink stroke, a warm
rim colour, then a hard-step radial gradient (base, then a one-pixel step to shade) on a copy shrunk towards the
bottom right, so that the rim shows on the lit top-left edge. A limb is a polyline painted as ink, shade and a
thinner, offset base stroke. Everything else (eyes, teeth, stitches) is written as plain SVG.

Coordinates are in art units, y down, with the figure's origin between its feet. A piece is cropped to its own
bounds through the viewBox, so it keeps the figure's coordinates, and its sidecar names the pivot as a fraction
from the bottom left. The rasteriser knows no text, filters, masks, clips or <use>: none are written.
"""

import json
import math
import os
import re

INK = "#24142b"
TINT = "#3a1c5e"
RIM_SCREEN = (0xB8, 0x80, 0x47)


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def shade(c):
    """The shade side of a colour: 34 % of the tint, never black."""
    return mix(c, TINT, 0.34)


def far(c):
    """Far limbs sit back: a fifth of the tint."""
    return mix(c, TINT, 0.2)


def rim(c):
    """The warm rim: the base screened with a warm amber."""
    a = rgb(c)
    return hexc(tuple(255 - (255 - x) * (255 - y) / 255 for x, y in zip(a, RIM_SCREEN)))


# ---- bounds -------------------------------------------------------------------------------------------------

_TOKEN = re.compile(r"[MLHVQCZmlhvqcz]|-?\d*\.?\d+(?:e-?\d+)?")


def path_points(d):
    """Points on the path (ends and curve samples), enough for bounds."""
    tokens = _TOKEN.findall(d)
    pts = []
    i = 0
    cmd = None
    x = y = sx = sy = 0.0

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "M" or c == "L":
            x, y = ox + num(), oy + num()
            if c == "M":
                sx, sy = x, y
                cmd = "l" if rel else "L"
            pts.append((x, y))
        elif c == "H":
            x = ox + num()
            pts.append((x, y))
        elif c == "V":
            y = oy + num()
            pts.append((x, y))
        elif c == "Q":
            x1, y1, x2, y2 = ox + num(), oy + num(), ox + num(), oy + num()
            for k in range(1, 9):
                t = k / 8
                pts.append(((1 - t) ** 2 * x + 2 * (1 - t) * t * x1 + t * t * x2,
                            (1 - t) ** 2 * y + 2 * (1 - t) * t * y1 + t * t * y2))
            x, y = x2, y2
        elif c == "C":
            x1, y1, x2, y2, x3, y3 = [v + o for v, o in zip([num() for _ in range(6)], [ox, oy] * 3)]
            for k in range(1, 11):
                t = k / 10
                u = 1 - t
                pts.append((u ** 3 * x + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3,
                            u ** 3 * y + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3))
            x, y = x3, y3
        else:
            raise ValueError("unsupported path command " + cmd)
    return pts


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


class Affine:
    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def __mul__(self, o):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = o.m
        return Affine(a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)

    def apply(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def parse_transform(text):
    m = Affine()
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = [float(s) for s in re.split(r"[ ,]+", args.strip()) if s]
        if name == "translate":
            m = m * Affine(e=v[0], f=v[1] if len(v) > 1 else 0.0)
        elif name == "scale":
            m = m * Affine(a=v[0], d=v[1] if len(v) > 1 else v[0])
        elif name == "rotate":
            r = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) == 3 else (0.0, 0.0)
            m = m * Affine(e=cx, f=cy) * Affine(math.cos(r), math.sin(r), -math.sin(r), math.cos(r)) * Affine(e=-cx, f=-cy)
        elif name == "matrix":
            m = m * Affine(*v)
    return m


def _element_points(svg):
    """Rough bounds of plain SVG text: paths, ellipses, circles, rects and polygons with their strokes."""
    pts = []
    for tag in re.finditer(r"<(path|ellipse|circle|rect)\b([^>]*)>", svg):
        attrs = dict(re.findall(r'([\w-]+)="([^"]*)"', tag.group(2)))
        sw = float(attrs.get("stroke-width", 0)) / 2 if attrs.get("stroke", "none") != "none" else 0.0
        if tag.group(1) == "path":
            local = path_points(attrs["d"])
        elif tag.group(1) == "rect":
            x, y, w, h = (float(attrs.get(k, 0)) for k in ("x", "y", "width", "height"))
            local = [(x, y), (x + w, y + h)]
        else:
            cx, cy = float(attrs.get("cx", 0)), float(attrs.get("cy", 0))
            rx = float(attrs.get("rx", attrs.get("r", 0)))
            ry = float(attrs.get("ry", attrs.get("r", 0)))
            local = [(cx - rx, cy - ry), (cx + rx, cy + ry), (cx - rx, cy + ry), (cx + rx, cy - ry)]
        m = parse_transform(attrs.get("transform"))
        for px, py in local:
            for dx, dy in ((-sw, -sw), (sw, sw), (-sw, sw), (sw, -sw)):
                pts.append(m.apply((px + dx, py + dy)))
    return pts


# ---- forms --------------------------------------------------------------------------------------------------

class Item:
    """A piece of a picture: its SVG text, gradient definitions and the points its bounds cover."""

    def __init__(self, svg, defs=(), points=None):
        self.svg = svg
        self.defs = list(defs)
        self.points = points if points is not None else _element_points(svg)


_serial = [0]


def _gradient_id():
    _serial[0] += 1
    return "cel%d" % _serial[0]


def cel_gradient(box, base, shade_colour=None):
    """A hard-step radial gradient centred up and forward on the form."""
    x0, y0, x1, y1 = box
    w, h = max(x1 - x0, 1.0), max(y1 - y0, 1.0)
    cx, cy = (x0 + x1) / 2 + 0.16 * w, (y0 + y1) / 2 - 0.2 * h
    sx, sy = 0.72 * w, 0.72 * h
    step = 0.75 + 1.0 / max(sx, sy)
    gid = _gradient_id()
    text = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            'gradientTransform="translate(%.1f %.1f) scale(%.1f %.1f)">'
            '<stop offset="0.75" stop-color="%s"/><stop offset="%.3f" stop-color="%s"/></radialGradient>'
            % (gid, cx, cy, sx, sy, base, step, shade_colour or shade(base)))
    return gid, text


def form(d, base, ink=15, with_rim=True, far_side=False, shade_colour=None, rim_colour=None, inset=5.0):
    """A solid form: ink outline, rim, then its cel gradient shrunk towards the bottom right."""
    if far_side:
        base = far(base)
    pts = path_points(d)
    box = bounds(pts)
    gid, grad = cel_gradient(box, base, shade_colour)
    x0, y0, x1, y1 = box
    parts = ['<path d="%s" fill="%s" stroke="%s" stroke-width="%g"/>' % (d, INK, INK, ink)]
    if with_rim:
        sx = max((x1 - x0 - inset) / max(x1 - x0, 1.0), 0.5)
        sy = max((y1 - y0 - inset) / max(y1 - y0, 1.0), 0.5)
        parts.append('<path d="%s" fill="%s"/>' % (d, rim_colour or rim(base)))
        parts.append('<path d="%s" fill="url(#%s)" transform="matrix(%.3f 0 0 %.3f %.1f %.1f)"/>'
                     % (d, gid, sx, sy, x1 * (1 - sx), y1 * (1 - sy)))
    else:
        parts.append('<path d="%s" fill="url(#%s)"/>' % (d, gid))
    half = ink / 2
    outer = [(x0 - half, y0 - half), (x1 + half, y1 + half)]
    return Item("".join(parts), [grad], outer)


def limb(d, width, base, far_side=False):
    """A limb or tube: ink, shade, then a thinner base stroke nudged up and forward."""
    if far_side:
        base = far(base)
    inner = round(width * 0.37)
    nudge = "translate(3 -4)" if width >= 39 else "translate(2 -3)"
    svg = ('<path d="{d}" fill="none" stroke="{ink}" stroke-width="{w}"/>'
           '<path d="{d}" fill="none" stroke="{s}" stroke-width="{m}"/>'
           '<path d="{d}" fill="none" stroke="{b}" stroke-width="{i}" transform="{n}"/>'
           ).format(d=d, ink=INK, w=width, s=shade(base), m=width - 15, b=base, i=inner, n=nudge)
    x0, y0, x1, y1 = bounds(path_points(d))
    half = width / 2
    return Item(svg, [], [(x0 - half, y0 - half), (x1 + half, y1 + half)])


def raw(svg):
    return Item(svg)


def group(transform, items):
    """Items under one transform; their bounds follow it."""
    m = parse_transform(transform)
    pts = []
    for it in items:
        for p in it.points:
            pts.append(m.apply(p))
    defs = [d for it in items for d in it.defs]
    return Item('<g transform="%s">%s</g>' % (transform, "".join(it.svg for it in items)), defs, pts)


def shadow(rx, ry, cx=0.0, cy=0.0):
    """The two shadow ellipses every unit stands on."""
    return raw('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#2a1238" opacity="0.16"/>'
               '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#2a1238" opacity="0.32"/>'
               % (cx, cy, rx, ry, cx, cy, rx * 0.78, ry * 0.7))


# ---- output -------------------------------------------------------------------------------------------------

def write_piece(path, items, pivot, pixels_per_unit, note, pad=2.0, box=None, size=None, border=None):
    """Writes <path>.svg cropped to the items' bounds (or `box`), and <path>.sprite.json with the pivot.
    `pivot` is in art units; `size` stretches the drawn sprite (reference pixels), for soft far layers."""
    if box is None:
        x0, y0, x1, y1 = bounds([p for it in items for p in it.points])
        x0, y0, x1, y1 = math.floor(x0 - pad), math.floor(y0 - pad), math.ceil(x1 + pad), math.ceil(y1 + pad)
    else:
        x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    defs = "".join(d for it in items for d in it.defs)
    body = "".join(it.svg for it in items)
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%g %g %g %g">\n'
           '  <!-- %s -->\n  <defs>%s</defs>\n  <g stroke-linejoin="round" stroke-linecap="round">%s</g>\n</svg>\n'
           % (w, h, x0, y0, w, h, note, defs, body))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".svg", "w") as f:
        f.write(svg)
    px = (pivot[0] - x0) / w
    py = (y1 - pivot[1]) / h
    sidecar = {"pivot": {"x": round(px, 4), "y": round(py, 4)}, "pixelsPerUnit": pixels_per_unit}
    if size:
        sidecar["width"], sidecar["height"] = size
    if border:
        sidecar["border"] = dict(zip("xyzw", border))  # left, bottom, right, top in reference pixels
    with open(path + ".sprite.json", "w") as f:
        f.write(json.dumps(sidecar) + "\n")
    return {"file": path, "size": (w, h), "pivot": (round(px, 4), round(py, 4)), "ppu": pixels_per_unit}
