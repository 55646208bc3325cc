"""Battle effects: bullets, muzzle flashes, hit sparks, blood, dust, casings, health bar and joystick, with the
sprite-animator clips of the pooled effect players (states effectOne and effectLoop, ending with event Hide; blood
ends with SetIndexLayerBloodEnd, then trigger Hide and DestroyAnim). Drawn at 100 px a world unit unless noted."""

import math

from cel import form, raw, write_piece, INK
from hero_anims import write_json

ART = "resources/Art/Battle/Effects"
ANIM = "resources/Anim/Battle/Effects"
PPU = 100


def glow(gid, colour, r, cx=0, cy=0, a=0.85):
    return raw('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">'
               '<stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="0.5" stop-color="%s" '
               'stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
               % (gid, cx, cy, r, colour, a, colour, a * 0.35, colour))


def defs_only(item):
    item.defs, item.svg, item.points = [item.svg], "", []
    return item


def circle(cx, cy, r):
    k = 0.5523 * r
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
            "C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1fZ"
            % (cx - r, cy, cx - r, cy - k, cx - k, cy - r, cx, cy - r, cx + k, cy - r, cx + r, cy - k, cx + r, cy,
               cx + r, cy + k, cx + k, cy + r, cx, cy + r, cx - k, cy + r, cx - r, cy + k, cx - r, cy))


def star(cx, cy, points, r_out, r_in, rot=0.0, stretch=1.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a) * stretch, cy + r * math.sin(a)))
    return "M" + " L".join(pts) + "Z"


def streak(length, width, head, tail="#fff1d0"):
    """A bullet: a fading trail and a bright slug at the tip (pivot at the tip)."""
    gid = "trail%d" % length
    grad = ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="0" x2="0" y2="0">'
            '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" '
            'stop-opacity="0.9"/></linearGradient>' % (gid, -length, tail, tail))
    trail = raw('<path d="M%g 0 L-8 %g L-8 %g Z" fill="url(#%s)"/>' % (-length, -width / 2, width / 2, gid))
    trail.defs.append(grad)
    slug = form("M-14 %g L-4 %g Q4 %g 4 0 Q4 %g -4 %g L-14 %gZ" % (-width / 2, -width / 2, -width / 2, width / 2,
                                                                 width / 2, width / 2), head, ink=4, inset=2)
    return [trail, slug]


def write_sprites():
    out = []
    w = lambda name, items, pivot, note, ppu=PPU, **kw: out.append(  # noqa: E731
        write_piece("%s/%s" % (ART, name), items, pivot, ppu, note, **kw))
    # Bullets for guns 17, 18, 19 and 24, and the spitter's glob; pivot at the tip, flying along +x.
    w("bullet17", streak(34, 8, "#ffc533"), (4, 0), "Bullet of gun 17")
    w("bullet18", streak(46, 10, "#ffe26c"), (4, 0), "Bullet of gun 18")
    w("bullet19", streak(90, 8, "#fff1d0"), (4, 0), "Bullet of gun 19")
    pellets = [form(circle(p[0], p[1], 5), "#ffc533", ink=4, inset=2)
               for p in ((0, 0), (-12, -9), (-10, 9))]
    w("bullet24", streak(26, 14, "#ffc533")[:1] + pellets, (5, 0), "Pellets of gun 24")
    w("spit", [raw('<path d="M-40 0 Q-24 -8 -10 -10 L-10 10 Q-24 8 -40 0Z" fill="#c4f53a" opacity="0.45"/>'),
               form("M-16 0 Q-16 -13 -2 -13 Q14 -13 14 0 Q14 13 -2 13 Q-12 13 -16 0Z", "#c4f53a", ink=6),
               raw('<ellipse cx="2" cy="-5" rx="5" ry="3" fill="#f4ffc0"/>')], (14, 0), "The spitter's glob")
    # Three muzzle flashes, pivot at the muzzle.
    for i, (rx, spikes, stretch) in enumerate(((34, 6, 1.2), (46, 8, 1.5), (40, 5, 2.4)), 1):
        g = defs_only(glow("fl%d" % i, "#ffb062", rx * 1.5, rx * 0.9, 0))
        w("flash%d" % i, [g, raw('<ellipse cx="%g" cy="0" rx="%g" ry="%g" fill="url(#fl%d)"/>'
                                 % (rx * 0.9, rx * 1.5, rx * 1.1, i)),
                          raw('<path d="%s" fill="#ffc533" stroke="%s" stroke-width="4"/>'
                              % (star(rx * 0.9, 0, spikes, rx, rx * 0.42, 0, stretch), INK)),
                          raw('<path d="%s" fill="#fff1d0"/>' % star(rx * 0.9, 0, spikes, rx * 0.55, rx * 0.24, 0,
                                                                     stretch))],
          (0, 0), "Muzzle flash %d" % i)
    # Hit spark, three frames.
    for i, (r, inner) in enumerate(((30, 12), (38, 10), (30, 6)), 1):
        items = [defs_only(glow("hs%d" % i, "#fff1d0", r * 1.3)),
                 raw('<ellipse cx="0" cy="0" rx="%g" ry="%g" fill="url(#hs%d)"/>' % (r * 1.3, r * 1.3, i))]
        if i < 3:
            items.append(raw('<path d="%s" fill="#ffe26c" stroke="%s" stroke-width="3"/>'
                             % (star(0, 0, 4 + i, r, inner, 20 * i), INK)))
            items.append(raw('<path d="%s" fill="#ffffff"/>' % star(0, 0, 4 + i, r * 0.5, inner * 0.5, 20 * i)))
        else:
            items.append(raw('<circle cx="0" cy="0" r="%g" fill="none" stroke="#fff1d0" stroke-width="4"/>' % r))
        for k in range(5):
            a = math.radians(72 * k + 15 * i)
            d = r * (0.9 + 0.3 * i)
            items.append(raw('<circle cx="%.1f" cy="%.1f" r="%g" fill="#ffc533" stroke="%s" stroke-width="2"/>'
                             % (d * math.cos(a), d * math.sin(a), 4 - i, INK)))
        w("hit_%d" % i, items, (0, 0), "Bullet hit spark, frame %d" % i, box=(-52, -52, 52, 52))
    # Blood: a splash in three frames and the stain left on the ground.
    red, dark = "#c4283c", "#7a1830"
    for i in range(1, 4):
        drops = []
        for k in range(7):
            a = math.radians(-160 + 25 * k + 7 * i)
            d = 10 + 13 * i
            rr = 7 - i + (k % 2) * 2
            drops.append(circle(d * math.cos(a), d * math.sin(a) + 4 * i * i, rr))
        core = "M-18 0 Q-20 -16 -2 -18 Q18 -20 20 -2 Q22 14 2 16 Q-16 18 -18 0Z" if i < 3 else ""
        items = [form(d, red, ink=4, inset=2) for d in drops]
        if core:
            items.append(form(core, red, ink=5))
        w("blood_%d" % i, items, (0, 0), "Blood splash, frame %d" % i, box=(-64, -64, 64, 64))
    w("blood_stain", [raw('<path d="M-44 0 Q-46 -14 -20 -16 Q0 -22 22 -14 Q48 -12 46 2 Q44 16 14 14 Q-6 20 -26 14 '
                          'Q-44 12 -44 0Z" fill="%s" stroke="%s" stroke-width="3" opacity="0.85"/>' % (dark, INK)),
                      raw('<ellipse cx="-6" cy="-4" rx="18" ry="5" fill="%s" opacity="0.8"/>' % red),
                      raw('<circle cx="56" cy="-6" r="5" fill="%s"/><circle cx="-56" cy="8" r="4" fill="%s"/>'
                          % (dark, dark))], (0, 0), "Blood left on the ground")
    # Dust puff.
    w("dust", [form("M-30 6 Q-38 -8 -22 -14 Q-18 -30 0 -26 Q14 -36 24 -20 Q40 -18 34 0 Q36 14 16 12 Q0 18 -14 12 "
                    "Q-30 16 -30 6Z", "#f2c9a0", ink=0.01, inset=4),
               raw('<ellipse cx="-8" cy="-14" rx="9" ry="6" fill="#fff1d0" opacity="0.7"/>')],
      (0, 10), "Dust puff")
    # Shell casings: brass for the hand guns and the rifle, red for the shotgun.
    w("casing", [form("M-7 -3 L5 -3 L7 -2 L7 2 L5 3 L-7 3Z", "#ffc533", ink=3, inset=1.5)], (0, 0),
      "Shell casing", ppu=100)
    w("casing_shell", [form("M-9 -4 L3 -4 L3 4 L-9 4Z", "#e8433a", ink=3, inset=1.5),
                       form("M3 -4.5 L9 -4.5 L9 4.5 L3 4.5Z", "#ffc533", ink=3, inset=1)], (0, 0),
      "Shotgun shell", ppu=100)
    # Health bar: sunken frame and the two fills (nine-sliced, drawn 0.74 wide by the bar).
    w("hp_frame", [raw('<rect x="-42" y="-9" width="84" height="18" rx="8" fill="%s"/>' % INK),
                   raw('<rect x="-38" y="-5" width="76" height="10" rx="5" fill="#2c1d45"/>')], (0, 0),
      "Health bar frame", box=(-43, -10, 43, 10), border=(12, 0, 12, 0))
    for name, c in (("hp_fill_ally", "#62cc3f"), ("hp_fill_enemy", "#f2415a")):
        w(name, [raw('<rect x="-37" y="-4" width="74" height="8" rx="4" fill="%s"/>' % c),
                 raw('<rect x="-34" y="-3" width="68" height="2.5" rx="1.2" fill="#ffffff" opacity="0.45"/>')],
          (0, 0), "Health bar fill", box=(-37, -4, 37, 4), border=(5, 0, 5, 0))
    # The ring under the hero (a hold marker): teal, ink-edged, with a soft inner glow.
    w("hero_ring", [raw('<ellipse cx="0" cy="0" rx="88" ry="27" fill="none" stroke="%s" stroke-width="11"/>' % INK),
                    raw('<ellipse cx="0" cy="0" rx="88" ry="27" fill="#1fb5ad" fill-opacity="0.16" stroke="#5fe0d4" '
                        'stroke-width="5"/>')], (0, 0), "Ring under the hero")
    # Joystick: ring about one world unit across the rim, knob with a star.
    ring = [raw('<circle cx="0" cy="0" r="104" fill="#fff1d0" opacity="0.14" stroke="%s" stroke-width="7"/>' % INK),
            raw('<circle cx="0" cy="0" r="100" fill="none" stroke="#fff1d0" stroke-width="5" opacity="0.7"/>'),
            raw('<circle cx="0" cy="0" r="66" fill="none" stroke="#fff1d0" stroke-width="3" opacity="0.3"/>')]
    for a in (0, 90, 180, 270):
        ring.append(raw('<path d="M-10 -80 L0 -92 L10 -80Z" fill="#fff1d0" stroke="%s" stroke-width="3" '
                        'transform="rotate(%d)"/>' % (INK, a)))
    w("joystick_ring", ring, (0, 0), "Joystick ring", box=(-110, -110, 110, 110))
    w("joystick_knob", [raw('<circle cx="0" cy="6" r="46" fill="#3a1c5e" opacity="0.35"/>'),
                        form(circle(0, 0, 44), "#fff1d0", ink=7),
                        raw('<path d="%s" fill="#d8c7a8" stroke="#b5a184" stroke-width="3"/>' % star(0, 0, 5, 22, 9,
                                                                                                   -90)),
                        raw('<circle cx="0" cy="0" r="32" fill="none" stroke="#d8c7a8" stroke-width="3"/>')],
      (0, 0), "Joystick knob")
    return out


def effect_clip(length, loop, frames=(), scale=None, alpha=None, hide=True, spin=0.0):
    """A clip on the effect object itself: sprite frames, a pop of scale, a fade, a spin."""
    curves = []
    if scale:
        for axis in ("scale.x", "scale.y"):
            curves.append({"path": "", "property": axis, "keys": [[t, v] for t, v in scale]})
    if alpha:
        curves.append({"path": "", "property": "color.a", "keys": [[t, v] for t, v in alpha]})
    if spin:
        curves.append({"path": "", "property": "rotation", "keys": [[0, 0], [length, spin]]})
    out = {"length": length, "loop": loop, "curves": curves}
    if frames:
        out["sprites"] = [{"path": "", "keys": [{"time": t, "sprite": "@Art/Battle/Effects/" + s} for t, s in frames]}]
    if hide and not loop:
        out["events"] = [{"time": length, "operation": "Hide", "argument": ""}]
    return out


def one_and_loop(name, **kw):
    """The pair every effect player has: effectOne ends with Hide, effectLoop repeats."""
    return {"effectOne": effect_clip(loop=False, **kw), "effectLoop": effect_clip(loop=True, **kw)}


def with_sound(pair):
    """The one-shot clip calls PlaySFX as it starts: an effect object that carries a sound player plays it."""
    one = pair["effectOne"]
    one["events"] = [{"time": 0, "operation": "PlaySFX", "argument": ""}] + one.get("events", [])
    return pair


def effect_clips():
    spark = [(0, "hit_1"), (0.05, "hit_2"), (0.1, "hit_3")]
    clips = {}
    # Five bullet hits: one a gun (17, 18, 19, 24) and the spitter's acid, tinted green.
    for i, (size, length, spin, tint) in enumerate(((0.8, 0.16, 0, None), (1.0, 0.18, 0, None), (1.2, 0.2, 0, None),
                                                    (0.9, 0.2, 40, None), (1.1, 0.22, 0, (0.78, 1.0, 0.32))), 1):
        pair = one_and_loop("hit", length=length, frames=spark, spin=spin,
                            scale=[(0, 0.6 * size), (0.06, 1.1 * size), (length, 0.9 * size)],
                            alpha=[(0, 1), (length * 0.55, 1), (length, 0)])
        if tint:
            for c in pair.values():
                c["curves"] += [{"path": "", "property": "color." + ch, "keys": [[0, v]]}
                                for ch, v in zip("rgb", tint)]
        clips["hit%d" % i] = with_sound(pair)
    clips.update({
             "dust": one_and_loop("dust", length=0.45, frames=[(0, "dust")], scale=[(0, 0.4), (0.45, 1.3)],
                                  alpha=[(0, 0.85), (0.2, 0.7), (0.45, 0)])})
    for i, length in ((1, 0.07), (2, 0.08), (3, 0.09)):
        clips["flash%d" % i] = one_and_loop("flash", length=length, frames=[(0, "flash%d" % i)],
                                            scale=[(0, 0.7), (0.025, 1.15), (length, 0.85)],
                                            alpha=[(0, 1), (length * 0.6, 1), (length, 0)])
    return clips


def blood_clips():
    splash = [(0, "blood_1"), (0.06, "blood_2"), (0.13, "blood_3"), (0.22, "blood_stain")]
    out = {}
    for name, flip in (("blood1", 1), ("blood2", -1)):
        c = effect_clip(0.5, False, splash, hide=False)
        c["curves"] = [{"path": "", "property": "scale.x", "keys": [[0, 0.7 * flip], [0.13, flip], [0.5, flip]]},
                       {"path": "", "property": "scale.y", "keys": [[0, 0.7], [0.13, 1], [0.5, 1]]},
                       {"path": "", "property": "color.a", "keys": [[0, 1]]}]
        c["events"] = [{"time": 0.5, "operation": "SetIndexLayerBloodEnd", "argument": ""}]
        out[name] = c
    fade = effect_clip(1.6, False, [(0, "blood_stain")], alpha=[(0, 1), (1.0, 1), (1.6, 0)], hide=False)
    fade["events"] = [{"time": 1.6, "operation": "DestroyAnim", "argument": ""}]
    out["hide"] = fade
    return out


def write_clips():
    for name, pair in {**effect_clips(), **explosion_clips()}.items():
        for state, c in pair.items():
            write_json("%s/%s_%s.asset.json" % (ANIM, name, state), c)
        states = [{"name": s, "clip": "@%s/%s_%s" % (ANIM[len("resources/"):], name, s)} for s in pair]
        write_json("%s/%s.asset.json" % (ANIM, name), {"defaultState": "effectOne", "states": states})
        write_json("resources/Anim/Battle/Check/%s_loop.asset.json" % name, {"defaultState": "effectLoop",
                                                                          "states": states})
    blood = blood_clips()
    files = {n: n if n.startswith("blood") else "blood_" + n for n in blood}
    for name, c in blood.items():
        write_json("%s/%s.asset.json" % (ANIM, files[name]), c)
    states = [{"name": n, "clip": "@%s/%s" % (ANIM[len("resources/"):], files[n])} for n in blood]
    write_json("%s/blood.asset.json" % ANIM, {
        "defaultState": "blood1", "parameters": [{"name": "Hide", "type": "trigger"}], "states": states,
        "anyState": [{"to": "hide", "conditions": [{"parameter": "Hide", "mode": "if"}]}]})
    check = [dict(s) for s in states]
    check[0]["transitions"] = [{"to": "hide", "hasExitTime": True, "exitTime": 1}]
    check[1]["transitions"] = [{"to": "hide", "hasExitTime": True, "exitTime": 1}]
    check[2]["transitions"] = [{"to": "blood2", "hasExitTime": True, "exitTime": 1}]
    write_json("resources/Anim/Battle/Check/blood_loop.asset.json", {"defaultState": "blood1", "states": check})


def write_extras():
    """A gold coin that dying zombies drop, a bomb, the smash of a heavy blow, and an explosion in three frames."""
    out = []
    coin = [raw('<ellipse cx="0" cy="20" rx="18" ry="5" fill="#2a1238" opacity="0.3"/>'),
            form(circle(0, 0, 17), "#ffc533", ink=6),
            raw('<circle cx="0" cy="0" r="11" fill="none" stroke="#bc8c42" stroke-width="2.5"/>'),
            raw('<path d="%s" fill="#fff1d0" stroke="#bc8c42" stroke-width="2"/>' % star(0, 0, 5, 8, 3.5, -90))]
    out.append(write_piece("%s/coin" % ART, coin, (0, 20), PPU, "A gold coin on the ground"))
    bomb = [form(circle(0, 0, 22), "#463063", ink=7),
            raw('<ellipse cx="-7" cy="-9" rx="7" ry="4" fill="#8e8cb1" opacity="0.8"/>'),
            form("M8 -24 L16 -24 L16 -16 L8 -16Z", "#9aa3b5", ink=5),
            raw('<path d="M12 -24 Q16 -36 26 -34" fill="none" stroke="%s" stroke-width="6"/>'
                '<path d="M12 -24 Q16 -36 26 -34" fill="none" stroke="#e8d3a8" stroke-width="3"/>' % INK),
            raw('<path d="%s" fill="#ffc533" stroke="%s" stroke-width="2.5"/>' % (star(28, -36, 5, 8, 3.5), INK))]
    out.append(write_piece("%s/bomb" % ART, bomb, (0, 0), PPU, "A bomb with a lit fuse"))
    cracks = ("M0 0 L-34 -6 L-60 4 M0 0 L-22 12 L-40 26 M0 0 L20 14 L46 22 M0 0 L30 -8 L58 -4 M0 0 L6 -14 L-4 -26")
    smash = [raw('<ellipse cx="0" cy="0" rx="74" ry="26" fill="#85494f" opacity="0.45"/>'),
             raw('<path d="%s" fill="none" stroke="%s" stroke-width="6"/>' % (cracks, INK)),
             raw('<ellipse cx="0" cy="0" rx="70" ry="24" fill="none" stroke="#fff1d0" stroke-width="4" '
                 'opacity="0.8"/>')]
    for a in range(0, 360, 72):
        x, y = 66 * math.cos(math.radians(a + 20)), 22 * math.sin(math.radians(a + 20)) - 8
        smash.append(form("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1fZ" % (x - 8, y + 2, x - 2, y - 10, x + 8, y - 4,
                                                                          x + 4, y + 4), "#bd7558", ink=4, inset=2))
    out.append(write_piece("%s/smash" % ART, smash, (0, 0), PPU, "The smash of a heavy blow on the ground"))
    for i, (r, core) in enumerate(((40, "#fff1d0"), (62, "#ffc533"), (70, "#e2606a")), 1):
        items = [defs_only(glow("ex%d" % i, "#ffb062", r * 1.4, a=0.9 - 0.25 * i)),
                 raw('<circle cx="0" cy="0" r="%g" fill="url(#ex%d)"/>' % (r * 1.4, i))]
        puffs = [(0, 0, r * 0.62)] + [(r * 0.55 * math.cos(math.radians(a)), r * 0.45 * math.sin(math.radians(a)),
                                       r * (0.42 - 0.04 * i)) for a in range(0, 360, 60)]
        base = "#ff8a3a" if i < 3 else "#7a5a6a"
        items += [form(circle(x, y, rr), base, ink=7) for x, y, rr in puffs]
        if i < 3:
            items.append(raw('<path d="%s" fill="%s"/>' % (star(0, 0, 8, r * 0.55, r * 0.28, 10 * i), core)))
        out.append(write_piece("%s/explosion_%d" % (ART, i), items, (0, 0), PPU, "Explosion, frame %d" % i,
                               box=(-100, -100, 100, 100)))
    out.append(write_view_vignette())
    return out


def write_view_vignette():
    """The darkening round the edges of the battle's view, carried by the camera between the ground and the
    units. Drawn for a 24 x 15 unit rectangle: the oval clears a 16:9 view's middle and the dark pads out to the
    rectangle's edges, so a taller or wider window still finds its edges shaded."""
    vig = ('<radialGradient id="viewvig" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
           'gradientTransform="translate(200 125) scale(167 94)"><stop offset="0.6" stop-color="#3a1c5e" '
           'stop-opacity="0"/><stop offset="1" stop-color="#3a1c5e" stop-opacity="0.34"/></radialGradient>')
    item = raw('<rect x="0" y="0" width="400" height="250" fill="url(#viewvig)"/>')
    item.defs.append(vig)
    return write_piece("%s/view_vignette" % ART, [item], (200, 125), PPU, "Darkening round the view's edges",
                       box=(0, 0, 400, 250))


def explosion_clips():
    """The plain explosion and its kin (box, poison, nitro, vehicle) by size and tint; the smash of a heavy blow."""
    frames = [(0, "explosion_1"), (0.07, "explosion_2"), (0.16, "explosion_3")]
    out = {}
    for name, size, tint in (("explosion", 1.0, None), ("explosion_box", 0.8, (1.0, 0.85, 0.7)),
                             ("explosion_poison", 1.0, (0.7, 1.0, 0.35)), ("explosion_nitro", 1.2, (0.7, 0.9, 1.0)),
                             ("explosion_vehicle", 1.7, None)):
        pair = one_and_loop(name, length=0.4, frames=frames, scale=[(0, 0.5 * size), (0.1, 1.1 * size),
                                                                   (0.4, 1.2 * size)],
                            alpha=[(0, 1), (0.25, 1), (0.4, 0)])
        if tint:
            for c in pair.values():
                c["curves"] += [{"path": "", "property": "color." + ch, "keys": [[0, v]]} for ch, v in zip("rgb", tint)]
        out[name] = with_sound(pair)
    out["smash"] = one_and_loop("smash", length=0.5, frames=[(0, "smash")], scale=[(0, 0.6), (0.12, 1.05), (0.5, 1.1)],
                                alpha=[(0, 1), (0.3, 1), (0.5, 0)])
    return out
