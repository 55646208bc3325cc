"""Writes the battle display template (resources/Templates/Battle/BattleDisplay.template.json), which the battle
scene places once, and the armory's picture on the field (Templates/Battle/Door2, door kind 2 of the battle's
picture registry). Run from the repository root; edit these scripts, not their output."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from battle_display import build  # noqa: E402

OUT = "resources/Templates/Battle/BattleDisplay.template.json"
ARMORY = "resources/Templates/Battle/Door2.template.json"


def armory():
    """The armory on the field: the crate of weapons on the exit door's glow; feet at the object's origin. Once
    its offer has been taken at the stage, the crate stands open and the glow goes out."""
    return {"name": "Door2", "position": [0, 0, 0],
            "components": [{"type": "ArmoryChest", "glow": "Glow", "crate": "Crate",
                            "openSprite": "@Art/Home/chest_open"}],
            "children": [
        # The glow lies on the ground, under whoever walks onto the armory.
        {"name": "Glow", "position": [0, 0, 0.2],
         "components": [{"type": "SpriteRenderer", "sprite": "@Art/Battle/Arena1/exit_glow"},
                        {"type": "UpdateZ", "isActive": False, "isGround": True}]},
        {"name": "Crate", "position": [0, 0.6, 0], "scale": [1.1, 1.1, 1],
         "components": [{"type": "SpriteRenderer", "sprite": "@Art/Home/chest"}]}]}


def main():
    with open(OUT, "w") as f:
        f.write(json.dumps(build().data(), indent=1) + "\n")
    with open(ARMORY, "w") as f:
        f.write(json.dumps(armory(), indent=1) + "\n")


if __name__ == "__main__":
    main()
