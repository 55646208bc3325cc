#!/usr/bin/env bash
# Endurance: world runs played back to back by the bot, one process a world, with the resident memory after each run
# (it must stay flat after the first few), then random play (the monkey) over the home, the battle and the three
# editors. Any exception, sanitizer report, crash or run that ends in "timeout" is a failure.
# Usage: bench/endurance.sh [RUNS] [MONKEY_ACTIONS] [BUILD_DIR] [WORKERS]
# (release build: about 4 s a run and 1 s per 2000 actions; a sanitizer build is some ten times slower)
# The race check is one run on 8 workers of a build made with -fsanitize=thread, its reports in LOG.pid:
#   TSAN_OPTIONS="suppressions=bench/tsan.supp log_path=LOG" bench/endurance.sh 1 0 build/tsan 8
set -u
runs=${1:-200}
actions=${2:-200000}
build=${3:-build/release}
workers=${4:-1}
playtest="$build/playtest"
[ -x "$playtest" ] || { echo "no playtest in $build: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# The runs' output goes through stdbuf, whose preloaded library would come before a sanitizer build's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
failures=0

problems() {  # $1: log; prints what the log holds that counts as a failure
    grep -E "\[exception\]|runtime error:|ERROR: (Address|Leak|Thread)Sanitizer|WARNING: ThreadSanitizer|Segmentation" \
        "$1" | sort | uniq -c | sort -rn | head -8
}

rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# Runs: the bot plays each run to its popup, and "Play again" starts the next, all in one process a world; the
# runs are shared out over every shipped world.
worlds=$(ls resources/Datas/WorldMap/world*.json | sed 's/.*world\([0-9]*\)\.json/\1/' | sort -n)
world_count=$(echo "$worlds" | wc -l)
play_runs() {  # $1: world, $2: runs
    local world=$1 count=$2 n
    {
        echo "wait 1"
        for ((n = 0; n < count; n++)); do
            echo "autoplay 2400"
            echo "tap \"Play again\""
            echo "wait 1"
        done
    } >"$work/runs$world.play"
    local start=$SECONDS out="$work/runs$world.out"
    stdbuf -oL "$playtest" --scene GamePlay --trial-world "$world" --seed 11 --workers "$workers" \
        "$work/runs$world.play" >"$out" 2>&1 &
    local pid=$! results=0 done_now
    local -a rss=()
    while kill -0 "$pid" 2>/dev/null; do
        sleep 0.5
        done_now=$(grep -cE "^(won|lost|timeout)$" "$out")
        while [ "$results" -lt "$done_now" ]; do
            results=$((results + 1))
            # After the last run the process is already tearing down: that sample is left out.
            [ "$results" -lt "$count" ] && rss+=("$(rss_kib "$pid")")
        done
    done
    wait "$pid"
    local code=$?
    echo "world $world: $results of $count runs in $((SECONDS - start)) s on $workers workers:" \
        "$(grep -c "^won$" "$out") won, $(grep -c "^lost$" "$out") lost, $(grep -c "^timeout$" "$out") timeouts;" \
        "exit $code"
    printf "  resident MiB after run"
    for at in 1 2 5 10 25 50 100 200; do
        [ "$at" -le "${#rss[@]}" ] && [ -n "${rss[$((at - 1))]}" ] && printf " %s: %s," "$at" "$((rss[at - 1] / 1024))"
    done
    echo
    if [ "$code" -ne 0 ] || [ "$results" -ne "$count" ] || grep -q "^timeout$" "$out" || [ -n "$(problems "$out")" ]; then
        problems "$out"
        grep -E "^[^ ]+\.play: line" "$out" | head -3
        failures=$((failures + 1))
    fi
}
for world in $worlds; do
    play_runs "$world" $(((runs + world_count - 1) / world_count))
done

# The monkey, a fifth of the actions on each place, in rounds of 2000 on one process a place.
monkey_on() {  # $1: name, $2...: playtest options; $script_head: lines before the monkey
    local name=$1 rounds=$((actions / 5 / 2000))
    shift
    { echo "$script_head"; for ((n = 0; n < rounds; n++)); do echo "monkey 2000 $avoid"; done; } >"$work/$name.play"
    local began=$SECONDS
    "$playtest" "$@" --workers "$workers" "$work/$name.play" >"$work/$name.out" 2>&1
    local code=$?
    echo "monkey on $name: $((rounds * 2000)) actions in $((SECONDS - began)) s, exit $code"
    if [ "$code" -ne 0 ] || [ -n "$(problems "$work/$name.out")" ]; then
        problems "$work/$name.out"
        grep -E "^[^ ]+\.play: line" "$work/$name.out" | head -3
        failures=$((failures + 1))
    fi
}
mkdir -p "$work/home"
SDL_VIDEODRIVER=offscreen "$playtest" --scene SceneHome --data-dir "$work/home" --clock "2027-01-04 09:00:00" \
    tests/play/scripts/home_monkey_1_first_battle.play >"$work/home.seed" 2>&1 ||
    { echo "cannot prepare the home profile" >&2; tail -3 "$work/home.seed"; exit 2; }
script_head="wait 1" avoid='avoid "PLAY"' monkey_on home --scene SceneHome --seed 3 --data-dir "$work/home"
script_head="wait 1" avoid="" monkey_on battle --scene GamePlay --seed 5
script_head=$(sed -n '/^wait/,/^monkey/p' tests/play/scripts/monkey_stage_editor.play | grep -v '^monkey')
avoid=$(grep -m1 -o 'avoid .*' tests/play/scripts/monkey_stage_editor.play)
monkey_on stage_editor --scene StageEditor --seed 7
for editor in world_editor path_grid_editor; do
    scene=$(sed -n '1s/.*--scene \([A-Za-z]*\).*/\1/p' "tests/play/scripts/monkey_$editor.play")
    script_head=$(sed -n '/^wait/,/^monkey/p' "tests/play/scripts/monkey_$editor.play" | grep -v '^monkey')
    avoid=$(grep -m1 -o 'avoid .*' "tests/play/scripts/monkey_$editor.play")
    monkey_on "$editor" --scene "$scene" --seed 7
done
echo "$failures failures"
[ "$failures" -eq 0 ]
