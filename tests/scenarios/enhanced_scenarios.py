"""Headless scenarios of the enhanced presentation: random play on every map
gives the same state dumps with it on and off, and with it off the same
pictures as with no settings file; characters and overlay tops drawn by their
feet; fights, knocks and music by place in the sound log; the scaled gauge,
the level-up banner and the title's load screen in shots."""
import os
import random
import struct
import sys
import unittest

from harness import Game, private_game_dir, read_bmp, read_ground, save_file_text

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

NEW_GAME = "Z 1\n- 1\n"
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\nZ 1\n- 1\n"
RES = os.path.join(GAME_DIR, "res")
PLAY_AREA = (32, 32, 608, 352)

CLASSIC = None  # no settings file at all
OFF = "ENHANCED=0\r\n"
ON = "ENHANCED=1\r\n"


def game_state(dump):
    """The state dump without the settings it lists (which differ by design)."""
    return {k: v for k, v in dump.items() if k != "options"}


def read_layer(path, layer):
    with open(path, "rb") as f:
        data = f.read()
    cells = struct.unpack_from("<4096H", data, 20 + 8192 * layer)
    return [[cells[64 * y + x] for y in range(64)] for x in range(64)]


class Sheet:
    """A picture of equal cells (an image list's file); white is transparent."""

    def __init__(self, name, cell):
        self.w, self.h, self.rows = read_bmp(os.path.join(RES, name))
        self.cell = cell

    def pixels(self, index):
        """{(x, y): colour} of the cell's opaque pixels."""
        cols = self.w // self.cell
        ox, oy = index % cols * self.cell, index // cols * self.cell
        out = {}
        for y in range(self.cell):
            for x in range(self.cell):
                c = self.rows[oy + y][ox + x]
                if c != (255, 255, 255):
                    out[(x, y)] = c
        return out


def on_screen(pixels, left, top):
    x0, y0, x1, y1 = PLAY_AREA
    return {(left + x, top + y): c for (x, y), c in pixels.items() if x0 <= left + x < x1 and y0 <= top + y < y1}


def sprite_left_top(x, y, cam_x, cam_y):
    """Where a character's 64 x 64 frame lies on the screen."""
    return x - cam_x - 16, y - cam_y - 32


class EnhancedScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)
        self.dir = private_game_dir(GAME_DIR, self.game.path("game"))

    def tearDown(self):
        self.game.close()

    def settings(self, lines):
        if lines is None:
            if os.path.exists(self.game.ini):
                os.remove(self.game.ini)
            return
        with open(self.game.ini, "w") as f:
            f.write("[Sect1]\r\nSCREEN_SIZE_MODE=2\r\n" + lines)  # the size a first run picks

    def write_save(self, save_text):
        for name in os.listdir(self.dir):
            if name.startswith("SaveData"):
                os.remove(os.path.join(self.dir, name))
        if save_text is None:
            return
        path = os.path.join(self.dir, "SaveData00.csv")
        with open(path, "w") as f:
            f.write(save_text)
        os.utime(path, (1_000_000_000, 1_000_000_000))

    def play(self, mode, script, save_text=None):
        """Runs a script in a presentation (settings lines, or None for no
        settings file), from a new game or from a save; the sound log."""
        self.settings(mode)
        self.write_save(save_text)
        start = NEW_GAME if save_text is None else CONTINUE
        p = self.game.run(start + script, cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.sounds()

    def bmp(self, name):
        return read_bmp(self.game.path(name))[2]

    # ---- the rule ----------------------------------------------------------

    def test_random_play_is_the_same_game_in_every_presentation(self):
        hero = {"attack": 40, "defence": 30, "max_hp": 300, "hp": 300, "gold": 500}
        starts = [("town", None),
                  ("grassland", save_file_text(dict(hero, map=2, x=736, y=1600, dir=2))),
                  ("village", save_file_text(dict(hero, map=3, x=1280, y=128, dir=6))),
                  ("mountains", save_file_text(dict(hero, map=4, x=1472, y=640, dir=6))),
                  ("temple", save_file_text(dict(hero, map=5, x=896, y=160, dir=6), owned={("item", 11): 1})),
                  ("closing room", save_file_text(dict(hero, map=6, x=896, y=544, dir=2)))]
        for name, save_text in starts:
            with self.subTest(start=name):
                rnd = random.Random(name)
                script, checkpoints, frames = "", [], 0
                while frames < 3000:
                    if rnd.random() < 0.03:
                        # A menu screen (equipment, items or status) and back.
                        script += "V 1\n- 1\n" + "Down 1\n" * rnd.randrange(3) + "Z 1\n- 3\nX 1\n- 3\n"
                        frames += 10
                    else:
                        key = rnd.choice(["Up", "Down", "Left", "Right", "-", "Up+Z", "Left+Z", "Z"])
                        n = rnd.randrange(1, 12)
                        script += f"{key} {n}\n"
                        frames += n
                    if frames // 300 > len(checkpoints):
                        k = len(checkpoints)
                        checkpoints.append(k)
                        script += f"dump {self.game.path(f'd{k}.json')}\nshot {self.game.path(f's{k}.bmp')}\n"
                runs = {}
                for mode in (CLASSIC, OFF, ON):
                    self.play(mode, script, save_text)
                    dumps = [game_state(self.game.dump(f"d{k}.json")) for k in checkpoints]
                    dumps.append(game_state(self.game.dump()))
                    shots = [open(self.game.path(f"s{k}.bmp"), "rb").read() for k in checkpoints]
                    runs[mode] = (dumps, shots)
                self.assertGreater(len(checkpoints), 8)
                for k, (a, b) in enumerate(zip(runs[CLASSIC][0], runs[ON][0])):
                    self.assertEqual(a, b, f"state differs at checkpoint {k}")
                self.assertEqual(runs[CLASSIC][0], runs[OFF][0])
                # Switched off, not a pixel differs from a game without settings.
                self.assertEqual(runs[CLASSIC][1], runs[OFF][1])
                if name != "closing room":  # the closing room has no overlay, fights or scaled-gauge difference
                    self.assertNotEqual(runs[CLASSIC][1], runs[ON][1], "the enhanced shots show nothing new")

    # ---- depth ------------------------------------------------------------

    def test_a_townsperson_below_the_hero_is_drawn_over_him(self):
        # The minstrel stands still in the town (row 4); the hero stands one cell above him.
        self.play(CLASSIC, "- 1\n")
        minstrel = self.game.dump()["actors"][4]
        mx, my = minstrel["x"], minstrel["y"]
        hero_at = save_file_text({"map": 1, "x": mx, "y": my - 32, "dir": 6})
        actors, hero = Sheet("ImageList_char001.bmp", 64), Sheet("ImageList_char000.bmp", 64)
        for mode, front in ((CLASSIC, "hero"), (ON, "minstrel")):
            with self.subTest(mode=mode):
                self.play(mode, f"- 2\nshot {self.game.path('s.bmp')}\n", hero_at)
                d = self.game.dump()
                self.assertEqual((d["player"]["x"], d["player"]["y"]), (mx, my - 32))
                cam = d["camera_x"], d["camera_y"]
                shot = self.bmp("s.bmp")
                a = d["actors"][4]
                fits = []
                for phase in (0, 12, 24):
                    m = on_screen(actors.pixels(a["sprite_base"] + a["facing"] + phase),
                                  *sprite_left_top(a["x"], a["y"], *cam))
                    h = on_screen(hero.pixels(2 + phase), *sprite_left_top(mx, my - 32, *cam))
                    both = set(m) & set(h)
                    wanted = m if front == "minstrel" else h
                    differ = sum(1 for p in both if m[p] != h[p])
                    if differ > 20 and all(shot[y][x] == wanted[(x, y)] for (x, y) in both):
                        fits.append(phase)
                self.assertTrue(fits, f"the {front} is not drawn in front where they overlap")

    def test_overlay_tops_cover_what_stands_behind_and_not_what_stands_before(self):
        tiles, hero = Sheet("ImageList_tile.bmp", 32), Sheet("ImageList_char000.bmp", 64)
        # Behind a temple column: the hero's body on the cell of its top.
        behind = {"map": 5, "x": 23 * 32 - 32, "y": 21 * 32 - 32, "top": (23, 21)}
        # Before a porch or eave of the town: the hero on the street cell right below it,
        # where his head and the overlay's picture overlap.
        overlay = read_layer(os.path.join(GAME_DIR, "map001.fmf"), 1)
        ground = read_ground(os.path.join(GAME_DIR, "map001.fmf"))

        def overlapping(v):
            t = tiles.pixels(v)
            for phase in (0, 12, 24):
                h = hero.pixels(2 + phase)
                if sum(1 for (x, y), c in t.items() if h.get((x + 16, y), c) != c) <= 10:
                    return False
            return True
        ex, ey = next((x, y) for x in range(8, 56) for y in range(8, 56)
                      if 0 < overlay[x][y] and 256 < ground[x][y + 1] and overlapping(overlay[x][y]))
        before = {"map": 1, "x": ex * 32 - 32, "y": ey * 32, "top": (ex, ey)}
        cases = [(behind, CLASSIC, "top"), (behind, ON, "top"), (before, CLASSIC, "top"), (before, ON, "hero")]
        for place, mode, front in cases:
            with self.subTest(map=place["map"], mode=mode):
                save = save_file_text({"map": place["map"], "x": place["x"], "y": place["y"], "dir": 6,
                                       "attack": 999, "defence": 999, "max_hp": 999, "hp": 999})
                self.play(mode, f"- 2\nshot {self.game.path('s.bmp')}\n", save)
                d = self.game.dump()
                self.assertEqual((d["player"]["x"], d["player"]["y"]), (place["x"], place["y"]))
                cam = d["camera_x"], d["camera_y"]
                tx, ty = place["top"]
                layer = read_layer(os.path.join(GAME_DIR, "map%03d.fmf" % place["map"]), 1)
                top = on_screen(tiles.pixels(layer[tx][ty]), tx * 32 - cam[0] - 32, ty * 32 - cam[1] - 32)
                shot = self.bmp("s.bmp")
                fits = False
                for phase in (0, 12, 24):
                    h = on_screen(hero.pixels(2 + phase), *sprite_left_top(place["x"], place["y"], *cam))
                    both = [p for p in set(top) & set(h) if top[p] != h[p]]
                    wanted = top if front == "top" else h
                    if len(both) > 10 and all(shot[y][x] == wanted[(x, y)] for (x, y) in both):
                        fits = True
                self.assertTrue(fits, f"the {front} is not in front")

    # ---- combat, doors and music ------------------------------------------

    def test_fights_sound_like_blows_and_play_the_same(self):
        weak = save_file_text({"map": 2, "x": 736, "y": 1600, "dir": 2, "hp": 900, "max_hp": 900, "ring": 1,
                               "attack": 12, "defence": 1})
        strong = save_file_text({"map": 2, "x": 736, "y": 1600, "dir": 2, "attack": 60, "defence": 60,
                                 "max_hp": 500, "hp": 500})
        # Taking blows, the monsters keep touching the hero: the classic log rattles.
        for name, save, rattle in (("taking blows", weak, "se 10"), ("dealing blows", strong, None)):
            with self.subTest(name):
                logs, dumps = {}, {}
                for mode in (CLASSIC, ON):
                    logs[mode] = self.play(mode, "Up 2\n- 300\n", save)
                    dumps[mode] = game_state(self.game.dump())
                self.assertEqual(dumps[CLASSIC], dumps[ON])
                for se in ("se 9", "se 10", "se 11"):
                    classic, enhanced = logs[CLASSIC].count(se), logs[ON].count(se)
                    self.assertLessEqual(enhanced, classic, se)
                    self.assertEqual(enhanced > 0, classic > 0, se)
                    if se == rattle:
                        self.assertGreater(classic, 100)
                        self.assertLess(enhanced * 3, classic, f"{se}: {enhanced} of {classic}")
                strip = lambda log: [s for s in log if s not in ("se 9", "se 10", "se 11")]
                self.assertEqual(strip(logs[CLASSIC]), strip(logs[ON]))

    def test_the_level_up_banner(self):
        strong = save_file_text({"map": 2, "x": 736, "y": 1600, "dir": 2, "attack": 300, "defence": 300,
                                 "max_hp": 500, "hp": 500})
        script = "".join(f"- 1\ndump {self.game.path(f'f{i}.json')}\n" for i in range(300))
        self.play(ON, script, strong)
        levels = [self.game.dump(f"f{i}.json")["player"]["level"] for i in range(300)]
        first = next(i for i in range(1, 300) if levels[i] > levels[i - 1])
        gold = (230, 190, 80)
        for mode, banner in ((CLASSIC, False), (ON, True)):
            with self.subTest(mode=mode):
                self.play(mode, f"- {first + 1}\nshot {self.game.path('s.bmp')}\n", strong)
                shot = self.bmp("s.bmp")
                self.assertEqual(self.game.dump()["player"]["level"], levels[first])
                self.assertEqual(all(shot[150][x] == gold for x in range(40, 600, 40)), banner)
                words = sum(1 for x in range(200, 440) if shot[175][x][0] > 200 and shot[175][x][2] < 150)
                self.assertEqual(words > 5, banner)

    def test_shut_doors_knock(self):
        # Below the white tower's gate and the thieves' barricade, pushing up.
        for door in ((47, 20), (58, 25)):
            save = save_file_text({"map": 4, "x": door[0] * 32 - 32, "y": door[1] * 32, "dir": 2,
                                   "attack": 999, "defence": 999, "max_hp": 999, "hp": 999})
            with self.subTest(door=door):
                classic = self.play(CLASSIC, "Up 20\n", save)
                state = game_state(self.game.dump())
                enhanced = self.play(ON, "Up 20\n", save)
                self.assertEqual(game_state(self.game.dump()), state)
                self.assertEqual(state["player"]["y"], door[1] * 32)  # the door held him
                self.assertNotIn("se 22", classic)
                self.assertEqual(enhanced.count("se 22"), 2)  # at once and again fifteen frames on

    def test_music_by_place(self):
        hero = {"attack": 999, "defence": 999, "max_hp": 999, "hp": 999}
        cases = [(3, 1280, 128, "bgm 8", "bgm 14"), (4, 1472, 640, "bgm 3", "bgm 13"),
                 (5, 896, 160, "bgm 7", "bgm 6"), (2, 736, 1600, "bgm 3", "bgm 3")]
        for map_no, x, y, classic, enhanced in cases:
            save = save_file_text(dict(hero, map=map_no, x=x, y=y, dir=6))
            with self.subTest(map=map_no):
                # The load screen's piece, stopped on leaving it, then the map's.
                for mode, piece in ((CLASSIC, classic), (ON, enhanced)):
                    music = [s for s in self.play(mode, "- 3\n", save) if s.startswith("bgm")]
                    self.assertEqual(music[-3:], ["bgm 11", "bgm stop", piece])
        # A menu visit and back asks for the same piece (it goes on where it was).
        save = save_file_text(dict(hero, map=4, x=1472, y=640, dir=6))
        log = self.play(ON, "- 3\nV 1\n- 1\nZ 1\n- 3\nX 1\n- 3\n", save)
        self.assertEqual([s for s in log if s.startswith("bgm")][-4:], ["bgm 13", "bgm 11", "bgm stop", "bgm 13"])
        # Near the golden bell's guardians, the boss piece; the classic temple keeps its own.
        near = save_file_text(dict(hero, map=5, x=49 * 32 - 32, y=23 * 32 - 32, dir=6))
        self.assertIn("bgm 4", self.play(ON, "- 5\n", near))
        self.assertNotIn("bgm 4", self.play(CLASSIC, "- 5\n", near))
        # The title waits a while, then the opening piece.
        self.settings(ON)
        p = self.game.run("- 610\n", cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.game.sounds(), ["bgm 1", "bgm 2"])
        self.settings(CLASSIC)
        p = self.game.run("- 610\n", cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.game.sounds(), ["bgm 1"])

    # ---- gauges and screens -----------------------------------------------

    def test_gauges_and_the_load_screen_from_the_title(self):
        big = save_file_text({"map": 1, "x": 992, "y": 256, "dir": 6, "max_hp": 900, "hp": 450})
        for mode in (CLASSIC, ON):
            with self.subTest(mode=mode):
                self.play(mode, f"- 1\nshot {self.game.path('f.bmp')}\n", big)
                field = self.bmp("f.bmp")
                # Classic: one pixel a hit point, the red running past the box's end at 623.
                # Enhanced: the track (510 pixels) filled in proportion, nothing past the box.
                hp = self.game.dump()["player"]["hp"]
                yellow_end = max(x for x in range(113, 640) if field[430][x][0] > 200 and field[430][x][1] > 150
                                 and field[430][x][2] < 100)
                if mode == CLASSIC:
                    self.assertEqual(yellow_end, 112 + hp - 1)
                    self.assertEqual(field[430][630], (255, 0, 0))
                else:
                    self.assertLessEqual(abs(yellow_end - (112 + hp * 510 // 900)), 1)
                    self.assertNotEqual(field[430][630], (255, 0, 0))
                # The load screen opened from the title.
                self.settings(mode)
                p = self.game.run(f"Down 1\n- 1\nZ 1\n- 2\nshot {self.game.path('l.bmp')}\n", cwd=self.dir)
                self.assertEqual(p.returncode, 0, p.stderr)
                load = self.bmp("l.bmp")
                bar = [load[y][x] for y in range(390, 440, 4) for x in range(0, 640, 8)]
                self.assertEqual(all(c == (0, 0, 0) for c in bar), mode == ON)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
