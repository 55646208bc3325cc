#!/usr/bin/env python3
"""Writes the theme's SVG pieces and their nine-slice sidecars. Run it from this folder after changing a colour."""
import json

INK = "#24142b"
PANEL, WELL, WOOD = "#463063", "#2c1d45", "#b5713f"
GOLD, CREAM = "#ffc533", "#fff1d0"
RARITY = {"Grey": "#9aa3b5", "Green": "#62cc3f", "Blue": "#3d9df2", "Purple": "#b05cf0",
          "Orange": "#ffa726", "Red": "#f2415a"}


def mix(hex_a, hex_b, t):
    a = [int(hex_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(hex_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(a, b))


def shade(c):
    return mix(c, "#3a1c5e", 0.34 + 0.2)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def grad(gid, top, bottom, y0, y1):
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="{y0}" x2="0" y2="{y1}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def write(name, w, h, body, defs="", border=None):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{defs}</defs>{body}</svg>\n')
    if border:
        l, b, r, t = border
        with open(name + ".sprite.json", "w") as f:
            json.dump({"border": {"x": l, "y": b, "z": r, "w": t}}, f)
            f.write("\n")


def rrect(x, y, w, h, r, fill, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {extra}/>'


def button(name, base, w=200, h=140):
    # Shadow, 5 px ink, a dark lip of 14 px, the face with its bright top edge and a gloss band; radius 22.
    lip = 14
    face_h = h - 10 - 10 - lip
    defs = grad("face", light(base, 0.28), base, 12, 10 + face_h)
    body = rrect(2, 10, w - 4, h - 12, 24, INK, 'opacity="0.35"')
    body += rrect(0, 0, w, h - 8, 27, INK)
    body += rrect(5, 5, w - 10, h - 18, 22, shade(base))
    body += rrect(5, 5, w - 10, face_h + 5, 22, "url(#face)")
    body += rrect(9, 7, w - 18, 8, 4, light(base, 0.6), 'opacity="0.8"')
    body += rrect(16, 16, w - 32, face_h * 0.34, 12, "#ffffff", 'opacity="0.22"')
    write(name, w, h, body, defs, (44, 48, 44, 40))


def panel():
    w = h = 240
    defs = grad("wood", light(WOOD, 0.25), mix(WOOD, INK, 0.25), 0, h)
    body = rrect(0, 0, w, h, 26, INK)
    body += rrect(4, 4, w - 8, h - 8, 22, "url(#wood)")
    body += rrect(6, 6, w - 12, 4, 2, light(WOOD, 0.5), 'opacity="0.7"')
    body += rrect(18, 18, w - 36, h - 36, 12, INK)
    body += rrect(21, 21, w - 42, h - 42, 10, PANEL)
    body += rrect(21, 21, w - 42, 10, 5, mix(PANEL, INK, 0.45), 'opacity="0.8"')
    for cx, cy in ((11, 11), (w - 11, 11), (11, h - 11), (w - 11, h - 11)):
        body += f'<circle cx="{cx}" cy="{cy}" r="7" fill="{INK}"/><circle cx="{cx}" cy="{cy}" r="5" fill="{GOLD}"/>'
        body += f'<circle cx="{cx - 1.5}" cy="{cy - 1.5}" r="2" fill="{CREAM}"/>'
    write("Panel", w, h, body, defs, (48, 48, 48, 48))


def well(name, fill, edge, r=16, w=120, h=80):
    body = rrect(0, 0, w, h, r + 2, INK, 'opacity="0.55"')
    body += rrect(2, 2, w - 4, h - 4, r, fill)
    body += rrect(2, 2, w - 4, 9, r * 0.5, mix(fill, INK, 0.6), 'opacity="0.9"')
    if edge:
        body += rrect(3, 3, w - 6, h - 6, r - 1, "none", f'stroke="{edge}" stroke-width="3"')
    write(name, w, h, body, "", (r + 8, r + 8, r + 8, r + 8))


def capsule_fill(name, base, w=120, h=40):
    r = h / 2
    defs = grad("f", light(base, 0.3), mix(base, INK, 0.15), 0, h)
    body = rrect(0, 0, w, h, r, "url(#f)") + rrect(r * 0.6, 4, w - r * 1.2, h * 0.3, h * 0.15, "#ffffff",
                                                    'opacity="0.3"')
    write(name, w, h, body, defs, (r, r, r, r))


def card(name, base, w=150, h=150):
    defs = (f'<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="{w / 2}" cy="{h / 2}" r="{w * 0.55}">'
            f'<stop offset="0" stop-color="{light(base, 0.45)}"/><stop offset="1" stop-color="{base}"/>'
            f'</radialGradient>')
    body = rrect(0, 4, w, h - 4, 22, INK, 'opacity="0.4"')
    body += rrect(0, 0, w, h - 4, 22, INK)
    body += rrect(5, 5, w - 10, h - 14, 18, shade(base))
    body += rrect(9, 9, w - 18, h - 22, 14, "url(#g)")
    body += rrect(14, 12, w - 28, 10, 5, "#ffffff", 'opacity="0.3"')
    write(name, w, h, body, defs, (36, 40, 36, 36))


def shapes():
    write("Pip", 24, 24, f'<path d="M12 1 L23 12 L12 23 L1 12 Z" fill="{INK}"/>'
                         f'<path d="M12 5 L19 12 L12 19 L5 12 Z" fill="{CREAM}"/>')
    write("Arrow", 40, 28, f'<path d="M4 4 L36 4 L20 24 Z" fill="{CREAM}" stroke="{INK}" stroke-width="4" '
                           f'stroke-linejoin="round"/>')
    write("Check", 48, 48, f'<path d="M8 26 L20 38 L41 11" fill="none" stroke="{INK}" stroke-width="11" '
                           f'stroke-linecap="round" stroke-linejoin="round"/><path d="M8 26 L20 38 L41 11" '
                           f'fill="none" stroke="{RARITY["Green"]}" stroke-width="6" stroke-linecap="round" '
                           f'stroke-linejoin="round"/>')
    defs = grad("k", light(GOLD, 0.4), mix(GOLD, INK, 0.2), 0, 56)
    write("Knob", 56, 56, f'<circle cx="28" cy="30" r="26" fill="{INK}" opacity="0.4"/>'
                          f'<circle cx="28" cy="27" r="25" fill="{INK}"/><circle cx="28" cy="27" r="20" '
                          f'fill="url(#k)"/><circle cx="22" cy="20" r="6" fill="#ffffff" opacity="0.45"/>', defs)
    write("Caret", 6, 40, f'<rect x="0" y="0" width="6" height="40" rx="3" fill="{CREAM}"/>')
    write("Glow", 64, 64, '<defs><radialGradient id="r" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">'
                          '<stop offset="0" stop-color="#fff1d0" stop-opacity="0.6"/><stop offset="1" '
                          'stop-color="#fff1d0" stop-opacity="0"/></radialGradient></defs>'
                          '<circle cx="32" cy="32" r="32" fill="url(#r)"/>')
    write("Shade", 16, 16, f'<rect width="16" height="16" fill="{INK}"/>', "", (4, 4, 4, 4))


for rarity, colour in RARITY.items():
    button("Button" + rarity, colour)
    card("Card" + rarity, colour)
    capsule_fill("Fill" + rarity, colour)
button("TabOff", "#5b3f86")
button("TabOn", RARITY["Orange"])
panel()
well("Well", WELL, None)
well("Input", WELL, "#6b5a8e", 14)
well("Track", WELL, None, 12, 60, 40)
shapes()
