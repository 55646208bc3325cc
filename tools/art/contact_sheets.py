"""Contact sheets of every icon and every character, drawn by the game itself (run from the repository root after a
release build): python3 tools/art/contact_sheets.py OUT [--playtest build/release/playtest] [--window 2400x1500]

Writes into OUT (never into resources/): icons.png (each icon the data shows, a row per group, at 128 px),
icons_small.png (the same at 64 px, the size a reward tile shows), cast.png (every unit template in its clips) and
a legend .txt beside each sheet naming what stands in each row. The sheets are scenes laid in a scratch copy of
resources/ (links to the real files, plus the sheet scenes) and shot with playtest, so what they show is what the
game draws.
"""

import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from scene import obj

RES = "resources"
WINDOW = (2400, 1500)

# Groups of the icon sheet: (title, list of sprite paths).
ICON_LISTS = [("currencies", "GeneralAssets", "currencyIcons"), ("equipment", "GeneralAssets", "equipmentIcons"),
              ("offers", "GeneralAssets", "shopItemIcons"), ("chests", "GeneralAssets", "chestIcons"),
              ("talents", "GeneralAssets", "talentIcons"), ("perk groups", "GeneralAssets", "perkGroupIcons"),
              ("abilities", "Collection/GPAssetsCollection", "iconAbilitiesSkill"),
              ("guns in battle", "Collection/GPAssetsCollection", "iconGuns")]
SCREEN_ICONS = ["Art/Home/" + n for n in ("hourglass", "chest", "settings", "alert", "level", "tab_shop",
                                          "tab_equipment", "tab_campaign", "tab_talent")] + \
               ["Art/Battle/Hud/" + n for n in ("heart", "ammo", "skull", "video", "dial", "dial_ready", "bull",
                                                "pointer")] + ["Art/Window/harrowline"]
RENDER_TYPES = {"SpriteRenderer", "SkeletonAnimator", "SkeletonRenderer", "SpriteAnimator"}
CLIPS = ["idle", "run", "attack1", "skill1", "hit", "die"]


def colour(h):
    return {"r": int(h[1:3], 16) / 255, "g": int(h[3:5], 16) / 255, "b": int(h[5:7], 16) / 255, "a": 1}


def camera(half_height, centre, back):
    cam = obj("Main Camera", (centre[0], centre[1], -10),
              [{"type": "Camera", "orthographicSize": half_height, "backgroundColor": colour(back)}])
    cam["tag"] = "MainCamera"
    return cam


def load(path):
    with open(os.path.join(RES, path)) as f:
        return json.load(f)


def icon_groups():
    groups = []
    for title, asset, field in ICON_LISTS:
        data = load(asset + ".asset.json")[field]
        source = data["source"] if isinstance(data, dict) else data
        # A list's default picture stands for ids without a row of their own (a random equipment piece).
        default = data.get("defaultAsset") if isinstance(data, dict) else None
        groups.append((title, [s[1:] if s else None for s in source + ([default] if default else [])]))
    groups.append(("screens", SCREEN_ICONS))
    return groups


def sprite_size(path):
    """World size of a sprite: its picture's width and height attributes over its pixels per unit."""
    with open(os.path.join(RES, path + ".svg")) as f:
        head = f.read(400)
    w, h = (float(re.search(r'%s="([\d.]+)"' % k, head).group(1)) for k in ("width", "height"))
    ppu = 100.0
    meta = os.path.join(RES, path + ".sprite.json")
    if os.path.exists(meta):
        with open(meta) as f:
            ppu = json.load(f).get("pixelsPerUnit", 100.0)
    return w / ppu, h / ppu


def icon_sheet(groups, icon_px, columns=16):
    """Icons in rows, each scaled to fill icon_px pixels at 100 pixels a unit; an empty slot shows nothing."""
    cell = icon_px / 100.0 * 1.15
    side = icon_px / 100.0
    out, legend, row = [], [], 0
    for title, paths in groups:
        for start in range(0, len(paths), columns):
            names = []
            for col, path in enumerate(paths[start:start + columns]):
                names.append("%d:%s" % (start + col + 1, path.split("/")[-1] if path else "(none)"))
                if not path or not os.path.exists(os.path.join(RES, path + ".svg")):
                    continue
                w, h = sprite_size(path)
                s = side / max(w, h)
                out.append(obj("%s_%d" % (title, start + col), ((col + 0.5) * cell, -(row + 0.5) * cell, 0),
                               [{"type": "SpriteRenderer", "sprite": "@" + path}], scale=(s, s, 1)))
            legend.append("row %d, %s: %s" % (row + 1, title, " ".join(names)))
            row += 1
    width, height = columns * cell, row * cell
    half = max(height, width * WINDOW[1] / WINDOW[0]) / 2
    # The top row sits at the top edge of the shot.
    cam = camera(half, (width / 2, -half), "#463063")
    return {"objects": [cam] + out}, legend


def visual(o):
    """A template's drawn part: its render components and children, nothing that plays or fights."""
    if o.get("name") == "HpBar":
        return None
    kept = [dict(c) for c in o.get("components", []) if c.get("type") in RENDER_TYPES]
    children = [v for v in (visual(c) for c in o.get("children", [])) if v]
    copy = {k: v for k, v in o.items() if k not in ("components", "children", "template")}
    copy["components"] = kept
    if children:
        copy["children"] = children
    return copy


def posed(o, clip):
    """The copy with every skeleton playing `clip` in a loop; false when its rig has no such clip."""
    found = [False]

    def walk(node):
        for c in node.get("components", []):
            if c.get("type") == "SkeletonAnimator":
                rig = c["skeleton"][1:]
                if not os.path.exists(os.path.join(RES, os.path.dirname(rig), clip + ".clip.json")):
                    return False
                c["animation"], c["loop"] = clip, True
                found[0] = True
        return all(walk(ch) for ch in node.get("children", []))

    return walk(o) and (found[0] or clip == "idle")


def unit_order(path):
    n = unit_id(path)
    return (0 if n >= 3000 else 1 if n < 1000 else 2, n)


def unit_id(path):
    return int(re.search(r"U(\d+)", path).group(1))


def footprint(template):
    """Width a unit needs beside the next one and the height of its figure (world units), from its shadow's
    breadth and its health bar's height."""
    width, height = 1.0, 1.7
    for c in template.get("children", []):
        if c.get("name") == "Shadow":
            width = c.get("scale", [1, 1, 1])[0]
        if c.get("name") == "HpBar":
            height = c["position"][1]
    return max(width * 1.05 + 0.7, 1.9), height + 0.35


def hero_guns(template):
    """The hero in the template holds no gun (the battle hangs one on the hand): one figure per gun instead."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from scene import gun  # noqa: E402
    from units import GUNS  # noqa: E402

    figures = []
    for gid in sorted(GUNS):
        figure = json.loads(json.dumps(template))
        hand = find(figure, "hand")
        if hand is None:
            return [("idle", template)]
        hand.setdefault("children", []).append(gun(gid, tour=False))
        figures.append(("gun%d" % gid, figure))
    return figures


def find(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        hit = find(c, name)
        if hit is not None:
            return hit
    return None


def with_base_look(template, number):
    """The zombies' base gets its picture from a look the battle hangs under "Img" when it spawns."""
    if number != 1002:
        return template
    for c in template.get("children", []):
        if c.get("name") == "Img":
            c.setdefault("children", []).append({"name": "Look", "template": "BaseZombie/ImgZBase0_1",
                                                 "position": [0, 0, 0]})
    return template


def unit_blocks():
    """A block a unit template: its name, the room a figure takes, its height and its posed figures."""
    blocks = []
    for path in sorted(glob.glob(os.path.join(RES, "Unit", "U*.template.json")), key=unit_order):
        with open(path) as f:
            template = json.load(f)
        step, height = footprint(template)
        base = with_base_look(visual(template), unit_id(path))
        figures = []
        for clip in CLIPS:
            figure = json.loads(json.dumps(base))
            if posed(figure, clip):
                figures.append((clip, figure))
        if unit_id(path) == 3001:
            figures = hero_guns(base)
        blocks.append(("U%d" % unit_id(path), step, height, figures))
    return blocks


def pack(blocks, max_width):
    """Blocks in rows no wider than max_width, and the height the rows take."""
    rows, row, used = [], [], 0.0
    for block in blocks:
        w = block[1] * len(block[3]) + 0.8
        if row and used + w > max_width:
            rows.append(row)
            row, used = [], 0.0
        row.append(block)
        used += w
    rows.append(row)
    return rows, sum(max(b[2] for b in r) + 0.3 for r in rows) + 0.6


def cast_sheet():
    """Every unit template in each of its clips, packed into rows at the width that best fills the shot."""
    blocks = unit_blocks()
    aspect = WINDOW[0] / WINDOW[1]
    widest = max(b[1] * len(b[3]) + 0.8 for b in blocks)
    # The view must hold the width and the height; the best width needs the smallest view.
    max_width = min((widest + k * 0.5 for k in range(120)),
                    key=lambda w: max(w, pack(blocks, w)[1] * aspect))
    rows, _ = pack(blocks, max_width)
    out, legend, y = [], [], 0.0
    for n, row in enumerate(rows):
        y -= max(b[2] for b in row)
        x = 0.0
        for name, step, _, figures in row:
            x += step / 2
            for clip, figure in figures:
                figure["name"] = "%s_%s" % (name, clip)
                figure["position"] = [round(x, 4), round(y, 4), round(y + 500, 4)]
                out.append(figure)
                x += step
            x += 0.8 - step / 2
            legend.append("row %d, %s: %s" % (n + 1, name, " ".join(c for c, _ in figures)))
        y -= 0.3
    # Room under the last row for a death that falls forward.
    half = max(0.6 - y, max_width / aspect) / 2
    cam = camera(half, (max_width / 2, -half), "#85494f")
    return {"objects": [cam] + out}, legend


def scratch_root(scenes):
    """A folder that looks like resources/ with the sheet scenes added."""
    root = tempfile.mkdtemp(prefix="sheets_")
    real = os.path.abspath(RES)
    for entry in os.listdir(real):
        if entry != "Scenes":
            os.symlink(os.path.join(real, entry), os.path.join(root, entry))
    os.makedirs(os.path.join(root, "Scenes"))
    for entry in os.listdir(os.path.join(real, "Scenes")):
        os.symlink(os.path.join(real, "Scenes", entry), os.path.join(root, "Scenes", entry))
    for name, scene in scenes.items():
        with open(os.path.join(root, "Scenes", name + ".scene.json"), "w") as f:
            json.dump(scene, f, indent=1)
    return root


def shoot(playtest, root, scene, out, shot):
    script = os.path.join(root, scene + ".play")
    with open(script, "w") as f:
        f.write("wait 0.5\nshot %s\n" % shot)
    env = dict(os.environ, HARROWLINE_RESOURCES=root, SDL_VIDEODRIVER="offscreen")
    cmd = [playtest, "--scene", scene, "--window", "%dx%d" % WINDOW, "--shots", out, script]
    done = subprocess.run(cmd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("playtest failed on %s:\n%s%s" % (scene, done.stdout[-2000:], done.stderr[-2000:]))


def main():
    global WINDOW
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--window", default="%dx%d" % WINDOW)
    args = parser.parse_args()
    size = re.fullmatch(r"([1-9]\d*)x([1-9]\d*)", args.window)
    if not size:
        sys.exit("--window: \"%s\" is not a size such as 2400x1500" % args.window)
    if not os.path.isfile(args.playtest):
        sys.exit("--playtest: %s is not there; build the release preset first" % args.playtest)
    if not os.path.isdir(RES):
        sys.exit("run from the repository root: no %s/ here" % RES)
    WINDOW = (int(size.group(1)), int(size.group(2)))
    os.makedirs(args.out, exist_ok=True)
    groups = icon_groups()
    sheets = {"SheetIcons": ("icons",) + icon_sheet(groups, 128), "SheetIconsSmall": ("icons_small",) +
              icon_sheet(groups, 64, 24), "SheetCast": ("cast",) + cast_sheet()}
    root = scratch_root({name: scene for name, (_, scene, _) in sheets.items()})
    try:
        for name, (shot, _, legend) in sheets.items():
            shoot(os.path.abspath(args.playtest), root, name, os.path.abspath(args.out), shot)
            with open(os.path.join(args.out, shot + ".txt"), "w") as f:
                f.write("\n".join(legend) + "\n")
    finally:
        shutil.rmtree(root)
    print("sheets written to", args.out)


if __name__ == "__main__":
    main()
