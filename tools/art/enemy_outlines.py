"""Outlines of two more enemies on the walker rig: the crawler (8), a legless zombie that drags itself along at
knee height, and the burning zombie (9), charred and alight. The crawler keeps none of the walker's outlines: every
piece is drawn low and forward, around the rig's pivots, so the walker's clips make it scrabble and lunge."""

import boss_outlines as bo
import cast_outlines as co

HIDE, HIDE_FAR = "#8fcf5a", "#7eab5b"  # the walker's base colours: the skins swap them


def claw(x, y, angle, base):
    return co.G("translate(%g %g) rotate(%g) scale(0.9)" % (x, y, angle), [
        co.F('M-12 -12 Q6 -20 22 -12 Q36 -6 36 10 Q30 16 25 4 L24 20 Q16 26 13 10 L8 22 Q0 24 0 10 L-12 10Z', base,
             ink=13)])


def crawler_torso():
    """A hunched back lying along the ground, the shirt torn to a rag over the spine."""
    return [
        co.F('M-84 -58 Q-92 -116 -30 -124 Q32 -130 56 -98 Q66 -62 34 -44 L-62 -38 Q-86 -42 -84 -58Z', HIDE, ink=15),
        co.F('M-64 -102 Q-10 -130 40 -106 L34 -72 L18 -84 L2 -64 L-18 -82 L-40 -62 L-62 -80Z', '#7b55b8', ink=13),
        co.R('<path d="M-50 -118 l6 -10 l6 10 M-24 -124 l6 -10 l6 10 M2 -124 l6 -10 l6 10" fill="#fff1d0" '
             'stroke="#24142b" stroke-width="3"/>'),
        co.R('<ellipse cx="-30" cy="-54" rx="14" ry="6" fill="#64765c"/>'),
    ]


def crawler_head():
    """A big low head pushed forward, one eye swollen, brain showing through the scalp."""
    return [
        co.F('M48 -98 C44 -146 132 -152 140 -102 Q142 -72 116 -62 L66 -62 Q48 -72 48 -98Z', HIDE, ink=15),
        co.F('M60 -132 Q70 -150 92 -146 Q104 -156 118 -144 L110 -130 L98 -136 L88 -124 L74 -132Z', '#ff8fa8', ink=11),
        co.R('<ellipse cx="92" cy="-106" rx="19" ry="19" fill="#3a1c5e" opacity="0.35"/>'
             '<ellipse cx="92" cy="-108" rx="15" ry="15" fill="#fff6b0" stroke="#24142b" stroke-width="4.5"/>'
             '<ellipse cx="97" cy="-107" rx="6" ry="6" fill="#e8433a"/>'
             '<ellipse cx="97.4" cy="-107" rx="3.4" ry="3.4" fill="#24142b"/>'
             '<ellipse cx="126" cy="-104" rx="9" ry="9" fill="#fff6b0" stroke="#24142b" stroke-width="4"/>'
             '<ellipse cx="128" cy="-103" rx="3" ry="3" fill="#24142b"/>'),
        co.R('<path d="M74 -126 Q92 -134 108 -124" fill="none" stroke="#24142b" stroke-width="6"/>'),
    ]


def crawler_jaw():
    return [
        co.R('<path d="M70 -68 L76 -82 L84 -66Z M100 -66 L106 -82 L112 -66Z M124 -70 L130 -82 L134 -68Z" '
             'fill="#fff1d0" stroke="#24142b" stroke-width="3"/>'),
        co.F('M58 -72 Q98 -60 140 -74 Q142 -44 100 -40 Q60 -42 58 -72Z', HIDE, ink=13),
    ]


def crawler_arm_front():
    """The near arm planted far ahead, claws on the ground: it pulls the body along."""
    return [co.L('M36 -84 L78 -48 L102 -16', 30, HIDE), claw(108, -12, 20, HIDE)]


def crawler_arm_back():
    return [co.L('M6 -96 L38 -58 L62 -18', 26, HIDE_FAR), claw(68, -14, 30, HIDE_FAR)]


def crawler_leg_front():
    """What is left of a leg, dragged behind on its knee."""
    return [co.L('M-44 -52 L-82 -22 L-114 -12', 30, '#4c4f86'),
            co.F('M-132 -24 L-104 -26 Q-96 -14 -100 -4 L-134 -4Z', '#84503a', ink=13, with_rim=False)]


def crawler_leg_back():
    return [co.L('M-58 -58 L-98 -34 L-126 -26', 24, '#48457e')]


# ---- 9, the burning zombie -----------------------------------------------------------------------------------


def burning_head():
    """The walker's head, charred, its brain burnt away to a crown of flame."""
    head = co.walker_head()
    fire = bo.flame(-20, -300, 92, 30) + bo.flame(30, -316, 120, 34) + bo.flame(76, -300, 84, 26)
    return fire + head[:2] + head[4:]


def burning_torso():
    """The walker's torso with glowing cracks across the char."""
    cracks = co.R('<path d="M-30 -160 L-12 -140 L-22 -118 L0 -100 M20 -170 L12 -146 L28 -126 M-36 -96 L-16 -84" '
                  'fill="none" stroke="#24142b" stroke-width="11" stroke-linecap="round"/>'
                  '<path d="M-30 -160 L-12 -140 L-22 -118 L0 -100 M20 -170 L12 -146 L28 -126 M-36 -96 L-16 -84" '
                  'fill="none" stroke="#ffb062" stroke-width="5" stroke-linecap="round"/>')
    return co.walker_torso() + [cracks] + bo.flame(-34, -150, 54, 16)


def burning_arm_front():
    """The front arm with its fist alight: the blow that sets the hero burning."""
    return co.walker_arm_front() + bo.flame(92, -136, 64, 22)
