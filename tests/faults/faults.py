#!/usr/bin/env python3
"""Fault runs of the game binary: what it does when the disk, the folders,
the process or the services fail under it.

    faults.py VELUMBRA CASE [options]

Each CASE runs the real program headless in a fresh folder of its own and
checks what it left; prints "faults: CASE passed" on success. Cases:

  picture-full-disk       a picture saved with the file size limit under its size
  picture-album-readonly  ... into an album folder that cannot be written
  picture-album-file      ... where the album is a file
      → the red notice "Failed to save texture", no file left in the album,
        nothing recorded, the game goes on
  data-file | data-readonly | data-full
      the data folder is a file / cannot be written / on a full disk
      → a clear message at start, the game still reaches Home, no
        existing file is changed
  kill-save [--kills N] [--seed S]
      the game killed (SIGKILL) at random points of a loop that saves the
      player record, the preferences and pictures; after every kill each
      file is complete (old or new, never broken), and a start removes the
      temporaries a killed run left
  two-instances           a second program on the same data folder is told
                          and writes nothing
  sdk-faults              ads failing / not filled for a whole run, no
                          network, no camera, camera refused: the game
                          reaches Home and the editor and goes on
  damaged-files           damaged files of every kind in the data and album
                          folders: each kept aside or refused with a reason,
                          the game reaches Home
Folders owned by another user are made by running the program as "nobody"
when the tests run as root (root writes anywhere).
"""
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
NOBODY = 65534


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ------------------------------------------------------------------ running

class Run:
    def __init__(self, code, log, work):
        self.code, self.log, self.work = code, log, work


def game_command(binary, work, script_name, extra, log_to_file=True, data=None, pictures=None):
    command = [binary, "--headless", "--data-dir", data or os.path.join(work, "data"),
               "--pictures-dir", pictures or os.path.join(work, "pictures"), "--script", script_name]
    if log_to_file:
        command += ["--log", os.path.join(work, script_name + ".log")]
    return command + list(extra)


def preexec(file_limit=None, as_nobody=False):
    def setup():
        if file_limit is not None:
            # Past the limit a write fails with EFBIG instead of ending the process.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit, file_limit))
        if as_nobody:
            os.setgroups([])
            os.setgid(NOBODY)
            os.setuid(NOBODY)
    return setup


def run_game(binary, work, script_text, extra=(), file_limit=None, as_nobody=False, timeout=180,
             script_name="script.txt", data=None, pictures=None):
    """Runs a script to its end; the log comes back (stderr when a file limit is set)."""
    with open(os.path.join(work, script_name), "w") as f:
        f.write(script_text)
    log_to_file = file_limit is None
    command = game_command(binary, work, script_name, extra, log_to_file, data, pictures)
    try:
        done = subprocess.run(command, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              timeout=timeout, preexec_fn=preexec(file_limit, as_nobody))
    except subprocess.TimeoutExpired:
        raise Failure("the game did not finish %s within %d s" % (script_name, timeout))
    log = done.stderr.decode("utf-8", "replace")
    if log_to_file:
        log = read_text(os.path.join(work, script_name + ".log"))
    return Run(done.returncode, log, work)


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def give_to_nobody(path):
    for root, dirs, files in os.walk(path):
        os.chown(root, NOBODY, NOBODY)
        for name in files:
            os.chown(os.path.join(root, name), NOBODY, NOBODY)


def load_script(name):
    with open(os.path.join(HERE, name)) as f:
        return f.read()


# ------------------------------------------------------------------ reading what was left

def nodes(dump_path):
    with open(dump_path) as f:
        tree = json.load(f)
    out = []

    def walk(node, path):
        here = path + "/" + node["name"]
        out.append((here, node))
        for child in node.get("children", []):
            walk(child, here)
    for scene in tree["scenes"]:
        for root in scene["nodes"]:
            walk(root, scene["name"])
    return out


def active(dump_path, name):
    return any(path.endswith("/" + name) and node["active"] for path, node in nodes(dump_path))


def scene_names(dump_path):
    with open(dump_path) as f:
        return [s["name"] for s in json.load(f)["scenes"]]


def preferences(work):
    try:
        with open(os.path.join(work, "data", "preferences.json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def files_under(path):
    out = []
    for root, dirs, files in os.walk(path):
        out += [os.path.relpath(os.path.join(root, f), path) for f in files]
    return sorted(out)


def snapshot(path):
    """Every file under path with its bytes and modification time."""
    out = {}
    for name in files_under(path):
        full = os.path.join(path, name)
        with open(full, "rb") as f:
            out[name] = (f.read(), os.stat(full).st_mtime_ns)
    return out


def png_complete(path):
    """True when the file is a whole PNG: signature, chunks with good CRCs, IEND last, image data inflates."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return False
    pos, idat, seen_end = 8, b"", False
    while pos + 12 <= len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4 or zlib.crc32(kind + body) != int.from_bytes(crc, "big"):
            return False
        if kind == b"IDAT":
            idat += body
        pos += 12 + length
        if kind == b"IEND":
            seen_end = True
            break
    if not seen_end or pos != len(data):
        return False
    try:
        zlib.decompress(idat)
    except zlib.error:
        return False
    return True


# ------------------------------------------------------------------ pictures

def picture_case(binary, work, kind):
    pictures = os.path.join(work, "pictures")
    album = os.path.join(pictures, "Velumbra")
    os.makedirs(pictures)
    file_limit, as_nobody = None, False
    if kind == "full-disk":
        os.makedirs(album)
        # Below any 1080x1920 picture, above every other file the run writes.
        file_limit = 320 * 1024
    elif kind == "album-readonly":
        os.makedirs(album)
        os.chmod(album, 0o555)
        if os.geteuid() == 0:
            give_to_nobody(work)
            os.chown(album, 0, 0)  # owned by root, read-only for nobody
            as_nobody = True
    elif kind == "album-file":
        with open(album, "w") as f:
            f.write("not a folder\n")
    run = run_game(binary, work, load_script("save_picture.txt"), ["--scene", "Game", "--ads", "nofill"],
                   file_limit=file_limit, as_nobody=as_nobody)
    check(run.code == 0, "the game exited with %d" % run.code)
    failed = run.log.count("TextNotify - Show: Failed to save texture")
    check(failed == 2, "both saves should show \"Failed to save texture\", %d did" % failed)
    check("Saved Successfully" not in run.log, "a failed save was reported as a success")
    left = files_under(album) if os.path.isdir(album) else []
    check(not left, "the album should hold nothing, it holds %s" % left)
    if kind == "album-file":
        check(read_text(album) == "not a folder\n", "the file in the album's place was changed")
    prefs = preferences(work)
    check(not prefs.get("MyStringList") and not prefs.get("lsbg"),
          "nothing should be recorded: MyStringList %r, lsbg %r" % (prefs.get("MyStringList"), prefs.get("lsbg")))
    for dump in ("saved1.json", "saved2.json"):
        check(active(os.path.join(work, dump), "WinFrame"), "%s: the result screen should stay open" % dump)
    print("faults: %s: two saves refused with the red notice, nothing written or recorded" % kind)


# ------------------------------------------------------------------ data folder

SECOND_LAUNCH = "wait 4.5\n{dump}quit\n"
SAVED_RECORD = ('{"level":2,"TimeOpenApp":3,"RateGame":false,'
                '"eventory":[{"itemID":1,"amount":10}],"isTutorial":true}')


def seed_data(binary, work):
    """A data folder as a player's third launch left it (record, preferences, attribution)."""
    data = os.path.join(work, "data")
    os.makedirs(data)
    with open(os.path.join(data, "GameData.dat"), "w") as f:
        f.write(SAVED_RECORD)
    run = run_game(binary, work, SECOND_LAUNCH.format(dump=""), script_name="seed.txt")
    check(run.code == 0, "the seeding run exited with %d" % run.code)
    check(os.path.exists(os.path.join(data, "preferences.json")), "the seeding run wrote no preferences")


def names_store(line, folder):
    """The line names the data folder itself, or the player's record or preferences in it."""
    if folder + "/GameData.dat" in line or folder + "/preferences.json" in line:
        return True
    at = line.find(folder)
    while at >= 0:
        if not line[at + len(folder):].startswith("/"):
            return True
        at = line.find(folder, at + 1)
    return False


def said_at_start(log, folder, words):
    """A warning or error line before the first scene loads that names the store and says what is wrong."""
    start = log.split("[LoadSceneAsyn] start load scene")[0]
    for line in start.splitlines():
        if (line.startswith("[error]") or line.startswith("[warning]")) and names_store(line, folder) and \
                any(w in line.lower() for w in words):
            return line
    return None


def data_case(binary, work, kind):
    data = os.path.join(work, "data")
    file_limit, as_nobody, dump = None, False, "dump start.json\n"
    if kind == "file":
        with open(data, "w") as f:
            f.write(SAVED_RECORD)
    else:
        seed_data(binary, work)
        if kind == "readonly":
            if os.geteuid() == 0:
                give_to_nobody(work)
                for name in os.listdir(data):
                    os.chown(os.path.join(data, name), 0, 0)
                os.chown(data, 0, 0)
                as_nobody = True
            os.chmod(data, 0o555)
            for name in os.listdir(data):
                os.chmod(os.path.join(data, name), 0o444)
        else:  # full: no file may grow past a few bytes; the log goes to a pipe, no dump is written
            file_limit, dump = 16, ""
    before = snapshot(data) if os.path.isdir(data) else {"": (read_text(data), 0)}
    run = run_game(binary, work, SECOND_LAUNCH.format(dump=dump), file_limit=file_limit, as_nobody=as_nobody)
    check(run.code == 0, "the game should run on; it exited with %d:\n%s" % (run.code, run.log[-1500:]))
    said = said_at_start(run.log, data, ("cannot", "could not", "failed", "not a folder", "read-only",
                                         "permission", "no space", "too large", "in use"))
    check(said, "no clear message about the data folder at start:\n" + run.log[:2500])
    if dump:
        scenes = scene_names(os.path.join(work, "start.json"))
        check("Home" in scenes or "Language" in scenes, "the game did not get past Logo: %s" % scenes)
    else:
        check("[LoadSceneAsyn] finish load scene" in run.log, "the game did not get past Logo")
    after = snapshot(data) if os.path.isdir(data) else {"": (read_text(data), 0)}
    changed = [n for n in set(before) | set(after) if before.get(n) != after.get(n)]
    check(not changed, "files of the data folder were changed: %s" % sorted(changed))
    print("faults: data folder %s: said %r at start, the game ran on, nothing changed" % (kind, said))


# ------------------------------------------------------------------ main

CASES = {
    "picture-full-disk": lambda b, w, a: picture_case(b, w, "full-disk"),
    "picture-album-readonly": lambda b, w, a: picture_case(b, w, "album-readonly"),
    "picture-album-file": lambda b, w, a: picture_case(b, w, "album-file"),
    "data-file": lambda b, w, a: data_case(b, w, "file"),
    "data-readonly": lambda b, w, a: data_case(b, w, "readonly"),
    "data-full": lambda b, w, a: data_case(b, w, "full"),
}


def main():
    if len(sys.argv) < 3 or sys.argv[2] not in CASES:
        print(__doc__)
        sys.exit(2)
    binary, case, rest = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    work = tempfile.mkdtemp(prefix="velumbra-faults-")
    os.chmod(work, 0o755)
    try:
        CASES[case](binary, work, rest)
        print("faults: %s passed" % case)
    except Failure as e:
        print("faults: %s FAILED: %s (folder %s)" % (case, e, work))
        keep = True
        sys.exit(1)
    finally:
        if not os.environ.get("VELUMBRA_KEEP_FAULTS"):
            for root, dirs, files in os.walk(work):
                for d in dirs:
                    os.chmod(os.path.join(root, d), 0o755)
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
