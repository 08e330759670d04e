#!/usr/bin/env python3
"""Records the game's real audio output (SDL's disk audio driver, in a real
window under Xvfb) through a visit to the equipment screen from the town and
back, and finds where in the town's piece the music is before and after: in
the classic presentation it starts again from its beginning, in the enhanced
one it goes on where it stopped.

usage: music_resume.py VELTRANE GAME_DIR SOUNDCHECK
"""
import os
import shutil
import subprocess
import sys
import tempfile

FRAME = 4  # bytes of a sample frame: signed 16-bit stereo
RATE = 44100
WINDOW = 4096  # sample frames looked for in the piece
PIECE = "町.mp3"


def fail(why):
    print("FAIL:", why, file=sys.stderr)
    sys.exit(1)


def record(exe, game_dir, work, settings):
    """Plays a new game into the town, the equipment screen and back; the recording."""
    shutil.copy(exe, os.path.join(work, "veltrane"))
    ini = os.path.join(work, "veltrane.ini")
    if os.path.exists(ini):
        os.remove(ini)
    if settings:
        with open(ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n" + settings)
    recording = os.path.join(work, "out.raw")
    if os.path.exists(recording):
        os.remove(recording)
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        # Four seconds in the town, the menu's first entry, a second there, back, three seconds.
        f.write("Z 1\n- 1\n- 40\nV 1\n- 1\nZ 1\n- 10\nX 1\n- 30\n")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=recording, SDL_DISKAUDIODELAY="1")
    log = os.path.join(work, "sound.log")
    errors = open(os.path.join(work, "stderr.txt"), "w")
    game = subprocess.Popen([os.path.join(work, "veltrane"), "--script", script, "--sound-log", log],
                            cwd=game_dir, env=env, stderr=errors)
    try:
        # The game plays its frames while its window is the active one.
        wid = subprocess.run(["timeout", "15", "xdotool", "search", "--sync", "--name", "Veltrane"],
                             capture_output=True, text=True).stdout.split()
        if not wid:
            fail("no window appeared")
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]])
        game.wait(timeout=120)
    finally:
        if game.poll() is None:
            game.kill()
    if game.returncode != 0:
        fail("exit status %d: %s" % (game.returncode, open(os.path.join(work, "stderr.txt")).read()))
    music = [line.strip() for line in open(log) if line.startswith("bgm")]
    if music[-4:] != ["bgm 8", "bgm 11", "bgm stop", "bgm 8"]:
        fail("not the town, the menu and the town again: %r" % music)
    with open(recording, "rb") as f:
        return f.read()


def follow(recording, piece):
    """(recording second, piece second or None) for windows every quarter second."""
    looped = piece + piece[: WINDOW * FRAME]
    out = []
    step = RATE // 4 * FRAME
    for at in range(0, len(recording) - WINDOW * FRAME, step):
        window = recording[at: at + WINDOW * FRAME]
        if window.count(0) == len(window):
            out.append((at / FRAME / RATE, None))
            continue
        found = looped.find(window)
        while found >= 0 and found % FRAME:
            found = looped.find(window, found + 1)
        out.append((at / FRAME / RATE, None if found < 0 else found / FRAME / RATE))
    return out


def before_and_after(track, length):
    """The piece's position at the last window found before the menu's music
    and at the first one found after it (positions taken round the piece)."""
    runs, current = [], []
    for rec, pos in track:
        if pos is None:
            if current:
                runs.append(current)
                current = []
        else:
            current.append((rec, pos))
    if current:
        runs.append(current)
    # The town's piece before the menu: the longest run in the first part; after: the last run.
    if len(runs) < 2:
        fail("the town's piece was not heard before and after the menu: %r" % track)
    before, after = runs[-2][-1], runs[-1][0]
    return before, after


def main():
    exe, game_dir, soundcheck = sys.argv[1:4]
    work = tempfile.mkdtemp(prefix="veltrane-resume-")
    try:
        raw = os.path.join(work, "piece.raw")
        subprocess.run([soundcheck, "decode", os.path.join(game_dir, PIECE), raw], check=True)
        piece = open(raw, "rb").read()
        length = len(piece) / FRAME / RATE
        results = {}
        for name, settings in (("classic", None), ("enhanced", "ENHANCED=1\r\n")):
            track = follow(record(exe, game_dir, work, settings), piece)
            (rec_before, before), (rec_after, after) = before_and_after(track, length)
            print("%s: the town's piece at %.2f s (recording %.2f s) before the menu, at %.2f s (recording %.2f s)"
                  " after it; the piece lasts %.2f s" % (name, before, rec_before, after, rec_after, length))
            results[name] = (before, after)
        before, after = results["classic"]
        if after > 2.0:
            fail("classic: the town's piece did not start again from its beginning after the menu")
        before, after = results["enhanced"]
        went_on = (after - before) % length
        if went_on > 2.0:
            fail("enhanced: the town's piece did not go on where it stopped (%.2f s, then %.2f s)" % (before, after))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("the music starts over in the classic presentation and goes on in the enhanced one")


if __name__ == "__main__":
    main()
