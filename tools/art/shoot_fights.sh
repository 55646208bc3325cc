#!/bin/sh
# Shoots a fight in each world (two stages each) and a boss fight at 1920x1080 and 1280x720 into DIR, named
# battle_wN_a_1920.png and so on: the bot plays each stage for a while, then the picture is taken.
# Run from the repository root after a release build: tools/art/shoot_fights.sh DIR
set -e
out=${1:?usage: shoot_fights.sh DIR}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# name, stage, seconds of play before the shot
set -- w1_a resources/Datas/Map/stage101.json 9 w1_b resources/Datas/Map/stage106.json 12 \
    w2_a resources/Datas/Map/stage201.json 9 w2_b resources/Datas/Map/stage202.json 12 \
    w3_a resources/Datas/Map/stage301.json 9 w3_b resources/Datas/Map/stage302.json 12 \
    w4_a resources/Datas/Map/stage401.json 9 w4_b resources/Datas/Map/stage402.json 12 \
    boss tests/play/stages/trial_boss24.json 12
while [ $# -ge 3 ]; do
    printf 'autoplay %s\nshot %s\n' "$3" "$1" >"$tmp/$1.play"
    for size in 1920x1080 1280x720; do
        SDL_VIDEODRIVER=offscreen build/release/playtest --trial-stage "$PWD/$2" --seed 4 --window "$size" \
            --data-dir "$tmp/data$1$size" --shots "$tmp/$size" "$tmp/$1.play" >/dev/null
        cp "$tmp/$size/$1.png" "$out/battle_$1_${size%x*}.png"
    done
    shift 3
done
