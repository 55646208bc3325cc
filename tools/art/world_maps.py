"""The world map's islands, one a world: a floating plate of that world's ground with its buildings and props, the
hero and a zombie standing on it as decoration. Drawn in a 980 x 735 box at one art unit a reference pixel (the
home shows it unscaled), island centre (490, 350); the ground the buildings stand on runs along y 330 to 380.
"""

import cast_outlines as co
from cel import form, group, limb, raw, shadow

W, H = 980, 735
CENTRE = (490, 350)

TOP = ("M30 400C30 300 200 236 490 236C780 236 950 300 950 400C950 500 780 566 490 566C200 566 30 500 30 400Z")
SIDE = ("M30 400C30 470 120 530 220 560L300 640L390 610L490 720L590 612L690 650L770 560C860 530 950 470 950 400"
        "C950 500 780 566 490 566C200 566 30 500 30 400Z")

# Underside rock, its lit band, the ground's top and its darker patches, a world.
PALETTES = {
    1: ("#a04c7c", "#bd7558", "#e9b07a", "#d98e62"),
    2: ("#63326c", "#a04c7c", "#c98a66", "#b06f57"),
    3: ("#2f4f52", "#4f6f5a", "#9aae6e", "#7f955c"),
    4: ("#351c40", "#5a2f4a", "#8f5a52", "#73434a"),
}


def box(x0, y0, x1, y1):
    return "M%g %gL%g %gL%g %gL%g %gZ" % (x0, y0, x1, y0, x1, y1, x0, y1)


def ellipse(cx, cy, rx, ry, fill, opacity=1.0):
    return raw('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>' % (cx, cy, rx, ry, fill, opacity))


def lines(d, col, width, opacity=1.0):
    return raw('<path d="%s" fill="none" stroke="%s" stroke-width="%g" opacity="%g"/>' % (d, col, width, opacity))


def plate(world):
    """The floating plate: a shadow far below, the rock underside with cracks, the ground on top with a pale rim,
    pebbles and tufts, and two shards of rock drifting under it."""
    rock, band, ground, patch = PALETTES[world]
    items = [ellipse(490, 715, 300, 18, "#24142b", 0.22),
             form("M120 640L160 612L190 650L150 690Z", rock, ink=10),
             form("M820 650L866 630L880 676L840 700Z", rock, ink=10),
             form(SIDE, rock, ink=16),
             lines("M220 560L250 600M390 610L400 660M590 612L580 670M690 650L700 610M300 640L310 590", "#24142b", 6,
                   0.45),
             form("M30 400C30 470 200 540 490 540C780 540 950 470 950 400C950 500 780 566 490 566C200 566 30 500 30 "
                  "400Z", band, ink=10, with_rim=False),
             form(TOP, ground, ink=14),
             ellipse(490, 430, 360, 88, patch, 0.55)]
    for x, y, r in ((200, 470, 9), (760, 460, 11), (560, 505, 7), (330, 520, 6)):
        items.append(form("M%g %gL%g %gL%g %gL%g %gZ" % (x - r, y, x - r / 2, y - r, x + r, y - r / 2, x + r / 2, y),
                          "#9a8a9a", ink=5, with_rim=False))
    for x, y in ((150, 430), (820, 420), (640, 520), (420, 500)):
        items.append(lines("M%g %gL%g %gM%g %gL%g %gM%g %gL%g %g" % (x - 10, y, x - 16, y - 16, x, y, x, y - 20, x + 10,
                                                                      y, x + 16, y - 14), patch, 5))
    return items


def hero(x, y, s):
    """The hero in his rest pose from the battle's own outlines, feet at (x, y), s times the battle size."""
    from units import GUN_GRIP
    pieces = (co.hero_leg_back() + co.hero_arm_back() + co.hero_scarf() + co.hero_leg_front() + co.hero_torso()
              + co.hero_poncho() + co.hero_head() + [group("translate(%g %g)" % GUN_GRIP, co.revolver())]
              + [group("translate(16 2)", co.hero_fist())])
    return [shadow(110 * s, 22 * s, x, y), group("translate(%g %g) scale(%g)" % (x, y, s), pieces)]


def zombie(x, y, s):
    """A walker facing the hero, arms out, from the battle's own outlines."""
    pieces = (co.walker_arm_back() + co.walker_leg_back() + co.walker_leg_front() + co.walker_torso()
              + co.walker_head() + co.walker_jaw() + co.walker_arm_front())
    return [shadow(100 * s, 20 * s, x, y), group("translate(%g %g) scale(%g %g)" % (x, y, -s, s), pieces)]


def cactus(x, y, s, flower=True):
    items = [limb("M%g %gQ%g %g %g %g" % (x - 6 * s, y - 70 * s, x - 44 * s, y - 70 * s, x - 44 * s, y - 120 * s),
                  24 * s, "#4f9a5a"),
             limb("M%g %gQ%g %g %g %g" % (x + 6 * s, y - 100 * s, x + 40 * s, y - 100 * s, x + 40 * s, y - 140 * s),
                  22 * s, "#4f9a5a"),
             form("M%g %gL%g %gQ%g %g %g %gQ%g %g %g %gL%g %gZ" % (x - 20 * s, y, x - 20 * s, y - 170 * s, x - 20 * s,
                                                                  y - 196 * s, x, y - 196 * s, x + 20 * s, y - 196 * s,
                                                                  x + 20 * s, y - 170 * s, x + 20 * s, y),
                  "#5bb06a", ink=10),
             lines("M%g %gL%g %g" % (x, y - 10 * s, x, y - 180 * s), "#3d7f4c", 4 * s)]
    if flower:
        items.append(form("M%g %gL%g %gL%g %gL%g %gZ" % (x - 9 * s, y - 196 * s, x, y - 214 * s, x + 9 * s, y - 196 * s,
                                                         x, y - 190 * s), "#f58fb0", ink=5, with_rim=False))
    return items


def tombstone(x, y, s, col="#9a93b0"):
    return [form("M%g %gL%g %gQ%g %g %g %gQ%g %g %g %gL%g %gZ" % (x - 24 * s, y, x - 24 * s, y - 44 * s, x - 24 * s,
                                                               y - 70 * s, x, y - 70 * s, x + 24 * s, y - 70 * s,
                                                               x + 24 * s, y - 44 * s, x + 24 * s, y), col, ink=8),
            lines("M%g %gL%g %gM%g %gL%g %g" % (x, y - 54 * s, x, y - 24 * s, x - 10 * s, y - 44 * s, x + 10 * s,
                                                 y - 44 * s), "#63326c", 5 * s)]


def barrel(x, y, s=1.0):
    return [form("M%g %gQ%g %g %g %gL%g %gQ%g %g %g %gZ" % (x - 24 * s, y, x - 32 * s, y - 30 * s, x - 24 * s,
                                                           y - 60 * s, x + 24 * s, y - 60 * s, x + 32 * s, y - 30 * s,
                                                           x + 24 * s, y), "#a25a32", ink=8),
            lines("M%g %gL%g %gM%g %gL%g %g" % (x - 28 * s, y - 16 * s, x + 28 * s, y - 16 * s, x - 28 * s,
                                                 y - 44 * s, x + 28 * s, y - 44 * s), "#463063", 5 * s)]


def crate(x, y, s=1.0, col="#b5713f"):
    w = 50 * s
    return [form(box(x - w / 2, y - w, x + w / 2, y), col, ink=8),
            lines("M%g %gL%g %gM%g %gL%g %g" % (x - w / 2, y - w, x + w / 2, y, x - w / 2, y, x + w / 2, y - w),
                  "#8a4a2e", 5)]


def skull(x, y, s=1.0):
    return [form("M%g %gQ%g %g %g %gQ%g %g %g %gL%g %gL%g %gZ" % (x - 22 * s, y - 18 * s, x - 24 * s, y - 50 * s, x,
                                                               y - 50 * s, x + 24 * s, y - 50 * s, x + 22 * s,
                                                               y - 18 * s, x + 12 * s, y, x - 12 * s, y),
                 "#fff1d0", ink=7),
            raw('<circle cx="%g" cy="%g" r="%g" fill="#24142b"/><circle cx="%g" cy="%g" r="%g" fill="#24142b"/>'
                % (x - 9 * s, y - 26 * s, 6 * s, x + 9 * s, y - 26 * s, 6 * s))]


def window(x, y, w, h, glow="#ffc860"):
    return [form(box(x, y, x + w, y + h), glow, ink=7, with_rim=False),
            lines("M%g %gL%g %gM%g %gL%g %g" % (x + w / 2, y, x + w / 2, y + h, x, y + h / 2, x + w, y + h / 2),
                  "#8a4a2e", 5)]


def planks(x0, y0, x1, y1, step, col):
    d = "".join("M%g %gL%g %g" % (x0 + 6, y, x1 - 6, y) for y in range(int(y0) + step, int(y1), step))
    return lines(d, col, 4, 0.6)


# ---- world 1: the frontier town -----------------------------------------------------------------------------

def saloon():
    """The saloon: a false front with a plank sign and a horned skull, a striped awning, swing doors."""
    wall = "#c2773f"
    items = [form(box(590, 200, 660, 352), "#a25a32", ink=10), form("M586 204L624 168L664 204Z", "#e8433a", ink=9),
             form("M320 352L320 150L380 150L400 112L560 112L580 150L640 150L640 352Z", wall, ink=12),
             planks(320, 150, 640, 352, 22, "#8a4a2e"),
             form(box(374, 126, 586, 186), "#fff1d0", ink=9),
             lines("M400 146L560 146M410 166L540 166", "#8a4a2e", 7, 0.8),
             form("M450 110Q430 80 416 84Q436 96 444 118ZM510 110Q530 80 544 84Q524 96 516 118Z", "#fff1d0", ink=6),
             form("M460 100L500 100L496 128L464 128Z", "#fff1d0", ink=7)]
    stripes = [form("M300 236L660 236L676 276L284 276Z", "#fff1d0", ink=10)]
    for i in range(0, 8, 2):
        x = 300 + i * 45
        stripes.append(form("M%g 236L%g 236L%g 276L%g 276Z" % (x, x + 45, x + 43, x - 2), "#e8433a", ink=4,
                            with_rim=False))
    door = [form(box(444, 282, 516, 352), "#24142b", ink=8, with_rim=False),
            form("M448 292L478 292L478 340L448 340Z", "#ffc533", ink=6),
            form("M482 292L512 292L512 340L482 340Z", "#ffc533", ink=6)]
    return items + stripes + window(350, 290, 64, 46) + window(546, 290, 64, 46) + door


def water_tower():
    legs = limb("M130 356L156 170M250 356L224 170M140 300L240 230M240 300L140 230", 20, "#8a4a2e")
    return [legs, form("M120 180L260 180L252 90L128 90Z", "#3d9df2", ink=12),
            lines("M124 120L256 120M122 152L258 152", "#2a5fb8", 6),
            form("M112 96L190 36L268 96Z", "#e8433a", ink=11)]


def frontier():
    return (water_tower() + saloon() + cactus(90, 420, 0.8) + cactus(800, 360, 1.0)
            + barrel(290, 378) + barrel(700, 372, 0.9) + tombstone(860, 430, 0.9) + tombstone(760, 470, 0.7)
            + skull(600, 450, 0.8))


# ---- world 2: the canyon mine -------------------------------------------------------------------------------

def mine():
    spires = [form("M60 390L90 200L130 150L170 210L200 390Z", "#d9727a", ink=12),
              form("M780 380L810 150L860 120L900 200L930 390Z", "#a04c7c", ink=12),
              lines("M100 300L150 260M840 260L880 300", "#63326c", 6, 0.6)]
    entrance = [form("M250 360Q250 160 420 160Q590 160 590 360Z", "#a04c7c", ink=14),
                form("M330 360L330 250Q420 210 510 250L510 360Z", "#24142b", ink=8, with_rim=False),
                limb("M338 360L338 244M502 360L502 244M320 248L520 248", 22, "#8a4a2e")]
    headframe = [limb("M630 370L680 90M770 370L720 90M650 260L750 200M650 200L750 260", 20, "#8a4a2e"),
                 raw('<circle cx="700" cy="96" r="48" fill="none" stroke="#24142b" stroke-width="20"/>'
                     '<circle cx="700" cy="96" r="48" fill="none" stroke="#9aa3b5" stroke-width="9"/>'
                     '<path d="M700 52L700 140M656 96L744 96" stroke="#24142b" stroke-width="6"/>')]
    # The rails run along the back, behind the figures' knees at most.
    rails = [lines("M200 384L800 384", "#24142b", 12), lines("M200 384L800 384", "#9aa3b5", 5),
             lines("M230 376L230 394M300 376L300 394M540 376L540 394M610 376L610 394M680 376L680 394M750 376L750 394",
                   "#8a4a2e", 8)]
    cart = [form("M540 372L660 372L644 310L556 310Z", "#85494f", ink=10),
            form("M560 314Q580 280 600 300Q620 274 644 314Z", "#c4f53a", ink=7),
            form(box(564, 368, 584, 388), "#351c40", ink=6, with_rim=False),
            form(box(616, 368, 636, 388), "#351c40", ink=6, with_rim=False)]
    lantern = [limb("M240 370L240 260", 20, "#8a4a2e"), form(box(226, 262, 254, 296), "#ffc533", ink=7)]
    return spires + entrance + headframe + rails + cart + lantern + crate(180, 400) + crate(215, 400, 0.7)


# ---- world 3: the bayou -------------------------------------------------------------------------------------

def cypress(x, y, h, s=1.0):
    trunk = form("M%g %gQ%g %g %g %gL%g %gQ%g %g %g %gZ" % (x - 30 * s, y, x - 10 * s, y - 40 * s, x - 8 * s, y - h,
                                                           x + 8 * s, y - h, x + 10 * s, y - 40 * s, x + 30 * s, y),
                 "#7d5448", ink=10)
    crown = form("M%g %gQ%g %g %g %gQ%g %g %g %gQ%g %g %g %gZ" % (x - 90 * s, y - h + 30, x - 70 * s, y - h - 50,
                                                               x - 10 * s, y - h - 40, x + 40 * s, y - h - 80,
                                                               x + 90 * s, y - h + 20, x, y - h + 40, x - 90 * s,
                                                               y - h + 30), "#4f7a6a", ink=11)
    moss = lines("M%g %gQ%g %g %g %gM%g %gQ%g %g %g %g" % (x - 60 * s, y - h + 30, x - 66 * s, y - h + 70,
                                                            x - 56 * s, y - h + 100, x + 50 * s, y - h + 28,
                                                            x + 56 * s, y - h + 60, x + 48 * s, y - h + 90),
                 "#8fcf5a", 6)
    return [trunk, crown, moss]


def bayou():
    water = [form("M170 470Q200 420 330 426Q460 418 500 462Q470 510 330 512Q200 514 170 470Z", "#3d7f8f", ink=10,
                  with_rim=False),
             lines("M230 462L290 462M360 448L420 448M330 490L380 490", "#9fd8d0", 5)]
    boat = [form("M220 470Q260 494 330 490Q372 486 390 466Z", "#8a4a2e", ink=8)]
    shack = [limb("M400 380L400 330M560 380L560 330M480 380L480 330", 20, "#6b5a48"),
             form(box(380, 190, 580, 334), "#7a6650", ink=12), planks(380, 190, 580, 334, 24, "#4f3f3a"),
             form("M360 200L480 120L600 200Z", "#7f8aa0", ink=11),
             lines("M400 186L480 132M440 190L500 150M520 190L560 164", "#5a6478", 5),
             form(box(430, 250, 530, 334), "#3a2f3a", ink=8, with_rim=False)] + window(420, 220, 44, 40, "#ffe26c") + \
        window(500, 220, 44, 40, "#ffe26c")
    reeds = lines("M160 440L150 380M176 444L182 370M540 470L534 420M556 474L566 424M820 430L812 370M836 430L846 380",
                  "#5f7f4a", 7)
    lantern = [limb("M640 380L640 280", 20, "#6b5a48"), form(box(626, 282, 654, 314), "#c4f53a", ink=7)]
    return (cypress(130, 380, 200, 1.0) + cypress(840, 370, 230, 1.1) + shack + water + boat + [reeds] + lantern
            + tombstone(730, 420, 0.8, "#8a9a8a") + skull(700, 470, 0.7))


# ---- world 4: the burning ghost town ------------------------------------------------------------------------

def flame(x, y, s):
    return [form("M%g %gQ%g %g %g %gQ%g %g %g %gQ%g %g %g %gZ" % (x - 26 * s, y, x - 34 * s, y - 50 * s, x,
                                                               y - 96 * s, x + 6 * s, y - 50 * s, x + 20 * s,
                                                               y - 60 * s, x + 36 * s, y - 20 * s, x + 26 * s, y),
                 "#ffa726", ink=8),
            form("M%g %gQ%g %g %g %gQ%g %g %g %gZ" % (x - 12 * s, y, x - 14 * s, y - 30 * s, x, y - 50 * s, x + 16 * s,
                                                     y - 24 * s, x + 12 * s, y), "#ffe07a", ink=4, with_rim=False)]


def ghost_town():
    glow = ('<radialGradient id="embers" gradientUnits="userSpaceOnUse" cx="480" cy="220" r="300">'
            '<stop offset="0" stop-color="#ffa726" stop-opacity="0.5"/><stop offset="1" stop-color="#e8433a" '
            'stop-opacity="0"/></radialGradient>')
    embers = raw('<circle cx="480" cy="220" r="300" fill="url(#embers)"/>')
    embers.defs = [glow]
    smoke = raw('<path d="M420 60Q380 20 440 0Q430 40 490 20Q460 50 480 80ZM640 90Q620 50 680 30Q670 70 720 56Q690 '
                '84 700 110Z" fill="#63326c" opacity="0.6"/>')
    chapel = [form("M520 352L520 190L600 130L680 190L680 352Z", "#51436b", ink=12),
              form("M574 150L574 60L626 60L626 150Z", "#51436b", ink=10),
              form("M564 66L600 14L636 66Z", "#351c40", ink=9),
              lines("M600 30L600 6M590 16L610 16", "#24142b", 6),
              form("M580 352L580 270Q600 244 620 270L620 352Z", "#24142b", ink=8, with_rim=False)] + \
        window(540, 220, 36, 44, "#ffa726") + window(624, 220, 36, 44, "#ffa726")
    house = [form("M220 352L220 200L300 150L380 200L380 352Z", "#63326c", ink=12),
             form("M206 206L300 136L394 206L380 214L300 156L220 214Z", "#351c40", ink=9),
             planks(220, 210, 380, 352, 24, "#351c40")] + window(250, 240, 44, 40, "#ffa726") + \
        [form(box(320, 280, 360, 352), "#24142b", ink=7, with_rim=False)]
    fence = lines("M100 420L100 370M140 416L140 362M180 412L180 372M90 392L190 386", "#8a4a2e", 9)
    return ([embers, smoke] + house + chapel + flame(260, 168, 1.0) + flame(650, 200, 0.8) + flame(360, 200, 0.6)
            + [fence] + tombstone(780, 410, 0.9, "#7a6a8a") + tombstone(860, 440, 0.7, "#7a6a8a")
            + flame(820, 380, 0.6) + skull(160, 470, 0.8))


LANDMARKS = {1: frontier, 2: mine, 3: bayou, 4: ghost_town}


def island(world):
    """The plate, the world's buildings along the back, then the hero and the zombie facing him in front."""
    return plate(world) + LANDMARKS[world]() + zombie(640, 500, 0.5) + hero(400, 530, 0.55)
