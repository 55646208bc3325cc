#!/usr/bin/env bash
# Start-up and running figures of the real game under a virtual display at 1280x720: time from launch to the first
# shown frame of the home and of a battle, resident memory, draw calls of a busy fight and of the home, processor
# use while playing and while minimised, and how long the battle takes to stand on the next stage after the door.
# Usage: bench/startup.sh [ROUNDS] [BUILD_DIR]     (needs Xvfb and xdotool; about a minute for 5 rounds)
set -u
rounds=${1:-5}
build=${2:-build/release}
game="$build/harrowline"
playtest="$build/playtest"
[ -x "$game" ] && [ -x "$playtest" ] || { echo "no game at $build: build it first" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display ALSOFT_DRIVERS=null
echo "load before: $(uptime)"

# A returning player, so that the home stays the home instead of leading a new player into the first battle.
profile="$work/profile"
mkdir -p "$profile"
for step in home_story_1_first_battle home_story_2_home; do
    SDL_VIDEODRIVER=offscreen "$playtest" --scene SceneHome --data-dir "$profile" --clock "2027-01-04 09:00:00" \
        "tests/play/scripts/$step.play" >"$work/seed.log" 2>&1 ||
        { echo "cannot prepare the profile ($step):" >&2; tail -5 "$work/seed.log" >&2; exit 2; }
done
rm -f "$profile/harrowline.lock"

# Processor ticks (user and system) of a process.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Per cent of one core used by a process over the next N seconds.
cpu_over() {
    local a b
    a=$(ticks "$1")
    sleep "$2"
    b=$(ticks "$1")
    echo $(((b - a) * 100 / ($2 * $(getconf CLK_TCK))))
}

# Starts the game, waits, prints "first-frame-ms rss-MiB peak-MiB" and stops it. $1: scene ("" for the home).
launch() {
    local data="$work/run$RANDOM" pid out
    cp -r "$profile" "$data"
    out="$data/out.txt"
    "$game" --window 1280x720 --data-dir "$data" ${1:+--scene "$1"} >"$out" 2>&1 &
    pid=$!
    sleep 3
    local rss hwm
    rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status")
    hwm=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid"
    local first
    first=$(sed -n 's/.*first frame shown \([0-9]*\) ms.*/\1/p' "$out")
    echo "${first:-none} $rss $hwm"
}

for scene in SceneHome GamePlay; do
    arg=$scene
    [ "$scene" = SceneHome ] && arg=""
    for ((i = 1; i <= rounds; i++)); do
        read -r first rss hwm < <(launch "$arg")
        echo "$scene round $i: first frame ${first} ms, resident ${rss} MiB (peak ${hwm} MiB)"
    done
done

# Draw calls: a busy fight (seed 3 after 25 s of the bot) and the home.
printf 'autoplay 25\nshot busy\n' >"$work/busy.play"
printf 'wait 1\nshot home\n' >"$work/home.play"
SDL_VIDEODRIVER=offscreen "$playtest" --scene GamePlay --seed 3 --data-dir "$work/busy" --shots "$work" \
    "$work/busy.play" 2>/dev/null | sed -n 's/^draw calls/busy fight: draw calls/p'
cp -r "$profile" "$work/homeshot"
SDL_VIDEODRIVER=offscreen "$playtest" --scene SceneHome --data-dir "$work/homeshot" --clock "2027-01-04 09:00:00" \
    --shots "$work" "$work/home.play" 2>/dev/null | sed -n 's/^draw calls/home: draw calls/p'

# Processor use of a battle while it plays and while it is minimised. Without a window manager nothing acts on
# a minimise request, so the window is unmapped, as a window manager does when it minimises one.
data="$work/cpu"
cp -r "$profile" "$data"
"$game" --window 1280x720 --data-dir "$data" --scene GamePlay >"$data/out.txt" 2>&1 &
pid=$!
sleep 3
echo "battle playing: $(cpu_over $pid 10)% of a core"
window=$(xdotool search --pid $pid | head -1)
xdotool windowminimize "$window" windowunmap "$window"
sleep 1
echo "battle minimised: $(cpu_over $pid 10)% of a core"
xdotool windowmap "$window"
sleep 1
echo "battle restored: $(cpu_over $pid 3)% of a core"
kill $pid
wait $pid

# The next stage after the door: the bot plays world 1's run, walking into each stage's door. Each switch is timed
# from the frame of the door to the new stage's second frame, with those frames drawn at 1280x720 as the window
# would draw them (only presenting them on the screen is left out).
SDL_VIDEODRIVER=offscreen "$playtest" --scene GamePlay --seed 7 --window 1280x720 --draw-switches \
    --data-dir "$work/run" --shots "$work" tests/play/scripts/world_run.play 2>/dev/null |
    sed -n 's/.*scene GamePlay shown \([0-9]*\) ms.*/\1/p' | sort -n |
    awk '{ v[NR] = $1 } END { if (NR) printf "next stage after the door: %d switches, %d to %d ms, median %d ms\n", NR, v[1], v[NR], v[int((NR + 1) / 2)] }'
echo "load after: $(uptime)"
