"""Icons of the equipment table, one picture a row, drawn like the home icons. Pieces of one slot differ in
shape as well as colour: the four drones by what hangs on them, the second vest, gloves and boots by their plates,
guards and caps.
"""

from cel import INK, bounds, form, group, raw, shade
from home_icons import circle, gloss


def scout_helmet():
    """A light cap with a short brim and goggles strapped over it, where the riot helmet is a dome with a visor."""
    return [form("M22 86Q20 38 64 36Q108 38 106 86Z", "#bd7558"),
            raw('<path d="M40 70L40 86M64 62L64 86M88 70L88 86" stroke="%s" stroke-width="4" opacity="0.5"/>'
                % shade("#bd7558")),
            form("M4 82L124 82Q122 100 108 104L20 104Q6 100 4 82Z", "#85494f", ink=8),
            raw('<path d="M24 52Q64 36 104 52" fill="none" stroke="%s" stroke-width="11"/>' % INK),
            raw('<path d="M24 52Q64 36 104 52" fill="none" stroke="#63326c" stroke-width="5"/>'),
            form("M38 26L90 26Q98 26 98 36Q98 48 88 48L40 48Q30 48 30 36Q30 26 38 26Z", "#351c40", ink=6),
            form(circle(50, 37, 9), "#3fc8f4", ink=4), form(circle(78, 37, 9), "#3fc8f4", ink=4),
            gloss(44, 31, 7, 4), gloss(72, 31, 7, 4)]


def helmet(colour_name):
    return [form("M16 86Q16 22 64 22Q112 22 112 86Z", colour_name), form("M10 86L118 86L118 100L10 100Z", "#63326c"),
            form("M52 40L76 40L76 60L52 60Z", "#fff1d0", ink=6)]


def vest(colour_name):
    return [form("M30 20L52 14L64 34L76 14L98 20L106 112L22 112Z", colour_name),
            raw('<path d="M64 34L64 112" stroke="%s" stroke-width="7"/>' % INK),
            form("M36 70L56 70L56 90L36 90Z", shade(colour_name), ink=6),
            form("M72 70L92 70L92 90L72 90Z", shade(colour_name), ink=6)]


def glove(colour_name):
    return [form("M36 118L34 64L24 46Q20 36 30 34L44 52L44 18Q44 10 52 10Q60 10 60 18L60 48L64 16Q66 8 74 10"
                 "Q80 12 80 20L76 50L84 24Q88 16 96 20Q100 24 98 32L90 70L92 118Z", colour_name),
            form("M32 98L94 98L94 118L32 118Z", "#63326c", ink=7)]


def rotors(y, reach=54):
    return [form("M%g %gL%g %gL%g %gL%g %gZ" % (64 - reach, y, 58 - 8, y, 58 - 8, y + 9, 64 - reach, y + 9), "#63326c",
                 ink=6),
            form("M%g %gL%g %gL%g %gL%g %gZ" % (70 + 8, y, 64 + reach, y, 64 + reach, y + 9, 70 + 8, y + 9), "#63326c",
                 ink=6),
            raw('<path d="M%g %gL%g %gM%g %gL%g %g" stroke="%s" stroke-width="7"/>'
                % (36, y + 9, 40, y + 20, 92, y + 9, 88, y + 20, INK))]


def drone_spotter():
    """A round eye on a stalk: it marks targets."""
    return (rotors(30) + [form(circle(64, 70, 30), "#9aa3b5"), form(circle(64, 70, 19), "#2c1d45", ink=6),
                          form(circle(64, 70, 12), "#3fc8f4", ink=4), gloss(56, 60, 10, 6),
                          raw('<path d="M64 40L64 22" stroke="%s" stroke-width="6"/>' % INK),
                          form(circle(64, 18, 6), "#f2415a", ink=4)])


def drone_gun():
    """A wedge with a barrel under its nose."""
    return (rotors(24) + [form("M26 46L104 46L90 86L40 86Z", "#63326c"),
                          form("M56 80L72 80L72 120L56 120Z", "#9aa3b5", ink=7),
                          form("M50 112L78 112L78 122L50 122Z", "#351c40", ink=5),
                          form(circle(64, 62, 9), "#e8433a", ink=5)])


def drone_medic():
    """A white capsule with a red cross and a hanging kit."""
    return (rotors(22) + [form("M30 44L98 44Q112 64 98 84L30 84Q16 64 30 44Z", "#fff1d0"),
                          form("M58 50L70 50L70 58L78 58L78 70L70 70L70 78L58 78L58 70L50 70L50 58L58 58Z",
                               "#f2415a", ink=4),
                          raw('<path d="M64 84L64 98" stroke="%s" stroke-width="5"/>' % INK),
                          form("M48 96L80 96L80 120L48 120Z", "#62cc3f", ink=6)])


def drone_scavenger():
    """A boxy hauler with a claw that grabs scrap."""
    claw = "M46 92L64 80L82 92L90 118L80 120L74 100L64 94L54 100L48 120L38 118Z"
    return (rotors(20) + [form("M28 40L100 40L100 74L28 74Z", "#ffc533"),
                          raw('<path d="M28 56L100 56" stroke="%s" stroke-width="5"/>' % INK),
                          raw('<path d="M64 74L64 84" stroke="%s" stroke-width="8"/>' % INK),
                          form(claw, "#9aa3b5", ink=6), form(circle(44, 48, 5), "#3fc8f4", ink=3)])


def plate_carrier():
    """Square plates on straps, with pouches: no sleeves, no collar."""
    return [form("M34 14L50 14L50 32L78 32L78 14L94 14L94 32L104 36L104 112L24 112L24 36L34 32Z", "#85494f"),
            form("M34 42L94 42L94 78L34 78Z", "#9aa3b5", ink=7),
            form("M28 84L52 84L52 108L28 108Z", "#63326c", ink=6), form("M58 84L70 84L70 108L58 108Z", "#63326c",
                                                                         ink=6),
            form("M76 84L100 84L100 108L76 108Z", "#63326c", ink=6)]


def tactical_glove():
    """The work glove's shape, dark, with a hard knuckle guard and the fingertips cut off."""
    tips = "".join('<circle cx="%g" cy="%g" r="6" fill="#ffc08e" stroke="%s" stroke-width="3"/>' % (x, y, INK)
                   for x, y in ((52, 14), (70, 14), (90, 22), (26, 38)))
    return (glove("#63326c") + [raw(tips), form("M38 52L92 52L90 68L40 68Z", "#9aa3b5", ink=6),
                                form("M48 56L56 56L56 64L48 64Z", "#c7ccd8", ink=3),
                                form("M72 56L80 56L80 64L72 64Z", "#c7ccd8", ink=3)])


def steel_toe_boot():
    """Tall, dark, with a steel cap over the toe."""
    return [form("M34 6L72 6L72 72L106 82Q120 88 118 104L118 116L26 116L28 56Z", "#63326c"),
            form("M84 80Q118 84 118 104L118 108L84 108Z", "#9aa3b5", ink=6),
            form("M24 104L118 104L118 120L24 120Z", "#351c40", ink=7),
            form("M30 16L74 16L74 26L30 26Z", "#9aa3b5", ink=5)]


def trail_boot():
    """A low hiking boot with laces."""
    return [form("M36 30L76 30L76 76L112 86Q120 90 118 104L118 116L28 116L30 70Z", "#b5713f"),
            raw('<path d="M48 40L68 48M48 52L68 60M48 64L70 72" stroke="#fff1d0" stroke-width="5"/>'),
            form("M26 104L118 104L118 118L26 118Z", "#351c40", ink=7),
            raw('<path d="M30 118L30 124M50 118L50 124M70 118L70 124M90 118L90 124M110 118L110 124" '
                'stroke="%s" stroke-width="6"/>' % INK)]


def card_gun(gid, turn=-30):
    """A gun from the battle's own outlines, turned muzzle-up so that a long gun fills a square card."""
    from units import GUNS
    turned = group("rotate(%g)" % turn, GUNS[gid][1]())
    x0, y0, x1, y1 = bounds(turned.points)
    k = 120.0 / max(x1 - x0, y1 - y0)
    return [group("translate(%.2f %.2f) scale(%.4f)" % (64 - k * (x0 + x1) / 2, 64 - k * (y0 + y1) / 2, k), [turned])]


EQUIPMENT = {
    1: scout_helmet, 2: lambda: helmet("#3d9df2"), 3: lambda: vest("#1fb5ad"), 4: plate_carrier,
    5: lambda: glove("#ffc08e"), 6: tactical_glove, 7: trail_boot, 8: steel_toe_boot,
    9: drone_spotter, 10: drone_gun, 11: drone_medic, 12: drone_scavenger,
    13: lambda: card_gun(18, -24), 14: lambda: card_gun(19), 15: lambda: card_gun(24),
}
