#!/usr/bin/env python3
"""`velumbra render --bouquet` draws a stored bouquet exactly as the game saves it.

    render-bouquet-run.py VELUMBRA EDIT_SCRIPT SAVE_SCRIPT

Plays EDIT_SCRIPT headless (a bouquet made and left unfinished: its draft
stays in the data folder), keeps a copy of the draft, plays SAVE_SCRIPT on
the same folder (the draft comes back; Done, Save), then renders the copy
with `velumbra render --bouquet` and compares the album's PNG with the
rendered one pixel for pixel (the header and the decompressed rows: the save
may compress with more threads than a render, so the files' bytes can differ). Also checks the refusals, each exit 2 with its
reason and no picture: a missing file, a damaged one, a broken pairing, an id
the catalogue does not have, and --bouquet with --text.
Prints "e2e: render bouquet passed" on success.
"""
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def fail(message):
    print("e2e render bouquet: " + message)
    sys.exit(1)


def picture(path):
    """A PNG's header and its rows as decompressed: equal pictures give equal values."""
    with open(path, "rb") as f:
        data = f.read()
    header, rows, i = b"", [], 8
    while i + 8 <= len(data):
        (length,) = struct.unpack(">I", data[i : i + 4])
        kind, body = data[i + 4 : i + 8], data[i + 8 : i + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            rows.append(body)
        i += 12 + length
    return header, zlib.decompress(b"".join(rows))


def run(args, cwd, env):
    return subprocess.run(args, cwd=cwd, env=env, capture_output=True, text=True, timeout=240)


def play(binary, script, work, env):
    name = os.path.basename(script)
    shutil.copy(script, work)
    played = run([binary, "--headless", "--scene", "Game", "--ads", "nofill", "--data-dir", "data",
                  "--pictures-dir", "pictures", "--script", name, "--log", name + ".log"], work, env)
    if played.returncode != 0:
        fail(f"{name}: the game exited with {played.returncode}")


def main():
    binary, edit, save = sys.argv[1], sys.argv[2], sys.argv[3]
    env = dict(os.environ, VELUMBRA_SEED="7")
    work = tempfile.mkdtemp()
    try:
        play(binary, edit, work, env)
        draft = os.path.join(work, "data", "draft.json")
        if not os.path.exists(draft) or os.path.getsize(draft) == 0:
            fail("the unfinished bouquet left no draft")
        stored = os.path.join(work, "bouquet.json")
        shutil.copy(draft, stored)
        with open(stored) as f:
            text = f.read()
        for wanted in ('"flowerSet":2', '"kind":"bow"', '"background":"Background_2"'):
            if wanted not in text:
                fail(f"the draft has no {wanted}: {text[:300]}")
        play(binary, save, work, env)
        saved = glob.glob(os.path.join(work, "pictures", "**", "*.png"), recursive=True)
        if len(saved) != 1:
            fail(f"the album holds {len(saved)} pictures, expected one")

        out = os.path.join(work, "rendered.png")
        rendered = run([binary, "render", "--bouquet", stored, "--out", out, "--data-dir", "render/data"], work, env)
        if rendered.returncode != 0:
            fail(f"render --bouquet exited with {rendered.returncode}: {rendered.stderr.strip()[-300:]}")
        if picture(saved[0]) != picture(out):
            fail(f"the rendered picture differs from the saved one ({saved[0]}, {out})")

        def damaged(name, content):
            path = os.path.join(work, name)
            with open(path, "w") as f:
                f.write(content)
            return path

        refusals = [
            ([os.path.join(work, "missing.json")], "cannot be read"),
            ([damaged("cut.json", text[: len(text) // 2])], "is not a bouquet: not JSON"),
            ([damaged("unpaired.json", text.replace('"entries":["",', '"entries":[', 1))], "pairing is broken"),
            ([damaged("unknown.json", text.replace('"Bow_0"', '"Bow_99"', 1))], "unknown bow 'Bow_99'"),
            ([stored, "--text", "Hi"], "'--bouquet' cannot be used with '--text'"),
        ]
        for args, reason in refusals:
            target = os.path.join(work, "refused.png")
            refused = run([binary, "render", "--bouquet"] + args + ["--out", target, "--data-dir", "render/data"],
                          work, env)
            if refused.returncode != 2 or reason not in refused.stderr:
                fail(f"{args[0]}: exit {refused.returncode}, {refused.stderr.strip()[-300:]!r}; expected 2 and {reason!r}")
            if os.path.exists(target):
                fail(f"{args[0]}: a refused render wrote a picture")
        print("e2e: render bouquet passed")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
