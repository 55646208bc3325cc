#!/usr/bin/env bash
# Kills the real game at random moments while random clicks keep it saving, then checks that the save it left
# behind is whole and that the next start keeps every stored key.
# Usage: bench/kill_restart.sh [ROUNDS] [BUILD_DIR]     (needs Xvfb, xdotool and sqlite3; runs in a few minutes)
set -u
rounds=${1:-200}
build=${2:-build/release}
game="$build/harrowline"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display ALSOFT_DRIVERS=null
data="$work/data"
mkdir -p "$data"

# A player past the first battle and some way into the home, so that random clicks claim, buy and equip.
story=tests/play/scripts
for step in home_story_1_first_battle home_story_2_home; do
    SDL_VIDEODRIVER=offscreen "$build/playtest" --scene SceneHome --data-dir "$data" \
        --clock "2027-01-04 09:00:00" "$story/$step.play" >"$work/seed.log" 2>&1 ||
        { echo "cannot prepare the profile ($step):" >&2; tail -5 "$work/seed.log" >&2; exit 2; }
done

# Every stored key, with the fields of the game's own record ("main") as main/FIELD.
keys() {
    sqlite3 "$data/preferences.db" "select key from preferences union all
        select 'main/' || json_extract(j.value, '$.k') from preferences, json_each(preferences.value) j
        where preferences.key = 'main' order by 1;" 2>/dev/null
}

start_game() {  # $1: log file; leaves the game's process id in $pid
    "$game" --window 1280x720 --data-dir "$data" --desktop-dir "$work/desktop" >"$1" 2>&1 &
    pid=$!
}

click_around() {  # random clicks in the window until killed
    while true; do
        xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 >/dev/null 2>&1
        sleep 0.0$((RANDOM % 9 + 1))
    done
}

failures=0
for ((round = 1; round <= rounds; round++)); do
    start_game "$work/run.log"
    sleep 1
    click_around &
    clicker=$!
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
    kill -KILL "$pid" 2>/dev/null
    kill "$clicker" 2>/dev/null
    wait "$pid" "$clicker" 2>/dev/null

    check=$(sqlite3 "$data/preferences.db" "pragma integrity_check;" 2>&1)
    if [ "$check" != "ok" ]; then
        echo "round $round: the save is damaged: $check"
        failures=$((failures + 1))
        continue
    fi
    before=$(keys)

    # A calm start that is quit properly must load the save and keep every key it had.
    start_game "$work/restart.log"
    sleep 2
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    after=$(keys)
    lost=$(comm -23 <(echo "$before") <(echo "$after"))
    if [ -n "$lost" ]; then
        echo "round $round: keys lost after the restart: $lost"
        failures=$((failures + 1))
    fi
    if grep -E "\[(error|exception)\]" "$work/restart.log" >/dev/null; then
        echo "round $round: the restart logged:"
        grep -E "\[(error|exception)\]" "$work/restart.log" | head -5
        failures=$((failures + 1))
    fi
done
echo "$rounds kills, $failures failures, $(keys | wc -l) keys in the save"
[ "$failures" -eq 0 ]
