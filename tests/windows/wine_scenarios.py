"""The Windows game under Wine, beside the Linux game: the same script played
by both gives the same state dumps, sound logs, save bytes and pictures; the
Windows game finds its data in folders with Japanese names and spaces, refuses
a damaged save as the Linux game does and never loses a save it cannot
replace; the packed zip runs from wherever it is unpacked.

Arguments: the Linux executable, the Linux game directory, the Windows game
folder (veltrane.exe with its data), the zip, and a folder for Wine's prefix."""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from harness import read_bmp, scratch_game_dir  # noqa: E402

LINUX_EXE, LINUX_GAME, WIN_GAME, ZIP, PREFIX = sys.argv[1:6]
del sys.argv[1:6]

EPOCH = "1700000000"
NEW_GAME = "Z 1\n- 2\n"
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\n"
SAVE_MENU = "V 1\n- 1\nDown 3\n- 1\nZ 1\n- 2\n"
SAVE_INTO_FILE_1 = "Z 3\n- 2\n"  # the first row; decide held three frames saves once
WALK = "Right 6\nDown 5\nLeft 2\n- 2\n"
DAMAGED = "000004 damaged"


def wine_path(path):
    """A Linux path as the Windows program sees it (Wine's Z: drive is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine_env():
    env = dict(os.environ, WINEPREFIX=PREFIX, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.pop("DISPLAY", None)
    return env


def run_windows(exe, cwd, args, timeout=240):
    proc = subprocess.run(["wine", exe, *args], cwd=cwd, env=wine_env(), capture_output=True, timeout=timeout)
    # Wine's server outlives the program by a few seconds; the files are written by then.
    subprocess.run(["wineserver", "-w"], env=wine_env(), timeout=60)
    return proc


def copy_windows_game(into):
    shutil.copytree(WIN_GAME, into)
    for name in os.listdir(into):
        if name.startswith("SaveData") or name.endswith(".ini"):
            os.remove(os.path.join(into, name))


def lock_folder(path):
    """Makes a folder take no new entries; returns how, for unlock_folder."""
    if os.geteuid() == 0:
        subprocess.run(["chattr", "+i", path], check=True)
        return "chattr"
    os.chmod(path, 0o555)
    return "chmod"


def unlock_folder(path, how):
    if how == "chattr":
        subprocess.run(["chattr", "-i", path], check=True)
    else:
        os.chmod(path, 0o755)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Side:
    """One of the two games playing a script in a scratch folder of its own;
    the files it writes (dumps, shots, logs) go to out."""

    def __init__(self, windows, game_dir, out):
        self.windows, self.game_dir, self.out = windows, game_dir, out

    def name(self, file):
        if self.windows:
            return wine_path(self.out) + "\\" + file
        return os.path.join(self.out, file)

    def play(self, script, cwd=None, exe=None):
        script_file = os.path.join(self.out, "script.txt")
        with open(script_file, "w", encoding="utf-8") as f:
            f.write(script)
        args = ["--headless", "--epoch", EPOCH, "--script", self.name("script.txt"),
                "--sound-log", self.name("sound.log"), "--dump", self.name("end.json")]
        cwd = cwd or self.game_dir
        if self.windows:
            return run_windows(exe or os.path.join(self.game_dir, "veltrane.exe"), cwd, args)
        # A private copy of the Linux game: its settings file lives beside it.
        private = os.path.join(self.out, "veltrane")
        if not os.path.exists(private):
            shutil.copy2(LINUX_EXE, private)
        return subprocess.run([exe or private, *args], cwd=cwd, capture_output=True, timeout=120)

    def dump(self, file):
        with open(os.path.join(self.out, file), encoding="utf-8") as f:
            return json.load(f)

    def file(self, file):
        return read(os.path.join(self.out, file))


class WineScenarios(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="veltrane-wine-")
        os.makedirs(os.path.join(self.tmp, "linux-out"))
        os.makedirs(os.path.join(self.tmp, "windows-out"))
        self.linux = Side(False, scratch_game_dir(LINUX_GAME, "veltrane-wine-linux-"),
                          os.path.join(self.tmp, "linux-out"))
        win_dir = os.path.join(self.tmp, "windows game")
        copy_windows_game(win_dir)
        self.win = Side(True, win_dir, os.path.join(self.tmp, "windows-out"))

    def tearDown(self):
        for root, dirs, _ in os.walk(self.tmp):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(self.tmp, ignore_errors=True)
        shutil.rmtree(self.linux.game_dir, ignore_errors=True)

    def play_both(self, script):
        for side in (self.linux, self.win):
            proc = side.play(script.replace("OUT/", "{out}").format(out=side.name("")))
            self.assertEqual(proc.returncode, 0, (side.windows, proc.stderr[-2000:]))

    def assertSameFiles(self, names):
        for name in names:
            self.assertEqual(self.linux.file(name), self.win.file(name), name)

    def assertSamePicture(self, linux_shot, windows_shot):
        """Pictures drawn alike, pixel for pixel: the Windows libraries lay
        text out with HarfBuzz and the same FreeType as the desktop's."""
        a, b = read_bmp(linux_shot), read_bmp(windows_shot)
        self.assertEqual(a[:2], b[:2])
        differ = sum(1 for ra, rb in zip(a[2], b[2]) for pa, pb in zip(ra, rb) if pa != pb)
        self.assertEqual(differ, 0, (linux_shot, windows_shot))

    def test_new_game_walk_save_and_continue_play_the_same(self):
        script = ("shot OUT/title.bmp\n" + NEW_GAME + WALK + "dump OUT/walked.json\nshot OUT/walked.bmp\n"
                  + SAVE_MENU + SAVE_INTO_FILE_1 + "dump OUT/saved.json\n")
        self.play_both(script)
        walked = self.linux.dump("walked.json")
        self.assertEqual(walked["scene"], "Map")
        self.assertEqual(self.linux.dump("saved.json")["scene"], "Map")
        for name in ("walked.json", "saved.json", "end.json"):
            self.assertEqual(self.linux.dump(name), self.win.dump(name), name)
        self.assertSameFiles(["sound.log"])
        for shot in ("title.bmp", "walked.bmp"):
            self.assertSamePicture(os.path.join(self.linux.out, shot), os.path.join(self.win.out, shot))
        save = read(os.path.join(self.linux.game_dir, "SaveData00.csv"))
        self.assertEqual(len(save), 2110)
        self.assertEqual(read(os.path.join(self.win.game_dir, "SaveData00.csv")), save)
        # No temporary file is left beside the save on either side.
        for side in (self.linux, self.win):
            self.assertEqual([n for n in os.listdir(side.game_dir) if ".tmp" in n], [])

        # Continue from the title loads File 1 back on both.
        self.play_both(CONTINUE + "Z 1\n- 2\ndump OUT/loaded.json\nshot OUT/loaded.bmp\n")
        loaded = self.linux.dump("loaded.json")
        self.assertEqual(loaded["scene"], "Map")
        self.assertEqual(loaded["load_from_title"], 1)
        self.assertEqual((loaded["player"]["x"], loaded["player"]["y"]), (walked["player"]["x"], walked["player"]["y"]))
        self.assertEqual(self.linux.dump("loaded.json"), self.win.dump("loaded.json"))
        self.assertSameFiles(["sound.log"])
        self.assertSamePicture(os.path.join(self.linux.out, "loaded.bmp"), os.path.join(self.win.out, "loaded.bmp"))

    def test_damaged_save_is_refused_as_on_linux(self):
        for side in (self.linux, self.win):
            with open(os.path.join(side.game_dir, "SaveData00.csv"), "w") as f:
                f.write(DAMAGED)
        self.play_both(CONTINUE + "Z 1\n- 2\ndump OUT/refused.json\n")
        refused = self.linux.dump("refused.json")
        self.assertEqual(refused["scene"], "GLoadFile")
        self.assertEqual(refused, self.win.dump("refused.json"))
        self.assertSameFiles(["sound.log"])
        self.assertEqual(read(os.path.join(self.win.game_dir, "SaveData00.csv")), DAMAGED.encode())

    def test_save_into_a_folder_that_takes_no_new_file_keeps_the_old_one(self):
        # The game's folder takes no new file and no rename (read-only for a
        # player; immutable when the tests run as root, who may write anywhere):
        # on both systems the save fails on the screen and the old bytes stay.
        old = b"000000 000001 000002"
        for side in (self.linux, self.win):
            save = os.path.join(side.game_dir, "SaveData00.csv")
            with open(save, "wb") as f:
                f.write(old)
            locked = lock_folder(side.game_dir)
            try:
                proc = side.play(NEW_GAME + SAVE_MENU + SAVE_INTO_FILE_1 + "dump %s\n" % side.name("failed.json"))
            finally:
                unlock_folder(side.game_dir, locked)
            self.assertEqual(proc.returncode, 0, proc.stderr[-2000:])
            self.assertEqual(read(save), old, side.windows)
            self.assertEqual(side.dump("failed.json")["scene"], "GSaveFile")
            self.assertIn("se 7", side.file("sound.log").decode().split("\n"))
            self.assertEqual([n for n in os.listdir(side.game_dir) if ".tmp" in n], [])
        self.assertEqual(self.linux.dump("failed.json"), self.win.dump("failed.json"))

    def test_japanese_named_folders_hold_the_game_and_its_files(self):
        # The game in a folder with a Japanese name and a space, started from
        # another folder with --data; the script, dump and log in a Japanese folder too.
        game = os.path.join(self.tmp, "ゲーム フォルダ")
        shutil.move(self.win.game_dir, game)
        out = os.path.join(self.tmp, "記録")
        os.makedirs(out)
        side = Side(True, game, out)
        proc = side.play(NEW_GAME + WALK + "dump %s\n" % side.name("walked.json") + SAVE_MENU + SAVE_INTO_FILE_1,
                         cwd=self.tmp, exe=os.path.join(game, "veltrane.exe"))
        self.assertEqual(proc.returncode, 0, proc.stderr[-2000:])
        self.assertEqual(side.dump("walked.json")["scene"], "Map")
        self.assertEqual(side.dump("end.json")["scene"], "Map")
        self.assertEqual(len(read(os.path.join(game, "SaveData00.csv"))), 2110)

    def test_zip_runs_unpacked_in_a_folder_with_spaces_and_japanese(self):
        into = os.path.join(self.tmp, "My Games", "ヴェルトレーン 体験版")
        with zipfile.ZipFile(ZIP) as z:
            names = z.namelist()
            z.extractall(into)
        top = names[0].split("/")[0]
        for needed in ("veltrane.exe", "README.txt", "COPYING.txt", "Title_bg0", "map001.fmf", "fonts/ipag.ttf"):
            self.assertIn(top + "/" + needed, names)
        self.assertFalse([n for n in names if n.lower().endswith(".dll")])
        folder = os.path.join(into, top)
        side = Side(True, folder, self.win.out)
        proc = side.play(NEW_GAME + "dump %s\nshot %s\n" % (side.name("started.json"), side.name("started.bmp")),
                         cwd=self.tmp)
        self.assertEqual(proc.returncode, 0, proc.stderr[-2000:])
        self.assertEqual(side.dump("started.json")["scene"], "Map")
        # The same first picture as the Linux game's.
        self.linux.play(NEW_GAME + "shot %s\n" % self.linux.name("started.bmp"))
        self.assertSamePicture(os.path.join(self.linux.out, "started.bmp"), os.path.join(side.out, "started.bmp"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
