"""Plain outlines of the mounts and the allies' side: the bull (rust hide, cream horns, a saddle for the hero), in
art units (y down, origin between the feet). The bull stands 300 units at the hump and 420 long; its silhouette
feature is the pair of long forward-swept horns. F, L, R as in cast_outlines."""

from cel import form as F, limb as L, raw as R

HIDE = "#bd5532"
HIDE_DARK = "#8f3d26"
HORN = "#fff1d0"
SNOUT = "#d98e62"
HOOF = "#3a1c5e"
SADDLE = "#1fb5ad"
GOLD = "#ffc533"


def bull_body():
    return [
        F('M-168 -196 Q-176 -250 -120 -262 Q-40 -276 40 -270 Q96 -300 140 -276 Q176 -252 170 -200 '
          'Q166 -150 128 -128 Q40 -112 -60 -118 Q-150 -120 -168 -196Z', HIDE, ink=15),
        R('<path d="M-120 -236 Q-96 -224 -104 -196 M-40 -246 Q-20 -230 -30 -206 M52 -252 Q70 -236 62 -214" '
          'fill="none" stroke="#24142b" stroke-width="4.5"/>'),
        R('<path d="M-150 -150 Q-60 -128 60 -132 Q110 -134 140 -150" fill="none" stroke="#e9885f" stroke-width="6"/>'),
    ]


def bull_saddle():
    return [
        F('M-70 -262 Q-60 -300 -10 -300 Q40 -300 52 -264 Q54 -246 36 -240 L-52 -240 Q-72 -244 -70 -262Z', SADDLE, ink=13),
        F('M-58 -250 L40 -250 L34 -206 Q-10 -196 -52 -206Z', "#1a8f8a", ink=11),
        R('<ellipse cx="-40" cy="-226" rx="6" ry="6" fill="%s" stroke="#24142b" stroke-width="3"/>'
          '<ellipse cx="22" cy="-226" rx="6" ry="6" fill="%s" stroke="#24142b" stroke-width="3"/>' % (GOLD, GOLD)),
        R('<path d="M-8 -198 L-8 -150 M-22 -150 L6 -150" fill="none" stroke="#24142b" stroke-width="5"/>'),
    ]


def bull_head():
    return [
        F('M150 -300 Q116 -330 92 -352 Q84 -366 98 -368 Q140 -350 178 -304Z', HORN, ink=11, with_rim=False),
        F('M126 -270 Q130 -322 190 -318 Q246 -314 262 -268 Q276 -226 256 -200 Q240 -176 210 -182 '
          'Q168 -190 140 -222 Q122 -242 126 -270Z', HIDE, ink=15),
        F('M222 -232 Q262 -240 276 -214 Q282 -190 258 -180 Q232 -174 216 -192 Q206 -214 222 -232Z', SNOUT, ink=11),
        R('<ellipse cx="250" cy="-204" rx="5" ry="7" fill="#24142b"/><ellipse cx="268" cy="-200" rx="4" ry="6" '
          'fill="#24142b"/>'),
        R('<path d="M262 -180 Q272 -168 262 -158 Q252 -166 258 -178" fill="%s" stroke="#24142b" stroke-width="3.5"/>'
          % GOLD),
        F('M196 -318 Q230 -352 282 -356 Q302 -354 298 -340 Q262 -334 226 -300Z', HORN, ink=11, with_rim=False),
        R('<path d="M246 -344 L252 -330 M268 -350 L272 -338" fill="none" stroke="#c7966b" stroke-width="4"/>'),
        R('<ellipse cx="196" cy="-264" rx="19" ry="17" fill="#3a1c5e" opacity="0.35"/>'
          '<ellipse cx="196" cy="-267" rx="14" ry="13" fill="#fff6b0" stroke="#24142b" stroke-width="4.5"/>'
          '<ellipse cx="200" cy="-266" rx="6" ry="6" fill="#e8433a"/><ellipse cx="200.5" cy="-266" rx="3" ry="3" '
          'fill="#24142b"/>'),
        R('<path d="M174 -292 Q196 -296 214 -282" fill="none" stroke="#24142b" stroke-width="6"/>'),
        F('M138 -256 Q112 -262 104 -240 Q114 -226 136 -232Z', HIDE_DARK, ink=9),
    ]


def _leg(x_top, x_knee, x_hoof, base, far_side):
    return [
        L('M%d -150 Q%d -80 %d -28' % (x_top, x_knee, x_hoof), 52, base, far_side=far_side),
        F('M%d -34 L%d -34 L%d -2 L%d -2Z' % (x_hoof - 26, x_hoof + 26, x_hoof + 30, x_hoof - 30), HOOF, ink=11,
          far_side=far_side, with_rim=False),
    ]


def bull_leg_front_far():
    return _leg(100, 112, 104, HIDE, True)


def bull_leg_back_far():
    return _leg(-110, -126, -112, HIDE, True)


def bull_leg_front():
    return _leg(120, 132, 124, HIDE, False)


def bull_leg_back():
    return _leg(-130, -146, -132, HIDE, False)


def bull_tail():
    return [
        L('M-166 -226 Q-206 -214 -210 -160', 16, HIDE_DARK),
        F('M-222 -170 Q-212 -150 -200 -146 Q-196 -128 -212 -124 Q-232 -136 -222 -170Z', "#63326c", ink=9),
    ]
