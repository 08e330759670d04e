"""Headless scenarios of the field on the real maps: walking out of the town
and back, a conversation, a fight, and the chest of the grassland."""
import os
import sys
import unittest

from harness import Game, keys_script, read_bmp, read_ground, walk_keys

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 1\n"


class FieldScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)

    def tearDown(self):
        self.game.close()

    def play(self, script):
        p = self.game.run(script)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump(), self.game.sounds()

    def test_new_game_starts_in_town_with_its_music(self):
        shot = self.game.path("town.bmp")
        d, sounds = self.play(NEW_GAME + f"- 2\nshot {shot}\n")
        self.assertEqual(d["scene"], "Map")
        pl = d["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"]), (1, 992, 256, 6))
        self.assertEqual(sounds[:4], ["bgm 1", "se 1", "bgm stop", "bgm 8"])
        self.assertEqual(sum(a["active"] for a in d["actors"]), 16)  # sixteen townspeople
        self.assertEqual((d["camera_x"], d["camera_y"]), (672, 32))
        _, _, rows = read_bmp(shot)
        # The status bar shows the hero's gauge: yellow from x 113 to 131 (20 HP), red beyond nothing.
        self.assertEqual(rows[430][120], (255, 255, 0))

    def test_walk_north_to_the_grassland_and_back(self):
        # Up with decide held: any townsperson met on the way is answered at once.
        # From (992, 256) thirteen steps up reach the exit row (cell row 2).
        d, sounds = self.play(NEW_GAME + "Up+Z 13\ndump {0}\nDown 3\n- 2\n".format(self.game.path("north.json")))
        north = self.game.dump("north.json")
        pl = north["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"]), (2, 736, 1792, 2))
        self.assertIn("bgm 3", sounds)  # the grassland's music
        self.assertGreater(sum(1 for a in north["actors"] if a["active"] and a["kind"] == 2), 0)
        pl = d["player"]
        self.assertEqual((pl["map"], pl["x"], pl["dir"]), (1, 992, 6))
        self.assertEqual(sounds[-1], "bgm 8")  # back in town

    def test_conversation_waits_for_decide(self):
        # The minstrel stands still in the town (slot 4): walk to him, answering
        # anyone met on the way, then let his conversation open and wait.
        start = self.play(NEW_GAME)[0]
        minstrel = start["actors"][4]
        self.assertEqual((minstrel["active"], minstrel["kind"]), (1, 0))
        mx, my = minstrel["x"], minstrel["y"]
        ground = read_ground(os.path.join(GAME_DIR, "map001.fmf"))
        keys = walk_keys(ground, (992, 256), lambda x, y: abs(x - mx) <= 16 and abs(y - my) <= 16)
        waiting, answered = self.game.path("waiting.bmp"), self.game.path("answered.bmp")
        script = NEW_GAME + keys_script(keys[:-1], "+Z") + keys[-1] + " 1\n- 12\n"
        script += f"shot {waiting}\ndump {self.game.path('waiting.json')}\nZ 1\n- 2\nshot {answered}\n"
        d, sounds = self.play(script)
        self.assertEqual(sounds[-1], "se 4")
        wait_state = self.game.dump("waiting.json")
        where = lambda state: tuple(state["player"][k] for k in ("map", "x", "y"))
        self.assertEqual(where(wait_state), where(d))  # nothing moved while the window waited
        _, _, w = read_bmp(waiting)
        _, _, a = read_bmp(answered)
        # The window's box sits at the top of the play area while it waits, and is gone after decide.
        self.assertNotEqual(w[40][40], a[40][40])
        text_pixels = sum(1 for x in range(48, 560) if min(w[52][x]) > 200)
        self.assertGreater(text_pixels, 10)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
