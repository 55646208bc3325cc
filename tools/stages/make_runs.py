"""Writes every world of the campaign as a run: its stage files (resources/Datas/Map/stageN.json) and its world
file (resources/Datas/WorldMap/worldN.json). A run draws its stages from groups larger than their draws, so two
runs differ; each world ends on a rest stage with the armory and then its boss. Every door and spawn strip is
checked against the path grid of its background, so nothing stands in a wall or in water.

The tables right below are the difficulty of the campaign: tune them and rerun this script from the
repository root. Unit levels are carried into the battle, which scales a campaign stage's units by its bonus row
and not by their level; health and attack added per unit and the per-run bonus rows are what make a stage harder.
Every stage alone must stay within what a new profile's hero clears (the bot plays each one twice in the
play_stage_* tests); a whole run grows harder through its bonus rows."""

import json
import sys

# Units by kind.
WALKER, SPITTER, BLOATER, RUNNER, BRUTE, FLYER, CALLER, CRAWLER, BURNING, ACID = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10

# stage: (level, units added to every entry of a light kind, health added to every unit, attack added to every unit)
# 409, 410 and 412 add less than their neighbours: with more, a new hero's gear no longer clears them at the second
# row (410 with two more attack: 6 of seeds 1-12).
DIFFICULTY = {
    101: (1, 0, 0, 0), 102: (1, 0, 0, 0), 103: (2, 2, 0, 0), 104: (3, 1, 0, 0), 105: (2, 1, 0, 0),
    106: (3, 1, 0, 0), 107: (3, 1, 0, 0), 108: (3, 0, 0, 0), 109: (1, 0, 0, 0), 110: (5, 0, 0, 0),

    201: (6, 0, 5, 0), 202: (6, 0, 5, 0), 203: (7, 0, 7, 1), 204: (7, 0, 7, 1), 205: (7, 0, 7, 1),
    206: (8, 0, 10, 1), 207: (8, 0, 10, 1), 208: (8, 0, 10, 1), 209: (9, 0, 12, 2), 210: (9, 0, 12, 2),
    211: (9, 0, 12, 2), 212: (9, 0, 12, 2), 213: (1, 0, 0, 0), 214: (9, 0, 0, 0),

    301: (11, 0, 0, 0), 302: (11, 0, 0, 0), 303: (12, 0, 0, 0), 304: (12, 0, 0, 0), 305: (12, 0, 0, 0),
    306: (13, 0, 0, 0), 307: (13, 0, 0, 0), 308: (13, 0, 0, 0), 309: (14, 1, 20, 3), 310: (14, 0, 20, 3),
    311: (14, 0, 20, 3), 312: (14, 1, 20, 3), 313: (15, 1, 20, 3), 314: (1, 0, 0, 0), 315: (15, 0, 0, 0),

    401: (16, 0, 0, 0), 402: (16, 0, 0, 0), 403: (17, 0, 0, 0), 404: (16, 0, 0, 0), 405: (17, 0, 0, 0),
    406: (18, 0, 25, 6), 407: (18, 0, 25, 6), 408: (18, 0, 25, 6), 409: (19, 2, 20, 3), 410: (19, 2, 40, 5),
    411: (19, 2, 40, 7), 412: (19, 2, 35, 3), 413: (20, 1, 40, 7), 414: (1, 0, 0, 0), 415: (20, 0, 0, 0),
}

# boss stage: (health, attack) added to its boss alone; the stage's own columns apply to the others. A world's
# boss meets its run's last bonus row, so its own numbers are set against that row: a hero who only stands lasts
# a while, a steered one beats it at the gear the worlds before paid for. That row lies below the rest stage's, so
# the waves before a boss are lighter than the run's middle and a run is not lost mostly at its boss.
BOSS_ADDED = {108: (0, 0), 110: (-550, 2), 207: (0, 0), 208: (0, 0), 214: (-1240, -24), 307: (0, 0), 308: (0, 0),
              315: (-1150, -18), 407: (0, 0), 408: (0, 0), 415: (-2300, -14)}

# world: enemy bonus by position in the run, (attack, health) fractions added; one row per stage of the run. The
# enemies' factors (1 + bonus) rise at most 1.35 times from a stage to the next, so a run climbs without a step;
# the second row stays mild, since a stage tried alone is played once more at that row and must stay clearable.
# World 4 starts its climb from a higher second row, which its stages still clear with a new hero's gear: the
# middle of its run then asks more than the bayou's, so a hero who has just cleared the bayou is not through the
# last world at his first try. The bayou climbs near the full rise from its third stage to its last fighting one;
# the spender's lost runs there still end over the last three fighting stages, not mostly at one.
# Later stages of a run are made harder by their own columns in DIFFICULTY instead: one more light unit an entry
# and a little health, which a new hero's gun still kills in a shot at the first two rows while the run's later
# rows multiply it. In world 1 the extra walkers reach a hero who only stands; one who steers outruns them. There
# attack climbs ahead of health: the walkers that reach a hero who stands hit hard from the second stage on, while
# the health that a steering hero must shoot through grows slowly.
MOST_RISE = 1.35
BONUS = {
    1: [(0.0, 0.0), (0.3, 0.2), (0.6, 0.2), (0.9, 0.6), (1.0, 0.8), (1.1, 1.0), (1.2, 1.2), (1.25, 1.4),
        (1.3, 1.55), (1.3, 1.7)],
    2: [(0.0, 0.0), (0.05, 0.1), (0.41, 0.48), (0.9, 0.99), (1.55, 1.68), (2.4, 2.61), (3.2, 3.87), (4.3, 5.4),
        (5.3, 6.6), (5.5, 7.0), (2.6, 3.8)],
    3: [(0.0, 0.0), (0.05, 0.1), (0.4, 0.45), (0.85, 0.95), (1.45, 1.6), (2.25, 2.45), (3.05, 3.3), (4.45, 4.8),
        (6.3, 6.8), (8.8, 9.2), (10.3, 10.5), (3.0, 3.5)],
    4: [(0.0, 0.0), (0.2, 0.25), (0.62, 0.68), (1.18, 1.26), (1.94, 2.05), (2.96, 3.11), (4.34, 4.54), (6.2, 6.47),
        (8.72, 9.08), (12.12, 12.6), (16.5, 17.22), (5.5, 6.5)],
}

# world: (a light kind's entry in a normal wave holds this many times its written amount, the gaps between units
# of every normal wave are this many times their written length, and a light unit keeps these shares of its
# kind's health and attack). A fight is a press of weak bodies the hero shoots his way through; the heavy kinds
# (bloater, brute, caller, acid spitter) and the bosses keep their written numbers. The acid spitter shoots from
# behind the crowd, where the gun, which takes the nearest enemy, reaches it last: its poison is what a crowded
# stage of worlds 3 and 4 costs the hero most, so those worlds crowd a little less.
CROWD = {1: (2.0, 0.6, 0.7, 1.0), 2: (2.0, 0.6, 0.65, 1.0), 3: (1.7, 0.7, 0.55, 0.5), 4: (1.7, 0.7, 0.55, 0.5)}
LIGHT = {WALKER, SPITTER, RUNNER, FLYER, CRAWLER, BURNING}

# world: (the kinds that climb the fence, the stage times in seconds at which they come, units over each gap).
# A surge climbs over every gap of the fence at once, beside the waves from the sides. The frontier has one: its
# walkers come in numbers from the sides, and a second line dropping from the fence boxes in a hero who steers.
FENCE = {1: ((WALKER,), (10.0,), 1), 2: ((WALKER, RUNNER), (10.0, 24.0), 1),
         3: ((FLYER, WALKER), (12.0,), 1), 4: ((RUNNER, BURNING), (12.0,), 1)}
SURGE_GAP = 1.2

MAP = "resources/Datas/Map/stage%d.json"
WORLD = "resources/Datas/WorldMap/world%d.json"
GRID = "resources/Datas/Pathfinding/Pathfinding_%d.json"
ENEMIES = "resources/Data/Enemies.json"
MODE_NORMAL, MODE_REST, MODE_BOSS = 4, 5, 6
ZOMBIE = 3

# The boss of each world, the unit that ends its run: the brute, then the three bosses drawn for their worlds.
BOSS = {1: 23, 2: 24, 3: 25, 4: 26}

# Surfaces and the built-in spots where a start surface lies (10 to 17: x along the lower half of the field).
OIL, FIRE, SMALL_FIRE, WATER, ICE, SMOKE, LIGHTNING, THUNDER, MEDKIT = 1, 2, 3, 4, 5, 6, 7, 8, 9
SPOT = {10: (1.89, -2.03), 11: (4.48, -2.03), 12: (-0.52, -2.03), 13: (-3.47, -2.03), 14: (0.2, -2.75),
        15: (2.66, -2.75), 16: (4.54, -2.6), 17: (-8.27, -2.6)}

# Spawn strips: 1 along the right edge, 2 along the left edge; 4 to 9 are gaps in the fence at the back, where
# event waves climb over (the spawn queue stands a unit at a strip's middle, so each gap is a strip of its own).
# The gaps stand left of the rock in the top-right corner, under the pause button; gap 9 lies between 6 and 7.
RIGHT, LEFT = 1, 2
FENCE_GAPS = {4: -6.5, 5: -3.5, 6: -0.5, 7: 2.5, 8: 5.0, 9: 1.0}
STRIPS = [(RIGHT, 9.0, -2.0, 0.8, 1.8), (LEFT, -9.0, -1.0, 0.8, 6.6)] + [
    (gap, x, 2.75, 0.8, 0.4) for gap, x in FENCE_GAPS.items()]
# The hero walks in here; a rest stage's armory and exit stand where its background leaves them room.
PLAYER_DOOR = (-7.0, -2.0)
REST_DOORS = {1: ((1.5, -3.0), (8.5, -1.0)), 3: ((0.0, -3.5), (8.5, -1.0)), 4: ((1.5, -0.5), (8.5, -1.0)),
              5: ((0.5, -1.5), (8.5, -1.0)), 6: ((1.5, -2.0), (8.5, -1.0)), 7: ((1.0, -0.5), (8.5, -1.0)),
              8: ((0.0, -1.0), (8.5, -1.0))}


def vec2(x, y):
    return {"x": float(x), "y": float(y)}


def vec3(x, y, z):
    return {"x": float(x), "y": float(y), "z": float(z)}


def no_spot():
    return {"id": 0, "type": 0, "pos": vec3(0, 0, 0), "sizeRd": vec2(0, 0), "sizeRdHalf": vec2(0, 0)}


def strip(spawn_id, x, y, w, h):
    return {"id": spawn_id, "type": 2, "pos": vec3(x, y, y + 500.0), "sizeRd": vec2(w, h),
            "sizeRdHalf": vec2(w / 2, h / 2)}


def door(kind, x, y, w=1.0, h=1.4):
    return {"type": kind, "isOpen": True, "position": vec3(x, y, y + 500.0), "size": vec2(w, h),
            "listRdMoveStage": [], "dkOpen": [], "dkClose": [], "sizeHalf": vec2(w / 2, h / 2)}


def condition(kind, value, wave):
    return {"type": kind, "value": float(value), "indexWaveTrigger": wave}


DIE, HP_SHARE = 1, 2


def unit(kind, amount, delay, at, level=0, boss=False, triggers=(), talk=""):
    """One wave entry; level is added to the stage's level. triggers: (DIE or HP_SHARE, value, trigger wave)."""
    return {"kind": kind, "amount": amount, "delay": delay, "at": at, "level": level, "boss": boss,
            "triggers": list(triggers), "talk": talk}


def wave(kind, delay, entries, first=0.0):
    """kind 1 starts after its delay, kind 2 once the field is also clear; event waves: delay is the stage time."""
    return {"kind": kind, "delay": delay, "first": first, "entries": entries}


def kind_stats(kind, cache={}):
    """A kind's own health and attack, from the enemy table that the battle sets its units up from (the unit
    definitions' own numbers are overwritten by it)."""
    if not cache:
        with open(ENEMIES) as f:
            cache.update({row["id"]: (row["hp"], row["atk"]) for row in json.load(f)})
    return cache[kind]


def crowd(e, stage_id, normal):
    """The entry's amount, gap, and health and attack added, in the crowd of its world. Only normal waves are
    crowded: an event or trigger wave stands every unit at one point, so more of them would come as one clump."""
    more, gaps, hp_share, atk_share = CROWD[stage_id // 100]
    light = e["kind"] in LIGHT and not e["boss"]
    if not light or not (normal or e.get("crowded")):
        return e["amount"], e["delay"] * (gaps if normal else 1.0), 0, 0
    hp, atk = kind_stats(e["kind"])
    weaker = -int(hp * (1.0 - hp_share) + 0.5), -int(atk * (1.0 - atk_share) + 0.5)
    if e.get("crowded"):
        return (e["amount"], e["delay"]) + weaker
    return (int(e["amount"] * more + 0.5), e["delay"] * gaps) + weaker


def entry_json(e, stage_id, normal):
    level, more, hp, atk = DIFFICULTY[stage_id]
    triggers = [condition(*t) for t in e["triggers"]]
    amount, delay, weaker, softer = crowd(e, stage_id, normal)
    more = more if e["kind"] in LIGHT and not e["boss"] else 0
    return {"id": e["kind"], "amount": amount + more, "delaySpawm": float(round(delay, 3)),
            "indexPosition": e["at"], "typeTag": ZOMBIE, "isBoss": e["boss"], "idSkin": 0,
            "infoPosSpawnCustom": no_spot(), "isFirstTalk": bool(e["talk"]), "contentTalk": e["talk"],
            "timeShowTalk": 2.5 if e["talk"] else 0.0, "rank": 1, "level": level + e["level"],
            "atkAdd": atk + (BOSS_ADDED[stage_id][1] if e["boss"] else softer),
            "hpAdd": BOSS_ADDED[stage_id][0] if e["boss"] else hp + weaker, "speedAdd": 0.0,
            "atkSpeedAdd": 0.0, "luckAdd": 0, "sizeAdd": 0.0,
            "hpSizeAdd": 0.0, "atkSizeAdd": 0.0, "knockbackAdd": 0, "isTriggerWave": bool(triggers),
            "dkTriggerWave": triggers, "isTriggerHelp": False, "dkTriggerHelp": []}


def waves_json(waves, stage_id, normal=False, first_id=0):
    """Normal and event waves are numbered from 0, as the stage editor numbers them (it shows id + 1); trigger
    waves keep ids 1, 2, ..., the positions by which their conditions name them."""
    return [{"id": first_id + i, "typeWave": w["kind"], "delayWave": float(w["delay"]),
             "delaySpawm": float(w["first"]), "listEnemys": [entry_json(e, stage_id, normal) for e in w["entries"]]}
            for i, w in enumerate(waves)]


def surface(kind, spot, longer=0.0):
    return {"id": kind, "level": 1, "indexPosition": spot, "timeHideAdd": float(longer)}


def lightning(every_min, every_max, level=1):
    return {"id": 1, "level": level, "minTime": float(every_min), "maxTime": float(every_max)}


def fence_surges(world_id):
    """Event waves: at each time of the world's surges, its kinds climb over every gap of the fence. They are
    written as the crowd will hold them, so they take no crowd factor."""
    kinds, times, amount = FENCE[world_id]
    return [wave(1, t, [dict(unit(kinds[(n + k) % len(kinds)], amount, SURGE_GAP, gap), crowded=True)])
            for n, t in enumerate(times) for k, gap in enumerate(FENCE_GAPS)]


def stage(stage_id, bg, mode, waves=(), events=(), triggers=(), surfaces=(), weather=()):
    name = "%d-%d" % (stage_id // 100, stage_id % 100)
    if mode != MODE_REST:
        events = list(events) + fence_surges(stage_id // 100)
    doors = [door(1, *PLAYER_DOOR, 1.0, 1.0)]
    if mode == MODE_REST:
        armory, exit_door = REST_DOORS[bg]
        doors += [door(4, *armory, 1.4, 1.2), door(3, *exit_door)]
    return {"id": stage_id, "idBG": bg, "idRoad": 0, "name": name, "typeEffect": 0, "typeModeGame": mode,
            "hpBase": 0, "arrInfoPosSpawn": [strip(*s) for s in STRIPS], "weatherStage": {"weatherInfo": list(weather)},
            "infoArrSurfaceStart": list(surfaces), "listDoor": doors,
            "infoDropItem": {"rateDropGold": 0, "timeRespawnGold": 0.0, "maxIndexDropGold": 0, "rateDropFood": 0,
                             "timeRespawnFood": 0.0, "maxIndexDropFood": 0, "rateDropBonus": 0,
                             "timeRespawnBonus": 0.0, "maxIndexDropBonus": 0},
            "listEnemysStart": [], "waves": waves_json(waves, stage_id, normal=True),
            "listEventWaves": waves_json(events, stage_id),
            "listTriggerWaves": waves_json(triggers, stage_id, first_id=1)}


def rest(stage_id, bg):
    return stage(stage_id, bg, MODE_REST)


# ---- world 1: the frontier (backgrounds 1 and 2); walkers and spitters, a walker of a boss ----

def frontier(stage_id, first, second, third, spitters=(1, 1), bloaters=0):
    """The frontier's three waves: walkers from the right, then walkers from the left with spitters from the right,
    then walkers from the left again with a spitter and, later in the run, bloaters. The left strip lies beside the
    hero's door, so a hero who stays there meets those walkers at once; one who steers outruns them, and the few
    spitters, whose shots the bot never dodges, are what hurts him."""
    last = [unit(SPITTER, spitters[1], 1.5, RIGHT), unit(WALKER, third, 1.0, LEFT)]
    if bloaters:
        last.append(unit(BLOATER, bloaters, 2.0, LEFT))
    return stage(stage_id, 1, MODE_NORMAL, waves=[
        wave(1, 2.0, [unit(WALKER, first, 1.5, RIGHT)]),
        wave(2, 1.0, [unit(WALKER, second, 1.2, LEFT), unit(SPITTER, spitters[0], 1.5, RIGHT)]),
        wave(2, 1.5, last)])


def frontier_boss(stage_id, boss=WALKER, talk="", spitters=(2, 2)):
    """A boss stage of the frontier; the boss walks in from the right, where the first waves came from."""
    return stage(stage_id, 1, MODE_BOSS, waves=[
        wave(1, 2.0, [unit(WALKER, 4, 1.2, RIGHT), unit(SPITTER, spitters[0], 1.5, LEFT)]),
        wave(2, 2.0, [unit(SPITTER, spitters[1], 1.0, LEFT), unit(boss, 1, 0.5, RIGHT, level=2, boss=True, talk=talk)])])


def world1():
    stages = [frontier(101, 3, 2, 3, spitters=(2, 1)), frontier(102, 7, 6, 7), frontier(103, 7, 6, 7),
              frontier(104, 7, 6, 7, bloaters=1), frontier(105, 7, 6, 7, bloaters=2),
              frontier(106, 7, 6, 7, bloaters=2), frontier(107, 7, 7, 7, bloaters=2),
              frontier_boss(108, spitters=(1, 1)), rest(109, 1), frontier_boss(110, BOSS[1], "This farm is mine!")]
    groups = [[101], [102, 103], [104], [105, 106, 107], [108], [109], [110]]
    pools = [(1, 1), (2, 2), (3, 1), (4, 3), (5, 1), (6, 1), (7, 1)]
    return stages, groups, pools


# ---- world 2: the canyon mine (backgrounds 3 and 4); lamp oil on the floor and sparks that light it ----

def mine_oil(*spots, longer=45.0):
    return [surface(OIL, s, longer) for s in spots]


def world2():
    boss = BOSS[2]
    stages = [
        stage(201, 3, MODE_NORMAL, surfaces=mine_oil(10, 15), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.2, RIGHT)]),
            wave(2, 1.0, [unit(WALKER, 3, 1.0, LEFT), unit(BLOATER, 1, 1.5, RIGHT)]),
            wave(2, 1.5, [unit(SPITTER, 2, 1.2, RIGHT), unit(WALKER, 4, 0.8, LEFT)])]),
        stage(202, 4, MODE_NORMAL, surfaces=mine_oil(10, 14), waves=[
            wave(1, 2.0, [unit(WALKER, 3, 1.0, LEFT), unit(RUNNER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BLOATER, 2, 1.5, RIGHT), unit(WALKER, 3, 1.0, LEFT)]),
            wave(2, 1.5, [unit(RUNNER, 3, 0.8, RIGHT), unit(SPITTER, 2, 1.2, LEFT)])]),
        # A burning cart: a spark in the oil at the start, and bloaters rolling in on the stage clock.
        stage(203, 3, MODE_NORMAL, surfaces=mine_oil(10, 11, 15) + [surface(SMALL_FIRE, 11)], waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, RIGHT), unit(SPITTER, 1, 1.0, LEFT)]),
            wave(2, 1.0, [unit(RUNNER, 3, 0.8, LEFT), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 1.5, [unit(BLOATER, 2, 1.5, RIGHT), unit(SPITTER, 2, 1.2, LEFT), unit(WALKER, 3, 0.8, RIGHT)])],
            events=[wave(1, 9.0, [unit(BLOATER, 2, 1.2, LEFT)])]),
        # The foreman: an armoured brute that calls the shift when it is hurt.
        stage(204, 4, MODE_NORMAL, surfaces=mine_oil(12, 15), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT, triggers=[(HP_SHARE, 0.5, 1)]), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 1.5, [unit(SPITTER, 2, 1.2, LEFT), unit(RUNNER, 3, 0.8, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 3, 0.4, LEFT)])]),
        stage(205, 3, MODE_NORMAL, surfaces=mine_oil(14, 15, 11), waves=[
            wave(1, 2.0, [unit(RUNNER, 4, 0.8, RIGHT)]),
            wave(2, 1.0, [unit(WALKER, 4, 1.0, LEFT), unit(SPITTER, 2, 1.5, RIGHT)]),
            wave(2, 1.0, [unit(BLOATER, 2, 1.2, LEFT), unit(RUNNER, 3, 0.6, RIGHT)]),
            wave(2, 1.5, [unit(CRAWLER, 4, 0.8, RIGHT), unit(SPITTER, 2, 1.2, LEFT)])]),
        stage(206, 4, MODE_NORMAL, surfaces=mine_oil(10, 13) + [surface(FIRE, 13)], waves=[
            wave(1, 2.0, [unit(WALKER, 3, 1.0, RIGHT), unit(BLOATER, 1, 1.0, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, LEFT), unit(SPITTER, 2, 1.2, RIGHT)]),
            wave(2, 1.5, [unit(RUNNER, 4, 0.6, RIGHT), unit(WALKER, 4, 0.8, LEFT)])],
            events=[wave(1, 7.0, [unit(RUNNER, 2, 0.5, RIGHT)]), wave(1, 14.0, [unit(RUNNER, 2, 0.5, LEFT)])]),
        # The shift boss: an armoured brute leads the stage and pays the boss box.
        stage(207, 3, MODE_BOSS, surfaces=mine_oil(11, 15), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, RIGHT), unit(BLOATER, 2, 1.2, LEFT)]),
            wave(2, 1.5, [unit(SPITTER, 2, 1.0, LEFT), unit(BRUTE, 1, 0.5, RIGHT, level=2, boss=True,
                                                            talk="Back to work!")]),
            wave(2, 1.0, [unit(RUNNER, 4, 0.6, LEFT), unit(WALKER, 3, 0.8, RIGHT)])]),
        stage(208, 4, MODE_BOSS, surfaces=mine_oil(10, 15), waves=[
            wave(1, 2.0, [unit(RUNNER, 3, 0.8, LEFT), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 1.5, [unit(BRUTE, 1, 0.5, LEFT, level=2, boss=True, triggers=[(HP_SHARE, 0.4, 1)]),
                          unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BLOATER, 2, 1.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 2, 0.4, RIGHT), unit(RUNNER, 2, 0.4, LEFT)])]),
        stage(209, 3, MODE_NORMAL, surfaces=mine_oil(12, 14, 16) + [surface(SMALL_FIRE, 16)], waves=[
            wave(1, 2.0, [unit(WALKER, 5, 0.8, RIGHT), unit(RUNNER, 2, 0.8, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(BLOATER, 2, 1.2, LEFT)]),
            wave(2, 1.5, [unit(SPITTER, 3, 1.0, LEFT), unit(RUNNER, 4, 0.6, RIGHT)])],
            events=[wave(1, 10.0, [unit(BLOATER, 2, 1.0, RIGHT)])]),
        stage(210, 4, MODE_NORMAL, surfaces=mine_oil(10, 15), waves=[
            wave(1, 2.0, [unit(RUNNER, 5, 0.6, RIGHT)]),
            wave(2, 1.0, [unit(WALKER, 5, 0.8, LEFT), unit(SPITTER, 2, 1.2, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, LEFT, triggers=[(DIE, 1, 1)]), unit(WALKER, 3, 0.8, RIGHT)]),
            wave(2, 1.5, [unit(BLOATER, 3, 1.0, RIGHT), unit(SPITTER, 2, 1.2, LEFT)])],
            triggers=[wave(1, 0.0, [unit(BLOATER, 2, 0.6, LEFT)])]),
        stage(211, 3, MODE_NORMAL, surfaces=mine_oil(10, 13, 15) + [surface(FIRE, 15)], waves=[
            wave(1, 2.0, [unit(CRAWLER, 3, 0.8, LEFT), unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(RUNNER, 4, 0.6, RIGHT), unit(BLOATER, 2, 1.0, LEFT)]),
            wave(2, 1.5, [unit(BRUTE, 2, 2.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)])],
            events=[wave(1, 8.0, [unit(RUNNER, 3, 0.5, LEFT)])]),
        stage(212, 4, MODE_NORMAL, surfaces=mine_oil(10, 12, 14), waves=[
            wave(1, 2.0, [unit(BLOATER, 2, 1.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)]),
            wave(2, 1.0, [unit(SPITTER, 3, 1.0, LEFT), unit(RUNNER, 4, 0.6, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT, triggers=[(HP_SHARE, 0.5, 1)]), unit(WALKER, 4, 0.8, LEFT)]),
            wave(2, 1.5, [unit(RUNNER, 5, 0.5, LEFT), unit(SPITTER, 2, 1.0, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 3, 0.4, RIGHT)])]),
        rest(213, 3),
        # The pit boss, among the oil of the lowest gallery. The opening holds one pair of spitters only: the boss's
        # telegraphed blasts are what the hero must last through, so he meets it with most of his health.
        stage(214, 4, MODE_BOSS, surfaces=mine_oil(10, 12, 14, 15, longer=80.0), waves=[
            wave(1, 2.0, [unit(WALKER, 5, 0.8, RIGHT), unit(SPITTER, 1, 1.2, LEFT)]),
            wave(2, 1.5, [unit(RUNNER, 4, 0.6, LEFT), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 2.0, [unit(boss, 1, 0.5, RIGHT, level=2, boss=True), unit(WALKER, 3, 1.0, LEFT)])]),
    ]
    groups = [[201, 202], [203, 204, 205, 206], [207, 208], [209, 210, 211, 212], [213], [214]]
    pools = [(1, 1), (2, 3), (3, 1), (4, 4), (5, 1), (6, 1)]
    return stages, groups, pools


# ---- world 3: the bayou (backgrounds 5 and 6); standing water, a storm that strikes it, acid spitters ----
# A run's first four stages hold plain spitters where the later ones hold acid spitters: an acid spitter that
# shoots across a pool poisons a hero who finds no way round to it, and a run lost that early pays next to
# nothing, so a player who met one at the bayou's door could lose there run after run. The acid spitters come
# with the bosses' group and the run's middle rows, one to a stage: where a stage held two, the second came from
# behind the crowd while the first still poisoned the hero, and a run stopped there run after run; its place is
# taken by two plain spitters.

def storm(every_min=0.06, every_max=0.14):
    """Lightning falls anywhere within 60 units, so it must fall often for the field to see a strike every few
    seconds; a strike that finds water electrifies it."""
    return [lightning(every_min, every_max)]


def pools_of_water(*spots, longer=60.0):
    return [surface(WATER, s, longer) for s in spots]


def world3():
    boss = BOSS[3]
    stages = [
        stage(301, 5, MODE_NORMAL, surfaces=pools_of_water(10, 15), weather=storm(), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, RIGHT), unit(FLYER, 2, 1.0, LEFT)]),
            wave(2, 1.0, [unit(SPITTER, 2, 1.5, RIGHT), unit(WALKER, 3, 1.0, LEFT)]),
            wave(2, 1.5, [unit(FLYER, 3, 0.8, RIGHT), unit(RUNNER, 2, 0.8, LEFT)])]),
        stage(302, 6, MODE_NORMAL, surfaces=pools_of_water(12, 16), waves=[
            wave(1, 2.0, [unit(RUNNER, 3, 0.8, RIGHT), unit(WALKER, 3, 1.0, LEFT)]),
            wave(2, 1.0, [unit(SPITTER, 2, 1.2, RIGHT), unit(FLYER, 3, 0.8, LEFT)]),
            wave(2, 1.5, [unit(WALKER, 4, 0.8, RIGHT), unit(SPITTER, 2, 1.2, LEFT)])],
            events=[wave(1, 8.0, [unit(FLYER, 3, 0.6, LEFT)])]),
        # The caller on the porch: when it falls, the swamp answers with flyers.
        stage(303, 5, MODE_NORMAL, surfaces=pools_of_water(11, 14), weather=storm(), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, LEFT), unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, RIGHT, triggers=[(DIE, 1, 1)]), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 1.5, [unit(FLYER, 3, 0.8, LEFT), unit(SPITTER, 2, 1.2, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(FLYER, 4, 0.4, LEFT)])]),
        stage(304, 6, MODE_NORMAL, surfaces=pools_of_water(10, 13, 15), weather=storm(), waves=[
            wave(1, 2.0, [unit(FLYER, 3, 0.8, RIGHT)]),
            wave(2, 1.0, [unit(BLOATER, 2, 1.2, LEFT), unit(SPITTER, 2, 1.2, RIGHT)]),
            wave(2, 1.0, [unit(RUNNER, 3, 0.6, RIGHT), unit(WALKER, 3, 0.8, LEFT)]),
            wave(2, 1.5, [unit(CALLER, 1, 1.0, LEFT), unit(FLYER, 3, 0.6, RIGHT)])]),
        stage(305, 5, MODE_NORMAL, surfaces=pools_of_water(12, 15, 16), waves=[
            wave(1, 2.0, [unit(SPITTER, 1, 1.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT, triggers=[(HP_SHARE, 0.5, 1)]), unit(FLYER, 2, 0.8, LEFT)]),
            wave(2, 1.5, [unit(RUNNER, 3, 0.6, LEFT), unit(SPITTER, 2, 1.2, RIGHT)])],
            events=[wave(1, 9.0, [unit(FLYER, 3, 0.5, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 2, 0.4, LEFT)])]),
        stage(306, 6, MODE_NORMAL, surfaces=pools_of_water(11, 14), weather=storm(), waves=[
            wave(1, 2.0, [unit(CRAWLER, 4, 0.8, RIGHT), unit(SPITTER, 1, 1.0, LEFT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, LEFT), unit(SPITTER, 2, 1.2, RIGHT)]),
            wave(2, 1.5, [unit(FLYER, 4, 0.6, RIGHT), unit(BLOATER, 2, 1.0, LEFT)])]),
        # The bayou's queen of the shacks: a caller at the head of a flock, with a boss's box.
        stage(307, 5, MODE_BOSS, surfaces=pools_of_water(10, 15), weather=storm(), waves=[
            wave(1, 2.0, [unit(WALKER, 4, 1.0, LEFT), unit(FLYER, 3, 0.8, RIGHT)]),
            wave(2, 1.5, [unit(ACID, 1, 1.0, RIGHT), unit(CALLER, 1, 0.5, RIGHT, level=2, boss=True,
                                                            talk="Come out, my pretties!")]),
            wave(2, 1.0, [unit(FLYER, 4, 0.6, LEFT), unit(RUNNER, 3, 0.6, RIGHT)])]),
        stage(308, 6, MODE_BOSS, surfaces=pools_of_water(12, 16), weather=storm(), waves=[
            wave(1, 2.0, [unit(RUNNER, 3, 0.8, RIGHT), unit(ACID, 1, 1.0, LEFT)]),
            wave(2, 1.5, [unit(BRUTE, 1, 0.5, RIGHT, level=2, boss=True, triggers=[(HP_SHARE, 0.5, 1)]),
                          unit(FLYER, 3, 0.8, LEFT)]),
            wave(2, 1.0, [unit(WALKER, 4, 0.8, LEFT), unit(SPITTER, 2, 1.2, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(FLYER, 4, 0.4, RIGHT)])]),
        stage(309, 5, MODE_NORMAL, surfaces=pools_of_water(10, 11, 14), weather=storm(), waves=[
            wave(1, 2.0, [unit(FLYER, 4, 0.6, LEFT), unit(WALKER, 3, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(ACID, 1, 1.0, RIGHT), unit(RUNNER, 3, 0.6, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, LEFT), unit(CALLER, 1, 1.0, RIGHT)]),
            wave(2, 1.5, [unit(FLYER, 4, 0.6, RIGHT), unit(WALKER, 4, 0.8, LEFT)])]),
        stage(310, 6, MODE_NORMAL, surfaces=pools_of_water(13, 15), weather=storm(), waves=[
            wave(1, 2.0, [unit(RUNNER, 4, 0.6, RIGHT), unit(ACID, 1, 1.0, LEFT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, RIGHT, triggers=[(DIE, 1, 1)]), unit(FLYER, 3, 0.8, LEFT)]),
            wave(2, 1.5, [unit(BLOATER, 2, 1.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)])],
            events=[wave(1, 7.0, [unit(FLYER, 3, 0.5, RIGHT)]), wave(1, 15.0, [unit(SPITTER, 2, 0.8, LEFT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 3, 0.4, LEFT)])]),
        stage(311, 5, MODE_NORMAL, surfaces=pools_of_water(12, 14, 16), waves=[
            wave(1, 2.0, [unit(CRAWLER, 4, 0.8, LEFT), unit(ACID, 1, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(FLYER, 4, 0.6, LEFT)]),
            wave(2, 1.5, [unit(CALLER, 1, 1.0, LEFT), unit(RUNNER, 4, 0.6, RIGHT), unit(SPITTER, 2, 1.2, RIGHT)])]),
        stage(312, 6, MODE_NORMAL, surfaces=pools_of_water(10, 15), waves=[
            wave(1, 2.0, [unit(FLYER, 4, 0.5, RIGHT)]),
            wave(2, 1.0, [unit(ACID, 1, 1.0, LEFT), unit(WALKER, 3, 0.8, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, LEFT, triggers=[(HP_SHARE, 0.5, 1)]), unit(SPITTER, 2, 1.2, RIGHT)]),
            wave(2, 1.5, [unit(RUNNER, 4, 0.5, RIGHT), unit(FLYER, 2, 0.6, LEFT)])],
            triggers=[wave(1, 0.0, [unit(SPITTER, 2, 0.6, RIGHT)])]),
        stage(313, 5, MODE_NORMAL, surfaces=pools_of_water(11, 13, 15), weather=storm(), waves=[
            wave(1, 2.0, [unit(ACID, 1, 0.8, RIGHT), unit(FLYER, 3, 0.6, LEFT)]),
            wave(2, 1.0, [unit(CALLER, 2, 2.0, RIGHT), unit(WALKER, 4, 0.8, LEFT)]),
            wave(2, 1.5, [unit(BRUTE, 1, 1.0, LEFT), unit(RUNNER, 4, 0.5, RIGHT), unit(FLYER, 3, 0.6, RIGHT)])],
            events=[wave(1, 10.0, [unit(BLOATER, 2, 1.0, LEFT)])]),
        rest(314, 6),
        # The storm's heart: the boss wades in while lightning finds the pools.
        stage(315, 5, MODE_BOSS, surfaces=pools_of_water(10, 11, 14, 15, longer=90.0), weather=storm(), waves=[
            wave(1, 2.0, [unit(FLYER, 3, 0.6, RIGHT), unit(SPITTER, 2, 1.0, LEFT)]),
            wave(2, 1.5, [unit(CRAWLER, 3, 0.8, LEFT), unit(WALKER, 3, 0.8, RIGHT)]),
            wave(2, 2.0, [unit(boss, 1, 0.5, RIGHT, level=2, boss=True)])],
            events=[wave(1, 12.0, [unit(FLYER, 3, 0.5, LEFT)])]),
    ]
    groups = [[301, 302], [303, 304, 305, 306], [307, 308], [309, 310, 311, 312, 313], [314], [315]]
    pools = [(1, 1), (2, 3), (3, 1), (4, 5), (5, 1), (6, 1)]
    return stages, groups, pools


# ---- world 4: the burning ghost town (backgrounds 7 and 8); burning ground and every kind together ----
# As in the bayou, the stages a run draws first (401-406) hold plain spitters where the later ones hold acid
# spitters: a hero who has just arrived meets the acid with the run's middle rows, after the run has paid him.

def embers(*spots, longer=30.0):
    """Burning ground: fire at the spots, kept alight for longer than a fight's first waves."""
    return [surface(FIRE, s, longer) for s in spots]


def world4():
    boss = BOSS[4]
    stages = [
        stage(401, 7, MODE_NORMAL, surfaces=embers(11, 15), waves=[
            wave(1, 2.0, [unit(WALKER, 3, 0.8, RIGHT), unit(RUNNER, 2, 0.8, LEFT)]),
            wave(2, 1.0, [unit(SPITTER, 2, 1.2, LEFT), unit(BLOATER, 2, 1.2, RIGHT)]),
            wave(2, 1.5, [unit(SPITTER, 2, 1.0, RIGHT), unit(FLYER, 3, 0.6, LEFT), unit(WALKER, 3, 0.8, RIGHT)])]),
        stage(402, 8, MODE_NORMAL, surfaces=embers(10, 15), waves=[
            wave(1, 2.0, [unit(FLYER, 3, 0.6, RIGHT), unit(BURNING, 3, 0.8, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(SPITTER, 2, 1.2, LEFT)]),
            wave(2, 1.5, [unit(RUNNER, 4, 0.5, LEFT), unit(SPITTER, 2, 1.0, RIGHT)])],
            events=[wave(1, 8.0, [unit(RUNNER, 3, 0.4, RIGHT)])]),
        # Oil in the street and a fire beside it: the crossing burns once the fight starts.
        stage(403, 7, MODE_NORMAL, surfaces=[surface(OIL, 10, 40.0), surface(OIL, 15, 40.0)] + embers(16), waves=[
            wave(1, 2.0, [unit(WALKER, 5, 0.8, LEFT), unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, RIGHT, triggers=[(DIE, 1, 1)]), unit(BLOATER, 2, 1.0, LEFT)]),
            wave(2, 1.5, [unit(FLYER, 4, 0.5, RIGHT), unit(BRUTE, 1, 1.0, LEFT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 4, 0.4, RIGHT)])]),
        stage(404, 8, MODE_NORMAL, surfaces=embers(12, 15), weather=storm(0.1, 0.2), waves=[
            wave(1, 2.0, [unit(RUNNER, 5, 0.5, RIGHT)]),
            wave(2, 1.0, [unit(SPITTER, 2, 1.0, LEFT), unit(WALKER, 4, 0.8, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT, triggers=[(HP_SHARE, 0.5, 1)]), unit(FLYER, 3, 0.6, LEFT)]),
            wave(2, 1.5, [unit(SPITTER, 3, 1.0, LEFT), unit(BLOATER, 1, 1.0, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(FLYER, 4, 0.4, RIGHT)])]),
        stage(405, 7, MODE_NORMAL, surfaces=embers(10, 13, 16), waves=[
            wave(1, 2.0, [unit(FLYER, 4, 0.5, LEFT), unit(BURNING, 3, 0.8, RIGHT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, RIGHT), unit(SPITTER, 2, 1.0, LEFT)]),
            wave(2, 1.5, [unit(BRUTE, 1, 1.0, LEFT), unit(RUNNER, 4, 0.5, RIGHT), unit(SPITTER, 2, 1.0, RIGHT)])],
            events=[wave(1, 9.0, [unit(BLOATER, 2, 1.0, RIGHT)]), wave(1, 16.0, [unit(FLYER, 3, 0.4, LEFT)])]),
        stage(406, 8, MODE_NORMAL, surfaces=embers(11, 16), waves=[
            wave(1, 2.0, [unit(WALKER, 5, 0.6, RIGHT), unit(SPITTER, 2, 1.0, LEFT)]),
            wave(2, 1.0, [unit(RUNNER, 4, 0.5, LEFT), unit(BRUTE, 1, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, LEFT), unit(FLYER, 4, 0.5, RIGHT)]),
            wave(2, 1.5, [unit(SPITTER, 2, 1.0, RIGHT), unit(BLOATER, 2, 1.0, LEFT)])]),
        # The undertaker: a brute with the boss's box, and the bell that rings when it is hurt.
        stage(407, 7, MODE_BOSS, surfaces=embers(10, 15), waves=[
            wave(1, 2.0, [unit(RUNNER, 4, 0.5, RIGHT), unit(ACID, 1, 1.0, LEFT)]),
            wave(2, 1.5, [unit(BRUTE, 1, 0.5, RIGHT, level=2, boss=True, triggers=[(HP_SHARE, 0.5, 1)],
                               talk="Nobody leaves this town."), unit(WALKER, 3, 0.8, LEFT)]),
            wave(2, 1.0, [unit(FLYER, 4, 0.5, LEFT), unit(SPITTER, 2, 1.0, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 3, 0.4, LEFT), unit(RUNNER, 3, 0.4, RIGHT)])]),
        # The caller's court: plain spitters beside it, as in the run's first stages, since a run meets this stage
        # as early as its fifth.
        stage(408, 8, MODE_BOSS, surfaces=embers(12, 16), weather=storm(0.1, 0.2), waves=[
            wave(1, 2.0, [unit(FLYER, 4, 0.5, RIGHT), unit(WALKER, 3, 0.8, LEFT)]),
            wave(2, 1.5, [unit(CALLER, 1, 0.5, LEFT, level=2, boss=True), unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(RUNNER, 4, 0.5, LEFT)])]),
        stage(409, 7, MODE_NORMAL, surfaces=embers(11, 14, 16), waves=[
            wave(1, 2.0, [unit(RUNNER, 5, 0.4, LEFT), unit(ACID, 1, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(FLYER, 4, 0.5, LEFT)]),
            wave(2, 1.0, [unit(CALLER, 1, 1.0, RIGHT, triggers=[(DIE, 1, 1)]), unit(BURNING, 4, 0.6, LEFT)]),
            wave(2, 1.5, [unit(BLOATER, 3, 1.0, LEFT), unit(SPITTER, 3, 1.0, RIGHT)])],
            triggers=[wave(1, 0.0, [unit(FLYER, 4, 0.4, LEFT)])]),
        stage(410, 8, MODE_NORMAL, surfaces=[surface(OIL, 10, 50.0), surface(OIL, 11, 50.0)] + embers(15, 16),
              waves=[
                  wave(1, 2.0, [unit(WALKER, 5, 0.6, RIGHT), unit(FLYER, 3, 0.5, LEFT)]),
                  wave(2, 1.0, [unit(ACID, 1, 1.0, RIGHT), unit(RUNNER, 4, 0.5, LEFT)]),
                  wave(2, 1.5, [unit(BRUTE, 2, 2.0, LEFT), unit(CALLER, 1, 1.0, RIGHT)])],
              events=[wave(1, 8.0, [unit(RUNNER, 4, 0.4, RIGHT)])]),
        stage(411, 7, MODE_NORMAL, surfaces=embers(12, 15), weather=storm(0.1, 0.2), waves=[
            wave(1, 2.0, [unit(FLYER, 4, 0.4, RIGHT), unit(SPITTER, 2, 1.0, LEFT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, LEFT, triggers=[(HP_SHARE, 0.5, 1)]), unit(SPITTER, 1, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(WALKER, 4, 0.6, RIGHT), unit(BLOATER, 2, 1.0, LEFT)]),
            wave(2, 1.5, [unit(CALLER, 1, 1.0, RIGHT), unit(RUNNER, 4, 0.4, LEFT)])],
            triggers=[wave(1, 0.0, [unit(RUNNER, 3, 0.4, RIGHT)])]),
        stage(412, 8, MODE_NORMAL, surfaces=embers(10, 13, 15), waves=[
            wave(1, 2.0, [unit(RUNNER, 4, 0.4, RIGHT), unit(BURNING, 4, 0.6, LEFT)]),
            wave(2, 1.0, [unit(ACID, 1, 1.0, LEFT), unit(FLYER, 4, 0.5, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 1, 1.0, RIGHT), unit(CALLER, 1, 1.0, LEFT)]),
            wave(2, 1.5, [unit(SPITTER, 3, 1.0, RIGHT), unit(BLOATER, 3, 1.0, LEFT)])],
            events=[wave(1, 10.0, [unit(FLYER, 4, 0.4, LEFT)])]),
        # Plain spitters behind the burning crowd: an acid spitter there, with the brutes still to come, was what a
        # new hero's gear lost this stage to on a third of tries.
        stage(413, 7, MODE_NORMAL, surfaces=embers(11, 14, 16), weather=storm(0.1, 0.2), waves=[
            wave(1, 2.0, [unit(BURNING, 3, 0.5, LEFT), unit(WALKER, 3, 0.5, LEFT), unit(SPITTER, 2, 1.0, RIGHT)]),
            wave(2, 1.0, [unit(BRUTE, 2, 1.5, RIGHT), unit(FLYER, 4, 0.5, LEFT)]),
            wave(2, 1.5, [unit(CALLER, 2, 2.0, LEFT), unit(RUNNER, 5, 0.4, RIGHT), unit(SPITTER, 2, 1.0, RIGHT)])]),
        rest(414, 8),
        # The town hall in flames: the last boss of the campaign.
        stage(415, 7, MODE_BOSS, surfaces=embers(10, 15) + [surface(OIL, 11, 30.0)], waves=[
            wave(1, 2.0, [unit(RUNNER, 3, 0.5, RIGHT), unit(SPITTER, 2, 1.0, LEFT), unit(FLYER, 3, 0.5, RIGHT)]),
            wave(2, 1.5, [unit(WALKER, 3, 1.0, LEFT), unit(CALLER, 1, 1.0, RIGHT)]),
            wave(2, 2.0, [unit(boss, 1, 0.5, RIGHT, level=2, boss=True), unit(WALKER, 3, 0.8, LEFT)])],
            events=[wave(1, 12.0, [unit(FLYER, 4, 0.4, LEFT)])]),
    ]
    groups = [[401, 402], [403, 404, 405, 406], [407, 408], [409, 410, 411, 412, 413], [414], [415]]
    pools = [(1, 1), (2, 3), (3, 1), (4, 2), (3, 1), (4, 2), (5, 1), (6, 1)]
    return stages, groups, pools


WORLDS = {1: world1, 2: world2, 3: world3, 4: world4}


class Grid:
    """A background's path grid: which cells a walking unit may stand on."""

    def __init__(self, bg):
        with open(GRID % bg) as f:
            data = json.load(f)
        self.width, self.height, self.cell = data["width"], data["height"], data["cellSize"]
        self.x0, self.y0 = data["originPosition"]["x"], data["originPosition"]["y"]
        self.kind = {(n["x"], n["y"]): n["typeNode"] for n in data["listNode"]}

    def at(self, x, y):
        """The cell whose middle is nearest, as the battle finds it: cell (0, 0) is centred on the origin."""
        half = self.cell / 2
        return int((x - self.x0 + half) // self.cell), int((y - self.y0 + half) // self.cell)

    def walkable(self, cell):
        return self.kind.get(cell) == 1

    def box_open(self, x, y, w, h):
        (c0, r0), (c1, r1) = self.at(x - w / 2, y - h / 2), self.at(x + w / 2 - 1e-3, y + h / 2 - 1e-3)
        return all(self.walkable((c, r)) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1))

    def reachable(self, start):
        seen, todo = {start}, [start]
        while todo:
            c, r = todo.pop()
            for n in ((c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)):
                if n not in seen and self.walkable(n):
                    seen.add(n)
                    todo.append(n)
        return seen


def check(data, grids, errors):
    """Doors and spawn strips stand on open ground the hero can walk to; start surfaces lie off the walls."""
    sid = data["id"]
    grid = grids.setdefault(data["idBG"], Grid(data["idBG"]))
    start = grid.at(*PLAYER_DOOR)
    reach = grid.reachable(start)
    for d in data["listDoor"]:
        p, s = d["position"], d["size"]
        if not grid.box_open(p["x"], p["y"], s["x"], s["y"]) or grid.at(p["x"], p["y"]) not in reach:
            errors.append("stage %d: door %d at (%g, %g) is not on open ground" % (sid, d["type"], p["x"], p["y"]))
    for s in data["arrInfoPosSpawn"]:
        if not grid.box_open(s["pos"]["x"], s["pos"]["y"], s["sizeRd"]["x"], s["sizeRd"]["y"]):
            errors.append("stage %d: spawn strip %d crosses a wall or water" % (sid, s["id"]))
    for s in data["infoArrSurfaceStart"]:
        if grid.kind.get(grid.at(*SPOT[s["indexPosition"]])) == 2:
            errors.append("stage %d: surface %d lies on a wall" % (sid, s["id"]))
    triggers = len(data["listTriggerWaves"])
    for w in data["waves"] + data["listEventWaves"] + data["listTriggerWaves"]:
        for e in w["listEnemys"]:
            for t in e["dkTriggerWave"]:
                if not 1 <= t["indexWaveTrigger"] <= triggers:
                    errors.append("stage %d: a trigger names wave %d" % (sid, t["indexWaveTrigger"]))


def world_json(world_id, groups, pools):
    draws = sum(amount for _, amount in pools)
    bonus = BONUS[world_id]
    for i in range(1, len(bonus)):
        for kind, k in (("attack", 0), ("health", 1)):
            if 1.0 + bonus[i][k] > MOST_RISE * (1.0 + bonus[i - 1][k]) + 1e-9:
                sys.exit("world %d: the enemies' %s factor rises more than %g times at stage %d"
                         % (world_id, kind, MOST_RISE, i + 1))
    if len(bonus) != draws:
        sys.exit("world %d: %d bonus rows for a run of %d stages" % (world_id, len(bonus), draws))
    return {"id": world_id,
            "listInfoGroup": [{"idGroup": i + 1, "listIdStage": g} for i, g in enumerate(groups)],
            "listInfoPoolInWorld": [{"id": i + 1, "idGroupGet": g, "amountGet": n} for i, (g, n) in enumerate(pools)],
            "listStatsBonusByStageWin": [{"index": i, "statsBonusAtkEnemy": round(a, 3), "statsBonusHpEnemy": round(h, 3)}
                                         for i, (a, h) in enumerate(bonus)]}


def save(path, data):
    with open(path, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


def main():
    errors, grids = [], {}
    for world_id, make in WORLDS.items():
        stages, groups, pools = make()
        for data in stages:
            check(data, grids, errors)
        if not errors:
            for data in stages:
                save(MAP % data["id"], data)
            save(WORLD % world_id, world_json(world_id, groups, pools))
    if errors:
        sys.exit("\n".join(errors))


if __name__ == "__main__":
    main()
