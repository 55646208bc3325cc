"""Writes the home scene (resources/Scenes/SceneHome.scene.json) and its templates (resources/Templates/Home/).
Run from the repository root; edit these scripts, not their output."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from home_scene import build  # noqa: E402
from home_templates import TEMPLATES  # noqa: E402
from scene_kit import write  # noqa: E402


def main():
    for name, make in TEMPLATES.items():
        path = os.path.join("resources/Templates", name + ".template.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(json.dumps(make().data(), indent=1) + "\n")
    write("resources/Scenes/SceneHome.scene.json", build())


if __name__ == "__main__":
    main()
