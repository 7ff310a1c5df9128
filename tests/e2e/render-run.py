#!/usr/bin/env python3
"""`velumbra render` writes exactly the picture Save writes.

    render-run.py VELUMBRA SCRIPT [SHAPES_SCRIPT]

Plays SCRIPT headless (it types "Hi!", picks the first bow and the third
background, presses Done and Save), then asks `velumbra render` for the same
bouquet in another fresh folder, both with the same seed (so the flowers'
tilts repeat), and compares the album's PNG with the rendered one pixel for
pixel, and `render --scale 3` writes the 3240x5760 picture. With
SHAPES_SCRIPT (the same without the background), the same at a tall phone's
and a tablet's shape: the game and `render` both run with `--size`, and the
saved picture has the screen's size. Also checks the refusals: a --scale
other than 2 or 3 (exit 2), an unknown id (exit 2, the valid ids listed), a
character without a key (exit 2, its position), an --out path holding a FIFO,
a link or a folder (exit 1, left as it was), and `list`.
Prints "e2e: render passed" on success.
"""
import glob
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import zlib


def fail(message):
    print("e2e render: " + message)
    sys.exit(1)


def png_pixels(path):
    """(width, height, channels, rows of bytes) of an 8-bit RGB/RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour, interlace = header[8], header[9], header[12]
    if depth != 8 or colour not in (2, 6) or interlace:
        fail(f"{path}: unexpected PNG format")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def run(args, cwd, env):
    return subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=240)


def not_a_launch(binary, work, env):
    """render and list are no launch: without --data-dir they leave nothing in the player's
    folder (nor their private one behind), and a given folder keeps its launch count."""
    home, tmp = os.path.join(work, "home"), os.path.join(work, "tmp")
    os.makedirs(home)
    os.makedirs(tmp)
    quiet = dict(env, HOME=home, XDG_DATA_HOME=os.path.join(home, "share"), TMPDIR=tmp)
    commands = [["render", "--text", "Hi", "--out", os.path.join(work, "quiet.png")], ["list"]]
    for args in commands:
        done = run([binary] + args, work, quiet)
        if done.returncode != 0:
            fail(f"{args[0]} without --data-dir exited with {done.returncode}: {done.stderr.strip()[-300:]}")
        left = [os.path.join(d, n) for d, dirs, files in os.walk(home) for n in dirs + files] + os.listdir(tmp)
        if left:
            fail(f"{args[0]} without --data-dir left {left}")
    record = os.path.join(work, "render", "data", "GameData.dat")
    with open(record, "w") as f:
        f.write('{"level":2,"TimeOpenApp":3,"RateGame":false,"eventory":[],"isTutorial":true}')
    for args in commands:
        done = run([binary] + args + ["--data-dir", "render/data"], work, quiet)
        if done.returncode != 0:
            fail(f"{args[0]} --data-dir exited with {done.returncode}")
        with open(record) as f:
            launches = json.load(f).get("TimeOpenApp")
        if launches != 3:
            fail(f"{args[0]} counted as a launch: TimeOpenApp went from 3 to {launches}")


def same_picture(saved, rendered, what):
    with open(saved, "rb") as a, open(rendered, "rb") as b:
        if a.read() == b.read():
            return
    wa, ha, ca, ra = png_pixels(saved)
    wb, hb, cb, rb = png_pixels(rendered)
    if (wa, ha, ca) != (wb, hb, cb):
        fail(f"{what}: saved {wa}x{ha}x{ca}, rendered {wb}x{hb}x{cb}")
    differing = sum(1 for y in range(ha) if ra[y] != rb[y])
    if differing:
        fail(f"{what}: {differing} of {ha} rows differ between the saved and the rendered picture")


def at_shapes(binary, script, work, env):
    """The game and `render --size` at other shapes give the same picture, of the screen's size."""
    name = os.path.basename(script)
    shutil.copy(script, work)
    for size in ["1080x2400", "1536x2048"]:
        folder = os.path.join(work, "shape-" + size)
        os.makedirs(folder)
        played = run([binary, "--headless", "--size", size, "--scene", "Game", "--ads", "nofill",
                      "--data-dir", folder + "/data", "--pictures-dir", folder + "/pictures",
                      "--script", name, "--log", folder + "/play.log"], work, env)
        if played.returncode != 0:
            fail(f"{size}: the game exited with {played.returncode}")
        saved = glob.glob(os.path.join(folder, "pictures", "**", "*.png"), recursive=True)
        if len(saved) != 1:
            fail(f"{size}: the album holds {len(saved)} pictures, expected one")
        out = os.path.join(folder, "bouquet.png")
        rendered = run([binary, "render", "--size", size, "--text", "Hi!", "--bow", "Bow_0", "--out", out,
                        "--data-dir", folder + "/render-data", "--pictures-dir", folder + "/render-pictures"],
                       work, env)
        if rendered.returncode != 0:
            fail(f"{size}: render exited with {rendered.returncode}: {rendered.stderr.strip().splitlines()[-1:]}")
        with open(saved[0], "rb") as f:
            head = f.read(24)
        width, height = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
        if f"{width}x{height}" != size:
            fail(f"{size}: the saved picture is {width}x{height}, not the screen's size")
        same_picture(saved[0], out, size)


def main():
    binary, script = sys.argv[1], sys.argv[2]
    shapes_script = sys.argv[3] if len(sys.argv) > 3 else None
    env = dict(os.environ, VELUMBRA_SEED="7")
    work = tempfile.mkdtemp()
    try:
        shutil.copy(script, work)
        name = os.path.basename(script)
        played = run([binary, "--headless", "--scene", "Game", "--ads", "nofill", "--data-dir", "data", "--pictures-dir", "pictures",
                      "--script", name, "--log", name + ".log"], work, env)
        if played.returncode != 0:
            fail(f"the game exited with {played.returncode}")
        saved = glob.glob(os.path.join(work, "pictures", "**", "*.png"), recursive=True)
        if len(saved) != 1:
            fail(f"the album holds {len(saved)} pictures, expected one")

        os.makedirs(os.path.join(work, "render"))
        out = os.path.join(work, "render", "bouquet.png")
        rendered = run([binary, "render", "--text", "Hi!", "--bow", "Bow_0", "--background", "Background_2",
                        "--out", out, "--data-dir", "render/data", "--pictures-dir", "render/pictures"], work, env)
        if rendered.returncode != 0:
            fail(f"render exited with {rendered.returncode}: {rendered.stderr.strip().splitlines()[-1:]}")
        same_picture(saved[0], out, "1080x1920")
        if shapes_script:
            at_shapes(binary, shapes_script, work, env)

        # The second flower set and the last of each decoration render too, and differently.
        outs = {}
        for theme in ("1", "2"):
            outs[theme] = os.path.join(work, "render", f"theme{theme}.png")
            done = run([binary, "render", "--text", "Hi!", "--theme", theme, "--wrapper", "Wrapper_23",
                        "--bow", "Bow_15", "--pot", "Pot_15", "--background", "Background_15",
                        "--out", outs[theme], "--data-dir", "render/data"], work, env)
            if done.returncode != 0 or not os.path.exists(outs[theme]):
                fail(f"render --theme {theme} exited with {done.returncode}: {done.stderr.strip()[-300:]}")
        if png_pixels(outs["1"])[3] == png_pixels(outs["2"])[3]:
            fail("render --theme 2 drew the same picture as --theme 1")

        # --scale 3: the same bouquet drawn again at three times the screen's size.
        sharp = os.path.join(work, "render", "sharp.png")
        rendered = run([binary, "render", "--text", "Hi!", "--bow", "Bow_0", "--background", "Background_2",
                        "--scale", "3", "--out", sharp, "--data-dir", "render/data"], work, env)
        if rendered.returncode != 0:
            fail(f"render --scale 3 exited with {rendered.returncode}: {rendered.stderr.strip().splitlines()[-1:]}")
        with open(sharp, "rb") as f:
            head = f.read(26)
        size = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
        if head[:8] != b"\x89PNG\r\n\x1a\n" or size != (3240, 5760) or head[25] != 2:
            fail(f"render --scale 3 wrote {size}, colour type {head[25]}; a 3240x5760 RGB PNG expected")
        for scale in ("1", "4", "0", "2.5", "x"):
            refused = run([binary, "render", "--text", "Hi", "--scale", scale, "--out", "x.png",
                           "--data-dir", "render/data"], work, env)
            if refused.returncode != 2 or f"invalid argument '{scale}' for '--scale'" not in refused.stderr:
                fail(f"--scale {scale}: exit {refused.returncode}, {refused.stderr.strip().splitlines()[-1:]}")
        refused = run([binary, "render", "--text", "Hi", "--pot", "Pot_99", "--out", "x.png",
                       "--data-dir", "render/data"], work, env)
        if refused.returncode != 2 or "unknown pot 'Pot_99'; valid: Pot_0," not in refused.stderr:
            fail(f"an unknown pot: exit {refused.returncode}, {refused.stderr.strip().splitlines()[-1:]}")
        refused = run([binary, "render", "--text", "Ok ✿", "--out", "x.png", "--data-dir", "render/data"], work, env)
        if refused.returncode != 2 or "no key for '✿' (character 4 of the text)" not in refused.stderr:
            fail(f"a character without a key: exit {refused.returncode}, {refused.stderr.strip().splitlines()[-1:]}")
        refused = run([binary, "render", "--text", "ab " * 333 + "ab", "--out", "x.png", "--data-dir", "render/data"],
                      work, env)
        if refused.returncode != 2 or "the text has 1001 characters; a message holds at most 1000" not in refused.stderr:
            fail(f"a text over the limit: exit {refused.returncode}, {refused.stderr.strip().splitlines()[-1:]}")
        if os.path.exists(os.path.join(work, "x.png")):
            fail("a refused render wrote a picture")
        # --out replaces only a regular file: whatever else stands at the path is refused and left alone.
        targets = os.path.join(work, "targets")
        os.makedirs(targets)
        with open(os.path.join(targets, "kept.txt"), "w") as f:
            f.write("kept")
        os.mkfifo(os.path.join(targets, "fifo.png"))
        os.symlink(os.path.join(targets, "kept.txt"), os.path.join(targets, "link.png"))
        os.makedirs(os.path.join(targets, "folder.png"))
        for name, still in (("fifo.png", lambda p: stat.S_ISFIFO(os.lstat(p).st_mode)),
                            ("link.png", lambda p: os.path.islink(p) and open(p).read() == "kept"),
                            ("folder.png", os.path.isdir)):
            path = os.path.join(targets, name)
            refused = run([binary, "render", "--text", "Hi", "--out", path, "--data-dir", "render/data"], work, env)
            if refused.returncode != 1 or "is not a regular file; nothing written" not in refused.stderr:
                fail(f"--out {name}: exit {refused.returncode}, {refused.stderr.strip().splitlines()[-1:]}")
            if not still(path):
                fail(f"--out {name}: what stood at the path was replaced")
        full = run([binary, "render", "--text", "ab " * 333 + "a", "--out", "full.png", "--data-dir", "render/data"],
                   work, env)
        if full.returncode != 0 or not os.path.exists(os.path.join(work, "full.png")):
            fail(f"a text of exactly 1000 characters: exit {full.returncode}, {full.stderr.strip().splitlines()[-1:]}")
        listed = run([binary, "list", "--data-dir", "render/data"], work, env)
        lines = listed.stdout.splitlines()
        if listed.returncode != 0 or [l.split(":")[0] for l in lines] != ["wrapper", "bow", "pot", "background"] \
                or "Bow_0" not in lines[1]:
            fail(f"list printed {lines}")
        # The whole generated choice, in catalogue order.
        for line, prefix, least in zip(lines, ("Wrapper_", "Bow_", "Pot_", "Background_"), (24, 16, 16, 16)):
            ids = line.split(":", 1)[1].split()
            if len(ids) < least or ids != [f"{prefix}{i}" for i in range(len(ids))]:
                fail(f"list: {line!r} is not {prefix}0 .. at least {prefix}{least - 1}")
        not_a_launch(binary, work, env)
        print("e2e: render passed")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
