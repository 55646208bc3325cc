"""Markers on and over units: damage digits for sprite text, the six status markers with their looping clips,
and the range rings. Drawn at 100 px a world unit."""

import math

from cel import form, raw, write_piece, INK
from effects import ART, ANIM, PPU, circle, star
from hero_anims import write_json


# Damage digits for sprite text: index = digit. Stroked glyphs on a 48 x 72 box, a shadow repeated downwards,
# ink, then a white face (the number's gradient tints it), baseline at the bottom.
DIGITS = {
    "0": "M24 7 C37 7 41 21 41 34 C41 48 35 60 24 60 C12 60 6 48 6 34 C6 21 11 7 24 7Z",
    "1": "M13 16 L26 7 L26 60",
    "2": "M8 19 C10 7 38 5 39 19 C40 31 22 41 8 60 L41 60",
    "3": "M8 13 C16 3 40 5 38 19 C37 29 28 31 20 32 C32 32 42 37 41 47 C40 61 14 63 6 53",
    "4": "M31 60 L31 7 L6 43 L43 43",
    "5": "M39 7 L12 7 L9 29 C16 25 41 23 40 43 C39 61 14 63 6 53",
    "6": "M36 9 C22 3 8 15 7 35 C6 53 16 60 24 60 C35 60 40 51 40 42 C40 31 31 26 23 26 C14 26 8 32 7 38",
    "7": "M6 7 L42 7 L20 60",
    "8": ("M24 32 C14 32 9 26 9 19 C9 11 16 6 24 6 C32 6 39 11 39 19 C39 26 34 32 24 32 C12 32 6 39 6 46 "
          "C6 55 14 60 24 60 C34 60 42 55 42 46 C42 39 36 32 24 32Z"),
    "9": "M40 27 C39 33 33 40 24 40 C14 40 7 33 7 23 C7 13 14 6 24 6 C35 6 40 14 40 27 C40 45 33 59 13 58",
    "minus": "M11 34 L37 34",
    "plus": "M24 21 L24 47 M11 34 L37 34",
}


def write_digits():
    out = []
    for name, d in DIGITS.items():
        items = [raw('<path d="%s" fill="none" stroke="%s" stroke-width="17" transform="translate(0 5)"/>' % (d, INK)),
                 raw('<path d="%s" fill="none" stroke="%s" stroke-width="17"/>' % (d, INK)),
                 raw('<path d="%s" fill="none" stroke="#e8dcc8" stroke-width="8"/>' % d),
                 raw('<path d="%s" fill="none" stroke="#ffffff" stroke-width="5" transform="translate(-1 -1.5)"/>'
                     % d)]
        out.append(write_piece("%s/digit_%s" % (ART, name), items, (24, 60), PPU, "Damage digit " + name,
                               box=(-6, -6, 54, 78)))
    return out


# Status markers hung on a unit (1 poison, 2 freeze, 3 burn, 4 thunder, 5 stun, 6 regeneration): the marker object
# holds the animator and a child "Img" with the sprite; each loops in state effectLoop, and thunder's loop calls
# EventActive with 1 (darken the unit), then 0 (back to normal).
def write_status():
    out = []
    w = lambda name, items, pivot, note: out.append(  # noqa: E731
        write_piece("%s/%s" % (ART, name), items, pivot, PPU, note))
    w("status_poison", [form(circle(0, 0, 16), "#8fe04a", ink=6),
                        raw('<path d="M-8 -4 L-3 -4 M3 -4 L8 -4 M-7 6 Q0 1 7 6" fill="none" stroke="%s" '
                            'stroke-width="3.5"/>' % INK),
                        form(circle(18, -16, 7), "#c4f53a", ink=4, inset=2),
                        form(circle(-16, -20, 5), "#c4f53a", ink=4, inset=2)], (0, 0), "Status 1: poison")
    w("status_freeze", [raw('<path d="%s" fill="#bdf0ff" stroke="%s" stroke-width="5"/>' % (star(0, 0, 6, 24, 10), INK)),
                        raw('<path d="%s" fill="#ffffff"/>' % star(0, 0, 6, 11, 5))], (0, 0), "Status 2: freeze")
    w("status_burn", [form("M0 -30 Q18 -10 16 6 Q14 22 0 22 Q-14 22 -16 6 Q-18 -8 -6 -18 Q-4 -6 2 -4 Q6 -16 0 -30Z",
                           "#ff8a3a", ink=6),
                      form("M0 -6 Q8 4 7 10 Q6 18 0 18 Q-6 18 -7 10 Q-7 4 0 -6Z", "#ffd54a", ink=0.01, inset=2)],
      (0, 20), "Status 3: burn")
    w("status_thunder", [form("M6 -30 L-14 4 L-2 4 L-8 30 L14 -6 L2 -6 L10 -30Z", "#ffe26c", ink=6)], (0, 0),
      "Status 4: thunder")
    stars = [raw('<ellipse cx="0" cy="0" rx="34" ry="11" fill="none" stroke="#fff1d0" stroke-width="3" '
                 'opacity="0.6"/>')]
    for a in (0, 120, 240):
        x, y = 34 * math.cos(math.radians(a)), 11 * math.sin(math.radians(a))
        stars.append(raw('<path d="%s" fill="#ffc533" stroke="%s" stroke-width="3.5"/>' % (star(x, y, 5, 10, 4.5, -90),
                                                                                             INK)))
    w("status_stun", stars, (0, 0), "Status 5: stun")
    w("status_regen", [form("M-6 -20 L6 -20 L6 -6 L20 -6 L20 6 L6 6 L6 20 L-6 20 L-6 6 L-20 6 L-20 -6 L-6 -6Z",
                            "#62cc3f", ink=6)], (0, 0), "Status 6: regeneration")
    # The hero's gun range is a quiet guide: a thin line with a faint glow just inside it, drawn large (it is
    # stretched to the range in world units) so that the line stays about three pixels wide on screen.
    halo = ('<radialGradient id="range-halo" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            'gradientTransform="scale(470 230)"><stop offset="0.9" stop-color="#5fe0d4" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#5fe0d4" stop-opacity="0.14"/></radialGradient>')
    ring = raw('<ellipse cx="0" cy="0" rx="470" ry="230" fill="url(#range-halo)"/>')
    ring.defs.append(halo)
    w("range_ally", [ring, raw('<ellipse cx="0" cy="0" rx="470" ry="230" fill="none" stroke="%s" stroke-width="5" '
                               'opacity="0.25"/>' % INK),
                     raw('<ellipse cx="0" cy="0" rx="470" ry="230" fill="none" stroke="#9ff0e8" stroke-width="2.5" '
                         'opacity="0.7"/>')], (0, 0), "The hero's range, stretched by the code to its size")
    # An enemy's attack range and a skill's area; scaled by the code.
    for name, c in (("range_enemy", "#f2415a"), ("range_skill", "#ffc533")):
        w(name, [raw('<ellipse cx="0" cy="0" rx="96" ry="96" fill="%s" fill-opacity="0.12" stroke="%s" '
                     'stroke-width="5" stroke-dasharray="14 10"/>' % (c, c)),
                 raw('<ellipse cx="0" cy="0" rx="100" ry="100" fill="none" stroke="%s" stroke-width="3" '
                     'opacity="0.6"/>' % INK)], (0, 0), "Range ring, one world unit across at scale 1 is 2 units")
    # The ground an attack is about to strike: a hot glow fading to a bright dashed rim, so that it reads as danger
    # on any ground, stretched by the code to the attack's box.
    glow = ('<radialGradient id="telegraph-glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="96">'
            '<stop offset="0" stop-color="#f2415a" stop-opacity="0.12"/>'
            '<stop offset="0.7" stop-color="#f2415a" stop-opacity="0.26"/>'
            '<stop offset="1" stop-color="#ffb062" stop-opacity="0.5"/></radialGradient>')
    fill = raw('<ellipse cx="0" cy="0" rx="96" ry="96" fill="url(#telegraph-glow)"/>')
    fill.defs.append(glow)
    w("telegraph_area", [fill,
                         raw('<ellipse cx="0" cy="0" rx="96" ry="96" fill="none" stroke="%s" stroke-width="9" '
                             'opacity="0.55"/>' % INK),
                         raw('<ellipse cx="0" cy="0" rx="96" ry="96" fill="none" stroke="#ffc533" stroke-width="6" '
                             'stroke-dasharray="18 9"/>')], (0, 0),
      "An attack's telegraphed area, one world unit across at scale 1 is 2 units")
    return out


def status_clips():
    def loop(name, length, curves, events=()):
        # Keyed on the child "Img", so that the marker itself stays where the unit put it.
        c = {"length": length, "loop": True, "curves": [{"path": "Img", "property": p, "keys": k} for p, k in curves]}
        if events:
            c["events"] = [{"time": t, "operation": "EventActive", "argument": a} for t, a in events]
        return name, c

    return dict([
        loop("status_poison", 0.9, [("position.y", [[0, 0], [0.45, 0.05], [0.9, 0]])]),
        loop("status_freeze", 1.2, [("rotation", [[0, 0], [1.2, 60]])]),
        loop("status_burn", 0.3, [("scale.y", [[0, 1], [0.15, 1.15], [0.3, 1]]),
                                  ("scale.x", [[0, 1], [0.15, 0.9], [0.3, 1]])]),
        loop("status_thunder", 0.6, [("color.a", [[0, 1], [0.15, 1], [0.16, 0.2], [0.6, 0.2]])],
             [(0, "1"), (0.15, "0")]),
        loop("status_stun", 0.8, [("scale.x", [[0, 1], [0.4, -1], [0.8, 1]])]),
        loop("status_regen", 0.8, [("position.y", [[0, 0], [0.8, 0.12]]), ("color.a", [[0, 1], [0.5, 1], [0.8, 0]])]),
    ])


def write_status_clips():
    for name, c in status_clips().items():
        write_json("%s/%s_effectLoop.asset.json" % (ANIM, name), c)
        write_json("%s/%s.asset.json" % (ANIM, name), {"defaultState": "effectLoop", "states": [
            {"name": "effectLoop", "clip": "@Anim/Battle/Effects/%s_effectLoop" % name}]})
