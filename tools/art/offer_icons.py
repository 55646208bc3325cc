"""Icons of the store's offers and chests, and the program's window icon.

Drawn like the home icons (a 128-unit square, y down, cel.form), each with a silhouette of its own: an offer shows
what it gives and how much of it, so the three coin offers grow from a single coin to a spilling sack and the
three gem offers from a few stones to a vault.
"""

import math

from cel import INK, form, raw, shade
from home_icons import circle, coin, coin_stack, gloss, poly, star

GOLD, CREAM, WOOD, WOOD_DARK = "#ffc533", "#fff1d0", "#d98e62", "#b5713f"
GEM, STEEL, PURPLE, TEAL = "#ff6fae", "#9aa3b5", "#b05cf0", "#1fb5ad"


def small_coin(cx, cy, r):
    return [form(circle(cx, cy, r), GOLD, ink=max(4, round(r / 4))),
            form(star(cx, cy + 1, r * 0.5, r * 0.2), "#ffe07a", ink=3)]


def small_gem(cx, cy, r, colour=GEM):
    pts = [(cx - r, cy - r * 0.35), (cx - r * 0.55, cy - r), (cx + r * 0.55, cy - r), (cx + r, cy - r * 0.35),
           (cx, cy + r * 1.1)]
    return [form(poly([(round(x, 1), round(y, 1)) for x, y in pts]), colour, ink=max(4, round(r / 4))),
            raw('<path d="M%g %gL%g %gL%g %g" fill="none" stroke="%s" stroke-width="3" opacity="0.6"/>'
                % (cx - r, cy - r * 0.35, cx + r, cy - r * 0.35, cx, cy + r * 1.1, shade(colour)))]


def rays(cx, cy, r_in, r_out, n, colour):
    items = []
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n - 7), math.radians(i * 360 / n + 7)
        pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for r, a in ((r_in, a0), (r_out, a0), (r_out, a1), (r_in, a1))]
        items.append(form(poly([(round(x, 1), round(y, 1)) for x, y in pts]), colour, ink=5, with_rim=False))
    return items


def daily_coin():
    return rays(64, 64, 30, 62, 12, "#ffa726") + coin()[:3]


def pouch():
    bag = "M40 44Q18 70 24 96Q30 118 64 118Q98 118 104 96Q110 70 88 44Z"
    neck = "M44 30L84 30L88 46L40 46Z"
    return [form(bag, WOOD_DARK, ink=9), form(neck, "#8a4a2e", ink=7),
            raw('<path d="M42 46Q64 56 86 46" fill="none" stroke="%s" stroke-width="6"/>' % INK),
            form("M58 18Q64 6 70 18L66 30L62 30Z", "#e8433a", ink=6)] + small_coin(64, 84, 18)


def sack():
    bag = "M34 34Q6 64 12 92Q18 118 64 118Q110 118 116 92Q122 64 94 34Z"
    return ([form(bag, WOOD, ink=9), form("M40 16L88 16L94 36L34 36Z", WOOD_DARK, ink=7),
             raw('<path d="M34 36Q64 48 94 36" fill="none" stroke="%s" stroke-width="7"/>' % INK),
             form(star(64, 76, 22, 10), GOLD, ink=6)]
            + small_coin(20, 108, 14) + small_coin(108, 110, 13) + small_coin(92, 118, 10))


def scrap_crate():
    crate = "M14 58L114 58L114 120L14 120Z"
    gear = []
    for i in range(12):
        r = 26 if i % 2 == 0 else 18
        a = math.radians(i * 30)
        gear.append((round(44 + r * math.cos(a), 1), round(40 + r * math.sin(a), 1)))
    return [form(poly(gear), CREAM, ink=7), form(circle(44, 40, 8), "#463063", ink=5),
            form("M70 18L104 26L98 62L66 56Z", STEEL, ink=7),
            form(crate, WOOD_DARK, ink=9),
            raw('<path d="M14 78L114 78M14 100L114 100" stroke="%s" stroke-width="5"/>' % INK),
            form("M20 64L36 64L108 114L92 114Z", WOOD, ink=6)]


def pocket_watch():
    swirl = ("M18 66Q16 26 58 16Q96 10 110 40L120 30L118 62L88 56L100 48Q88 28 60 30Q32 36 32 66Z")
    return [form(swirl, PURPLE, ink=7), form("M56 22L72 22L72 34L56 34Z", GOLD, ink=6),
            form(circle(64, 74, 40), GOLD, ink=9), form(circle(64, 74, 30), CREAM, ink=5),
            raw('<path d="M64 74L64 52M64 74L80 82" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK),
            raw('<circle cx="64" cy="74" r="5" fill="%s"/>' % INK)]


def stockpile():
    crate = [form("M66 70L118 70L118 118L66 118Z", "#63326c", ink=8),
             form("M72 60L112 60L112 72L72 72Z", STEEL, ink=6),
             form(star(92, 94, 14, 6), GOLD, ink=5)]
    return crate + coin_stack(26, 120, 4) + coin_stack(52, 120, 6) + coin_stack(40, 84, 1)


def gem_handful():
    return small_gem(40, 70, 22) + small_gem(88, 64, 26) + small_gem(64, 96, 18) + [gloss(72, 44, 22, 6)]


def gem_chest():
    return ([form("M16 70L112 70L112 118L16 118Z", "#8a4a2e", ink=9),
             form("M16 70Q14 36 64 36Q114 36 112 70Z", WOOD_DARK, ink=8)]
            + small_gem(40, 60, 18) + small_gem(86, 56, 20) + small_gem(63, 46, 22)
            + [form("M14 74L114 74L114 86L14 86Z", GOLD, ink=6), form("M54 80L74 80L74 102L54 102Z", GOLD, ink=6)])


def gem_vault():
    spokes = []
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        spokes.append(form(circle(round(64 + 44 * math.cos(a), 1), round(64 + 44 * math.sin(a), 1), 6), STEEL, ink=4))
    return ([form(circle(64, 64, 58), "#63326c", ink=9), form(circle(64, 64, 50), STEEL, ink=6)] + spokes
            + [form(circle(64, 64, 32), "#c7ccd8", ink=6)] + small_gem(64, 62, 24) + [gloss(40, 16, 30, 7)])


def starter_pack():
    body = "M26 44Q26 26 44 26L84 26Q102 26 102 44L104 112Q104 120 96 120L32 120Q24 120 24 112Z"
    return [form("M44 28Q44 8 64 8Q84 8 84 28L76 28Q76 16 64 16Q52 16 52 28Z", "#8a4a2e", ink=6),
            form("M22 20L106 20Q116 20 116 31Q116 42 106 42L22 42Q12 42 12 31Q12 20 22 20Z", "#e8433a", ink=7),
            raw('<path d="M40 22L40 40M88 22L88 40" stroke="%s" stroke-width="5"/>' % INK),
            form(body, TEAL, ink=9), form("M38 72L90 72L90 108L38 108Z", shade(TEAL), ink=6),
            form(star(64, 90, 15, 7), GOLD, ink=5)]


def supply_chest():
    return [form("M12 48L116 48L116 116L12 116Z", WOOD, ink=9), form("M8 34L120 34L120 52L8 52Z", WOOD_DARK, ink=8),
            raw('<path d="M12 72L116 72M12 94L116 94" stroke="%s" stroke-width="4" opacity="0.6"/>' % shade(WOOD)),
            form("M30 34L46 34L46 116L30 116Z", "#62cc3f", ink=6), form("M82 34L98 34L98 116L82 116Z", "#62cc3f", ink=6),
            form("M52 60L76 60L76 88L52 88Z", GOLD, ink=6), raw('<circle cx="64" cy="74" r="4" fill="%s"/>' % INK)]


def armory_chest():
    return [form("M14 58L114 58L114 116L14 116Z", "#63326c", ink=9),
            form("M14 58Q14 18 64 18Q114 18 114 58Z", PURPLE, ink=9),
            form("M28 20L40 20L40 116L28 116Z", STEEL, ink=6), form("M88 20L100 20L100 116L88 116Z", STEEL, ink=6),
            form("M10 56L118 56L118 68L10 68Z", STEEL, ink=6),
            form("M54 48Q54 30 64 26Q74 30 74 48L74 96L54 96Z", GOLD, ink=6),
            form("M50 88L78 88L78 100L50 100Z", WOOD_DARK, ink=5)]


def armory_stack():
    def mini(x, y, s):
        def p(px, py):
            return "%g %g" % (round(x + px * s, 1), round(y + py * s, 1))
        return [form("M%sL%sL%sL%sZ" % (p(-30, 0), p(30, 0), p(30, 30), p(-30, 30)), "#63326c", ink=7),
                form("M%sQ%s %sZ" % (p(-30, 0), p(0, -36), p(30, 0)), PURPLE, ink=7),
                form("M%sL%sL%sL%sZ" % (p(-32, -2), p(32, -2), p(32, 6), p(-32, 6)), STEEL, ink=4),
                form("M%sL%sL%sL%sZ" % (p(-6, -4), p(6, -4), p(6, 18), p(-6, 18)), GOLD, ink=4)]
    return (mini(34, 88, 0.95) + mini(94, 88, 0.95) + mini(64, 46, 1.0)
            + [form(star(104, 22, 17, 8), GOLD, ink=6)])


def random_piece():
    """An equipment reward whose piece is drawn when it is claimed: a sealed parcel with a question mark."""
    mark = "M48 46Q48 26 64 26Q82 26 82 44Q82 56 66 62L66 74"
    return [form("M16 40L112 40L112 118L16 118Z", "#3d9df2", ink=9),
            form("M10 30L118 30L118 50L10 50Z", "#2a5fb8", ink=8),
            form("M56 30L72 30L72 118L56 118Z", GOLD, ink=6),
            form("M22 62L106 62L106 104L22 104Z", CREAM, ink=7),
            raw('<path d="%s" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round" '
                'stroke-linejoin="round" transform="translate(0 36) scale(1 0.62)"/>' % (mark, INK)),
            raw('<path d="%s" fill="none" stroke="#b05cf0" stroke-width="9" stroke-linecap="round" '
                'stroke-linejoin="round" transform="translate(0 36) scale(1 0.62)"/>' % mark),
            form(circle(66, 96, 5), "#b05cf0", ink=4), form(star(104, 24, 16, 7), GOLD, ink=5)]


OFFERS = {1: daily_coin, 2: pouch, 3: sack, 4: scrap_crate, 5: pocket_watch, 6: stockpile, 7: gem_handful,
          8: gem_chest, 9: gem_vault, 10: starter_pack}
CHESTS = {1: supply_chest, 2: armory_chest, 3: armory_stack}


def window_icon():
    """The program's icon: a skull in a hat before a setting sun, readable down to 32 pixels."""
    hat = "M6 50Q18 40 36 42L40 18Q42 8 64 8Q86 8 88 18L92 42Q110 40 122 50Q100 62 64 62Q28 62 6 50Z"
    skull = "M64 36C92 36 102 56 100 76C99 88 92 92 90 94L90 112L38 112L38 94C36 92 29 88 28 76C26 56 36 36 64 36Z"
    return [form(circle(64, 64, 62), "#e2606a", ink=6, shade_colour="#793682"),
            form("M8 88L36 74L56 84L84 70L120 86Q112 110 90 120L38 120Q16 110 8 88Z", "#a04c7c", ink=5),
            form(skull, CREAM, ink=8), form(circle(49, 76, 10), INK, ink=2), form(circle(79, 76, 10), INK, ink=2),
            form(poly([(60, 92), (68, 92), (64, 100)]), INK, ink=2),
            form(hat, "#8a4a2e", ink=8), form("M38 40L90 40L90 50L38 50Z", "#e8433a", ink=5)]
