#!/usr/bin/env python3
"""Checks the dumps of editor_layers.txt: the drawing orders of the three
flowers and the wrapper after each restack and the undo."""
import json
import re
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []


def orders(name):
    """{picture: drawing order} of the flowers and the wrapper on the stage."""
    with open(f"{folder}/{name}") as f:
        out = nodes(json.load(f))
    found = {}
    for path, n in out:
        if not n["active"] or not n.get("text") or not (path.endswith("/Flower") or path.endswith("/Wrapper")):
            continue
        m = re.match(r"order=(-?\d+) ", n["text"])
        if m:
            found[n["picture"]] = int(m.group(1))
    return found


def expect(name, back_to_front):
    got = orders(name)
    flowers = sorted((o, p) for p, o in got.items() if p.startswith("Flower_"))
    seen = [p for _, p in flowers]
    if seen != back_to_front:
        failures.append(f"{name}: flowers back to front {seen}, expected {back_to_front}")
    if len({o for o, _ in flowers}) != len(flowers):
        failures.append(f"{name}: two flowers share a drawing order: {flowers}")
    if any(o <= 0 for o, _ in flowers):
        failures.append(f"{name}: a flower at or behind the wrapper's back flap (order 0): {flowers}")
    if got.get("Wrapper_0") != start.get("Wrapper_0"):
        failures.append(f"{name}: the wrapper's order moved: {got.get('Wrapper_0')}")


H, E, Y = "Flower_1_H", "Flower_1_E", "Flower_1_Y"
start = orders("layers-typed.json")
expect("layers-typed.json", [H, E, Y])
expect("layers-front.json", [E, Y, H])
expect("layers-back.json", [H, E, Y])
expect("layers-undone.json", [E, Y, H])

if failures:
    print("\n".join(failures))
    sys.exit(1)
