"""Headless scenarios of the character, save and load screens: reached from
the field menu (and the load screen from Continue on the title), each played
in a scratch copy of the game directory so that save files and captures
never land in the build's own game directory."""
import hashlib
import os
import shutil
import sys
import unittest

from harness import Game, read_bmp, scratch_game_dir

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 2\n"
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\n"
EQUIP, ITEM, STATUS, SAVE, LOAD = range(5)
EQUIPPED = (199, 21, 133)
GREY = (119, 119, 119)


def menu(entry):
    """Open the field menu and choose an entry."""
    moves = f"Down {entry}\n- 1\n" if entry else ""
    return "V 1\n- 1\n" + moves + "Z 1\n- 2\n"


def save_numbers(path):
    with open(path) as f:
        return [int(n) for n in f.read().split()]


def write_save(path, numbers):
    hero = " ".join("%06d" % n for n in numbers[:21])
    pairs = "".join(" %06d" % n for n in numbers[21:173])
    flags = "".join(" %08d" % n for n in numbers[173:])
    with open(path, "w") as f:
        f.write(hero + pairs + flags)


def item_owned_at(k):
    """Index in the save numbers of the owned flag of item row k."""
    return 21 + 2 * (32 + k)


def sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class ScreensScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)
        # The game directory's files, linked into a scratch directory.
        self.dir = scratch_game_dir(GAME_DIR, "veltrane-screens-")

    def tearDown(self):
        self.game.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def play(self, script):
        p = self.game.run(script, cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump(), self.game.sounds()

    def dump_cmd(self, name):
        return f"dump {self.game.path(name + '.json')}\n"

    def shot_cmd(self, name):
        return f"shot {self.game.path(name + '.bmp')}\n"

    def shot(self, name):
        return read_bmp(self.game.path(name + ".bmp"))[2]

    def save_path(self, slot):
        return os.path.join(self.dir, "SaveData%02d.csv" % slot)

    def text_pixels(self, rows, x0, x1, y0, y1, colour):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if rows[y][x] == colour)

    def test_equipment_totals_ring_and_column_zero(self):
        script = NEW_GAME + menu(EQUIP) + self.dump_cmd("open")
        # Down to the rings, equip the poison ring (column 1), then the protective ring.
        script += "Down 3\n- 1\nZ 1\n- 1\n" + self.dump_cmd("ring1") + self.shot_cmd("ring1")
        script += "Right 1\n- 1\nZ 1\n- 1\n" + self.dump_cmd("ring2")
        # Into column 0: the ring comes off without decide.
        script += "Left 2\n- 1\n" + self.dump_cmd("off") + self.shot_cmd("off")
        script += "Right 2\n- 1\nZ 1\n- 1\nX 1\n- 2\n"
        d, sounds = self.play(script)
        opened = self.game.dump("open.json")
        self.assertEqual(opened["scene"], "Equipment")
        # A new game's stored 5 and 5 are recomputed as soon as the screen runs.
        self.assertEqual((opened["player"]["attack"], opened["player"]["defence"]), (10, 10))
        ring1 = self.game.dump("ring1.json")
        self.assertEqual(ring1["player"]["ring"], 1)
        self.assertEqual([r["equipped"] for r in ring1["ring_table"]], [0, 1, 0, 0, 0, 0, 0, 0])
        self.assertEqual(self.game.dump("ring2.json")["player"]["ring"], 2)
        off = self.game.dump("off.json")
        self.assertEqual(off["player"]["ring"], 0)
        self.assertEqual(off["ring_table"][0]["equipped"], 1)
        # Rings change neither total.
        self.assertEqual((off["player"]["attack"], off["player"]["defence"]), (10, 10))
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(d["player"]["ring"], 2)
        self.assertEqual(d["field_reentry"], 1)
        i = sounds.index("bgm 11")
        self.assertEqual(sounds[i - 1], "se 1")  # the menu's decide; no stop, no fade before the screen
        self.assertEqual(sounds[i + 1:], ["se 3", "se 3", "se 3", "se 8",   # down to the rings, equip
                                          "se 3", "se 8",                   # right, equip
                                          "se 3", "se 3", "se 8",           # left twice, off at column 0
                                          "se 3", "se 3", "se 8",           # right twice, equip
                                          "se 2", "bgm stop", "bgm 8"])     # cancel, back in town
        rows = self.shot("ring1")
        # The poison ring's cell (168, 264): the equipped frame just outside the
        # icon and the cursor's white frame one pixel further out.
        self.assertEqual(rows[263][167], EQUIPPED)
        self.assertEqual(rows[264][168], EQUIPPED)
        self.assertEqual(rows[262][166], (255, 255, 255))
        self.assertEqual(rows[261][165], (255, 255, 255))
        off_rows = self.shot("off")
        self.assertNotEqual(off_rows[263][167], EQUIPPED)
        self.assertNotEqual(off_rows[262][118], (255, 255, 255))  # no cursor frame in column 0

    def prepared_save(self, change):
        """A save made in a new game (slot 0), changed by `change`."""
        self.play(NEW_GAME + menu(SAVE) + "Z 1\n- 2\n")
        path = self.save_path(0)
        numbers = save_numbers(path)
        change(numbers)
        write_save(path, numbers)

    def test_items_potion_wing_and_mirror_from_a_continued_game(self):
        def change(n):
            n[4] = 3  # hp
            n[9], n[10], n[11] = 2, 736, 1792  # on the grassland
            for k in (1, 2, 3):
                n[item_owned_at(k)] = 1
        self.prepared_save(change)
        script = CONTINUE + "Z 1\n- 2\n" + self.dump_cmd("loaded")
        script += menu(ITEM) + self.shot_cmd("items") + "Right 1\n- 1\nZ 1\n- 3\n" + self.dump_cmd("potion")
        script += menu(ITEM) + "Right 2\n- 1\nZ 1\n- 3\n" + self.dump_cmd("wing")
        script += menu(ITEM) + "Right 3\n- 1\nZ 1\n- 3\n" + self.dump_cmd("mirror")
        # The used mirror's cell: still the selected item, so decide deselects it.
        script += menu(ITEM) + "Right 3\n- 1\nZ 1\n- 1\n" + self.dump_cmd("deselected") + self.shot_cmd("used_up")
        d, sounds = self.play(script)
        loaded = self.game.dump("loaded.json")
        self.assertEqual(loaded["scene"], "Map")
        self.assertEqual((loaded["player"]["hp"], loaded["player"]["map"]), (3, 2))
        potion = self.game.dump("potion.json")
        self.assertEqual(potion["scene"], "Map")
        self.assertEqual(potion["player"]["hp"], potion["player"]["max_hp"])
        self.assertEqual(potion["player"]["item"], 1)
        self.assertEqual(potion["item_table"][1]["owned"], 0)
        wing = self.game.dump("wing.json")
        pl = wing["player"]
        self.assertEqual((pl["map"], pl["x"], pl["y"], pl["dir"], pl["item"]), (1, 992, 96, 6, 2))
        self.assertEqual(wing["item_table"][2]["owned"], 0)
        mirror = self.game.dump("mirror.json")
        self.assertEqual(mirror["scene"], "Map")
        self.assertGreater(mirror["enemy_freeze_frames"], 590)
        self.assertEqual(mirror["item_table"][3]["owned"], 0)
        deselected = self.game.dump("deselected.json")
        self.assertEqual(deselected["scene"], "Item")
        self.assertEqual(deselected["player"]["item"], 0)
        self.assertIn("se 17", sounds)
        uses = [s for s in sounds if s in ("se 8", "se 20", "se 18", "se 19", "se 7")]
        self.assertEqual(uses, ["se 8", "se 20", "se 18", "se 19", "se 8"])
        # Potion, wing and mirror show in cells 1..3 of the top row while owned
        # and are gone once used; an empty cell (5) looks the same in both.
        owned, used = self.shot("items"), self.shot("used_up")
        inside = lambda rows, k: [rows[122 + y][50 + 48 * k + x] for y in range(28) for x in range(28)]
        for k in (1, 2, 3):
            self.assertNotEqual(inside(owned, k), inside(used, k), k)
        self.assertEqual(inside(owned, 5), inside(used, 5))

    def test_save_then_load_from_the_menu_and_from_continue(self):
        script = NEW_GAME + menu(SAVE) + self.dump_cmd("save_screen") + self.shot_cmd("save_empty")
        # Decide held for three frames saves once, then the field opens.
        script += "Down 1\n- 1\nZ 3\n- 2\n" + self.dump_cmd("saved")
        script += menu(EQUIP) + "Down 3\n- 1\nZ 1\n- 1\nX 1\n- 2\n" + self.dump_cmd("ringed")
        script += menu(LOAD) + self.shot_cmd("load_list") + "Z 1\n- 2\n"
        d, sounds = self.play(script)
        self.assertEqual(self.game.dump("save_screen.json")["scene"], "GSaveFile")
        saved = self.game.dump("saved.json")
        self.assertEqual(saved["scene"], "Map")
        self.assertFalse(os.path.exists(self.save_path(0)))
        with open(self.save_path(1), "rb") as f:
            content = f.read()
        self.assertEqual(len(content), 2110)
        self.assertTrue(content.startswith(b"000000 000020 "))
        self.assertEqual(self.game.dump("ringed.json")["player"]["ring"], 1)
        # The load brought back the ring-less hero of the save.
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(d["player"]["ring"], 0)
        self.assertEqual(d["load_from_title"], 0)
        self.assertEqual(sounds.count("se 16"), 1)
        self.assertEqual(sounds.count("se 17"), 1)
        self.assertNotIn("se 7", sounds)
        # The list rows: all grey before the save; on the load screen File 2 is white with its date.
        empty = self.shot("save_empty")
        for r in range(10):
            self.assertGreater(self.text_pixels(empty, 64, 200, 80 + 26 * r, 98 + 26 * r, GREY), 20, r)
        listed = self.shot("load_list")
        self.assertEqual(self.text_pixels(listed, 64, 200, 106, 124, GREY), 0)
        self.assertGreater(self.text_pixels(listed, 64, 200, 106, 124, (255, 255, 255)), 20)
        self.assertGreater(self.text_pixels(listed, 272, 560, 106, 124, (255, 255, 255)), 20)
        self.assertGreater(self.text_pixels(listed, 64, 200, 80, 98, GREY), 20)

        # Continue on the title: cancel goes back to the title, decide loads.
        numbers = save_numbers(self.save_path(1))
        numbers[8] = 1234  # gold
        write_save(self.save_path(1), numbers)
        script = CONTINUE + self.dump_cmd("continue") + "X 1\n- 2\n" + self.dump_cmd("title")
        script += CONTINUE + "Z 1\n- 2\n"
        d, sounds = self.play(script)
        cont = self.game.dump("continue.json")
        self.assertEqual((cont["scene"], cont["load_from_title"]), ("GLoadFile", 1))
        self.assertEqual(self.game.dump("title.json")["scene"], "Title")
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(d["player"]["gold"], 1234)
        self.assertEqual((d["player"]["map"], d["player"]["x"], d["player"]["y"]), tuple(numbers[9:12]))
        self.assertEqual(sounds.count("se 2"), 1)
        self.assertEqual(sounds.count("se 17"), 1)

    def test_failed_save_and_refused_loads_keep_the_screen(self):
        os.mkdir(self.save_path(0))  # the slot's name is taken: the save cannot be written
        with open(self.save_path(3), "w") as f:
            f.write("000004 damaged")
        script = NEW_GAME + menu(SAVE) + "Z 1\n- 2\n" + self.dump_cmd("failed") + self.shot_cmd("failed")
        script += "X 1\n- 2\n" + menu(LOAD) + "Z 1\n- 2\n" + self.dump_cmd("empty")
        script += "Down 3\n- 1\nZ 1\n- 2\n" + self.dump_cmd("damaged") + "X 1\n- 2\n"
        d, sounds = self.play(script)
        failed = self.game.dump("failed.json")
        self.assertEqual(failed["scene"], "GSaveFile")
        self.assertTrue(os.path.isdir(self.save_path(0)))
        self.assertEqual(self.game.dump("empty.json")["scene"], "GLoadFile")
        self.assertEqual(self.game.dump("damaged.json")["scene"], "GLoadFile")
        self.assertEqual(d["scene"], "Map")
        self.assertNotIn("se 16", sounds)
        self.assertNotIn("se 17", sounds)
        self.assertEqual(sounds.count("se 7"), 3)
        # The damaged file is listed as empty.
        self.assertGreater(self.text_pixels(self.shot("failed"), 64, 200, 80 + 26 * 3, 98 + 26 * 3, GREY), 20)

    def test_status_page_and_its_capture(self):
        background = os.path.join(GAME_DIR, "bg_status")
        before = sha(background)
        script = NEW_GAME + menu(STATUS) + self.dump_cmd("status") + self.shot_cmd("status")
        script += "F1 1\n- 1\nX 1\n- 2\n"
        d, sounds = self.play(script)
        self.assertEqual(self.game.dump("status.json")["scene"], "Status")
        self.assertEqual(d["scene"], "Map")
        capture = os.path.join(self.dir, "captures", "bg_status")
        w, h, cap = read_bmp(capture)
        self.assertEqual((w, h), (640, 480))
        self.assertEqual(cap, self.shot("status"))
        self.assertEqual(sha(background), before)  # the shipped page is not replaced
        i = sounds.index("bgm 11")
        self.assertEqual(sounds[i:], ["bgm 11", "se 2", "bgm stop", "bgm 8"])


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
