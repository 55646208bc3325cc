#!/bin/sh
# Plays the first waves of a trial stage on each battle background and keeps three shots of each in DIR/bgN/.
# Run from the repository root after a release build: tools/art/shoot_backgrounds.sh DIR
# (the trial stage path is read beside the script, in tests/play/).
set -e
out=${1:?usage: shoot_backgrounds.sh DIR}
for n in 1 2 3 4 5 6 7 8; do
    SDL_VIDEODRIVER=offscreen build/release/playtest --trial-stage stages/trial_bg$n.json --seed 4 \
        --shots "$out/bg$n" tests/play/background_shots.play >/dev/null
done
