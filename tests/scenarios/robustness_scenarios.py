"""Long runs of random keys through every screen: the game must never crash,
never ask for a file it does not have, and always end cleanly. Directories,
named pipes, devices and huge files in place of its files are refused at
once; links planted at its temporary names are never followed."""
import os
import random
import shutil
import subprocess
import sys
import threading
import time
import unittest

from harness import Game, private_game_dir

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

SCENES = {"Title", "Map", "Home", "Equipment", "Item", "Status", "GSaveFile", "GLoadFile"}
# Weighted toward walking with decide held, so the hero gets around; the menu,
# cancel, the size switch and the way back to the title come up now and then.
KEYS = (["Up+Z", "Down+Z", "Left+Z", "Right+Z"] * 6 + ["Up", "Down", "Left", "Right"] * 3
        + ["Z", "Z", "X", "X", "V", "Return", "-", "-", "Up+Right", "Down+Left", "F5", "F2", "F1", "Escape"])


def random_script(seed, frames):
    rng = random.Random(seed)
    lines, total = ["Z 1", "- 1"], 0
    while total < frames:
        key = rng.choice(KEYS)
        count = 1 if key in ("F5", "F2", "F1", "V", "Return") else rng.randint(1, 10)
        lines.append(f"{key} {count}")
        total += count
    return "\n".join(lines) + "\n"


class Robustness(unittest.TestCase):
    def test_random_play_never_crashes(self):
        for seed in (1, 2, 3):
            game = Game(EXE, GAME_DIR)
            try:
                work = private_game_dir(GAME_DIR, game.path("game"))
                p = game.run(random_script(seed, 2500), cwd=work, timeout=600)
                self.assertEqual(p.returncode, 0, f"seed {seed}: {p.stderr[-2000:]}")
                self.assertNotIn("message:", p.stderr, f"seed {seed}")
                d = game.dump()
                self.assertIn(d["scene"], SCENES)
                self.assertGreaterEqual(d["frame"], 2500)
                self.assertTrue(1 <= d["player"]["map"] <= 6 or d["scene"] == "Title", d["player"]["map"])
            finally:
                game.close()



def make_special(path, kind):
    """Puts a directory, a named pipe, a link to /dev/zero, a link to nothing
    or a sparse 3 GiB file at path, or nothing at all (replacing what was
    there)."""
    if os.path.islink(path) or os.path.isfile(path):
        os.remove(path)
    if kind == "missing":
        pass
    elif kind == "dangling":
        os.symlink(path + ".gone", path)
    elif kind == "directory":
        os.mkdir(path)
    elif kind == "pipe":
        os.mkfifo(path)
    elif kind == "zero":
        os.symlink("/dev/zero", path)
    else:
        with open(path, "wb") as f:
            f.truncate(3 << 30)


KINDS = ("directory", "pipe", "zero", "sparse")
TITLE_AND_CLOSE = "- 3\n"
NEW_GAME = "Z 1\n- 30\n"


class SpecialFiles(unittest.TestCase):
    def test_script_that_is_not_a_file_is_an_option_error(self):
        game = Game(EXE, GAME_DIR)
        try:
            for kind in [k for k in KINDS if k != "pipe"]:  # a named pipe is read (below)
                path = game.path("script-" + kind)
                make_special(path, kind)
                p = subprocess.run([game.exe, "--headless", "--script", path], cwd=GAME_DIR,
                                   capture_output=True, text=True, timeout=20)
                self.assertEqual(p.returncode, 2, kind)
                self.assertIn(path, p.stderr, kind)
                self.assertIn("too large" if kind == "sparse" else "not a regular file", p.stderr, kind)
        finally:
            game.close()

    def test_script_through_a_pipe_plays_like_the_same_file(self):
        script = "Z 1\n- 2\nRight 6\nDown 4\nV 1\n- 2\nX 1\nLeft 3\n- 2\n"
        game = Game(EXE, GAME_DIR)
        try:
            outputs = {}

            def play(how, script_arg, **run):
                for name in ("sound.log", "dump.json"):
                    if os.path.exists(game.path(name)):
                        os.remove(game.path(name))
                p = subprocess.run([game.exe, "--headless", "--script", script_arg, "--sound-log",
                                    game.path("sound.log"), "--dump", game.path("dump.json")],
                                   cwd=GAME_DIR, capture_output=True, timeout=60, **run)
                self.assertEqual(p.returncode, 0, f"{how}: {p.stderr[-2000:]}")
                outputs[how] = (game.dump(), game.sounds())

            path = game.path("script.txt")
            with open(path, "w") as f:
                f.write(script)
            play("file", path)
            play("standard input", "-", input=script.encode())
            # A named pipe whose writer comes a little later, writing in pieces.
            fifo = game.path("script.fifo")
            os.mkfifo(fifo)

            def write_later():
                time.sleep(0.5)
                with open(fifo, "w") as f:
                    for line in script.splitlines(keepends=True):
                        f.write(line)
                        f.flush()
            writer = threading.Thread(target=write_later)
            writer.start()
            play("named pipe", fifo)
            writer.join()
            # As the shell's <(make-script) passes it: /dev/fd/N of a pipe.
            read_end, write_end = os.pipe()
            os.write(write_end, script.encode())
            os.close(write_end)
            play("/dev/fd", f"/dev/fd/{read_end}", pass_fds=(read_end,))
            os.close(read_end)

            self.assertEqual(outputs["file"][0]["scene"], "Map")
            self.assertGreater(len(outputs["file"][1]), 2)
            for how in ("standard input", "named pipe", "/dev/fd"):
                self.assertEqual(outputs[how], outputs["file"], how)
        finally:
            game.close()

    def test_script_pipe_without_a_writer_ends_with_a_clear_word(self):
        game = Game(EXE, GAME_DIR)
        try:
            fifo = game.path("script.fifo")
            os.mkfifo(fifo)
            p = subprocess.run([game.exe, "--headless", "--script", fifo], cwd=GAME_DIR,
                               capture_output=True, text=True, timeout=20)
            self.assertEqual(p.returncode, 2, p.stderr)
            self.assertIn(f"cannot read the script {fifo}: it timed out waiting for a writer", p.stderr)
            # A terminal or other device as standard input stays refused at once.
            with open("/dev/null") as null:
                p = subprocess.run([game.exe, "--headless", "--script", "-"], cwd=GAME_DIR, stdin=null,
                                   capture_output=True, text=True, timeout=20)
            self.assertEqual(p.returncode, 2, p.stderr)
            self.assertIn("cannot read the script standard input: it is not a regular file", p.stderr)
        finally:
            game.close()

    def test_data_files_that_are_not_files_are_refused_at_once(self):
        # (file, script, exit status, message): a picture the game cannot do
        # without ends it naming the file; a sound, a save or the settings
        # file is refused as a missing or damaged one would be. (Title_bg0 and
        # map001.fmf also tell the game where its data is: without them as
        # files it does not start. The unit tests put maps through the same.)
        cases = [
            ("Tile001", NEW_GAME, 1, '"Tile001"'),
            ("タイトル.mp3", TITLE_AND_CLOSE, 0, '"タイトル.mp3"'),
            ("SaveData00.csv", "Down 1\n- 1\nZ 1\n- 20\nZ 1\n- 20\n", 0, None),
            ("veltrane.ini", TITLE_AND_CLOSE, 0, None),
        ]
        for name, script, status, message in cases:
            for kind in ("pipe", "directory", "zero"):
                with self.subTest(file=name, kind=kind):
                    game = Game(EXE, GAME_DIR)
                    try:
                        work = private_game_dir(GAME_DIR, game.path("game"))
                        target = game.ini if name == "veltrane.ini" else os.path.join(work, name)
                        make_special(target, kind)
                        p = game.run(script, cwd=work, timeout=60)
                        self.assertEqual(p.returncode, status, p.stderr[-2000:])
                        if message:
                            self.assertIn(message, p.stderr)
                        else:
                            self.assertNotIn("message:", p.stderr)
                        self.assertNotIn("std::", p.stderr)
                        # The special file is left as it was.
                        self.assertTrue(os.path.lexists(target))
                        self.assertFalse(os.path.isfile(target) and not os.path.islink(target))
                    finally:
                        game.close()

    def test_damaged_marker_names_its_folder_once_and_the_file(self):
        # A game folder with the executable inside, started from inside it
        # (the folder is both the current directory and the executable's)
        # and from elsewhere: either way the one line names the folder once.
        problems = {"missing": "is missing", "directory": "is a folder, not a file",
                    "pipe": "is a named pipe, not a file", "dangling": "is a link to nothing",
                    "zero": "is a link to a device, not a file"}
        for marker in ("map001.fmf", "Title_bg0"):
            for kind, problem in problems.items():
                with self.subTest(marker=marker, kind=kind):
                    game = Game(EXE, GAME_DIR)
                    try:
                        work = private_game_dir(GAME_DIR, game.path("game"))
                        os.remove(os.path.join(work, "veltrane"))  # the link to the build's own
                        shutil.copy2(game.exe, os.path.join(work, "veltrane"))
                        make_special(os.path.join(work, marker), kind)
                        for cwd in (work, game.tmp):
                            p = subprocess.run([os.path.join(work, "veltrane"), "--headless"], cwd=cwd,
                                               capture_output=True, text=True, timeout=20)
                            self.assertEqual(p.returncode, 1, p.stderr)
                            self.assertEqual(p.stderr.count("\n"), 1, p.stderr)
                            self.assertEqual(p.stderr.count(work + " "), 1, p.stderr)
                            self.assertIn(f"{work} is damaged: {marker} {problem}", p.stderr)
                    finally:
                        game.close()

    def test_planted_links_are_never_followed_and_stale_temporaries_go(self):
        game = Game(EXE, GAME_DIR)
        try:
            work = private_game_dir(GAME_DIR, game.path("game"))
            victim = game.path("victim")
            with open(victim, "w") as f:
                f.write("precious")
            planted = [game.ini + ".tmp", os.path.join(work, "SaveData00.csv.tmp"),
                       os.path.join(work, "SaveData03.csv.tmp.Ab12Cd")]
            for link in planted:
                os.symlink(victim, link)
            stale = os.path.join(work, "SaveData09.csv.tmp.zz99ZZ")
            with open(stale, "w") as f:
                f.write("half a save")
            p = game.run(TITLE_AND_CLOSE, cwd=work)
            self.assertEqual(p.returncode, 0, p.stderr[-2000:])
            with open(victim) as f:
                self.assertEqual(f.read(), "precious")
            for left in planted + [stale]:
                self.assertFalse(os.path.lexists(left), left)
            self.assertIn("SCREEN_SIZE_MODE=", game.ini_text())
            self.assertFalse(any(n.startswith("veltrane.ini.tmp") for n in os.listdir(game.tmp)))
        finally:
            game.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
