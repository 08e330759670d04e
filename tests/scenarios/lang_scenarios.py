"""Headless scenarios in English and in Japanese: the title, the field menu,
the equipment, item, status, save and load screens, a shop purchase, a
conversation with its notice, and a save made in one language loaded in the
others. Each text is checked in the shot where the game draws it, against
the same text drawn with the game's own fonts (text_in_shot)."""
import os
import shutil
import subprocess
import sys
import time
import unittest

from harness import Game, read_bmp, save_file_text, scratch_game_dir, walk_keys, read_ground, keys_script
from town_scenarios import walk_to, walk_script, START

EXE, GAME_DIR, TEXT_IN_SHOT = sys.argv[1], sys.argv[2], sys.argv[3]

NEW_GAME = "- 3\nZ 1\n- 2\n"
EQUIP, ITEM, STATUS, SAVE, LOAD = range(5)
GOTHIC14 = ("gothic", 14, 1, 0)
GOTHIC16 = ("gothic", 16, 1, 0)
MINCHO16 = ("mincho", 16, 1, 1)
MINCHO16_UPRIGHT = ("mincho", 16, 1, 0)

# The texts each scenario looks for, by language.
TEXTS = {
    "en": {
        "title": ["Continue", "Quit"], "menu": ["Items", "Status", "Save", "Load"],
        "save": "Save to which file?", "load": "Load which file?", "file": "File", "level": "LV 1",
        "no_weapon": "Empty", "ring": "Antidote Ring", "ring_text": "A ring that wards off poison", "no_item_text": "No item ready",
        "status": "Status", "shop": "Weapons: The Iron Fist", "shop_greeting": "Welcome, welcome!",
        "sword": "Short Sword", "price": "500G", "sold_out": "Sold out",
        "seer": "Isabella the Seer", "talk": "Talk to Isabella", "crystal_talk": "Please take this crystal.",
        "notice": "Crystal obtained!",
    },
    "ja": {
        "title": ["つづきから", "ゲーム終了"], "menu": ["道具", "強さ", "セーブ", "ロード"],
        "save": "どのファイルにセーブしますか？", "load": "どのファイルをロードしますか？", "file": "ファイル",
        "level": "LV 1", "no_weapon": "なし", "ring": "毒消しの指輪", "ring_text": "毒を無効化する指輪",
        "no_item_text": "何もアイテムを装備していない", "status": "ステータス",
        "shop": "武器の店　げんこつ屋", "shop_greeting": "へい、らっしゃい！", "sword": "ショートソード",
        "price": "500G", "sold_out": "売り切れ", "seer": "占い師　イザベラ", "talk": "占い師イザベラと話す",
        "crystal_talk": "このクリスタルを", "notice": "クリスタルを手に入れた！",
    },
}

# The options screen: the language's row on its first page, how many steps
# right from "Original" each language is, and texts it then shows (row r's
# text top is 108 + 26 r, labels from x 96, values from x 320).
OPTIONS_LANGUAGE_ROW = 5
OPTIONS_STEPS = {"ja": 1, "en": 2}
OPTIONS_TEXTS = {
    "en": {"title": "Options", "size": "Window size", "language": "Language", "value": "< English >",
           "reset": "Reset to defaults"},
    "ja": {"title": "オプション", "size": "ウィンドウの大きさ", "language": "言語", "value": "< 日本語 >",
           "reset": "初期設定に戻す"},
}

# The texts of the original game that must not show in English.
ORIGINAL_SAVE_PROMPT = "どのファイルにセーブしますか？"

FORTUNE_TELLER_DOOR = (11, 47)


def menu(entry):
    moves = f"Down {entry}\n- 1\n" if entry else ""
    return "V 1\n- 1\n" + moves + "Z 1\n- 2\n"


def stamp(language, seconds):
    t = time.localtime(seconds)
    if language == "en":
        return "%d-%02d-%02d %02d:%02d:%02d" % (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec)
    return "%d年%d月%d日%d時%d分%d秒" % (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec)


class LangScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)
        # The game directory's files, linked into a scratch directory.
        self.dir = scratch_game_dir(GAME_DIR, "veltrane-lang-")

    def tearDown(self):
        self.game.close()
        shutil.rmtree(self.dir, ignore_errors=True)

    def set_language(self, code):
        with open(self.game.ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=1\r\n" + (f"LANGUAGE={code}\r\n" if code else ""))

    def play(self, script):
        p = self.game.run(script, cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump()

    def shot(self, name):
        return f"shot {self.game.path(name + '.bmp')}\n"

    def assertText(self, shot, x, y, text, style=GOTHIC14, shown=True):
        face, points, bold, italic = style
        p = subprocess.run([TEXT_IN_SHOT, self.game.path(shot + ".bmp"), str(x), str(y), face, str(points),
                            str(bold), str(italic), text], capture_output=True, text=True)
        self.assertIn(p.returncode, (0, 1), p.stderr)
        if shown:
            self.assertEqual(p.returncode, 0, f"{shot}: {p.stderr}")
        else:
            self.assertEqual(p.returncode, 1, f"{shot}: \"{text}\" is shown")

    def test_title_menu_screens_save_and_load(self):
        for code in ("en", "ja"):
            with self.subTest(code):
                t = TEXTS[code]
                self.set_language(code)
                for f in os.listdir(self.dir):
                    if f.startswith("SaveData"):
                        os.remove(os.path.join(self.dir, f))
                script = "- 3\n" + self.shot("title") + "Z 1\n- 2\n"
                script += "V 1\n- 1\n" + self.shot("menu") + "X 1\n- 2\n"
                script += menu(EQUIP) + "Down 3\n- 1\n" + self.shot("equip") + "X 1\n- 2\n"  # on the first ring
                script += menu(ITEM) + self.shot("items") + "X 1\n- 2\n"
                script += menu(STATUS) + self.shot("status") + "X 1\n- 2\n"
                script += menu(SAVE) + self.shot("save") + "Down 1\n- 1\nZ 3\n- 2\n"
                script += menu(LOAD) + self.shot("load") + "Z 1\n- 2\n"  # the pointer stays on File 2
                d = self.play(script)
                self.assertEqual(d["scene"], "Map")
                # Title: rows 1 and 2 (the pointer stands on row 0).
                for row, text in enumerate(t["title"], 1):
                    self.assertText("title", 272, 376 + 26 * row, text)
                for row, text in enumerate(t["menu"], 1):
                    self.assertText("menu", 64, 48 + 26 * row, text)
                self.assertText("equip", 48, 48, t["ring"])
                self.assertText("equip", 48, 74, t["ring_text"])
                self.assertText("items", 48, 74, t["no_item_text"])
                self.assertText("status", 48, 40, t["status"], MINCHO16)
                self.assertText("status", 184, 176, t["no_weapon"], MINCHO16_UPRIGHT)
                self.assertText("save", 32, 36, t["save"], MINCHO16)
                self.assertText("save", 32, 36, ORIGINAL_SAVE_PROMPT, MINCHO16, shown=(code == "ja"))
                self.assertText("load", 32, 36, t["load"], MINCHO16)
                # File 2, saved: the label, and the date from the save file's time.
                self.assertText("load", 64, 106, t["file"], GOTHIC16)
                saved = os.stat(os.path.join(self.dir, "SaveData01.csv")).st_mtime
                self.assertText("load", 272, 106, stamp(code, int(saved)), GOTHIC16)

    def test_a_purchase_and_the_fortune_tellers_crystal(self):
        ground = read_ground(os.path.join(GAME_DIR, "map001.fmf"))
        for code in ("en", "ja"):
            with self.subTest(code):
                t = TEXTS[code]
                self.set_language(code)
                # A sword fighter (weapon, armour and shield on) just south of
                # the fortune teller's door.
                cx, cy = FORTUNE_TELLER_DOOR
                door = (cx * 32 - 32, cy * 32 - 32)
                with open(os.path.join(self.dir, "SaveData00.csv"), "w") as f:
                    f.write(save_file_text({"x": door[0], "y": door[1] + 32, "dir": 8, "weapon": 1, "shield": 1,
                                            "armour": 1},
                                           owned={("weapon", 1): 1, ("shield", 1): 1, ("armour", 1): 1}))
                path = walk_keys(ground, (door[0], door[1] + 32), lambda x, y: (x, y) == door)
                script = "- 3\nDown 1\n- 1\nZ 1\n- 2\nZ 1\n- 2\n"           # Continue, File 1
                script += keys_script(path) + "- 3\n" + self.shot("seer")
                script += "Down 1\n- 1\nZ 1\n- 2\n" + self.shot("crystal")  # talk to her
                script += "Z 1\n- 3\n" + self.shot("notice")                  # decide cuts the notice's wait
                d = self.play(script)
                self.assertEqual(d["item_table"][5]["owned"], 1)
                self.assertText("seer", 336, 32, t["seer"])
                self.assertText("seer", 352, 272 + 16 + 26, t["talk"])
                self.assertText("crystal", 336, 32, t["crystal_talk"])
                self.assertText("notice", 152 + 52, 160 + 21, t["notice"])

                # The weapon shop from a new game: the short sword and its price, then sold out.
                from town_scenarios import walk_to, walk_script, START
                script = NEW_GAME + walk_script(walk_to(129, START)) + "- 2\n" + self.shot("shop")
                script += "Down 1\n- 1\nZ 1\n- 2\n" + self.shot("bought")
                d = self.play(script)
                self.assertEqual(d["weapon_table"][1]["owned"], 1)
                self.assertText("shop", 336, 32, t["shop"])
                self.assertText("shop", 336, 32 + 26 * 2, t["shop_greeting"])
                self.assertText("shop", 352, 224 + 16 + 26, t["sword"])
                self.assertText("bought", 352, 224 + 16 + 26, t["sold_out"])

    def test_the_language_switched_on_the_options_screen_is_as_if_started_in_it(self):
        places = [
            ("title", ""),
            ("field", NEW_GAME),
            ("building", NEW_GAME + walk_script(walk_to(129, START)) + "- 2\n"),
            ("equipment", NEW_GAME + menu(EQUIP)),
            ("status", NEW_GAME + menu(STATUS)),
            ("save", NEW_GAME + menu(SAVE)),
        ]
        row_top = 108 + 26 * OPTIONS_LANGUAGE_ROW
        for code in ("ja", "en"):
            t = OPTIONS_TEXTS[code]
            for place, prefix in places:
                with self.subTest(code=code, place=place):
                    # Started in the language, the options screen opened and closed
                    # (after a frame of the scene, so that its picture is a step's).
                    prefix += "- 1\n"
                    self.set_language(code)
                    started = self.play(prefix + "F3 1\n- 2\n" + self.shot("opened") + "X 1\n- 3\n" +
                                        self.shot("started"))
                    # Started in the original texts, the language chosen on the options screen.
                    self.set_language(None)
                    script = prefix + "F3 1\n- 2\n" + f"Down {OPTIONS_LANGUAGE_ROW}\n- 1\n"
                    script += "Right 1\n- 1\n" * OPTIONS_STEPS[code] + self.shot("switched") + "X 1\n- 3\n"
                    switched = self.play(script + self.shot("after"))
                    # The screen speaks the new language at once ...
                    self.assertText("switched", 96, 68, t["title"], GOTHIC16)
                    self.assertText("switched", 96, 108, t["size"])
                    self.assertText("switched", 96, row_top, t["language"])
                    self.assertText("switched", 320, row_top, t["value"])
                    self.assertText("switched", 96, 108 + 26 * 9, t["reset"])
                    # ... the game around it too (the picture under the screen) ...
                    _, _, opened = read_bmp(self.game.path("opened.bmp"))
                    _, _, now = read_bmp(self.game.path("switched.bmp"))
                    outside = [(x, y) for y in range(480) for x in range(640)
                               if not (64 <= x < 576 and 48 <= y < 432) and opened[y][x] != now[y][x]]
                    self.assertEqual(outside[:5], [])
                    # ... and the game comes back exactly as if it had started in it.
                    self.assertEqual(switched, started)
                    self.assertEqual(read_bmp(self.game.path("after.bmp")), read_bmp(self.game.path("started.bmp")))
                    self.assertIn(f"LANGUAGE={code}\n", self.game.ini_text())

    def test_reset_to_defaults_brings_the_original_texts_back_at_once(self):
        opened_and_closed = "- 1\nF3 1\n- 2\nX 1\n- 3\n"
        for code in ("ja", "en"):
            with self.subTest(code=code):
                self.set_language(None)
                plain = self.play(opened_and_closed + self.shot("plain"))
                self.set_language(code)
                reset = "- 1\nF3 1\n- 2\nDown 9\n- 1\nZ 1\n- 1\n" + self.shot("inside") + "X 1\n- 3\n"
                d = self.play(reset + self.shot("reset"))
                self.assertText("inside", 96, 68, "Options", GOTHIC16)
                self.assertText("inside", 320, 108 + 26 * OPTIONS_LANGUAGE_ROW, "< Original >")
                self.assertEqual(d, plain)
                self.assertEqual(read_bmp(self.game.path("reset.bmp")), read_bmp(self.game.path("plain.bmp")))
                self.assertIn("LANGUAGE=original\n", self.game.ini_text())

    def test_error_messages_in_each_language(self):
        # A music file and a picture missing from the game folder: the box
        # that names them (stderr in a headless run) speaks the language.
        cases = [
            # language, missing file, script, exit status, message
            (None, "タイトル.mp3", "- 3\n", 0, 'ファイル "タイトル.mp3" を開けませんでした。'),
            ("ja", "タイトル.mp3", "- 3\n", 0, 'ファイル "タイトル.mp3" を開けませんでした。'),
            ("en", "タイトル.mp3", "- 3\n", 0, 'Could not open the file "タイトル.mp3".'),
            (None, "Tile001", NEW_GAME, 1, '画像ファイル "Tile001" を読み込めませんでした。'),
            ("en", "Tile001", NEW_GAME, 1, 'Could not read the picture file "Tile001".'),
        ]
        for code, missing, script, status, message in cases:
            with self.subTest(code=code, missing=missing):
                os.remove(os.path.join(self.dir, missing))
                try:
                    self.set_language(code)
                    p = self.game.run(script, cwd=self.dir)
                    self.assertEqual(p.returncode, status, p.stderr[-2000:])
                    self.assertIn("message: " + message + "\n", p.stderr)
                finally:
                    os.symlink(os.path.join(os.path.abspath(GAME_DIR), missing), os.path.join(self.dir, missing))

    def test_a_save_made_in_english_loads_alike_in_every_language(self):
        self.set_language("en")
        script = NEW_GAME + menu(EQUIP) + "Down 3\n- 1\nZ 1\n- 1\nX 1\n- 2\n"  # a ring on
        script += menu(SAVE) + "Z 3\n- 2\n"
        self.play(script)
        with open(os.path.join(self.dir, "SaveData00.csv"), "rb") as f:
            saved = f.read()
        dumps = {}
        for code in ("en", "ja", "original", None):
            self.set_language(code)
            dumps[code] = self.play("- 3\nDown 1\n- 1\nZ 1\n- 2\nZ 1\n- 2\n")
            with open(os.path.join(self.dir, "SaveData00.csv"), "rb") as f:
                self.assertEqual(f.read(), saved, "loading never writes the save")
        self.assertEqual(dumps["en"]["player"]["ring"], 1)
        # The same game in each; of the settings, only the language differs.
        def without_language(d):
            d = dict(d)
            d["options"] = [o for o in d["options"] if o["key"] != "LANGUAGE"]
            return d
        for code in ("ja", "original", None):
            self.assertEqual(without_language(dumps[code]), without_language(dumps["en"]), code)
            language = [o["value"] for o in dumps[code]["options"] if o["key"] == "LANGUAGE"]
            self.assertEqual(language, [code or "original"], code)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
