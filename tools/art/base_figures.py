"""The two bases: the allies' vehicle (1001), a skeleton whose turret gun fires on track 1 and whose damage skins
"1DMG_1" and "1DMG_2" swap the body's picture; the zombies' base (1002), sprites that flash when hit, under an
animator that shakes them, with a skeletal skull flag. Sprites, rigs, clips and the base's controller."""

import base_outlines as bo
import units
from cel import group, write_piece
from hero_anims import write_json
from zombie_anims import ANIM, flash, merge, move, rig, rot

ART = units.ART
VEHICLE = {
    "body": (bo.vehicle_body, (0, -200), None, 0),
    "wheel_back": (bo.vehicle_wheel_back, (-170, -112), "body", 0),
    "wheel_front": (bo.vehicle_wheel_front, (170, -112), "body", 0),
    "gun": (bo.vehicle_gun, (-10, -340), "body", 0),
}
FLAG = {"pole": (bo.zbase_pole, (180, -420), None, 0),
        "cloth": (lambda: [group("translate(180 -630)", bo.zbase_flag())], (180, -630), "pole", 0)}
BASE_SPRITES = {"walls": (bo.zbase_walls, (0, 0)), "board1": (lambda: bo.zbase_board(8), (0, 0)),
                "board2": (lambda: bo.zbase_board(-12), (0, 0)), "skulls": (bo.zbase_skulls, (0, 0)),
                "barrel": (bo.zbase_barrel, (0, 0))}


def vehicle_clips():
    wheels = {"wheel_back": rot((0, 0), (0.6, -360)), "wheel_front": rot((0, 0), (0.6, -360))}
    return {
        "idle": {"duration": 1.0, "bones": {"body": move((0, 0, 0, "smooth"), (0.5, 0, -2, "smooth"), (1.0, 0, 0))}},
        "run": {"duration": 0.6, "bones": merge(wheels, {"body": move((0, 0, 0, "smooth"), (0.3, 0, 4, "smooth"),
                                                                       (0.6, 0, 0))})},
        "hit": {"duration": 0.3, "bones": {"body": move((0, 0, 0), (0.05, -10, 0, "smooth"), (0.3, 0, 0))},
                "slots": flash(["body", "gun"])},
        "die": {"duration": 1.2, "bones": {
            "body": merge(rot((0, 0), (0.4, 6, "smooth"), (1.2, 10)), move((0, 0, 0), (1.2, 0, -30))),
            "gun": rot((0, 0), (0.5, 30, "smooth"), (1.2, 40)),
            "wheel_front": move((0, 0, 0), (0.6, 20, -10), (1.2, 30, -12))},
            "slots": flash(["body"], 0.3)},
        "attack1": {"duration": 0.3, "bones": {"gun": merge(rot((0, 0), (0.04, 6, "smooth"), (0.3, 0)),
                                                            move((0, 0, 0), (0.04, -16, 0, "smooth"), (0.3, 0, 0)))},
                    "events": [[0.03, "attack"]]},
        "skill1": {"duration": 0.4, "bones": {
            "gun": rot((0, 0), (0.1, 8), (0.2, -4), (0.3, 8), (0.4, 0)),
            "body": move((0, 0, 0), (0.1, -6, 2), (0.2, 6, 0), (0.3, -6, 2), (0.4, 0, 0))}},
    }


def flag_clips():
    return {
        "idle": {"duration": 1.6, "bones": {"cloth": merge(
            rot((0, 0, "smooth"), (0.8, 4, "smooth"), (1.6, 0)),
            {"scale": [[0, 1, 1, "smooth"], [0.8, 0.92, 1.04, "smooth"], [1.6, 1, 1]]})}},
        "getHit": {"duration": 0.4, "bones": {"cloth": rot((0, 0), (0.08, 14), (0.16, -10), (0.26, 6), (0.4, 0)),
                                              "pole": rot((0, 0), (0.08, 3), (0.2, -2), (0.4, 0))}},
        "getRage": {"duration": 0.5, "bones": {"cloth": merge(
            rot((0, 0), (0.12, 18), (0.25, -14), (0.37, 16), (0.5, 0)),
            {"scale": [[0, 1, 1], [0.25, 0.8, 1.1], [0.5, 1, 1]]})}},
    }


def base_clips():
    """The base's own look: still, a shake while a hit flashes, a slump when it falls."""
    def c(length, loop, curves):
        return {"length": length, "loop": loop, "curves": [{"path": "", "property": p, "keys": k} for p, k in curves]}
    rest = [("position.x", [[0, 0]]), ("scale.y", [[0, 1]])]
    return {
        "idle": c(1.0, True, rest),
        "hit": c(0.24, False, [("position.x", [[0, 0], [0.04, -0.06], [0.08, 0.06], [0.14, -0.04], [0.24, 0]]),
                                ("scale.y", [[0, 1], [0.06, 0.97], [0.24, 1]])]),
        "die": c(1.0, False, [("position.x", [[0, 0], [1.0, 0]]), ("scale.y", [[0, 1], [1.0, 0.55]])]),
    }


def base_controller():
    folder = "@Anim/Battle/ZBase/zbase_"
    states = [{"name": n, "clip": folder + n} for n in base_clips()]
    states[1]["transitions"] = [{"to": "idle", "hasExitTime": True, "exitTime": 1}]
    return {"defaultState": "idle", "parameters": [{"name": "fxHit", "type": "trigger"},
                                                    {"name": "isHit", "type": "bool"}],
            "states": states, "anyState": [{"to": "hit", "conditions": [{"parameter": "fxHit", "mode": "if"}]}]}


def write_sprites():
    report = units.write_figure("Vehicle", VEHICLE, "The allies' vehicle")
    for stage in (1, 2):
        report.append(write_piece("%s/Vehicle/body_dmg%d" % (ART, stage), bo.vehicle_body(stage), (0, -200),
                                  units.UNIT_PPU, "The allies' vehicle, damage stage %d" % stage))
    report += units.write_figure("ZBaseFlag", FLAG, "The zombie base's flag")
    for name, (outlines, pivot) in BASE_SPRITES.items():
        report.append(write_piece("%s/ZBase/%s" % (ART, name), outlines(), pivot, units.UNIT_PPU,
                                  "The zombie base: %s" % name))
    return report


def write_anims():
    vclips = vehicle_clips()
    vrig = rig("Vehicle", VEHICLE, vclips)
    for stage in (1, 2):
        skin = {k: dict(v) for k, v in vrig["skins"]["skin1"].items()}
        skin["body"] = {"body": {"sprite": "Art/Battle/Vehicle/body_dmg%d" % stage}}
        vrig["skins"]["1DMG_%d" % stage] = skin
    for name, c in vclips.items():
        write_json("%s/Vehicle/%s.clip.json" % (ANIM, name), c)
    write_json("%s/Vehicle/vehicle.rig.json" % ANIM, vrig)
    fclips = flag_clips()
    for name, c in fclips.items():
        write_json("%s/ZBaseFlag/%s.clip.json" % (ANIM, name), c)
    write_json("%s/ZBaseFlag/zbaseflag.rig.json" % ANIM, rig("ZBaseFlag", FLAG, fclips))
    # The smokes of the damage stages and the rage glow loop the battle's dust and muzzle-flash clips.
    for name, effect in (("smoke", "dust"), ("rage", "flash3")):
        states = [{"name": st, "clip": "@Anim/Battle/Effects/%s_%s" % (effect, st)} for st in ("effectLoop",)]
        write_json("%s/Vehicle/%s.asset.json" % (ANIM, name), {"defaultState": "effectLoop", "states": states})
    for name, c in base_clips().items():
        write_json("%s/ZBase/zbase_%s.asset.json" % (ANIM, name), c)
    write_json("%s/ZBase/zbase.asset.json" % ANIM, base_controller())
