"""Rigs and clips of the two skeletal zombies: the walker (melee) and the spitter (ranged).

Bone keys add to the setup pose (degrees counter-clockwise, rig units = art units, y up). Key events: "attack"
(the hit or the spit leaves), "skill", "effect", "step" and "sound" (its text names the clip to play: a zombie growls
as each blow or spit leaves and cries out as it falls). Skins: "skin1" is the one the driver restores;
"default" holds the same attachments so that a bare animator draws too; "skin2" is the rank skin (another palette).
"""

import enemy_units
import units
from hero_anims import write_json

ANIM = "resources/Anim/Battle"
EVENTS = {"attack": {}, "skill": {}, "effect": {}, "step": {}, "sound": {}}


def rig(folder, pieces, clips):
    def depth(name):
        parent = pieces[name][2]
        return 0 if parent is None else 1 + depth(parent)

    bones = [{"name": "root"}]
    for name in sorted(pieces, key=depth):
        _, pivot, parent, _ = pieces[name]
        base = pieces[parent][1] if parent else (0, 0)
        bones.append({"name": name, "parent": parent or "root", "x": pivot[0] - base[0], "y": base[1] - pivot[1]})
    slots = [{"name": n, "bone": n, "attachment": n} for n, p in pieces.items() if p[0] is not None]
    def skin(sub=""):
        return {s["name"]: {s["name"]: {"sprite": "Art/Battle/%s/%s%s" % (folder, sub, s["name"])}} for s in slots}

    skins = {"default": skin(), "skin1": skin()}
    for rank in list(units.RANK_SKINS.get(folder, {})) + list(units.UNIT_SKINS.get(folder, {})) + \
            enemy_units.skin_names(folder):
        skins[rank] = skin(rank + "/")
    return {"pixelsPerUnit": units.UNIT_PPU, "bones": bones, "slots": slots,
            "skins": skins, "events": EVENTS, "mix": {"default": 0.12},
            "clips": {name: "Anim/Battle/%s/%s" % (folder, name) for name in clips}}


def rot(*keys):
    return {"rotate": [list(k) for k in keys]}


def move(*keys):
    return {"translate": [list(k) for k in keys]}


def merge(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


def flash(slots, length=0.3):
    return {s: {"color": [[0, "ffffff"], [0.05, "ff8a8a"], [length, "ffffff"]]} for s in slots}


def walker_clips():
    return {
        "idle": {"duration": 1.4, "bones": {
            "torso": rot((0, -2, "smooth"), (0.7, 3, "smooth"), (1.4, -2)),
            "head": rot((0, 0, "smooth"), (0.7, -5, "smooth"), (1.4, 0)),
            "jaw": rot((0, 0, "smooth"), (0.35, -10, "smooth"), (0.7, 0, "smooth"), (1.05, -6, "smooth"), (1.4, 0)),
            "arm_front": rot((0, -4, "smooth"), (0.7, 6, "smooth"), (1.4, -4)),
            "arm_back": rot((0, 5, "smooth"), (0.7, -4, "smooth"), (1.4, 5)),
            "hip": move((0, 0, 0, "smooth"), (0.7, 0, -3, "smooth"), (1.4, 0, 0))}},
        "run": {"duration": 0.8, "bones": {
            "hip": move((0, 0, 0, "smooth"), (0.2, 0, 7, "smooth"), (0.4, 0, 0, "smooth"), (0.6, 0, 7, "smooth"),
                        (0.8, 0, 0)),
            "torso": rot((0, -4, "smooth"), (0.4, -9, "smooth"), (0.8, -4)),
            "head": rot((0, 3, "smooth"), (0.4, -5, "smooth"), (0.8, 3)),
            "jaw": rot((0, 0, "smooth"), (0.3, -14, "smooth"), (0.6, 0)),
            "arm_front": rot((0, -8, "smooth"), (0.4, 8, "smooth"), (0.8, -8)),
            "arm_back": rot((0, 10, "smooth"), (0.4, -8, "smooth"), (0.8, 10)),
            "leg_front": rot((0, 26, "smooth"), (0.4, -24, "smooth"), (0.8, 26)),
            "leg_back": rot((0, -24, "smooth"), (0.4, 26, "smooth"), (0.8, -24))},
            "events": [[0.1, "step"], [0.5, "step"]]},
        "hit": {"duration": 0.35, "bones": {
            "torso": rot((0, 0), (0.06, 14, "smooth"), (0.35, 0)),
            "head": rot((0, 0), (0.06, 16, "smooth"), (0.35, 0)),
            "jaw": rot((0, 0), (0.06, -20, "smooth"), (0.35, 0)),
            "hip": move((0, 0, 0), (0.06, -10, 0, "smooth"), (0.35, 0, 0))},
            "slots": flash(["torso", "head", "jaw", "arm_front", "arm_back"])},
        "die": {"duration": 1.0, "bones": {
            "root": merge(rot((0, 0), (0.15, -8, "smooth"), (0.55, 88, [0.5, 0, 0.8, 1.3]), (1.0, 88)),
                          move((0, 0, 0), (0.55, -20, 22), (1.0, -20, 22))),
            "head": rot((0, 0), (0.3, 20, "smooth"), (0.7, -10)),
            "jaw": rot((0, 0), (0.3, -30, "smooth"), (1.0, -30)),
            "arm_front": rot((0, 0), (0.4, 70, "smooth"), (1.0, 50)),
            "arm_back": rot((0, 0), (0.4, 60, "smooth"), (1.0, 40)),
            "leg_front": rot((0, 0), (0.5, 30, "smooth"), (1.0, 20))},
            "slots": flash(["torso", "head"], 0.25)},
        "die2": {"duration": 1.1, "bones": {
            "root": merge(rot((0, 0), (0.2, 10, "smooth"), (0.65, -86, [0.5, 0, 0.8, 1.3]), (1.1, -86)),
                          move((0, 0, 0), (0.65, 30, 18), (1.1, 30, 18))),
            "head": rot((0, 0), (0.35, -20, "smooth"), (0.8, 25), (1.1, 20)),
            "jaw": rot((0, 0), (0.4, -34), (1.1, -34)),
            "arm_front": rot((0, 0), (0.5, -80, "smooth"), (1.1, -70)),
            "arm_back": rot((0, 0), (0.5, -70, "smooth"), (1.1, -60)),
            "leg_back": rot((0, 0), (0.5, -30, "smooth"), (1.1, -20))},
            "slots": flash(["torso", "head"], 0.25)},
        "attack1": {"duration": 0.9, "bones": {
            "torso": rot((0, 0, "smooth"), (0.3, 10, [0.6, 0, 0.9, 1]), (0.45, -14, "smooth"), (0.9, 0)),
            "head": rot((0, 0, "smooth"), (0.3, 8), (0.45, -10, "smooth"), (0.9, 0)),
            "jaw": rot((0, 0, "smooth"), (0.3, -28, "stepped"), (0.45, 0, "smooth"), (0.9, 0)),
            "arm_front": rot((0, 0, "smooth"), (0.3, -48, [0.7, 0, 1, 1]), (0.45, 32, "smooth"), (0.9, 0)),
            "arm_back": rot((0, 0, "smooth"), (0.3, -40), (0.45, 26, "smooth"), (0.9, 0)),
            "leg_front": rot((0, 0), (0.45, 10, "smooth"), (0.9, 0))},
            "events": [[0.45, "attack"], [0.45, "effect"]]},
        "attack2": {"duration": 1.0, "bones": {
            "torso": rot((0, 0), (0.22, 8), (0.35, -10), (0.55, 8), (0.7, -12, "smooth"), (1.0, 0)),
            "arm_front": rot((0, 0), (0.22, 70), (0.35, -30), (0.55, 20), (0.7, -40, "smooth"), (1.0, 0)),
            "arm_back": rot((0, 0), (0.22, -20), (0.35, 20), (0.55, 70), (0.7, -30, "smooth"), (1.0, 0)),
            "jaw": rot((0, 0), (0.35, -22), (0.55, 0), (0.7, -22), (1.0, 0)),
            "head": rot((0, 0), (0.35, -6), (0.7, -8), (1.0, 0))},
            "events": [[0.35, "attack"], [0.7, "attack"]]},
        "attack3": {"duration": 1.0, "bones": {
            "hip": move((0, 0, 0), (0.35, -14, -6, "smooth"), (0.5, 34, 0, "smooth"), (1.0, 0, 0)),
            "torso": rot((0, 0), (0.35, 14, "smooth"), (0.5, -22, "smooth"), (1.0, 0)),
            "head": rot((0, 0), (0.35, 12), (0.5, -14, "smooth"), (1.0, 0)),
            "jaw": rot((0, 0), (0.35, -36, "stepped"), (0.5, 0, "smooth"), (1.0, 0)),
            "arm_front": rot((0, 0), (0.35, 30), (0.5, -10, "smooth"), (1.0, 0))},
            "events": [[0.5, "attack"], [0.5, "effect"]]},
        "skill1": {"duration": 1.2, "bones": {
            "torso": rot((0, 0, "smooth"), (0.4, 14, "smooth"), (0.9, 10, "smooth"), (1.2, 0)),
            "head": rot((0, 0, "smooth"), (0.4, 22, "smooth"), (0.9, 18, "smooth"), (1.2, 0)),
            "jaw": rot((0, 0), (0.4, -40), (0.9, -40, "smooth"), (1.2, 0)),
            "arm_front": rot((0, 0, "smooth"), (0.4, 110, "smooth"), (0.9, 100, "smooth"), (1.2, 0)),
            "arm_back": rot((0, 0, "smooth"), (0.4, 95, "smooth"), (0.9, 90, "smooth"), (1.2, 0))},
            "events": [[0.6, "skill"], [0.6, "effect"]]},
        "skill2": {"duration": 1.5, "bones": {
            # the throw: a long wind-up with the bundle far behind the head, the whip, and a slow recovery
            "hip": move((0, 0, 0, "smooth"), (0.55, -16, -8, [0.6, 0, 0.9, 1]), (0.68, 26, 0, "smooth"), (1.5, 0, 0)),
            "torso": rot((0, 0, "smooth"), (0.55, 20, [0.6, 0, 0.9, 1]), (0.68, -24, "smooth"), (1.0, -16, "smooth"),
                         (1.5, 0)),
            "head": rot((0, 0, "smooth"), (0.55, 14), (0.68, -12, "smooth"), (1.5, 0)),
            "jaw": rot((0, 0), (0.55, -30, "stepped"), (0.68, -6, "smooth"), (1.5, 0)),
            "arm_front": rot((0, 0, "smooth"), (0.55, 150, [0.7, 0, 1, 1]), (0.68, -30, "smooth"),
                             (1.0, -20, "smooth"), (1.5, 0)),
            "arm_back": rot((0, 0, "smooth"), (0.55, -50), (0.68, 40, "smooth"), (1.5, 0)),
            "leg_front": rot((0, 0), (0.55, -10, "smooth"), (0.68, 18, "smooth"), (1.5, 0))},
            "events": [[0.68, "skill"], [0.68, "effect"]]},
    }


def spitter_clips():
    return {
        "idle": {"duration": 1.6, "bones": {
            "torso": {"scale": [[0, 1, 1, "smooth"], [0.8, 1.03, 0.97, "smooth"], [1.6, 1, 1]]},
            "sacks": {"scale": [[0, 1, 1, "smooth"], [0.5, 1.08, 1.08, "smooth"], [1.1, 0.96, 0.96, "smooth"],
                                [1.6, 1, 1]]},
            "head": rot((0, 0, "smooth"), (0.8, -4, "smooth"), (1.6, 0)),
            "arm_front": rot((0, 0, "smooth"), (0.8, 6, "smooth"), (1.6, 0)),
            "arm_back": rot((0, 0, "smooth"), (0.8, -6, "smooth"), (1.6, 0))}},
        "run": {"duration": 0.9, "bones": {
            "hip": move((0, 0, 0, "smooth"), (0.225, 0, 8, "smooth"), (0.45, 0, 0, "smooth"), (0.675, 0, 8, "smooth"),
                        (0.9, 0, 0)),
            "torso": rot((0, -6, "smooth"), (0.45, 6, "smooth"), (0.9, -6)),
            "head": rot((0, 4, "smooth"), (0.45, -4, "smooth"), (0.9, 4)),
            "sacks": rot((0, 4, "smooth"), (0.45, -6, "smooth"), (0.9, 4)),
            "leg_front": rot((0, 24, "smooth"), (0.45, -22, "smooth"), (0.9, 24)),
            "leg_back": rot((0, -22, "smooth"), (0.45, 24, "smooth"), (0.9, -22)),
            "arm_front": rot((0, 14, "smooth"), (0.45, -14, "smooth"), (0.9, 14)),
            "arm_back": rot((0, -12, "smooth"), (0.45, 12, "smooth"), (0.9, -12))},
            "events": [[0.1, "step"], [0.55, "step"]]},
        "hit": {"duration": 0.35, "bones": {
            "torso": merge(rot((0, 0), (0.06, 10, "smooth"), (0.35, 0)),
                           {"scale": [[0, 1, 1], [0.06, 0.92, 1.08, "smooth"], [0.35, 1, 1]]}),
            "head": rot((0, 0), (0.06, 14, "smooth"), (0.35, 0))},
            "slots": flash(["torso", "head", "sacks", "arm_front", "arm_back"])},
        "die": {"duration": 1.0, "bones": {
            "root": merge(rot((0, 0), (0.15, -6, "smooth"), (0.55, 84, [0.5, 0, 0.8, 1.3]), (1.0, 84)),
                          move((0, 0, 0), (0.55, -30, 30), (1.0, -30, 30))),
            "head": rot((0, 0), (0.3, 20, "smooth"), (0.8, -6)),
            "arm_front": rot((0, 0), (0.5, 60, "smooth"), (1.0, 50))},
            "slots": flash(["torso", "head"], 0.25)},
        "die2": {"duration": 1.1, "bones": {
            "sacks": {"scale": [[0, 1, 1], [0.35, 1.45, 1.45, "stepped"], [0.4, 1, 1]]},
            "torso": {"scale": [[0, 1, 1], [0.35, 1.12, 1.08], [0.55, 1.2, 0.55, "smooth"], [1.1, 1.25, 0.5]]},
            "head": merge(rot((0, 0), (0.35, 12), (0.7, -40), (1.1, -50)),
                          move((0, 0, 0), (0.35, 0, 10), (0.7, 30, -70), (1.1, 36, -96))),
            "arm_front": rot((0, 0), (0.6, 80), (1.1, 90)),
            "arm_back": rot((0, 0), (0.6, -70), (1.1, -80))},
            "slots": merge(flash(["torso", "head"], 0.3), {"sacks": {"attachment": [[0, "sacks"], [0.4, None]]}})},
        "attack1": {"duration": 1.0, "bones": {
            "head": rot((0, 0, "smooth"), (0.42, 24, [0.6, 0, 0.9, 1]), (0.55, -18, "smooth"), (1.0, 0)),
            "torso": merge(rot((0, 0, "smooth"), (0.42, 8), (0.55, -10, "smooth"), (1.0, 0)),
                           {"scale": [[0, 1, 1], [0.42, 1.06, 0.95], [0.55, 0.94, 1.06, "smooth"], [1.0, 1, 1]]}),
            "sacks": {"scale": [[0, 1, 1], [0.42, 1.15, 1.15], [0.55, 0.85, 0.85, "smooth"], [1.0, 1, 1]]},
            "arm_front": rot((0, 0), (0.42, 30), (0.55, -20, "smooth"), (1.0, 0))},
            "events": [[0.55, "attack"], [0.55, "effect"]]},
        "attack2": {"duration": 0.8, "bones": {
            "arm_back": rot((0, 0), (0.25, 60, [0.6, 0, 0.9, 1]), (0.38, -40, "smooth"), (0.8, 0)),
            "torso": rot((0, 0), (0.25, 10), (0.38, -10, "smooth"), (0.8, 0)),
            "head": rot((0, 0), (0.25, 8), (0.38, -8, "smooth"), (0.8, 0))},
            "events": [[0.38, "attack"]]},
        "reload": {"duration": 0.8, "bones": {
            "sacks": {"scale": [[0, 1, 1, "smooth"], [0.4, 1.3, 1.3, "smooth"], [0.8, 1, 1]]},
            "head": rot((0, 0, "smooth"), (0.3, -10, "smooth"), (0.5, 6, "smooth"), (0.8, 0)),
            "torso": {"scale": [[0, 1, 1, "smooth"], [0.4, 0.96, 1.05, "smooth"], [0.8, 1, 1]]}}},
        "skill1": {"duration": 1.2, "bones": {
            "head": rot((0, 0, "smooth"), (0.45, 28, "smooth"), (0.6, -16), (0.8, -12), (1.2, 0)),
            "sacks": {"scale": [[0, 1, 1], [0.45, 1.35, 1.35], [0.6, 0.8, 0.8], [1.2, 1, 1]]},
            "arm_front": rot((0, 0), (0.45, 100, "smooth"), (1.2, 0)),
            "arm_back": rot((0, 0), (0.45, 90, "smooth"), (1.2, 0))},
            "events": [[0.6, "skill"], [0.6, "effect"]]},
        "skill2": {"duration": 1.6, "bones": {
            # rears back while the blisters swell, then retches three times, the last the hardest, and sags
            "head": rot((0, 0, "smooth"), (0.45, 30, [0.6, 0, 0.9, 1]), (0.55, -18), (0.7, -4), (0.8, -20),
                        (0.95, -6), (1.05, -26, "smooth"), (1.6, 0)),
            "torso": merge(rot((0, 0, "smooth"), (0.45, 10), (0.55, -8), (0.8, -10), (1.05, -14, "smooth"),
                               (1.6, 0)),
                           {"scale": [[0, 1, 1], [0.45, 1.08, 0.94], [0.55, 0.95, 1.05], [0.7, 1.02, 0.98],
                                      [0.8, 0.95, 1.05], [0.95, 1.02, 0.98], [1.05, 0.92, 1.08, "smooth"],
                                      [1.6, 1, 1]]}),
            "sacks": {"scale": [[0, 1, 1], [0.45, 1.4, 1.4], [0.55, 1.2, 1.2], [0.8, 1.05, 1.05], [1.05, 0.8, 0.8],
                                [1.6, 1, 1]]},
            "arm_front": rot((0, 0), (0.45, 40, "smooth"), (0.55, -30), (1.05, -40, "smooth"), (1.6, 0)),
            "arm_back": rot((0, 0), (0.45, -30, "smooth"), (0.55, 30), (1.05, 40, "smooth"), (1.6, 0))},
            "events": [[0.55, "skill"], [0.55, "effect"], [0.8, "skill"], [1.05, "skill"], [1.05, "effect"]]},
    }


def sound(time, clip):
    return [time, "sound", {"string": clip}]


def with_sounds(clips):
    """Adds the voice: zombie_attack on every "attack" key of the attack clips, zombie_death as a death starts."""
    for name, c in clips.items():
        if name.startswith("attack"):
            c["events"] = c["events"] + [sound(e[0], "zombie_attack") for e in c["events"] if e[1] == "attack"]
        elif name.startswith("die"):
            c["events"] = c.get("events", []) + [sound(0.05, "zombie_death")]
        if "events" in c:
            c["events"].sort(key=lambda e: e[0])
    return clips


def write_all():
    for folder, pieces, clips in (("Walker", units.WALKER, with_sounds(walker_clips())),
                                  ("Spitter", units.SPITTER, with_sounds(spitter_clips()))):
        for name, c in clips.items():
            write_json("%s/%s/%s.clip.json" % (ANIM, folder, name), c)
        write_json("%s/%s/%s.rig.json" % (ANIM, folder, folder.lower()), rig(folder, pieces, clips))
