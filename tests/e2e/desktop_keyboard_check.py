#!/usr/bin/env python3
"""Checks the dumps of desktop_keyboard.txt: the message in the text box and
the pictures of the flowers on the stage after each step."""
import json
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []


def state(name):
    with open(f"{folder}/{name}") as f:
        dump = json.load(f)
    out = nodes(dump)
    message = [n["text"] for p, n in out if p.endswith("/textBox") and n["active"]]
    flowers = [n["picture"] for p, n in out if "/spawnPos/Flower" in p and n["active"]]
    panels = [p for p, n in out if (p.endswith("/SettingFrame") or p.endswith("/WarningFrame")) and n["active"]]
    return (message[0] if message else None), flowers, panels


def expect(name, message, flowers, panel_open=False):
    got_message, got_flowers, panels = state(name)
    if got_message != message:
        failures.append(f"{name}: message {got_message!r}, expected {message!r}")
    if got_flowers != flowers:
        failures.append(f"{name}: flowers {got_flowers}, expected {flowers}")
    if bool(panels) != panel_open:
        failures.append(f"{name}: panel {'open' if panels else 'closed'}, expected the other")


H, I, BANG, A, TWO, B = "Flower_1_H", "Flower_1_I", "Flower_1_Special1", "Flower_1_A", "Flower_1_Number2", "Flower_1_B"
expect("kb-typed.json", "Hi!", [H, I, BANG])
expect("kb-deleted.json", "Hi", [H, I])
expect("kb-lines.json", "Hi a\n2", [H, I, A, TWO])
expect("kb-covered.json", "Hi a\n2", [H, I, A, TWO], panel_open=True)
expect("kb-back.json", "Hi a\n2b", [H, I, A, TWO, B])
expect("kb-leave.json", "Hi a\n2b", [H, I, A, TWO, B], panel_open=True)
expect("kb-stay.json", "Hi a\n2bc", [H, I, A, TWO, B, "Flower_1_C"])
expect("kb-text.json", "Hi a\n2bcd e", [H, I, A, TWO, B, "Flower_1_C", "Flower_1_D", "Flower_1_E"])
for f in failures:
    print("e2e: " + f)
sys.exit(1 if failures else 0)
