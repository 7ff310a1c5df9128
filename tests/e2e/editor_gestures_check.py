#!/usr/bin/env python3
"""Checks the dumps of editor_gestures.txt: where the flower is and how big
on the screen after each gesture, and which guide lines show."""
import json
import math
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []
LINE = 540  # the stage's vertical centre line on the 1080 px screen


def state(name):
    with open(f"{folder}/{name}") as f:
        out = nodes(json.load(f))
    flowers = [n["rect"] for p, n in out if p.endswith("/spawnPos/Flower") and n["active"]]
    guides = {p.split("/")[-1] for p, n in out if p.split("/")[-1] in ("centreGuide", "angleGuide") and n["active"]}
    centre_guide = [n["rect"] for p, n in out if p.endswith("/centreGuide") and n["active"]]
    return flowers, guides, centre_guide


def expect(name, centre_x=None, size=None, guides=(), tolerance=1.0):
    flowers, got_guides, centre_guide = state(name)
    if len(flowers) != 1:
        failures.append(f"{name}: {len(flowers)} flowers on the stage, expected 1")
        return None
    x, y, w, h = flowers[0]
    if centre_x is not None and abs(x + w / 2 - centre_x) > tolerance:
        failures.append(f"{name}: the flower's centre at x {x + w / 2:.1f}, expected {centre_x}")
    if size is not None and (abs(w - size[0]) > tolerance or abs(h - size[1]) > tolerance):
        failures.append(f"{name}: the flower is {w:.1f} x {h:.1f} on the screen, expected {size[0]:.1f} x {size[1]:.1f}")
    if got_guides != set(guides):
        failures.append(f"{name}: guides {sorted(got_guides)} shown, expected {sorted(guides)}")
    if centre_guide and abs(centre_guide[0][0] + centre_guide[0][2] / 2 - LINE) > 0.5:
        failures.append(f"{name}: the centre guide is at x {centre_guide[0][0] + centre_guide[0][2] / 2}, not on the line")
    return x, y, w, h


start = expect("gestures-start.json")
if start:
    sx, sy, sw, sh = start
    cx = sx + sw / 2
    # The drag moved the pointer by -46 px: the centre came within 12 px of the line and snapped onto it.
    expect("gestures-snapped.json", LINE, (sw, sh), ["centreGuide"])
    # With Alt held, one pixel on: where the pointer puts it, no guide.
    expect("gestures-alt.json", cx - 47, (sw, sh))
    dropped = expect("gestures-dropped.json", cx - 47, (sw, sh))
    # The typed flower leans -16.4 degrees: its picture is W x H with
    # W cos a + H sin a = sw and W sin a + H cos a = sh.
    a = math.radians(16.36)
    det = math.cos(a) ** 2 - math.sin(a) ** 2
    W = (sw * math.cos(a) - sh * math.sin(a)) / det
    H = (sh * math.cos(a) - sw * math.sin(a)) / det
    # Two fingers: twice as far apart and 17.4 degrees on, so 1 degree past upright: upright,
    # twice the size, its centre 6.5 px from the line: on it. Both guides while the fingers are down.
    expect("gestures-pinch.json", LINE, (2 * W, 2 * H), ["centreGuide", "angleGuide"], tolerance=1.5)
    expect("gestures-pinched.json", LINE, (2 * W, 2 * H), tolerance=1.5)
    # Two wheel notches: 1.1 x 1.1 bigger, still upright, its centre where it was.
    k = 2 * 1.21
    expect("gestures-wheel.json", LINE, (k * W, k * H), tolerance=2)
    # Three notches with Shift: 15 degrees, not a right angle, so no guide.
    t = math.radians(15)
    turned = (k * W * math.cos(t) + k * H * math.sin(t), k * W * math.sin(t) + k * H * math.cos(t))
    expect("gestures-turned.json", LINE, turned, tolerance=2)
    # Undo: the whole wheel run, then the whole pinch, one step each.
    expect("gestures-undo-1.json", LINE, (2 * W, 2 * H), tolerance=1.5)
    expect("gestures-undo-2.json", cx - 47, (sw, sh))

if failures:
    print("\n".join(failures))
    sys.exit(1)
