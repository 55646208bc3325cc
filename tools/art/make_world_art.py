"""Writes backgrounds 2 to 8 (art, templates, path grids) and one check scene each, BackgroundCheckN, which shows
the background with its wall cells tinted purple and its water cells tinted blue.
Run from the repository root after changing a palette, a prop or a layout:
    python3 tools/art/make_world_art.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_backgrounds as wb  # noqa: E402
from scene import camera, obj, sprite, BACKGROUND_Z  # noqa: E402

TINTS = {wb.WALL: {"r": 0.24, "g": 0.08, "b": 0.3, "a": 0.45}, wb.WATER: {"r": 0.1, "g": 0.4, "b": 1.0, "a": 0.45}}


def check_scene(bg):
    cells = []
    for n in wb.grid(bg)["listNode"]:
        if n["typeNode"] in TINTS:
            at = (-9.75 + 0.5 * n["x"], -4.75 + 0.5 * n["y"], 879)
            cells.append(obj("Cell_%d_%d" % (n["x"], n["y"]), at,
                             [sprite("Art/Battle/Arena1/check_fill", size=(0.46, 0.46), color=TINTS[n["typeNode"]])]))
    placed = {"name": "Background", "template": "Templates/Battle/Background%d" % bg, "position": [0, 0, BACKGROUND_Z]}
    return {"objects": [camera(7.0, None, (0, 1.0)), placed] + cells}


def main():
    wb.write_all()
    for bg in wb.LAYOUTS:
        with open("resources/Scenes/BackgroundCheck%d.scene.json" % bg, "w") as f:
            f.write(json.dumps(check_scene(bg), indent=1) + "\n")


if __name__ == "__main__":
    main()
