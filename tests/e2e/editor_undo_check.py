#!/usr/bin/env python3
"""Checks the dumps of editor_undo.txt: the message, the flowers and the bow
on the stage after each undo and redo."""
import json
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []


def state(name):
    with open(f"{folder}/{name}") as f:
        out = nodes(json.load(f))
    message = [n["text"] for p, n in out if p.endswith("/rectName/textBox") and n["active"]]
    flowers = [n["picture"] for p, n in out if "/spawnPos/Flower" in p and n["active"]]
    bows = [n["picture"] for p, n in out if p.endswith("/spawnPos/Bow") and n["active"]]
    tabs = [p for p, n in out if p.endswith("/OrderTab") and n["active"]]
    return (message[0] if message else None), flowers, bool(bows), len(tabs)


def expect(name, message, flowers, bow):
    got_message, got_flowers, got_bow, tabs = state(name)
    if got_message != message:
        failures.append(f"{name}: message {got_message!r}, expected {message!r}")
    if got_flowers != flowers:
        failures.append(f"{name}: flowers {got_flowers}, expected {flowers}")
    if got_bow != bow:
        failures.append(f"{name}: bow {'on' if got_bow else 'not on'} the stage, expected the other")
    # The strip follows: the wrapper, the flowers, the bow.
    if tabs != 1 + len(flowers) + int(bow):
        failures.append(f"{name}: {tabs} strip tabs for {len(flowers)} flowers and {'a' if bow else 'no'} bow")


H, E, Y, BANG = "Flower_1_H", "Flower_1_E", "Flower_1_Y", "Flower_1_Special1"
expect("undo-typed.json", "Hey", [H, E, Y], False)
expect("undo-bow.json", "Hey", [H, E, Y], True)
expect("undo-1.json", "Hey", [H, E, Y], False)
expect("undo-2.json", "He", [H, E], False)
expect("undo-redo-1.json", "Hey", [H, E, Y], False)
expect("undo-redo-2.json", "Hey", [H, E, Y], True)
expect("undo-new-edit.json", "Hey!", [H, E, Y, BANG], False)

if failures:
    print("\n".join(failures))
    sys.exit(1)
