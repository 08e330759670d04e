"""Headless scenarios of the field on the real maps: walking out of the town
and back, a conversation, a fight, and the chest of the grassland."""
import os
import sys
import unittest

from harness import (Game, keys_script, private_game_dir, read_bmp, read_ground, save_file_text,
                     walk_keys)

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 1\n"
# Continue on the title, then decide on the newest file of the load screen.
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\nZ 1\n- 1\n"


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


class SavedGameScenarios(unittest.TestCase):
    """Scenarios that start from a hand-made save file: Continue loads it."""

    def setUp(self):
        self.game = Game(EXE, GAME_DIR)
        self.dir = private_game_dir(GAME_DIR, self.game.path("game"))

    def tearDown(self):
        self.game.close()

    def write_save(self, save_text):
        path = os.path.join(self.dir, "SaveData00.csv")
        with open(path, "w") as f:
            f.write(save_text)
        # Older than anything a headless run writes (its calendar starts in 2023),
        # so a save made during the run becomes the newest file of the list.
        os.utime(path, (1_000_000_000, 1_000_000_000))

    def play_from(self, save_text, script):
        self.write_save(save_text)
        p = self.game.run(CONTINUE + script, cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump(), self.game.sounds()

    def chest_position(self):
        g = self.game
        p = g.run(CONTINUE + "- 1\n", cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        chest = g.dump()["actors"][16]
        self.assertEqual(chest["active"], 1)
        self.assertGreaterEqual(chest["sprite_base"], 144)
        return chest["x"], chest["y"]

    def test_strong_hero_beats_monsters_and_levels_up(self):
        # Standing still on the grassland until the monsters come to him.
        strong = save_file_text({"map": 2, "x": 736, "y": 1600, "dir": 2, "attack": 300, "defence": 300,
                                 "max_hp": 500, "hp": 500})
        d, sounds = self.play_from(strong, "- 400\n")
        pl = d["player"]
        self.assertEqual(pl["map"], 2)
        self.assertIn("se 14", sounds)  # a monster beaten
        self.assertIn("se 13", sounds)  # and a level gained
        self.assertGreater(pl["experience"], 0)
        self.assertGreater(pl["gold"], 2000)
        self.assertGreater(pl["level"], 0)
        self.assertEqual(pl["hp"], pl["max_hp"])

    def test_weak_hero_is_beaten_and_wakes_in_town(self):
        # One hit point and the poison ring (every lost exchange hurts): the first loss is fatal.
        weak = save_file_text({"map": 2, "x": 736, "y": 1600, "dir": 2, "hp": 1, "ring": 1, "gold": 1001,
                               "attack": 1, "defence": 1})
        d, sounds = self.play_from(weak, "- 400\n")
        self.assertIn("se 21", sounds)
        i = sounds.index("se 21")
        self.assertEqual(sounds[i - 1], "se 10")
        self.assertIn("bgm 8", sounds[i:])  # the town's music after the defeat
        pl = d["player"]
        self.assertEqual(pl["map"], 1)
        self.assertEqual(pl["gold"], 500)
        # At (992, 160), knocked back at most one step by the blow.
        self.assertLessEqual(abs(pl["x"] - 992) + abs(pl["y"] - 160), 32)

    def test_chests_open_once_and_stay_gone(self):
        # The statuette in the grassland's ruins, the golden bell in the temple.
        for map_no, item_row, map_music in ((2, 9, "bgm 3"), (5, 10, "bgm 7")):
            with self.subTest(map=map_no):
                for name in os.listdir(self.dir):
                    if name.startswith("SaveData"):
                        os.remove(os.path.join(self.dir, name))
                self.write_save(save_file_text({"map": map_no, "x": 736 if map_no == 2 else 896,
                                                "y": 1600 if map_no == 2 else 160, "attack": 999, "defence": 999}))
                cx, cy = self.chest_position()
                # Below the chest, facing up, strong enough to shrug off any monster about.
                below = save_file_text({"map": map_no, "x": cx, "y": cy + 32, "dir": 2, "attack": 999,
                                        "defence": 999, "max_hp": 999, "hp": 999})
                shots = [self.game.path(f"notice{n}.bmp") for n in (79, 80, 81)]
                # Walk into it (it stands like a wall), open it and watch the notice's last
                # ticks, then save into slot 2 from the field menu.
                script = (f"Up 3\nZ 1\n- 78\nshot {shots[0]}\n- 1\nshot {shots[1]}\n- 1\nshot {shots[2]}\n- 3\n"
                          "V 1\n- 1\nDown 3\n- 1\nZ 1\n- 3\nDown 1\n- 1\nZ 1\n- 3\n")
                d, sounds = self.play_from(below, script)
                self.assertEqual(d["item_table"][item_row]["owned"], 1)
                self.assertEqual(d["actors"][16]["active"], 0)
                self.assertEqual((d["player"]["x"], d["player"]["y"]), (cx, cy + 32))  # stopped below it
                i = sounds.index("se 15")
                self.assertEqual(sounds[i - 1], "bgm 0")
                music_after = [x for x in sounds[i:] if x.startswith("bgm")]
                # When the notice closes, the music of the map the chest stands on comes back.
                self.assertEqual(music_after[0], map_music)
                self.assertEqual(sounds.count("se 15"), 1)
                # The notice box (x 152, y 160) stands for 80 ticks and is gone on the 81st.
                boxes = [read_bmp(shot)[2] for shot in shots]
                self.assertEqual(boxes[0][165][160], boxes[1][165][160])
                self.assertNotEqual(boxes[1][165][160], boxes[2][165][160])
                self.assertTrue(os.path.exists(os.path.join(self.dir, "SaveData01.csv")))
                # Loading that save re-enters the map: the chest is gone for good.
                p = self.game.run(CONTINUE + "Z 1\n- 3\n", cwd=self.dir)
                self.assertEqual(p.returncode, 0, p.stderr)
                again = self.game.dump()
                self.assertEqual(again["player"]["map"], map_no)
                self.assertEqual(again["actors"][16]["active"], 0)
                self.assertNotIn("se 15", self.game.sounds())

    def test_temple_door_needs_the_key_and_leads_to_the_closing_room(self):
        # Just below the temple door of the mountain country (where the temple's way out arrives).
        below_door = {"map": 4, "x": 384, "y": 288, "dir": 2, "attack": 999, "defence": 999,
                      "max_hp": 999, "hp": 999}
        d, _ = self.play_from(save_file_text(below_door), "Up 3\n")
        self.assertEqual((d["player"]["map"], d["player"]["y"]), (4, 288))  # shut without the key

        ground = read_ground(os.path.join(GAME_DIR, "map005.fmf"))
        to_last_room = walk_keys(ground, (896, 160), lambda x, y: (x // 32 + 1, y // 32 + 1) == (31, 51))
        with_key = save_file_text(below_door, owned={("item", 11): 1})
        d, sounds = self.play_from(with_key, "Up 1\n" + keys_script(to_last_room) + "- 2\n")
        pl = d["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"]), (6, 896, 544, 2))
        self.assertIn("bgm 7", sounds)  # the temple
        self.assertEqual(sounds[-1], "bgm 12")  # the closing room's music
        self.assertEqual(sum(a["active"] for a in d["actors"]), 5)  # the five closing townspeople

    def test_no_arrival_on_a_hostile_map_is_a_trap(self):
        # Walk through each way into a hostile map, then stand still: the
        # monsters about may knock the hero around, never back out through an
        # exit. A weak hero with a deep well of hit points loses every exchange.
        entries = [  # from map, hero there, keys to the exit, into map, its music
            (1, (992, 64), "Up 1", 2, "bgm 3"),
            (3, (64, 1504), "Left 3", 2, "bgm 3"),
            (3, (1280, 64), "Up 1", 4, "bgm 3"),
            (5, (896, 160), "Up 1", 4, "bgm 3"),
            (4, (384, 288), "Up 1", 5, "bgm 7"),
            (6, (896, 544), "Down 2", 5, "bgm 7"),
        ]
        for from_map, (x, y), keys, to_map, music in entries:
            hero = save_file_text({"map": from_map, "x": x, "y": y, "dir": 2, "attack": 1, "defence": 1,
                                   "max_hp": 30000, "hp": 30000}, owned={("item", 11): 1})
            for epoch in (1700000000, 1700017777, 1700123457):
                with self.subTest(into=to_map, came_from=from_map, epoch=epoch):
                    self.write_save(hero)
                    p = self.game.run(CONTINUE + f"{keys}\n- 60\n", extra=("--epoch", str(epoch)), cwd=self.dir)
                    self.assertEqual(p.returncode, 0, p.stderr)
                    d, sounds = self.game.dump(), self.game.sounds()
                    self.assertEqual(d["player"]["map"], to_map)
                    music_after = [s for s in sounds[sounds.index(music):] if s.startswith("bgm")]
                    self.assertEqual(music_after, [music])  # no second map change, no defeat


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
