"""Rig and clips of the bull, the mount (skeletal, the walker's conventions: keys add to the setup pose, degrees
counter-clockwise, y up). It carries no weapon of its own: its rider shoots from the saddle."""

import units
from hero_anims import write_json
from zombie_anims import ANIM, flash, merge, move, rig, rot


def bull_clips():
    legs_run = {
        "leg_front": rot((0, 30, "smooth"), (0.25, -28, "smooth"), (0.5, 30)),
        "leg_front_far": rot((0, -22, "smooth"), (0.25, 30, "smooth"), (0.5, -22)),
        "leg_back": rot((0, -28, "smooth"), (0.25, 26, "smooth"), (0.5, -28)),
        "leg_back_far": rot((0, 24, "smooth"), (0.25, -26, "smooth"), (0.5, 24)),
    }
    return {
        "idle": {"duration": 1.6, "bones": {
            "body": merge(rot((0, 0, "smooth"), (0.8, 1.5, "smooth"), (1.6, 0)),
                          move((0, 0, 0, "smooth"), (0.8, 0, -4, "smooth"), (1.6, 0, 0))),
            "head": rot((0, 0, "smooth"), (0.5, -4, "smooth"), (1.0, 2, "smooth"), (1.6, 0)),
            "tail": rot((0, 0, "smooth"), (0.4, 18, "smooth"), (0.9, -10, "smooth"), (1.6, 0))}},
        "run": {"duration": 0.5, "bones": merge(legs_run, {
            "body": merge(rot((0, -2, "smooth"), (0.25, 3, "smooth"), (0.5, -2)),
                          move((0, 0, 0, "smooth"), (0.125, 0, 10, "smooth"), (0.25, 0, 0, "smooth"),
                               (0.375, 0, 10, "smooth"), (0.5, 0, 0))),
            "head": rot((0, 4, "smooth"), (0.25, -6, "smooth"), (0.5, 4)),
            "tail": rot((0, 20, "smooth"), (0.25, 40, "smooth"), (0.5, 20))}),
            "events": [[0.1, "step"], [0.35, "step"]]},
        "hit": {"duration": 0.35, "bones": {
            "body": merge(rot((0, 0), (0.06, -5, "smooth"), (0.35, 0)), move((0, 0, 0), (0.06, -12, 0, "smooth"),
                                                                           (0.35, 0, 0))),
            "head": rot((0, 0), (0.06, 14, "smooth"), (0.35, 0))},
            "slots": flash(["body", "head", "leg_front", "leg_back"])},
        "die": {"duration": 1.2, "bones": {
            "root": merge(rot((0, 0), (0.2, 6, "smooth"), (0.7, -84, [0.5, 0, 0.8, 1.3]), (1.2, -84)),
                          move((0, 0, 0), (0.7, 60, 40), (1.2, 60, 40))),
            "head": rot((0, 0), (0.4, 20, "smooth"), (1.2, 10)),
            "leg_front": rot((0, 0), (0.6, 40, "smooth"), (1.2, 30)),
            "leg_back": rot((0, 0), (0.6, -30, "smooth"), (1.2, -20))},
            "slots": flash(["body", "head"], 0.25)},
    }


def write_all():
    clips = bull_clips()
    for name, c in clips.items():
        write_json("%s/Bull/%s.clip.json" % (ANIM, name), c)
    write_json("%s/Bull/bull.rig.json" % ANIM, rig("Bull", units.BULL, clips))
