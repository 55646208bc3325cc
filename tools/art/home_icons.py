"""Icons of the home screens: currencies, badges, tab pictures, talent medallions.

Each icon is drawn in a 128-unit square (y down) from plain outlines and painted by cel.form, so it shares the
battle art's ink, rim and hard-step shading. Islands are drawn 560 x 400.
"""

import math

from cel import INK, form, raw, shade

S = 128


def circle(cx, cy, r):
    """Four cubic quarters (the outline parser knows no arcs)."""
    k = 0.5523 * r
    return ("M%g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gC%g %g %g %g %g %gZ"
            % (cx - r, cy, cx - r, cy - k, cx - k, cy - r, cx, cy - r, cx + k, cy - r, cx + r, cy - k, cx + r, cy,
               cx + r, cy + k, cx + k, cy + r, cx, cy + r, cx - k, cy + r, cx - r, cy + k, cx - r, cy))


def poly(points):
    return "M" + "L".join("%g %g" % p for p in points) + "Z"


def star(cx, cy, r_out, r_in, n=5, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1)))
    return poly(pts)


def gloss(x, y, w, h):
    return raw('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffffff" opacity="0.45"/>'
               % (x, y, w, h, h / 2))


def coin():
    return [form(circle(64, 64, 50), "#ffc533"), form(circle(64, 64, 34), "#f0a21f", ink=8),
            form(star(64, 66, 24, 10), "#ffe07a", ink=7), gloss(40, 22, 30, 8)]


def gem():
    outer = poly([(30, 40), (48, 20), (80, 20), (98, 40), (64, 108)])
    return [form(outer, "#ff6fae"),
            raw('<path d="M30 40L98 40M48 20L56 40L64 108L72 40L80 20" fill="none" stroke="%s" stroke-width="5" '
                'opacity="0.55"/>' % shade("#ff6fae")),
            gloss(50, 26, 20, 7)]


def bolt():
    return [form(poly([(72, 10), (30, 72), (60, 72), (50, 118), (98, 52), (66, 52), (80, 10)]), "#3fc8f4")]


def scrap_armor():
    shield = "M64 14L104 28L100 70Q92 100 64 114Q36 100 28 70L24 28Z"
    return [form(shield, "#9aa3b5"), form("M64 30L88 38L86 66Q80 86 64 96Z", "#c7ccd8", ink=6)]


def scrap_metal():
    hexagon = poly([(64 + 48 * math.cos(math.radians(a)), 64 + 48 * math.sin(math.radians(a)))
                    for a in range(0, 360, 60)])
    return [form(hexagon, "#b5713f"), form(circle(64, 64, 18), "#463063", ink=8)]


def scrap_weapon():
    return [form("M44 50Q44 18 64 10Q84 18 84 50Z", "#ffc533"), form("M40 50L88 50L88 112L40 112Z", "#d98e62"),
            raw('<rect x="36" y="100" width="56" height="12" fill="%s"/>' % INK)]


def scrap_drone():
    """A spare rotor: two blades on a hub, the part every drone upgrade eats."""
    blade_a = "M64 64Q40 40 14 30Q8 36 12 42Q36 56 64 64Z"
    blade_b = "M64 64Q88 88 114 98Q120 92 116 86Q92 72 64 64Z"
    return [form(blade_a, "#9aa3b5", ink=8), form(blade_b, "#9aa3b5", ink=8),
            form("M52 70L76 70L80 112L48 112Z", "#63326c", ink=7),
            form(circle(64, 64, 18), "#62b5a4", ink=7), form(circle(64, 64, 7), "#c4f53a", ink=4)]


def chest():
    return [form("M16 56L112 56L112 112L16 112Z", "#b5713f"), form("M16 56Q16 20 64 20Q112 20 112 56Z", "#d98e62"),
            form("M16 62L112 62L112 72L16 72Z", "#ffc533", ink=6), form("M52 58L76 58L76 88L52 88Z", "#ffc533", ink=7),
            raw('<circle cx="64" cy="72" r="5" fill="%s"/>' % INK)]


def chest_open():
    """The chest once taken: the lid thrown back on its hinge, the dark empty inside, no glint on the lock."""
    return [form("M24 40L104 40L98 8Q64 0 30 8Z", "#8a4a2e"),
            form("M30 8Q64 0 98 8L99 16Q64 8 29 16Z", "#b5713f", ink=5),
            raw('<path d="M16 64L112 64L104 40L24 40Z" fill="#2a1726" stroke="%s" stroke-width="6" '
                'stroke-linejoin="round"/>' % INK),
            raw('<path d="M27 45L101 45L103 51L25 51Z" fill="#4a2a3c"/>'),
            form("M16 64L112 64L112 112L16 112Z", "#b5713f"),
            form("M16 72L112 72L112 82L16 82Z", "#ffc533", ink=6), form("M54 64L74 64L74 90L54 90Z", "#ffc533", ink=7)]


def hourglass():
    return [form("M26 12L102 12L102 26L26 26Z", "#b5713f"), form("M26 102L102 102L102 116L26 116Z", "#b5713f"),
            form("M36 26L92 26Q92 56 68 64Q92 72 92 102L36 102Q36 72 60 64Q36 56 36 26Z", "#8fd8f4"),
            form("M46 96L82 96Q78 80 64 74Q50 80 46 96Z", "#ffc533", ink=5)]


def settings_gear():
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 52 if i % 2 == 0 else 40
        teeth.append((round(64 + r * math.cos(a), 1), round(64 + r * math.sin(a), 1)))
    return [form(poly(teeth), "#fff1d0"), form(circle(64, 64, 16), "#6f52a8", ink=8)]


def alert_badge():
    return [form(circle(64, 64, 52), "#f2415a"),
            raw('<rect x="56" y="28" width="16" height="46" rx="8" fill="#ffffff"/>'
                '<circle cx="64" cy="92" r="9" fill="#ffffff"/>')]


def level_badge():
    outer = poly([(64 + 58 * math.cos(math.radians(a)), 64 + 58 * math.sin(math.radians(a)))
                  for a in range(-90, 270, 30)])
    return [form(outer, "#3d9df2"), form(circle(64, 64, 38), "#2a5fb8", ink=6)]


def tab_shop():
    return [form("M22 58L106 58L106 112L22 112Z", "#d98e62"), form("M52 76L76 76L76 112L52 112Z", "#b5713f", ink=8),
            form("M14 30L114 30L106 58L22 58Z", "#e8433a"),
            raw('<path d="M34 30L30 58M54 30L52 58M74 30L76 58M94 30L98 58" stroke="#fff1d0" stroke-width="8"/>')]


def tab_equipment():
    return [form("M28 24L54 16L64 34L74 16L100 24L108 110L20 110Z", "#1fb5ad"),
            form(star(86, 60, 11, 5), "#ffc533", ink=6),
            raw('<path d="M64 34L64 110" stroke="%s" stroke-width="7"/>' % INK)]


def tab_campaign():
    return [form("M14 30L44 20L84 30L114 20L114 100L84 110L44 100L14 110Z", "#fff1d0"),
            raw('<path d="M44 20L44 100M84 30L84 110" stroke="%s" stroke-width="5" opacity="0.5"/>'
                '<path d="M24 88Q44 70 58 78Q76 60 92 52" fill="none" stroke="#b5713f" stroke-width="6" '
                'stroke-dasharray="8 8"/>' % shade("#fff1d0")),
            raw('<path d="M84 36L104 56M104 36L84 56" stroke="#e8433a" stroke-width="10"/>')]


def tab_talent():
    shoe = "M28 110L20 60Q20 16 64 16Q108 16 108 60L100 110L80 110L86 62Q86 38 64 38Q42 38 42 62L48 110Z"
    return [form(shoe, "#9aa3b5"), form(star(64, 80, 16, 7), "#ffc533", ink=6)]


def coin_stack(x, y, n):
    items = []
    for i in range(n):
        top = y - i * 11
        items.append(form("M%g %gL%g %gL%g %gL%g %gZ" % (x - 17, top - 10, x + 17, top - 10, x + 17, top, x - 17, top),
                          "#ffc533", ink=5))
    return items


def idle_income():
    """Coin that piles up while the player sleeps."""
    moon = "M76 12Q40 18 40 52Q40 86 76 92Q52 76 52 52Q52 28 76 12Z"
    return ([form(moon, "#fff1d0", ink=8), form(star(96, 30, 10, 4), "#ffc533", ink=4),
             form(star(104, 62, 7, 3), "#ffc533", ink=3)]
            + coin_stack(46, 120, 3) + coin_stack(84, 120, 2))


def scavenger():
    """A metal detector sweeping over a buried coin: more coin from the ground."""
    return [form("M92 8L110 18L62 88L44 78Z", "#9aa3b5", ink=8), form("M88 10L112 24L106 34L82 20Z", "#63326c", ink=6),
            form("M8 90Q6 68 40 68Q74 68 74 86Q74 106 40 106Q8 106 8 90Z", "#e8433a", ink=9),
            form(circle(96, 100, 22), "#ffc533", ink=8), form(star(96, 101, 11, 4.5), "#ffe07a", ink=4),
            raw('<path d="M70 66Q80 60 84 70M72 54Q90 44 98 64" fill="none" stroke="#fff1d0" stroke-width="5"/>')]


TALENT_SYMBOLS = {
    1: lambda: [form("M64 108L22 64Q8 44 24 28Q44 14 64 36Q84 14 104 28Q120 44 106 64Z", "#e8433a")],
    2: lambda: [form("M64 10Q96 44 92 78Q88 110 64 116Q40 110 36 78Q34 52 52 36Q56 56 66 60Q72 36 64 10Z",
                     "#ffa726"), form("M64 70Q78 84 74 98Q70 108 64 108Q56 106 54 96Q54 84 64 70Z", "#ffe07a", ink=5)],
    3: lambda: [form("M10 64Q64 10 118 64Q64 118 10 64Z", "#fff1d0"), form(circle(64, 64, 22), "#1fb5ad", ink=7),
                form(circle(64, 64, 9), "#24142b", ink=2)],
    4: lambda: [form("M40 116L40 56L30 40Q26 30 36 28L52 48L52 16Q52 8 60 8Q68 8 68 16L68 44L76 20Q80 12 88 16"
                     "Q94 20 90 28L84 56Q98 50 102 60L88 92L84 116Z", "#ffc08e")],
    5: scavenger,
    6: lambda: [form("M48 14L80 14L80 48L114 48L114 80L80 80L80 114L48 114L48 80L14 80L14 48L48 48Z", "#62cc3f")],
    7: idle_income,
    8: lambda: [form("M30 112L74 62Q62 34 80 20Q96 10 110 18L92 36L96 48L108 52L124 34Q126 56 110 66"
                     "Q96 74 82 70L40 120Z", "#9aa3b5")],
}

# Weapon perk groups: rounds, loading, sights, stock and handling, signature perks.
PERK_SYMBOLS = {
    1: lambda: [form("M46 116L46 54Q46 22 64 10Q82 22 82 54L82 116Z", "#ffc533"),
                form("M40 98L88 98L88 118L40 118Z", "#b5713f", ink=7)],
    2: lambda: [form("M40 14L84 14L92 114L48 114Z", "#9aa3b5"), form("M50 30L78 30L80 48L52 48Z", "#ffc533", ink=5),
                form("M52 60L80 60L82 78L54 78Z", "#ffc533", ink=5)],
    3: lambda: [form(circle(64, 64, 48), "#3d9df2"), form(circle(64, 64, 30), "#fff1d0", ink=7),
                raw('<path d="M64 8L64 44M64 84L64 120M8 64L44 64M84 64L120 64" stroke="%s" stroke-width="9"/>'
                    % INK), form(circle(64, 64, 7), "#e8433a", ink=2)],
    4: lambda: [form("M14 34L114 34L114 58L84 58L72 72L66 116L34 116L44 58L14 58Z", "#d98e62"),
                form("M66 58Q92 60 92 80Q92 92 76 92L70 84Q80 84 80 78Q80 68 68 68Z", "#63326c", ink=6),
                raw('<path d="M44 72L64 72M42 86L62 86M40 100L60 100" stroke="%s" stroke-width="5"/>'
                    % shade("#d98e62"))],
    5: lambda: [form(star(64, 66, 56, 24), "#b483d8")],
}


ICONS = {
    "coin": coin, "gem": gem, "stamina": bolt, "scrap_armor": scrap_armor, "scrap_metal": scrap_metal,
    "scrap_weapon": scrap_weapon, "scrap_drone": scrap_drone, "chest": chest, "hourglass": hourglass,
    "settings": settings_gear, "alert": alert_badge, "level": level_badge, "tab_shop": tab_shop,
    "tab_equipment": tab_equipment, "tab_campaign": tab_campaign, "tab_talent": tab_talent,
}


def pedestal():
    """The wooden disc the hero stands on in the equipment tab, 400 x 130."""
    return [raw('<ellipse cx="200" cy="92" rx="196" ry="34" fill="#24142b" opacity="0.3"/>'),
            form("M8 56Q8 20 200 20Q392 20 392 56L392 80Q392 116 200 116Q8 116 8 80Z", "#8a4a2e", ink=12),
            form("M8 56Q8 20 200 20Q392 20 392 56Q392 92 200 92Q8 92 8 56Z", "#d98e62", ink=10),
            raw('<ellipse cx="200" cy="56" rx="130" ry="20" fill="none" stroke="#b5713f" stroke-width="5"/>')]
