#!/usr/bin/env python3
"""Records the game's real audio output at the title and follows it through
the title music: the piece comes round its loop point with no gap; while the
window is in the background the music pauses and then goes on where it
stopped; the music volume of the settings file scales it.

Runs inside an X server (xvfb-run). SDL's disk audio driver writes the mixed
output to a file, about twenty times faster than real time, so a whole piece
and its loop point are recorded in a few seconds.

usage: music_recording.py VELTRANE GAME_DIR SEND_CLOSE SOUNDCHECK SOUNDS_LIST
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

BYTES_PER_SECOND = 44100 * 4  # signed 16-bit stereo
PIECE = "タイトル.mp3"


def fail(why):
    print("FAIL:", why, file=sys.stderr)
    sys.exit(1)


class SoundFinder:
    """Finds the first sounding sample frame from a byte offset on, reading
    only what was written since the last look."""

    def __init__(self, path, start):
        self.path, self.pos = path, start - start % 4

    def __call__(self):
        if not os.path.exists(self.path):
            return None
        with open(self.path, "rb") as f:
            f.seek(self.pos)
            data = f.read()
        data = data[: len(data) - len(data) % 4]
        i = len(data) - len(data.lstrip(b"\0"))
        if i == len(data):
            self.pos += len(data)
            return None
        return self.pos + i - i % 4


def silent_tail(path, seconds=0.5):
    n = int(seconds * BYTES_PER_SECOND)
    with open(path, "rb") as f:
        f.seek(0, os.SEEK_END)
        if f.tell() < n:
            return False
        f.seek(-n, os.SEEK_END)
        return f.read(n).count(0) == n


def wait_for(what, check, timeout):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    fail(what)


def focus_root():
    """Gives the keyboard focus to the root window: ours loses it."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        fail("no X display")
    x.XSetInputFocus(d, x.XDefaultRootWindow(d), 1, 0)  # RevertToPointerRoot, CurrentTime
    x.XFlush(d)
    x.XCloseDisplay(d)


def main():
    exe, game_dir, send_close, soundcheck, sounds_list = sys.argv[1:6]
    listing = subprocess.run([soundcheck, "list", game_dir, sounds_list, "bgm", "1"], capture_output=True, text=True)
    seconds = piece_seconds(listing.stdout)  # the piece's length, decoded as the game decodes it
    work = tempfile.mkdtemp(prefix="veltrane-music-")
    try:
        # At full volume, with the window sent to the background for a second.
        recording = record(exe, game_dir, send_close, work, seconds, pause=True)
        seam(soundcheck, recording, game_dir, ["--pause"])
        # Half the music volume from the settings file; a garbage effects
        # volume starts the game as usual.
        shutil.rmtree(work)
        os.mkdir(work)
        with open(os.path.join(work, "veltrane.ini"), "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\nMUSIC_VOLUME=50\r\nEFFECTS_VOLUME=loud\r\n")
        recording = record(exe, game_dir, send_close, work, seconds, pause=False)
        seam(soundcheck, recording, game_dir, ["--volume", "50"])
        # Saving the window size on closing leaves the player's volume lines alone.
        settings = open(os.path.join(work, "veltrane.ini")).read().split()
        if "MUSIC_VOLUME=50" not in settings or "EFFECTS_VOLUME=loud" not in settings:
            fail("the settings file lost its volume lines: %r" % settings)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("music loop, focus pause and music volume recorded and checked")


def seam(soundcheck, recording, game_dir, options):
    check = subprocess.run([soundcheck, "seam", recording, os.path.join(game_dir, PIECE)] + options,
                           capture_output=True, text=True)
    print(check.stdout, end="")
    if check.returncode != 0:
        fail("the music does not run on as it should:\n" + check.stderr)


def record(exe, game_dir, send_close, work, seconds, pause):
    """Runs the game at the title and records its output until two seconds
    past the title music's loop point; returns the recording's path."""
    shutil.copy(exe, os.path.join(work, "veltrane"))
    recording = os.path.join(work, "out.raw")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=recording, SDL_DISKAUDIODELAY="1")
    game = subprocess.Popen([os.path.join(work, "veltrane"), "--sound-log", os.path.join(work, "sound.log")],
                            cwd=game_dir, env=env, stderr=open(os.path.join(work, "stderr.txt"), "w"))
    try:
        wid = subprocess.run(["timeout", "15", "xdotool", "search", "--sync", "--name", "Veltrane"],
                             capture_output=True, text=True).stdout.split()
        if not wid:
            fail("no window appeared")
        wid = wid[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid])
        size = lambda: os.path.exists(recording) and os.path.getsize(recording)
        start = wait_for("no music within 30 s", SoundFinder(recording, 0), 30)
        if pause:
            # About ten seconds of the piece, then the window goes to the background.
            wait_for("the recording stalls", lambda: size() > start + 10 * BYTES_PER_SECOND, 30)
            focus_root()
            # The music has paused once the recording ends in half a second of silence.
            wait_for("the music did not pause in the background", lambda: silent_tail(recording), 20)
            time.sleep(0.5)
            subprocess.run(["xdotool", "windowfocus", "--sync", wid])
            # The music goes on from where it stopped.
            start = wait_for("the music did not resume", SoundFinder(recording, size()), 30)
        wait_for("the recording stalls", lambda: size() > start + (seconds + 2) * BYTES_PER_SECOND, 60)
        subprocess.run([send_close, wid])
        game.wait(timeout=20)
    finally:
        if game.poll() is None:
            game.kill()
    if game.returncode != 0:
        fail("exit status %d: %s" % (game.returncode, open(os.path.join(work, "stderr.txt")).read()))
    log = open(os.path.join(work, "sound.log")).read().split("\n")
    if log[:1] != ["bgm 1"]:
        fail("the title did not start its music: %r" % log)
    return recording


def piece_seconds(listing):
    for line in listing.splitlines():
        fields = line.split()
        if fields[:3] == ["bgm", "1", PIECE]:
            return float(fields[3])
    fail("soundcheck does not list the title music:\n" + listing)


if __name__ == "__main__":
    main()
