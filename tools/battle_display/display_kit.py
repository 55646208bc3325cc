"""The home scene kit, with references written relative to the template's root, as template files need."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "home"))

import scene_kit  # noqa: E402
from scene_kit import (CREAM, GOLD, MUTED, Node, button, call, colour, fill, image, keyed, label, picture,  # noqa
                       rect, sound_cue, text)


def _relative_path(self):
    if self.parent is None:
        return "."
    if self.parent.parent is None:
        return self.name
    return self.parent.path() + "/" + self.name


scene_kit.Node.path = _relative_path


class SubRef(scene_kit.Ref):
    """A reference into a child of a template instance, which the kit does not hold as a node (a button's label,
    a bar's value text)."""

    def __init__(self, node, child, component):
        super().__init__(node, component)
        self.child = child

    def text(self):
        return self.node.path() + "/" + self.child + ":" + self.component

HUD_ART = "Art/Battle/Hud/"
HOME_ART = "Art/Home/"
SHADE = colour("#24142b", 0.72)


def popup(name, component, size, title, ribbon="Red"):
    """A battle popup: a dark cover over the field, then a wooden panel with its title ribbon. Battle popups have
    no close button: each closes through its own buttons."""
    panel = Node("Panel", rect(size=size), [image("Ui/Art/Panel", sliced=True, raycast=True)], [
        Node("Ribbon", rect((0.5, 1), (0, -6), (min(size[0] - 120, 700), 100), pivot=(0.5, 0.5)),
             [image("Ui/Art/Button" + ribbon, sliced=True)], [
                 label("Title", title, rect(pos=(0, 6), size=(min(size[0] - 160, 660), 74)), 52, 4,
                       col=colour(CREAM)),
             ]),
    ])
    root = Node(name, fill(), [component], [Node("Cover", fill(), [image(col=SHADE, raycast=True)]), panel],
                active=False)
    return root, panel


def grid(name, transform, cell, spacing, columns):
    return Node(name, transform, [{"type": "GridLayout", "cellSize": {"x": cell[0], "y": cell[1]},
                                   "cellSpacing": {"x": spacing, "y": spacing}, "constraint": 1,
                                   "constraintCount": columns, "childAlignment": 4}])


def reward_row(name="Reward"):
    """A reward: rarity frame, glow, icon and "x" amount (RewardInfoUIInGame)."""
    row = Node(name, rect(size=(150, 150)), [image("Ui/Art/CardGrey", sliced=True)], [
        picture("Glow", "Ui/Art/Glow", rect(pos=(0, 8), size=(120, 120))),
        picture("Icon", HOME_ART + "coin", rect(pos=(0, 10), size=(96, 96))),
        label("Value", "x0", rect((0, 0), (0, 6), (-12, 44), pivot=(0.5, 0), anchor_max=(1, 0)), 34, 5),
    ])
    row.components.append({"type": "RewardInfoUIInGame", "imgBg": row.ref("Image"),
                           "imgIcon": row.children[1].ref("Image"), "txtValue": row.children[2].ref("Text"),
                           "maxBgSize": {"x": 150, "y": 150}})
    return row
