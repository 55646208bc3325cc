"""Writes the battle display's icons under resources/Art/Battle/Hud/ (run from the repository root)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from battle_icons import HUD, S, ability  # noqa: E402
from cel import write_piece  # noqa: E402

OUT = "resources/Art/Battle/Hud"
ICON_PPU = 100


def main():
    os.makedirs(OUT, exist_ok=True)
    written = []
    for number in range(1, 16):
        written.append(write_piece(os.path.join(OUT, "ability_%d" % number), ability(number), (S / 2, S / 2),
                                   ICON_PPU, "ability %d" % number, box=(-8, -8, S + 8, S + 8)))
    for name, draw in HUD.items():
        written.append(write_piece(os.path.join(OUT, name), draw(), (S / 2, S / 2), ICON_PPU, name,
                                   box=(-8, -8, S + 8, S + 8)))
    if "-v" in sys.argv:
        for w in written:
            print(w["file"], w["size"])


if __name__ == "__main__":
    main()
