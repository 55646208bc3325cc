"""Outlines of the three world bosses, drawn over the walker and spitter rigs: the powder boss of the canyon mine
(24), the bayou hulk (25) and the burning preacher of the ghost town (26). Each piece keeps the rig's pivot, so
the shared clips move it; what is redrawn here is what makes the silhouette read apart from the brute (23)."""

import cast_outlines as co

# ---- 24, the powder boss: a bowler stuck with fuses, a bandolier of dynamite, a lit bundle in the fist --------


def dynamite(x, y, angle, length=70):
    """One red stick with its fuse, lying along `angle` degrees from (x, y)."""
    return co.G("translate(%g %g) rotate(%g)" % (x, y, angle), [
        co.F('M0 -11 L%d -11 Q%d -11 %d 0 Q%d 11 %d 11 L0 11 Q-6 11 -6 0 Q-6 -11 0 -11Z'
             % (length, length + 6, length + 6, length + 6, length), '#e8433a', ink=9),
        co.R('<path d="M%d -11 L%d 11 M12 -11 L12 11" fill="none" stroke="#fff1d0" stroke-width="4"/>'
             % (length - 12, length - 12)),
        co.R('<path d="M%d 0 Q%d -12 %d -16" fill="none" stroke="#24142b" stroke-width="4"/>'
             % (length + 6, length + 16, length + 26)),
    ])


def spark(x, y, r=16):
    """A fuse's spark: a glow fading out and a hard star in the middle."""
    glow = ('<radialGradient id="spark%d_%d" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
            '<stop offset="0" stop-color="#fff1d0" stop-opacity="0.9"/>'
            '<stop offset="0.4" stop-color="#ffc533" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#ffb062" stop-opacity="0"/></radialGradient>'
            % (abs(int(x)), abs(int(y)), x, y, r * 2.2))
    star = 'M{0} {1} L{2} {3} L{4} {5} L{6} {7} L{0} {8} L{9} {7} L{10} {5} L{11} {3}Z'.format(
        x, y - r, x + r * 0.3, y - r * 0.3, x + r, y, x + r * 0.3, y + r * 0.3, y + r, x - r * 0.3, x - r,
        x - r * 0.3)
    item = co.R('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#spark%d_%d)"/>'
                % (x, y, r * 2.2, r * 2.2, abs(int(x)), abs(int(y))))
    item.defs.append(glow)
    return [item, co.R('<path d="%s" fill="#ffe27a" stroke="#24142b" stroke-width="3"/>' % star)]


def powder_head():
    """The walker's head under a battered bowler with two fuses stuck in its band, and a wild moustache."""
    head = co.walker_head()
    crown = co.F('M-30 -276 C-34 -356 84 -360 82 -280Z', '#4a3a32', ink=15)
    brim = co.F('M-66 -284 Q10 -300 112 -282 Q118 -270 108 -266 Q10 -282 -62 -268 Q-74 -274 -66 -284Z', '#3a2c26',
                ink=11, with_rim=False)
    band = co.R('<path d="M-30 -290 Q26 -302 82 -292" fill="none" stroke="#c0552f" stroke-width="10"/>')
    tash = co.F('M20 -212 Q44 -230 60 -212 Q78 -230 100 -210 Q104 -196 90 -198 Q74 -206 60 -200 Q44 -206 28 -196 '
                'Q12 -196 20 -212Z', '#fff1d0', ink=9)
    return head[:2] + head[4:] + [crown, band, brim, dynamite(-8, -306, -70, 46), dynamite(52, -304, -100, 40),
                                  tash]


def powder_torso():
    """The walker's torso under a leather apron with a bandolier of dynamite across it."""
    apron = co.F('M-38 -150 Q4 -162 38 -148 L40 -74 Q0 -64 -42 -76Z', '#8a5a3a', ink=13)
    strap = co.R('<path d="M-34 -170 L36 -92" fill="none" stroke="#5a3a2a" stroke-width="14"/>')
    sticks = [dynamite(-30 + 14 * i, -160 + 16 * i, 90, 26) for i in range(4)]
    return co.walker_torso() + [apron, strap] + sticks


def powder_arm_front():
    """The walker's front arm with a lit bundle of three sticks in its fist: the blast it throws."""
    bundle = [dynamite(78, -150 + 12 * i, -8, 52) for i in range(3)]
    cord = co.R('<path d="M96 -160 L96 -118" fill="none" stroke="#5a3a2a" stroke-width="8"/>')
    return co.walker_arm_front() + bundle + [cord] + spark(150, -182, 14)


# ---- 25, the bayou hulk: swamp moss on a bald dome, a swollen throat, violet blisters on its back -------------


def hulk_head():
    """The spitter's head without its hat: a cap of hanging moss and a reed stuck through it."""
    head = co.spitter_head()[:-1]
    moss = co.F('M-46 -236 C-54 -300 40 -330 92 -262 L84 -246 L78 -210 L70 -244 L58 -270 L44 -234 L34 -276 '
                'L16 -238 L8 -280 L-8 -246 L-20 -282 L-32 -226Z', '#4f7a3a', ink=13)
    reed = co.R('<path d="M-10 -300 Q-30 -360 -20 -390 M30 -312 Q44 -356 70 -380" fill="none" stroke="#24142b" '
                'stroke-width="13" stroke-linecap="round"/><path d="M-10 -300 Q-30 -360 -20 -390 M30 -312 '
                'Q44 -356 70 -380" fill="none" stroke="#8a7a3a" stroke-width="6" stroke-linecap="round"/>')
    cattail = co.F('M-28 -420 Q-20 -428 -12 -420 L-12 -386 Q-20 -380 -28 -386Z M62 -410 Q70 -416 78 -408 '
                   'L80 -376 Q72 -370 64 -376Z', '#8a4a2e', ink=9)
    return [reed, cattail] + head + [moss]


def hulk_torso():
    """The spitter's torso with a hanging, pale throat sac under the chin."""
    sac = co.F('M10 -190 Q70 -200 92 -150 Q96 -112 56 -108 Q14 -112 10 -150Z', '#d9cf9a', ink=13)
    veins = co.R('<path d="M30 -172 Q46 -150 40 -126 M62 -180 Q72 -150 66 -118" fill="none" stroke="#b05c7a" '
                 'stroke-width="3"/>')
    weed = co.R('<path d="M-60 -150 Q-70 -120 -62 -96 M-44 -184 Q-58 -150 -50 -130" fill="none" stroke="#4f7a3a" '
                'stroke-width="9" stroke-linecap="round"/>')
    return co.spitter_torso() + [weed, sac, veins]


# ---- 26, the burning preacher: a tall hat wreathed in flame, a long coat and a burning lantern ---------------


def flame(x, y, h, w):
    """A tongue of fire standing on (x, y): hot core inside a red-orange outer flame."""
    outer = co.F('M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {9} Q{10} {11} {12} {13} Q{14} {1} {0} {1}Z'.format(
        x - w, y, x - w * 1.1, y - h * 0.5, x - w * 0.2, y - h * 0.7, x - w * 0.1, y - h * 0.85, x + w * 0.1,
        y - h, x + w * 0.9, y - h * 0.6, x + w, y, x + w * 0.4, ), '#f2415a', ink=9, with_rim=False)
    inner = co.F('M{0} {1} Q{2} {3} {4} {5} Q{6} {7} {8} {1}Z'.format(
        x - w * 0.5, y, x - w * 0.55, y - h * 0.45, x, y - h * 0.65, x + w * 0.6, y - h * 0.35, x + w * 0.5),
        '#ffc533', ink=5, with_rim=False)
    return [outer, inner]


def preacher_head():
    """The walker's head, gaunt and grey, under a tall preacher's hat whose brim is alight."""
    head = co.walker_head()
    crown = co.F('M-22 -280 L-14 -430 Q30 -440 76 -430 L80 -280Z', '#2c1d45', ink=15)
    band = co.R('<path d="M-20 -304 L80 -304" fill="none" stroke="#b5713f" stroke-width="12"/>')
    brim = co.F('M-76 -292 Q20 -306 124 -290 Q128 -278 118 -274 Q20 -288 -70 -276 Q-84 -282 -76 -292Z', '#2c1d45',
                ink=11, with_rim=False)
    fire = flame(-70, -286, 60, 16) + flame(116, -282, 70, 18) + flame(40, -430, 56, 20)
    return head[:2] + head[4:] + [crown, band] + fire + [brim]


def preacher_torso():
    """The walker's torso in a long black coat with a white collar and tails that hang to the knees."""
    coat = co.F('M-30 -180 Q10 -192 44 -170 Q52 -110 48 -40 L20 -50 L8 -34 L-10 -50 L-30 -36 Q-60 -100 -30 -180Z',
                '#3a2c4a', ink=15)
    collar = co.F('M-4 -184 Q12 -190 28 -182 L22 -164 L12 -172 L2 -162Z', '#fff1d0', ink=9, with_rim=False)
    buttons = co.R('<path d="M16 -150 L16 -149 M18 -126 L18 -125 M20 -102 L20 -101" fill="none" '
                   'stroke="#ffc533" stroke-width="7" stroke-linecap="round"/>')
    return [coat, collar, buttons]


def preacher_arm_front():
    """The walker's front arm, sleeved, holding up a lantern with the fire it spreads."""
    sleeve = co.F('M-34 -158 Q-20 -172 20 -152 Q44 -140 64 -142 L66 -118 Q30 -114 0 -116 Q-42 -128 -34 -158Z',
                  '#3a2c4a', ink=13)
    lamp = co.F('M84 -100 L128 -100 L134 -36 L78 -36Z', '#b5713f', ink=13)
    glass = co.F('M90 -92 L122 -92 L126 -44 L86 -44Z', '#ffb062', ink=7, with_rim=False)
    handle = co.R('<path d="M88 -100 Q106 -136 124 -100" fill="none" stroke="#24142b" stroke-width="7"/>')
    return co.walker_arm_front()[:2] + [sleeve, handle, lamp, glass] + flame(106, -48, 40, 12)
