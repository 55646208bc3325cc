"""The cut-out pieces of the hero, the two zombies and the four guns: which outlines make each piece, where it turns,
and how the pieces hang together. Writes the sprites; the rigs and the object trees are built from PIECES."""

import cast_outlines as co
import mount_outlines as mo
from cel import group, shadow, write_piece

ART = "resources/Art/Battle"
UNIT_PPU = 220  # 340 art units to the hat: about 1.55 world units tall
GUN_GRIP = (110, -134)  # where the hero's fist closes on a gun, in the hero's art units
HERO_SHOULDER = (24, -142)

# name: (outlines, pivot in art units, parent piece, depth behind the parent in world units). The body carries
# every other piece: above it, mainHeight and rotate belong to the unit's lift and tilt, which no clip keys.
HERO = {
    "body": (co.hero_torso, (0, -72), None, 0.0),
    "leg_back": (co.hero_leg_back, (-14, -76), "body", 0.05),
    "leg_front": (co.hero_leg_front, (16, -76), "body", 0.04),
    "scarf": (co.hero_scarf, (-30, -160), "body", 0.06),
    "hand": (co.hero_arm_front, HERO_SHOULDER, "body", 0.03),
    "fist": (lambda: [group("translate(16 2)", co.hero_fist())], (113, -123), "hand", -0.004),
    "arm_back": (co.hero_arm_back, (-40, -112), "body", -0.01),
    "poncho": (co.hero_poncho, (0, -150), "body", -0.02),
    "head": (co.hero_head, (8, -168), "body", -0.03),
}

WALKER = {
    "hip": (None, (0, -80), None, 0),
    "arm_back": (co.walker_arm_back, (20, -156), "torso", 0),
    "leg_back": (co.walker_leg_back, (-20, -76), "hip", 0),
    "leg_front": (co.walker_leg_front, (14, -76), "hip", 0),
    "torso": (co.walker_torso, (-4, -84), "hip", 0),
    "head": (co.walker_head, (12, -176), "torso", 0),
    "jaw": (co.walker_jaw, (0, -192), "head", 0),
    "arm_front": (co.walker_arm_front, (-18, -148), "torso", 0),
}

SPITTER = {
    "hip": (None, (0, -52), None, 0),
    "leg_back": (co.spitter_leg_back, (-30, -50), "hip", 0),
    "leg_front": (co.spitter_leg_front, (26, -50), "hip", 0),
    "sacks": (co.spitter_sacks, (-56, -160), "torso", 0),
    "arm_back": (co.spitter_arm_back, (50, -140), "torso", 0),
    "torso": (co.spitter_torso, (0, -56), "hip", 0),
    "arm_front": (co.spitter_arm_front, (-40, -156), "torso", 0),
    "head": (co.spitter_head, (28, -162), "torso", 0),
}

# Drawn from the far side to the near one; the body carries every other piece.
BULL = {
    "leg_back_far": (mo.bull_leg_back_far, (-110, -150), "body", 0),
    "leg_front_far": (mo.bull_leg_front_far, (100, -150), "body", 0),
    "tail": (mo.bull_tail, (-166, -226), "body", 0),
    "body": (mo.bull_body, (0, -190), None, 0),
    "leg_back": (mo.bull_leg_back, (-130, -150), "body", 0),
    "leg_front": (mo.bull_leg_front, (120, -150), "body", 0),
    "saddle": (mo.bull_saddle, (-10, -240), "body", 0),
    "head": (mo.bull_head, (150, -250), "body", 0),
}
# Where the rider's feet rest, in the bull's art units.
BULL_SEAT = (-10, -262)

ACID_GLOW = ('<radialGradient id="acid-glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="44">'
             '<stop offset="0" stop-color="#f4ffc0" stop-opacity="0.7"/>'
             '<stop offset="0.45" stop-color="#f4ffc0" stop-opacity="0.294"/>'
             '<stop offset="1" stop-color="#f4ffc0" stop-opacity="0"/></radialGradient>')

# id: (outlines, muzzle, shell ejection) in gun art units from the grip
GUNS = {
    17: ("pistol", co.pistol, (92, -26), (30, -40)),
    18: ("revolver", co.revolver, (110, -24), (34, -36)),
    19: ("rifle", co.rifle, (188, -27), (30, -40)),
    24: ("shotgun", co.shotgun, (150, -27), (20, -42)),
}


def to_world(p, ppu=UNIT_PPU):
    return (p[0] / ppu, -p[1] / ppu)


def local_offset(pieces, name):
    """A piece's position under its parent, in world units (the figure's origin when it has none)."""
    _, pivot, parent, _ = pieces[name]
    base = pieces[parent][1] if parent else (0, 0)
    x, y = to_world((pivot[0] - base[0], pivot[1] - base[1]))
    return (round(x, 4), round(y, 4))


# Rank skins: the same outlines in another palette (base colours; rims and shades follow).
RANK_SKINS = {
    "Walker": {"skin2": {"#7b55b8": "#c0552f", "#6e4aa6": "#a4492c", "#48457e": "#3c3a52", "#4c4f86": "#44425c",
                         "#8fcf5a": "#b7c95a", "#7eab5b": "#9aa85a", "#e8433a": "#f2415a"}},
    "Spitter": {"skin2": {"#b483d8": "#62b5a4", "#9c6ec0": "#4f9a8a", "#4b3a5c": "#6b2e2e", "#c4f53a": "#ffb347",
                          "#a4dc36": "#ff9f2e"}},
}

# Skins of the skill-using zombies, drawn on the same rigs: the brute boss (unit 23) in teal hide, rust vest and
# maroon trousers; the bloater (unit 3) in a sickly yellow-green hide around a belly about to burst. Written after
# every other piece, so that the shading ids of the older pieces stay as they are.
UNIT_SKINS = {
    "Walker": {"skin3": {"#7b55b8": "#b0603a", "#6e4aa6": "#9a5232", "#48457e": "#5a2f3a", "#4c4f86": "#63343f",
                         "#8fcf5a": "#4fa89a", "#7eab5b": "#3f8f84", "#e8433a": "#ffcf3a"}},
    "Spitter": {"skin3": {"#b483d8": "#a6c23f", "#9c6ec0": "#8ca834", "#4b3a5c": "#4a3a22", "#c4f53a": "#ff8a3a",
                          "#a4dc36": "#f06a2a"}},
}


def recoloured(outlines, colours):
    """Calls the outlines with every base colour swapped through `colours`."""
    def swap(text):
        for old, new in colours.items():
            text = text.replace(old, new)
        return text

    saved = co.F, co.L, co.R
    co.F = lambda d, base, **kw: saved[0](d, colours.get(base, base), **kw)
    co.L = lambda d, width, base, **kw: saved[1](d, width, colours.get(base, base), **kw)
    co.R = lambda svg: saved[2](swap(svg))
    try:
        return outlines()
    finally:
        co.F, co.L, co.R = saved


def write_figure(folder, pieces, note, extra_defs="", colours=None):
    report = []
    for name, (outlines, pivot, _, _) in pieces.items():
        if outlines is None:
            continue
        items = recoloured(outlines, colours) if colours else outlines()
        if extra_defs and any("acid-glow" in it.svg for it in items):
            items[0].defs.append(extra_defs)
        report.append(write_piece("%s/%s/%s" % (ART, folder, name), items, pivot, UNIT_PPU,
                                  "%s: %s, turning about (%g %g)" % (note, name, pivot[0], pivot[1])))
    return report


def write_guns():
    report = []
    for gid, (name, outlines, _, _) in GUNS.items():
        report.append(write_piece("%s/Guns/gun%d" % (ART, gid), outlines(), (0, 0), UNIT_PPU,
                                  "Gun %d, the %s, held at its grip (0 0)" % (gid, name)))
    return report


def write_shadows():
    return [write_piece("%s/Effects/shadow" % ART, [shadow(100, 26)], (0, 0), UNIT_PPU,
                        "The two shadow ellipses under a unit"),
            write_piece("%s/Effects/shadow_small" % ART, [shadow(40, 11)], (0, 0), UNIT_PPU,
                        "The two shadow ellipses under a small thing")]


def write_all():
    report = []
    report += write_figure("Hero", HERO, "The hero")
    report += write_figure("Walker", WALKER, "The walker")
    report += write_figure("Spitter", SPITTER, "The spitter", ACID_GLOW)
    for folder, pieces in (("Walker", WALKER), ("Spitter", SPITTER)):
        for skin, colours in RANK_SKINS[folder].items():
            report += write_figure("%s/%s" % (folder, skin), pieces, "The %s, rank skin %s" % (folder.lower(), skin),
                                   ACID_GLOW, colours)
    report += write_guns()
    report += write_shadows()
    return report


def write_unit_skins():
    report = []
    for folder, pieces in (("Walker", WALKER), ("Spitter", SPITTER)):
        for skin, colours in UNIT_SKINS[folder].items():
            report += write_figure("%s/%s" % (folder, skin), pieces, "The %s, skin %s" % (folder.lower(), skin),
                                   ACID_GLOW, colours)
    return report
