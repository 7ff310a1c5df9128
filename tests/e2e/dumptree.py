"""Reading a scene dump (the script runner's `dump FILE`): every node with
its path from its scene's root ("/Stage/spawnPos/Flower"), depth first."""
import json


def nodes(dump):
    """(path, node) pairs of a dump, given as parsed JSON or as a file path."""
    if isinstance(dump, str):
        with open(dump) as f:
            dump = json.load(f)
    out = []

    def walk(node, path):
        here = path + "/" + node["name"]
        out.append((here, node))
        for child in node.get("children", []):
            walk(child, here)

    for scene in dump["scenes"]:
        for root in scene["nodes"]:
            walk(root, "")
    return out
