"""The rarity frames of item cards and reward tiles, the marks that sit on a card's corners, the silhouettes of
empty equipment slots and the padlock of a locked world.

A frame is drawn in a 150-unit square: drop shadow, ink, a bevelled border in the rarity's colour, a face lit from
its middle (the central glow), from the fourth rarity rays fanning out behind the picture, and along the top edge
one pip a rarity, one to six. It is stretched whole over the card (no slicing), so the pips keep their shape on a
square card of any size.
"""

import math

from cel import INK, form, mix, raw
from home_icons import circle, poly

F = 150
RARITY = ["#9aa3b5", "#62cc3f", "#3d9df2", "#b05cf0", "#ffa726", "#f2415a"]
RAYS_FROM = 4


def rounded(x0, y0, x1, y1, r):
    return ("M%g %gL%g %gQ%g %g %g %gL%g %gQ%g %g %g %gL%g %gQ%g %g %g %gL%g %gQ%g %g %g %gZ"
            % (x0 + r, y0, x1 - r, y0, x1, y0, x1, y0 + r, x1, y1 - r, x1, y1, x1 - r, y1, x0 + r, y1, x0, y1, x0,
               y1 - r, x0, y0 + r, x0, y0, x0 + r, y0))


def face_glow(rarity, col):
    gid = "face%d" % rarity
    grad = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="75" cy="78" r="74">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>'
            % (gid, mix(col, "#fff1d0", 0.7), mix(col, "#fff1d0", 0.25), mix(col, "#3a1c5e", 0.25)))
    item = raw('<path d="%s" fill="url(#%s)"/>' % (rounded(13, 15, 137, 139, 14), gid))
    item.defs = [grad]
    return item


def rays(rarity):
    """Twelve wedges from the middle, fading out towards the border."""
    gid = "rays%d" % rarity
    grad = ('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="75" cy="78" r="70">'
            '<stop offset="0" stop-color="#fff1d0" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#fff1d0" stop-opacity="0"/></radialGradient>' % gid)
    wedges = []
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 5), math.radians(i * 30 + 5)
        wedges.append("M75 78L%.1f %.1fL%.1f %.1fZ" % (75 + 90 * math.cos(a0), 78 + 90 * math.sin(a0),
                                                        75 + 90 * math.cos(a1), 78 + 90 * math.sin(a1)))
    # Clipped by hand to the face: the wedges end at the face's edge, which a 90-unit reach overshoots only in
    # the corners, where the fade has already reached nothing.
    item = raw('<path d="%s" fill="url(#%s)"/>' % ("".join(wedges), gid))
    item.defs = [grad]
    return item


def pips(count):
    """White diamonds along the top border, centred on the card."""
    step = 17
    x0 = 75 - step * (count - 1) / 2
    out = []
    for i in range(count):
        x = x0 + step * i
        out.append(raw('<path d="M%g 2L%g 11L%g 20L%g 11Z" fill="%s" stroke="%s" stroke-width="4"/>'
                       % (x, x + 8, x, x - 8, "#fff1d0", INK)))
    return out


def frame(rarity):
    col = RARITY[rarity - 1]
    items = [raw('<path d="%s" fill="%s" opacity="0.4"/>' % (rounded(2, 10, 148, 150, 22), INK)),
             raw('<path d="%s" fill="%s"/>' % (rounded(2, 6, 148, 146, 22), INK)),
             raw('<path d="%s" fill="%s"/>' % (rounded(6, 10, 144, 142, 19), mix(col, "#3a1c5e", 0.34))),
             raw('<path d="%s" fill="%s"/>' % (rounded(6, 10, 144, 136, 19), col)),
             raw('<path d="%s" fill="%s" opacity="0.55"/>' % (rounded(12, 13, 138, 22, 5), "#ffffff")),
             raw('<path d="%s" fill="%s"/>' % (rounded(12, 14, 138, 140, 15), INK)),
             face_glow(rarity, col)]
    if rarity >= RAYS_FROM:
        items.append(rays(rarity))
    return items + pips(rarity)


FRAMES = {r: (lambda r=r: frame(r)) for r in range(1, 7)}


# ---- marks --------------------------------------------------------------------------------------------------

def can_upgrade():
    """A green disc with a white arrow pointing up: told apart from the red '!' of a new item by colour, shape and
    corner."""
    arrow = poly([(64, 22), (98, 60), (78, 60), (78, 100), (50, 100), (50, 60), (30, 60)])
    return [form(circle(64, 64, 52), "#62cc3f"), form(arrow, "#ffffff", ink=8, with_rim=False)]


def padlock():
    """A locked world's padlock: a steel shackle over a gold body with a keyhole."""
    shackle = ('<path d="M40 60L40 40Q40 14 64 14Q88 14 88 40L88 60" fill="none" stroke="%s" stroke-width="26"/>'
               '<path d="M40 60L40 40Q40 14 64 14Q88 14 88 40L88 60" fill="none" stroke="#9aa3b5" '
               'stroke-width="11"/>' % INK)
    return [raw(shackle), form(rounded(22, 54, 106, 118, 14), "#ffc533", ink=10),
            raw('<circle cx="64" cy="80" r="10" fill="%s"/><path d="M60 84L68 84L70 104L58 104Z" fill="%s"/>'
                % (INK, INK))]


MARKS = {"can_upgrade": can_upgrade, "lock": padlock}


# ---- empty slots --------------------------------------------------------------------------------------------

SILHOUETTE = "#463063"


def shape(d):
    return raw('<path d="%s" fill="%s" stroke="%s" stroke-width="6" opacity="0.85"/>' % (d, SILHOUETTE, "#2c1d45"))


SLOT_SHAPES = {
    "weapon": "M14 62L92 50L96 40L118 38L120 56L100 62L96 70L70 74L64 94Q60 110 46 112L28 112Q40 92 40 76L16 78Z",
    "helmet": "M18 88Q18 26 64 26Q110 26 110 88L122 88Q120 104 106 106L22 106Q8 104 6 88Z",
    "armor": "M30 18L52 12L64 32L76 12L98 18L106 114L22 114Z",
    "gloves": ("M36 118L34 64L24 46Q20 36 30 34L44 52L44 18Q44 10 52 10Q60 10 60 18L60 48L64 16Q66 8 74 10Q80 12 80 20"
               "L76 50L84 24Q88 16 96 20Q100 24 98 32L90 70L92 118Z"),
    "boots": "M34 8L72 8L72 72L106 82Q120 88 118 104L118 120L26 120L28 56Z",
    "drone": ("M10 30L54 30L54 40L74 40L74 30L118 30L118 40L84 40L96 52L96 84L80 100L48 100L32 84L32 52L44 40L10 40Z"),
}


def silhouette(kind):
    items = [shape(SLOT_SHAPES[kind])]
    if kind == "drone":
        items.append(raw('<circle cx="64" cy="70" r="14" fill="#2c1d45"/>'))
    return items


SILHOUETTES = {k: (lambda k=k: silhouette(k)) for k in SLOT_SHAPES}
