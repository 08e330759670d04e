"""Headless scenarios of the display settings: fullscreen kept in the
settings file, garbage values, F5 out of fullscreen, and scripts whose F4 is
the game's key only."""
import sys
import unittest

from harness import Game

EXE, GAME_DIR = sys.argv[1], sys.argv[2]


class Scenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)

    def tearDown(self):
        self.game.close()

    def start(self, ini_text, script):
        g = self.game
        with open(g.ini, "w") as f:
            f.write(ini_text)
        p = g.run(script)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(p.stderr, "", ini_text)
        return g.dump()

    def setting(self, key):
        for line in self.game.ini_text().splitlines():
            if line.strip().startswith(key + "="):
                return line.strip().split("=", 1)[1]
        return None

    def test_settings_values(self):
        cases = [
            # settings file, (fullscreen, client size) after start-up, FULLSCREEN written at the end
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n", (0, 960, 720), "0"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=1\r\n", (1, 1280, 1024), "1"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=1\r\nFULLSCREEN_SCALING=1\r\n", (1, 1280, 1024), "1"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=on\r\n", (0, 960, 720), "0"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=99999999999999\r\n", (0, 960, 720), "0"),
            ("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=1\r\nFULLSCREEN_SCALING=%%\r\n", (1, 1280, 1024), "1"),
        ]
        for text, state, saved in cases:
            d = self.start(text, "- 2\n")
            self.assertEqual((d["fullscreen"], d["client_width"], d["client_height"]), state, text)
            self.assertEqual(d["screen_size_mode"], 2, text)
            self.assertEqual(self.setting("FULLSCREEN"), saved, text)
            self.assertEqual(self.setting("SCREEN_SIZE_MODE"), "2", text)

    def test_f5_leaves_fullscreen_into_the_next_mode(self):
        g = self.game
        d = self.start("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\nFULLSCREEN=1\r\n",
                       f"- 2\ndump {g.path('before.json')}\nF5 1\n- 1\n")
        before = g.dump("before.json")
        self.assertEqual((before["fullscreen"], before["client_width"], before["client_height"]), (1, 1280, 1024))
        self.assertEqual((d["fullscreen"], d["client_width"], d["client_height"], d["screen_size_mode"]),
                         (0, 1280, 960, 3))
        self.assertEqual(self.setting("FULLSCREEN"), "0")
        self.assertEqual(self.setting("SCREEN_SIZE_MODE"), "3")

    def test_scripted_f4_is_only_the_games_key(self):
        # A script drives the game's keys; F4 there stays button code 14 and
        # never toggles the window, so older scripts play as they did.
        d = self.start("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n", "- 2\nF4 2\n- 1\nF4 1\n- 1\n")
        self.assertEqual((d["fullscreen"], d["client_width"], d["client_height"]), (0, 640, 480))
        self.assertEqual(self.game.sounds(), ["bgm 1"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
