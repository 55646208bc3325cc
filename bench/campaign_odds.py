#!/usr/bin/env python3
"""Win rates of the campaign, measured by the playtest bot over many seeds.

  autoplay  a new profile's first run of world 1, played by the bot
  still     the same run with a hero who never walks in a fight (it only walks to the doors)
  world3    world 3 with the starting gear: world 1 is played, worlds 1 and 2 are then marked cleared
  spender   a player who only spends what play pays: each run plays the highest open world, then at home claims
            the rewards, chests, level gifts and offline earnings and spends them on gear and talents; half an
            hour passes between runs (stamina refills); counts the run at which world 4 is won, up to 40, and
            the runs after which something could be bought; then, with the gear the spender had on first reaching
            each world, that world's boss stage alone at its run's last bonus row, once with a hero who only
            stands and once steered by the bot

Each measurement also prints where its runs were lost or timed out (world, stage and place in the run) and how
long the fights with the worlds' bosses lasted, from the boss's arrival to its death or the hero's.

Usage: bench/campaign_odds.py [--build build/release] [--seeds 20] [--first-seed 1] [--jobs 3] [--runs 40]
                              [--resources DIR] [WHAT ...]
Prints one line per measurement with its seeds and the wall time it took. Not part of ./check.
"""

import argparse
import concurrent.futures
import datetime
import collections
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

FIRST_RUN = "wait 1\nautoplay 2400 skip{still}\n"
WORLD3 = """wait 1
autoplay 2400 skip
tap "Home"
wait 3
tap "CLAIM"
wait 1
open-world 3
scene SceneHome
wait 5
tap "PLAY"
wait 3
autoplay 3600 skip
"""
SPEND_FIRST = """wait 1
autoplay 2400 skip
tap "Home"
wait 3
spend
"""
SPEND_NEXT = """wait 1
spend
tap "PLAY"
wait 3
autoplay 3600 skip
tap "Home"
wait 3
spend
"""
START = datetime.datetime(2027, 1, 4, 9, 0, 0)
BETWEEN_RUNS = datetime.timedelta(minutes=30)
OUTCOME = re.compile(r"^(won|lost|timeout)$", re.M)
ENDED = re.compile(r"^ended world (\d+) stage (\d+) at (\d+)/(\d+)$", re.M)
BOSS = re.compile(r"^boss (\d+) (killed|hero fell) after ([\d.]+) s, hero (\d+)/(\d+) -> (\d+)/\d+$", re.M)
BOSS_TRIAL = "wait 1\nautoplay 900 skip{still}\n"
OPEN = re.compile(r"open (\d+)")
HOLDING = re.compile(r"gold \d+ gems \d+ power \d+")
BOUGHT = re.compile(r"upgrades (\d+) talents (\d+)")
# Another resources folder to measure, such as a copy with other numbers; the build's own by default.
RESOURCES = None


def playtest(build, seed, script, data_dir=None, clock=None, options=()):
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as f:
        f.write(script)
        path = f.name
    cmd = [os.path.join(build, "playtest"), "--seed", str(seed), "--workers", "1"]
    cmd += list(options) or ["--scene", "SceneHome"]
    if data_dir:
        cmd += ["--data-dir", data_dir]
    if clock:
        cmd += ["--clock", clock.strftime("%Y-%m-%d %H:%M:%S")]
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    if RESOURCES:
        env["HARROWLINE_RESOURCES"] = RESOURCES
    try:
        done = subprocess.run(cmd + [path], capture_output=True, text=True, env=env, timeout=900)
        return done.stdout, done.returncode
    except subprocess.TimeoutExpired:
        return "", -1
    finally:
        os.unlink(path)


def outcome(stdout):
    found = OUTCOME.findall(stdout)
    return found[-1] if found else "error"


class Run:
    """One playtest's outcome, where it ended and its boss fights."""

    def __init__(self, stdout):
        self.result = outcome(stdout)
        ended = ENDED.findall(stdout)
        self.where = tuple(int(n) for n in ended[-1]) if ended else None
        self.bosses = [Fight(*f) for f in BOSS.findall(stdout)]


class Fight:
    def __init__(self, stage, end, seconds, hp_before, hp_max, hp_after):
        self.stage, self.killed, self.seconds = int(stage), end == "killed", float(seconds)
        self.hp_before, self.hp_max, self.hp_after = int(hp_before), int(hp_max), int(hp_after)

    def seconds_to_fall(self):
        """How long the hero would last at the rate he lost health in this fight; the fight's own length when he
        fell, none when he lost nothing."""
        if not self.killed:
            return self.seconds
        lost = self.hp_before - self.hp_after
        return self.hp_before * self.seconds / lost if lost > 0 else None

    def __str__(self):
        if not self.killed:
            return "%d fell %.0fs" % (self.stage, self.seconds)
        falls = self.seconds_to_fall()
        return "%d won %.0fs (%d->%d%s)" % (self.stage, self.seconds, self.hp_before, self.hp_after,
                                           ", falls in %.0fs" % falls if falls else "")


def first_run(build, seed, still):
    return Run(playtest(build, seed, FIRST_RUN.format(still=" still" if still else ""))[0])


def world3(build, seed):
    with tempfile.TemporaryDirectory(prefix="odds-") as data:
        return Run(playtest(build, seed, WORLD3, data_dir=data)[0])


def resources_folder():
    return RESOURCES or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def boss_of(world):
    """The world's boss stage (the run's last draw) and the bonus row its run meets it at."""
    with open(os.path.join(resources_folder(), "Datas", "WorldMap", "world%d.json" % world)) as f:
        data = json.load(f)
    last = data["listInfoPoolInWorld"][-1]["idGroupGet"]
    stage = next(g["listIdStage"][0] for g in data["listInfoGroup"] if g["idGroup"] == last)
    return stage, len(data["listStatsBonusByStageWin"]) - 1


def boss_trial(build, seed, world, gear, still):
    """The world's boss stage alone, on a copy of the gear's data folder."""
    stage, row = boss_of(world)
    with tempfile.TemporaryDirectory(prefix="odds-") as data:
        shutil.copytree(gear, data, dirs_exist_ok=True)
        options = ["--trial-run", str(stage), "--trial-row", str(row), "--data-dir", data]
        return Run(playtest(build, seed, BOSS_TRIAL.format(still=" still" if still else ""), options=options)[0])


def spender(build, seed, runs):
    """The run at which world 4 was won, or None; the worlds played, each with W won or l lost and the number of
    upgrades and talents bought after it (t: the run timed out, E: the script failed); and how many runs were
    followed by a purchase."""
    trail = []
    buying = 0
    holding = ""
    played = []
    trials = []
    with tempfile.TemporaryDirectory(prefix="odds-") as data, tempfile.TemporaryDirectory(prefix="gear-") as gear:
        reached = {1: None}
        for run in range(1, runs + 1):
            clock = START + BETWEEN_RUNS * (run - 1)
            if run > 1:
                # The gear this run starts with, kept for the boss of a world it may reach for the first time.
                shutil.rmtree(os.path.join(gear, "next"), ignore_errors=True)
                shutil.copytree(data, os.path.join(gear, "next"))
            stdout, _ = playtest(build, seed, SPEND_FIRST if run == 1 else SPEND_NEXT, data_dir=data, clock=clock)
            opened = OPEN.findall(stdout)
            world = int(opened[0]) if opened and run > 1 else 1
            if world not in reached:
                reached[world] = os.path.join(gear, "world%d" % world)
                os.rename(os.path.join(gear, "next"), reached[world])
            played.append((world, Run(stdout)))
            result = outcome(stdout)
            held = HOLDING.findall(stdout)
            holding = held[-1] if held else holding
            bought = sum(int(a) + int(b) for a, b in BOUGHT.findall(stdout)[-1:])
            buying += 1 if bought else 0
            mark = {"won": "W", "lost": "l", "timeout": "t"}.get(result, "E")
            trail.append("%d%s%d" % (world, mark, bought))
            if world == 4 and result == "won":
                break
        won_at = run if world == 4 and result == "won" else None
        with tempfile.TemporaryDirectory(prefix="new-") as new:
            for w in sorted(reached):
                kept = reached[w] or new
                trials.append((w, boss_trial(build, seed, w, kept, True), boss_trial(build, seed, w, kept, False)))
    return won_at, " ".join(trail) + "   " + holding, buying, played, trials


def rate(results, wanted="won"):
    return sum(1 for r in results if r == wanted), len(results)


def measure(what, args, pool):
    seeds = range(args.first_seed, args.first_seed + args.seeds)
    named = "%d-%d" % (seeds[0], seeds[-1])
    began = time.time()
    if what in ("autoplay", "still"):
        results = list(pool.map(lambda s: first_run(args.build, s, what == "still"), seeds))
    elif what == "world3":
        results = list(pool.map(lambda s: world3(args.build, s), seeds))
    else:
        found = list(pool.map(lambda s: spender(args.build, s, args.runs), seeds))
        took = time.time() - began
        won = [r for r, _, _, _, _ in found if r]
        runs = sum(len(trail.split("   ")[0].split()) for _, trail, _, _, _ in found)
        buying = sum(b for _, _, b, _, _ in found)
        for seed, (r, trail, _, _, _) in zip(seeds, found):
            print("  spender seed %d: %s   %s" % (seed, "world 4 won at run %d" % r if r else "not won", trail))
        median = sorted(won)[len(won) // 2] if won else None
        print("spender: world 4 won within %d runs on %d of %d seeds, median run %s, latest %s (seeds %s, %.0f s)"
              % (args.runs, len(won), len(found), median, max(won) if won else None, named, took))
        print("spender: an upgrade or talent bought after %d of %d runs" % (buying, runs))
        by_world = collections.defaultdict(list)
        for _, _, _, played, _ in found:
            for world, run in played:
                by_world[world].append(run)
        for world in sorted(by_world):
            report_runs("spender world %d" % world, by_world[world])
        report_trials(found)
        return
    took = time.time() - began
    wins, total = rate([r.result for r in results])
    print("%s: won %d of %d = %.0f%%  (seeds %s, %.0f s)  %s"
          % (what, wins, total, 100.0 * wins / total, named, took, " ".join(r.result[0] for r in results)))
    report_runs(what, results)


def report_runs(what, runs):
    """Where the runs that were not won ended, and the boss fights they had."""
    ends = collections.Counter((r.result, r.where[2], r.where[1]) for r in runs if r.result != "won" and r.where)
    places = ", ".join("%s at %d (%d) x%d" % (res, place, stage, n) for (res, place, stage), n in sorted(ends.items()))
    print("  %s: %d runs, not won: %s" % (what, len(runs), places or "none"))
    fights = [f for r in runs for f in r.bosses]
    if fights:
        won = sorted(f.seconds for f in fights if f.killed)
        print("  %s boss fights: %d, boss killed in %d, %s; %s" % (
            what, len(fights), len(won), "median %.0f s, %.0f-%.0f s" % (won[len(won) // 2], won[0], won[-1])
            if won else "-", " ".join(str(f) for f in fights)))


def report_trials(found):
    """The bosses at the gear the spender had on first reaching their worlds."""
    for world in (1, 2, 3, 4):
        still = [f for _, _, _, _, trials in found for w, s, _ in trials if w == world for f in s.bosses]
        steered = [f for _, _, _, _, trials in found for w, _, b in trials if w == world for f in b.bosses]
        if not still and not steered:
            continue
        before = sum(1 for _, _, _, _, trials in found for w, s, _ in trials if w == world and not s.bosses)
        falls = sorted(f.seconds_to_fall() for f in still if f.seconds_to_fall() is not None)
        beaten = sorted(f.seconds for f in steered if f.killed)
        print("boss of world %d at the gear on reaching it: standing hero falls after %s (least %s); steered hero "
              "kills it in %d of %d, %s" % (
                  world, "median %.0f s" % falls[len(falls) // 2] if falls else "-",
                  "%.0f s" % falls[0] if falls else "-", len(beaten), len(steered),
                  "median %.0f s, %.0f-%.0f s" % (beaten[len(beaten) // 2], beaten[0], beaten[-1]) if beaten else "-"))
        print("  standing (%d fell before the boss came): %s" % (before, " ".join(str(f) for f in still)))
        print("  steered:  %s" % " ".join(str(f) for f in steered))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--seeds", type=int, default=20)
    # Tune on one range of seeds and report on another, so the figures are not the ones the numbers were fitted to.
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--resources", help="resources folder to play instead of the build's own")
    parser.add_argument("what", nargs="*", default=["autoplay", "still", "world3", "spender"])
    args = parser.parse_args()
    global RESOURCES
    RESOURCES = os.path.abspath(args.resources) if args.resources else None
    for what in args.what:
        if what not in ("autoplay", "still", "world3", "spender"):
            parser.error("unknown measurement %r" % what)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for what in args.what:
            measure(what, args, pool)


if __name__ == "__main__":
    main()
