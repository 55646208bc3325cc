#!/usr/bin/env bash
# Kills the real game at random moments while random clicks keep it saving, then checks that the save it left
# behind is whole and that a calm start loads it rather than starting afresh: it must keep every stored key and
# every field of the player's progress that a calm start on its own leaves alone.
# Usage: bench/kill_restart.sh [ROUNDS] [BUILD_DIR]     (needs Xvfb, xdotool and sqlite3; about 5 s a round)
# KILL_DISPLAY picks the X display to start (default: a random one from :90 to :98).
set -u
rounds=${1:-200}
build=${2:-build/release}
game="$build/harrowline"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }

work=$(mktemp -d)
display=${KILL_DISPLAY:-:$((90 + RANDOM % 9))}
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
    sqlite3 "$1/preferences.db" "select key from preferences union all
        select 'main/' || json_extract(j.value, '$.k') from preferences, json_each(preferences.value) j
        where preferences.key = 'main' order by 1;" 2>/dev/null
}

# The fields of the game's own record as FIELD=VALUE lines.
fields() {
    sqlite3 "$1/preferences.db" "select json_extract(j.value, '$.k') || '=' || json_extract(j.value, '$.v')
        from preferences, json_each(preferences.value) j where preferences.key = 'main' order by 1;" 2>/dev/null
}

start_game() {  # $1: data folder, $2: log file; leaves the game's process id in $pid
    "$game" --window 1280x720 --data-dir "$1" --desktop-dir "$work/desktop" >"$2" 2>&1 &
    pid=$!
}

calm_start() {  # $1: data folder, $2: log file; a start that is left alone and then quit properly
    start_game "$1" "$2"
    sleep 2
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

click_around() {  # random clicks in the window until killed
    while true; do
        xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 >/dev/null 2>&1
        sleep 0.0$((RANDOM % 9 + 1))
    done
}

# The progress a reset would lose: the fields that a calm start of the prepared profile keeps as they were and
# that differ from a fresh player's. A save reset to defaults keeps every key, so only values show it.
mkdir -p "$work/fresh" && cp -r "$data" "$work/calm"
calm_start "$work/fresh" "$work/fresh.log"
calm_start "$work/calm" "$work/calm.log"
# Countdowns (a group whose fourth field, .3, holds a clock reading) run on between starts and are left out.
clocks() {
    fields "$1" | awk -F= '$1 ~ /\.3$/ && $2 + 0 >= 1000000 { sub(/3$/, "", $1); gsub(/\./, "\\.", $1); print "^" $1 }'
}
comm -12 <(fields "$data") <(fields "$work/calm") | comm -23 - <(fields "$work/fresh") | cut -d= -f1 |
    grep -v -f <(clocks "$data"; clocks "$work/calm") >"$work/kept"
[ -s "$work/kept" ] || { echo "the prepared profile differs from a fresh one in no field" >&2; exit 2; }

failures=0
saves=0
for ((round = 1; round <= rounds; round++)); do
    before_kill=$(sqlite3 "$data/preferences.db" "select group_concat(key || value) from preferences")
    start_game "$data" "$work/run.log"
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
    [ "$before_kill" != "$(sqlite3 "$data/preferences.db" "select group_concat(key || value) from preferences")" ] &&
        saves=$((saves + 1))
    before=$(keys "$data")
    progress=$(fields "$data" | awk -F= 'NR == FNR { kept[$1]; next } $1 in kept' "$work/kept" -)

    calm_start "$data" "$work/restart.log"
    lost=$(comm -23 <(echo "$before") <(keys "$data"))
    if [ -n "$lost" ]; then
        echo "round $round: keys lost after the restart: $lost"
        failures=$((failures + 1))
    fi
    changed=$(comm -23 <(echo "$progress") <(fields "$data") | cut -c1-120)
    if [ -n "$changed" ]; then
        echo "round $round: the restart did not keep the saved progress:"
        echo "$changed" | head -5
        failures=$((failures + 1))
    fi
    if grep -E "\[(error|exception)\]" "$work/restart.log" >/dev/null; then
        echo "round $round: the restart logged:"
        grep -E "\[(error|exception)\]" "$work/restart.log" | head -5
        failures=$((failures + 1))
    fi
done
echo "$rounds kills ($saves of them after the game had saved), $failures failures," \
    "$(keys "$data" | wc -l) keys and $(wc -l <"$work/kept") watched fields in the save"
[ "$failures" -eq 0 ]
