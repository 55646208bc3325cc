"""Shapes world 1 into a run: normal stages, a rest stage with the armory just before the last stage, and boss
stages that pay the boss box. Rewrites the mode, waves and doors of the stage files it names and leaves the
rest of each file as it is. Run from the repository root."""

import copy
import json

MAP = "resources/Datas/Map/stage%d.json"
MODE_NORMAL, MODE_REST, MODE_BOSS = 4, 5, 6


def load(stage):
    with open(MAP % stage) as f:
        return json.load(f)


def save(stage, data):
    with open(MAP % stage, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


def door(kind, x, y, w=1.0, h=1.4):
    return {"type": kind, "isOpen": True, "position": {"x": x, "y": y, "z": y + 500.0}, "size": {"x": w, "y": h},
            "listRdMoveStage": [], "dkOpen": [], "dkClose": [], "sizeHalf": {"x": w / 2, "y": h / 2}}


def player_door():
    return door(1, -7.0, -2.0, 1.0, 1.0)


def normal_from(source, stage, name, level_step):
    """A normal stage: the waves of another one, its enemies a few levels up."""
    data = load(stage)
    data["typeModeGame"] = MODE_NORMAL
    data["name"] = name
    data["waves"] = copy.deepcopy(load(source)["waves"])
    for wave in data["waves"]:
        for enemy in wave["listEnemys"]:
            enemy["level"] += level_step
    data["listDoor"] = [player_door()]
    save(stage, data)


def rest(stage, name):
    """A rest stage: no waves; the exit door is open from the start and the armory offers its two abilities."""
    data = load(stage)
    data["typeModeGame"] = MODE_REST
    data["name"] = name
    data["waves"] = []
    data["listEventWaves"] = []
    data["listTriggerWaves"] = []
    data["listDoor"] = [player_door(), door(4, 1.5, -3.0, 1.4, 1.2), door(3, 8.5, -1.0)]
    save(stage, data)


def main():
    normal_from(103, 104, "1-4", 1)
    save(108, dict(load(108), typeModeGame=MODE_BOSS))
    rest(109, "1-9")
    save(110, dict(load(110), typeModeGame=MODE_BOSS))


if __name__ == "__main__":
    main()
