"""Writes the home screens' icons and world-map islands under resources/Art/Home/ (run from the repository root)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from card_frames import F, FRAMES, MARKS, SILHOUETTES  # noqa: E402
from cel import write_piece  # noqa: E402
from gear_icons import EQUIPMENT  # noqa: E402
from home_icons import ICONS, PERK_SYMBOLS, TALENT_SYMBOLS, chest_open, pedestal, S  # noqa: E402
from offer_icons import CHESTS, OFFERS, random_piece, window_icon  # noqa: E402
from world_maps import CENTRE, H, W, island  # noqa: E402

OUT = "resources/Art/Home"
ICON_PPU = 100


def main():
    written = []
    for name, draw in ICONS.items():
        written.append(write_piece(os.path.join(OUT, name), draw(), (S / 2, S / 2), ICON_PPU, name,
                                   box=(-8, -8, S + 8, S + 8)))
    for group, draw in TALENT_SYMBOLS.items():
        written.append(write_piece(os.path.join(OUT, "talent_%d" % group), draw(), (S / 2, S / 2), ICON_PPU,
                                   "talent group %d" % group, box=(-8, -8, S + 8, S + 8)))
    for row, draw in EQUIPMENT.items():
        written.append(write_piece(os.path.join(OUT, "equipment_%d" % row), draw(), (S / 2, S / 2), ICON_PPU,
                                   "equipment row %d" % row, box=(-8, -8, S + 8, S + 8)))
    written.append(write_piece(os.path.join(OUT, "pedestal"), pedestal(), (200, 60), ICON_PPU, "pedestal",
                               box=(0, 0, 400, 130)))
    for group, draw in PERK_SYMBOLS.items():
        written.append(write_piece(os.path.join(OUT, "perk_%d" % group), draw(), (S / 2, S / 2), ICON_PPU,
                                   "perk group %d" % group, box=(-8, -8, S + 8, S + 8)))
    for offer, draw in OFFERS.items():
        written.append(write_piece(os.path.join(OUT, "offer_%d" % offer), draw(), (S / 2, S / 2), ICON_PPU,
                                   "offer %d" % offer, box=(-8, -8, S + 8, S + 8)))
    for chest, draw in CHESTS.items():
        written.append(write_piece(os.path.join(OUT, "chest_%d" % chest), draw(), (S / 2, S / 2), ICON_PPU,
                                   "chest %d" % chest, box=(-8, -8, S + 8, S + 8)))
    written.append(write_piece(os.path.join(OUT, "random_piece"), random_piece(), (S / 2, S / 2), ICON_PPU,
                               "random equipment piece", box=(-8, -8, S + 8, S + 8)))
    # The window icon is read by the program itself, not by the sprite store.
    written.append(write_piece("resources/Art/Window/harrowline", window_icon(), (S / 2, S / 2), ICON_PPU,
                               "window icon", box=(-2, -2, S + 2, S + 2)))
    # Written last: they hold the most shading gradients, whose serial ids would shift every piece after them.
    for map_id in range(1, 5):
        written.append(write_piece(os.path.join(OUT, "island_%d" % map_id), island(map_id), CENTRE, ICON_PPU,
                                   "map %d" % map_id, box=(0, 0, W, H)))
    for rarity, draw in FRAMES.items():
        written.append(write_piece(os.path.join(OUT, "rarity_%d" % rarity), draw(), (F / 2, F / 2), ICON_PPU,
                                   "card frame, rarity %d" % rarity, box=(0, 0, F, F)))
    for name, draw in list(MARKS.items()) + [("slot_" + k, d) for k, d in SILHOUETTES.items()]:
        written.append(write_piece(os.path.join(OUT, name), draw(), (S / 2, S / 2), ICON_PPU, name,
                                   box=(-8, -8, S + 8, S + 8)))
    # The armory's chest on the battle field once it has been taken; written after the rest, so that its shading
    # gradients leave the serial ids of every piece above as they were.
    written.append(write_piece(os.path.join(OUT, "chest_open"), chest_open(), (S / 2, S / 2), ICON_PPU,
                               "chest, opened", box=(-8, -8, S + 8, S + 8)))
    if "-v" in sys.argv:
        for w in written:
            print(w["file"], w["size"])


if __name__ == "__main__":
    main()
