"""The far and flat layers of a battle background, drawn from a palette and a style: sky, glow, stars, two rows of
distant silhouettes, the skyline, the strip under it, ground, patches, vignette, the edge along y = 3 and the
foreground. Distant layers have no outline; the edge and the foreground are near and take ink.
Units: props and near layers at 100 px a world unit, far rows at 50, the strip at 25 (as the first arena)."""

import math

from arena import flat, foreground_box, foreground_clump, vgradient, SKY_TOP
from cel import form, limb, raw, group, write_piece, INK

PPU = 100


def _noise(i, k):
    """A repeatable value in 0..1 for the i-th step of a silhouette."""
    return (math.sin(i * 12.9898 + k * 78.233) * 43758.5453) % 1.0


def skyline_path(style, width, base, lo, hi, seed):
    """A closed silhouette from x 0 to width over the baseline `base`; heights between lo and hi above it."""
    pts = ["M0 %d" % base]
    x, i = 0, 0
    while x < width:
        h = lo + (hi - lo) * _noise(i, seed)
        step = 40 + 90 * _noise(i + 50, seed)
        if style == "mesa":
            pts.append("L%d %d L%d %d L%d %d" % (x, base - h * 0.6, x + 20, base - h, x + step, base - h))
        elif style == "spires":
            pts.append("L%d %d L%d %d L%d %d L%d %d" % (x, base - h * 0.35, x + step * 0.4, base - h,
                                                         x + step * 0.55, base - h, x + step, base - h * 0.3))
        elif style == "trees":
            # Cypress crowns: a trunk, then a broad, drooping canopy.
            c = x + step * 0.5
            pts.append("L%d %d L%d %d Q%d %d %d %d Q%d %d %d %d L%d %d" % (
                c - 6, base - h * 0.45, c - step * 0.45, base - h * 0.55, c - step * 0.2, base - h * 1.05, c,
                base - h, c + step * 0.25, base - h * 1.05, c + step * 0.45, base - h * 0.55, c + 6,
                base - h * 0.45))
        else:  # smoke: a ragged roofline of burnt houses
            pts.append("L%d %d L%d %d L%d %d L%d %d" % (x, base - h * 0.5, x + step * 0.2, base - h,
                                                         x + step * 0.6, base - h * 0.8, x + step, base - h * 0.55))
        x += int(step)
        i += 1
    pts.append("L%d %d L%d %d Z" % (width, base - lo * 0.5, width, base))
    return " ".join(pts)


def skyline_svg(style, colour, lit):
    """The skyline row just behind the ground, 1000 wide, foot at y 0."""
    parts = []
    if style == "mine":
        # A head frame with its wheel, sheds, a chimney, spoil heaps.
        parts.append('<path d="M380 0 L420 -210 L440 -210 L480 0 L462 0 L430 -170 L398 0Z" fill="%s"/>' % colour)
        parts.append('<circle cx="430" cy="-214" r="34" fill="none" stroke="%s" stroke-width="9"/>' % colour)
        for x, w, h in ((40, 150, 70), (220, 110, 96), (520, 170, 80), (740, 120, 110), (880, 100, 66)):
            parts.append('<path d="M%d 0 L%d -%d L%d -%d L%d 0Z" fill="%s"/>' % (x, x, h, x + w, h + 24, x + w,
                                                                                colour))
            parts.append('<rect x="%d" y="-%d" width="14" height="16" fill="%s"/>' % (x + w * 0.4, h - 20, lit))
        parts.append('<path d="M640 -80 L648 -190 L666 -190 L674 -80Z" fill="%s"/>' % colour)
        parts.append('<path d="M560 0 Q620 -60 700 0Z M160 0 Q200 -40 250 0Z" fill="%s"/>' % colour)
    elif style == "shacks":
        for x, w, h in ((30, 120, 90), (240, 100, 120), (430, 140, 80), (650, 110, 110), (840, 120, 90)):
            for px in (x + 8, x + w - 8, x + w * 0.5):
                parts.append('<rect x="%d" y="-%d" width="6" height="%d" fill="%s"/>' % (px - 3, 40, 40, colour))
            parts.append('<path d="M%d -40 L%d -%d L%d -%d L%d -%d L%d -40Z" fill="%s"/>'
                         % (x, x, h, x + w * 0.5, h + 30, x + w, h, x + w, colour))
            parts.append('<rect x="%d" y="-%d" width="14" height="18" rx="2" fill="%s"/>' % (x + w * 0.3, h - 14, lit))
        for x in (180, 380, 590, 790):
            parts.append('<path d="M%d 0 L%d -150 Q%d -200 %d -150 L%d 0Z" fill="%s"/>'
                         % (x, x + 6, x + 14, x + 22, x + 28, colour))
    else:  # ruins: broken houses with fire in the windows and flames on the roofs
        for i, (x, w, h) in enumerate(((30, 110, 100), (180, 90, 130), (330, 130, 80), (500, 100, 150),
                                       (660, 120, 90), (830, 110, 120))):
            bite = 20 + 30 * (i % 2)
            parts.append('<path d="M%d 0 L%d -%d L%d -%d L%d -%d L%d -%d L%d 0Z" fill="%s"/>'
                         % (x, x, h, x + w * 0.4, h + 26, x + w * 0.6, h - bite, x + w, h - bite * 0.4, x + w, colour))
            parts.append('<rect x="%d" y="-%d" width="16" height="22" fill="%s"/>' % (x + w * 0.25, h - 30, lit))
            fx = x + w * 0.5
            # Smoke puffs drifting with the wind, drawn before the flame so the fire sits at their foot.
            for k in range(4):
                parts.append('<circle cx="%d" cy="-%d" r="%d" fill="#3a1c30" opacity="%.2f"/>'
                             % (fx + 10 * k * k, h + 34 + 36 * k, 16 + 7 * k, 0.5 - 0.1 * k))
            parts.append('<path d="M%d -%d Q%d -%d %d -%d Q%d -%d %d -%d Z" fill="%s" opacity="0.8"/>'
                         % (fx - 22, h - bite + 4, fx - 16, h + 30, fx, h + 56, fx + 18, h + 26, fx + 22,
                            h - bite + 4, lit))
    return "".join(parts)


def write_layers(art, pal):
    """Writes the flat layers of one background into the folder `art`; `pal` is its palette and styles."""
    out = []
    w = lambda name, items, pivot, note, ppu=PPU, **kw: out.append(  # noqa: E731
        write_piece("%s/%s" % (art, name), items, pivot, ppu, note, **kw))
    sky = vgradient("sky", [(0, pal["sky"][0])] + [(SKY_TOP + y, c) for y, c in zip((0, 120, 220, 300), pal["sky"])])
    w("sky", [flat('<rect x="0" y="0" width="16" height="%d" fill="url(#sky)"/>' % (SKY_TOP + 300), [sky])],
      (8, SKY_TOP + 300), "Sky, drawn stretched; its foot at the skyline", box=(0, 0, 16, SKY_TOP + 300))
    stars = "".join('<circle cx="%d" cy="%d" r="%g" fill="%s"/>' % ((i * 397) % 1000, (i * 131) % 240,
                                                                      1.5 + (i * 7) % 4 * 0.6, pal["star"])
                    for i in range(60))
    w("stars", [flat(stars)], (0, 0), "Stars", box=(0, -6, 1000, 252))
    glow = ('<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="260">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.7"/><stop offset="0.4" stop-color="%s" '
            'stop-opacity="0.28"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            % (pal["glow"][0], pal["glow"][1], pal["glow"][1]))
    w("glow", [flat('<circle cx="0" cy="0" r="260" fill="url(#glow)"/><circle cx="0" cy="0" r="%d" fill="%s"/>'
                    % (pal["disc"], pal["glow"][0]), [glow])], (0, 0), "Sun or moon with its glow",
      box=(-260, -260, 260, 260))
    cloud = "M-170 0 Q-150 -18 -110 -16 Q-96 -44 -52 -36 Q-24 -68 24 -44 Q62 -52 80 -22 Q140 -26 180 0Z"
    w("cloud", [flat('<path d="%s" fill="%s" transform="translate(-4 -6)"/><path d="%s" fill="%s"/>'
                     % (cloud, pal["cloud"][0], cloud, pal["cloud"][1]))], (0, 0), "A streak of cloud or smoke")
    style = pal["far_style"]
    far_d = skyline_path(style, 1000, 200, 70, 170, pal["seed"])
    w("far", [flat('<path d="%s" fill="%s"/>' % (far_d, pal["far"]))], (500, 200), "Far row", ppu=50,
      box=(0, -20, 1000, 200))
    near_d = skyline_path(style, 1000, 160, 50, 120, pal["seed"] + 7)
    w("near", [flat('<path d="%s" fill="%s"/>' % (near_d, pal["near"]))], (500, 160), "Near row", ppu=50,
      box=(0, -20, 1000, 160))
    w("skyline", [flat(skyline_svg(pal["skyline"], pal["town"], pal["lit"]))], (500, 0), "Skyline",
      box=(0, -340, 1000, 0))
    band = "M0 20 Q300 6 700 22 Q1300 34 2000 16 L2000 80 L0 80Z"
    w("band", [flat('<path d="%s" fill="%s"/>' % (band, pal["town"]))], (1000, 80), "Dark strip under the skyline",
      ppu=25, box=(0, 0, 2000, 80), size=(1000, 40))
    ground = vgradient("ground", list(zip((0, 200, 400), pal["ground"])))
    w("ground", [flat('<rect x="0" y="0" width="16" height="400" fill="url(#ground)"/>', [ground])], (8, 0),
      "Ground, drawn stretched", box=(0, 0, 16, 400))
    vig = ('<radialGradient id="vig" gradientUnits="userSpaceOnUse" cx="200" cy="120" r="1" '
           'gradientTransform="translate(200 120) scale(230 150) translate(-200 -120)">'
           '<stop offset="0.55" stop-color="#3a1c5e" stop-opacity="0"/><stop offset="1" stop-color="#3a1c5e" '
           'stop-opacity="0.45"/></radialGradient>')
    w("vignette", [flat('<rect x="0" y="0" width="400" height="240" fill="url(#vig)"/>', [vig])], (200, 120),
      "Darkening towards the ground's edges", box=(0, 0, 400, 240))
    patch = ('<radialGradient id="patch" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
             'gradientTransform="scale(120 40)"><stop offset="0" stop-color="%s" stop-opacity="0.5"/>'
             '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (pal["patch"], pal["patch"]))
    w("patch", [flat('<ellipse cx="0" cy="0" rx="120" ry="40" fill="url(#patch)"/>', [patch])], (0, 0),
      "A darker patch of ground", box=(-120, -40, 120, 40))
    w("edge", edge_items(pal), (0, 0), "The edge along y = 3, ten units of it; feet at y 0", box=(-4, -120, 1004, 36))

    height = pal["fore_h"] + 30
    w("foreground", [foreground_clump(pal["fore"], height, pal["seed"])], (180, 0),
      "A dark clump, one of the small silhouettes along the field's near edge", box=foreground_box(height))
    return out


def edge_items(pal):
    """Posts and rails (a fence), a mine's track on its timber trestle, or reeds for wet ground."""
    if pal["edge"] == "track":
        return trestle_items(pal)
    if pal["edge"] == "reeds":
        items = []
        for i in range(40):
            x = 4 + 25 * i + (i * 13) % 9
            h = 60 + (i * 37) % 50
            items.append(limb("M%d 0 Q%d -%d %d -%d" % (x, x + 4, h // 2, x + 10 - (i % 3) * 6, h), 7,
                              pal["edge_colour"]))
            if i % 3 == 0:
                items.append(form("M%d -%d L%d -%d L%d -%d L%d -%d Z" % (x + 6, h - 4, x + 12, h, x + 12, h + 26,
                                                                          x + 6, h + 22), "#8a4a2e", ink=5))
        return items
    items = [limb("M-4 -62 L1004 -58 M-4 -30 L1004 -32", 14, pal["edge_colour"])]
    post = "M-10 0 L-10 -70 L0 -82 L10 -70 L10 0Z" if pal["edge"] == "fence" else "M-13 0 L-13 -96 L13 -96 L13 0Z"
    for i in range(12):
        x = 6 + 84 * i + (i * 7) % 5
        items.append(raw('<path d="M%d 0 L%d 0 L%d 30 L%d 30Z" fill="#5a2a50" opacity="0.22"/>'
                         % (x - 10, x + 10, x - 36, x - 58)))
        lean = ((i * 53) % 13 - 6) * (0.8 if pal["edge"] == "fence" else 2.2)
        items.append(group("translate(%d 0) rotate(%g)" % (x, lean), [form(post, pal["post"], ink=7)]))
    return items


def trestle_items(pal):
    """A low timber trestle carrying the ore track along the field's top: braced posts, a deck beam, two rails,
    and a lamp hung from every third post."""
    items = []
    for i in range(12):
        x = 6 + 84 * i
        items.append(raw('<path d="M%d 0 L%d 0 L%d 24 L%d 24Z" fill="#5a2a50" opacity="0.22"/>'
                         % (x - 12, x + 12, x - 30, x - 54)))
        items.append(limb("M%d -6 L%d -64 M%d -64 L%d -6" % (x, x + 84, x, x + 84), 9, pal["edge_colour"]))
        items.append(form("M%d 0 L%d -74 L%d -74 L%d 0Z" % (x - 11, x - 11, x + 11, x + 11), pal["post"], ink=7))
    items.append(form("M-4 -70 L1004 -70 L1004 -88 L-4 -88Z", pal["post"], ink=7))
    for y in (-92, -100):
        items.append(raw('<path d="M-4 %d L1004 %d" fill="none" stroke="%s" stroke-width="6"/>'
                         '<path d="M-4 %d L1004 %d" fill="none" stroke="#c9c2d8" stroke-width="2.5"/>'
                         % (y, y, INK, y - 1, y - 1)))
    halo = ('<radialGradient id="trestle-lamp" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="54">'
            '<stop offset="0" stop-color="#ffd27a" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#ffb062" stop-opacity="0"/></radialGradient>')
    for i in range(1, 12, 3):
        x = 6 + 84 * i + 42
        items.append(flat('<circle cx="%d" cy="-42" r="54" fill="url(#trestle-lamp)"/>' % x, [halo] if i == 1 else []))
        items.append(raw('<path d="M%d -70 L%d -54" fill="none" stroke="%s" stroke-width="3"/>' % (x, x, INK)))
        items.append(form("M%d -54 L%d -54 L%d -30 L%d -30Z" % (x - 8, x + 8, x + 7, x - 7), "#ffe26c", ink=5,
                          with_rim=False))
    return items
