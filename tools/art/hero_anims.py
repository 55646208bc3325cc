"""The hero's and the guns' sprite-animator clips and controllers.

Curve values are the pieces' local values (rotation in degrees, positions in world units); a clip that leaves a
moving part out would freeze it in the last clip's pose, so every clip (except the short hit flashes) keys each
moving part, at rest when the clip does not move it. The hand is never keyed: the aim turns it. Nor are mainHeight and rotate above the body: the unit lifts and tilts
those.
"""

import json
import math
import os

import units

ANIM = "resources/Anim/Battle"
BODY = "mainHeight/rotate/body"
PATHS = {
    "leg_back": BODY + "/leg_back",
    "leg_front": BODY + "/leg_front",
    "body": BODY,
    "scarf": BODY + "/scarf",
    "arm_back": BODY + "/arm_back",
    "poncho": BODY + "/poncho",
    "head": BODY + "/head",
}
TINTED = ["body", "head", "poncho", "leg_back", "leg_front", "arm_back", "scarf"]


def rest(part, prop):
    if prop.startswith("scale"):
        return 1.0
    if prop == "rotation":
        return 0.0
    x, y = units.local_offset(units.HERO, part)
    return x if prop == "position.x" else y


def moving_props():
    props = [(p, "rotation") for p in PATHS]
    props += [("body", "position.x"), ("body", "position.y"), ("body", "scale.x"), ("body", "scale.y")]
    return props


def clip(length, loop, keys, events=(), fill=True):
    """keys: {(part, prop): [(time, offset from rest), ...]}; events: [(time, operation)]."""
    curves = []
    todo = dict(keys)
    if fill:
        for part, prop in moving_props():
            todo.setdefault((part, prop), [(0, 1 if prop.startswith("scale") else 0)])
    for (part, prop), ks in todo.items():
        # Scales and colours are written as they are; positions and turns as offsets from rest.
        base = 0.0 if prop.startswith(("scale", "color")) else rest(part, prop)
        curves.append({"path": PATHS[part], "property": prop,
                       "keys": [[round(t, 3), round(base + v, 4)] for t, v in ks]})
    out = {"length": length, "loop": loop, "curves": curves}
    if events:
        out["events"] = [{"time": t, "operation": op, "argument": ""} for t, op in events]
    return out


def flash(length=0.16):
    keys = {}
    for part in TINTED:
        for ch in ("color.g", "color.b"):
            keys[(part, ch)] = [(0, 1), (0.04, 0.35), (length, 1)]
    return keys


def cycle(period, a, b, phase=0.0, steps=4):
    """Keys swinging from a to b and back over one period."""
    ks = []
    for i in range(steps + 1):
        t = period * i / steps
        w = 0.5 - 0.5 * math.cos(2 * math.pi * (i / steps) + phase)
        ks.append((t, a + (b - a) * w))
    return ks


def hero_clips():
    run = {("leg_front", "rotation"): [(0, 28), (0.25, -26), (0.5, 28)],
           ("leg_back", "rotation"): [(0, -26), (0.25, 28), (0.5, -26)],
           ("body", "position.y"): [(0, 0), (0.125, 0.025), (0.25, 0), (0.375, 0.025), (0.5, 0)],
           ("body", "rotation"): [(0, -3), (0.25, -5), (0.5, -3)],
           ("arm_back", "rotation"): [(0, 30), (0.25, -25), (0.5, 30)],
           ("scarf", "rotation"): [(0, 8), (0.125, -6), (0.25, 8), (0.375, -6), (0.5, 8)],
           ("poncho", "rotation"): [(0, 1), (0.25, -2), (0.5, 1)],
           ("head", "rotation"): [(0, 2), (0.25, 4), (0.5, 2)]}
    idle = {("body", "position.y"): cycle(1.2, 0, -0.01),
            ("head", "rotation"): cycle(1.2, 0, -2.5),
            ("scarf", "rotation"): cycle(1.2, 0, -7),
            ("poncho", "rotation"): cycle(1.2, 0, 1.5),
            ("arm_back", "rotation"): cycle(1.2, 0, 4)}
    clips = {
        "idle": clip(1.2, True, idle),
        "run": clip(0.5, True, run),
        # Falls on his back about the hip; the body shifts forward so that he lies over his shadow.
        "die": clip(0.9, False, {("body", "rotation"): [(0, 0), (0.12, -6), (0.55, 86), (0.9, 86)],
                                 ("body", "position.y"): [(0, 0), (0.2, 0.1), (0.55, -0.04), (0.9, -0.04)],
                                 ("body", "position.x"): [(0, 0), (0.55, 0.22), (0.9, 0.22)],
                                 ("head", "rotation"): [(0, 0), (0.2, 14), (0.6, -18), (0.9, -14)],
                                 ("leg_front", "rotation"): [(0, 0), (0.4, 30), (0.9, 20)],
                                 ("arm_back", "rotation"): [(0, 0), (0.4, 120), (0.9, 100)],
                                 ("scarf", "rotation"): [(0, 0), (0.5, -30), (0.9, -60)]},
                     [(0.55, "ActiveDropItemUnitDie")]),
        "appear": clip(0.6, False, {("body", "position.y"): [(0, 1.4), (0.3, 0), (0.6, 0)],
                                    ("body", "scale.y"): [(0, 1.1), (0.3, 1.1), (0.36, 0.82), (0.48, 1.06),
                                                          (0.6, 1)],
                                    ("body", "scale.x"): [(0, 0.92), (0.3, 0.92), (0.36, 1.12), (0.48, 0.97),
                                                          (0.6, 1)],
                                    ("scarf", "rotation"): [(0, -40), (0.3, -30), (0.6, 0)]},
                       [(0.6, "EndAnimAppearActive")]),
        "hit": clip(0.3, False, {**flash(0.25), ("body", "rotation"): [(0, 0), (0.06, 9), (0.3, 0)],
                                 ("head", "rotation"): [(0, 0), (0.06, 12), (0.3, 0)],
                                 ("body", "position.x"): [(0, 0), (0.06, -0.03), (0.3, 0)]}),
        "attack1": clip(0.3, False, {("body", "position.x"): [(0, 0), (0.05, -0.025), (0.3, 0)],
                                     ("head", "rotation"): [(0, 0), (0.05, 4), (0.3, 0)]},
                        [(0.03, "ActiveAttack"), (0.3, "EndAnimAttackActive")]),
        "charge": clip(0.6, False, {("body", "position.y"): [(0, 0), (0.2, -0.02), (0.6, -0.02)],
                                    ("body", "scale.y"): [(0, 1), (0.2, 0.93), (0.6, 0.93)],
                                    ("body", "rotation"): [(0, 0), (0.2, -8), (0.6, -8)],
                                    ("scarf", "rotation"): [(0, 0), (0.3, 12), (0.6, -6)]},
                       [(0.6, "EndAnimChargeActive")]),
        "disobey": clip(0.8, False, {("body", "rotation"): [(0, 0), (0.2, 24), (0.5, -12), (0.8, 0)],
                                     ("body", "position.y"): [(0, 0.3), (0.3, 0.45), (0.55, 0), (0.8, 0)],
                                     ("arm_back", "rotation"): [(0, 0), (0.3, 150), (0.8, 0)],
                                     ("leg_front", "rotation"): [(0, 0), (0.3, 40), (0.6, 0)]}),
        "idle_onMount": clip(1.2, True, {("leg_front", "rotation"): [(0, 38), (1.2, 38)],
                                         ("leg_back", "rotation"): [(0, -30), (1.2, -30)],
                                         ("body", "position.y"): cycle(1.2, 0, -0.012),
                                         ("scarf", "rotation"): cycle(1.2, 0, -8)}),
        "skill1": clip(0.7, False, {("body", "rotation"): [(0, 0), (0.2, 6), (0.35, -8), (0.7, 0)],
                                    ("arm_back", "rotation"): [(0, 0), (0.2, 130), (0.35, 40), (0.7, 0)],
                                    ("head", "rotation"): [(0, 0), (0.2, 8), (0.35, -6), (0.7, 0)]},
                       [(0.35, "ActiveSkill"), (0.7, "EndAnimSkillActive")]),
        "skill2": clip(0.8, False, {("body", "position.y"): [(0, 0), (0.3, 0.45), (0.5, 0), (0.8, 0)],
                                    ("body", "scale.y"): [(0, 0.9), (0.1, 1.05), (0.5, 0.88), (0.62, 1),
                                                          (0.8, 1)],
                                    ("leg_front", "rotation"): [(0, 0), (0.3, 30), (0.5, 0)],
                                    ("leg_back", "rotation"): [(0, 0), (0.3, -24), (0.5, 0)]},
                       [(0.5, "ActiveSkill"), (0.8, "EndAnimSkillActive")]),
        # A blow taken: the flash, and the hurt sound from the hero's sound player.
        "idle_flash": clip(0.16, False, flash(), [(0, "PlaySFX")], fill=False),
        "run_flash": clip(0.16, False, flash(), [(0, "PlaySFX")], fill=False),
    }
    return clips


BACK_TO = {"hit": "idle", "attack1": "idle", "disobey": "idle", "skill1": "idle", "skill2": "idle",
           "appear": "idle", "idle_flash": "idle", "run_flash": "run"}


def hero_controller(clip_folder, default="idle", tour=None):
    """The hero's states. With a tour (list of (state, normalised time)) each state moves on to the next, for
    the check scene."""
    states = []
    for name in hero_clips():
        st = {"name": name, "clip": "@%s/%s" % (clip_folder, name)}
        trans = []
        if tour:
            names = [n for n, _ in tour]
            if name in names:
                i = names.index(name)
                trans.append({"to": names[(i + 1) % len(names)], "hasExitTime": True, "exitTime": tour[i][1]})
        else:
            if name in BACK_TO:
                trans.append({"to": BACK_TO[name], "hasExitTime": True, "exitTime": 1})
            if name in ("idle", "run"):
                trans.append({"to": name + "_flash", "conditions": [{"parameter": "fxHit", "mode": "if"}]})
        if trans:
            st["transitions"] = trans
        states.append(st)
    return {"defaultState": default, "parameters": [{"name": "fxHit", "type": "trigger"}], "states": states}


FIRE = {17: (0.12, 0.03, 8), 18: (0.16, 0.04, 12), 19: (0.22, 0.05, 6), 24: (0.3, 0.07, 16)}


def gun_clips(gid):
    gx, gy = units.to_world((units.GUN_GRIP[0] - units.HERO_SHOULDER[0], units.GUN_GRIP[1] - units.HERO_SHOULDER[1]))
    length, kick, lift = FIRE[gid]
    idle = {"length": 1.0, "loop": True,
            "curves": [{"path": "Img", "property": "position.x", "keys": [[0, round(gx, 4)]]},
                       {"path": "Img", "property": "rotation", "keys": [[0, 0]]}]}
    fire = {"length": length, "loop": False,
            "curves": [{"path": "Img", "property": "position.x",
                        "keys": [[0, round(gx, 4)], [0.03, round(gx - kick, 4)], [length, round(gx, 4)]]},
                       {"path": "Img", "property": "rotation", "keys": [[0, 0], [0.03, lift], [length, 0]]}],
            # The shot's sound, from the gun's own sound player.
            "events": [{"time": 0, "operation": "PlaySFX", "argument": ""}]}
    return {"idle": idle, "fire": fire}, (round(gx, 4), round(gy, 4))


def gun_controller(gid, tour=False):
    folder = "@Anim/Battle/Guns/gun%d" % gid
    idle = {"name": "idle", "clip": folder + "_idle"}
    fire = {"name": "fire", "clip": folder + "_fire", "transitions": [{"to": "idle", "hasExitTime": True,
                                                                       "exitTime": 1}]}
    out = {"defaultState": "idle", "parameters": [{"name": "triggerFire", "type": "trigger"}],
           "states": [idle, fire]}
    if tour:
        idle["transitions"] = [{"to": "fire", "hasExitTime": True, "exitTime": 0.5 + 0.15 * (gid % 4)}]
    else:
        out["anyState"] = [{"to": "fire", "conditions": [{"parameter": "triggerFire", "mode": "if"}]}]
    return out


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def write_all():
    for name, c in hero_clips().items():
        write_json("%s/Hero/%s.asset.json" % (ANIM, name), c)
    write_json("%s/Hero/hero.asset.json" % ANIM, hero_controller("Anim/Battle/Hero"))
    for gid in units.GUNS:
        clips, _ = gun_clips(gid)
        for name, c in clips.items():
            write_json("%s/Guns/gun%d_%s.asset.json" % (ANIM, gid, name), c)
        write_json("%s/Guns/gun%d.asset.json" % (ANIM, gid), gun_controller(gid))
        write_json("%s/Check/gun%d_tour.asset.json" % (ANIM, gid), gun_controller(gid, tour=True))
    tour = [("appear", 1), ("idle", 1.5), ("run", 4), ("attack1", 1), ("hit", 1), ("skill1", 1), ("skill2", 1),
            ("charge", 1.3), ("disobey", 1), ("idle_onMount", 1.5), ("die", 2.2)]
    write_json("%s/Check/hero_tour.asset.json" % ANIM, hero_controller("Anim/Battle/Hero", "appear", tour))
    aim = hero_clips()["idle"]
    aim["length"] = 2.4
    aim["curves"].append({"path": BODY + "/hand", "property": "rotation",
                          "keys": [[0, 0], [0.6, 28], [1.2, 0], [1.8, -24], [2.4, 0]]})
    write_json("%s/Check/hero_aim_clip.asset.json" % ANIM, aim)
    write_json("%s/Check/hero_aim.asset.json" % ANIM, {"defaultState": "aim", "states": [
        {"name": "aim", "clip": "@Anim/Battle/Check/hero_aim_clip"}]})
    write_json("%s/Check/hero_run.asset.json" % ANIM, hero_controller("Anim/Battle/Hero", "run", [("run", 1)]))
