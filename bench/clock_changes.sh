#!/usr/bin/env bash
# Changes the device's clock and zone around real runs of the game (playtest's virtual clock) and checks that
# the offline pay and the stamina follow the time that really passed, not the changes. Each case starts from
# one prepared player with 10 stamina, runs once at the true time T0 and then as the case says, once with no
# web host (the device's clock answers the time request) and once with a loopback time server that tells the
# true time. It prints, per case, the offline seconds the game counted, the coin it offered and the stamina,
# beside what the real time gives.
# Usage: bench/clock_changes.sh [BUILD_DIR]     (needs sqlite3 and python3; about 20 s)
set -u
build=${1:-build/release}
playtest="$(realpath "$build")/playtest"
[ -x "$playtest" ] || { echo "no playtest at $playtest: build it first" >&2; exit 2; }

work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill $server 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# The player of the home stories, a few minutes into the game.
mkdir -p "$work/profile"
for step in home_story_1_first_battle home_story_2_home; do
    clock=$(head -1 "tests/play/scripts/$step.play" | grep -o '"[^"]*"' | tr -d '"')
    "$playtest" --scene SceneHome --data-dir "$work/profile" --clock "$clock" "tests/play/scripts/$step.play" \
        >"$work/seed.log" 2>&1 || { echo "cannot prepare the profile ($step)" >&2; exit 2; }
done
# 10 stamina and its countdown stopped, so that the first run starts it afresh and its refill shows the time
# that passed.
sqlite3 "$work/profile/preferences.db" "update preferences set value = (select json_group_array(json_object('k',
    json_extract(j.value, '$.k'), 'v', case when json_extract(j.value, '$.k') = '1.1.3.0' then '10'
    when json_extract(j.value, '$.k') in ('1.2.0', '1.2.1', '1.2.2', '1.2.3') then '0'
    else json_extract(j.value, '$.v') end)) from json_each(preferences.value) j) where key = 'main'"

# The time server answers the time written in $work/now, as the game's host does.
cat >"$work/server.py" <<'EOF'
import http.server, sys
class Answer(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = open(sys.argv[1]).read().strip().encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
httpd = http.server.HTTPServer(("127.0.0.1", 0), Answer)
open(sys.argv[2], "w").write(str(httpd.server_address[1]))
httpd.serve_forever()
EOF
python3 "$work/server.py" "$work/now" "$work/port" &
server=$!
for ((n = 0; n < 50; n++)); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the time server did not start" >&2; exit 2; }

t0=$(date -u -d "2027-01-04 10:05:00" +%s)
at() { date -u -d "@$((t0 + $1))" "+%Y-%m-%d %H:%M:%S"; }  # T0 plus $1 seconds, as playtest writes times

# A run ends with a minimise and a restore, so that the log tells the offline seconds counted since its start.
run() {  # $1: data folder, $2: script text, $3: true seconds after T0 at start, then more playtest options
    local data=$1 script=$2 start=$3
    shift 3
    date -u -d "@$((t0 + start))" "+%m/%d/%Y %H:%M:%S" >"$work/now"
    printf '%s\nminimise\nrestore\nwait 0.2\n' "$script" >"$work/run.play"
    echo "=== run" >>"$data.log"
    if ! "$playtest" --scene SceneHome --data-dir "$data" --clock "$(at "$start")" "$@" "$work/run.play" \
        >>"$data.log" 2>&1; then
        echo "playtest failed:" >&2
        tail -3 "$data.log" >&2
    fi
}

# Figures of a case: the offline seconds counted (each run's last total, which holds its load's), the coin of
# the popup of its last start, and the stamina shown at the end.
offline() {
    awk '/^=== run/ { n += last; last = 0 } /Offline: / { last = $(NF - 1) } END { printf "%d\n", n + last }' "$1.log"
}
coin() {
    awk '/^=== run/ { on = 0; c = "-" } /OFFLINE EARNINGS/ { on = 1 } on && / Value at / { gsub(/"/, "", $2); c = $2; on = 0 }
        END { print c }' "$1.log"
}
stamina() { grep -o '"[0-9]*/50"' "$1.log" | tail -1 | tr -d '"' | cut -d/ -f1; }

failures=0
# $1: name, $2: real seconds the case lets pass after the first run, $3: a function that runs the case on a
# folder, then options of the first run.
measure() {
    local name=$1 real=$2 runner=$3 mode data host
    shift 3
    for mode in device server; do
        data="$work/$name-$mode"
        cp -r "$work/profile" "$data"
        host=
        [ "$mode" = server ] && host="http://127.0.0.1:$(cat "$work/port")"
        HARROWLINE_WEB_HOST=$host run "$data" "wait 3" 0 "$@"
        : >"$data.log"
        HARROWLINE_WEB_HOST=$host "$runner" "$data"
        local counted expected_stamina shown
        counted=$(offline "$data")
        shown=$(stamina "$data")
        expected_stamina=$((10 + (real + 3) / 300))
        [ $expected_stamina -gt 50 ] && expected_stamina=50
        local verdict=ok
        if [ "$counted" -gt $((real + 60)) ] || [ "$counted" -lt $((real - 60)) ] ||
            [ "${shown:-0}" -gt $((expected_stamina + 1)) ] || [ "${shown:-0}" -lt $((expected_stamina - 1)) ]; then
            verdict=WRONG
            failures=$((failures + 1))
        fi
        printf '%-34s %-7s real %7d s  counted %7d s  coin %6s  stamina %3s (real time: %d)  %s\n' \
            "$name" "$mode" "$real" "$counted" "$(coin "$data")" "${shown:-?}" "$expected_stamina" "$verdict"
    done
}

dump_end=$'wait 3\ndump'
# Closed for an hour.
closed_hour() { run "$1" "$dump_end" 3603; }
# Closed for an hour, meanwhile the device's clock set three days ahead.
closed_clock_ahead() { run "$1" "$dump_end" 3603 --wall "$(at $((3603 + 3 * 86400)))"; }
# Closed for an hour, meanwhile the zone moved from UTC-11 to UTC+14 (the first run was at UTC-11).
closed_zone_moved() { run "$1" "$dump_end" 3603 --zone +14:00; }
# In play: minimised for 20 s while the clock is set three days further ahead, three times.
minimised_clock_ahead() {
    local script="wait 3" k
    for k in 1 2 3; do
        script+=$'\n'"minimise"$'\n'"wait 20"$'\n'"clock \"$(at $((26 + 25 * (k - 1) + 3 * k * 86400)))\""
        script+=$'\n'"restore"$'\n'"wait 5"
    done
    run "$1" "$script"$'\n'"dump" 3
}
# In play: the zone moves from UTC-11 to UTC+14, 20 s of play, then a minimise and restore.
zone_moved_in_play() { run "$1" $'wait 3\nzone +14:00\nwait 20\ndump' 3 --zone -11:00; }
# In play: the clock a day ahead for 5 s and back, then a minimise and restore.
clock_ahead_and_back() {
    run "$1" "wait 3"$'\n'"clock \"$(at $((6 + 86400)))\""$'\n'"wait 5"$'\n'"clock \"$(at 11)\""$'\n'$'wait 5\ndump' 3
}
# Quits and starts again at once, five times: each start must count no time away.
quick_restarts() {
    local i
    for i in 1 2 3 4 5; do run "$1" "wait $((i + 1)).$((i * 17 % 10))" $((3 + i * 8)); done
    run "$1" "$dump_end" 43
}

measure "closed 1 h" 3600 closed_hour
measure "closed 1 h, clock +3 days" 3600 closed_clock_ahead
measure "closed 1 h, zone -11 to +14" 3600 closed_zone_moved --zone -11:00
measure "3 x minimised 20 s, clock +3 days" 60 minimised_clock_ahead
measure "zone -11 to +14 in play" 0 zone_moved_in_play --zone -11:00
measure "clock +1 day and back in play" 0 clock_ahead_and_back
measure "5 quick restarts" 0 quick_restarts
echo "$failures wrong"
[ "$failures" -eq 0 ]
