#!/usr/bin/env python3
"""Runs a photo script headless in a fresh folder and checks what it left.

    photo-run.py VELUMBRA SCRIPT CHECK [velumbra options...]

CHECK is one of:
  save    the run is killed (SIGKILL: no pause, no quit) as soon as the
          saved picture is recorded in preferences.json; then the album holds
          one Velumbra_yyyyMMdd_HHmmss.png of 1080x1920 RGB showing the bouquet
          over Background_2, the notice said "Saved Successfully", and
          "MyStringList" / "lsbg" hold its path and "Background_2".
  camera  the front feed replaces the background while camera mode is on,
          the swap button shows only then, and the background comes back.
  deny    nothing is written into the album, nothing recorded, and only the
          red hint that the permission is needed is shown.
  share   Share without a save saved one 2160x3840 picture (picture size 2x,
          stored in SETTING), the opener was asked for it (logged, nothing
          launched) on both presses with the clipboard notice, and it is recorded.
  share-android  the same with --share android: the phone's ACTION_SEND
          intent logged on both presses instead of the opener.
Prints "e2e: <script> passed" on success.
"""
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dumptree import nodes  # noqa: E402


def fail(message):
    print("e2e photo: " + message)
    sys.exit(1)


# ------------------------------------------------------------------ PNG

def png_header(path):
    with open(path, "rb") as f:
        head = f.read(33)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(path + " is not a PNG")
    width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
    return width, height, depth, colour


def png_rows(path, last_row):
    """Rows 0..last_row of an 8-bit RGB or RGBA PNG, as (channels, [bytes, ...])."""
    width, height, depth, colour = png_header(path)
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or not channels:
        fail("%s: only 8-bit RGB/RGBA can be read here (depth %d, colour type %d)" % (path, depth, colour))
    data = b""
    with open(path, "rb") as f:
        f.read(8)
        while True:
            length, kind = struct.unpack(">I4s", f.read(8))
            chunk = f.read(length)
            f.read(4)
            if kind == b"IDAT":
                data += chunk
            if kind == b"IEND":
                break
    raw = zlib.decompress(data)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(min(last_row + 1, height)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return channels, rows


def pixel(decoded, x, y):
    channels, rows = decoded
    return tuple(rows[y][x * channels:x * channels + 3])


def distance(a, b):
    return max(abs(p - q) for p, q in zip(a, b))


# ------------------------------------------------------------------ dumps

def find(dump_path, path_end):
    for path, node in nodes(dump_path):
        if path.endswith(path_end):
            return node
    fail("%s: no node %s" % (dump_path, path_end))


def active(dump_path, path_end):
    return bool(find(dump_path, path_end)["active"])


# ------------------------------------------------------------------ checks

NAME = re.compile(r"^Velumbra_\d{8}_\d{6}\.png$")


def album_files(work):
    album = os.path.join(work, "pictures", "Velumbra")
    return sorted(os.listdir(album)) if os.path.isdir(album) else []


def preferences(work):
    path = os.path.join(work, "data", "preferences.json")
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def check_save(work, assets, process):
    def notice_shown():
        log_path = os.path.join(work, "run.log")
        if not os.path.exists(log_path):
            return False
        with open(log_path, encoding="utf-8", errors="replace") as f:
            return "TextNotify - Show:" in f.read()

    # The record (written by the game's background writer) and the notice come
    # in either order: wait for both.
    deadline = time.time() + 120
    while time.time() < deadline and not (preferences(work).get("MyStringList") and notice_shown()):
        if process.poll() is not None:
            fail("the game ended (%s) before the picture was recorded" % process.returncode)
        time.sleep(0.05)
    # Killed right after the record: nothing else gets a chance to write.
    process.send_signal(signal.SIGKILL)
    process.wait()
    prefs = preferences(work)
    if not prefs.get("MyStringList"):
        fail("MyStringList was not recorded within two minutes")

    files = album_files(work)
    if len(files) != 1 or not NAME.match(files[0]):
        fail("the album should hold one Velumbra_yyyyMMdd_HHmmss.png, it holds %s" % files)
    saved = os.path.join(work, "pictures", "Velumbra", files[0])
    width, height, depth, colour = png_header(saved)
    if (width, height, depth, colour) != (1080, 1920, 8, 2):
        fail("%s is %dx%d, depth %d, colour type %d; 1080x1920 8-bit RGB (2) expected"
             % (files[0], width, height, depth, colour))
    if prefs["MyStringList"] != saved:
        fail("MyStringList is %r, not the saved file %r" % (prefs["MyStringList"], saved))
    if prefs.get("lsbg") != "Background_2":
        fail("lsbg is %r, not 'Background_2'" % prefs.get("lsbg"))

    with open(os.path.join(work, "run.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    if "TextNotify - Show: Saved Successfully" not in log:
        fail("the notice 'Saved Successfully' was not shown")
    message = find(os.path.join(work, "done.json"), "/textBox")
    if message.get("text") != "Hi 2":
        fail("the message on the result screen is %r, not 'Hi 2'" % message.get("text"))

    # The picture: Background_2 where the stage is bare, and somewhere below
    # the top third the bouquet (colours far from the background's) and the
    # message box (a long run of white, whiter than any cloud).
    picture = png_rows(saved, 1800)
    background = png_rows(os.path.join(assets, "Sprites", "Backgrounds", "Background_2.png"), 20)
    for x, y in ((12, 12), (1060, 16)):
        if distance(pixel(picture, x, y), pixel(background, x, y)) > 24:
            fail("pixel (%d, %d) is %s, the background has %s there"
                 % (x, y, pixel(picture, x, y), pixel(background, x, y)))
    rows = range(600, 1800, 10)
    bouquet = max(sum(1 for x in range(300, 780, 8) if distance(pixel(picture, x, y), pixel(picture, 20, y)) > 40)
                  for y in rows)
    if bouquet < 20:
        fail("no bouquet over the background")
    box = max(sum(1 for x in range(100, 980, 4) if min(pixel(picture, x, y)) >= 246) for y in rows)
    if box < 100:
        fail("no message box in the picture")
    print("e2e photo: saved %s, %dx%d RGB, recorded with Background_2" % (files[0], width, height))


def check_camera(work, assets):
    def shot(name):
        return png_rows(os.path.join(work, name), 700)

    before, front, back, off = (os.path.join(work, n) for n in
                                ("camera-before.json", "camera-front.json", "camera-back.json", "camera-off.json"))
    feed = "/CameraCanvas/rectTrans/rawImage"
    if not active(before, "/BackgroundObj") or active(before, feed) or active(before, "/swapCameraBtn"):
        fail("before camera mode: the background should show, no feed, no swap button")
    if active(front, "/BackgroundObj") or not active(front, feed) or not active(front, "/swapCameraBtn"):
        fail("camera mode on: the feed replaces the background and the swap button shows")
    if find(front, feed).get("picture") != "CameraFeed:Front Camera":
        fail("camera mode starts with the front camera, shows %r" % find(front, feed).get("picture"))
    if find(back, feed).get("picture") != "CameraFeed:Back Camera" or not active(back, "/swapCameraBtn"):
        fail("after the swap the back camera plays, shows %r" % find(back, feed).get("picture"))
    if not active(off, "/BackgroundObj") or active(off, feed) or active(off, "/swapCameraBtn"):
        fail("camera mode off: the background is back, no feed, no swap button")

    # Behind the bouquet, where only the background was: the feed now, the background again after.
    background = png_rows(os.path.join(assets, "Sprites", "Backgrounds", "Background_0.png"), 700)
    points = [(60, 400), (1000, 420), (80, 700)]
    pictures = {"before": shot("camera-before.png"), "front": shot("camera-front.png"),
                "back": shot("camera-back.png"), "off": shot("camera-off.png")}
    for x, y in points:
        ground = pixel(background, x, y)
        if distance(pixel(pictures["before"], x, y), ground) > 24 or distance(pixel(pictures["off"], x, y), ground) > 24:
            fail("(%d, %d): the background should show before and after camera mode" % (x, y))
    covered = sum(1 for x, y in points for k in ("front", "back")
                  if distance(pixel(pictures[k], x, y), pixel(background, x, y)) > 24)
    if covered < 4:
        fail("the camera feed does not cover the background in the screenshots (%d of 6 points)" % covered)
    if all(distance(pixel(pictures["front"], x, y), pixel(pictures["back"], x, y)) <= 8 for x, y in points):
        fail("the front and back feeds look the same")
    print("e2e photo: camera mode on, swapped, off")


def check_deny(work):
    files = album_files(work)
    if files:
        fail("nothing should be saved without the permission; the album holds %s" % files)
    prefs = preferences(work)
    if prefs.get("MyStringList") or prefs.get("lsbg"):
        fail("nothing should be recorded: MyStringList %r, lsbg %r" % (prefs.get("MyStringList"), prefs.get("lsbg")))
    with open(os.path.join(work, "run.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    shown = re.findall(r"TextNotify - Show: (.*)", log)
    if not shown or any(text.strip() != "Allow photos to save" for text in shown):
        fail("only the hint 'Allow photos to save' should show without the permission; shown: %r" % shown)
    if "no permission to write pictures" not in log:
        fail("the refusal was not logged")
    if not active(os.path.join(work, "denied.json"), "/WinFrame"):
        fail("the result screen should stay open")
    print("e2e photo: nothing saved, shown or recorded without the permission")


def check_share(work, android=False):
    files = album_files(work)
    if len(files) != 1 or not NAME.match(files[0]):
        fail("Share should save the picture once; the album holds %s" % files)
    saved = os.path.join(work, "pictures", "Velumbra", files[0])
    width, height, depth, colour = png_header(saved)
    if (width, height, depth, colour) != (2160, 3840, 8, 2):
        fail("the 2x picture is %dx%d, depth %d, colour type %d; 2160x3840 8-bit RGB expected"
             % (width, height, depth, colour))
    with open(os.path.join(work, "run.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    if android:
        sent = re.findall(r"Share - intent (ACTION_SEND type=image/png EXTRA_STREAM=\S+)", log)
        want = "ACTION_SEND type=image/png EXTRA_STREAM=content://velumbra.fileprovider/pictures/" + files[0]
        if sent != [want, want]:
            fail("both presses should send the intent %r; sent %r" % (want, sent))
        if "would open" in log:
            fail("the phone's share should not ask the desktop's opener")
        notice = "Choose where to share"
    else:
        opened = re.findall(r"Share - would open (.*) with xdg-open \(headless: nothing launched\)", log)
        if opened != [saved, saved]:
            fail("both presses should open the saved file %r; the opener was asked for %r" % (saved, opened))
        notice = "Opened; path copied"
    shown = re.findall(r"TextNotify - Show: (.*)", log)
    if shown != [notice] * 2:
        fail("each share should say %r; shown: %r" % (notice, shown))
    prefs = preferences(work)
    if prefs.get("MyStringList") != saved:
        fail("the shared picture should be recorded: MyStringList is %r" % prefs.get("MyStringList"))
    setting = json.loads(prefs.get("SETTING", "{}"))
    if setting.get("PictureScale") != 2:
        fail("the picture size should be stored with the settings: SETTING is %r" % prefs.get("SETTING"))
    if find(os.path.join(work, "settings.json"), "/PictureSizePill/pictureSizeText").get("text") != "2x":
        fail("the settings panel should show 2x after one press")
    if not active(os.path.join(work, "shared.json"), "/WinFrame"):
        fail("the result screen should stay open")
    print("e2e photo: shared %s (2160x3840) twice (%s), saved once" % (files[0], "intent" if android else "opened"))


def main():
    if len(sys.argv) < 4:
        fail(__doc__)
    binary, script, check = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    extra = sys.argv[4:]
    assets = os.environ.get("VELUMBRA_ASSETS", "")
    work = tempfile.mkdtemp(prefix="velumbra-photo-")
    process = None
    try:
        shutil.copy(script, os.path.join(work, "script.txt"))
        command = [binary, "--headless", "--scene", "Game", "--data-dir", os.path.join(work, "data"),
                   "--pictures-dir", os.path.join(work, "pictures"), "--log", os.path.join(work, "run.log"),
                   "--script", "script.txt"] + extra
        process = subprocess.Popen(command, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        if check == "save":
            check_save(work, assets, process)
        else:
            try:
                code = process.wait(timeout=240)
            except subprocess.TimeoutExpired:
                process.kill()
                fail("the game did not finish its script")
            if code != 0:
                fail("the game exited with %d" % code)
            if check == "camera":
                check_camera(work, assets)
            elif check == "deny":
                check_deny(work)
            elif check == "share":
                check_share(work)
            elif check == "share-android":
                check_share(work, android=True)
            else:
                fail("unknown check " + check)
        print("e2e: %s passed" % os.path.basename(script))
    finally:
        if process is not None and process.poll() is None:
            process.kill()
        if os.environ.get("VELUMBRA_KEEP_E2E"):
            print("e2e photo: kept " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
