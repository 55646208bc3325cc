#!/usr/bin/env python3
"""Writes damaged copies of a stage file for battle trials: each copy swaps a few of the stage's values, chosen
by a fixed seed, for extreme ones (1e38, -1, huge counts, wrong types, empty lists, deep nesting).
Usage: damage_stage.py STAGE.json OUT_DIR COUNT SEED [SWAPS_A_COPY]"""
import json
import random
import sys

# Mostly of the value's own type, so that the stage still loads and the battle meets the numbers; now and then
# a wrong type, which the loader must refuse by name.
SWAPS = {
    "whole": [-1, 0, 2147483647, -2147483648],
    "number": [1e38, -1e38, -1.0, 0.0, 1e-38],
    "string": ["", "x" * 2000],
    "bool": [True, False],
    "list": [[], "many"],
    "object": [{}],
}
WRONG = ["NaN", [], {}, None, 1e38]


def places(node, path=()):
    """Every value's path, each list's first two elements only."""
    yield path
    if isinstance(node, dict):
        for key, value in node.items():
            yield from places(value, path + (key,))
    elif isinstance(node, list):
        for index, value in enumerate(node[:2]):
            yield from places(value, path + (index,))


def kind(value):
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, int):
        return "whole"
    if isinstance(value, float):
        return "number"
    if isinstance(value, str):
        return "string"
    return "list" if isinstance(value, list) else "object"


def swap(stage, path, value):
    node = stage
    for step in path[:-1]:
        node = node[step]
    node[path[-1]] = value


def main():
    source, out, count, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    swaps = int(sys.argv[5]) if len(sys.argv) > 5 else 3
    with open(source) as f:
        original = json.load(f)
    # The id and the background stay, so that the trial finds the stage and its grid.
    paths = [p for p in places(original) if p and p not in (("id",), ("idBG",))]
    rng = random.Random(seed)
    for n in range(count):
        stage = json.loads(json.dumps(original))
        changes = []
        for path in rng.sample(paths, min(swaps, len(paths))):
            try:
                node = stage
                for step in path:
                    node = node[step]
            except (KeyError, IndexError, TypeError):
                continue  # an earlier swap took its parent away
            value = rng.choice(WRONG) if rng.random() < 0.1 else rng.choice(SWAPS[kind(node)])
            if value == "many":
                value = (node * 300)[:300] if node else [[[[[[[[1]]]]]]]]
            swap(stage, path, value)
            changes.append(f"{'.'.join(map(str, path))}={json.dumps(value)[:20]}")
        with open(f"{out}/damaged{n:04d}.json", "w") as f:
            json.dump(stage, f, separators=(",", ":"), allow_nan=False)
        with open(f"{out}/damaged{n:04d}.txt", "w") as f:
            f.write(" ".join(changes) + "\n")


main()
