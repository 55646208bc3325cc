"""Plain outlines of the two bases, in art units (y down, origin on the ground under the middle):
- the allies' vehicle (1001), an armoured wagon with iron plates, two big wheels and a turret gun on top, facing
  right; its damage skins darken the plates and add cracks and soot;
- the zombies' base (1002), a junk shack of boards and scrap with a skull flag on a pole; its loose boards fly
  off in the end-of-stage burst.
F, L, R as in cast_outlines."""

from cel import form as F, limb as L, raw as R

WOOD = "#b5713f"
WOOD_DARK = "#8a4a2e"
IRON = "#9aa3b5"
IRON_DARK = "#63607a"
TRIM = "#1fb5ad"
GOLD = "#ffc533"


def _rivets(points):
    return R("".join('<ellipse cx="%d" cy="%d" rx="6" ry="6" fill="%s" stroke="#24142b" stroke-width="3"/>'
                     % (x, y, GOLD) for x, y in points))


def vehicle_body(damage=0):
    plate = IRON if damage == 0 else IRON_DARK
    wood = WOOD if damage < 2 else WOOD_DARK
    out = [
        F('M-300 -120 L-292 -300 Q-290 -322 -266 -322 L236 -322 Q266 -322 278 -296 L320 -196 Q330 -160 312 -130 '
          'L300 -112 Z', wood, ink=15),
        F('M-270 -300 L240 -300 L290 -200 L290 -150 L-270 -150Z', plate, ink=11),
        R('<path d="M-170 -300 L-170 -150 M-60 -300 L-60 -150 M50 -300 L50 -150 M160 -300 L160 -150" '
          'fill="none" stroke="#24142b" stroke-width="5"/>'),
        F('M178 -290 L236 -290 L270 -220 L178 -220Z', "#3a1c5e", ink=9, with_rim=False),
        R('<path d="M190 -280 L226 -280 L250 -232" fill="none" stroke="#fff1d0" stroke-width="4" opacity="0.6"/>'),
        F('M-300 -140 L312 -140 L306 -108 L-296 -108Z', TRIM, ink=11),
        _rivets([(-250, -280), (-250, -170), (-110, -280), (-110, -170), (0, -280), (0, -170), (110, -280),
                 (110, -170), (268, -170)]),
    ]
    if damage >= 1:
        out.append(R('<path d="M-220 -290 L-196 -248 L-210 -214 M80 -296 L96 -256 L84 -226 L104 -196" fill="none" '
                     'stroke="#24142b" stroke-width="6"/>'))
        out.append(R('<ellipse cx="-120" cy="-220" rx="40" ry="22" fill="#24142b" opacity="0.3"/>'))
    if damage >= 2:
        out.append(R('<path d="M150 -300 L136 -250 L160 -226 L140 -180 M-40 -152 L-20 -200 L-50 -240" fill="none" '
                     'stroke="#24142b" stroke-width="7"/>'))
        out.append(R('<ellipse cx="60" cy="-250" rx="60" ry="30" fill="#24142b" opacity="0.35"/>'
                     '<ellipse cx="220" cy="-170" rx="40" ry="20" fill="#24142b" opacity="0.35"/>'))
    return out


def _wheel(cx):
    return [
        F('M%d -210 C%d -210 %d -168 %d -112 C%d -56 %d -14 %d -14 C%d -14 %d -56 %d -112 C%d -168 %d -210 %d -210Z'
          % (cx, cx + 54, cx + 98, cx + 98, cx + 98, cx + 54, cx, cx - 54, cx - 98, cx - 98, cx - 98, cx - 54, cx),
          "#4a2a30", ink=15, with_rim=False),
        F('M%d -180 C%d -180 %d -150 %d -112 C%d -74 %d -44 %d -44 C%d -44 %d -74 %d -112 C%d -150 %d -180 %d -180Z'
          % (cx, cx + 38, cx + 68, cx + 68, cx + 68, cx + 38, cx, cx - 38, cx - 68, cx - 68, cx - 68, cx - 38, cx),
          WOOD, ink=9),
        R('<path d="M%d -176 L%d -48 M%d -112 L%d -112 M%d -158 L%d -66 M%d -158 L%d -66" fill="none" '
          'stroke="#24142b" stroke-width="9"/>' % (cx, cx, cx - 64, cx + 64, cx - 46, cx + 46, cx + 46, cx - 46)),
        R('<ellipse cx="%d" cy="-112" rx="16" ry="16" fill="%s" stroke="#24142b" stroke-width="5"/>' % (cx, GOLD)),
    ]


def vehicle_wheel_back():
    return _wheel(-170)


def vehicle_wheel_front():
    return _wheel(170)


def vehicle_gun():
    return [
        F('M-80 -330 Q-80 -400 -10 -404 Q60 -404 64 -336Z', IRON, ink=13),
        L('M20 -372 L200 -372', 34, "#7f8aa3"),
        L('M20 -350 L186 -350', 26, "#7f8aa3"),
        F('M180 -390 L214 -390 L214 -334 L180 -334Z', "#463063", ink=11, with_rim=False),
        F('M-60 -404 Q-40 -430 -10 -430 Q24 -430 36 -404Z', TRIM, ink=11),
        _rivets([(-50, -356), (30, -356)]),
    ]


def zbase_walls():
    return [
        F('M-260 -6 L-250 -360 L-120 -400 L40 -380 L210 -420 L250 -6Z', "#85494f", ink=15),
        F('M-230 -330 L-100 -362 L-96 -220 L-226 -200Z', "#63326c", ink=11),
        F('M40 -350 L196 -380 L200 -230 L44 -214Z', "#a04c7c", ink=11),
        F('M-70 -6 L-70 -150 Q-10 -196 50 -150 L50 -6Z', "#24142b", ink=11, with_rim=False),
        R('<path d="M-66 -130 L46 -130 M-64 -90 L48 -90 M-64 -50 L48 -50" fill="none" stroke="#3a1c5e" '
          'stroke-width="5"/>'),
        R('<ellipse cx="-10" cy="-110" rx="16" ry="12" fill="#c4f53a" opacity="0.8"/>'),
        R('<path d="M-240 -120 L240 -134 M-244 -250 L-110 -270 M60 -300 L200 -320" fill="none" stroke="#24142b" '
          'stroke-width="5"/>'),
        _rivets([(-220, -110), (220, -124), (-40, -360), (150, -394)]),
    ]


def zbase_pole():
    return [L('M180 -410 L180 -640', 18, "#4a2a30")]


def zbase_flag():
    return [
        F('M0 0 Q60 -20 120 4 Q170 24 210 6 L200 110 Q150 126 100 104 Q50 86 0 100Z', "#8fcf5a", ink=13),
        R('<ellipse cx="100" cy="50" rx="30" ry="28" fill="#fff1d0" stroke="#24142b" stroke-width="5"/>'
          '<ellipse cx="88" cy="46" rx="8" ry="9" fill="#24142b"/><ellipse cx="112" cy="46" rx="8" ry="9" '
          'fill="#24142b"/><path d="M88 70 L112 70 M94 64 L94 76 M106 64 L106 76" fill="none" stroke="#24142b" '
          'stroke-width="4"/>'),
    ]


def zbase_board(tilt):
    return [F('M-70 -16 L70 -16 L70 16 L-70 16Z', WOOD_DARK, ink=11),
            R('<path d="M-50 0 L50 0" fill="none" stroke="#24142b" stroke-width="4" transform="rotate(%d)"/>' % tilt)]


def zbase_skulls():
    return [R('<ellipse cx="%d" cy="%d" rx="26" ry="24" fill="#fff1d0" stroke="#24142b" stroke-width="5"/>'
              '<ellipse cx="%d" cy="%d" rx="6" ry="7" fill="#24142b"/><ellipse cx="%d" cy="%d" rx="6" ry="7" '
              'fill="#24142b"/>' % (x, y, x - 9, y - 2, x + 9, y - 2)) for x, y in ((-30, -24), (26, -24), (-2, -62))]


def zbase_barrel():
    return [F('M-40 -4 Q-50 -60 -40 -116 L40 -116 Q50 -60 40 -4Z', "#62b5a4", ink=13),
            R('<path d="M-46 -40 L46 -40 M-46 -82 L46 -82" fill="none" stroke="#24142b" stroke-width="6"/>'),
            R('<ellipse cx="0" cy="-60" rx="14" ry="12" fill="#c4f53a" stroke="#24142b" stroke-width="4"/>')]
