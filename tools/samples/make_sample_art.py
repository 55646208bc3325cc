"""Pictures of the sample and prototype scenes: pooled shapes, the paddle, ball and bricks, the bomb grid's
tiles and its blast, drawn in the game's look (ink outline, gradient face, bright top edge, gloss band).

Run from the repository root: python3 tools/samples/make_sample_art.py. Writes resources/Art/Samples/."""

import json
import os

OUT = os.path.join("resources", "Art", "Samples")
INK = "#24142b"
TINT = "#3a1c5e"
CREAM = "#fff1d0"


def rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def shade(c):
    return mix(c, TINT, 0.34)


def light(c):
    return mix(c, "#ffffff", 0.35)


class Svg:
    def __init__(self, name, w, h):
        self.name, self.w, self.h = name, w, h
        self.defs, self.body = [], []
        self.ids = 0

    def gradient(self, stops, x1, y1, x2, y2):
        self.ids += 1
        gid = "g%d" % self.ids
        s = "".join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.2f"/>' % (o, c, a) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">%s'
                         '</linearGradient>' % (gid, x1, y1, x2, y2, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        self.ids += 1
        gid = "g%d" % self.ids
        s = "".join('<stop offset="%.3f" stop-color="%s" stop-opacity="%.2f"/>' % (o, c, a) for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s'
                         '</radialGradient>' % (gid, cx, cy, r, s))
        return "url(#%s)" % gid

    def add(self, text):
        self.body.append(text)

    def write(self, pivot=(0.5, 0.5), border=None):
        with open(os.path.join(OUT, self.name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s'
                    '</defs>%s</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs), "".join(self.body)))
        side = {"pivot": {"x": pivot[0], "y": pivot[1]}}
        if border:
            side["border"] = {"x": border, "y": border, "z": border, "w": border}
        with open(os.path.join(OUT, self.name + ".sprite.json"), "w") as f:
            f.write(json.dumps(side) + "\n")


def rounded(svg, x, y, w, h, r, base, ink=5):
    """A block: ink stroke, rim, gradient face, bright top edge and a gloss band."""
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
            % (x, y, w, h, r, INK, INK, ink * 2))
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (x, y, w, h, r, shade(base)))
    face = svg.gradient([(0, light(base), 1), (0.55, base, 1), (1, shade(base), 1)], 0, y, 0, y + h)
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>'
            % (x + 2, y + 2, w - 6, h - 7, max(r - 3, 2), face))
    band = max(h * 0.18, 4)
    svg.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffffff" fill-opacity="0.32"/>'
            % (x + w * 0.14, y + h * 0.12, w * 0.6, band, band / 2))


def ball(svg, cx, cy, r, base):
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r + 4, INK))
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, shade(base)))
    face = svg.radial([(0, light(base), 1), (0.55, base, 1), (0.56, base, 1), (1, shade(base), 1)],
                      cx - r * 0.35, cy - r * 0.35, r * 1.3)
    svg.add('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx - 1, cy - 1, r - 3, face))
    svg.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.55"/>'
            % (cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.2))


def shapes():
    for name, colour in (("cube_red", "#f2415a"), ("cube_blue", "#3d9df2"), ("cube_green", "#62cc3f")):
        s = Svg(name, 80, 80)
        rounded(s, 8, 8, 64, 64, 14, colour)
        s.write()
    s = Svg("sphere", 80, 80)
    ball(s, 40, 40, 30, "#ffc533")
    s.write()


def breakout():
    s = Svg("paddle", 240, 56)
    rounded(s, 8, 8, 224, 40, 20, "#1fb5ad")
    for x in (40, 200):
        s.add('<circle cx="%d" cy="28" r="5" fill="#ffc533" stroke="%s" stroke-width="3"/>' % (x, INK))
    s.write()
    s = Svg("ball", 44, 44)
    ball(s, 22, 22, 16, CREAM)
    s.write()
    for name, colour in (("brick_red", "#f2415a"), ("brick_orange", "#ffa726"), ("brick_purple", "#b05cf0"),
                         ("brick_blue", "#3d9df2"), ("brick_green", "#62cc3f")):
        s = Svg(name, 100, 50)
        rounded(s, 5, 5, 90, 40, 10, colour, ink=4)
        s.write()
    s = Svg("wall", 60, 60)
    rounded(s, 4, 4, 52, 52, 10, "#b5713f", ink=4)
    for x, y in ((14, 14), (46, 14), (14, 46), (46, 46)):
        s.add('<circle cx="%d" cy="%d" r="4" fill="#ffc533" stroke="%s" stroke-width="2"/>' % (x, y, INK))
    s.write(border=20)
    s = Svg("goal", 100, 40)
    glow = s.gradient([(0, "#e8433a", 0.0), (0.5, "#e8433a", 0.55), (1, "#ffb062", 0.9)], 0, 0, 0, 40)
    s.add('<rect x="0" y="0" width="100" height="40" fill="%s"/>' % glow)
    for x in range(-20, 100, 25):
        s.add('<path d="M%d 40 L%d 40 L%d 26 L%d 26 Z" fill="%s" fill-opacity="0.7"/>' % (x, x + 12, x + 26, x + 14, INK))
    s.write(border=0)


def bomb_tiles():
    s = Svg("floor", 100, 100)
    s.add('<rect x="0" y="0" width="100" height="100" fill="%s"/>' % shade("#bd7558"))
    face = s.gradient([(0, "#d98e62", 1), (1, "#bd7558", 1)], 0, 0, 0, 100)
    s.add('<rect x="3" y="3" width="94" height="94" rx="8" fill="%s"/>' % face)
    s.add('<path d="M20 30 Q35 24 44 34 M60 70 Q70 62 82 68" stroke="%s" stroke-width="3" fill="none" '
          'stroke-linecap="round" stroke-opacity="0.5"/>' % shade("#85494f"))
    s.write()
    s = Svg("floor_scorched", 100, 100)
    s.add('<rect x="0" y="0" width="100" height="100" fill="%s"/>' % shade("#85494f"))
    scorch = s.radial([(0, INK, 0.9), (0.5, "#63326c", 0.7), (1, "#85494f", 1)], 50, 50, 60)
    s.add('<rect x="3" y="3" width="94" height="94" rx="8" fill="%s"/>' % scorch)
    s.add('<path d="M50 18 L56 42 L80 36 L60 52 L78 74 L52 62 L40 84 L40 60 L18 62 L36 48 L22 28 L44 38 Z" '
          'fill="%s" fill-opacity="0.55"/>' % INK)
    s.write()
    s = Svg("stone", 100, 100)
    rounded(s, 6, 6, 88, 88, 14, "#63326c")
    for x, y in ((22, 22), (78, 22), (22, 78), (78, 78)):
        s.add('<circle cx="%d" cy="%d" r="6" fill="#ffc533" stroke="%s" stroke-width="3"/>' % (x, y, INK))
    s.write()
    s = Svg("crate", 100, 100)
    rounded(s, 8, 8, 84, 84, 10, "#d98e62")
    s.add('<path d="M20 20 L80 80 M80 20 L20 80" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK)
    s.add('<path d="M20 20 L80 80 M80 20 L20 80" stroke="#b5713f" stroke-width="5" stroke-linecap="round"/>')
    s.add('<rect x="14" y="14" width="72" height="72" rx="6" fill="none" stroke="%s" stroke-width="4"/>'
          % shade("#b5713f"))
    s.write()
    s = Svg("blast", 160, 160)
    glow = s.radial([(0, CREAM, 1), (0.3, "#ffc533", 1), (0.6, "#ffa726", 0.85), (1, "#e8433a", 0)], 80, 80, 80)
    s.add('<path d="M80 4 L96 52 L148 36 L112 76 L156 104 L104 104 L112 156 L80 116 L48 156 L56 104 L4 104 '
          'L48 76 L12 36 L64 52 Z" fill="%s"/>' % glow)
    s.add('<circle cx="80" cy="80" r="30" fill="%s" fill-opacity="0.9"/>' % CREAM)
    s.write()


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    shapes()
    breakout()
    bomb_tiles()
