"""Background 1: sky, two mesa rows, the town, ground, the fence along y = 3, the five obstacle props and some
decoration. Props are separate sprites with their foot at the bottom of their blocked rectangle, so that they sort
with the units by y. Distant layers have no outline and are drawn at half resolution and stretched.
Units: 1 art unit = 1 reference pixel at 100 px a world unit (far layers at 50)."""

import math

from cel import form, limb, raw, group, shadow, write_piece, INK
from hero_anims import write_json

ART = "resources/Art/Battle/Arena1"
PPU = 100


def ellipse_d(cx, cy, rx, ry):
    k = 0.5523
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f "
            "C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1fZ"
            % (cx - rx, cy, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry, cx + k * rx, cy - ry, cx + rx,
               cy - k * ry, cx + rx, cy, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry, cx - k * rx, cy + ry,
               cx - rx, cy + k * ry, cx - rx, cy))


def vgradient(gid, stops):
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">%s</linearGradient>'
            % (gid, stops[0][0], stops[-1][0],
               "".join('<stop offset="%.3f" stop-color="%s"/>' % ((y - stops[0][0]) / (stops[-1][0] - stops[0][0]), c)
                       for y, c in stops)))


# The sky's flat dark top above its gradient, in reference pixels: a tall screen looking up from the field's top
# row still sees sky.
SKY_TOP = 100


def foreground_clump(colour, height, seed):
    """Grass spikes on a low rounded mound, 360 wide with its foot line at y 0 and tips up to 14 + `height` above
    it; the mound bulges below the foot so that no straight edge lies on the ground."""
    spikes = []
    for i in range(11):
        t = (i + 0.5) / 11
        x = 20 + 320 * t
        h = 14 + height * math.sin(math.pi * t) ** 0.8 * (0.65 + 0.35 * abs(math.sin(i * 2.3 + seed)))
        lean = (t - 0.5) * 30 + math.sin(i * 1.7 + seed) * 6
        spikes.append("M%.0f -4 L%.0f %.0f L%.0f -4Z" % (x - 13, x + lean, -h, x + 13))
    mound = "M0 6 Q40 -14 180 -18 Q320 -14 360 6 Q180 26 0 6Z"
    return flat('<path d="%s %s" fill="%s"/>' % (mound, " ".join(spikes), colour))


def foreground_box(height):
    return (-4, -int(height + 24), 364, 24)


def flat(svg, defs=()):
    it = raw(svg)
    it.defs = list(defs)
    return it


def barrel(x, y, s=1.0):
    d = "M-32 0 Q-46 -44 -32 -88 L32 -88 Q46 -44 32 0 Q0 11 -32 0Z"
    return group("translate(%g %g) scale(%g)" % (x, y, s), [
        form(d, "#b86a3c", ink=9),
        raw('<path d="M-38 -22 Q0 -11 38 -22 M-38 -64 Q0 -53 38 -64" fill="none" stroke="#51436b" stroke-width="8"/>'),
        raw('<path d="M-12 -80 L-12 -8 M12 -80 L12 -8" fill="none" stroke="#7a3f36" stroke-width="3"/>'),
        raw('<ellipse cx="0" cy="-88" rx="32" ry="10" fill="#8b544a" stroke="%s" stroke-width="5"/>' % INK),
        raw('<ellipse cx="-4" cy="-90" rx="18" ry="4" fill="#a9684f"/>')])


def tombstone(x, y, s, tilt):
    d = "M-30 0 L-32 -56 Q-30 -90 0 -90 Q32 -90 32 -56 L30 0Z"
    return group("translate(%g %g) rotate(%g) scale(%g)" % (x, y, tilt, s), [
        form(d, "#b9a7c4", ink=9),
        raw('<path d="M0 -70 L0 -30 M-14 -56 L14 -56" fill="none" stroke="#685083" stroke-width="7"/>'),
        raw('<path d="M30 -34 L18 -26 L22 -14" fill="none" stroke="%s" stroke-width="3"/>' % INK),
        form("M-36 -8 L36 -8 Q40 -8 40 -4 L40 0 Q40 4 36 4 L-36 4 Q-40 4 -40 0 L-40 -4 Q-40 -8 -36 -8Z",
             "#9a8aa8", ink=8, with_rim=False)])


def write_props():
    out = []
    w = lambda name, items, pivot, note, **kw: out.append(  # noqa: E731
        write_piece("%s/%s" % (ART, name), items, pivot, PPU, note, **kw))
    w("barrels", [shadow(92, 18, 0, -2), barrel(-6, -58, 0.9), barrel(-40, 0), barrel(38, -6, 1.05)], (0, 0),
      "Obstacle 1, barrels on x -6.0..-4.5, y -4.5..-3.5; foot at the rectangle's bottom")
    w("tombstones", [shadow(86, 14, 0, -4), tombstone(-36, -20, 1.15, -4), tombstone(40, 0, 0.9, 7),
                     form("M-70 4 Q-40 -14 -6 2 Q-40 12 -70 4Z", "#9b5c4c", ink=5),
                     form("M10 6 Q40 -8 72 6 Q40 14 10 6Z", "#9b5c4c", ink=5)], (0, 0),
      "Obstacle 2, tombstones on x 2.0..3.5, y 0.0..0.5")
    rock = "M-56 0 L-52 -58 L-24 -108 L22 -112 L50 -70 L56 -22 L52 2 Q0 12 -56 0Z"
    w("rock", [shadow(70, 16, 0, -2), form(rock, "#a996b8", ink=9),
               raw('<path d="M-44 -60 L-20 -102 L18 -104 L2 -62Z" fill="#cdbbd4"/>'),
               raw('<path d="M14 -60 L26 -36 L16 -12 M-22 -40 L-30 -16 M30 -92 L40 -70" fill="none" stroke="%s" '
                   'stroke-width="4"/>' % INK),
               group("translate(58 4)", [form("M-20 0 L-14 -18 L4 -22 L18 -8 L16 2Z", "#9584a8", ink=7)])], (0, 0),
      "Obstacle 3, a rock on x 5.0..6.0, y -3.5..-2.5")
    stones = "".join('<path d="M%d %d l24 0" fill="none" stroke="#5b4468" stroke-width="3"/>' % (x, y)
                     for x, y in ((-60, -24), (-20, -20), (24, -22), (-40, -44), (6, -42), (44, -46)))
    w("well", [shadow(92, 18, 0, -4),
               limb("M-62 -40 L-62 -176", 18, "#8a4a2e", far_side=True), limb("M62 -40 L62 -176", 18, "#8a4a2e"),
               raw('<path d="M-62 -150 L62 -150" fill="none" stroke="%s" stroke-width="10"/>'
                   '<path d="M-62 -150 L62 -150" fill="none" stroke="#a25a32" stroke-width="5"/>' % INK),
               raw('<path d="M0 -150 L0 -104" fill="none" stroke="#e8d3a8" stroke-width="3"/>'),
               form("M-12 -108 L12 -108 L9 -84 L-9 -84Z", "#9aa3b5", ink=5),
               form(ellipse_d(0, -62, 74, 22), "#7e6a8e", ink=9, with_rim=False),
               form("M-74 -62 L-74 -6 Q0 18 74 -6 L74 -62 Q0 -40 -74 -62Z", "#b29fb8", ink=9),
               raw(stones), raw('<path d="%s" fill="#24142b"/>' % ellipse_d(0, -63, 58, 14)),
               form("M-96 -172 L0 -218 L96 -172 L84 -160 L0 -200 L-84 -160Z", "#c4543f", ink=9),
               raw('<path d="M-60 -178 L0 -208 L60 -178" fill="none" stroke="#ff8a6a" stroke-width="3"/>')], (0, 0),
      "Obstacle 4, a dry well on x -1.0..0.5, y 1.0..2.0")
    spokes = "".join('<path d="M0 0 L%.1f %.1f" fill="none" stroke="%s" stroke-width="5"/>'
                     % (34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a)), INK) for a in range(0, 360, 45))
    wheel = lambda x, y, r, br: group("translate(%g %g) rotate(%g)" % (x, y, r), [  # noqa: E731
        raw('<circle cx="0" cy="0" r="40" fill="none" stroke="%s" stroke-width="16"/>' % INK),
        raw('<circle cx="0" cy="0" r="40" fill="none" stroke="#a25a32" stroke-width="8"/>'),
        raw(spokes if not br else spokes[:len(spokes) // 2]),
        raw('<circle cx="0" cy="0" r="9" fill="#9aa3b5" stroke="%s" stroke-width="4"/>' % INK)])
    w("wagon", [shadow(110, 20, 0, -4), wheel(60, -40, 0, False),
                form("M-96 -100 L86 -84 L80 -34 L-92 -40Z", "#a25a32", ink=9),
                raw('<path d="M-90 -70 L82 -58 M-60 -96 L-62 -40 M-10 -92 L-12 -38 M40 -88 L38 -36" fill="none" '
                    'stroke="#6b3e46" stroke-width="4"/>'),
                form("M-98 -104 L-86 -150 L-74 -148 L-80 -100Z", "#8a4a2e", ink=7),
                form("M-20 -96 L-6 -130 L6 -128 L-4 -94Z", "#8a4a2e", ink=7),
                raw('<path d="M-96 -40 L-120 -6" fill="none" stroke="%s" stroke-width="12"/>'
                    '<path d="M-96 -40 L-120 -6" fill="none" stroke="#8a4a2e" stroke-width="6"/>' % INK),
                wheel(-56, -38, 15, False), group("translate(104 -6) scale(1 0.32)", [wheel(0, 0, 30, True)])],
      (0, 0), "Obstacle 5, a broken wagon on x 6.5..8.5, y 1.0..2.0")
    cactus = [limb("M0 -56 Q-42 -52 -42 -84 L-42 -104", 35, "#6a8a6a"),
              limb("M0 -78 Q40 -74 40 -106 L40 -126", 35, "#6a8a6a"),
              form("M-18 0 L-18 -140 C-18 -168 18 -168 18 -140 L18 0Z", "#7aa872", ink=13),
              raw('<path d="M-3 -142 L-3 -10 M8 -130 L8 -30" fill="none" stroke="#4e6b5a" stroke-width="2.5"/>'),
              raw('<path d="M6 -174 L10 -166 L18 -166 L12 -160 L16 -152 L6 -157 L-4 -152 L0 -160 L-6 -166 L2 -166Z" '
                  'fill="#ff8fa8" stroke="%s" stroke-width="3"/>' % INK)]
    w("cactus", [shadow(40, 10)] + cactus, (0, 0), "Decoration: a cactus")
    w("sign", [shadow(30, 8), limb("M0 0 L0 -120", 16, "#8a4a2e"),
               form("M-44 -118 L30 -118 L48 -102 L30 -86 L-44 -86Z", "#a25a32", ink=8),
               raw('<path d="M-34 -108 L18 -108 M-34 -96 L8 -96" fill="none" stroke="#6b3e46" stroke-width="4"/>'),
               form("M-40 -78 L36 -74 L34 -50 L-38 -54Z", "#e8d3a8", ink=6),
               raw('<path d="M-24 -66 L-4 -64 M6 -64 L22 -62" fill="none" stroke="#8a4a2e" stroke-width="4"/>')],
      (0, 0), "Decoration: a signpost by the door")
    w("bones", [form("M-22 -4 L18 -10 Q26 -14 28 -8 Q32 -4 26 -2 Q30 4 24 6 Q20 4 18 -2 L-20 4 Q-24 10 -30 6 "
                     "Q-34 2 -28 -2 Q-32 -8 -26 -10 Q-22 -10 -22 -4Z", "#efe2c8", ink=5)], (0, 4),
      "Decoration: a bone")
    w("skull", [form("M-19 -3 C-20 -26 20 -26 19 -3 Q19 7 11 9 L10 19 L-10 19 L-11 9 Q-19 7 -19 -3Z", "#efe2c8",
                     ink=6),
                raw('<path d="M-14 -6 L-3 -2 Q-4 6 -10 4.5 Q-15 2 -14 -6Z M14 -6 L3 -2 Q4 6 10 4.5 Q15 2 14 -6Z" '
                    'fill="#24142b"/>')], (0, 19), "Decoration: a skull")
    w("pebbles", [form("M-20 0 L-16 -10 L-4 -12 L2 -4 L0 2Z", "#a996b8", ink=5),
                  form("M10 2 L14 -6 L24 -6 L28 2Z", "#9584a8", ink=5)], (0, 2), "Decoration: pebbles")
    tuft = "M-16 0 L-24 -20 L-8 -8 L-4 -32 L5 -9 L20 -24 L15 0Z"
    w("tuft", [flat('<path d="%s" fill="#7d5448"/>' % tuft),
               flat('<path d="%s" fill="#bfa058" transform="translate(3 0) scale(0.7)"/>' % tuft)], (0, 0),
      "Decoration: a dry tuft")
    w("crack", [flat('<path d="M-50 0 L-22 -6 L-4 4 L24 -4 L52 3 M-4 4 L-12 16 M24 -4 L32 -13" fill="none" '
                     'stroke="#6e3850" stroke-width="3" opacity="0.45"/>')], (0, 0), "Decoration: a crack")
    return out


def write_layers():
    out = []
    w = lambda name, items, pivot, note, ppu=PPU, **kw: out.append(  # noqa: E731
        write_piece("%s/%s" % (ART, name), items, pivot, ppu, note, **kw))
    sky = vgradient("sky", [(0, "#2b1d5a"), (SKY_TOP, "#2b1d5a"), (SKY_TOP + 120, "#793682"),
                            (SKY_TOP + 220, "#e2606a"), (SKY_TOP + 300, "#ffb062")])
    w("sky", [flat('<rect x="0" y="0" width="16" height="%d" fill="url(#sky)"/>' % (SKY_TOP + 300), [sky])],
      (8, SKY_TOP + 300), "Sky, drawn stretched; its foot at the skyline", box=(0, 0, 16, SKY_TOP + 300))
    def twinkle(x, y, r):
        return ('<path d="M{x} {a} L{b} {c} L{d} {y} L{b} {e} L{x} {f} L{g} {e} L{h} {y} L{g} {c}Z" fill="#e8c8f0"/>'
                .format(x=x, y=y, a=y - r, b=x + r * 0.25, c=y - r * 0.25, d=x + r, e=y + r * 0.25, f=y + r,
                        g=x - r * 0.25, h=x - r))

    stars = "".join(twinkle((i * 397) % 1000, (i * 131) % 240, 3 + (i * 7) % 5) for i in range(70))
    w("stars", [flat(stars)], (0, 0), "Stars", box=(0, -6, 1000, 252))
    sun = ('<radialGradient id="sunglow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="260">'
           '<stop offset="0" stop-color="#ffe9a8" stop-opacity="0.75"/><stop offset="0.4" stop-color="#ffb062" '
           'stop-opacity="0.3"/><stop offset="1" stop-color="#ffb062" stop-opacity="0"/></radialGradient>')
    w("sun", [flat('<circle cx="0" cy="0" r="260" fill="url(#sunglow)"/><circle cx="0" cy="0" r="70" fill="#fff3c4"/>',
                   [sun])], (0, 0), "The sun with its glow", box=(-260, -260, 260, 260))
    cloud = "M-170 0 Q-150 -18 -110 -16 Q-96 -44 -52 -36 Q-24 -68 24 -44 Q62 -52 80 -22 Q140 -26 180 0Z"
    w("cloud", [flat('<path d="%s" fill="#ffa27e" transform="translate(-4 -6)"/><path d="%s" fill="#a8487f"/>'
                     % (cloud, cloud))], (0, 0), "A streak of cloud")
    mesa_far = ("M0 200 L0 120 L60 110 L80 70 L220 66 L240 100 L330 104 L350 40 L520 34 L540 80 L600 90 L640 130 "
                "L720 128 L740 60 L900 56 L930 110 L1000 118 L1000 200Z")
    w("mesas_far", [flat('<path d="%s" fill="#d9727a"/>' % mesa_far),
                    flat('<path d="M80 70 L220 66 L222 74 L82 78Z M350 40 L520 34 L522 42 L352 48Z M740 60 L900 56 '
                         'L902 64 L742 68Z" fill="#e99088"/>')], (500, 200), "Far mesas", ppu=50, box=(0, 0, 1000, 200))
    mesa_near = ("M0 160 L0 100 L120 96 L140 50 L300 46 L320 96 L460 100 L500 120 L620 118 L640 70 L780 64 L800 106 "
                 "L1000 110 L1000 160Z")
    w("mesas_near", [flat('<path d="%s" fill="#a04c7c"/>' % mesa_near),
                     flat('<path d="M140 50 L300 46 L302 54 L142 58Z M640 70 L780 64 L782 72 L642 78Z" '
                          'fill="#b55e8a"/>')], (500, 160), "Near mesas", ppu=50, box=(0, 0, 1000, 160))
    w("town", [flat(town_svg())], (500, 0), "Town silhouettes", box=(0, -300, 1000, 0))
    band = "M0 20 Q300 6 700 22 Q1300 34 2000 16 L2000 80 L0 80Z"
    # Drawn at half size: a 2000 px piece would not fit an atlas page on a high-density display.
    w("band", [flat('<path d="%s" fill="#63326c"/>' % band)], (1000, 80), "Dark strip under the town", ppu=25,
      box=(0, 0, 2000, 80), size=(1000, 40))
    ground = vgradient("ground", [(0, "#d98e62"), (200, "#bd7558"), (400, "#85494f")])
    w("ground", [flat('<rect x="0" y="0" width="16" height="400" fill="url(#ground)"/>', [ground])], (8, 0),
      "Ground, drawn stretched", box=(0, 0, 16, 400))
    vig = ('<radialGradient id="vig" gradientUnits="userSpaceOnUse" cx="200" cy="120" r="1" '
           'gradientTransform="translate(200 120) scale(230 150) translate(-200 -120)">'
           '<stop offset="0.55" stop-color="#3a1c5e" stop-opacity="0"/><stop offset="1" stop-color="#3a1c5e" '
           'stop-opacity="0.45"/></radialGradient>')
    w("vignette", [flat('<rect x="0" y="0" width="400" height="240" fill="url(#vig)"/>', [vig])], (200, 120),
      "Darkening towards the ground's edges", box=(0, 0, 400, 240))
    patch = ('<radialGradient id="patch" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
             'gradientTransform="scale(120 40)"><stop offset="0" stop-color="#a55f52" stop-opacity="0.5"/>'
             '<stop offset="1" stop-color="#a55f52" stop-opacity="0"/></radialGradient>')
    w("patch", [flat('<ellipse cx="0" cy="0" rx="120" ry="40" fill="url(#patch)"/>', [patch])], (0, 0),
      "A darker patch of ground", box=(-120, -40, 120, 40))
    w("fence", fence_items(), (0, 0), "The fence along y = 3, ten units of it; feet at y 0", box=(-4, -96, 1004, 36))
    w("foreground", [foreground_clump("#351c40", 80, 0)], (180, 0),
      "A clump of dark grass, one of the small silhouettes along the field's near edge", box=foreground_box(80))
    w("check_fill", [flat('<rect x="0" y="0" width="16" height="16" fill="#ffffff"/>')], (8, 8),
      "Check scenes only: a plain square, tinted and stretched to show blocked cells and the field's edge",
      box=(0, 0, 16, 16))
    return out


def town_svg():
    parts = []
    houses = [(40, 110, 70), (170, 84, 96), (270, 130, 60), (420, 100, 84), (600, 90, 110), (720, 120, 66),
              (860, 96, 90)]
    for x, wdt, h in houses:
        parts.append('<path d="M%g 0 L%g %g L%g %g L%g %g L%g %g L%g 0Z" fill="#63326c"/>'
                     % (x, x, -h, x + wdt * 0.5, -h - 26, x + wdt, -h, x + wdt, -h, x + wdt))
        for k in range(2):
            lit = "#ffc860" if (x + k) % 3 else "#94507a"
            parts.append('<rect x="%d" y="-%d" width="13" height="19" rx="2" fill="%s"/>'
                         % (x + wdt * (0.22 + 0.42 * k), h - 22, lit))
    # A windmill and a water tower.
    parts.append('<path d="M340 0 L352 -150 L362 -150 L374 0Z" fill="#63326c"/>')
    for a in range(0, 360, 30):
        r = math.radians(a)
        parts.append('<path d="M357 -156 L%.0f %.0f" fill="none" stroke="#63326c" stroke-width="6"/>'
                     % (357 + 52 * math.cos(r), -156 + 52 * math.sin(r)))
    parts.append('<path d="M520 0 L532 -130 L588 -130 L600 0 L588 0 L560 -110 L532 0Z" fill="#63326c"/>'
                 '<path d="M522 -130 L598 -130 L592 -200 L560 -222 L528 -200Z" fill="#63326c"/>')
    for x in (470, 800):
        parts.append('<path d="M%d 0 L%d -70 Q%d -82 %d -70 L%d -40 L%d -46 L%d -56 L%d 0Z" fill="#63326c"/>'
                     % (x, x, x + 6, x + 12, x + 12, x + 24, x + 24, x + 12))
    return "".join(parts)


def fence_items():
    items = [limb("M-4 -62 L1004 -58 M-4 -30 L1004 -32", 14, "#9a5a52")]
    post = "M-10 0 L-10 -70 L0 -82 L10 -70 L10 0Z"
    for i in range(12):
        x = 6 + 84 * i + (i * 7) % 5
        items.append(raw('<path d="M%d 0 L%d 0 L%d 30 L%d 30Z" fill="#5a2a50" opacity="0.22"/>'
                         % (x - 10, x + 10, x - 36, x - 58)))
        items.append(group("translate(%d 0) rotate(%g)" % (x, ((i * 53) % 13 - 6) * 0.8),
                           [form(post, "#a0604c", ink=7)]))
    return items


def write_all():
    return write_layers() + write_props() + write_door()


def write_door():
    """The exit door that opens when a stage is won: saloon half-doors in a frame, with a glow on the ground
    (a separate sprite, so that it can pulse)."""
    out = []
    light = ('<linearGradient id="doorlight" gradientUnits="userSpaceOnUse" x1="0" y1="-160" x2="0" y2="0">'
             '<stop offset="0" stop-color="#fff1d0" stop-opacity="0"/><stop offset="1" stop-color="#ffe9a8" '
             'stop-opacity="0.85"/></linearGradient>')
    slats = "".join('<path d="M%d -122 L%d -58" fill="none" stroke="#6b3e46" stroke-width="3"/>' % (x, x)
                    for x in (-40, -28, -16, 16, 28, 40))
    items = [shadow(80, 16),
             flat('<rect x="-52" y="-160" width="104" height="160" fill="url(#doorlight)"/>', [light]),
             limb("M-60 0 L-60 -176", 18, "#8a4a2e"), limb("M60 0 L60 -176", 18, "#8a4a2e"),
             form("M-76 -196 L76 -196 L76 -172 L-76 -172Z", "#a25a32", ink=9),
             form("M-50 -128 L-6 -122 L-6 -56 L-50 -52Z", "#b86a3c", ink=7),
             form("M6 -122 L50 -128 L50 -52 L6 -56Z", "#b86a3c", ink=7),
             raw(slats),
             form("M-30 -234 L30 -234 L30 -204 L-30 -204Z", "#e8d3a8", ink=6),
             raw('<path d="M-16 -228 L-4 -219 L-16 -210 M2 -228 L14 -219 L2 -210" fill="none" stroke="#e8433a" '
                 'stroke-width="5"/>'),
             raw('<path d="M-20 -204 L-26 -196 M20 -204 L26 -196" fill="none" stroke="%s" stroke-width="4"/>' % INK)]
    out.append(write_piece("%s/exit_door" % ART, items, (0, 0), PPU, "The exit door, feet at (0 0)"))
    glow = ('<radialGradient id="exitglow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            'gradientTransform="scale(110 34)"><stop offset="0" stop-color="#ffe26c" stop-opacity="0.8"/>'
            '<stop offset="0.6" stop-color="#ffc533" stop-opacity="0.35"/><stop offset="1" stop-color="#ffc533" '
            'stop-opacity="0"/></radialGradient>')
    out.append(write_piece("%s/exit_glow" % ART, [flat('<ellipse cx="0" cy="0" rx="110" ry="34" '
                                                       'fill="url(#exitglow)"/>', [glow])], (0, 0), PPU,
                           "The glow under the open exit door", box=(-110, -34, 110, 34)))
    return out


def write_door_clips():
    pulse = {"length": 1.2, "loop": True, "curves": [
        {"path": "Glow", "property": "color.a", "keys": [[0, 0.6], [0.6, 1], [1.2, 0.6]]},
        {"path": "Glow", "property": "scale.x", "keys": [[0, 0.92], [0.6, 1.08], [1.2, 0.92]]},
        {"path": "Glow", "property": "scale.y", "keys": [[0, 0.92], [0.6, 1.08], [1.2, 0.92]]}]}
    write_json("resources/Anim/Battle/Effects/exit_door_effectLoop.asset.json", pulse)
    write_json("resources/Anim/Battle/Effects/exit_door.asset.json", {"defaultState": "effectLoop", "states": [
        {"name": "effectLoop", "clip": "@Anim/Battle/Effects/exit_door_effectLoop"}]})
