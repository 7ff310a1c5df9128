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
  two-bouquets            two bouquets saved at once, every name of the next
                          minutes taken: none replaced, both recorded
  damaged-preferences-album  one bad byte in preferences.json with pictures
                          in the album: the collection still shows them
  kill-draft [--kills N] [--seed S]
      the game killed (SIGKILL) at random moments while a bouquet is typed
      (a letter every quarter second of game time); every restart shows a
      message the player had on screen, at most the last second's letters
      short of what was typed before the kill
  kill-picture-list       killed between the picture and its record: the
                          next start lists the picture
  unreadable-stored-files a FIFO or /dev/zero in place of each stored file
                          and outside input: refused unread, left in place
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from dumptree import nodes  # noqa: E402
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


def program_for_nobody(binary, work):
    """The program and its assets copied into the work folder, which "nobody" can enter: the
    build tree may sit in a folder only its owner can (a home folder of mode 700). Returns
    the copied binary and the environment naming the copied assets."""
    here = os.path.join(work, ".program")
    copied = os.path.join(here, "app", os.path.basename(binary))
    assets = os.path.join(here, "assets")
    if not os.path.exists(copied):
        os.makedirs(os.path.dirname(copied))
        shutil.copy2(binary, copied)
        source = os.environ.get("VELUMBRA_ASSETS") or os.path.join(os.path.dirname(os.path.dirname(binary)), "assets")
        shutil.copytree(source, assets)
        for root, dirs, files in os.walk(here):
            os.chmod(root, 0o755)
            for name in files:
                os.chmod(os.path.join(root, name), 0o755 if os.path.join(root, name) == copied else 0o644)
    return copied, dict(os.environ, VELUMBRA_ASSETS=assets)


def run_game(binary, work, script_text, extra=(), file_limit=None, as_nobody=False, timeout=180,
             script_name="script.txt", data=None, pictures=None):
    """Runs a script to its end; the log comes back (stderr when a file limit is set)."""
    with open(os.path.join(work, script_name), "w") as f:
        f.write(script_text)
    log_to_file = file_limit is None
    env = None
    if as_nobody:
        binary, env = program_for_nobody(binary, work)
    command = game_command(binary, work, script_name, extra, log_to_file, data, pictures)
    try:
        done = subprocess.run(command, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                              timeout=timeout, preexec_fn=preexec(file_limit, as_nobody))
    except subprocess.TimeoutExpired:
        raise Failure("the game did not finish %s within %d s" % (script_name, timeout))
    log = done.stderr.decode("utf-8", "replace")
    if log_to_file:
        log = read_text(os.path.join(work, script_name + ".log"))
    return Run(done.returncode, log, work)


def entries(log):
    """The log's entries: a "[level] text" line with the " <key>: value" lines that follow it."""
    out = []
    for line in log.splitlines():
        if line.startswith(" <") and out:
            out[-1] += " " + line.strip()
        else:
            out.append(line)
    return out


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
    for line in entries(start):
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


# ------------------------------------------------------------------ kills

KNOWN_DATA = {"GameData.dat", "preferences.json", "analytics.jsonl", "attribution.jsonl", ".velumbra.lock",
              "draft.json"}


def is_picture_name(name):
    return name.startswith("Velumbra_") and name.endswith(".png")


def broken_files(work):
    """Files of the data folder and the album that are not whole."""
    data, album, out = os.path.join(work, "data"), os.path.join(work, "pictures", "Velumbra"), []
    for name in ("GameData.dat", "preferences.json"):
        path = os.path.join(data, name)
        if not os.path.exists(path):
            continue
        try:
            with open(path) as f:
                record = json.load(f)
            if name == "GameData.dat" and not ("level" in record and "TimeOpenApp" in record):
                out.append(name + " (fields missing)")
        except (OSError, ValueError) as e:
            out.append("%s (%s)" % (name, e))
    draft = os.path.join(data, "draft.json")
    if os.path.exists(draft) and os.path.getsize(draft) > 0:
        try:
            with open(draft) as f:
                if json.load(f).get("version") != 1:
                    out.append("draft.json (no version 1)")
        except (OSError, ValueError) as e:
            out.append("draft.json (%s)" % e)
    for name in os.listdir(album) if os.path.isdir(album) else []:
        if is_picture_name(name) and not png_complete(os.path.join(album, name)):
            out.append("album/" + name)
    return out


def temporaries(work):
    """Files neither the game's stored files nor finished pictures (a save's leftovers)."""
    data, album = os.path.join(work, "data"), os.path.join(work, "pictures", "Velumbra")
    out = {"data/" + n for n in (os.listdir(data) if os.path.isdir(data) else [])
           if n not in KNOWN_DATA and not n.endswith(".damaged") and "remote" not in n}
    out |= {"album/" + n for n in (os.listdir(album) if os.path.isdir(album) else []) if not is_picture_name(n)}
    return out


def wait_for(path, text, process, limit):
    deadline = time.time() + limit
    while time.time() < deadline:
        if text in read_text(path):
            return True
        if process.poll() is not None:
            return False
        time.sleep(0.02)
    return False


def kill_options(args, default_kills):
    """The kill count and seed of a kill run (--kills N, --seed N; VELUMBRA_FAULT_KILLS)."""
    kills = int(os.environ.get("VELUMBRA_FAULT_KILLS", str(default_kills)))
    seed = int(time.time())
    for i, a in enumerate(args):
        if a == "--kills":
            kills = int(args[i + 1])
        if a == "--seed":
            seed = int(args[i + 1])
    return kills, seed, random.Random(seed)


def start_in_game(binary, work, script_name):
    """Starts the game on the Game scene with a script of the work folder; its fresh log's path."""
    log = os.path.join(work, script_name + ".log")
    if os.path.exists(log):
        os.remove(log)
    command = game_command(binary, work, script_name, ["--scene", "Game", "--ads", "nofill"])
    return subprocess.Popen(command, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), log


def kill_case(binary, work, args):
    kills, seed, rng = kill_options(args, 20)
    print("faults: kill-save: %d kills, seed %d" % (kills, seed))
    with open(os.path.join(work, "loop.txt"), "w") as f:
        f.write(load_script("save_loop.txt"))
    left_before, mid_write = set(), 0
    for i in range(kills):
        process, log = start_in_game(binary, work, "loop.txt")
        try:
            check(wait_for(log, "[DATA] Write file", process, 60), "run %d: the game never saved" % i)
            # Anywhere in the loop: records and preferences at once, pictures from about a second on.
            time.sleep(rng.uniform(0, 2.5))
            process.send_signal(signal.SIGKILL)
            process.wait()
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        broken = broken_files(work)
        check(not broken, "run %d (seed %d): broken files after the kill: %s" % (i, seed, broken))
        still = left_before & temporaries(work)
        check(not still, "run %d: temporaries of the run before were not removed at this start: %s" % (i, sorted(still)))
        left_before = temporaries(work)
        mid_write += bool(left_before)
    album = os.path.join(work, "pictures", "Velumbra")
    pictures = len([n for n in os.listdir(album) if is_picture_name(n)]) if os.path.isdir(album) else 0
    # One more start, left to end by itself: nothing a killed run left stays.
    run = run_game(binary, work, "frames 10\nquit\n", ["--scene", "Game"], script_name="last.txt")
    check(run.code == 0, "the start after the kills exited with %d" % run.code)
    left = temporaries(work)
    check(not left, "temporaries left after the next start: %s" % sorted(left))
    check(not broken_files(work), "broken files after the last start: %s" % broken_files(work))
    print("faults: kill-save: %d kills (%d mid-write, leaving a temporary), every file whole after each, "
          "%d pictures in the album, no temporary left at the next start" % (kills, mid_write, pictures))


# ------------------------------------------------------------------ two instances

def two_instances_case(binary, work, args):
    seed_data(binary, work)
    data = os.path.join(work, "data")
    # The first one stays on Home (a headless wait runs as fast as frames go: long enough).
    with open(os.path.join(work, "first.txt"), "w") as f:
        f.write("wait 3600\n")
    first_log = os.path.join(work, "first.txt.log")
    first = subprocess.Popen(game_command(binary, work, "first.txt", ["--ads", "nofill"]), cwd=work,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        check(wait_for(first_log, "[LoadSceneAsyn] finish load scene", first, 60), "the first instance did not start")
        time.sleep(0.3)
        # The first one's analytics go on being appended; every other file must stay as it is.
        before = {n: v for n, v in snapshot(data).items() if not n.endswith(".jsonl")}
        # The second one saves at every pause and focus loss, if it may.
        second = run_game(binary, work, "wait 4.5\n" + "pause\nresume\nfocus lost\nfocus gained\nframes 5\n" * 20 +
                          "quit\n", ["--ads", "nofill"], script_name="second.txt")
        after = {n: v for n, v in snapshot(data).items() if not n.endswith(".jsonl")}
        check(first.poll() is None, "the first instance ended while the second ran")
    finally:
        first.kill()
        first.wait()
    check(second.code == 0, "the second instance should run on; it exited with %d" % second.code)
    told = [l for l in entries(second.log) if ("in use" in l or "another" in l.lower()) and
            (l.startswith("[error]") or l.startswith("[warning]"))]
    check(told, "the second instance was not told the folder is in use:\n" + second.log[:2000])
    changed = [n for n in set(before) | set(after) if before.get(n) != after.get(n)]
    check(not changed, "the second instance wrote %s" % changed)
    check("[DATA] Write file completed" not in second.log, "the second instance logged a completed save")
    print("faults: two instances: the second said %r and wrote nothing" % told[0])


# ------------------------------------------------------------------ damaged files at start

def png_declaring(width, height):
    def chunk(kind, body):
        return len(body).to_bytes(4, "big") + kind + body + zlib.crc32(kind + body).to_bytes(4, "big")
    ihdr = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 6, 0, 0, 0])
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b"")


DEEP = '{"a":' + "[" * 60000 + "]" * 60000 + "}"
# (name, file in the data folder or "album/<name>", bytes); None as bytes: a folder in the file's place.
DAMAGES = [
    ("record-garbage", "GameData.dat", b"\x00\xffnot json at all"),
    ("record-cut", "GameData.dat", b'{"level":2,"TimeOpenApp":3,"RateG'),
    ("record-empty", "GameData.dat", b""),
    ("record-deep", "GameData.dat", DEEP.encode()),
    ("record-huge-numbers", "GameData.dat", b'{"level":1e300,"TimeOpenApp":4294967297,"RateGame":false,'
                                              b'"eventory":[{"itemID":1e10,"amount":4294967306}],"isTutorial":true}'),
    ("record-wrong-types", "GameData.dat", b'{"level":"two","TimeOpenApp":[3],"eventory":{},"isTutorial":7}'),
    ("record-folder", "GameData.dat", None),
    ("preferences-garbage", "preferences.json", b"\xde\xad\xbe\xef{{{"),
    ("preferences-deep", "preferences.json", DEEP.encode()),
    ("preferences-not-object", "preferences.json", b"[1,2,3]"),
    # Damaged values inside a sound preferences file: the file is rewritten, the value is what counts.
    ("setting-damaged", "preferences.json#SETTING", json.dumps(
        {"SETTING": '{"MusicEnabled":false,"SoundEnabled":"x","VibrateEnabled":false,"MusicVolume":1e39}'}).encode()),
    ("ads-config-damaged", "preferences.json#config_ads_version", json.dumps(
        {"config_ads_version": '{"LstConfigAds":[{"Version":"1.0.0","InterCappingTime":1e39'}).encode()),
    ("picture-list-bogus", "preferences.json#MyStringList", json.dumps(
        {"MyStringList": "/nonexistent/a.png;;\u0000;../../etc/passwd", "lsbg": "NoSuchBackground"}).encode()),
    ("album-empty-png", "album/Velumbra_20250101_000000.png", b""),
    ("album-cut-png", "album/Velumbra_20250101_000001.png", png_declaring(64, 64)[:40]),
    ("album-huge-png", "album/Velumbra_20250101_000002.png", png_declaring(16384, 16384)),
    ("album-not-png", "album/Velumbra_20250101_000003.png", b"GIF89a" + b"\0" * 100),
    ("album-folder", "album/Velumbra_20250101_000004.png", None),
]


def damaged_case(binary, work, args):
    only = args[0] if args else None
    base = os.path.join(work, "base")
    os.makedirs(base)
    seed_data(binary, base)
    results, failures = [], []
    for name, target, content in DAMAGES:
        if only and name != only:
            continue
        try:
            results.append(damaged_one(binary, work, base, name, target, content))
        except Failure as e:
            failures.append(str(e))
    for r in results:
        print("faults: damaged " + r)
    check(not failures, "%d of %d damaged files mishandled:\n  %s" % (len(failures), len(results) + len(failures),
                                                                  "\n  ".join(failures)))


def damaged_one(binary, work, base, name, target, content):
    target, _, key = target.partition("#")
    if True:
        here = os.path.join(work, name)
        shutil.copytree(base, here)
        path = os.path.join(here, "data", target) if not target.startswith("album/") else \
            os.path.join(here, "pictures", "Velumbra", target[len("album/"):])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if os.path.exists(path):
            os.remove(path)
        if content is None:
            os.makedirs(path)
        else:
            with open(path, "wb") as f:
                f.write(content)
        if target.startswith("album/"):
            # Recorded as a saved picture too, so the home screen's collection reads it.
            prefs_path = os.path.join(here, "data", "preferences.json")
            prefs = preferences(here)
            prefs["MyStringList"], prefs["lsbg"] = path, "Background_2"
            with open(prefs_path, "w") as f:
                json.dump(prefs, f)
        record_lost = target == "GameData.dat"
        script = "wait 4.5\ndump start.json\n"
        if not record_lost:
            script += "tapnode btn_Collection\nwait 2\n"
            if target.startswith("album/"):
                # The picture is read on a worker: wait for the line that refuses it.
                script += 'waitlog 120 "%s"\n' % os.path.basename(target).replace('"', '\\"')
            script += "dump collection.json\n"
        run = run_game(binary, here, script + "quit\n", ["--ads", "nofill"])
        check(run.code == 0, "%s: the game exited with %d: %s" % (name, run.code, run.log[-300:]))
        scenes = scene_names(os.path.join(here, "start.json"))
        # A record that cannot be read starts the player afresh: the first-launch chooser comes first.
        check("Home" in scenes or (record_lost and "Language" in scenes), "%s: the game reached %s" % (name, scenes))
        if not record_lost:
            check(active(os.path.join(here, "collection.json"), "CollectionFrame"), "%s: the collection did not open" % name)
        base_name = os.path.basename(target)
        said = [l for l in entries(run.log) if l.startswith("[error]") or l.startswith("[warning]")]
        if key:
            # A damaged value: said with its key; the valid fields beside it survive.
            reasons = [l for l in said if key in l]
            check(reasons or key == "MyStringList", "%s: no warning or error names %s" % (name, key))
            if key == "SETTING":
                stored = json.loads(preferences(here).get("SETTING") or "{}")
                check(stored.get("MusicEnabled") is False and stored.get("VibrateEnabled") is False,
                      "%s: the valid fields of SETTING were lost: %s" % (name, stored))
                volume = stored.get("MusicVolume")
                check(isinstance(volume, (int, float)) and 0 <= volume <= 1,
                      "%s: MusicVolume stored as %r" % (name, volume))
        elif target.startswith("album/"):
            # Recorded as saved, the home screen's collection reads it: refused with a reason.
            check(content is None or os.path.exists(path) and open(path, "rb").read() == content,
                  "%s: the picture in the album was changed" % name)
            reasons = [l for l in said if base_name in l]
            check(reasons, "%s: no warning or error names %s" % (name, base_name))
        else:
            reasons = [l for l in said if base_name in l]
            check(reasons, "%s: no warning or error names %s" % (name, base_name))
            beside = os.listdir(os.path.dirname(path))
            kept = content is None and any(os.path.isdir(os.path.join(os.path.dirname(path), n))
                                           for n in beside if n.startswith(base_name))
            for n in beside:
                full = os.path.join(os.path.dirname(path), n)
                if content is not None and n.startswith(base_name) and os.path.isfile(full):
                    with open(full, "rb") as f:
                        kept = kept or f.read() == content
            check(kept, "%s: the damaged bytes were neither kept in place nor kept aside (beside it: %s)"
                  % (name, sorted(beside)))
        if not os.environ.get("VELUMBRA_KEEP_FAULTS"):
            shutil.rmtree(here, ignore_errors=True)
        return "%s: %s" % (name, (reasons[0][:110] if reasons else "ignored"))


# ------------------------------------------------------------------ services failing

FIRST_LAUNCH_TO_GAME = """wait 6.5
tapnode Continent_2
wait 15
tapnode btn_Select
wait 1.5
tapnode btn_Next
wait 1.5
tapnode btn_Start
wait 3
dump home.json
tapnode btn_playTutorial
wait 4
dump game.json
"""
CAMERA_IN_GAME = """frames 30
tapnode KeyButton_Q
tapnode cameraBtn
frames 30
dump camera.json
tapnode cameraBtn
frames 30
tapnode doneBtn
wait 1.5
tapnode saveBtn
wait 2
dump after.json
"""
SERVICE_RUNS = [
    # (name, options, script, the scene the last dump must show)
    ("ads fail", ["--ads", "fail"], FIRST_LAUNCH_TO_GAME, "Game"),
    ("ads no fill", ["--ads", "nofill"], FIRST_LAUNCH_TO_GAME, "Game"),
    # The game needs the network: without it the no-connection panel stays up, over a live game.
    ("no network", ["--network", "off"], "wait 8\ntap 540 960\nkey Escape\nwait 30\ndump game.json\n", "Logo"),
    ("no camera", ["--cameras", "none", "--scene", "Game"], CAMERA_IN_GAME, "Game"),
    ("camera refused", ["--permissions", "deny", "--scene", "Game"], CAMERA_IN_GAME, "Game"),
]


def sdk_case(binary, work, args):
    for name, options, script, scene in SERVICE_RUNS:
        here = os.path.join(work, name.replace(" ", "-"))
        os.makedirs(here)
        run = run_game(binary, here, script + "quit\n", options)
        check(run.code == 0, "%s: the game exited with %d: %s" % (name, run.code, run.log[-600:]))
        dumps = [d for d in ("game.json", "after.json") if os.path.exists(os.path.join(here, d))]
        check(dumps, "%s: the run left no dump" % name)
        scenes = scene_names(os.path.join(here, dumps[-1]))
        check(scene in scenes, "%s: the game should be in %s, it is in %s" % (name, scene, scenes))
        if name == "no network":
            check(active(os.path.join(here, "game.json"), "ConnectFrame"), "no network: the no-connection panel is not up")
        if "camera" in name:
            check(not active(os.path.join(here, "camera.json"), "rawImage"),
                  "%s: a camera feed shows without a usable camera" % name)
        print("faults: %s: the run went on into %s" % (name, scene))


# ------------------------------------------------------------------ the album is the truth

def run_until(binary, work, script_name, extra, condition, what, timeout=120):
    """Starts a script (it ends in a long wait) and polls condition() until it holds; then ends the
    run with SIGTERM (a quit request) and returns its log. Fails when the run ends first or after timeout."""
    with open(os.path.join(work, script_name), "w") as f:
        f.write(load_script(script_name))
    log_path = os.path.join(work, script_name + ".log")
    if os.path.exists(log_path):
        os.remove(log_path)  # the log file is appended to: the condition reads this run's lines only
    process = subprocess.Popen(game_command(binary, work, script_name, extra), cwd=work,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + timeout
        while not condition():
            check(process.poll() is None, "the game ended (%s) before %s:\n%s"
                  % (process.returncode, what, read_text(log_path)[-1500:]))
            check(time.time() < deadline, "%s did not happen within %d s:\n%s"
                  % (what, timeout, read_text(log_path)[-1500:]))
            time.sleep(0.02)
        process.send_signal(signal.SIGTERM)
        process.wait(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return read_text(log_path)


def album_pictures(work):
    album = os.path.join(work, "pictures", "Velumbra")
    return sorted(os.path.join(album, n) for n in os.listdir(album) if is_picture_name(n)) \
        if os.path.isdir(album) else []


def recorded(work):
    """The stored "MyStringList" as paths (the game escapes "," and "%" inside an entry)."""
    text = preferences(work).get("MyStringList") or ""
    return [e.replace("%2C", ",").replace("%25", "%") for e in text.split(",")] if text else []


def two_bouquets_case(binary, work, args):
    """Two bouquets saved within a second or two, with every name of the next few minutes already
    taken by an earlier bouquet: nothing is replaced, both are saved, recorded and said so."""
    os.environ["TZ"] = "UTC"
    album = os.path.join(work, "pictures", "Velumbra")
    os.makedirs(album)
    now = int(time.time())
    earlier = {}
    for second in range(now - 5, now + 300):
        name = time.strftime("Velumbra_%Y%m%d_%H%M%S.png", time.gmtime(second))
        earlier[name] = ("earlier bouquet %d" % second).encode()
        with open(os.path.join(album, name), "wb") as f:
            f.write(earlier[name])
    # A player's record, so the start does not go through the first launch.
    os.makedirs(os.path.join(work, "data"))
    with open(os.path.join(work, "data", "GameData.dat"), "w") as f:
        f.write(SAVED_RECORD)
    new = lambda: [p for p in album_pictures(work) if os.path.basename(p) not in earlier]
    log = run_until(binary, work, "two_bouquets.txt", ["--scene", "Game", "--ads", "nofill"],
                    lambda: len(new()) == 2 and all(p in recorded(work) for p in new()),
                    "both bouquets recorded")
    for name, content in earlier.items():
        with open(os.path.join(album, name), "rb") as f:
            check(f.read() == content, "the earlier picture %s was replaced" % name)
    check(all(png_complete(p) for p in new()), "a new picture is not a whole PNG: %s" % new())
    said = log.count("TextNotify - Show: Saved Successfully")
    check(said == 2, "both saves should say \"Saved Successfully\", %d did:\n%s" % (said, log[-1500:]))
    lists = recorded(work)
    backgrounds = (preferences(work).get("lsbg") or "").split(",")
    check(len(lists) == len(backgrounds) == len(earlier) + 2,
          "every picture of the album should be recorded once with a background slot: %d paths, %d backgrounds, "
          "%d pictures" % (len(lists), len(backgrounds), len(earlier) + 2))
    check(lists[-2:] == new() or sorted(lists[-2:]) == sorted(new()), "the new bouquets are not last: %s" % lists[-2:])
    print("faults: two bouquets: %s saved beside %d earlier pictures, none replaced, both recorded"
          % ([os.path.basename(p) for p in new()], len(earlier)))


def damaged_preferences_case(binary, work, args):
    """Two saved bouquets, then one bad byte in preferences.json: the file is kept aside and the
    collection still shows both pictures, found in the album."""
    os.makedirs(os.path.join(work, "data"))
    with open(os.path.join(work, "data", "GameData.dat"), "w") as f:
        f.write(SAVED_RECORD)
    run_until(binary, work, "two_bouquets.txt", ["--scene", "Game", "--ads", "nofill"],
              lambda: len(album_pictures(work)) == 2 and len(recorded(work)) == 2, "both bouquets recorded")
    saved = album_pictures(work)
    prefs_path = os.path.join(work, "data", "preferences.json")
    with open(prefs_path, "rb") as f:
        text = bytearray(f.read())
    text[text.index(b"{")] = ord("!")
    with open(prefs_path, "wb") as f:
        f.write(bytes(text))
    shown_count = lambda: read_text(os.path.join(work, "open_collection.txt.log")).count(
        "Ảnh đã được tải và hiển thị thành công.")
    run_until(binary, work, "open_collection.txt", ["--ads", "nofill"], lambda: shown_count() >= 2,
              "the collection showing both pictures")
    check(os.path.exists(prefs_path + ".damaged"), "the damaged preferences were not kept aside")
    check(sorted(recorded(work)) == saved, "the pictures of the album are not recorded again: %s" % recorded(work))
    shown = shown_count()
    check(shown == 2, "the collection should show both pictures, it showed %d" % shown)
    print("faults: damaged preferences: kept aside; the collection shows the album's %d pictures" % shown)


def kill_picture_list_case(binary, work, args):
    """The game killed after the picture is in the album and before its record is written: the next
    start lists it. As soon as the picture's temporary shows in the album (its encoding is done), a
    FIFO takes the place of the preferences' temporary, so the main thread's next preferences write
    waits there while the picture is finished; then the kill."""
    os.makedirs(os.path.join(work, "data"))
    with open(os.path.join(work, "data", "GameData.dat"), "w") as f:
        f.write(SAVED_RECORD)
    with open(os.path.join(work, "one_save.txt"), "w") as f:
        f.write(load_script("one_save.txt"))
    album = os.path.join(work, "pictures", "Velumbra")
    log_path = os.path.join(work, "one_save.txt.log")
    kills, missed = 3, 0
    for i in range(kills):
        while True:
            before = album_pictures(work)
            if os.path.exists(log_path):
                os.remove(log_path)
            process = subprocess.Popen(game_command(binary, work, "one_save.txt",
                                                    ["--scene", "Game", "--ads", "nofill"]),
                                       cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            fifo = os.path.join(work, "data", "preferences.json.tmp.%d" % process.pid)
            try:
                deadline = time.time() + 120
                while not (os.path.isdir(album) and any(".png.tmp." in n for n in os.listdir(album))) and \
                        len(album_pictures(work)) == len(before):
                    check(process.poll() is None, "run %d: the game ended before saving:\n%s"
                          % (i, read_text(log_path)[-1500:]))
                    check(time.time() < deadline, "run %d: no picture within 120 s" % i)
                    time.sleep(0.001)
                while True:
                    try:
                        os.mkfifo(fifo)
                        break
                    except FileExistsError:  # a preferences write under way: its temporary goes in a moment
                        check(time.time() < deadline, "run %d: the preferences' temporary stayed" % i)
                        time.sleep(0.001)
                while len(album_pictures(work)) == len(before):
                    check(process.poll() is None, "run %d: the game ended before the picture was whole" % i)
                    check(time.time() < deadline, "run %d: the picture was not finished within 120 s" % i)
                    time.sleep(0.005)
                unrecorded = [p for p in album_pictures(work) if p not in recorded(work)]
                process.send_signal(signal.SIGKILL)
                process.wait()
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
                if os.path.exists(fifo):
                    os.remove(fifo)
            if unrecorded:
                break
            # The record was written before the FIFO was in place (a slow poll): try again.
            missed += 1
            check(missed < 20, "the window between picture and record was missed 20 times")
        check("Saved Successfully" not in read_text(log_path), "run %d: a success was said before the record" % i)
        check(all(png_complete(p) for p in album_pictures(work)), "run %d: a picture is not whole" % i)
        run_until(binary, work, "open_collection.txt", ["--ads", "nofill"],
                  lambda: read_text(os.path.join(work, "open_collection.txt.log")).count(
                      "Ảnh đã được tải và hiển thị thành công.") >= len(album_pictures(work)),
                  "run %d: the collection showing every picture" % i)
        missing = [p for p in album_pictures(work) if p not in recorded(work)]
        check(not missing, "run %d: pictures of the album not recorded at the next start: %s" % (i, missing))
    print("faults: kill between picture and list: %d kills in the window (%d tries missed it), every picture "
          "listed and shown at the next start" % (kills, missed))


# ------------------------------------------------------------------ stored files that are no files

def unreadable_stored_case(binary, work, args):
    """A FIFO or a link to /dev/zero in place of each stored file and outside input: the start
    neither blocks nor reads without end; each is refused with a reason and left in place."""
    runs = []
    for name in ("GameData.dat", "preferences.json", "attribution.jsonl", "remote_config_active.json"):
        runs.append(("fifo " + name, name, "fifo", []))
    for name in ("GameData.dat", "preferences.json"):
        runs.append(("/dev/zero " + name, name, "zero", []))
    runs.append(("3 GB GameData.dat", "GameData.dat", "huge", []))
    runs.append(("fifo --remote-config", "server.json", "fifo", ["--remote-config", "@"]))
    runs.append(("/dev/zero --remote-config", "server.json", "zero", ["--remote-config", "@"]))
    results = []
    for label, name, kind, extra in runs:
        here = os.path.join(work, label.replace("/", "").replace(" ", "-"))
        data = os.path.join(here, "data")
        os.makedirs(data)
        if name != "GameData.dat":
            with open(os.path.join(data, "GameData.dat"), "w") as f:
                f.write(SAVED_RECORD)
        path = os.path.join(here if extra else data, name)
        if kind == "fifo":
            os.mkfifo(path)
        elif kind == "huge":
            with open(path, "w") as f:
                f.write(SAVED_RECORD)
                f.truncate(3 << 30)  # sparse: takes no disk
        else:
            os.symlink("/dev/zero", path)
        extra = [path if a == "@" else a for a in extra]
        run = run_game(binary, here, "wait 4.5\ndump start.json\nquit\n", ["--ads", "nofill"] + extra, timeout=90)
        check(run.code == 0, "%s: the game exited with %d:\n%s" % (label, run.code, run.log[-1500:]))
        scenes = scene_names(os.path.join(here, "start.json"))
        check("Home" in scenes or "Language" in scenes, "%s: the game reached %s" % (label, scenes))
        reason = "larger than" if kind == "huge" else "not a regular file"
        said = [l for l in entries(run.log) if name in l and reason in l]
        check(said, "%s: no line names %s as %s:\n%s" % (label, name, reason, run.log[:2500]))
        still = os.path.islink(path) if kind == "zero" else os.path.getsize(path) == 3 << 30 if kind == "huge" \
            else os.path.exists(path) and not os.path.isfile(path)
        check(still, "%s: %s was not left in place" % (label, name))
        results.append("%s: %s" % (label, said[0][:100]))
    # A script that is no file: refused at once with exit 2.
    done = subprocess.run([binary, "--headless", "--data-dir", os.path.join(work, "s"), "--pictures-dir",
                           os.path.join(work, "p"), "--script", "/dev/zero"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=60)
    check(done.returncode == 2 and b"not a regular file" in done.stderr,
          "--script /dev/zero: exit %d, %s" % (done.returncode, done.stderr[-300:]))
    results.append("--script /dev/zero: exit 2, refused unread")
    for r in results:
        print("faults: " + r)


DRAFT_LETTERS = "velumbraflowersforyouandme" * 24
DRAFT_SPACING = 0.25  # game seconds between two typed letters
# Headless runs go as fast as the machine allows, so game time and the clock
# on the wall part: a letter must come back once it was typed a second of
# game time (these many letters) and a second of wall time before the kill
# (the draft is written on a background writer, which a loaded machine slows).
DRAFT_MAX_LOST = int(1.0 / DRAFT_SPACING) + 1


def typed_letters(log_path):
    return [line.split("] ", 1)[1][0] for line in read_text(log_path).splitlines()
            if line.endswith(" is pressed") and "] " in line]


def kill_draft_case(binary, work, args):
    kills, seed, rng = kill_options(args, 10)
    print("faults: kill-draft: %d kills, seed %d" % (kills, seed))
    script = "frames 20\n" + "".join("tapnode KeyButton_%s\nwait %g\n" % (c.upper(), DRAFT_SPACING)
                                     for c in DRAFT_LETTERS) + "wait 60\n"
    with open(os.path.join(work, "typing.txt"), "w") as f:
        f.write(script)
    restored_some = 0
    for i in range(kills):
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)
        process, log = start_in_game(binary, work, "typing.txt")
        try:
            check(wait_for(log, " is pressed", process, 60), "run %d: nothing was typed" % i)
            # When each letter was first seen in the log (wall time).
            seen, deadline = [], time.time() + rng.uniform(0.3, 3.0)
            while time.time() < deadline and process.poll() is None:
                count = len(typed_letters(log))
                seen += [time.time()] * (count - len(seen))
                time.sleep(0.01)
            killed_at = time.time()
            process.send_signal(signal.SIGKILL)
            process.wait()
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        typed = typed_letters(log)
        check(not broken_files(work), "run %d (seed %d): broken files after the kill: %s" % (i, seed, broken_files(work)))
        dump = os.path.join(work, "restored.json")
        if os.path.exists(dump):
            os.remove(dump)
        run = run_game(binary, work, "frames 30\ndump restored.json\nquit\n", ["--scene", "Game", "--ads", "nofill"],
                       script_name="restart.txt")
        check(run.code == 0, "run %d: the restart exited with %d" % (i, run.code))
        texts = [n.get("text") or "" for p, n in nodes(dump) if p.endswith("/rectName/textBox")]
        check(len(texts) == 1, "run %d: the restart shows no message box" % i)
        shown = texts[0]
        check(DRAFT_LETTERS.startswith(shown),
              "run %d (seed %d): the restart shows %r, never on screen (typed %r)" % (i, seed, shown, "".join(typed)))
        a_second_before = len([t for t in seen if t <= killed_at - 1.0])
        must = min(len(typed) - DRAFT_MAX_LOST, a_second_before)
        check(len(shown) >= must,
              "run %d (seed %d): %d letters typed before the kill (%d of them a second before it), only %r came back"
              % (i, seed, len(typed), a_second_before, shown))
        restored_some += bool(shown)
        print("faults: kill-draft: run %d: %d letters typed (%d a second before the kill), %d restored"
              % (i, len(typed), a_second_before, len(shown)))
    check(restored_some > 0, "no restart restored anything (seed %d)" % seed)


# ------------------------------------------------------------------ main

CASES = {
    "picture-full-disk": lambda b, w, a: picture_case(b, w, "full-disk"),
    "picture-album-readonly": lambda b, w, a: picture_case(b, w, "album-readonly"),
    "picture-album-file": lambda b, w, a: picture_case(b, w, "album-file"),
    "data-file": lambda b, w, a: data_case(b, w, "file"),
    "data-readonly": lambda b, w, a: data_case(b, w, "readonly"),
    "data-full": lambda b, w, a: data_case(b, w, "full"),
    "kill-save": kill_case,
    "two-instances": two_instances_case,
    "damaged-files": damaged_case,
    "sdk-faults": sdk_case,
    "two-bouquets": two_bouquets_case,
    "damaged-preferences-album": damaged_preferences_case,
    "kill-picture-list": kill_picture_list_case,
    "kill-draft": kill_draft_case,
    "unreadable-stored-files": unreadable_stored_case,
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
