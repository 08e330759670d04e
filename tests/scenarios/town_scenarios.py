"""Headless scenarios of the town's buildings on the real maps: walking from a
new game through a door, shopping, leaving, the ruby ring's way from the
exchange to the bar, and the way back to the title."""
import os
import sys
import unittest

from harness import Game, keys_script, read_bmp, read_ground, walk_keys

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 1\n"
START = (992, 256)

# Door cells of the town and the building numbers they carry.
DOORS = {128: (11, 12), 129: (20, 12), 130: (39, 12), 131: (53, 12), 132: (20, 20), 133: (11, 47)}


def door_position(building):
    """Where the hero stands when his whole body covers the door cell."""
    cx, cy = DOORS[building]
    return cx * 32 - 32, cy * 32 - 32


def walk_to(building, start):
    """Frame keys from start onto a door, passing no other door."""
    ground = read_ground(os.path.join(GAME_DIR, "map001.fmf"))
    for other, (cx, cy) in DOORS.items():
        if other != building:
            ground[cx][cy] = 0
    goal = door_position(building)
    return walk_keys(ground, start, lambda x, y: (x, y) == goal)


def walk_script(keys):
    """Decide held on the way (townspeople who bump into the hero are answered
    at once), let go for the last steps so that the building's first frame
    sees no decide, then one still frame in which the door is taken."""
    tail = 3
    return keys_script(keys[:-tail], "+Z") + keys_script(keys[-tail:]) + "- 1\n"


def white_pixels(rows, left, top, right, bottom):
    return sum(1 for y in range(top, bottom) for x in range(left, right) if min(rows[y][x]) > 200)


def in_order(sounds, expected):
    """expected appears in sounds as a subsequence."""
    it = iter(sounds)
    return all(any(s == e for s in it) for e in expected)


class TownScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)

    def tearDown(self):
        self.game.close()

    def play(self, script):
        p = self.game.run(script)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump(), self.game.sounds()

    def test_buy_a_sword_and_leave(self):
        path = walk_to(129, START)
        before, after = self.game.path("shop.bmp"), self.game.path("bought.bmp")
        inside = self.game.path("inside.json")
        script = NEW_GAME + walk_script(path)
        script += f"- 2\nshot {before}\ndump {inside}\n"
        script += "Down 1\n- 1\nZ 1\n- 2\n"          # the short sword, bought as decide is let go
        script += f"shot {after}\n"
        script += "Up 1\n- 1\nZ 1\n- 3\n"            # leave
        d, sounds = self.play(script)

        here = self.game.dump("inside.json")
        self.assertEqual(here["scene"], "Home")
        self.assertEqual((here["player"]["map"], here["player"]["building"]), (1, 129))
        door_x, door_y = door_position(129)
        self.assertEqual((here["player"]["x"], here["player"]["y"]), (door_x, door_y))
        self.assertEqual(here["player"]["gold"], 2000)

        self.assertEqual(d["scene"], "Map")
        pl = d["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"]), (1, door_x, door_y + 32, 6))
        self.assertEqual(pl["gold"], 1500)
        self.assertEqual(d["weapon_table"][1], {"owned": 1, "equipped": 0})
        self.assertEqual([r["owned"] for r in d["weapon_table"][2:4]], [0, 0])
        self.assertEqual(pl["weapon"], 0)
        self.assertEqual(d["field_reentry"], 1)
        # Into the shop with its music, cursor, payment, cursor, decide, back to the town's music.
        self.assertTrue(in_order(sounds, ["bgm 8", "bgm stop", "bgm 9", "se 3", "se 5", "se 3", "se 1",
                                          "bgm stop", "bgm 8"]), sounds)
        self.assertEqual(sounds[sounds.index("bgm 9"):][:7],
                         ["bgm 9", "se 3", "se 5", "se 3", "se 1", "bgm stop", "bgm 8"])

        _, _, shop = read_bmp(before)
        _, _, bought = read_bmp(after)
        # The caption in text row 0 and the greeting in rows 2 to 4, all inside the frame.
        for row in (0, 2, 3, 4):
            top = 32 + 26 * row
            self.assertGreater(white_pixels(shop, 336, top, 600, top + 20), 0, row)
        self.assertEqual(white_pixels(shop, 336, 58, 600, 78), 0)   # row 1 is empty
        self.assertEqual(white_pixels(shop, 600, 32, 608, 224), 0)  # nothing reaches the frame
        # Row 1 of the menu (y 266): "Short Sword" with "500G" at x 548, then "売り切れ" with no price.
        self.assertGreater(white_pixels(shop, 548, 266, 600, 286), 0)
        self.assertEqual(white_pixels(bought, 500, 266, 608, 286), 0)
        self.assertGreater(white_pixels(bought, 352, 266, 420, 286), 0)
        # The status bar shows the gold that is left.
        self.assertNotEqual([r[512:600] for r in shop[392:414]], [r[512:600] for r in bought[392:414]])

    def test_the_ruby_ring_from_the_exchange_to_the_bar(self):
        to_exchange = walk_to(132, START)
        ex_x, ex_y = door_position(132)
        to_bar = walk_to(131, (ex_x, ex_y + 32))
        script = NEW_GAME + walk_script(to_exchange) + "- 2\n"
        script += "Down 3\n- 1\nZ 1\n- 1\n"            # "掘り出し物を探しに来た": the buying page
        script += "Down 1\n- 1\nZ 1\n- 2\n"            # the ruby ring
        script += f"shot {self.game.path('exchange.bmp')}\n"
        script += "Up 1\n- 1\nZ 1\n- 1\n"              # back to the top page
        script += "Z 1\n- 3\n"                          # leave
        script += walk_script(to_bar) + "- 2\n"
        script += "Down 3\n- 1\nZ 1\n- 2\n"            # the one-eyed woman takes the ring
        script += f"shot {self.game.path('bar.bmp')}\n"
        script += f"dump {self.game.path('bar.json')}\n"
        script += "Up 3\n- 1\nZ 1\n- 3\n"              # leave
        d, sounds = self.play(script)

        bar = self.game.dump("bar.json")
        self.assertEqual((bar["scene"], bar["player"]["building"]), ("Home", 131))
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(d["player"]["gold"], 2000 - 1000 + 1500)
        self.assertEqual(d["item_table"][6]["owned"], 0)
        self.assertEqual([d["event_flags"][f] for f in range(20, 27)], [0, 1, 0, 0, 0, 0, 1])
        bar_x, bar_y = door_position(131)
        self.assertEqual((d["player"]["x"], d["player"]["y"], d["player"]["dir"]), (bar_x, bar_y + 32, 6))
        # Two payments: buying the ring, and the handover (payment only, no decide sound).
        self.assertEqual(sounds.count("se 5"), 2)
        handover = len(sounds) - 1 - sounds[::-1].index("se 5")
        self.assertEqual(sounds[handover - 1], "se 3")

        _, _, ex = read_bmp(self.game.path("exchange.bmp"))
        # The ring's row (row 1 of the buying page, y 266) shows "売り切れ" and no price.
        self.assertEqual(white_pixels(ex, 500, 266, 608, 286), 0)
        self.assertGreater(white_pixels(ex, 352, 266, 420, 286), 0)
        _, _, b = read_bmp(self.game.path("bar.bmp"))
        # The one-eyed woman's thanks fill rows 0 to 4, row 5 stays empty.
        for row in range(5):
            top = 32 + 26 * row
            self.assertGreater(white_pixels(b, 336, top, 600, top + 20), 0, row)
        self.assertEqual(white_pixels(b, 336, 32 + 26 * 5, 600, 32 + 26 * 5 + 20), 0)

    def test_title_key_in_a_building(self):
        script = NEW_GAME + walk_script(walk_to(128, START)) + "- 2\nF2 1\n- 3\n"
        d, sounds = self.play(script)
        self.assertEqual(d["scene"], "Title")
        self.assertEqual(d["player"]["gold"], 2000)
        self.assertEqual(sounds[-3:], ["bgm 9", "bgm stop", "bgm 1"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
