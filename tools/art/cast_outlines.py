"""Plain outlines of the battle cast, in art units (y down, origin between the feet, 340 units to the hat).

F is a solid form (outline, base colour), L a limb (polyline, width, base colour), R plain SVG detail, G a group
under one transform. cel.py paints the ink, rim and cel layers.
"""

from cel import form as F, limb as L, raw as R, group as G


def hero_scarf():
    return [
        F('M-30 -168 Q-66 -196 -96 -180 Q-112 -174 -130 -186 Q-120 -154 -86 -156 Q-100 -146 -114 -146 Q-70 -128 -30 -152Z', '#e8433a', ink=13),
    ]


def hero_leg_back():
    return [
        L('M-14 -76 Q-26 -56 -34 -36', 45, '#40478e'),
        R('<path d="M-64.0 -26.0 L-61.0 -19.2 L-53.6 -20.0 L-58.0 -14.0 L-53.6 -8.0 L-61.0 -8.8 L-64.0 -2.0 L-67.0 -8.8 L-74.4 -8.0 L-70.0 -14.0 L-74.4 -20.0 L-67.0 -19.2Z" fill="#ffc533" stroke="#24142b" stroke-width="4"/>'),
        F('M-54 -44 L-16 -38 L-18 -24 Q4 -22 4 -4 L-56 -4Z', '#8d4e3b', ink=15),
    ]


def hero_leg_front():
    return [
        L('M16 -76 Q34 -60 32 -38', 45, '#41529a'),
        F('M12 -44 L50 -46 L48 -26 Q76 -24 76 -4 L14 -4Z', '#a25a32', ink=15),
        R('<path d="M14 -33 L47 -35" fill="none" stroke="#c7966b" stroke-width="4"/>'),
    ]


def hero_arm_front():
    return [
        L('M24 -140 L90 -128', 41, '#fff1d0'),
    ]


def revolver():
    return [
        F('M-4 -14 L20 -8 Q14 10 12 30 Q-4 38 -20 28 Q-18 2 -4 -14Z', '#a25a32', ink=13),
        R('<path d="M18 0 Q24 20 40 2" fill="none" stroke="#24142b" stroke-width="6"/>'),
        F('M0 -30 L-12 -44 L-2 -48 L14 -32Z', '#b9c6dc', ink=9, with_rim=False),
        R('<path d="M92 -32 L98 -44 L106 -44 L106 -32Z" fill="#ffc533" stroke="#24142b" stroke-width="5"/>'),
        F('M48 -16 L82 -16 Q86 -16 86 -12 L86 -9 Q86 -5 82 -5 L48 -5 Q44 -5 44 -9 L44 -12 Q44 -16 48 -16Z', '#8e8cb1', ink=9, with_rim=False),
        F('M43 -33 L105 -33 Q108 -33 108 -30 L108 -17 Q108 -14 105 -14 L43 -14 Q40 -14 40 -17 L40 -30 Q40 -33 43 -33Z', '#b9c6dc', ink=13, with_rim=False),
        F('M9 -35 L45 -35 Q54 -35 54 -26 L54 -9 Q54 0 45 0 L9 0 Q0 0 0 -9 L0 -26 Q0 -35 9 -35Z', '#b9c6dc', ink=13),
        F('M25 -37 L41 -37 Q48 -37 48 -30 L48 -10 Q48 -3 41 -3 L25 -3 Q18 -3 18 -10 L18 -30 Q18 -37 25 -37Z', '#ffc533', ink=9),
        R('<path d="M24 -26 L42 -26 M24 -15 L42 -15" fill="none" stroke="#89604d" stroke-width="4"/>'),
        R('<path d="M62 -28 L98 -28" fill="none" stroke="#ffffff" stroke-width="3"/>'),
    ]


def hero_fist():
    return [
        F('M73 -147 L77 -147 Q82 -147 82 -142 L82 -118 Q82 -113 77 -113 L73 -113 Q68 -113 68 -118 L68 -142 Q68 -147 73 -147Z', '#7f4541', ink=9, with_rim=False),
        F('M79 -125 C79 -134 87 -142 97 -142 C107 -142 115 -134 115 -125 C115 -116 107 -108 97 -108 C87 -108 79 -116 79 -125Z', '#d98a45', ink=13),
        R('<path d="M102 -129 L113 -129 M102 -119 L111 -119" fill="none" stroke="#24142b" stroke-width="3"/>'),
    ]


def hero_torso():
    return [
        F('M-20 -150 L22 -150 Q38 -150 38 -134 L38 -84 Q38 -68 22 -68 L-20 -68 Q-36 -68 -36 -84 L-36 -134 Q-36 -150 -20 -150Z', '#fff1d0', ink=15, with_rim=False),
        R('<path d="M-39 -90 Q0 -82 41 -90 L40 -70 Q0 -62 -38 -70Z" fill="#5c3026" stroke="#24142b" stroke-width="5"/>'),
        F('M13 -87 L25 -87 Q30 -87 30 -82 L30 -71 Q30 -66 25 -66 L13 -66 Q8 -66 8 -71 L8 -82 Q8 -87 13 -87Z', '#ffc533', ink=9, with_rim=False),
    ]


def hero_arm_back():
    return [
        L('M-40 -110 L-48 -90', 37, '#fff1d0'),
        F('M-64 -80 C-64 -88 -57 -95 -49 -95 C-41 -95 -34 -88 -34 -80 C-34 -72 -41 -65 -49 -65 C-57 -65 -64 -72 -64 -80Z', '#d98a45', ink=13),
    ]


def hero_poncho():
    return [
        F('M-34 -166 L36 -164 Q54 -142 54 -118 L12 -92 Q-40 -94 -88 -108 Q-58 -130 -34 -166Z', '#1fb5ad', ink=15),
        R('<path d="M-68 -114 L-54 -120 L-44 -108 L-30 -116 L-18 -104 L-5 -113 L9 -103 L18 -117 L32 -115 L38 -128 L48 -126" fill="none" stroke="#fff1d0" stroke-width="5"/>'),
    ]


def hero_head():
    return [
        F('M-50 -250 L-76 -232 L-66 -222 L-80 -200 L-62 -198 L-66 -176 L-30 -186Z', '#4a2a30', ink=13, with_rim=False),
        F('M-42 -174 L56 -174 Q56 -146 22 -128 Q-30 -140 -42 -174Z', '#e8433a', ink=13),
        R('<path d="M-10 -152 Q14 -142 36 -150" fill="none" stroke="#802c50" stroke-width="3"/>'),
        F('M-54 -240 Q-54 -276 6 -276 Q72 -276 72 -236 L73 -200 Q70 -160 18 -160 Q-50 -160 -54 -204Z', '#ffc08e', ink=15),
        R('<path d="M-54 -250 L72 -262 L72 -238 Q10 -250 -54 -226Z" fill="#bc887e"/>'),
        R('<path d="M-22 -190 Q6 -180 26 -192 Q50 -198 72 -192 Q64 -161 18 -161 Q-10 -161 -26 -172Z" fill="#7a4a58" opacity="0.28"/>'),
        R('<path d="M-54 -248 L-22 -252 L-24 -204 L-36 -200 L-42 -222 L-54 -220Z" fill="#4a2a30"/>'),
        F('M-61 -206 C-61 -214 -56 -220 -50 -220 C-44 -220 -39 -214 -39 -206 C-39 -198 -44 -192 -50 -192 C-56 -192 -61 -198 -61 -206Z', '#ffc08e', ink=9, with_rim=False),
        R('<path d="M-52 -211 Q-46 -208 -49 -201" fill="none" stroke="#895e71" stroke-width="3"/>'),
        R('<path d="M-8 -230 L24 -222 Q26 -200 8 -200 Q-10 -200 -8 -230Z" fill="#ffffff" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M42 -222 L66 -231 Q69 -202 54 -202 Q42 -202 42 -222Z" fill="#ffffff" stroke="#24142b" stroke-width="4"/>'),
        R('<ellipse cx="14" cy="-214" rx="7.5" ry="10" fill="#24142b"/>'),
        R('<ellipse cx="58" cy="-215" rx="6.5" ry="10" fill="#24142b"/>'),
        R('<ellipse cx="16" cy="-217" rx="2.6" ry="3" fill="#ffffff"/>'),
        R('<ellipse cx="60" cy="-218" rx="2.3" ry="3" fill="#ffffff"/>'),
        R('<path d="M-14 -242 L29 -230 L27 -219 L-15 -229Z" fill="#24142b" stroke="#24142b" stroke-width="1"/>'),
        R('<path d="M39 -229 L71 -243 L72 -231 L40 -219Z" fill="#24142b" stroke="#24142b" stroke-width="1"/>'),
        R('<path d="M33 -208 Q50 -196 35 -191Z" fill="#e8906c"/>'),
        R('<path d="M36 -206 Q48 -195 35 -191" fill="none" stroke="#24142b" stroke-width="3.5"/>'),
        R('<path d="M8 -184 Q30 -178 50 -183 Q42 -169 26 -171 Q14 -173 8 -184Z" fill="#ffffff" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M4 -181 L10 -188" fill="none" stroke="#24142b" stroke-width="3.5"/>'),
        F('M-50 -266 Q-56 -318 -36 -340 Q-20 -350 4 -335 Q26 -352 42 -341 Q62 -318 62 -266Z', '#8a4a2e', ink=15),
        R('<path d="M4 -334 Q8 -324 4 -314" fill="none" stroke="#522a50" stroke-width="4"/>'),
        R('<path d="M-52 -296 Q4 -308 60 -298 L62 -270 L-51 -270Z" fill="#e8433a" stroke="#24142b" stroke-width="5"/>'),
        F('M-114 -286 Q-84 -266 -50 -276 Q6 -290 62 -279 Q100 -270 126 -294 Q130 -250 78 -249 Q10 -264 -56 -241 Q-114 -238 -114 -286Z', '#a45f38', ink=15),
        R('<path d="M32.0 -318.0 L36.7 -307.5 L48.2 -306.3 L39.6 -298.5 L42.0 -287.2 L32.0 -293.0 L22.0 -287.2 L24.4 -298.5 L15.8 -306.3 L27.3 -307.5Z" fill="#ffc533" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M-98 -262 Q-80 -250 -56 -254 Q10 -275 78 -262 Q104 -262 114 -272" fill="none" stroke="#723c3c" stroke-width="2.5" opacity="0.7"/>'),
    ]


def walker_arm_back():
    return [
        L('M20 -156 L64 -152 L100 -160', 34, '#7eab5b'),
        G('translate(108 -160) rotate(-8)', [
          F('M-12 -12 Q6 -20 22 -12 Q36 -6 36 10 Q30 16 25 4 L24 20 Q16 26 13 10 L8 22 Q0 24 0 10 L-12 10Z', '#7eab5b', ink=13),
        ]),
        F('M14 -174 L54 -170 L48 -158 L56 -150 L48 -136 L14 -138Z', '#6e4aa6', ink=13),
    ]


def walker_leg_back():
    return [
        L('M-30 -48 L-42 -18', 32, '#7eab5b'),
        F('M-56 -24 L-32 -24 Q-8 -20 -8 -4 L-60 -4Z', '#7eab5b', ink=15, with_rim=False),
        R('<path d="M-20 -11 L-20 -4" fill="none" stroke="#24142b" stroke-width="3"/>'),
        F('M-34 -88 L-2 -82 L-12 -42 L-24 -48 L-32 -38 L-48 -48Z', '#48457e', ink=15),
    ]


def walker_leg_front():
    return [
        L('M14 -74 Q32 -56 26 -32', 43, '#4c4f86'),
        F('M8 -32 L42 -34 L44 -26 Q70 -24 68 -4 L8 -4Z', '#84503a', ink=15),
        R('<ellipse cx="60" cy="-13" rx="8" ry="7" fill="#8fcf5a" stroke="#24142b" stroke-width="4"/>'),
    ]


def walker_torso():
    return [
        F('M-22 -178 Q14 -190 38 -166 Q46 -120 38 -74 L24 -82 L14 -66 L-2 -80 L-18 -68 L-28 -80 L-44 -74 Q-56 -146 -22 -178Z', '#7b55b8', ink=15),
        R('<path d="M2 -106 L12 -110 L14 -120 L39 -118 L38 -92 L26 -96 L18 -88 L14 -98Z" fill="#4d1636" stroke="#24142b" stroke-width="3"/>'),
        R('<path d="M19 -112 Q28 -108 36 -112 M17 -103 Q28 -99 35 -103" fill="none" stroke="#fff1d0" stroke-width="4.5"/>'),
        R('<rect x="-36" y="-110" width="22" height="20" rx="3" fill="#e9a54a" stroke="#24142b" stroke-width="3"/>'),
        R('<path d="M-30 -114 L-30 -106 M-20 -114 L-20 -106" fill="none" stroke="#24142b" stroke-width="2.5"/>'),
    ]


def walker_head():
    return [
        F('M-42 -264 Q-70 -274 -68 -248 Q-64 -226 -40 -228Z', '#8fcf5a', ink=13),
        F('M-48 -250 C-54 -338 98 -346 98 -258 Q100 -228 88 -208 L74 -176 L4 -172 Q-46 -186 -48 -250Z', '#8fcf5a', ink=15),
        F('M-44 -284 Q-52 -304 -34 -312 Q-30 -332 -8 -326 Q8 -338 22 -320 L12 -304 L0 -308 L-8 -290 L-22 -296 L-30 -278Z', '#ff8fa8', ink=13),
        R('<path d="M-30 -306 Q-18 -316 -10 -306 M-4 -322 Q4 -322 5 -315" fill="none" stroke="#b04a7c" stroke-width="3"/>'),
        R('<path d="M46 -322 Q46 -340 62 -344 M56 -320 Q64 -332 78 -330" fill="none" stroke="#24142b" stroke-width="4.5"/>'),
        R('<path d="M42 -304 Q62 -302 80 -288 M52 -309 L49 -296 M64 -305 L59 -293 M75 -299 L69 -288" fill="none" stroke="#24142b" stroke-width="3"/>'),
        R('<path d="M2 -210 Q44 -222 88 -210 L78 -174 L8 -172Z" fill="#4d1636" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M22 -214 L22 -200 L36 -200 L37 -216Z M58 -216 L59 -197 L72 -198 L73 -213Z" fill="#fff1d0" stroke="#24142b" stroke-width="3"/>'),
        R('<ellipse cx="18" cy="-249" rx="30" ry="30" fill="#3a1c5e" opacity="0.35"/>'),
        R('<ellipse cx="18" cy="-252" rx="24" ry="24" fill="#fff6b0" stroke="#24142b" stroke-width="4.5"/>'),
        R('<ellipse cx="24.72" cy="-250.8" rx="9" ry="9" fill="#e8433a"/>'),
        R('<ellipse cx="25.2" cy="-250.8" rx="5" ry="5" fill="#24142b"/>'),
        R('<ellipse cx="74" cy="-247" rx="21" ry="21" fill="#3a1c5e" opacity="0.35"/>'),
        R('<ellipse cx="74" cy="-250" rx="15" ry="15" fill="#fff6b0" stroke="#24142b" stroke-width="4.5"/>'),
        R('<ellipse cx="78.2" cy="-249.25" rx="5" ry="5" fill="#e8433a"/>'),
        R('<ellipse cx="78.5" cy="-249.25" rx="3" ry="3" fill="#24142b"/>'),
        R('<path d="M57 -254 Q60 -268 76 -268 Q90 -266 91 -258Z" fill="#7eab5b" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M-10 -280 Q16 -286 42 -270" fill="none" stroke="#24142b" stroke-width="7"/>'),
        R('<ellipse cx="48" cy="-229" rx="2.5" ry="4" fill="#24142b"/>'),
        R('<ellipse cx="56" cy="-229" rx="2.5" ry="4" fill="#24142b"/>'),
        R('<ellipse cx="-26" cy="-222" rx="6" ry="4" fill="#64765c"/>'),
        R('<ellipse cx="-16" cy="-208" rx="4" ry="3" fill="#64765c"/>'),
    ]


def walker_jaw():
    return [
        R('<ellipse cx="48" cy="-180" rx="18" ry="8" fill="#f0607e"/>'),
        R('<path d="M16 -178 L22 -199 L34 -176Z M66 -176 L77 -196 L83 -176Z" fill="#fff1d0" stroke="#24142b" stroke-width="3"/>'),
        F('M-8 -198 Q0 -200 10 -180 Q48 -170 86 -178 Q92 -152 48 -152 Q-6 -152 -8 -198Z', '#8fcf5a', ink=13),
    ]


def walker_arm_front():
    return [
        L('M-14 -146 L32 -130 L72 -130', 35, '#8fcf5a'),
        G('translate(82 -128) scale(1.1) rotate(4)', [
          F('M-12 -12 Q6 -20 22 -12 Q36 -6 36 10 Q30 16 25 4 L24 20 Q16 26 13 10 L8 22 Q0 24 0 10 L-12 10Z', '#8fcf5a', ink=13),
        ]),
        F('M-34 -158 Q-20 -172 16 -152 L8 -142 L14 -130 L2 -128 L0 -116 Q-42 -128 -34 -158Z', '#7b55b8', ink=13),
        
    ]


def spitter_leg_back():
    return [
        L('M-30 -50 L-38 -20', 39, '#9c6ec0'),
        F('M-54 -24 L-26 -26 Q-4 -20 -4 -4 L-56 -4Z', '#9c6ec0', ink=15, with_rim=False),
    ]


def spitter_leg_front():
    return [
        L('M26 -50 L32 -20', 39, '#b483d8'),
        F('M16 -24 L44 -26 Q68 -20 68 -4 L16 -4Z', '#b483d8', ink=15, with_rim=False),
    ]


def spitter_sacks():
    return [
        F('M-102 -186 C-102 -203 -89 -216 -72 -216 C-55 -216 -42 -203 -42 -186 C-42 -169 -55 -156 -72 -156 C-89 -156 -102 -169 -102 -186Z', '#c4f53a', ink=13),
        R('<ellipse cx="-78" cy="-198" rx="9" ry="6" fill="#ffffff"/>'),
        F('M-113 -134 C-113 -146 -104 -155 -92 -155 C-80 -155 -71 -146 -71 -134 C-71 -122 -80 -113 -92 -113 C-104 -113 -113 -122 -113 -134Z', '#c4f53a', ink=13),
        R('<ellipse cx="-96.2" cy="-142.4" rx="6.3" ry="4.2" fill="#ffffff"/>'),
        F('M-73 -230 C-73 -239 -65 -247 -56 -247 C-47 -247 -39 -239 -39 -230 C-39 -221 -47 -213 -56 -213 C-65 -213 -73 -221 -73 -230Z', '#c4f53a', ink=13),
        R('<ellipse cx="-59.4" cy="-236.8" rx="5.1" ry="3.4" fill="#ffffff"/>'),
    ]


def spitter_arm_back():
    return [
        L('M50 -140 L96 -116', 31, '#9c6ec0'),
        G('translate(102 -112) scale(0.9 0.9) rotate(20)', [
          F('M-12 -12 Q6 -20 22 -12 Q36 -6 36 10 Q30 16 25 4 L24 20 Q16 26 13 10 L8 22 Q0 24 0 10 L-12 10Z', '#9c6ec0', ink=13),
        ]),
    ]


def spitter_torso():
    return [
        F('M-40 -200 Q40 -216 62 -160 Q104 -70 40 -44 Q-10 -32 -54 -48 Q-106 -90 -40 -200Z', '#b483d8', ink=15),
        R('<path d="M-73 -82 Q0 -50 78 -82 Q72 -50 36 -40 L22 -46 L8 -34 L-24 -40 Q-66 -42 -73 -82Z" fill="#6b4048" stroke="#24142b" stroke-width="6"/>'),
        F('M-22 -112 C-22 -136 0 -156 26 -156 C52 -156 74 -136 74 -112 C74 -88 52 -68 26 -68 C0 -68 -22 -88 -22 -112Z', '#a4dc36', ink=13),
        G('translate(32 -108) scale(1 1) rotate(0)', [
          R('<ellipse cx="0" cy="0" rx="44" ry="44" fill="url(#acid-glow)"/>'),
        ]),
        R('<ellipse cx="42" cy="-98" rx="10" ry="10" fill="#f4ffc0"/>'),
        R('<ellipse cx="16" cy="-90" rx="6" ry="6" fill="#f4ffc0"/>'),
        R('<ellipse cx="22" cy="-116" rx="5" ry="5" fill="#f4ffc0"/>'),
    ]


def spitter_arm_front():
    return [
        L('M-40 -156 Q-62 -126 -44 -106', 33, '#b483d8'),
        G('translate(-38 -98) scale(0.9 0.9) rotate(40)', [
          F('M-12 -12 Q6 -20 22 -12 Q36 -6 36 10 Q30 16 25 4 L24 20 Q16 26 13 10 L8 22 Q0 24 0 10 L-12 10Z', '#b483d8', ink=13),
        ]),
    ]


def spitter_head():
    return [
        F('M-44 -226 C-44 -312 84 -318 90 -248 Q116 -232 106 -200 Q104 -150 30 -150 Q-56 -150 -44 -226Z', '#b483d8', ink=15),
        R('<path d="M6 -204 Q20 -224 56 -218 Q84 -224 102 -216 Q104 -168 56 -166 Q14 -166 6 -204Z" fill="#4d1636" stroke="#24142b" stroke-width="5"/>'),
        R('<path d="M22 -184 Q36 -198 54 -190 Q76 -200 98 -190 Q98 -172 92 -166 L92 -140 Q84 -128 77 -140 L76 -160 Q68 -164 64 -154 Q56 -146 52 -162 Q30 -166 22 -184Z" fill="#c4f53a" stroke="#24142b" stroke-width="4"/>'),
        R('<ellipse cx="72" cy="-186" rx="8" ry="3" fill="#ffffff"/>'),
        R('<path d="M26 -216 L32 -200 L41 -218Z M56 -218 L61 -205 L68 -219Z M82 -220 L88 -203 L95 -218Z" fill="#fff1d0" stroke="#24142b" stroke-width="3"/>'),
        R('<path d="M8 -218 Q-6 -208 0 -192" fill="none" stroke="#24142b" stroke-width="4"/>'),
        R('<ellipse cx="16" cy="-253" rx="28" ry="28" fill="#3a1c5e" opacity="0.35"/>'),
        R('<ellipse cx="16" cy="-256" rx="22" ry="22" fill="#f4ffc0" stroke="#24142b" stroke-width="4.5"/>'),
        R('<ellipse cx="22.16" cy="-254.9" rx="8" ry="8" fill="#3f9a3a"/>'),
        R('<ellipse cx="22.6" cy="-254.9" rx="4" ry="4" fill="#24142b"/>'),
        R('<ellipse cx="70" cy="-257" rx="23" ry="23" fill="#3a1c5e" opacity="0.35"/>'),
        R('<ellipse cx="70" cy="-260" rx="17" ry="17" fill="#f4ffc0" stroke="#24142b" stroke-width="4.5"/>'),
        R('<ellipse cx="74.76" cy="-259.15" rx="6" ry="6" fill="#3f9a3a"/>'),
        R('<ellipse cx="75.1" cy="-259.15" rx="3" ry="3" fill="#24142b"/>'),
        R('<path d="M-8 -264 Q-2 -280 18 -280 Q40 -276 40 -252Z M51 -257 Q52 -278 70 -279 Q84 -278 88 -270Z" fill="#9c6ec0" stroke="#24142b" stroke-width="4"/>'),
        R('<ellipse cx="52" cy="-232" rx="2.5" ry="3.5" fill="#24142b"/>'),
        R('<ellipse cx="61" cy="-232" rx="2.5" ry="3.5" fill="#24142b"/>'),
        F('M-31 -218 C-31 -222 -28 -225 -24 -225 C-20 -225 -17 -222 -17 -218 C-17 -214 -20 -211 -24 -211 C-28 -211 -31 -214 -31 -218Z', '#c4f53a', ink=7, with_rim=False),
        F('M-23 -190 C-23 -193 -21 -195 -18 -195 C-15 -195 -13 -193 -13 -190 C-13 -187 -15 -185 -18 -185 C-21 -185 -23 -187 -23 -190Z', '#c4f53a', ink=7, with_rim=False),
        G('rotate(-16 10 -290)', [
          F('M-22 -300 Q-26 -342 10 -342 Q46 -342 42 -300Z', '#4b3a5c', ink=13),
          R('<rect x="-22" y="-312" width="64" height="12" rx="0" fill="#ffc533"/>'),
          F('M-33 -302 L53 -302 Q58 -302 58 -297 L58 -296 Q58 -291 53 -291 L-33 -291 Q-38 -291 -38 -296 L-38 -297 Q-38 -302 -33 -302Z', '#4b3a5c', ink=13, with_rim=False),
        ]),
    ]


# ---- guns: origin at the grip, barrel along +x ------------------------------------------------------------

def pistol():
    return [
        F('M-6 -14 L18 -10 Q12 8 10 28 Q-6 34 -18 26 Q-16 2 -6 -14Z', '#5e3b4c', ink=13),
        R('<path d="M20 -12 Q22 6 40 2 L42 -12" fill="none" stroke="#24142b" stroke-width="5"/>'),
        F('M-2 -38 L76 -38 Q82 -38 82 -32 L82 -18 Q82 -13 76 -13 L-2 -13 Q-8 -13 -8 -18 L-8 -32 Q-8 -38 -2 -38Z',
          '#8e8cb1', ink=13),
        R('<path d="M2 -33 L2 -20 M8 -33 L8 -20 M14 -33 L14 -20" fill="none" stroke="#5c5a7e" stroke-width="3"/>'),
        R('<path d="M82 -31 L90 -31 L90 -20 L82 -20Z" fill="#463063" stroke="#24142b" stroke-width="5"/>'),
        R('<path d="M64 -38 L66 -45 L73 -45 L73 -38Z" fill="#ffc533" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M24 -32 L72 -32" fill="none" stroke="#ffffff" stroke-width="3"/>'),
    ]


def rifle():
    return [
        F('M-6 -22 L-66 -16 Q-86 -14 -86 2 L-86 16 Q-62 16 -40 6 L-4 2Z', '#a25a32', ink=13),
        R('<path d="M-78 -8 L-78 10" fill="none" stroke="#6b3e46" stroke-width="4"/>'),
        F('M-4 -14 L18 -10 Q12 6 10 24 Q-6 30 -16 22 Q-14 0 -4 -14Z', '#8a4a2e', ink=13),
        F('M50 -22 L132 -22 Q138 -22 136 -14 L134 -8 L52 -8Z', '#8a4a2e', ink=11),
        F('M60 -34 L180 -34 Q184 -34 184 -30 L184 -24 Q184 -20 180 -20 L60 -20Z', '#b9c6dc', ink=11,
          with_rim=False),
        F('M-10 -38 L62 -38 Q66 -38 66 -34 L66 -14 Q66 -10 62 -10 L-10 -10Z', '#8e8cb1', ink=13),
        F('M8 -56 L58 -56 Q64 -56 64 -50 L64 -46 Q64 -40 58 -40 L8 -40 Q2 -40 2 -46 L2 -50 Q2 -56 8 -56Z',
          '#463063', ink=9),
        R('<ellipse cx="62" cy="-48" rx="3" ry="6" fill="#ffc533" stroke="#24142b" stroke-width="3"/>'),
        R('<path d="M22 -40 L22 -36 M44 -40 L44 -36" fill="none" stroke="#24142b" stroke-width="5"/>'),
        R('<path d="M20 -10 Q24 8 38 4" fill="none" stroke="#24142b" stroke-width="5"/>'),
        R('<path d="M72 -30 L176 -30" fill="none" stroke="#ffffff" stroke-width="2.5"/>'),
    ]


def shotgun():
    return [
        F('M-6 -24 L-62 -16 Q-80 -14 -80 2 L-80 18 Q-56 18 -36 8 L-4 4Z', '#8a4a2e', ink=13),
        F('M-4 -14 L18 -10 Q12 6 10 24 Q-6 30 -16 22 Q-14 0 -4 -14Z', '#6b3e46', ink=13),
        F('M40 -42 L140 -42 Q146 -42 146 -36 L146 -32 Q146 -27 140 -27 L40 -27Z', '#b9c6dc', ink=11),
        F('M40 -27 L140 -27 Q146 -27 146 -21 L146 -17 Q146 -12 140 -12 L40 -12Z', '#8e8cb1', ink=11),
        F('M-12 -40 L44 -40 Q50 -40 50 -34 L50 -14 Q50 -8 44 -8 L-12 -8Z', '#8e8cb1', ink=13),
        F('M64 -16 L112 -16 Q118 -16 118 -10 L118 -2 Q118 4 112 4 L64 4 Q58 4 58 -2 L58 -10 Q58 -16 64 -16Z',
          '#a25a32', ink=11),
        R('<path d="M72 -12 L72 0 M82 -12 L82 0 M92 -12 L92 0 M102 -12 L102 0" fill="none" stroke="#6b3e46" '
          'stroke-width="3"/>'),
        R('<rect x="124" y="-44" width="7" height="34" rx="2" fill="#ffc533" stroke="#24142b" stroke-width="4"/>'),
        R('<path d="M20 -8 Q24 10 38 6" fill="none" stroke="#24142b" stroke-width="5"/>'),
        R('<path d="M6 -34 L40 -34 M52 -38 L136 -38" fill="none" stroke="#ffffff" stroke-width="2.5"/>'),
    ]
