#!/usr/bin/env python3
"""The options screen in the real SDL build, in a window under Xvfb, with its
sound recorded through SDL's disk audio driver: F3 at the title opens the
screen over the title picture (outside the screen's window the title is
untouched); music volume 0 silences the playing music at once, and turning it
up again brings it back without starting it anew; X closes the screen, the
title is back, and the settings file holds the new volume. Opened again, the
language row switches the screen to Japanese and then to English at once,
the window's caption with it, and the file keeps the last.

usage: options_window.py VELTRANE GAME_DIR SEND_CLOSE [SHOT.png]
(with SHOT.png, the screen in Japanese and English is kept as SHOT-ja.png
and SHOT-en.png)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BYTES_PER_SECOND = 44100 * 4  # signed 16-bit stereo
BOX = (64, 48, 576, 432)  # the screen's window on the 640 x 480 picture
POINTER = (252, 372, 284, 404)  # the title menu's turning pointer on Game Start


LOG = []  # the game's sound log, shown with a failure


def fail(why):
    print("FAIL:", why, file=sys.stderr)
    if LOG and os.path.exists(LOG[0]):
        print("sound log:", open(LOG[0]).read().split("\n"), file=sys.stderr)
    sys.exit(1)


def wait_for(what, check, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    fail(what)


def tail_is(path, silent, seconds=0.4):
    n = int(seconds * BYTES_PER_SECOND) // 4 * 4
    if not os.path.exists(path) or os.path.getsize(path) < n:
        return False
    with open(path, "rb") as f:
        f.seek(-n, os.SEEK_END)
        quiet = f.read(n).count(0) == n
    return quiet == silent


def shot(wid, path):
    subprocess.run(["import", "-window", wid, path], check=True)
    out = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return out


def outside_pointer(a, b):
    """Pixels of two 640 x 480 shots that differ outside the title's pointer."""
    return sum(1 for y in range(480) for x in range(640)
               if a[(y * 640 + x) * 3:(y * 640 + x) * 3 + 3] != b[(y * 640 + x) * 3:(y * 640 + x) * 3 + 3]
               and not (POINTER[0] <= x < POINTER[2] and POINTER[1] <= y < POINTER[3]))


def press(key, times=1):
    """Taps: a key let go within its frame still counts for that frame, and
    one held over several frames would move the pointer by several rows."""
    for _ in range(times):
        subprocess.run(["xdotool", "key", key])
        time.sleep(0.35)


def main():
    exe, game_dir, send_close = sys.argv[1:4]
    keep_shot = sys.argv[4] if len(sys.argv) > 4 else None
    work = tempfile.mkdtemp(prefix="veltrane-options-")
    game = None
    try:
        shutil.copy(exe, os.path.join(work, "veltrane"))
        ini = os.path.join(work, "veltrane.ini")
        with open(ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n")
        recording = os.path.join(work, "out.raw")
        LOG.append(os.path.join(work, "sound.log"))
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=recording, SDL_DISKAUDIODELAY="1")
        game = subprocess.Popen([os.path.join(work, "veltrane"), "--sound-log", os.path.join(work, "sound.log")],
                                cwd=game_dir, env=env, stderr=open(os.path.join(work, "stderr.txt"), "w"))
        wid = subprocess.run(["timeout", "15", "xdotool", "search", "--sync", "--name", "Veltrane"],
                             capture_output=True, text=True).stdout.split()
        if not wid:
            fail("no window appeared")
        wid = wid[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid])
        wait_for("no music at the title", lambda: tail_is(recording, silent=False), 30)
        # The title once its fade-in is over: two shots in a row alike but for the turning pointer.
        title = shot(wid, os.path.join(work, "title.png"))
        for _ in range(40):
            time.sleep(0.5)
            again = shot(wid, os.path.join(work, "title.png"))
            if len(again) == len(title) and not outside_pointer(title, again):
                break
            title = again
        else:
            fail("the title did not settle")

        press("F3")
        time.sleep(0.5)
        opened = shot(wid, keep_shot or os.path.join(work, "options.png"))
        if len(opened) != 640 * 480 * 3 or len(title) != len(opened):
            fail("the window is not 640 x 480")
        inside = outside = 0
        for y in range(480):
            row = slice(y * 1920, y * 1920 + 1920)
            for x in range(640):
                same = title[row][3 * x:3 * x + 3] == opened[row][3 * x:3 * x + 3]
                if BOX[0] <= x < BOX[2] and BOX[1] <= y < BOX[3]:
                    inside += not same
                elif not same:
                    outside += 1
        if outside:
            fail("%d pixels of the title outside the options window changed" % outside)
        if inside < (BOX[2] - BOX[0]) * (BOX[3] - BOX[1]) // 2:
            fail("the options window covers only %d pixels" % inside)

        # Music volume down to 0: the music falls silent at once.
        press("Down", 3)
        press("Left", 10)
        wait_for("the music did not fall silent at volume 0", lambda: tail_is(recording, silent=True), 10)
        # Up to 30: it plays on (no new start of the piece: the sound log has one bgm line).
        press("Right", 3)
        wait_for("the music did not come back at volume 30", lambda: tail_is(recording, silent=False, seconds=0.2), 10)
        press("x")
        time.sleep(0.5)
        closed = shot(wid, os.path.join(work, "closed.png"))
        # The title's pointer turns as it always does; everything else is as it was.
        if outside_pointer(title, closed):
            fail("the title did not come back as it was: %d pixels differ" % outside_pointer(title, closed))

        # The language, switched on the screen: its texts change at once, and the caption.
        press("F3")
        press("Down", 5)
        shots = {"original": shot(wid, os.path.join(work, "original.png"))}
        for code in ("ja", "en"):
            press("Right")
            time.sleep(0.3)
            name = keep_shot[:-4] + "-" + code + ".png" if keep_shot else os.path.join(work, code + ".png")
            shots[code] = shot(wid, name)
        # Japanese changes every text; English and the original share the
        # screen's words but not the language's name nor the title's last entry.
        for a, b, least in (("original", "ja", 5000), ("ja", "en", 5000), ("original", "en", 500)):
            changed = sum(1 for i in range(0, len(shots[a]), 3) if shots[a][i:i + 3] != shots[b][i:i + 3])
            if changed < least:
                fail("the screen in %s and in %s differs in %d pixels only" % (a, b, changed))
        caption = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True).stdout.strip()
        if caption != "Veltrane - F5: window size":
            fail("the caption in English is %r" % caption)
        press("x")
        subprocess.run([send_close, wid])
        game.wait(timeout=20)
        if game.returncode != 0:
            fail("exit status %d: %s" % (game.returncode, open(os.path.join(work, "stderr.txt")).read()))
        settings = open(ini).read().split()
        if "MUSIC_VOLUME=30" not in settings:
            fail("the settings file does not hold the new volume: %r" % settings)
        if "LANGUAGE=en" not in settings:
            fail("the settings file does not hold the language: %r" % settings)
        log = open(os.path.join(work, "sound.log")).read().split()
        if log.count("bgm") != 1:
            fail("the music was started again: %r" % log)
    finally:
        if game and game.poll() is None:
            game.kill()
        shutil.rmtree(work, ignore_errors=True)
    print("options screen opened over the title, volume heard at once, language switched, closed and saved")


if __name__ == "__main__":
    main()
