"""The allied gunner, the Ranger (3002): the hero's cut-out in the allies' colours (a blue poncho, a gold scarf,
a dark hat) with a rifle in the fist, rigged as a skeleton like the zombies, so that the battle's AI drives it
beside the hero. Keys add to the setup pose (degrees counter-clockwise, rig units = art units, y up)."""

import cast_outlines as co
import units
from cel import group
from hero_anims import write_json
from zombie_anims import ANIM, flash, merge, move, rig, rot

FOLDER = "Ranger"
COLOURS = {"#1fb5ad": "#3d9df2", "#e8433a": "#ffc533", "#8a4a2e": "#463063", "#a45f38": "#63326c",
           "#5c3026": "#2c1d45", "#4a2a30": "#24142b"}


def rifle_in_fist():
    return [group("translate(%d %d)" % units.GUN_GRIP, co.rifle())]


# Back to front, the depths of the hero's own pieces; the rifle sits between the arm and the fist.
PIECES = {
    "scarf": (co.hero_scarf, (-30, -160), "body", 0),
    "leg_back": (co.hero_leg_back, (-14, -76), "body", 0),
    "leg_front": (co.hero_leg_front, (16, -76), "body", 0),
    "hand": (co.hero_arm_front, units.HERO_SHOULDER, "body", 0),
    "gun": (rifle_in_fist, units.GUN_GRIP, "hand", 0),
    "fist": (units.HERO["fist"][0], (113, -123), "hand", 0),
    "body": (co.hero_torso, (0, -72), None, 0),
    "arm_back": (co.hero_arm_back, (-40, -112), "body", 0),
    "poncho": (co.hero_poncho, (0, -150), "body", 0),
    "head": (co.hero_head, (8, -168), "body", 0),
}


def clips():
    return {
        "idle": {"duration": 1.2, "bones": {
            "body": move((0, 0, 0, "smooth"), (0.6, 0, -3, "smooth"), (1.2, 0, 0)),
            "head": rot((0, 0, "smooth"), (0.6, 3, "smooth"), (1.2, 0)),
            "hand": rot((0, 0, "smooth"), (0.6, 2, "smooth"), (1.2, 0)),
            "scarf": rot((0, 0, "smooth"), (0.6, -6, "smooth"), (1.2, 0))}},
        "run": {"duration": 0.5, "bones": {
            "body": merge(move((0, 0, 0, "smooth"), (0.125, 0, 8, "smooth"), (0.25, 0, 0, "smooth"),
                               (0.375, 0, 8, "smooth"), (0.5, 0, 0)), rot((0, -6), (0.5, -6))),
            "leg_front": rot((0, 30, "smooth"), (0.25, -30, "smooth"), (0.5, 30)),
            "leg_back": rot((0, -30, "smooth"), (0.25, 30, "smooth"), (0.5, -30)),
            "arm_back": rot((0, -20, "smooth"), (0.25, 20, "smooth"), (0.5, -20)),
            "scarf": rot((0, -10, "smooth"), (0.25, 8, "smooth"), (0.5, -10))},
            "events": [[0.1, "step"], [0.35, "step"]]},
        "hit": {"duration": 0.3, "bones": {
            "body": rot((0, 0), (0.06, 10, "smooth"), (0.3, 0)),
            "head": rot((0, 0), (0.06, 12, "smooth"), (0.3, 0))},
            "slots": flash(["body", "head", "poncho"])},
        "die": {"duration": 1.0, "bones": {
            "root": merge(rot((0, 0), (0.15, -6, "smooth"), (0.55, 84, [0.5, 0, 0.8, 1.3]), (1.0, 84)),
                          move((0, 0, 0), (0.55, -30, 24), (1.0, -30, 24))),
            "hand": rot((0, 0), (0.4, 60, "smooth"), (1.0, 50)),
            "head": rot((0, 0), (0.3, 16, "smooth"), (1.0, 8))},
            "slots": flash(["body", "head"], 0.25)},
        "attack1": {"duration": 0.45, "bones": {
            "hand": rot((0, 0), (0.08, 10, [0.2, 0, 0.4, 1]), (0.45, 0)),
            "body": move((0, 0, 0), (0.08, -6, 0, "smooth"), (0.45, 0, 0)),
            "head": rot((0, 0), (0.08, 4, "smooth"), (0.45, 0))},
            "events": [[0.06, "attack"], [0.06, "effect"]]},
    }


def write_sprites():
    return units.write_figure(FOLDER, PIECES, "The ranger", colours=COLOURS)


def write_anims():
    c = clips()
    for name, clip in c.items():
        write_json("%s/%s/%s.clip.json" % (ANIM, FOLDER, name), clip)
    write_json("%s/%s/%s.rig.json" % (ANIM, FOLDER, FOLDER.lower()), rig(FOLDER, PIECES, c))
