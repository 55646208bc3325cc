"""Ground surfaces: oil, fire, small fire, water, ice, smoke, lightning, thunder and the medkit pool. Each is a
ground patch seen at the battle's slant (wide and flat, drawn at 100 px a world unit, the surface's box centred on
the origin) with moving layers over it: flames that flicker, ripples, glints, drifting puffs, crackling arcs.
The oil, the medkit and the lightning strike are small skeletons (the battle advances them with its step); the
rest loop on sprite animators. Writes the pieces, clips, rigs and the nine templates under
Templates/Battle/Surfaces."""

import math

from cel import form, raw, write_piece, INK
from effects import circle, star
from hero_anims import write_json
from scene import obj

ART = "resources/Art/Battle/Surfaces"
ANIM = "resources/Anim/Battle/Surfaces"
TPL = "resources/Templates/Battle/Surfaces/"
A = "Art/Battle/Surfaces/"
PPU = 100
SURFACE_LAYER = 17


def blob(rx, ry, bumps, seed, cx=0.0, cy=0.0, depth=0.12):
    """A closed puddle outline: an ellipse with soft bumps, as smooth quadratic segments."""
    pts = []
    for i in range(bumps * 2):
        a = 2 * math.pi * i / (bumps * 2)
        k = 1.0 + depth * math.sin(seed + i * 2.3) * (1 if i % 2 == 0 else 0.6)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2, (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2)
            for i in range(len(pts))]
    d = "M%.1f %.1f" % mids[-1]
    for i, p in enumerate(pts):
        d += " Q%.1f %.1f %.1f %.1f" % (p[0], p[1], mids[i][0], mids[i][1])
    return d + "Z"


def ellipse(cx, cy, rx, ry, fill, opacity=1.0, stroke=None, width=0):
    s = ' stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else ""
    return raw('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"%s/>' % (cx, cy, rx, ry, fill,
                                                                                      opacity, s))


def radial(gid, colour, rx, ry, a=0.8):
    """A soft glow fading to nothing, as an ellipse filled with a radial gradient."""
    g = raw('<ellipse cx="0" cy="0" rx="%g" ry="%g" fill="url(#%s)"/>' % (rx, ry, gid))
    g.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="%g" '
                  'gradientTransform="scale(1 %g)"><stop offset="0" stop-color="%s" stop-opacity="%g"/>'
                  '<stop offset="0.55" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" '
                  'stop-opacity="0"/></radialGradient>' % (gid, rx, ry / rx, colour, a, colour, a * 0.4, colour))
    return g


def stroke(d, colour, width, opacity=1.0):
    return raw('<path d="%s" fill="none" stroke="%s" stroke-width="%g" opacity="%g"/>' % (d, colour, width, opacity))


def flame(h, w, lean):
    """A flame tongue standing on the origin: ink, orange body, yellow heart, cream core."""
    def tongue(hh, ww):
        return ("M0 0 Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f 0 0Z"
                % (-ww, -hh * 0.1, -ww * 0.7, -hh * 0.5, -ww * 0.4, -hh * 0.8, lean, -hh,
                   ww * 0.2, -hh * 0.7, ww * 0.8, -hh * 0.45, ww, -hh * 0.1))
    return [form(tongue(h, w), "#ff8a3a", ink=6, shade_colour="#e2606a"),
            form(tongue(h * 0.68, w * 0.62), "#ffc533", ink=0.01, inset=2),
            form(tongue(h * 0.36, w * 0.3), "#fff1d0", ink=0.01, inset=1)]


def write_pieces():
    out = []
    w = lambda name, items, pivot, note, **kw: out.append(  # noqa: E731
        write_piece("%s/%s" % (ART, name), items, pivot, PPU, note, **kw))
    # Oil: a black-violet pool with a petrol sheen and glints, and the droplets of its landing.
    w("oil_pool", [ellipse(6, 10, 138, 40, "#24142b", 0.35),
                   form(blob(132, 42, 7, 1.0), "#2c1d45", ink=6, shade_colour="#24142b", rim_colour="#63326c"),
                   stroke("M-80 -6 Q-40 -22 10 -12 Q50 -4 84 -16", "#5fe0d4", 5, 0.55),
                   stroke("M-60 10 Q-10 -2 40 8 Q70 14 96 2", "#b05cf0", 5, 0.5),
                   stroke("M-30 -20 Q0 -28 30 -22", "#ffc533", 3, 0.35),
                   ellipse(-50, -14, 14, 5, "#fff1d0", 0.7), ellipse(62, -2, 8, 3, "#fff1d0", 0.55)],
      (0, 0), "Oil pool", box=(-150, -58, 150, 58))
    w("oil_drop", [form(circle(0, 0, 12), "#2c1d45", ink=5, rim_colour="#63326c"),
                   ellipse(-4, -4, 4, 2.5, "#5fe0d4", 0.8)], (0, 0), "An oil droplet")
    # Fire: a charred, glowing bed and three flame tongues.
    w("fire_bed", [radial("fireglow", "#ffb062", 150, 56, 0.75),
                   form(blob(118, 34, 8, 2.0, depth=0.16), "#85494f", ink=5, shade_colour="#351c40",
                        rim_colour="#e2606a"),
                   form(blob(78, 20, 6, 3.0), "#bd5532", ink=0.01, inset=2, rim_colour="#ff8a3a")] +
      [ellipse(x, y, 5, 3, "#ffc533", 0.9) for x, y in ((-60, 4), (-22, -8), (18, 6), (52, -4), (80, 8), (-88, -4))],
      (0, 0), "Burning ground", box=(-152, -60, 152, 60))
    for name, (h, wd, lean) in (("flame_big", (120, 40, 6)), ("flame_mid", (90, 32, -5)),
                                ("flame_small", (62, 24, 4))):
        w(name, flame(h, wd, lean), (0, 0), "Flame tongue")
    w("ember", [form(circle(0, 0, 6), "#ffc533", ink=3, inset=1.5)], (0, 0), "Ember")
    # Small fire: a scorch mark that the flames of an explosion keep burning.
    w("scorch", [radial("scorchglow", "#ff8a3a", 80, 30, 0.6),
                 form(blob(62, 20, 6, 4.0, depth=0.2), "#351c40", ink=4, shade_colour="#24142b",
                      rim_colour="#85494f")], (0, 0), "Scorched ground", box=(-82, -32, 82, 32))
    # Water: two puddles with a light rim and glints; a ripple ring.
    for i, seed in ((1, 5.0), (2, 8.0)):
        w("water_%d" % i, [ellipse(4, 10, 136, 38, "#24142b", 0.25),
                           form(blob(130, 40, 7, seed), "#3d9df2", ink=6, shade_colour="#2b1d5a",
                                rim_colour="#9fd8ff"),
                           form(blob(86, 22, 5, seed + 1), "#5fb6f7", ink=0.01, inset=2, rim_colour="#c8ecff"),
                           ellipse(-46, -12, 18, 5, "#ffffff", 0.75), ellipse(40, 6, 10, 3, "#ffffff", 0.6)],
          (0, 0), "Water puddle %d" % i, box=(-150, -56, 150, 56))
    w("ripple", [raw('<ellipse cx="0" cy="0" rx="40" ry="12" fill="none" stroke="#e8f7ff" stroke-width="4"/>')],
      (0, 0), "A ripple ring", box=(-44, -16, 44, 16))
    # Ice: two faceted sheets with cracks and glints; a sparkle.
    for i, seed in ((1, 11.0), (2, 13.0)):
        pts = [(132 * math.cos(a) * (1 + 0.08 * math.sin(seed + k)), 42 * math.sin(a) * (1 + 0.1 * math.cos(seed + k)))
               for k, a in enumerate(x * math.pi / 6 for x in range(12))]
        sheet = "M" + " L".join("%.1f %.1f" % p for p in pts) + "Z"
        w("ice_%d" % i, [ellipse(4, 10, 138, 40, "#24142b", 0.25),
                         form(sheet, "#bdf0ff", ink=6, shade_colour="#5fa9d8", rim_colour="#ffffff"),
                         stroke("M-70 -10 L-30 4 L-10 -14 L30 0 L62 -18 M-30 4 L-40 24 M30 0 L44 22", "#6cb8e0",
                                3, 0.9),
                         raw('<path d="M-96 -8 L-60 -26 L-40 -22 L-78 -4Z" fill="#ffffff" opacity="0.6"/>'),
                         raw('<path d="M40 -24 L80 -30 L90 -24 L52 -16Z" fill="#ffffff" opacity="0.5"/>')],
          (0, 0), "Ice sheet %d" % i, box=(-152, -60, 152, 60))
    w("sparkle", [raw('<path d="%s" fill="#ffffff" stroke="#9fd8ff" stroke-width="2"/>' % star(0, 0, 4, 14, 3.5))],
      (0, 0), "A glint of ice", box=(-16, -16, 16, 16))
    # Smoke: a puff of three balls in ashen violet.
    w("smoke_puff", [form(circle(-18, 6, 24), "#7a6a8a", ink=5, shade_colour="#463063", rim_colour="#cbbfd8"),
                     form(circle(16, 4, 26), "#8e7fa0", ink=5, shade_colour="#463063", rim_colour="#d8cfe4"),
                     form(circle(0, -14, 26), "#a497b5", ink=5, shade_colour="#63326c", rim_colour="#eee6f5")],
      (0, 0), "Smoke puff")
    w("smoke_bed", [radial("smokebed", "#9aa3b5", 140, 44, 0.55)], (0, 0), "Smoke haze on the ground",
      box=(-142, -46, 142, 46))
    # Thunder: water gone violet-blue with a yellow charge; two crackling arcs.
    w("thunder_1", [ellipse(4, 10, 136, 38, "#24142b", 0.25),
                    form(blob(130, 40, 7, 5.0), "#3a54c8", ink=6, shade_colour="#2b1d5a", rim_colour="#ffe26c"),
                    form(blob(86, 22, 5, 6.0), "#5a6ee8", ink=0.01, inset=2, rim_colour="#fff1a0"),
                    radial("thunderglow", "#ffe26c", 110, 30, 0.35)], (0, 0), "Charged water 1",
      box=(-150, -56, 150, 56))
    w("thunder_2", [ellipse(4, 10, 136, 38, "#24142b", 0.25),
                    form(blob(130, 40, 7, 8.0), "#3a54c8", ink=6, shade_colour="#2b1d5a", rim_colour="#ffe26c"),
                    form(blob(86, 22, 5, 9.0), "#5a6ee8", ink=0.01, inset=2, rim_colour="#fff1a0"),
                    radial("thunderglow2", "#ffe26c", 110, 30, 0.35)], (0, 0), "Charged water 2",
      box=(-150, -56, 150, 56))
    for i, d in ((1, "M-60 0 L-40 -14 L-26 2 L-6 -18 L8 0 L28 -16 L40 -2 L60 -12"),
                 (2, "M-50 -6 L-34 6 L-18 -12 L0 4 L16 -14 L34 2 L52 -8")):
        w("arc_%d" % i, [stroke(d, INK, 10), stroke(d, "#ffe26c", 6), stroke(d, "#ffffff", 2.5)], (0, 0),
          "Electric arc %d" % i, box=(-66, -24, 66, 12))
    # Lightning: the bolt from the sky (pivot at its foot), the flash and scorch where it lands.
    bolt = "M10 -720 L-40 -430 L12 -420 L-34 -180 L20 -190 L-8 0 L70 -260 L18 -250 L62 -470 L8 -460 L48 -720Z"
    w("bolt", [radial("boltglow", "#fff1a0", 120, 360, 0.35),
               form(bolt, "#ffe26c", ink=7, shade_colour="#ffb062", rim_colour="#ffffff"),
               stroke("M20 -700 L-16 -440 L24 -430 L-14 -190 L22 -196 L4 -40", "#ffffff", 6)],
      (0, 0), "Lightning bolt", box=(-124, -724, 124, 8))
    w("strike_flash", [radial("strikeflash", "#fff1d0", 120, 44, 0.95),
                       form(blob(60, 18, 6, 2.0, depth=0.25), "#351c40", ink=4, shade_colour="#24142b",
                            rim_colour="#ffe26c")] +
      [stroke("M0 0 L%.1f %.1f" % (80 * math.cos(a), 26 * math.sin(a)), "#ffe26c", 4, 0.9)
       for a in (0.3, 1.4, 2.6, 3.5, 4.6, 5.6)],
      (0, 0), "Where a bolt lands", box=(-122, -46, 122, 46))
    # Medkit: a glowing green pool with rings, the kit landing in it, plus signs rising.
    w("medkit_pool", [radial("medglow", "#62cc3f", 140, 46, 0.7),
                      raw('<ellipse cx="0" cy="0" rx="118" ry="36" fill="none" stroke="#c4f53a" stroke-width="5" '
                          'opacity="0.8"/>'),
                      raw('<ellipse cx="0" cy="0" rx="84" ry="24" fill="none" stroke="#fff1d0" stroke-width="3" '
                          'stroke-dasharray="14 10" opacity="0.8"/>')], (0, 0), "Healing pool",
      box=(-142, -48, 142, 48))
    cross = "M-9 -26 L9 -26 L9 -9 L26 -9 L26 9 L9 9 L9 26 L-9 26 L-9 9 L-26 9 L-26 -9 L-9 -9Z"
    w("medkit_box", [ellipse(0, 34, 46, 10, "#24142b", 0.35),
                     form("M-44 -30 L44 -30 L44 34 L-44 34Z", "#fff1d0", ink=7, shade_colour="#d8c7a8"),
                     form("M-16 -44 L16 -44 L16 -30 L-16 -30Z", "#9aa3b5", ink=5),
                     raw('<path d="%s" fill="#f2415a" stroke="%s" stroke-width="4" transform="translate(0 2)"/>'
                         % (cross, INK))], (0, 34), "Medkit")
    w("plus", [raw('<path d="M-5 -14 L5 -14 L5 -5 L14 -5 L14 5 L5 5 L5 14 L-5 14 L-5 5 L-14 5 L-14 -5 L-5 -5Z" '
                   'fill="#8fe04a" stroke="%s" stroke-width="3.5"/>' % INK)], (0, 0), "Rising plus",
      box=(-18, -18, 18, 18))
    return out


# ---- sprite-animator loops ----

def loop_clip(length, curves, frames=None):
    c = {"length": length, "loop": True,
         "curves": [{"path": "", "property": p, "keys": [list(k) for k in keys]} for p, keys in curves]}
    if frames:
        c["sprites"] = [{"path": "", "keys": [{"time": t, "sprite": "@" + A + s} for t, s in frames]}]
    return c


LOOPS = {
    "flicker": loop_clip(0.36, [("scale.y", [(0, 1), (0.12, 1.18), (0.24, 0.9), (0.36, 1)]),
                                ("scale.x", [(0, 1), (0.12, 0.88), (0.24, 1.08), (0.36, 1)])]),
    "flicker_slow": loop_clip(0.5, [("scale.y", [(0, 0.95), (0.2, 1.12), (0.35, 0.88), (0.5, 0.95)]),
                                    ("rotation", [(0, -4), (0.25, 4), (0.5, -4)])]),
    "ember_rise": loop_clip(0.9, [("position.y", [(0, 0), (0.9, 0.9)]), ("color.a", [(0, 0), (0.15, 1), (0.9, 0)])]),
    "glow_pulse": loop_clip(0.8, [("color.a", [(0, 0.8), (0.4, 1), (0.8, 0.8)])]),
    "ripple": loop_clip(1.4, [("scale.x", [(0, 0.3), (1.4, 1.6)]), ("scale.y", [(0, 0.3), (1.4, 1.6)]),
                              ("color.a", [(0, 0), (0.2, 0.9), (1.4, 0)])]),
    "sparkle": loop_clip(1.1, [("scale.x", [(0, 0), (0.2, 1), (0.4, 0), (1.1, 0)]),
                               ("scale.y", [(0, 0), (0.2, 1), (0.4, 0), (1.1, 0)]), ("rotation", [(0, 0), (0.4, 45)])]),
    "drift": loop_clip(2.0, [("position.y", [(0, 0), (2.0, 0.8)]), ("scale.x", [(0, 0.6), (2.0, 1.4)]),
                             ("scale.y", [(0, 0.6), (2.0, 1.4)]), ("color.a", [(0, 0), (0.4, 0.85), (2.0, 0)])]),
    "crackle": loop_clip(0.3, [("color.a", [(0, 1), (0.1, 0.2), (0.14, 1), (0.3, 0)]), ("scale.y", [(0, 1), (0.15, -1)])],
                         frames=[(0, "arc_1"), (0.15, "arc_2")]),
    "float_plus": loop_clip(1.2, [("position.y", [(0, 0), (1.2, 0.7)]), ("color.a", [(0, 0), (0.2, 1), (1.2, 0)])]),
}


def write_loops():
    for name, c in LOOPS.items():
        write_json("%s/%s_loop.asset.json" % (ANIM, name), c)
        write_json("%s/%s.asset.json" % (ANIM, name), {"defaultState": "loop", "states": [
            {"name": "loop", "clip": "@Anim/Battle/Surfaces/%s_loop" % name}]})


# ---- skeletons ----

def rig(name, bones, slots, events, clips):
    skin = {s: {s: {"sprite": A + sprite}} for s, (_, sprite) in slots.items()}
    return {"pixelsPerUnit": PPU, "bones": [{"name": "root"}] + bones,
            "slots": [{"name": s, "bone": b, "attachment": s} for s, (b, _) in slots.items()],
            "skins": {"default": skin}, "events": {e: {} for e in events}, "mix": {"default": 0.1},
            "clips": {c: "Anim/Battle/Surfaces/%s_%s" % (name, c) for c in clips}, "clipData": clips}


def scale(*keys):
    return {"scale": [list(k) for k in keys]}


def move(*keys):
    return {"translate": [list(k) for k in keys]}


def colour(*keys):
    return {"color": [list(k) for k in keys]}


def oil_rig():
    bones = [{"name": "pool", "parent": "root"}, {"name": "drop1", "parent": "root", "x": -40, "y": 60},
             {"name": "drop2", "parent": "root", "x": 50, "y": 80}, {"name": "drop3", "parent": "root", "y": 110}]
    slots = {"pool": ("pool", "oil_pool"), "drop1": ("drop1", "oil_drop"), "drop2": ("drop2", "oil_drop"),
             "drop3": ("drop3", "oil_drop")}
    drops = {}
    for i, (x, fall) in enumerate(((-90, 60), (100, 80), (10, 110)), 1):
        drops["drop%d" % i] = merge(move((0, 0, 0), (0.45, x * 0.4, -fall, "smooth"), (0.6, x * 0.9, -fall + 10)),
                                    scale((0, 1, 1), (0.45, 1, 1), (0.6, 1.6, 0.5)))
    appear = {"duration": 1.2, "bones": merge({"pool": scale((0, 0.1, 0.05), (0.45, 0.15, 0.1), (0.6, 1.15, 1.1),
                                                               (0.8, 0.95, 0.95), (1.0, 1.0, 1.0))}, drops),
              "slots": {"drop%d" % i: colour((0, "ffffffff"), (0.55, "ffffffff"), (0.8, "ffffff00")) for i in (1, 2, 3)},
              "events": [[0.5, "land"]]}
    return rig("oil", bones, slots, ["land"], {"appear": appear})


def medkit_rig():
    bones = [{"name": "pool", "parent": "root"}, {"name": "kit", "parent": "root", "y": 10},
             {"name": "plus1", "parent": "root", "x": -60, "y": 30}, {"name": "plus2", "parent": "root", "x": 64,
                                                                       "y": 50}]
    slots = {"pool": ("pool", "medkit_pool"), "kit": ("kit", "medkit_box"), "plus1": ("plus1", "plus"),
             "plus2": ("plus2", "plus")}
    appear = {"duration": 0.6, "bones": {"kit": move((0, 0, 300), (0.35, 0, 0, "smooth"), (0.45, 0, 6), (0.6, 0, 0)),
                                         "pool": scale((0, 0.1, 0.1), (0.35, 0.1, 0.1), (0.5, 1.1, 1.1), (0.6, 1, 1))},
              "slots": {"plus1": colour((0, "ffffff00")), "plus2": colour((0, "ffffff00"))}, "events": [[0.35, "land"]]}
    idle = {"duration": 1.2, "bones": {"pool": scale((0, 1, 1, "smooth"), (0.6, 1.06, 1.06, "smooth"), (1.2, 1, 1)),
                                       "kit": scale((0, 1, 1, "smooth"), (0.6, 1.04, 0.97, "smooth"), (1.2, 1, 1)),
                                       "plus1": move((0, 0, 0), (1.2, 0, 70)), "plus2": move((0, 0, 0), (0.6, 0, 35),
                                                                                              (0.61, 0, 0),
                                                                                              (1.2, 0, 35))},
            "slots": {"plus1": colour((0, "ffffff00"), (0.2, "ffffffff"), (1.2, "ffffff00")),
                      "plus2": colour((0, "ffffffaa"), (0.6, "ffffff00"), (0.7, "ffffffff"), (1.2, "ffffffaa"))}}
    end = {"duration": 0.5, "bones": {"pool": scale((0, 1, 1), (0.5, 0.2, 0.2)), "kit": scale((0, 1, 1), (0.5, 0, 0))},
           "slots": {s: colour((0, "ffffffff"), (0.5, "ffffff00")) for s in slots}}
    return rig("medkit", bones, slots, ["land"], {"appear": appear, "idle": idle, "end": end})


def lightning_rig():
    bones = [{"name": "bolt", "parent": "root"}, {"name": "flash", "parent": "root"}]
    slots = {"flash": ("flash", "strike_flash"), "bolt": ("bolt", "bolt")}
    animation = {"duration": 1.4,
                 "bones": {"bolt": scale((0, 1, 0.05), (0.08, 1, 1.05, "smooth"), (0.14, 1, 1), (0.5, 0.8, 1),
                                         (0.6, 0.2, 1)),
                           "flash": scale((0, 0.2, 0.2), (0.1, 1.2, 1.2, "smooth"), (0.3, 1, 1))},
                 "slots": {"bolt": colour((0, "ffffffff"), (0.2, "ffffffff"), (0.24, "ffffff66"),
                                          (0.28, "ffffffff"), (0.6, "ffffff00")),
                           "flash": colour((0, "ffffffff"), (0.5, "ffffffff"), (1.4, "ffffff00"))}}
    return rig("lightning", bones, slots, [], {"animation": animation})


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def sprite(name, **kw):
    return comp("SpriteRenderer", sprite="@" + A + name, **kw)


def looping(name, pos, art, controller, **kw):
    return obj(name, pos, [sprite(art, **kw), comp("SpriteAnimator", controller="@Anim/Battle/Surfaces/" + controller)])


def surface(name, kind, box, children, extra=()):
    """The surface object: its box (also its hittable self and damage queue) on the surface layer. Its pieces (the
    bed, flames, ripples) are drawn as one patch of ground, in the order of their depths."""
    o = obj(name, (0, 0, 0), [comp("BoxCollider", size={"x": box[0], "y": box[1]}), comp("ManagerCollision"),
                              comp("InfoMySelf")] + list(extra) + [kind, comp("SortingGroup")], children)
    o["layer"] = SURFACE_LAYER
    return o


def area(kind, sid, **fields):
    return comp(kind, id=sid, infoMyself=".", boxColl=".", **fields)


def skeleton(name, animation, **anim_fields):
    return [comp("SkeletonAnimator", skeleton="@Anim/Battle/Surfaces/" + name, animation=animation, autoAdvance=False),
            comp("SkeletonRenderer"), comp("AnimSpinePlay", anim=animation, isFaceDontDestroy=True, **anim_fields)]


def templates():
    flames = [(-78, 6, "flame_mid"), (-40, -10, "flame_big"), (-4, 10, "flame_small"), (34, -6, "flame_big"),
              (70, 8, "flame_mid"), (96, -4, "flame_small")]
    fire_children = [obj("Bed", (0, 0, 0.02), [sprite("fire_bed"), comp("SpriteAnimator",
                                                                       controller="@Anim/Battle/Surfaces/glow_pulse")]),
                     obj("Flames", (0, 0, 0), [comp("AutoDestroy", timeDestroy=7, isHide=True)],
                         [looping("Flame%d" % (i + 1), (x / 100, y / 100, -0.01 * (i + 1) + y / 1000), art,
                                  "flicker" if i % 2 else "flicker_slow") for i, (x, y, art) in enumerate(flames)] +
                         [looping("Ember%d" % i, (x, 0.2, -0.1), "ember", "ember_rise") for i, x in
                          ((1, -0.5), (2, 0.3), (3, 0.8))])]
    fire = surface("AreaFire1", area("AreaFire1", 2, autoDestroy="Flames",
                                     listElementFire=["Flames/Flame%d" % (i + 1) for i in range(len(flames))]),
                   (2.6, 0.9), fire_children)
    small = surface("SmallFire", area("SmallFire", 3, autoDestroy="Flames", smoke="Smoke"), (1.4, 0.6), [
        obj("Scorch", (0, 0, 0.02), [sprite("scorch")]),
        obj("Flames", (0, 0, 0), [comp("AutoDestroy", timeDestroy=3, isHide=True)],
            [looping("Flame1", (-0.3, 0.02, -0.01), "flame_small", "flicker"),
             looping("Flame2", (0.1, -0.04, -0.02), "flame_mid", "flicker_slow"),
             looping("Flame3", (0.42, 0.03, -0.015), "flame_small", "flicker_slow")]),
        obj("Smoke", (0, 0.5, -0.05), [comp("ParticleEmitter", sprite="@" + A + "smoke_puff", playOnEnable=False,
                                            loop=True, duration=1, emissionRate=5, lifetime={"min": 0.9, "max": 1.4},
                                            startSpeed={"min": 0.4, "max": 0.8}, startSize={"min": 0.25, "max": 0.45},
                                            direction=90, spread=40,
                                            alphaOverLife={"keys": [{"time": 0, "value": 0.7}, {"time": 1, "value": 0}]},
                                            sizeOverLife={"keys": [{"time": 0, "value": 0.6}, {"time": 1, "value": 1.6}]})])])

    def sprited(name, kind, sid, arts, children, time_fade=1.0):
        return surface(name, area(kind, sid, spriteBasic="."), (2.6, 0.8), children,
                       extra=[sprite(arts[0]), comp("SpriteListBasic", arrSprite=["@" + A + a for a in arts],
                                                    timeFade=time_fade)])

    water = sprited("AreaWater", "AreaWater", 4, ["water_1", "water_2"], [
        looping("Ripple1", (-0.5, 0.02, -0.01), "ripple", "ripple"),
        looping("Ripple2", (0.6, -0.05, -0.01), "ripple", "ripple")])
    ice = sprited("AreaIce", "AreaIce", 5, ["ice_1", "ice_2"], [
        looping("Sparkle%d" % i, (x, y, -0.02), "sparkle", "sparkle") for i, (x, y) in
        enumerate(((-0.8, 0.1), (0.2, -0.15), (0.9, 0.12)), 1)])
    thunder = sprited("AreaThunder", "AreaThunder", 8, ["thunder_1", "thunder_2"], [
        looping("Arc%d" % i, (x, y, -0.02), "arc_1", "crackle") for i, (x, y) in
        enumerate(((-0.6, 0.15), (0.5, 0.05), (0.0, -0.12)), 1)], time_fade=0.5)
    smoke = surface("AreaSmoke", area("AreaSmoke", 6, particleSmoke="Puffs"), (2.6, 0.9), [
        obj("Haze", (0, 0, 0.02), [sprite("smoke_bed")]),
        obj("Puffs", (0, 0.2, -0.05), [comp("ParticleEmitter", sprite="@" + A + "smoke_puff", playOnEnable=False,
                                            loop=True, duration=1, emissionRate=9, lifetime={"min": 1.2, "max": 2.0},
                                            startSpeed={"min": 0.3, "max": 0.7}, startSize={"min": 0.4, "max": 0.8},
                                            direction=90, spread=70,
                                            alphaOverLife={"keys": [{"time": 0, "value": 0.9}, {"time": 1, "value": 0}]},
                                            sizeOverLife={"keys": [{"time": 0, "value": 0.7}, {"time": 1, "value": 1.8}]})]),
        looping("Puff1", (-0.7, 0.1, -0.03), "smoke_puff", "drift"),
        looping("Puff2", (0.5, 0.0, -0.04), "smoke_puff", "drift")])
    oil = surface("AreaOil", area("AreaOil", 1, anim="Anim", nameEvent="land"), (2.6, 0.8), [
        obj("Anim", (0, 0, 0), skeleton("oil", "appear", timeFace=0.6))])
    medkit = surface("AreaMedkit", area("AreaMedkit", 9, anim="Anim", idle="idle", nameEvent="land"), (2.2, 0.8), [
        obj("Anim", (0, 0, 0), skeleton("medkit", "appear", animEnd="end", timeAnimEnd=0.5))])
    lightning = surface("Lighting", area("Lighting", 7, skeletonAnimation="Anim"), (1.4, 0.8), [
        # The strike's animator only plays; the battle step advances it.
        obj("Anim", (0, 0, 0), [comp("SkeletonAnimator", skeleton="@Anim/Battle/Surfaces/lightning",
                                     animation="animation", loop=False, autoAdvance=False), comp("SkeletonRenderer"),
                                comp("AnimSpinePlay", anim="animation")])])
    return {"AreaOil": oil, "AreaFire1": fire, "SmallFire": small, "AreaWater": water, "AreaIce": ice,
            "AreaSmoke": smoke, "Lighting": lightning, "AreaThunder": thunder, "AreaMedkit": medkit}


def write_all():
    report = write_pieces()
    write_loops()
    write_rig_files()
    for name, t in templates().items():
        write_json(TPL + name + ".template.json", t)
    return report


def write_rig_files():
    for name, build in (("oil", oil_rig), ("medkit", medkit_rig), ("lightning", lightning_rig)):
        r, clips = build_with_clips(build)
        for clip, data in clips.items():
            write_json("%s/%s_%s.clip.json" % (ANIM, name, clip), data)
        write_json("%s/%s.rig.json" % (ANIM, name), r)


def build_with_clips(build):
    r = build()
    return r, r.pop("clipData")
