"""Headless scenarios of the options screen: opened over every kind of scene
and closed with the game given back as it was, rebinding a key through it,
the settings file's bindings, volumes, and recordings that carry their
bindings."""
import os
import sys
import unittest

from harness import Game, keys_script, read_bmp, read_ground, walk_keys
from town_scenarios import START, walk_script, walk_to

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 2\n"
# The rows of the screen's first page.
SIZE, FULLSCREEN, SCALING, MUSIC, EFFECTS, LANGUAGE, ENHANCED, KEYS, PAD, RESET = range(10)
# The rows of the enhanced presentation's page.
ENHANCED_PARTS = ["ENHANCED", "ENHANCED_MUSIC", "ENHANCED_COMBAT", "ENHANCED_ANIMATION", "ENHANCED_DEPTH",
                  "ENHANCED_GAUGES"]


def menu(entry):
    """Open the field menu and choose an entry."""
    moves = f"Down {entry}\n- 1\n" if entry else ""
    return "V 1\n- 1\n" + moves + "Z 1\n- 2\n"


def to_row(row):
    """From the screen's first row to another, then let go."""
    return (f"Down {row}\n" if row else "") + "- 1\n"


def press(key, times=1):
    return f"{key} 1\n- 1\n" * times


OPEN = "F3 1\n- 1\n"
CLOSE = "X 1\n- 1\n"


class OptionsScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)

    def tearDown(self):
        self.game.close()

    def play(self, script, extra=()):
        p = self.game.run(script, extra)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump()

    def fresh_settings(self):
        with open(self.game.ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n")

    def setting(self, section, key):
        current = None
        for line in self.game.ini_text().splitlines():
            line = line.strip()
            if line.startswith("["):
                current = line[1:-1]
            elif current == section and line.startswith(key + "="):
                return line.split("=", 1)[1]
        return None

    def conversation(self):
        """From a new game to the minstrel's conversation, its window waiting for decide."""
        self.fresh_settings()
        start = self.play(NEW_GAME)
        minstrel = start["actors"][4]
        mx, my = minstrel["x"], minstrel["y"]
        ground = read_ground(os.path.join(GAME_DIR, "map001.fmf"))
        keys = walk_keys(ground, (992, 256), lambda x, y: abs(x - mx) <= 16 and abs(y - my) <= 16)
        return NEW_GAME + keys_script(keys[:-1], "+Z") + keys[-1] + " 1\n- 12\n"

    def test_opening_and_closing_gives_every_scene_back_unchanged(self):
        g = self.game
        scenes = [
            ("Map", self.conversation()),  # while the message window waits for decide
            ("Title", ""),
            ("Map", NEW_GAME),
            ("Home", NEW_GAME + walk_script(walk_to(129, START)) + "- 2\n"),
            ("Equipment", NEW_GAME + menu(0)),
            ("Item", NEW_GAME + menu(1)),
            ("Status", NEW_GAME + menu(2)),
            ("GSaveFile", NEW_GAME + menu(3)),
            ("GLoadFile", NEW_GAME + menu(4)),
        ]
        for scene, prefix in scenes:
            with self.subTest(scene=scene):
                a0, a, b_in, b = (g.path(n + ".json") for n in ("a0", "a", "b_in", "b"))
                shot_a, shot_b = g.path("a.bmp"), g.path("b.bmp")
                self.fresh_settings()
                self.play(prefix + f"dump {a0}\n- 3\ndump {a}\nshot {shot_a}\n- 1\n")
                # The same run with the screen opened, looked at and closed in between.
                self.fresh_settings()
                self.play(prefix + f"F3 1\n- 2\ndump {b_in}\nDown 2\nUp 1\nX 1\n- 3\ndump {b}\nshot {shot_b}\n- 1\n")
                before, inside, after, plain = (g.dump(n) for n in ("a0.json", "b_in.json", "b.json", "a.json"))
                self.assertEqual(before["scene"], scene)
                self.assertEqual(inside["overlay"], "Options")
                inside["overlay"] = ""
                self.assertEqual(inside, before)
                self.assertEqual(after["overlay"], "")
                self.assertEqual(after, plain)
                self.assertEqual(read_bmp(shot_b), read_bmp(shot_a))
        # The conversation goes on waiting after the screen: its window stays until decide.
        waiting, answered = g.path("waiting.bmp"), g.path("answered.bmp")
        self.fresh_settings()
        self.play(scenes[0][1] + f"F3 1\n- 2\nX 1\n- 3\nshot {waiting}\nZ 1\n- 2\nshot {answered}\n")
        sounds = g.sounds()
        talk = len(sounds) - 1 - sounds[::-1].index("se 4")
        self.assertEqual(sounds[talk + 1:talk + 3], ["se 1", "se 2"])  # the screen opened and closed in the wait
        _, _, w = read_bmp(waiting)
        _, _, a = read_bmp(answered)
        self.assertNotEqual(w[40][40], a[40][40])

    def test_enhanced_presentation_and_its_parts(self):
        g = self.game
        # On the field: the switch on, then on its own page the depth off and back to the first page.
        self.fresh_settings()
        plain = self.play(NEW_GAME + "- 4\n")  # the frame after the last cancel is the game's
        self.fresh_settings()
        script = NEW_GAME + OPEN + to_row(ENHANCED) + press("Right") + press("Z")
        script += to_row(ENHANCED_PARTS.index("ENHANCED_DEPTH")) + press("Left")
        script += f"shot {g.path('parts.bmp')}\ndump {g.path('inside.json')}\n" + CLOSE + CLOSE + "- 3\n"
        d = self.play(script)
        inside = g.dump("inside.json")
        options = {(o["section"], o["key"]): o["value"] for o in inside["options"]}
        expected = {key: "0" if key == "ENHANCED_DEPTH" else "1" for key in ENHANCED_PARTS}
        self.assertEqual({key: options[("Sect1", key)] for key in ENHANCED_PARTS}, expected)
        self.assertEqual({key: self.setting("Sect1", key) for key in ENHANCED_PARTS}, expected)
        # Nothing of the game changed.
        for state in (d, plain):
            del state["options"]
        self.assertEqual(d, plain)
        # Back to off with the first page's row: the parts keep their choice.
        self.play(OPEN + to_row(ENHANCED) + press("Left") + CLOSE)
        self.assertEqual(self.setting("Sect1", "ENHANCED"), "0")
        self.assertEqual(self.setting("Sect1", "ENHANCED_DEPTH"), "0")

    def test_decide_moved_to_c_through_the_screen_then_reset(self):
        g = self.game
        rebind = OPEN + to_row(KEYS) + press("Z") + press("Z") + press("C") + CLOSE + CLOSE + "- 1\n"
        d = self.play(rebind + f"dump {g.path('rebound.json')}\nC 1\n- 2\n")
        rebound = g.dump("rebound.json")
        options = {(o["section"], o["key"]): o["value"] for o in rebound["options"]}
        self.assertEqual(options[("Keys", "DECIDE")], "C,Space")
        self.assertEqual(options[("Keys", "SPARE")], "Z,Shift")  # swapped, never on two actions
        self.assertEqual(rebound["scene"], "Title")
        self.assertEqual(d["scene"], "Map")  # C started a game
        self.assertEqual(self.setting("Keys", "DECIDE"), "C,Space")
        self.assertEqual(self.setting("Keys", "SPARE"), "Z,Shift")

        # The next start: Z no longer starts a game, C does.
        self.assertEqual(self.play("Z 1\n- 3\n")["scene"], "Title")
        self.assertEqual(self.play("C 1\n- 3\n")["scene"], "Map")

        # Reset to defaults (chosen with C, decide's key until then): Z starts a game again.
        d = self.play(OPEN + to_row(RESET) + press("C") + CLOSE + "Z 1\n- 2\n")
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(self.setting("Keys", "DECIDE"), "Z,Space")

    def test_escape_stays_on_cancel(self):
        # Escape pressed for decide's first key is refused; decide keeps Z.
        d = self.play(OPEN + to_row(KEYS) + press("Z") + press("Z") + press("Escape") + CLOSE + CLOSE + "- 1\n")
        options = {(o["section"], o["key"]): o["value"] for o in d["options"]}
        self.assertEqual(options[("Keys", "DECIDE")], "Z,Space")
        self.assertEqual(options[("Keys", "CANCEL")], "X,Escape")
        self.assertIn("se 7", self.game.sounds())

    def test_settings_file_bindings(self):
        g = self.game
        cases = [
            # file, script, scene
            ("[Keys]\r\nDECIDE=C\r\n", "C 1\n- 3\n", "Map"),
            ("[Keys]\r\nDECIDE=C\r\n", "Z 1\n- 3\n", "Title"),
            ("[Keys]\r\nDECIDE=Nonsense\r\n", "Z 1\n- 3\n", "Map"),  # an unknown key: the default
            ("\x00\xff garbage [[[ ===\r\n", "Z 1\n- 3\n", "Map"),
        ]
        for text, script, scene in cases:
            with self.subTest(text=text, script=script):
                with open(g.ini, "w", encoding="latin-1") as f:
                    f.write(text)
                self.assertEqual(self.play(script)["scene"], scene)

    def test_music_volume_set_in_the_screen_is_kept(self):
        g = self.game
        d = self.play(OPEN + to_row(MUSIC) + press("Left", 7) + f"dump {g.path('open.json')}\n" + CLOSE + "- 1\n")
        options = {(o["section"], o["key"]): o["value"] for o in g.dump("open.json")["options"]}
        self.assertEqual(options[("Sect1", "MUSIC_VOLUME")], "30")
        self.assertEqual(self.setting("Sect1", "MUSIC_VOLUME"), "30")
        self.assertEqual(d["overlay"], "")
        # Effects: each step plays the sample effect at once.
        self.play(OPEN + to_row(EFFECTS) + press("Left", 2) + CLOSE)
        self.assertEqual(self.setting("Sect1", "EFFECTS_VOLUME"), "80")
        self.assertGreaterEqual(self.game.sounds().count("se 1"), 3)  # the opening and the two steps

    def test_a_recording_carries_its_bindings(self):
        g = self.game
        with open(g.ini, "w") as f:
            f.write("[Keys]\r\nDECIDE=C\r\nUP=V\r\n")
        record = g.path("recorded.txt")
        self.play("C 1\n- 2\nV 3\n- 1\nLeft 2\n- 2\n", extra=("--record", record))
        recorded = g.dump()
        with open(record) as f:
            text = f.read()
        self.assertIn("bind DECIDE C\n", text)
        self.assertIn("bind UP V\n", text)
        self.assertIn("bind MENU Return\n", text)
        # Played on a machine with the default bindings: the same game.
        with open(g.ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n")
        with open(record) as f:
            p = g.run(f.read())
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(g.dump(), recorded)
        # And the bindings of the recording never reach that machine's settings file.
        self.assertNotIn("UP=V", g.ini_text())
        self.assertNotIn("DECIDE=C", g.ini_text())


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
