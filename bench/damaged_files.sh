#!/usr/bin/env bash
# The long form of the damaged-file test: the loaders' test with every damage also opened by the editor, over
# several seeds, then battles played on damaged copies of every shipped stage. A battle may refuse its stage
# (exit 2, naming the file and the field) or log a content error; it must never crash, hang or throw.
# Usage: bench/damaged_files.sh [SEEDS] [COPIES_A_STAGE] [BUILD_DIR]     (about a second a battle)
set -u
seeds=${1:-4}
copies=${2:-20}
build=${3:-build/release}
[ -x "$build/playtest" ] || { echo "no playtest in $build: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for ((seed = 1; seed <= seeds; seed++)); do
    HARROWLINE_DAMAGE_EVERY=1 HARROWLINE_DAMAGE_SEED=$seed "$build/tests/test_editor" \
        --gtest_filter='DamagedFiles.*' >"$work/loaders.log" 2>&1 ||
        { echo "loaders, seed $seed:"; grep -E "Failure|trace:|damaged_files_test" "$work/loaders.log" | head -20;
          failures=$((failures + 1)); }
done
echo "loaders: $seeds seeds done"

printf 'wait 5\nautoplay 20\n' >"$work/battle.play"
battles=0 refused=0
for stage in resources/Datas/Map/stage*.json; do
    name=$(basename "$stage" .json)
    mkdir -p "$work/$name"
    python3 bench/damage_stage.py "$stage" "$work/$name" "$copies" "${#name}$battles"
    for copy in "$work/$name"/damaged*.json; do
        log=${copy%.json}.log
        SDL_VIDEODRIVER=offscreen timeout 120 "$build/playtest" --trial-stage "$copy" --seed 1 "$work/battle.play" \
            >"$log" 2>&1
        code=$?
        battles=$((battles + 1))
        [ "$code" -eq 2 ] && refused=$((refused + 1))
        if [ "$code" -gt 2 ] || grep -E "\[exception\]|runtime error|AddressSanitizer" "$log" >/dev/null; then
            echo "$name $(basename "$copy"): exit $code after $(cat "${copy%.json}.txt")"
            grep -E "\[exception\]|runtime error|AddressSanitizer|Segmentation" "$log" | head -3
            cp "$copy" "/tmp/$name-$(basename "$copy")"
            failures=$((failures + 1))
        fi
    done
done
echo "$battles battles on damaged stages ($refused refused at reading), $failures failures"
[ "$failures" -eq 0 ]
