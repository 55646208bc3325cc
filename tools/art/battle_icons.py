"""Icons of the battle display: the fifteen ability medallions, and the display's own pictures (heart, bullets,
stage flag, skull, video badge, reload dial, the mount offer's bull, the dynamite skill button).

Each icon is drawn in a 128-unit square (y down) from plain outlines and painted by cel.form, like the home icons,
so the display shares the battle art's ink, rim and hard-step shading.
"""

import math

from cel import INK, form, raw
from home_icons import circle, gloss, poly, star

S = 128


def medallion(colour, upgraded=False):
    """The round badge every ability sits on: a dark well and a coloured face. The stronger tier of an ability
    sits in a gold well with a plus badge, so the two tiers read apart at a glance."""
    if not upgraded:
        return [form(circle(64, 64, 58), "#2c1d45", ink=9), form(circle(64, 64, 50), colour, ink=6)]
    return [form(circle(64, 64, 58), "#ffc533", ink=9), form(circle(64, 64, 48), colour, ink=6)]


def plus_badge():
    return [form(circle(104, 24, 17), "#62cc3f", ink=6), cross("#fff1d0", 104, 24, 11, 4)]


def bullet(x, y, w=16, h=44, colour="#ffc533"):
    """An upright cartridge with its nose at the top."""
    tip = "M%g %gQ%g %g %g %gL%g %gL%g %gZ" % (x, y + h * 0.4, x + w / 2, y - h * 0.1, x + w, y + h * 0.4,
                                              x + w, y + h * 0.45, x, y + h * 0.45)
    case = poly([(x, y + h * 0.45), (x + w, y + h * 0.45), (x + w, y + h), (x, y + h)])
    return [form(case, "#d98e62", ink=6), form(tip, colour, ink=6)]


def arrow_up(x, y, w, h, colour):
    return form(poly([(x, y + h * 0.5), (x + w / 2, y), (x + w, y + h * 0.5), (x + w * 0.7, y + h * 0.5),
                      (x + w * 0.7, y + h), (x + w * 0.3, y + h), (x + w * 0.3, y + h * 0.5)]), colour, ink=7)


def bolt(x, y, s, colour="#ffe07a"):
    pts = [(72, 10), (30, 72), (60, 72), (50, 118), (98, 52), (66, 52), (80, 10)]
    return form(poly([(x + (px - 64) * s, y + (py - 64) * s) for px, py in pts]), colour, ink=7)


def crosshair(colour):
    ring = [form(circle(64, 64, 30), colour, ink=7), form(circle(64, 64, 20), "#3a1c5e", ink=6)]
    ticks = [form(poly([(60, 18), (68, 18), (68, 40), (60, 40)]), colour, ink=6),
             form(poly([(60, 88), (68, 88), (68, 110), (60, 110)]), colour, ink=6),
             form(poly([(18, 60), (40, 60), (40, 68), (18, 68)]), colour, ink=6),
             form(poly([(88, 60), (110, 60), (110, 68), (88, 68)]), colour, ink=6)]
    return ring + ticks + [form(circle(64, 64, 6), "#f2415a", ink=5)]


def shield(colour, inner=None):
    outline = "M64 18L100 30L97 66Q90 96 64 110Q38 96 31 66L28 30Z"
    items = [form(outline, colour, ink=8)]
    if inner:
        items.append(form("M64 32L86 40L84 64Q79 84 64 94Z", inner, ink=5))
    return items


def heart(cx=64, cy=66, s=1.0, colour="#f2415a"):
    d = ("M{0} {1}C{2} {3} {4} {5} {6} {7}C{8} {9} {10} {11} {0} {1}Z").format(
        cx, cy + 36 * s, cx - 52 * s, cy - 2 * s, cx - 26 * s, cy - 44 * s, cx, cy - 20 * s,
        cx + 26 * s, cy - 44 * s, cx + 52 * s, cy - 2 * s)
    return form(d, colour, ink=8)


def cross(colour="#fff1d0", cx=64, cy=64, r=24, t=9):
    return form(poly([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t),
                      (cx + t, cy + t), (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t),
                      (cx - r, cy - t), (cx - t, cy - t)]), colour, ink=7)


def ability(number):
    """Ability medallions by ability id."""
    if number == 1:
        return medallion("#3d9df2") + bullet(36, 34) + bullet(72, 34) + [gloss(40, 20, 48, 8)]
    if number == 2:
        zig = poly([(28, 88), (52, 52), (70, 74), (92, 36), (100, 42), (72, 90), (54, 68), (36, 96)])
        return medallion("#62cc3f") + [form(zig, "#fff1d0", ink=7)] + bullet(86, 22, 14, 30)
    if number == 3:
        return medallion("#ffa726") + bullet(28, 40, 14, 40) + bullet(57, 30, 14, 40) + bullet(86, 40, 14, 40)
    if number == 4:
        shaft = poly([(20, 60), (92, 60), (92, 50), (112, 64), (92, 78), (92, 68), (20, 68)])
        return medallion("#b05cf0") + [form(circle(58, 64, 24), "#8fcf5a", ink=7), form(shaft, "#fff1d0", ink=6)]
    if number in (5, 6):
        col = "#fff1d0"
        if number == 5:
            return medallion("#e8433a") + [arrow_up(40, 24, 48, 80, col)]
        return (medallion("#e8433a", True) + [arrow_up(22, 34, 40, 66, col), arrow_up(66, 22, 40, 66, col)]
                + plus_badge())
    if number == 7:
        return medallion("#3fc8f4") + [bolt(64, 64, 0.85)]
    if number == 8:
        return medallion("#3fc8f4", True) + [bolt(48, 66, 0.7), bolt(80, 62, 0.7)] + plus_badge()
    if number == 9:
        return medallion("#463063") + crosshair("#ffc533")
    if number == 10:
        return medallion("#b05cf0", True) + crosshair("#ffc533") + plus_badge()
    if number == 11:
        return medallion("#62b5a4") + shield("#9aa3b5", "#c7ccd8")
    if number == 12:
        box = "M30 40L98 40L98 100L30 100Z"
        return medallion("#62cc3f") + [form(box, "#fff1d0", ink=8), cross("#f2415a", 64, 70, 20, 8),
                                        form("M50 40L50 30L78 30L78 40", "#b5713f", ink=6)]
    if number == 13:
        return medallion("#d9727a") + [heart(64, 70, 0.95), cross("#fff1d0", 64, 64, 16, 6)]
    if number == 14:
        drop = "M64 22Q92 60 92 80Q92 106 64 106Q36 106 36 80Q36 60 64 22Z"
        return medallion("#2c1d45") + [form(drop, "#f2415a", ink=8), gloss(48, 64, 12, 22),
                                       form(poly([(44, 24), (54, 24), (49, 44)]), "#fff1d0", ink=5),
                                       form(poly([(74, 24), (84, 24), (79, 44)]), "#fff1d0", ink=5)]
    if number == 15:
        bubble = raw('<circle cx="64" cy="64" r="44" fill="#bfe9ff" opacity="0.35" stroke="%s" stroke-width="6"/>'
                     % INK)
        return medallion("#ffa726") + shield("#3d9df2") + [form(star(64, 62, 20, 9), "#ffc533", ink=6), bubble]
    raise ValueError(number)


def ammo():
    return bullet(22, 28, 22, 78) + bullet(53, 20, 22, 86) + bullet(84, 28, 22, 78)


def skull():
    head = "M64 16C94 16 108 38 106 62C104 78 96 84 92 86L92 104L36 104L36 86C32 84 24 78 22 62C20 38 34 16 64 16Z"
    return [form(head, "#fff1d0", ink=9), form(circle(46, 62, 12), "#24142b", ink=4),
            form(circle(82, 62, 12), "#24142b", ink=4), form(poly([(60, 78), (68, 78), (64, 88)]), "#24142b", ink=3)]


def flag():
    """The stage counter's picture: a pennant on a pole planted on a mound, the mark of a stage taken."""
    mound = "M20 116Q26 98 46 96Q64 94 82 100Q104 104 108 116Z"
    pole = poly([(38, 20), (48, 20), (48, 104), (38, 104)])
    pennant = "M48 24Q70 16 84 26Q98 36 114 30L106 54Q112 64 110 74Q94 80 80 70Q66 62 48 70Z"
    return [form(mound, "#8a5a3c", ink=8), form(pole, "#b5713f", ink=7), form(pennant, "#f2415a", ink=8),
            form(star(80, 48, 11, 5), "#fff1d0", ink=4), form(circle(43, 18, 8), "#ffc533", ink=6)]


def video():
    screen = "M14 30L114 30L114 98L14 98Z"
    play = poly([(52, 44), (86, 64), (52, 84)])
    return [form(screen, "#3d9df2", ink=9), form(play, "#fff1d0", ink=6), gloss(24, 36, 40, 8)]


def dial():
    return [form(circle(64, 64, 54), "#2c1d45", ink=9), form(circle(64, 64, 42), "#463063", ink=5)]


def dial_sweep():
    """The ring swept clockwise round the dial as the gun reloads: gold over the dark rim, a brighter inner edge."""
    ring = "%s%s" % (circle(64, 64, 52), circle(64, 64, 44))
    edge = "%s%s" % (circle(64, 64, 47), circle(64, 64, 44))
    return [raw('<path d="%s" fill="#ffc533" fill-rule="evenodd"/>' % ring),
            raw('<path d="%s" fill="#fff1d0" fill-rule="evenodd"/>' % edge)]


def dial_ready():
    return [form(circle(64, 64, 54), "#62cc3f", ink=9), form(circle(64, 64, 42), "#463063", ink=5)]


def bull():
    """The mount offer's picture: a bull's head with the horns the cast gives it."""
    horns_l = "M36 46Q10 40 8 14Q26 32 46 34Z"
    horns_r = "M92 46Q118 40 120 14Q102 32 82 34Z"
    head = "M40 34Q64 22 88 34Q100 60 90 90Q64 110 38 90Q28 60 40 34Z"
    snout = "M46 80Q64 70 82 80Q86 98 64 104Q42 98 46 80Z"
    return [form(horns_l, "#fff1d0", ink=8), form(horns_r, "#fff1d0", ink=8), form(head, "#8a4a2e", ink=9),
            form(snout, "#d9727a", ink=7), form(circle(50, 56, 6), "#24142b", ink=3),
            form(circle(78, 56, 6), "#24142b", ink=3), form(circle(56, 90, 4), "#24142b", ink=2),
            form(circle(72, 90, 4), "#24142b", ink=2), form(circle(64, 106, 8), "#ffc533", ink=5)]


def pointer():
    """The off-screen arrow: it points right at rotation 0."""
    return [form(poly([(14, 40), (78, 40), (78, 18), (118, 64), (78, 110), (78, 88), (14, 88)]), "#f2415a", ink=10),
            gloss(22, 48, 50, 8)]


def dynamite():
    """The skill button's face: three red sticks in a band, the fuse lit."""
    sticks = [form("M%g 46L%g 46L%g 110L%g 110Z" % (x, x + 22, x + 22, x), "#e0413a", ink=7) for x in (31, 53, 75)]
    band = form(poly([(28, 70), (100, 70), (100, 84), (28, 84)]), "#ffc533", ink=6)
    fuse = form("M62 46Q60 30 74 24L78 28Q68 34 68 46Z", "#fff1d0", ink=5)
    spark = form(star(82, 20, 16, 7), "#ffe07a", ink=6)
    return sticks + [band, fuse, spark, gloss(36, 52, 12, 30)]


def skill_well():
    return [form(circle(64, 64, 58), "#2c1d45", ink=9), form(circle(64, 64, 48), "#463063", ink=5)]


def skill_cover():
    """Laid over the button and drained clockwise as the cooldown runs out."""
    return [raw('<path d="%s" fill="#120a1e" opacity="0.72"/>' % circle(64, 64, 58))]


def skill_ready():
    """The corner badge of a skill that can be used."""
    return [form(circle(64, 64, 50), "#62cc3f", ink=9), bolt(64, 64, 0.7, "#fff1d0")]


HUD = {"heart": lambda: [heart()], "ammo": ammo, "skull": skull, "video": video, "dial": dial,
       "dial_sweep": dial_sweep, "dial_ready": dial_ready, "bull": bull, "pointer": pointer, "dynamite": dynamite,
       "skill_well": skill_well, "skill_cover": skill_cover, "skill_ready": skill_ready, "flag": flag}
