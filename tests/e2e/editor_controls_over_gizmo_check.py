#!/usr/bin/env python3
"""Checks the dumps of editor_controls_over_gizmo.txt: the flower's size on
the screen after the wheel and a second finger on the undo button (unchanged),
after a tap on it (back to its typed size) and on redo (grown again)."""
import json
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []


def flower(name):
    with open(f"{folder}/{name}") as f:
        rects = [n["rect"] for p, n in nodes(json.load(f)) if p.endswith("/spawnPos/Flower") and n["active"]]
    if len(rects) != 1:
        failures.append(f"{name}: {len(rects)} flowers on the stage, expected 1")
        return None
    return rects[0]


def same(a, b):
    return a is not None and b is not None and all(abs(x - y) <= 1.0 for x, y in zip(a, b))


typed, grown = flower("over-typed.json"), flower("over-grown.json")
if grown is None or grown[0] > 0 or grown[1] > 0 or grown[2] < 1080:
    failures.append(f"over-grown.json: the flower {grown} does not cover the top bar and undo")
for name, why in (("over-wheel.json", "the wheel over undo"), ("over-redo.json", "undo, then redo"),
                  ("over-fingers.json", "a second finger on undo")):
    got = flower(name)
    if not same(got, grown):
        failures.append(f"{name}: {why} changed the flower from {grown} to {got}")
undone = flower("over-undo.json")
if not same(undone, typed):
    failures.append(f"over-undo.json: after a tap on undo the flower is {undone}, expected its typed {typed}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
