"""Headless scenarios of start-up, the settings file, the title menu and the
scripted-run contract, played on the real game directory."""
import os
import subprocess
import sys
import unittest

from harness import Game, read_bmp

EXE, GAME_DIR = sys.argv[1], sys.argv[2]


class Scenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)

    def tearDown(self):
        self.game.close()

    def test_first_run_creates_settings_and_f5_cycles(self):
        g = self.game
        self.assertFalse(os.path.exists(g.ini))
        p = g.run(f"- 2\ndump {g.path('first.json')}\nF5 1\n- 1\ndump {g.path('second.json')}\n"
                  f"F5 2\n- 1\ndump {g.path('third.json')}\n")
        self.assertEqual(p.returncode, 0, p.stderr)
        first, second, third = g.dump("first.json"), g.dump("second.json"), g.dump("third.json")
        self.assertEqual((first["client_width"], first["client_height"], first["screen_size_mode"]), (960, 720, 2))
        self.assertEqual((second["client_width"], second["client_height"], second["screen_size_mode"]), (1280, 960, 3))
        # Held for two frames, F5 still switches only once.
        self.assertEqual((third["client_width"], third["client_height"], third["screen_size_mode"]), (640, 480, 1))
        self.assertIn("SCREEN_SIZE_MODE=1", g.ini_text())
        self.assertIn("[Sect1]", g.ini_text())

    def test_saved_mode_and_missing_key(self):
        g = self.game
        cases = [
            ("[Sect1]\r\nSCREEN_SIZE_MODE=3\r\n", (1280, 960), "SCREEN_SIZE_MODE=3"),
            ("[Other]\r\nX=1\r\n", (640, 480), "[Other]"),                   # no key: mode 1, the rest kept
            ("[Sect1]\r\nSCREEN_SIZE_MODE=abc\r\n", (640, 480), "SCREEN_SIZE_MODE=1"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=7\r\n", (640, 480), "SCREEN_SIZE_MODE=7"),  # kept until F5
        ]
        for text, size, saved in cases:
            with open(g.ini, "w") as f:
                f.write(text)
            p = g.run("- 1\n")
            self.assertEqual(p.returncode, 0, p.stderr)
            d = g.dump()
            self.assertEqual((d["client_width"], d["client_height"]), size, text)
            self.assertIn(saved, g.ini_text(), text)

    def test_menu_cursor_sounds(self):
        g = self.game
        cases = [
            # script, sound effects after the title music
            ("Down 1\n- 1\nDown 1\n- 1\nDown 3\n", ["se 3", "se 3"]),       # held on Shut down: silent
            ("Up 3\n", []),                                                   # held on Game Start: silent
            ("- 1\nDown+Right 1\n", []),                                      # both from rest: no move
            ("- 1\nDown 1\nDown+Right 2\n", ["se 3"]),                        # right pressed last wins
            ("- 1\nRight 1\nDown+Right 1\n", ["se 3"]),                       # down pressed last wins
            ("Down 2\n- 1\nUp 1\n", ["se 3", "se 3", "se 3"]),
        ]
        for script, effects in cases:
            p = g.run(script)
            self.assertEqual(p.returncode, 0, p.stderr)
            sounds = g.sounds()
            self.assertEqual(sounds[0], "bgm 1", script)
            self.assertEqual(sounds[1:], effects, script)

    def test_shut_down_ends_without_fade(self):
        g = self.game
        p = g.run("Down 2\n- 1\nZ 1\n- 50\n")
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(g.sounds(), ["bgm 1", "se 3", "se 3", "se 1"])  # no music stop: quitting
        d = g.dump()
        self.assertEqual(d["scene"], "Title")
        self.assertLessEqual(d["frame"], 5)

    def test_game_start_and_continue_resets(self):
        g = self.game
        p = g.run(f"Z 1\n- 1\ndump {g.path('start.json')}\nclose\n")
        self.assertEqual(p.returncode, 0, p.stderr)
        d = g.dump("start.json")
        pl = d["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"]), (1, 992, 256, 6))
        self.assertEqual((pl["hp"], pl["max_hp"], pl["gold"], pl["level"], pl["attack"], pl["defence"]),
                         (20, 20, 2000, 0, 5, 5))
        self.assertTrue(pl["name"])
        self.assertEqual(g.sounds()[:2], ["bgm 1", "se 1"])
        p = g.run("Down 1\n- 1\nZ 1\n- 1\n")
        d = g.dump()
        self.assertEqual(d["load_from_title"], 1)
        self.assertEqual(d["player"]["gold"], 0)  # Continue leaves the empty hero alone
        self.assertEqual(g.sounds()[:3], ["bgm 1", "se 3", "se 1"])

    def test_title_shot_shows_picture_and_menu_box(self):
        g = self.game
        shot = g.path("title.bmp")
        p = g.run(f"- 3\nshot {shot}\n")
        self.assertEqual(p.returncode, 0, p.stderr)
        w, h, rows = read_bmp(shot)
        self.assertEqual((w, h), (640, 480))
        _, _, bg = read_bmp(os.path.join(GAME_DIR, "Title_bg0"))
        # Outside the menu box the picture is the title picture itself...
        for x, y in [(10, 10), (239, 400), (400, 400), (300, 359), (300, 464), (630, 470)]:
            self.assertEqual(rows[y][x], bg[y][x], (x, y))
        # ...and the box at 240,360 (160 x 104) is drawn over it, with lettering inside.
        inside = [rows[y][x] for y in range(360, 464) for x in range(240, 400)]
        changed = sum(1 for y in range(360, 464) for x in range(240, 400) if rows[y][x] != bg[y][x])
        self.assertGreater(changed, 160 * 104 * 0.9)
        self.assertGreater(sum(1 for c in inside if min(c) > 200), 100)  # white entry text

    def test_bad_command_lines_and_scripts_stop_before_running(self):
        g = self.game
        cases = [
            ([g.exe, "--headless", "--bogus"], "--bogus"),
            ([g.exe, "--headless", "--epoch", "soon"], "--epoch"),
            ([g.exe, "--headless", "--script"], "--script"),
        ]
        for n, (script_text, word) in enumerate([("Down 1\nJump 2\n", "Jump"), ("Down 1\nwait 2\n", "wait"),
                                                 ("Down 1\nepoch 5\n", "epoch")]):
            path = g.path(f"bad{n}.txt")
            with open(path, "w") as f:
                f.write(script_text)
            cases.append(([g.exe, "--headless", "--script", path], word))
        for cmd, word in cases:
            p = subprocess.run(cmd, cwd=GAME_DIR, capture_output=True, text=True, timeout=30)
            self.assertEqual(p.returncode, 2, cmd)
            self.assertIn(word, p.stderr)
            self.assertFalse(os.path.exists(g.ini), "nothing may run before the error")

    def test_missing_picture_names_the_file(self):
        g = self.game
        # A game folder the game recognises (its title and first map are
        # there) that lacks every other picture.
        empty = g.path("empty")
        os.mkdir(empty)
        for name in ("Title_bg0", "map001.fmf"):
            os.symlink(os.path.join(GAME_DIR, name), os.path.join(empty, name))
        p = g.run("- 1\n", cwd=empty)
        self.assertNotEqual(p.returncode, 0)
        self.assertIn("message:", p.stderr)
        self.assertIn("Image_frame.bmp", p.stderr)

    def test_record_replays_to_the_same_state(self):
        g = self.game
        rec = g.path("rec.txt")
        p = g.run("epoch 1800000000\nDown 1\n- 2\nDown 1\nUp 1\n- 1\n", extra=["--record", rec])
        self.assertEqual(p.returncode, 0, p.stderr)
        first = g.dump()
        with open(rec) as f:
            recorded = f.read()
        self.assertTrue(recorded.startswith("epoch "), recorded)
        self.assertIn("Down 1", recorded)
        p = g.run(recorded)
        self.assertEqual(p.returncode, 0, p.stderr)
        second = g.dump()
        self.assertEqual(first["frame"], second["frame"])
        self.assertEqual(g.sounds(), ["bgm 1", "se 3", "se 3", "se 3"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
