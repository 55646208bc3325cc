"""Backgrounds 2 to 8: palettes, obstacle layouts, the templates (Templates/Battle/BackgroundN) and their path grids
(Datas/Pathfinding/Pathfinding_N). World 1 holds backgrounds 1 and 2, world 2 holds 3 and 4, world 3 holds 5 and 6,
world 4 holds 7 and 8. A grid cell is a wall when its centre lies inside an obstacle's rectangle and water when it
lies inside a pool's; the prop stands with its foot on the rectangle's bottom edge, so it sorts with the units."""

import json
import math

import backdrop
import world_decals
import world_props as wp
from cel import write_piece
from scene import foreground_row, hud_ledges, obj, sky_layer, sprite, standing, star_layers, BACKGROUND_Z, \
    HUD_CORNER, HUD_TOP_CORNER, HUD_TOP_LEFT, HUD_WALLS

PALETTES = {
    2: {"sky": ("#2b1d5a", "#5a2a6e", "#c24e5a", "#f08a4a"), "glow": ("#ffe9a8", "#ffb062"), "disc": 60,
        "far": "#b85a6a", "near": "#8a3f6c", "town": "#4e2858", "lit": "#ffc860", "far_style": "spires",
        "skyline": "mine", "ground": ("#c97a58", "#a8604e", "#6e3a48"), "patch": "#8a4a48", "edge": "track",
        "edge_colour": "#8a4a2e", "post": "#a25a32", "fore": "#2e1838", "fore_h": 30,
        "cloud": ("#ff9a6e", "#8a3f6c"), "star": "#e8c8f0", "seed": 3},
    3: {"sky": ("#1d2450", "#2f4a6a", "#5f8a7a", "#b8c88a"), "glow": ("#f4f0c8", "#9fd8b0"), "disc": 46,
        "far": "#4f7a6a", "near": "#3a5a5a", "town": "#2c3c48", "lit": "#ffe26c", "far_style": "trees",
        "skyline": "shacks", "ground": ("#8a9a62", "#6f8055", "#465a48"), "patch": "#3e5a4a", "edge": "reeds",
        "edge_colour": "#6a8a4a", "post": "#6b5a48", "fore": "#1e2a30", "fore_h": 60,
        "cloud": ("#8fb0a0", "#3a4a62"), "star": "#dff0e0", "seed": 11},
    4: {"sky": ("#24142b", "#4a1838", "#a8302e", "#f0703a"), "glow": ("#ffd27a", "#e2606a"), "disc": 40,
        "far": "#6a2a44", "near": "#4e1e3c", "town": "#2c1228", "lit": "#ffa726", "far_style": "smoke",
        "skyline": "ruins", "ground": ("#c27a5c", "#a25c52", "#6a3a46"), "patch": "#5a2a3a", "edge": "fence",
        "edge_colour": "#5a3038", "post": "#6b3e46", "fore": "#1e0e1e", "fore_h": 40,
        "cloud": ("#6a3a4a", "#3a1c30"), "star": "#f0b0a0", "seed": 23},
}

# Sprites each world draws for its props: name -> (function, width in world units).
PROPS = {
    1: {"crates": (wp.crates, 1.5)},
    2: {"mine_cart": (wp.mine_cart, 1.5), "ore_rock": (wp.ore_rock, 1.0), "timber": (wp.timber, 1.0),
        "crates": (wp.crates, 1.5), "boulder": (lambda w: wp.boulder(w, "#a996b8", "#cdbbd4"), 1.0),
        "boulder_big": (lambda w: wp.boulder(w, "#9584a8", "#b5a6c8"), 2.0)},
    3: {"stump": (wp.stump, 1.0), "boat": (wp.boat, 2.0),
        "crates": (lambda w: wp.crates(w, "#7d6a52", "#4e4a40"), 1.5)},
    4: {"ruin": (wp.ruin, 2.0), "burning_barrel": (wp.burning_barrel, 1.0), "cart_wreck": (wp.cart_wreck, 2.0),
        "coffins": (wp.coffins, 1.5)},
}

# Per background: its world, then (prop, x0, x1, y0, y1) obstacles and (x0, x1, y0, y1) pools. World 1's second
# background reuses the first arena's pieces; a prop named "arena:NAME" is one of them.
LAYOUTS = {
    2: (1, [("arena:wagon", -3.0, -1.0, -1.0, 0.0), ("arena:barrels", 3.0, 4.5, -4.0, -3.0),
            ("arena:well", 4.5, 6.0, 0.5, 1.5), ("crates", -5.0, -3.5, 1.0, 2.0),
            ("arena:tombstones", 0.0, 1.5, -3.0, -2.5), ("arena:rock", 7.0, 8.0, -1.5, -0.5)], []),
    3: (2, [("mine_cart", -4.0, -2.5, 0.5, 1.5), ("ore_rock", 1.0, 2.0, -3.5, -2.5), ("timber", 4.0, 5.0, 1.0, 1.5),
            ("crates", 5.5, 7.0, -2.0, -1.0), ("boulder", -1.0, 0.0, -1.5, -0.5)], []),
    4: (2, [("boulder", -4.5, -3.5, -4.0, -3.0), ("ore_rock", -2.0, -1.0, 0.0, 1.0),
            ("mine_cart", 3.0, 4.5, -3.0, -2.0),
            ("timber", 6.0, 7.0, 0.5, 1.0), ("crates", -0.5, 1.0, -2.5, -1.5),
            ("boulder_big", 2.5, 4.5, 1.5, 2.5)], []),
    5: (3, [("stump", 0.0, 1.0, -1.5, -0.5), ("boat", -5.0, -3.0, 1.0, 2.0), ("crates", 6.0, 7.5, -3.5, -2.5)],
        [(-4.0, -1.0, -4.5, -3.0), (3.0, 6.0, 0.5, 2.0)]),
    6: (3, [("stump", -5.0, -4.0, 0.5, 1.5), ("stump", 3.0, 4.0, 1.5, 2.5), ("boat", 5.5, 7.5, 0.0, 1.0)],
        [(-1.5, 2.5, -1.0, 0.5), (2.0, 4.5, -4.5, -3.5)]),
    7: (4, [("ruin", -4.0, -2.0, 1.0, 2.0), ("burning_barrel", 0.5, 1.5, -2.5, -1.5),
            ("cart_wreck", 3.0, 5.0, -4.0, -3.0), ("coffins", 5.5, 7.0, 0.5, 1.5),
            ("burning_barrel", -4.5, -3.5, -4.5, -3.5)], []),
    8: (4, [("ruin", 1.0, 3.0, 1.5, 2.5), ("ruin", -6.0, -4.0, 0.5, 1.5), ("cart_wreck", -2.0, 0.0, -3.5, -2.5),
            ("burning_barrel", 4.0, 5.0, -1.5, -0.5), ("coffins", 6.5, 8.0, -4.5, -3.5)], []),
}

# The top corner's rock: how high it is drawn above its foot, in world units.
TOP_LEDGE_HEIGHT = 1.9

# The corner ledge's rock in each world: body and lit top.
LEDGE_COLOURS = {1: ("#a996b8", "#cdbbd4"), 2: ("#9584a8", "#b5a6c8"), 3: ("#6f806a", "#9aae8a"),
                 4: ("#6e4a58", "#94707a")}
ARENA1_LAYERS = {"glow": "sun", "far": "mesas_far", "near": "mesas_near", "skyline": "town", "edge": "fence"}
WALL, WATER, GROUND = 2, 4, 1


def folder(world):
    return "Art/Battle/Arena1" if world == 1 else "Art/Battle/World%d" % world


def write_art():
    out = []
    for world, pal in PALETTES.items():
        out += backdrop.write_layers("resources/" + folder(world), pal)
    for world, props in PROPS.items():
        art = "resources/Art/Battle/World%d" % world
        for name, (draw, width) in props.items():
            out.append(write_piece("%s/%s" % (art, name), draw(width * 100), (0, 0), backdrop.PPU,
                                   "Obstacle %s, %.1f wide; foot at the blocked rectangle's bottom" % (name, width)))
        for name, (draw, stands) in world_decals.DECALS.get(world, {}).items():
            out.append(write_piece("%s/%s" % (art, name), draw(0), (0, 0), backdrop.PPU,
                                   "Ground detail %s; %s" % (name, "foot at (0, 0)" if stands else "lies flat")))
        for bg, (w, _, pools) in LAYOUTS.items():
            for i, (x0, x1, y0, y1) in enumerate(pools if w == world else []):
                water = wp.pool((x1 - x0) * 100, (y1 - y0) * 100, bg * 3 + i)
                out.append(write_piece("%s/pool_%d_%d" % (art, bg, i), water,
                                       (0, 0), backdrop.PPU, "Water over x %g..%g, y %g..%g" % (x0, x1, y0, y1)))
    # The rocks that keep the field's corners clear of the battle display, each as wide as its wall with a little
    # overhang. Nothing walks behind the top corners, so their rocks may stand taller than the walls they draw.
    ledges = [("corner_ledge", HUD_CORNER, HUD_CORNER[3] - HUD_CORNER[2] - 0.1, "The corner under the skill button"),
              ("top_corner_ledge", HUD_TOP_CORNER, TOP_LEDGE_HEIGHT, "The corner under the pause button"),
              ("top_left_ledge", HUD_TOP_LEFT, TOP_LEDGE_HEIGHT, "The corner under the health bar")]
    for name, wall, height, what in ledges:
        width = wall[1] - wall[0] + 0.6
        for world, (body, light) in LEDGE_COLOURS.items():
            out.append(write_piece("resources/%s/%s" % (folder(world), name), wp.ledge(width * 100, body, light,
                                   height * 100), (0, 0), backdrop.PPU, "%s, %.1f wide" % (what, width)))
    return out


def layer(world, name):
    return folder(world) + "/" + (ARENA1_LAYERS.get(name, name) if world == 1 else name)


def far_layers(world):
    a = lambda n: layer(world, n)  # noqa: E731
    out = [sky_layer(a("sky")),
           obj("Glow", (-3.4 if world % 2 else 3.0, 6.8, 985), [sprite(a("glow"))], scale=(1.2, 1.2, 1))]
    out += star_layers(a("stars"))
    for i, (x, y, s) in enumerate(((-12, 7.9, 1.2), (-2, 8.4, 0.8), (7, 7.6, 1.1), (15, 8.3, 1.3))):
        out.append(obj("Cloud%d" % i, (x, y, 984), [sprite(a("cloud"))], scale=(s, s * 0.8, 1)))
    wide = (1.02, 1, 1)
    out.append(obj("NearEdge", (-23, 3.4, 961), [sprite(a("near"))]))
    for i, x in enumerate((-10, 10)):
        out.append(obj("Far%d" % i, (x, 3.5, 970), [sprite(a("far"), flipX=bool(i))], scale=wide))
        out.append(obj("Near%d" % i, (x - 3 * i, 3.4, 960), [sprite(a("near"), flipX=not i)], scale=wide))
    out.append(obj("Band", (0, 3.25, 945), [sprite(a("band"))], scale=(1.12, 1, 1)))
    for i, x in enumerate((-15, -5, 5, 15)):
        out.append(obj("Skyline%d" % i, (x + 0.5, 3.55, 950), [sprite(a("skyline"), flipX=bool(i % 2))],
                       scale=wide))
    return out


def ground_layers(world, bg):
    a = lambda n: layer(world, n)  # noqa: E731
    out = [obj("Ground", (0, 3.45, 900), [sprite(a("ground"), size=(44, 15.5))])]
    for i in range(8):
        x, y, s = -14 + ((i * 37 + bg * 11) % 28), -5.5 + ((i * 5 + bg * 3) % 9), 1.4 + (i * 3 % 5) * 0.3
        out.append(obj("Patch%d" % i, (x, y, 895), [sprite(a("patch"))], scale=(s, s, 1)))
    out += below_field(a("patch"), bg)
    out.append(obj("Vignette", (0, -4.2, 890), [sprite(a("vignette"), size=(44, 15.8))]))
    out += scatter(world, bg) + lights(world, bg) + tracks(world)
    for i, x in enumerate((-20, -10, 0, 10)):
        out.append(obj("Edge%d" % i, (x, 3.0, 503), [sprite(a("edge"))]))
    return out


# What lies about each world's ground, drawn in turn across the field: Arena1 pieces by their plain name, the
# world's own (world_decals) as "w:NAME".
SCATTER = {1: ("tuft", "pebbles", "crack", "tuft", "bones", "pebbles", "tuft", "skull", "crack"),
           2: ("w:ore_chips", "pebbles", "w:sleeper", "crack", "w:ore_chips", "w:pick", "pebbles", "tuft"),
           3: ("w:moss", "w:reed_tuft", "w:puddle", "w:mushrooms", "w:moss", "pebbles", "w:reed_tuft", "bones"),
           4: ("w:scorch", "w:embers", "w:plank", "crack", "w:ground_fire", "bones", "w:embers", "skull")}


def decal_art(world, name):
    if name.startswith("w:"):
        return "Art/Battle/World%d/%s" % (world, name[2:])
    return "Art/Battle/Arena1/" + name


def scatter(world, bg):
    """One piece in each cell of a 2.2 by 1.6 grid over the field and a little beyond, nudged about its cell so
    that no row lines up, and left out beside an obstacle or a pool."""
    out, names = [], SCATTER[world]
    for i in range(11 * 6):
        col, row = i % 11, i // 11
        x = -12.1 + 2.2 * col + 1.6 * _jitter(i, bg)
        y = -5.2 + 1.6 * row + 1.0 * _jitter(i + 97, bg)
        if near_obstacle(bg, x, y):
            continue
        name = names[(i * 7 + bg) % len(names)]
        art = decal_art(world, name)
        stands = name[2:] in world_decals.DECALS.get(world, {}) and world_decals.DECALS[world][name[2:]][1]
        out.append(obj("Decal%d" % i, standing(x, y) if stands else (x, y, 880), [sprite(art, flipX=bool(i % 2))]))
    return out


def _jitter(i, k):
    """A repeatable value in -0.5..0.5."""
    return ((math.sin(i * 12.9898 + k * 78.233) * 43758.5453) % 1.0) - 0.5


def lights(world, bg):
    """World 4 is lit by its fires: a warm glow on the ground under every burning prop."""
    if world != 4:
        return []
    burning = ("burning_barrel", "cart_wreck", "ruin")
    _, obstacles, _ = LAYOUTS[bg]
    return [obj("FireLight%d" % i, ((o[1] + o[2]) / 2, o[3], 879), [sprite("Art/Battle/World4/fire_light")],
                scale=((o[2] - o[1]) * 0.7, (o[2] - o[1]) * 0.7, 1))
            for i, o in enumerate(obstacles) if o[0] in burning]


def tracks(world):
    """The mine's rails run the length of the field in two rows."""
    if world != 2:
        return []
    out = [obj("Rails%d_%d" % (r, i), (-13.5 + 3 * i, y, 881), [sprite("Art/Battle/World2/rails")])
           for r, y in enumerate((-3.9, 1.9)) for i in range(10)]
    # Ore carts stand on the trestle's rails, a world unit above the field's top edge.
    out += [obj("TrestleCart%d" % i, (x, 3.97, 503.4), [sprite("Art/Battle/World2/mine_cart")], scale=(0.8, 0.8, 1))
            for i, x in enumerate((-8.3, 3.6, 12.2))]
    return out


def below_field(patch, bg):
    """Patches, cracks and pebbles on the ground below the field, which a tall screen sees when the hero is low."""
    out = []
    for i in range(4):
        x, s = -15 + ((i * 41 + bg * 7) % 30), 1.8 + (i % 3) * 0.4
        out.append(obj("PatchBelow%d" % i, (x, -7.6 - (i % 2) * 1.1, 895), [sprite(patch)], scale=(s, s, 1)))
    for i, n in enumerate(("crack", "pebbles", "crack", "pebbles")):
        x = -13 + ((i * 67 + bg * 23) % 26)
        out.append(obj("DecalBelow%d" % i, (x, -7.0 - (i % 3) * 0.8, 880), [sprite("Art/Battle/Arena1/" + n)]))
    return out


def near_obstacle(bg, x, y):
    _, obstacles, pools = LAYOUTS[bg]
    rects = [o[1:] for o in obstacles] + list(pools)
    return any(r[0] - 0.6 < x < r[1] + 0.6 and r[2] - 0.4 < y < r[3] + 1.2 for r in rects)


def front_layers(world):
    return foreground_row(layer(world, "foreground"))


def template(bg):
    world, obstacles, pools = LAYOUTS[bg]
    layers = far_layers(world) + ground_layers(world, bg)
    for i, (x0, x1, y0, y1) in enumerate(pools):
        layers.append(obj("Water%d" % i, ((x0 + x1) / 2, y0, 879),
                          [sprite("Art/Battle/World%d/pool_%d_%d" % (world, bg, i))]))
    for i, (name, x0, x1, y0, _) in enumerate(obstacles):
        art = "Art/Battle/Arena1/" + name[6:] if name.startswith("arena:") else "Art/Battle/World%d/%s" % (world, name)
        layers.append(obj("Obstacle_%s_%d" % (name.split(":")[-1], i), standing((x0 + x1) / 2, y0), [sprite(art)]))
    layers += hud_ledges(folder(world) + "/")
    layers += front_layers(world)
    for o in layers:
        o["position"][2] = round(o["position"][2] - BACKGROUND_Z, 4)
    return {"name": "Background%d" % bg, "position": [0, 0, 0], "components": [], "children": layers}


def grid(bg):
    _, obstacles, pools = LAYOUTS[bg]
    inside = lambda cx, cy, r: r[0] < cx < r[1] and r[2] < cy < r[3]  # noqa: E731
    nodes = []
    for x in range(40):
        for y in range(16):
            cx, cy = -9.75 + 0.5 * x, -4.75 + 0.5 * y
            kind = GROUND
            if any(inside(cx, cy, r) for r in HUD_WALLS) or any(inside(cx, cy, o[1:]) for o in obstacles):
                kind = WALL
            elif any(inside(cx, cy, p) for p in pools):
                kind = WATER
            nodes.append({"x": x, "y": y, "typeNode": kind})
    v = lambda x, y: {"x": x, "y": y, "z": 0.0}  # noqa: E731
    return {"width": 40, "height": 16, "cellSize": 0.5, "originPosition": v(-9.75, -4.75), "listNode": nodes,
            "leftFindding": v(-10.0, -1.0), "rightFindding": v(10.0, -1.0), "topFindding": v(0.0, 3.0),
            "bottFindding": v(0.0, -5.0)}


def write_all():
    report = write_art()
    for bg in LAYOUTS:
        with open("resources/Templates/Battle/Background%d.template.json" % bg, "w") as f:
            f.write(json.dumps(template(bg), indent=1) + "\n")
        with open("resources/Datas/Pathfinding/Pathfinding_%d.json" % bg, "w") as f:
            f.write(json.dumps(grid(bg), separators=(",", ":")) + "\n")
    return report
