#!/usr/bin/env python3
"""Checks the dumps of editor_game.txt: the message, the stage objects with
their pictures, drawing orders, positions, angles, scales and mirroring, the
object strip, and the layout after Done."""
import json
import math
import re
import sys

from dumptree import nodes

folder = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def load(name):
    with open(f"{folder}/{name}") as f:
        return json.load(f)


STAGE = re.compile(r"order=(-?\d+) angle=(-?[\d.]+) scale=(-?[\d.]+) flip=(\d) pos=(-?[\d.]+),(-?[\d.]+)")


def stage(dump):
    """The stage objects under the stage root, by picture: order, angle, scale, flip, x, y."""
    objects = {}
    for path, n in nodes(dump):
        m = STAGE.fullmatch(n.get("text") or "")
        if path.startswith("/Stage/") and m and n["active"]:
            o, a, s, f, x, y = m.groups()
            objects[n["picture"]] = dict(order=int(o), angle=float(a), scale=float(s), flip=f == "1",
                                         x=float(x), y=float(y), path=path)
    return objects


def message(dump):
    texts = [n.get("text") for p, n in nodes(dump) if p.endswith("/rectName/textBox")]
    return texts[0] if texts else None


def node(dump, suffix):
    found = [n for p, n in nodes(dump) if p.endswith(suffix)]
    return found[0] if found else None


def angle_diff(a, b):
    return (a - b + 180) % 360 - 180


# Typed "Hi 2": three flowers after the starting wrapper, orders from 5, tilts within 30 degrees.
typed = load("editor-typed.json")
check(message(typed) == "Hi 2", f"typed message {message(typed)!r}")
objs = stage(typed)
check(set(objs) == {"Wrapper_0", "Flower_1_H", "Flower_1_I", "Flower_1_Number2"}, f"typed objects {sorted(objs)}")
for pic, order in (("Flower_1_H", 5), ("Flower_1_I", 6), ("Flower_1_Number2", 7)):
    o = objs.get(pic)
    check(o and o["order"] == order, f"{pic} order {o and o['order']}")
    check(o and abs(o["angle"]) <= 30.01, f"{pic} tilt {o and o['angle']}")
    check(o and "/spawnPos/" in o["path"], f"{pic} not under the spawn point")
typed_i = objs.get("Flower_1_I", {})

# Deleted the 2, dragged the i by (+1.6, +0.7) units, turned it 60 degrees, grew it 1.2 times, mirrored it.
arranged = load("editor-arranged.json")
check(message(arranged) == "Hi ", f"message after delete {message(arranged)!r}")
objs = stage(arranged)
check("Flower_1_Number2" not in objs, "the 2's flower is still there")
i = objs.get("Flower_1_I", {})
check(i and abs(i["x"] - (typed_i["x"] + 1.6)) < 0.02 and abs(i["y"] - (typed_i["y"] + 0.7)) < 0.02,
      f"dragged flower at {i.get('x')},{i.get('y')}")
check(i and abs(angle_diff(i["angle"], typed_i["angle"] + 60)) < 1.0, f"turned flower at {i.get('angle')}")
check(i and abs(i["scale"] - 1.2) < 0.02, f"scaled flower {i.get('scale')}")
check(i and i["flip"], "the turned flower is not mirrored")
h = objs.get("Flower_1_H", {})
check(h and not h["flip"] and h["scale"] == 1.0, "the other flower changed")

# Picked Wrapper_1, Bow_1, Pot_0, Background_2; deleted the H with the gizmo.
final = load("editor-final.json")
check(message(final) == "i ", f"final message {message(final)!r}")
objs = stage(final)
check(set(objs) == {"Wrapper_1", "Flower_1_I", "Bow_1", "Pot_0"}, f"final objects {sorted(objs)}")
for pic, order in (("Flower_1_I", 6), ("Wrapper_1", 8), ("Bow_1", 9), ("Pot_0", 10)):
    check(objs.get(pic, {}).get("order") == order, f"{pic} order {objs.get(pic, {}).get('order')}")
w = objs.get("Wrapper_1", {})
check(w and w["x"] == 0 and abs(w["y"] - 2.3) < 1e-3 and w["angle"] == 0, "the new wrapper left the old one's place")
check(all("/Wrapper/spawnPos/" in objs.get(p, {}).get("path", "") for p in ("Flower_1_I", "Bow_1", "Pot_0")),
      "flowers, bow and pot are not under the new wrapper's spawn point")
backgrounds = [n for p, n in nodes(final) if n["name"] == "BackgroundObj"]
check(len(backgrounds) == 1 and backgrounds[0]["picture"] == "Background_2", "background")
check(backgrounds and backgrounds[0]["rect"] == [0, 0, 1080, 1920], f"background cover {backgrounds[0]['rect']}")
tabs = [n for p, n in nodes(final) if n["name"] == "OrderTab" and n["active"]]
check(len(tabs) == 4, f"{len(tabs)} strip tabs for 4 objects")
check(node(final, "/ObjectController")["active"], "the gizmo is hidden while an object is selected")

# Done: the message box at its result place, the wrapper centred with every picture of the
# bouquet (cone, pot, flowers) clear above the box (0.3 units, 30 px), editor hidden.
done = load("editor-done.json")
box = node(done, "/rectName")
target = node(done, "/recMove")
check(box and target and box["rect"][1] == target["rect"][1], "the message box did not move to recMove")
if box:
    w = stage(done).get("Wrapper_1", {})
    check(w and abs(w["x"]) < 1e-3, f"wrapper after Done at x {w.get('x')}")
    drawn = [(p, n["rect"]) for p, n in nodes(done)
             if p.startswith("/Stage/") and "BackgroundObj" not in p and n["active"] and n.get("picture") and n.get("rect")]
    check(drawn, "no picture of the bouquet in the dump after Done")
    for p, r in drawn:
        check(r[1] + r[3] <= box["rect"][1] - 30 + 1, f"{p} reaches down to {r[1] + r[3]}, the message starts at {box['rect'][1]}")
        check(r[1] >= 0, f"{p} leaves the picture at the top ({r[1]})")
check(not node(done, "/ObjectController")["active"], "the gizmo shows after Done")
check(not node(done, "/GameFrame")["active"], "the game screen shows after Done")

for f in failures:
    print("check failed:", f)
sys.exit(1 if failures else 0)
