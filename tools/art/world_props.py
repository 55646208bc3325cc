"""Obstacle props of the backgrounds of worlds 2 to 4, drawn at 100 px a world unit with the foot at (0, 0): the
bottom edge of the blocked rectangle. Each takes the width of its rectangle in art units, so that the picture
covers what the path grid blocks. Water pools are flat and lie on the ground over their whole rectangle."""

import math

from arena import flat
from cel import form, limb, raw, group, shadow, INK


def crates(w, wood="#a25a32", band="#6b3e46"):
    s = w / 150.0
    box = lambda x, y, size: [form("M%g %g L%g %g L%g %g L%g %gZ" % (  # noqa: E731
        x - size, y, x - size, y - 2 * size, x + size, y - 2 * size, x + size, y), wood, ink=8),
        raw('<path d="M%g %g L%g %g M%g %g L%g %g" fill="none" stroke="%s" stroke-width="5"/>' % (
            x - size + 6, y - 6, x + size - 6, y - 2 * size + 6, x - size + 6, y - 2 * size + 6, x + size - 6, y - 6,
            band))]
    return [shadow(80 * s, 16 * s)] + box(-34 * s, 0, 36 * s) + box(36 * s, 0, 34 * s) + box(-4 * s, -72 * s, 32 * s)


def boulder(w, body, light):
    s = w / 100.0
    d = ("M%g 0 L%g %g L%g %g L%g %g L%g %g L%g %g Q0 %g %g 0Z"
         % (-50 * s, -54 * s, -40 * s, -30 * s, -96 * s, 18 * s, -104 * s, 50 * s, -60 * s, 52 * s, -10 * s,
            10 * s, -50 * s))
    return [shadow(62 * s, 14 * s, 0, -2), form(d, body, ink=9),
            raw('<path d="M%g %g L%g %g L%g %g L%g %gZ" fill="%s"/>' % (-40 * s, -56 * s, -22 * s, -90 * s,
                                                                      14 * s, -94 * s, 0, -56 * s, light)),
            raw('<path d="M%g %g L%g %g M%g %g L%g %g" fill="none" stroke="%s" stroke-width="4"/>' % (
                14 * s, -52 * s, 24 * s, -20 * s, -20 * s, -36 * s, -28 * s, -12 * s, INK))]


def ledge(w, body, light, h):
    """A low shelf of rock, w wide and at most h high (about 0.45 w when that fits), with two loose stones at its
    foot: the field's corner. Its top stays below the walkable row behind it, whose feet it must not hide."""
    s = w / 100.0
    t = min(s, h / 46.0)
    top = [(-50, -6), (-47, -30), (-36, -38), (-26, -36), (-14, -44), (0, -42), (12, -46), (26, -40), (38, -44),
           (50, -38), (54, -8)]
    d = "M%g 0 " % (-50 * s) + " ".join("L%g %g" % (x * s, y * t) for x, y in top) + " Q0 %g %g 0Z" % (4 * t, -50 * s)
    cap = "M%g %g " % (-44 * s, -31 * t) + " ".join("L%g %g" % (x * s, (y + 7) * t) for x, y in top[2:-1]) + \
        " L%g %g Z" % (46 * s, -28 * t)
    cracks = " ".join("M%g %g L%g %g" % (x * s, y0 * t, (x + dx) * s, y1 * t)
                      for x, y0, dx, y1 in ((-30, -30, -4, -10), (-4, -34, 5, -14), (22, -32, -3, -8),
                                            (40, -30, 4, -12)))
    stone = "M-18 0 L-12 -16 L4 -20 L18 -8 L16 2Z"
    return [shadow(56 * s, 9 * t, 0, -2), form(d, body, ink=9), raw('<path d="%s" fill="%s"/>' % (cap, light)),
            raw('<path d="%s" fill="none" stroke="%s" stroke-width="4"/>' % (cracks, INK)),
            group("translate(%g 6) scale(1.3)" % (-40 * s), [form(stone, body, ink=7)]),
            group("translate(%g 8)" % (-20 * s), [form(stone, light, ink=6)])]


def ore_rock(w):
    items = boulder(w, "#8a7aa8", "#b5a6c8")
    s = w / 100.0
    for x, y, r in ((-18, -40, 0), (16, -66, 24), (30, -30, -18)):
        items.append(group("translate(%g %g) rotate(%g) scale(%g)" % (x * s, y * s, r, s), [
            form("M0 -26 L10 -6 L0 8 L-10 -6Z", "#c4f53a", ink=5, with_rim=False)]))
    return items


def mine_cart(w):
    s = w / 150.0
    wheel = lambda x: [raw('<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="6"/>' % (  # noqa: E731
        x, -18 * s, 17 * s, "#51436b", INK, )), raw('<circle cx="%g" cy="%g" r="5" fill="#9aa3b5"/>' % (x, -18 * s))]
    return ([shadow(84 * s, 16 * s), raw('<path d="M%g -2 L%g -2" fill="none" stroke="%s" stroke-width="8"/>'
                                          '<path d="M%g -2 L%g -2" fill="none" stroke="#9aa3b5" stroke-width="3"/>'
                                          % (-80 * s, 80 * s, INK, -80 * s, 80 * s))]
            + wheel(-40 * s) + wheel(40 * s)
            + [form("M%g %g L%g %g L%g %g L%g %gZ" % (-70 * s, -100 * s, 70 * s, -100 * s, 56 * s, -28 * s, -56 * s,
                                                    -28 * s), "#9a5a52", ink=9),
               raw('<path d="M%g %g L%g %g" fill="none" stroke="#6b3e46" stroke-width="6"/>' % (
                   -64 * s, -70 * s, 64 * s, -70 * s)),
               form("M%g %g Q%g %g %g %g Q%g %g %g %gZ" % (-62 * s, -100 * s, -30 * s, -140 * s, 0, -118 * s,
                                                          30 * s, -144 * s, 62 * s, -100 * s), "#8a7aa8", ink=7)])


def timber(w):
    """A mine's timber frame: two props and a beam."""
    s = w / 100.0
    return [shadow(60 * s, 12 * s), limb("M%g 0 L%g %g" % (-40 * s, -38 * s, -170 * s), 20, "#8a4a2e", far_side=True),
            limb("M%g 0 L%g %g" % (40 * s, 38 * s, -170 * s), 20, "#8a4a2e"),
            form("M%g %g L%g %g L%g %g L%g %gZ" % (-58 * s, -186 * s, 58 * s, -186 * s, 58 * s, -160 * s, -58 * s,
                                                  -160 * s), "#a25a32", ink=8),
            form("M-12 -160 L12 -160 L10 -132 L-10 -132Z", "#ffc533", ink=5)]


def stump(w):
    """A cypress stump with its knees poking out of the mud."""
    s = w / 100.0
    items = [shadow(60 * s, 14 * s)]
    for x, h in ((-44, 26), (40, 34), (-20, 18)):
        items.append(form("M%g 0 L%g %g Q%g %g %g %g L%g 0Z" % (
            (x - 8) * s, (x - 5) * s, -h * s, x * s, -(h + 10) * s, (x + 5) * s, -h * s, (x + 8) * s), "#7d5448",
            ink=6))
    items += [form("M%g 0 Q%g %g %g %g L%g %g L%g %g L%g %g Q%g %g %g 0Z" % (
        -36 * s, -20 * s, -40 * s, -24 * s, -130 * s, -8 * s, -150 * s, 14 * s, -136 * s, 22 * s, -44 * s, 24 * s,
        -20 * s, 36 * s), "#8a5a4a", ink=9),
        raw('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#8fcf5a" stroke-width="7"/>' % (
            -22 * s, -120 * s, -30 * s, -84 * s, -18 * s, -60 * s))]
    return items


def boat(w):
    s = w / 200.0
    return [shadow(100 * s, 16 * s),
            form("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %gZ" % (
                -100 * s, -56 * s, -60 * s, 4 * s, 40 * s, -4 * s, 100 * s, -70 * s, 10 * s, -40 * s, -100 * s,
                -56 * s), "#9a5a52", ink=9),
            raw('<path d="M%g %g L%g %g M%g %g L%g %g" fill="none" stroke="#6b3e46" stroke-width="5"/>' % (
                -80 * s, -40 * s, 70 * s, -46 * s, -40 * s, -48 * s, -36 * s, -14 * s)),
            limb("M%g %g L%g %g" % (20 * s, -30 * s, 70 * s, -130 * s), 8, "#b5713f")]


def shore(rx, ry, cy, out, wobble, seed):
    """A closed, smoothly wobbling outline around a rounded rectangle of half sizes rx, ry, pushed outwards by
    `out` plus up to `wobble`, so that it never cuts into the rectangle's corner cells."""
    r = 40.0
    pts = []
    n = 36
    for i in range(n):
        t = 2 * math.pi * i / n
        cx, cy_ = math.cos(t), math.sin(t)
        # The point on the rounded rectangle's edge in this direction, then outwards along it.
        ex = max(min(cx * 1e4, rx - r), -(rx - r))
        ey = max(min(cy_ * 1e4, ry - r), -(ry - r))
        push = r + out + wobble * (0.5 + 0.35 * math.sin(3 * t + seed) + 0.15 * math.sin(7 * t + 2 * seed))
        pts.append((ex + cx * push, cy + ey + cy_ * push))
    d = "M%.1f %.1f" % ((pts[-1][0] + pts[0][0]) / 2, (pts[-1][1] + pts[0][1]) / 2)
    for i, p in enumerate(pts):
        q = pts[(i + 1) % n]
        d += " Q%.1f %.1f %.1f %.1f" % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


def pool(wdt, hgt, seed=0):
    """Water filling a rectangle of wdt x hgt art units, foot at its bottom edge; a muddy bank just outside it."""
    cy, rx, ry = -hgt / 2.0, wdt / 2.0, hgt / 2.0
    bank = shore(rx, ry, cy, 16, 22, seed)
    water = shore(rx, ry, cy, 4, 18, seed + 1)
    deep = shore(rx * 0.6, ry * 0.5, cy, 0, 10, seed + 2)
    grad = ('<linearGradient id="pool%d" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="0">'
            '<stop offset="0" stop-color="#2c4a6a"/><stop offset="1" stop-color="#3d7f8f"/></linearGradient>'
            % (seed, -hgt))
    shine = "".join('<path d="M%g %g l%g 0" fill="none" stroke="#9fd8d0" stroke-width="4" opacity="0.6"/>'
                    % (-rx * 0.5 + i * rx * 0.35, -hgt * (0.3 + 0.18 * (i % 3)), rx * 0.25) for i in range(3))
    pads = "".join('<ellipse cx="%g" cy="%g" rx="14" ry="6" fill="#8fcf5a" stroke="%s" stroke-width="3"/>'
                   % (rx * math.cos(a) * 0.7, cy + ry * math.sin(a) * 0.6, INK) for a in (0.6, 2.5, 4.2))
    reeds = [limb("M%g %g Q%g %g %g %g" % (x, y, x + 3, y - 20, x + 8 - 4 * k, y - 40 - 8 * k), 5, "#6a8a4a")
             for k, (x, y) in enumerate(((-rx + 6, cy - ry * 0.2), (-rx + 16, cy + ry * 0.1),
                                         (rx - 10, cy - ry * 0.5)))]
    return [flat('<path d="%s" fill="#4a4034" opacity="0.6"/>' % bank),
            flat('<path d="%s" fill="url(#pool%d)" stroke="%s" stroke-width="5"/>' % (water, seed, INK), [grad]),
            flat('<path d="%s" fill="#24384e" opacity="0.35"/>' % deep),
            raw(shine + pads)] + reeds


def ruin(w):
    """A burnt house front: a broken wall with a glowing window."""
    s = w / 200.0
    return [shadow(104 * s, 16 * s),
            form("M%g 0 L%g %g L%g %g L%g %g L%g %g L%g %g L%g 0Z" % (
                -100 * s, -100 * s, -190 * s, -40 * s, -220 * s, 10 * s, -160 * s, 50 * s, -176 * s, 100 * s,
                -120 * s, 100 * s), "#63326c", ink=9),
            form("M%g %g L%g %g L%g %g L%g %gZ" % (-60 * s, -130 * s, -20 * s, -130 * s, -20 * s, -80 * s, -60 * s,
                                                  -80 * s), "#ffa726", ink=6, with_rim=False),
            form("M%g 0 L%g %g L%g %g L%g 0Z" % (20 * s, 20 * s, -90 * s, 64 * s, -90 * s, 64 * s), "#351c40",
                 ink=6, with_rim=False),
            raw('<path d="M%g %g L%g %g M%g %g L%g %g" fill="none" stroke="%s" stroke-width="5"/>' % (
                -84 * s, -40 * s, -10 * s, -44 * s, 76 * s, -60 * s, 92 * s, -100 * s, INK))]


def flame(x, y, s):
    return group("translate(%g %g) scale(%g)" % (x, y, s), [
        form("M-20 0 Q-30 -30 -10 -56 Q-8 -30 4 -34 Q0 -60 16 -80 Q22 -40 30 -30 Q34 -10 20 0Z", "#ffa726", ink=6),
        raw('<path d="M-8 -4 Q-12 -22 0 -36 Q4 -18 12 -14 Q14 -4 8 -4Z" fill="#ffe26c"/>')])


def burning_barrel(w):
    s = w / 100.0
    return [shadow(50 * s, 12 * s),
            form("M%g 0 Q%g %g %g %g L%g %g Q%g %g %g 0 Q0 %g %g 0Z" % (
                -32 * s, -44 * s, -44 * s, -32 * s, -88 * s, 32 * s, -88 * s, 44 * s, -44 * s, 32 * s, 11 * s,
                -32 * s), "#51436b", ink=9),
            raw('<path d="M%g %g Q0 %g %g %g" fill="none" stroke="#bd5532" stroke-width="7"/>' % (
                -38 * s, -22 * s, -11 * s, 38 * s, -22 * s)),
            flame(0, -86 * s, 1.2 * s)]


def cart_wreck(w):
    """A burnt cart on its side, still smouldering."""
    s = w / 200.0
    return [shadow(100 * s, 18 * s),
            form("M%g %g L%g %g L%g %g L%g %gZ" % (-96 * s, -20 * s, 90 * s, -6 * s, 84 * s, -80 * s, -92 * s,
                                                  -96 * s), "#6b3e46", ink=9),
            raw('<path d="M%g %g L%g %g M%g %g L%g %g" fill="none" stroke="%s" stroke-width="5"/>' % (
                -86 * s, -58 * s, 80 * s, -44 * s, -30 * s, -90 * s, -28 * s, -16 * s, INK)),
            raw('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="14"/>'
                '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#85494f" stroke-width="7"/>' % (
                    40 * s, -40 * s, 36 * s, INK, 40 * s, -40 * s, 36 * s)),
            flame(-40 * s, -92 * s, 0.8 * s), flame(60 * s, -76 * s, 0.6 * s)]


def coffins(w):
    s = w / 95.0
    coffin = "M-18 0 L-24 -60 L-14 -84 L14 -84 L24 -60 L18 0Z"
    return [shadow(76 * s, 14 * s),
            group("translate(%g 0) rotate(-8) scale(%g)" % (-36 * s, s * 1.1), [form(coffin, "#8a4a2e", ink=8)]),
            group("translate(%g 0) rotate(6) scale(%g)" % (30 * s, s), [form(coffin, "#9a5a52", ink=8)]),
            group("translate(%g %g) rotate(84) scale(%g)" % (-4 * s, -20 * s, s * 0.9),
                  [form(coffin, "#6b3e46", ink=8)])]
