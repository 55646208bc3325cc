"""Small ground detail of the backgrounds of worlds 2 to 4, which never block a unit: what lies on the ground of a
mine, a bayou and a burnt town, and the glow a fire throws on the ground around it. Drawn at 100 px a world unit;
flat pieces have their middle at (0, 0), standing ones their foot."""

import math

from arena import flat, ellipse_d
from cel import form, limb, raw, group, shadow, INK
from world_props import flame


def rails(_):
    """A short length of track lying across the ground: sleepers, then two steel rails."""
    items = [form("M%d -9 L%d -9 L%d 9 L%d 9Z" % (x - 9, x + 9, x + 7, x - 11), "#8a5a3e", ink=4, with_rim=False)
             for x in range(-132, 141, 33)]
    for y in (-5, 5):
        items.append(raw('<path d="M-150 %d L150 %d" fill="none" stroke="%s" stroke-width="7"/>'
                         '<path d="M-150 %d L150 %d" fill="none" stroke="#c9c2d8" stroke-width="3"/>'
                         % (y, y, INK, y - 1, y - 1)))
    return items


def ore_chips(_):
    """Copper ore knocked off a cart: reddish chips with a green crust."""
    chips = []
    for x, y, r, c in ((-22, 0, 11, "#c8703e"), (4, -6, 8, "#d98a4a"), (22, 3, 9, "#3fa890"), (-4, 7, 6, "#c8703e")):
        chips.append(form("M%d %d L%d %d L%d %d L%d %dZ" % (x - r, y, x - r / 3, y - r, x + r, y - r / 2, x + r / 2,
                                                            y + r / 2), c, ink=4, with_rim=False))
    return chips


def sleeper(_):
    return [form("M-40 -8 L38 -12 L42 4 L-38 8Z", "#8a5a3e", ink=5),
            raw('<path d="M-26 -2 L20 -5" fill="none" stroke="#5e3a36" stroke-width="2.5"/>')]


def pick(_):
    """A miner's pick dropped on the ground."""
    return [limb("M-34 10 L30 -8", 12, "#a25a32"),
            form("M14 -28 Q34 -22 44 -4 Q30 -14 20 -12 Q12 -6 2 4 Q8 -16 14 -28Z", "#9aa3b5", ink=5)]


def lamp(_):
    """A mine lamp on a short post, lit: a soft halo behind a glass with a flame."""
    halo = ('<radialGradient id="lamp-halo" gradientUnits="userSpaceOnUse" cx="0" cy="-96" r="70">'
            '<stop offset="0" stop-color="#ffd27a" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#ffb062" stop-opacity="0"/></radialGradient>')
    return [shadow(22, 6), flat('<circle cx="0" cy="-96" r="70" fill="url(#lamp-halo)"/>', [halo]),
            limb("M0 0 L0 -80", 12, "#8a4a2e"),
            form("M-12 -82 L12 -82 L10 -112 L-10 -112Z", "#ffe26c", ink=5, with_rim=False),
            form("M-14 -112 L14 -112 L8 -122 L-8 -122Z", "#51436b", ink=5, with_rim=False),
            raw('<path d="M-4 -88 Q-6 -98 0 -104 Q6 -98 4 -88Z" fill="#ff8a3a"/>')]


def puddle(_):
    """Standing water with lily pads, flat on the ground."""
    pads = "".join('<path d="%s" fill="#5f9a4a"/><path d="M%d %d L%d %d" stroke="#3a6a3e" stroke-width="2"/>'
                   % (ellipse_d(x, y, 12, 5), x, y, x + 9, y - 2) for x, y in ((-30, -2), (18, 4), (36, -6)))
    return [flat('<path d="%s" fill="#2f4e56"/><path d="%s" fill="#46727a"/>%s'
                 % (ellipse_d(0, 0, 62, 18), ellipse_d(-6, -3, 44, 10), pads))]


def moss(_):
    blobs = "".join('<path d="%s" fill="%s"/>' % (ellipse_d(x, y, rx, ry), c)
                    for x, y, rx, ry, c in ((-18, 0, 30, 9, "#4e6e46"), (14, 2, 24, 7, "#5f844e"),
                                            (0, -2, 14, 4, "#7aa05a")))
    return [flat(blobs)]


def mushrooms(_):
    items = []
    for x, h, s in ((-12, 22, 1.0), (8, 14, 0.8), (20, 18, 0.7)):
        items.append(group("translate(%d 0) scale(%g)" % (x, s), [
            limb("M0 0 L0 -%d" % h, 9, "#efe2c8"),
            form("M-14 -%d Q0 -%d 14 -%d Z" % (h - 2, h + 18, h - 2), "#b483d8", ink=5)]))
    return [shadow(30, 6)] + items


def reed_tuft(_):
    items = [shadow(26, 6)]
    for i, (x, h) in enumerate(((-14, 46), (-4, 62), (6, 52), (15, 38))):
        items.append(limb("M%d 0 Q%d -%d %d -%d" % (x, x + 3, h // 2, x + 8 - 4 * (i % 2), h), 6, "#6a8a4a"))
    items.append(form("M-1 -56 L5 -56 L5 -36 L-1 -36Z", "#8a4a2e", ink=4, with_rim=False))
    return items


def scorch(_):
    """Ground burnt black in a ragged ring."""
    pts = " ".join("L%.0f %.0f" % (math.cos(a) * r, math.sin(a) * r * 0.34)
                   for a, r in ((i * math.pi / 8, 58 + 14 * math.sin(i * 2.7)) for i in range(16)))
    return [flat('<path d="M58 0 %s Z" fill="#3a1c30" opacity="0.55"/>' % pts)]


def embers(_):
    coals = "".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, c) for x, y, r, c in (
        (-18, 0, 7, "#bd5532"), (-4, 3, 5, "#ffa726"), (10, -2, 6, "#e8433a"), (22, 2, 4, "#ffe26c"),
        (2, -5, 3, "#ffe26c")))
    return [flat('<path d="%s" fill="#351c40" opacity="0.6"/>%s' % (ellipse_d(0, 0, 34, 9), coals))]


def ground_fire(_):
    """A small fire burning on the ground, with its own soft light."""
    return [glow(60, 20)[0], shadow(30, 7), flame(-10, 0, 0.6), flame(10, 2, 0.8)]


def plank(_):
    return [form("M-44 -6 L40 -12 L44 0 L36 4 L-40 8Z", "#4a2636", ink=5),
            raw('<path d="M-30 0 L24 -4" fill="none" stroke="#ff8a3a" stroke-width="2" opacity="0.7"/>')]


def glow(rx, ry):
    """The light of a fire on the ground: warm, fading to nothing at the rim."""
    grad = ('<radialGradient id="fire-glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            'gradientTransform="scale(%d %d)"><stop offset="0" stop-color="#ffb062" stop-opacity="0.5"/>'
            '<stop offset="0.5" stop-color="#ff8a3a" stop-opacity="0.22"/>'
            '<stop offset="1" stop-color="#e2606a" stop-opacity="0"/></radialGradient>' % (rx, ry))
    return [flat('<ellipse cx="0" cy="0" rx="%d" ry="%d" fill="url(#fire-glow)"/>' % (rx, ry), [grad])]


# Per world: name -> (drawing, standing). Standing pieces sort with the units by their feet; flat ones lie under
# every unit.
DECALS = {
    2: {"rails": (rails, False), "ore_chips": (ore_chips, False), "sleeper": (sleeper, False),
        "pick": (pick, False), "lamp": (lamp, True)},
    3: {"puddle": (puddle, False), "moss": (moss, False), "mushrooms": (mushrooms, True),
        "reed_tuft": (reed_tuft, True)},
    4: {"scorch": (scorch, False), "embers": (embers, False), "ground_fire": (ground_fire, True),
        "plank": (plank, False), "fire_light": (lambda _: glow(200, 70), False)},
}
