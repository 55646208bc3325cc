"""The world map's islands, one a world, each showing its world's battlefield from above the horizon: the frontier
town, the mine in the canyon, the bayou, the burning ghost town. Drawn in a 560 x 420 box, island centre (280, 200).
"""

from cel import form, limb, raw

BODY = "M30 200Q20 170 70 160L490 160Q540 170 530 200L470 290L380 330L300 390L220 330L120 290Z"
TOP = "M40 190Q30 150 110 140L450 140Q530 150 520 190Q500 230 280 236Q60 230 40 190Z"

# Rock of the island's underside and the colour of its top, a world.
PALETTES = {1: ("#a04c7c", "#d98e62"), 2: ("#63326c", "#bd7558"), 3: ("#3a5a5a", "#8a9a62"),
            4: ("#351c40", "#7a4446")}


def base(world):
    rock, top = PALETTES[world]
    return [raw('<ellipse cx="280" cy="392" rx="170" ry="14" fill="#24142b" opacity="0.25"/>'),
            form(BODY, rock, ink=14),
            raw('<path d="M120 290L170 250L220 330M380 330L400 260L470 290" fill="none" stroke="#24142b" '
                'stroke-width="5" opacity="0.5"/>'),
            form(TOP, top, ink=12)]


def house(x, w, h, wall, roof, window="#ffc860"):
    return [form("M%g 180L%g %g L%g %g L%g %g L%g 180Z" % (x, x, 180 - h, x + w / 2, 180 - h - 28, x + w, 180 - h,
                                                        x + w), wall, ink=9),
            form("M%g %g L%g %g L%g %g L%g %gZ" % (x - 6, 182 - h, x + w / 2, 152 - h, x + w + 6, 182 - h, x + w / 2,
                                                   162 - h), roof, ink=8),
            form("M%g %g L%g %g L%g %g L%g %gZ" % (x + w * 0.35, 180 - h * 0.75, x + w * 0.65, 180 - h * 0.75,
                                                   x + w * 0.65, 180 - h * 0.4, x + w * 0.35, 180 - h * 0.4),
                 window, ink=5, with_rim=False)]


def cactus(x, s):
    return [limb("M%g %g Q%g %g %g %g" % (x, 170 - 30 * s, x - 20 * s, 170 - 30 * s, x - 20 * s, 170 - 50 * s),
                 14 * s, "#6a8a6a"),
            form("M%g 178L%g %g Q%g %g %g %gL%g 178Z" % (x - 9 * s, x - 9 * s, 178 - 70 * s, x, 178 - 84 * s,
                                                        x + 9 * s, 178 - 70 * s, x + 9 * s), "#7aa872", ink=8)]


def frontier():
    items = house(150, 90, 70, "#b86a3c", "#e8433a") + house(300, 110, 90, "#a25a32", "#8a4a2e")
    items += [limb("M262 178L268 84M302 178L296 84M266 140L298 120", 9, "#8a4a2e"),
              form("M254 88L310 88L310 48L254 48Z", "#b86a3c", ink=9),
              form("M248 50L282 22L316 50Z", "#e8433a", ink=8)]
    return items + cactus(110, 1.0) + cactus(450, 0.8)


def mine():
    spires = [form("M70 180L90 90L110 70L130 100L140 180Z", "#d9727a", ink=10),
              form("M420 180L436 60L460 50L478 110L490 180Z", "#a04c7c", ink=10)]
    frame = [limb("M230 178L260 60", 12, "#8a4a2e"), limb("M310 178L280 60", 12, "#8a4a2e"),
             raw('<circle cx="270" cy="60" r="26" fill="none" stroke="#24142b" stroke-width="14"/>'
                 '<circle cx="270" cy="60" r="26" fill="none" stroke="#9aa3b5" stroke-width="7"/>')]
    cart = [form("M340 168L400 168L392 136L348 136Z", "#9a5a52", ink=8),
            form("M346 138Q370 116 394 138Z", "#c4f53a", ink=6)]
    rails = raw('<path d="M180 192L470 192" fill="none" stroke="#24142b" stroke-width="8"/>'
                '<path d="M180 192L470 192" fill="none" stroke="#9aa3b5" stroke-width="3"/>')
    return spires + [rails] + frame + cart + house(160, 70, 50, "#a25a32", "#63326c")


def bayou():
    water = [form("M120 200Q140 176 220 180Q300 170 330 196Q300 222 210 220Q130 222 120 200Z", "#3d7f8f", ink=8,
                  with_rim=False),
             raw('<path d="M160 198l40 0M240 190l36 0" fill="none" stroke="#9fd8d0" stroke-width="4"/>')]
    trees = []
    for x, h in ((90, 120), (450, 140), (380, 100)):
        trees.append(limb("M%g 182L%g %g" % (x, x + 4, 182 - h), 12, "#7d5448"))
        trees.append(form("M%g %g Q%g %g %g %g Q%g %g %g %gZ" % (x - 46, 200 - h, x - 20, 150 - h, x, 170 - h,
                                                                x + 24, 146 - h, x + 50, 200 - h), "#4f7a6a", ink=9))
        trees.append(raw('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#8fcf5a" stroke-width="5"/>'
                         % (x - 30, 196 - h, x - 34, 220 - h, x - 28, 240 - h)))
    shack = [limb("M262 180L262 150M318 180L318 150", 8, "#6b5a48")] + [
        form("M250 152L250 100L290 78L330 100L330 152Z", "#6b5a48", ink=9),
        form("M278 112L302 112L302 134L278 134Z", "#ffe26c", ink=5, with_rim=False)]
    return water + trees + shack


def ghost_town():
    glow = ('<radialGradient id="embers" gradientUnits="userSpaceOnUse" cx="280" cy="130" r="125">'
            '<stop offset="0" stop-color="#ffa726" stop-opacity="0.55"/><stop offset="1" stop-color="#e8433a" '
            'stop-opacity="0"/></radialGradient>')
    items = [raw('<circle cx="280" cy="130" r="125" fill="url(#embers)"/>')]
    items[0].defs = [glow]
    items += [raw('<path d="M180 60Q160 30 200 12Q190 40 230 30Q210 50 220 70Z M360 50Q350 20 390 8Q380 34 410 '
                  '26Q396 44 400 64Z" fill="#63326c" opacity="0.7"/>')]
    items += house(140, 100, 80, "#63326c", "#351c40", "#ffa726") + house(320, 90, 110, "#51436b", "#351c40",
                                                                          "#ffa726")
    for x, y, s in ((190, 104, 1.0), (365, 76, 1.0), (460, 170, 0.7)):
        items.append(form("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %gZ" % (
            x - 20 * s, y, x - 26 * s, y - 40 * s, x, y - 70 * s, x + 4 * s, y - 36 * s, x + 14 * s, y - 44 * s,
            x + 28 * s, y - 16 * s, x + 20 * s, y), "#ffa726", ink=7))
    items.append(form("M90 178L94 120L120 124L116 178Z", "#8a4a2e", ink=8))
    return items


LANDMARKS = {1: frontier, 2: mine, 3: bayou, 4: ghost_town}


def island(world):
    return base(world) + LANDMARKS[world]()
