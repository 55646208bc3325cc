"""Writes the battle art (SVG pieces and their sidecars), its animation data, the battle templates and the two check scenes.
Run from the repository root after changing any outline or clip:
    python3 tools/art/make_battle_art.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arena  # noqa: E402
import base_templates  # noqa: E402
import battle_templates  # noqa: E402
import debris  # noqa: E402
import effects  # noqa: E402
import enemy_units  # noqa: E402
import hero_anims  # noqa: E402
import markers  # noqa: E402
import mount_anims  # noqa: E402
import mount_templates  # noqa: E402
import scene  # noqa: E402
import surfaces  # noqa: E402
import talk_templates  # noqa: E402
import units  # noqa: E402
import zombie_anims  # noqa: E402


def main():
    report = units.write_all() + effects.write_sprites() + markers.write_digits() + markers.write_status() + effects.write_extras() + arena.write_all()
    report += units.write_unit_skins() + debris.write_sprites() + surfaces.write_all()
    report += mount_templates.write_sprites() + base_templates.write_sprites() + talk_templates.write_sprites()
    report += enemy_units.write_sprites()
    effects.write_clips()
    markers.write_status_clips()
    arena.write_door_clips()
    hero_anims.write_all()
    zombie_anims.write_all()
    mount_anims.write_all()
    scene.write_all()
    battle_templates.write_all()
    enemy_units.write_templates()
    enemy_units.check_scene()
    debris.write_tables()
    mount_templates.write_all()
    base_templates.write_all()
    talk_templates.write_all()
    if "-v" in sys.argv:
        for r in report:
            print("%-44s %4dx%-4d pivot %.4f %.4f  %d px/unit" % (r["file"], r["size"][0], r["size"][1],
                                                                r["pivot"][0], r["pivot"][1], r["ppu"]))


if __name__ == "__main__":
    main()
