"""The template of background 1 and the check scenes: background 1 with its props, the hero with each gun, both zombies in several clips, and the
effects, under a camera that tours the arena; and a close-up line-up. Depth follows the battle: z = y + 500 for
anything standing on the ground, far layers behind, the foreground and the joystick in front."""

import hero_anims
import units

CHECK = "@Anim/Battle/Check"
BACKGROUND_Z = 950


def obj(name, pos, components=(), children=(), scale=None):
    o = {"name": name, "position": [round(v, 4) for v in pos], "components": list(components)}
    if scale:
        o["scale"] = list(scale)
    if children:
        o["children"] = list(children)
    return o


def sprite(path, **kw):
    c = {"type": "SpriteRenderer", "sprite": "@" + path}
    if "size" in kw:
        w, h = kw.pop("size")
        c["size"] = {"x": w, "y": h}
    c.update(kw)
    return c


def standing(x, y):
    return (x, y, y + 500)


def ground_glow():
    """A door's glow, lying on the ground under whoever walks into the door."""
    return obj("Glow", (0, 0, 0.2), [sprite("Art/Battle/Arena1/exit_glow"),
                                     {"type": "UpdateZ", "isActive": False, "isGround": True}])


def shadow_child(big=True):
    return obj("Shadow", (0.02, 0, 0.5), [sprite("Art/Battle/Effects/shadow" + ("" if big else "_small"))])


def hp_bar(frac, ally, height=1.72):
    fill_w = 0.74 * frac
    fill = sprite("Art/Battle/Effects/hp_fill_" + ("ally" if ally else "enemy"), drawMode=1, size=(fill_w, 0.08))
    return obj("HpBar", (0, height, -0.5), [sprite("Art/Battle/Effects/hp_frame", drawMode=1, size=(0.84, 0.2))],
               [obj("Fill", (-(0.74 - fill_w) / 2, 0, -0.01), [fill])])


def gun(gid, tour=True):
    _, gy = hero_anims.gun_clips(gid)[1]
    gx = hero_anims.gun_clips(gid)[1][0]
    name, _, muzzle, shell = units.GUNS[gid]
    to = lambda p: units.to_world((p[0] + units.GUN_GRIP[0] - units.HERO_SHOULDER[0],  # noqa: E731
                                   p[1] + units.GUN_GRIP[1] - units.HERO_SHOULDER[1]))
    mx, my = to(muzzle)
    sx, sy = to(shell)
    controller = "%s/gun%d_tour" % (CHECK, gid) if tour else "@Anim/Battle/Guns/gun%d" % gid
    return obj("Gun%d" % gid, (0, 0, 0), [{"type": "SpriteAnimator", "controller": controller}],
               [obj("Img", (gx, gy, 0), [sprite("Art/Battle/Guns/gun%d" % gid)]),
                obj("posBulletFire", (round(mx, 4), round(my, 4), 0)),
                obj("posBulletMuzzle", (round(mx + 0.02, 4), round(my, 4), 0)),
                obj("posBulletShell", (round(sx, 4), round(sy, 4), 0))])


def hero(name, x, y, controller, gid, frac=0.8):
    parts = {}
    for part, (_, _, parent, dz) in units.HERO.items():
        px, py = units.local_offset(units.HERO, part)
        parts[part] = obj(part, (px, py, dz), [sprite("Art/Battle/Hero/" + part)])
    parts["hand"].setdefault("children", []).append(gun(gid))
    for part, (_, _, parent, _) in units.HERO.items():
        if parent:
            parts[parent].setdefault("children", []).append(parts[part])
    rotate = obj("rotate", (0, 0, 0), [], [parts["body"]])
    anim = obj("Anim", (0, 0, 0), [{"type": "SpriteAnimator", "controller": controller}],
               [obj("mainHeight", (0, 0, 0), [], [rotate])])
    ring = obj("Ring", (0, 0, 0.6), [sprite("Art/Battle/Effects/hero_ring")])
    return obj(name, standing(x, y), [], [ring, shadow_child(), anim, hp_bar(frac, True)])


def zombie(name, folder, x, y, clip, frac, skin="skin1"):
    return obj(name, standing(x, y), [],
               [shadow_child(),
                obj("Anim", (0, 0, 0), [{"type": "SkeletonAnimator", "skeleton": "@Anim/Battle/%s/%s" % (folder,
                                                                                                       folder.lower()),
                                         "skin": skin, "animation": clip}, {"type": "SkeletonRenderer"}],
                    scale=(-1, 1, 1)),
                hp_bar(frac, False, 1.62)])


def sky_layer(art):
    """The sky from the skyline at y 2.8 up past what the tallest screen sees from the field's top row."""
    return obj("Sky", (0, 2.8, 990), [sprite(art, size=(44, 10.93))])


def star_layers(art):
    return [obj("Stars%d" % i, (x, y, 988), [sprite(art)])
            for i, (x, y) in enumerate(((-20, 10.8), (0, 10.8), (-10, 13.4), (10, 13.4)))]


# Clumps along the field's near edge, below the lowest row the units reach (y -5): (x, foot y, scale). They stay
# small and leave gaps, so the ground shows between and beneath them wherever the camera looks.
FOREGROUND = ((-19.5, -5.9, 1.15), (-13.8, -6.35, 0.85), (-8.6, -5.75, 0.7), (-3.2, -6.4, 0.8), (2.6, -5.85, 0.65),
              (8.4, -6.3, 0.9), (13.9, -5.8, 0.75), (19.4, -6.2, 1.1))


def foreground_row(art):
    return [obj("Foreground%d" % i, (x, y, 300), [sprite(art, flipX=bool(i % 2))], scale=(s, s, 1))
            for i, (x, y, s) in enumerate(FOREGROUND)]


def background():
    a = "Art/Battle/Arena1/"
    out = [sky_layer(a + "sky"),
           obj("Sun", (2.6, 6.7, 985), [sprite(a + "sun")], scale=(1.3, 1.3, 1))]
    out += star_layers(a + "stars")
    for i, (x, y, s) in enumerate(((-13, 7.6, 1.3), (-4, 8.3, 0.8), (6, 7.9, 1.1), (15, 8.5, 1.4), (1.5, 6.9, 0.6))):
        out.append(obj("Cloud%d" % i, (x, y, 984), [sprite(a + "cloud")], scale=(s, s * 0.8, 1)))
    out.append(obj("MesasNearEdge", (-23, 3.4, 961), [sprite(a + "mesas_near")]))
    # Neighbouring pieces overlap a little so that no seam shows between them.
    wide = (1.02, 1, 1)
    for i, x in enumerate((-10, 10)):
        out.append(obj("MesasFar%d" % i, (x, 3.5, 970), [sprite(a + "mesas_far", flipX=bool(i))], scale=wide))
        out.append(obj("MesasNear%d" % i, (x - 3 * i, 3.4, 960), [sprite(a + "mesas_near", flipX=not i)],
                       scale=wide))
    out.append(obj("Band", (0, 3.25, 945), [sprite(a + "band")], scale=(1.12, 1, 1)))
    for i, x in enumerate((-15, -5, 5, 15)):
        out.append(obj("Town%d" % i, (x + 0.5, 3.55, 950), [sprite(a + "town", flipX=bool(i % 2))], scale=wide))
    out.append(obj("Ground", (0, 3.45, 900), [sprite(a + "ground", size=(44, 15.5))]))
    for i, (x, y, s) in enumerate(((-8, -3, 2.2), (-2, 0.5, 1.6), (5, -2, 2.6), (9, 2, 1.4), (0, -4.3, 2.0),
                                   (-13, 1.5, 1.8), (13, -4, 2.2), (-6, 2.2, 1.2), (3, -6.5, 2.5),
                                   (-10, -8.2, 2.4), (8, -8.8, 2.8))):
        out.append(obj("Patch%d" % i, (x, y, 895), [sprite(a + "patch")], scale=(s, s, 1)))
    out.append(obj("Vignette", (0, -4.2, 890), [sprite(a + "vignette", size=(44, 15.8))]))
    decals = [("crack", -9.4, -7.2), ("pebbles", -3.8, -8.1), ("crack", 4.9, -7.6), ("pebbles", 10.2, -8.4),
              ("crack", -7.6, -4.2), ("crack", 1.2, -1.0), ("crack", 7.8, -3.8), ("crack", -2.5, 2.4),
              ("tuft", -9.2, 1.2), ("tuft", -3.4, -4.6), ("tuft", 4.3, 0.9), ("tuft", 9.3, -4.4), ("tuft", 0.9, 2.6),
              ("tuft", -6.4, 0.4), ("pebbles", -1.6, -3.1), ("pebbles", 8.9, 2.5), ("pebbles", -8.8, -0.7),
              ("skull", 3.1, -4.8), ("bones", -6.9, -4.4), ("bones", 6.7, -0.3), ("bones", 11.8, -3.6)]
    for i, (n, x, y) in enumerate(decals):
        out.append(obj("Decal%d" % i, (x, y, 880), [sprite(a + n)]))
    for i, x in enumerate((-20, -10, 0, 10)):
        out.append(obj("Fence%d" % i, (x, 3.0, 503), [sprite(a + "fence")]))
    for i, (x, y, s) in enumerate(((-7.2, 3.55, 0.8), (4.6, 3.7, 0.65), (11.6, -1.2, 1.0), (-11.0, -5.2, 0.9),
                                   (12.6, 2.6, 0.7), (-15.5, -3.0, 1.1))):
        out.append(obj("Cactus%d" % i, standing(x, y), [sprite(a + "cactus")], scale=(s, s, 1)))
    out.append(obj("Signpost", standing(10.7, 0.9), [sprite(a + "sign")]))
    for name, x0, x1, y0, _ in OBSTACLES:
        out.append(obj("Obstacle_" + name, standing((x0 + x1) / 2, y0), [sprite(a + name)]))
    out += hud_ledges(a)
    out += foreground_row(a + "foreground")
    return out


# The field's bottom-right corner, which the battle display's skill button covers wherever the camera follows the
# hero: a wall on every background, drawn as a low rock ledge, so that nothing stands or spawns hidden there. With
# the camera at its leftmost (its frame reaches 0.7 past the field's edge) the button's left side stands at x 4.82
# on a 16:9 screen, over the cell at 5.25.
HUD_CORNER = (5.0, 10.0, -5.0, -3.0)


# The field's top-right corner, which the battle display's pause button covers: the button sweeps over x 5.3 to
# 10.5 as the camera follows the hero from one side to the other, and at its lowest (the hero on the bottom rows of
# a 16:9 or wider screen) it reaches down over the heads of units on the three top rows. A wall on every
# background, drawn as a rock outcrop in front of the fence; the fence gaps where walkers climb over stand left of
# it.
HUD_TOP_CORNER = (5.5, 10.0, 1.5, 3.0)

# The field's top-left corner on the fence row, which the coin counter and the health bar above it cover with the
# camera at its leftmost: a hero there stood with all but his feet under them. A wall on every background, drawn as
# a rock in front of the fence. It ends at the fence spawn strip at x -6.5, and the row below stays open for the
# top of the left-side spawn strip (x -9, up to y 2.3). The rock sorts behind everything on the field: a hero on
# the fence row beside it stood behind its edge, with the health bar over the rest of him.
HUD_TOP_LEFT = (-10.0, -7.0, 2.5, 3.0)

# Every wall that keeps the field clear of the battle display.
HUD_WALLS = (HUD_CORNER, HUD_TOP_CORNER, HUD_TOP_LEFT)


def corner_ledge(art):
    x0, x1, y0, _ = HUD_CORNER
    return obj("Corner_ledge", standing((x0 + x1) / 2 + 0.2, y0), [sprite(art)])


def top_corner_ledge(art):
    x0, x1, y0, _ = HUD_TOP_CORNER
    return obj("Top_corner_ledge", standing((x0 + x1) / 2 + 0.2, y0), [sprite(art, flipX=True)])


def top_left_ledge(art):
    x0, x1, y0, y1 = HUD_TOP_LEFT
    return obj("Top_left_ledge", ((x0 + x1) / 2 - 0.2, y0, standing(0, y1)[2]), [sprite(art)])


def hud_ledges(art):
    """The three rocks over the walls that keep the field clear of the battle display, their pictures in the
    folder `art` (ending in a slash)."""
    return [corner_ledge(art + "corner_ledge"), top_corner_ledge(art + "top_corner_ledge"),
            top_left_ledge(art + "top_left_ledge")]


OBSTACLES = [("barrels", -6.0, -4.5, -4.5, -3.5), ("tombstones", 2.0, 3.5, 0.0, 0.5), ("rock", 5.0, 6.0, -3.5, -2.5),
             ("well", -1.0, 0.5, 1.0, 2.0), ("wagon", 6.5, 8.5, 1.0, 2.0)]


def blocked_overlay():
    """The blocked rectangles and the walkable field's edge (x -10..10, y -5..3), drawn on the ground."""
    fill = "Art/Battle/Arena1/check_fill"
    out = []
    for name, x0, x1, y0, y1 in OBSTACLES:
        out.append(obj("Blocked_" + name, ((x0 + x1) / 2, (y0 + y1) / 2, 879),
                       [sprite(fill, size=(x1 - x0, y1 - y0), color={"r": 0.24, "g": 0.08, "b": 0.3, "a": 0.28})]))
    edge = {"r": 1, "g": 0.95, "b": 0.8, "a": 0.35}
    for i, (x, y, w, h) in enumerate(((0, -5, 20, 0.04), (0, 3, 20, 0.04), (-10, -1, 0.04, 8), (10, -1, 0.04, 8))):
        out.append(obj("FieldEdge%d" % i, (x, y, 878), [sprite(fill, size=(w, h), color=edge)]))
    return out


def effects_row(x0, y):
    """A column of effects left of the field (x below -10 is outside it, inside the picture)."""
    e = "Art/Battle/Effects/"
    out = []
    for i, b in enumerate(("bullet17", "bullet18", "bullet19", "bullet24", "spit")):
        out.append(obj("Fly_" + b, (x0, y - 0.3 * i, 400),
                       [{"type": "SpriteAnimator", "controller": CHECK + "/bullet_fly"}],
                       [obj("Bullet", (0, 0, 0), [sprite(e + b)])]))
    loops = ["flash1", "flash2", "flash3", "hit2", "hit5", "dust", "explosion"]
    for i, n in enumerate(loops):
        at = (x0 + 0.3 + 1.1 * (i % 3), y - 2.0 - 0.9 * (i // 3)) if i < 6 else (1.6, -0.2)
        out.append(obj("Loop_" + n, (at[0], at[1], 400),
                       [sprite(e + {"hit2": "hit_1", "hit5": "hit_1", "explosion": "explosion_1"}.get(n, n)),
                        {"type": "SpriteAnimator", "controller": "%s/%s_loop" % (CHECK, n)}]))
    out.append(obj("Blood", (x0 + 1.4, y - 3.7, 400), [sprite(e + "blood_1"),
                                                     {"type": "SpriteAnimator", "controller": CHECK + "/blood_loop"}]))
    out.append(obj("Bomb", standing(-1.2, -3.1), [sprite(e + "bomb")]))
    out.append(obj("Smash", (3.0, -2.9, 879), [sprite(e + "smash"),
                                             {"type": "SpriteAnimator", "controller": CHECK + "/smash_loop"}]))
    out.append(obj("Explosion_nitro", (7.6, -4.2, 400), [sprite(e + "explosion_1"), {
        "type": "SpriteAnimator", "controller": CHECK + "/explosion_nitro_loop"}]))
    for i, (cx, cy) in enumerate(((-2.9, -2.2), (-3.3, -2.5), (1.9, -3.3), (2.3, -3.05), (5.0, 0.6))):
        out.append(obj("Coin%d" % i, standing(cx, cy), [sprite(e + "coin")]))
    for i, c in enumerate(("casing", "casing_shell")):
        out.append(obj("Casing%d" % i, (x0 + 0.2 + 0.3 * i, y - 3.7, 400), [sprite(e + c)]))
    for i, d in enumerate(("1", "8", "6", "minus", "2", "5")):
        out.append(obj("Digit_" + d, (x0 + 2.4 + 0.42 * i, y - 3.7, 400), [sprite(e + "digit_" + d)]))
    for i, f in enumerate(("blood_1", "blood_2", "blood_3", "hit_1", "hit_2", "hit_3")):
        out.append(obj("Frame_" + f, (x0 + 0.3 + 0.95 * (i % 3), y - 5.4 - 0.95 * (i // 3), 400), [sprite(e + f)]))
    for i, (t, size, top, bottom) in enumerate((("48", 46, "ffffff", "ffe26c"), ("186!", 68, "ffe26c", "ffa726"),
                                                ("+25", 40, "b0ff9a", "62cc3f"))):
        out.append(obj("Damage%d" % i, (x0 + 0.4 + 1.2 * i, y - 4.6, 399),
                       [{"type": "TextRenderer", "text": t, "fontSize": size, "useGradient": True,
                         "gradientTop": hexcol(top), "gradientBottom": hexcol(bottom)}]))
    return out


def hexcol(h):
    return {"r": int(h[0:2], 16) / 255, "g": int(h[2:4], 16) / 255, "b": int(h[4:6], 16) / 255, "a": 1}


def camera(size, tour=None, at=(0, 0)):
    comps = [{"type": "SpriteAnimator", "controller": CHECK + "/" + tour}] if tour else []
    joy = [obj("JoystickRing", (-6.9, -2.9, 100), [sprite("Art/Battle/Effects/joystick_ring")]),
           obj("JoystickKnob", (-6.6, -2.7, 99), [sprite("Art/Battle/Effects/joystick_knob")])]
    cam = obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": size}])
    cam["tag"] = "MainCamera"
    return obj("CameraRig", (at[0], at[1], 0), comps, [cam] + (joy if size > 4 else []))


# Status markers over units' heads, and range rings on the ground under them, as a battle shows them.
MARKS = {"WalkerRun": "poison", "SpitterIdle": "freeze", "WalkerSwipe": "burn", "WalkerHit": "thunder",
         "SpitterSpit": "stun", "HeroPistol": "regen"}
RANGES = {"HeroRun": ("ally", 2.6), "SpitterSpit": ("enemy", 2.0), "WalkerBite": ("skill", 1.2)}


def with_marks(units_list):
    e = "Art/Battle/Effects/"
    for u in units_list:
        if u["name"] in MARKS:
            s = MARKS[u["name"]]
            u["children"].append(obj("Status_" + s, (0, 1.28, -0.6), [
                {"type": "SpriteAnimator", "controller": "@Anim/Battle/Effects/status_" + s}],
                [obj("Img", (0, 0, 0), [sprite(e + "status_" + s)])]))
        if u["name"] in RANGES:
            r, size = RANGES[u["name"]]
            u["children"].append(obj("Range_" + r, (0, 0, 1.0), [sprite(e + "range_" + r,
                                                                        size=(size, size * 0.36))]))
    return units_list


def units_in_arena():
    return with_marks([hero("HeroTour", -7, -2, CHECK + "/hero_tour", 18),
            hero("HeroRun", -3.4, -3.6, CHECK + "/hero_run", 19, 0.55),
            hero("HeroIdle", -8.2, 0.6, "@Anim/Battle/Hero/hero", 24, 1.0),
            hero("HeroPistol", -2.0, -0.4, "@Anim/Battle/Hero/hero", 17, 0.3),
            zombie("WalkerRun", "Walker", 0.6, -2.6, "run", 0.9),
            zombie("WalkerBite", "Walker", -2.3, -2.2, "attack1", 0.6),
            zombie("WalkerSwipe", "Walker", 4.0, -1.4, "attack2", 0.4, "skin2"),
            zombie("WalkerHit", "Walker", 1.4, -4.2, "hit", 0.2),
            zombie("WalkerDie", "Walker", 3.6, -4.6, "die2", 0.0),
            zombie("WalkerFall", "Walker", 8.6, -1.6, "die", 0.0),
            zombie("SpitterSpit", "Spitter", 6.4, -0.6, "attack1", 0.8),
            zombie("SpitterIdle", "Spitter", 8.2, -3.2, "idle", 1.0),
            zombie("SpitterRun", "Spitter", 4.2, 2.0, "run", 0.7),
            zombie("SpitterReload", "Spitter", 9.0, 0.4, "reload", 0.5, "skin2"),
            zombie("SpitterBurst", "Spitter", 6.2, -4.4, "die2", 0.0)])


def lineup():
    out = [obj("Backdrop", (0, 0, 950), [sprite("Art/Battle/Arena1/ground", size=(12, 8))], )]
    out[0]["position"][1] = 4
    out += [hero("Hero18", -2.2, -1.0, CHECK + "/hero_run", 18), hero("Hero19", -2.4, 0.9, CHECK + "/hero_aim", 19),
            zombie("Walker", "Walker", 0.4, -1.0, "run", 0.7), zombie("Spitter", "Spitter", 2.6, -1.0, "attack1", 0.5),
            zombie("WalkerBite", "Walker", 0.6, 0.9, "attack1", 0.5, "skin2"),
            zombie("SpitterIdle", "Spitter", 2.8, 0.9, "idle", 0.5, "skin2"),
            hero("HeroTour", -3.3, -1.75, CHECK + "/hero_tour", 24, 0.6)]
    return out


def camera_tour():
    stops = [(0, -4.6, -1.4), (3, -4.6, -1.4), (4, 4.6, -0.8), (6, 4.6, -0.8), (7, 0, 3.2), (9, 0, 3.2),
             (10, 0, -4.8), (12, 0, -4.8), (13, -4.6, -1.4)]
    return {"length": 13, "loop": True,
            "curves": [{"path": "", "property": "position.x", "keys": [[t, x] for t, x, _ in stops]},
                       {"path": "", "property": "position.y", "keys": [[t, y] for t, _, y in stops]}]}


def write_all():
    hero_anims.write_json("resources/Anim/Battle/Check/camera_tour_clip.asset.json", camera_tour())
    hero_anims.write_json("resources/Anim/Battle/Check/camera_tour.asset.json", {
        "defaultState": "tour", "states": [{"name": "tour", "clip": CHECK + "/camera_tour_clip"}]})
    hero_anims.write_json("resources/Anim/Battle/Check/bullet_fly_clip.asset.json", {
        "length": 0.6, "loop": True, "curves": [{"path": "Bullet", "property": "position.x",
                                                 "keys": [[0, 0], [0.6, 3.0]]}]})
    hero_anims.write_json("resources/Anim/Battle/Check/bullet_fly.asset.json", {
        "defaultState": "fly", "states": [{"name": "fly", "clip": CHECK + "/bullet_fly_clip"}]})
    # The battle places the background template at z 950; its pieces keep their battle depth below that.
    layers = background()
    for o in layers:
        o["position"][2] = round(o["position"][2] - BACKGROUND_Z, 4)
    # The battle plays the door's sound as a cleared stage opens it, not when a stage places it open.
    door = obj("Door1", (0, 0, 0), [sprite("Art/Battle/Arena1/exit_door"),
                                    {"type": "SpriteAnimator", "controller": "@Anim/Battle/Effects/exit_door"},
                                    {"type": "HybirdAudioSFX", "mIdStrings": ["door_open"]}],
               [ground_glow()])
    hero_anims.write_json("resources/Templates/Battle/Door1.template.json", door)
    hero_anims.write_json("resources/Templates/Battle/Background1.template.json",
                          {"name": "Background1", "position": [0, 0, 0], "components": [], "children": layers})
    placed = {"name": "Background", "template": "Templates/Battle/Background1", "position": [0, 0, BACKGROUND_Z]}
    exit_door = {"name": "ExitDoor", "template": "Templates/Battle/Door1", "position": [9.0, -2.4, 497.6]}
    arena = {"objects": [camera(5.4, "camera_tour", (-4.6, -1.4)), placed, exit_door] + units_in_arena() +
             effects_row(-13.8, 2.2) + blocked_overlay()}
    hero_anims.write_json("resources/Scenes/BattleArtCheck.scene.json", arena)
    close = {"objects": [camera(2.4, None, (0.2, 0.3))] + lineup()}
    hero_anims.write_json("resources/Scenes/BattleArtCloseup.scene.json", close)
