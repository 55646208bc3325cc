"""Death debris: the pieces dying zombies throw (one at an ordinary death, every piece of a bloater that bursts),
the pooled piece that flies them (picture over a ground shadow, with its flight curves), and the two debris tables
"Datas/ItemDieInfo/itemDie" and "Datas/ItemDieInfo/PartDieExplosion". Drawn at 100 px a world unit, pivot at the
centre so that a piece spins about its middle."""

from cel import form, group, raw, write_piece
from effects import circle
from hero_anims import write_json

ART = "resources/Art/Battle/Debris"
DATA = "resources/Datas/ItemDieInfo"
PPU = 100


def bone():
    d = ("M-26 -6 C-34 -16 -22 -22 -18 -12 L16 -12 C20 -22 34 -16 26 -6 C34 4 22 12 18 2 L-18 2 "
         "C-22 12 -34 4 -26 -6Z")
    return [form(d, "#f1e4c6", ink=6, inset=2.5)]


def hand(skin):
    palm = form("M-14 -10 C-16 4 -10 12 2 12 C12 12 16 4 14 -8 C8 -14 -8 -14 -14 -10Z", skin, ink=6, inset=2.5)
    fingers = [form("M%d -10 C%d -24 %d -24 %d -10Z" % (x - 4, x - 4, x + 4, x + 4), skin, ink=5, inset=2)
               for x in (-8, 0, 8)]
    cuff = form("M-12 10 L12 10 L10 20 L-10 20Z", "#7b55b8", ink=5, inset=2)
    return fingers + [palm, cuff]


def brain_bit():
    blob = form(circle(0, 0, 15), "#f59ab8", ink=6, inset=2.5)
    folds = raw('<path d="M-9 -4 Q-3 -10 2 -3 Q7 4 11 -2 M-8 6 Q-1 1 5 8" fill="none" stroke="#c2617f" '
                'stroke-width="3" stroke-linecap="round"/>')
    return [blob, folds]


def goo(colour):
    d = "M-18 2 C-20 -10 -6 -14 0 -8 C6 -16 20 -10 16 0 C22 8 10 16 2 10 C-6 18 -20 12 -18 2Z"
    shine = raw('<ellipse cx="-5" cy="-4" rx="5" ry="3" fill="#ffffff" opacity="0.55"/>')
    return [form(d, colour, ink=6, inset=2.5), shine]


def tooth():
    return [form("M-8 -10 L8 -10 L6 4 Q3 12 0 6 Q-3 12 -6 4Z", "#fff6e0", ink=5, inset=2)]


def vest_scrap(colour):
    return [form("M-16 -10 L14 -14 L18 8 L4 4 L-6 12 L-18 6Z", colour, ink=5, inset=2),
            raw('<path d="M-8 -6 L-2 4 M6 -8 L10 2" stroke="#24142b" stroke-width="2.5" stroke-linecap="round"/>')]


PIECES = {
    "bone": (bone, "A gnawed bone"),
    "hand_green": (lambda: hand("#8fcf5a"), "A walker's hand"),
    "hand_teal": (lambda: hand("#4fa89a"), "A brute's hand"),
    "brain_bit": (brain_bit, "A bit of brain"),
    "goo_acid": (lambda: goo("#c4f53a"), "A splat of acid goo"),
    "goo_bloat": (lambda: goo("#ff8a3a"), "A splat of a bloater's belly"),
    "tooth": (tooth, "A tooth"),
    "scrap_rust": (lambda: vest_scrap("#b0603a"), "A scrap of the brute's vest"),
}

# Unit id -> (pieces thrown one at a time at an ordinary death, pieces thrown all at once when it bursts).
TABLES = {
    1: (["bone", "hand_green", "brain_bit", "tooth"], []),
    2: (["bone", "goo_acid", "tooth"], []),
    3: (["goo_bloat", "bone", "tooth"], ["goo_bloat", "goo_bloat", "bone", "brain_bit", "tooth", "goo_acid"]),
    23: (["hand_teal", "scrap_rust", "bone", "tooth"], []),
}


# Pieces are drawn at this many times their outline's size, so that a kill throws something the player sees
# among the running units.
DEBRIS_SCALE = 1.6


def write_sprites():
    return [write_piece("%s/%s" % (ART, name), [group("scale(%g)" % DEBRIS_SCALE, make())], (0, 0), PPU, note)
            for name, (make, note) in PIECES.items()]


def table(which):
    records = []
    for uid, lists in TABLES.items():
        names = lists[which]
        if names:
            records.append({"id": uid, "arrInfoItem": [{"icon": "@Art/Battle/Debris/" + n, "hasShadow": True}
                                                       for n in names]})
    return {"allInfoItemDie": {"arrInfoItemUnit": records}}


def write_tables():
    write_json(DATA + "/itemDie.asset.json", table(0))
    write_json(DATA + "/PartDieExplosion.asset.json", table(1))
