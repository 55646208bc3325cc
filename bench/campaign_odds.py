#!/usr/bin/env python3
"""Win rates of the campaign, measured by the playtest bot over many seeds.

  autoplay  a new profile's first run of world 1, played by the bot
  still     the same run with a hero who never walks in a fight (it only walks to the doors)
  world3    world 3 with the starting gear: world 1 is played, worlds 1 and 2 are then marked cleared
  spender   a player who only spends what play pays: each run plays the highest open world, then at home claims
            the rewards, chests, level gifts and offline earnings and spends them on gear and talents; half an
            hour passes between runs (stamina refills); counts the run at which world 4 is won, up to 40, and
            the runs after which something could be bought

Usage: bench/campaign_odds.py [--build build/release] [--seeds 20] [--first-seed 1] [--jobs 3] [--runs 40]
                              [--resources DIR] [WHAT ...]
Prints one line per measurement with its seeds and the wall time it took. Not part of ./check.
"""

import argparse
import concurrent.futures
import datetime
import os
import re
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
OPEN = re.compile(r"open (\d+)")
HOLDING = re.compile(r"gold \d+ gems \d+ power \d+")
BOUGHT = re.compile(r"upgrades (\d+) talents (\d+)")
# Another resources folder to measure, such as a copy with other numbers; the build's own by default.
RESOURCES = None


def playtest(build, seed, script, data_dir=None, clock=None):
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as f:
        f.write(script)
        path = f.name
    cmd = [os.path.join(build, "playtest"), "--scene", "SceneHome", "--seed", str(seed), "--workers", "1"]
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


def first_run(build, seed, still):
    return outcome(playtest(build, seed, FIRST_RUN.format(still=" still" if still else ""))[0])


def world3(build, seed):
    with tempfile.TemporaryDirectory(prefix="odds-") as data:
        return outcome(playtest(build, seed, WORLD3, data_dir=data)[0])


def spender(build, seed, runs):
    """The run at which world 4 was won, or None; the worlds played, each with W won or l lost and the number of
    upgrades and talents bought after it (t: the run timed out, E: the script failed); and how many runs were
    followed by a purchase."""
    trail = []
    buying = 0
    holding = ""
    with tempfile.TemporaryDirectory(prefix="odds-") as data:
        for run in range(1, runs + 1):
            clock = START + BETWEEN_RUNS * (run - 1)
            stdout, _ = playtest(build, seed, SPEND_FIRST if run == 1 else SPEND_NEXT, data_dir=data, clock=clock)
            opened = OPEN.findall(stdout)
            world = int(opened[0]) if opened and run > 1 else 1
            result = outcome(stdout)
            held = HOLDING.findall(stdout)
            holding = held[-1] if held else holding
            bought = sum(int(a) + int(b) for a, b in BOUGHT.findall(stdout)[-1:])
            buying += 1 if bought else 0
            mark = {"won": "W", "lost": "l", "timeout": "t"}.get(result, "E")
            trail.append("%d%s%d" % (world, mark, bought))
            if world == 4 and result == "won":
                return run, " ".join(trail) + "   " + holding, buying
    return None, " ".join(trail) + "   " + holding, buying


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
        won = [r for r, _, _ in found if r]
        runs = sum(len(trail.split("   ")[0].split()) for _, trail, _ in found)
        buying = sum(b for _, _, b in found)
        for seed, (r, trail, _) in zip(seeds, found):
            print("  spender seed %d: %s   %s" % (seed, "world 4 won at run %d" % r if r else "not won", trail))
        median = sorted(won)[len(won) // 2] if won else None
        print("spender: world 4 won within %d runs on %d of %d seeds, median run %s, latest %s (seeds %s, %.0f s)"
              % (args.runs, len(won), len(found), median, max(won) if won else None, named, took))
        print("spender: an upgrade or talent bought after %d of %d runs" % (buying, runs))
        return
    took = time.time() - began
    wins, total = rate(results)
    print("%s: won %d of %d = %.0f%%  (seeds %s, %.0f s)  %s"
          % (what, wins, total, 100.0 * wins / total, named, took, " ".join(r[0] for r in results)))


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
