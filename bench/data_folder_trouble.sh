#!/usr/bin/env bash
# Plays the real game with random clicks on a data folder that is full and on one that is read-only, and checks
# that each is reported by name, that the game keeps running and that the save is left as it was; then removes a
# data folder in the middle of play and checks that the game made it again with every key of the profile.
# Usage: bench/data_folder_trouble.sh [BUILD_DIR]     (root, for the mount; needs Xvfb, xdotool, sqlite3, setpriv)
# TROUBLE_DISPLAY picks the X display to start (default :89).
set -u
build=${1:-build/release}
game="$(realpath "$build")/harrowline"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "run as root: it mounts a small folder to fill" >&2; exit 2; }

work=$(mktemp -d)
chmod 755 "$work"
display=${TROUBLE_DISPLAY:-:89}
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; umount "$work/full" 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display ALSOFT_DRIVERS=null

mkdir -p "$work/profile"
for step in home_story_1_first_battle home_story_2_home; do
    SDL_VIDEODRIVER=offscreen "$build/playtest" --scene SceneHome --data-dir "$work/profile" \
        --clock "2027-01-04 09:00:00" "tests/play/scripts/$step.play" >"$work/seed.log" 2>&1 ||
        { echo "cannot prepare the profile ($step)" >&2; exit 2; }
done
rm -f "$work/profile/harrowline.lock"

play() {  # $1: data folder, $2: log, then the command prefix; 20 s of random clicks, then a proper quit
    local data=$1 log=$2
    shift 2
    "$@" "$game" --window 1280x720 --data-dir "$data" --desktop-dir "$work/desktop" >"$log" 2>&1 &
    local pid=$!
    for ((n = 0; n < 200; n++)); do
        xdotool mousemove $((RANDOM % 1280)) $((RANDOM % 720)) click 1 >/dev/null 2>&1
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || { echo "the game stopped by itself"; return 1; }
    kill -TERM "$pid"
    wait "$pid"
}

failures=0
check() {  # $1: case name, $2: data folder, $3: log, $4: the text the log must hold
    local save=$2/preferences.db
    if [ "$(sqlite3 "$save" "pragma integrity_check")" != ok ] ||
        [ "$(sqlite3 "$save" .dump | md5sum)" != "$(sqlite3 "$work/profile/preferences.db" .dump | md5sum)" ]; then
        echo "$1: the save changed or is damaged"
        failures=$((failures + 1))
    fi
    if ! grep -F "$4" "$3" | grep -F "$2" >/dev/null; then
        echo "$1: no message naming $2 (\"$4\")"
        failures=$((failures + 1))
    fi
    if grep -E "\[exception\]" "$3" >/dev/null; then
        echo "$1: exceptions:"
        grep -E "\[exception\]" "$3" | head -5
        failures=$((failures + 1))
    fi
    echo "$1: $(grep -c '\[error\]' "$3") errors logged, e.g. $(grep -m1 -F "$4" "$3")"
}

# Full: the save fits, then filler takes the rest of a 64 KiB folder.
mkdir -p "$work/full"
mount -t tmpfs -o size=64k tmpfs "$work/full"
cp "$work/profile/preferences.db" "$work/full/"
dd if=/dev/zero of="$work/full/filler" bs=4k count=64 >/dev/null 2>&1
play "$work/full" "$work/full.log" || failures=$((failures + 1))
check full "$work/full" "$work/full.log" "disk is full"

# Read-only: the player nobody on a folder that belongs to root.
cp -r "$work/profile" "$work/readonly"
chmod -R a+rX "$work/readonly"
play "$work/readonly" "$work/readonly.log" setpriv --reuid=nobody --regid=nogroup --clear-groups ||
    failures=$((failures + 1))
check read-only "$work/readonly" "$work/readonly.log" "cannot be written"

# Removed: the folder goes halfway through the clicks; the next save makes it again and writes the whole profile.
cp -r "$work/profile" "$work/removed"
(sleep 10 && rm -rf "$work/removed") &
play "$work/removed" "$work/removed.log" || failures=$((failures + 1))
save=$work/removed/preferences.db
missing=$(comm -23 <(sqlite3 "$work/profile/preferences.db" "select key from preferences" | sort) \
    <(sqlite3 "$save" "select key from preferences" 2>/dev/null | sort) | wc -l)
if [ "$(sqlite3 "$save" "pragma integrity_check" 2>/dev/null)" != ok ] || [ "$missing" -ne 0 ]; then
    echo "removed: the save made again is damaged or lacks $missing keys of the profile"
    failures=$((failures + 1))
fi
grep -F "was gone; made it again" "$work/removed.log" >/dev/null || {
    echo "removed: no message that the store was made again"
    failures=$((failures + 1))
}
echo "removed: $(grep -c '\[error\]' "$work/removed.log") errors logged, $missing profile keys missing afterwards"

echo "$failures failures"
[ "$failures" -eq 0 ]
