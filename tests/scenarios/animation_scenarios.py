"""Headless scenarios of the moving world of the enhanced presentation: water
and flames change from frame to frame with it on and stay still with it off,
the classic pictures do not depend on the animation's files, and play is the
same frame for frame whichever way it is set."""
import json
import os
import random
import re
import sys
import unittest

from harness import Game, private_game_dir, read_bmp, read_ground, save_file_text

EXE, GAME_DIR = sys.argv[1], os.path.abspath(sys.argv[2])
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

# Continue on the title, then decide on the newest file of the load screen.
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\nZ 1\n- 1\n"
ANIMATION_FILES = ("res/Anim_tiles.bmp", "res/Anim_title.bmp", "res/Walk_char000.bmp", "res/Walk_char001.bmp")
STRONG = {"attack": 999, "defence": 999, "max_hp": 999, "hp": 999}


def ground_names():
    names = {}
    with open(os.path.join(SOURCE_DIR, "assets", "tiles.txt")) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) >= 3 and words[0] == "ground":
                names[int(words[1])] = words[2]
    return names


NAMES = ground_names()
WATER = {v for v, n in NAMES.items() if re.match(r"(water|shore|temple_pool|fountain)", n)}
FLAMES = {v for v, n in NAMES.items() if re.search(r"(torch|brazier|candle_stand|town_wall_tower)", n)}


def spot_near(ground, cell, kinds):
    """A walkable cell a few steps from cell, as the hero's position (x, y)."""
    cx, cy = cell
    for d in range(2, 8):
        for dx, dy in ((0, d), (0, -d), (d, 0), (-d, 0), (d, d), (-d, d)):
            x, y = cx + dx, cy + dy
            if 0 <= x < 64 and 0 <= y < 64 and ground[x][y] > 256:
                return (x - 1) * 32, (y - 1) * 32
    raise AssertionError(f"no place to stand near {cell}")


class AnimationScenarios(unittest.TestCase):
    def setUp(self):
        self.game = Game(EXE, GAME_DIR)
        self.dir = private_game_dir(GAME_DIR, self.game.path("game"))

    def tearDown(self):
        self.game.close()

    def settings(self, enhanced, animation=1):
        with open(self.game.ini, "w") as f:
            f.write(f"[Sect1]\nENHANCED={enhanced}\nENHANCED_ANIMATION={animation}\n")

    def run_from(self, save, script):
        path = os.path.join(self.dir, "SaveData00.csv")
        with open(path, "w") as f:
            f.write(save_file_text(save))
        os.utime(path, (1_000_000_000, 1_000_000_000))
        p = self.game.run(CONTINUE + script, cwd=self.dir)
        self.assertEqual(p.returncode, 0, p.stderr)
        return self.game.dump()

    def shots(self, save, count=3, wait=6):
        """count shots on consecutive frames after wait frames, and the state at each."""
        paths = [self.game.path(f"frame{i}.bmp") for i in range(count)]
        script = f"- {wait}\n" + "".join(f"shot {p}\ndump {p}.json\n- 1\n" for p in paths)
        self.run_from(save, script)
        return [read_bmp(p)[2] for p in paths], [self.game.dump(p + ".json") for p in paths]

    def watched_cells(self, dumps, ground, values):
        """Screen rectangles of the cells of those values wholly in the play area and
        clear of every character's picture in any of the frames."""
        cam_x, cam_y = dumps[0]["camera_x"], dumps[0]["camera_y"]
        for d in dumps:
            self.assertEqual((d["camera_x"], d["camera_y"]), (cam_x, cam_y))
        people = [(d["player"]["x"], d["player"]["y"]) for d in dumps]
        people += [(a["x"], a["y"]) for d in dumps for a in d["actors"] if a["active"]]
        cells = []
        for cx in range(64):
            for cy in range(64):
                if ground[cx][cy] not in values:
                    continue
                sx, sy = 32 * cx - cam_x - 32, 32 * cy - cam_y - 32
                if sx < 32 or sy < 32 or sx + 32 > 608 or sy + 32 > 400:
                    continue
                # A character's 64x64 picture reaches 16 to either side and 32 above its cell.
                if any(px - cam_x - 16 < sx + 32 and sx < px - cam_x + 48 and py - cam_y - 32 < sy + 32 and
                       sy < py - cam_y + 32 for px, py in people):
                    continue
                cells.append((sx, sy))
        return cells

    @staticmethod
    def cell_pixels(rows, cell):
        sx, sy = cell
        return [rows[y][sx:sx + 32] for y in range(sy, sy + 32)]

    def test_water_and_flames_move_only_in_the_enhanced_presentation(self):
        town = read_ground(os.path.join(GAME_DIR, "map001.fmf"))
        temple = read_ground(os.path.join(GAME_DIR, "map005.fmf"))
        places = [  # (what, map, ground, a cell of it, the values watched)
            ("the town's fountain", 1, town, (38, 25), WATER),
            ("the town's pond", 1, town, (40, 49), WATER),
            ("the torches of the town's north gate", 1, town, (29, 5), FLAMES),
            ("the temple's pool", 5, temple, (13, 22), WATER),
            ("the temple's braziers and torches", 5, temple, (13, 22), FLAMES),
        ]
        for what, map_no, ground, cell, values in places:
            x, y = spot_near(ground, cell, values)
            save = dict(STRONG, map=map_no, x=x, y=y, dir=2)
            for enhanced in (0, 1):
                with self.subTest(place=what, enhanced=enhanced):
                    self.settings(enhanced)
                    frames, dumps = self.shots(save)
                    self.assertEqual(dumps[-1]["player"]["map"], map_no)
                    cells = self.watched_cells(dumps, ground, values)
                    self.assertTrue(cells, f"nothing of {what} on screen")
                    for a, b in zip(frames, frames[1:]):
                        changed = [c for c in cells if self.cell_pixels(a, c) != self.cell_pixels(b, c)]
                        if enhanced:
                            self.assertTrue(changed, f"{what} stands still from one frame to the next")
                        else:
                            self.assertEqual(changed, [], f"{what} moves in the classic presentation")

    def test_the_title_twinkles_only_in_the_enhanced_presentation(self):
        sky = (0, 0, 640, 150)  # the upper sky with its stars
        for enhanced in (0, 1):
            with self.subTest(enhanced=enhanced):
                self.settings(enhanced)
                paths = [self.game.path(f"title{i}.bmp") for i in range(4)]
                # Each picture of the twinkle lasts two frames.
                script = "- 3\n" + "".join(f"shot {p}\n- 2\n" for p in paths)
                p = self.game.run(script, cwd=self.dir)
                self.assertEqual(p.returncode, 0, p.stderr)
                pictures = [read_bmp(path)[2] for path in paths]
                x0, y0, x1, y1 = sky
                skies = [[row[x0:x1] for row in rows[y0:y1]] for rows in pictures]
                distinct = len({json.dumps(s) for s in skies})
                self.assertEqual(distinct, 4 if enhanced else 1)

    def test_classic_pictures_do_not_use_the_animation_files(self):
        # The same shots with the animation's files there and taken away: with the
        # enhanced presentation off they are byte for byte the same.
        save = dict(STRONG, map=5, x=384, y=672, dir=2)
        self.settings(0)
        with_files, _ = self.shots(save, count=2)
        res = os.path.join(self.dir, "res")
        os.remove(res)  # a link to the game's own folder: replaced by one without the animation
        os.makedirs(res)
        for name in os.listdir(os.path.join(GAME_DIR, "res")):
            if "res/" + name not in ANIMATION_FILES:
                os.symlink(os.path.join(GAME_DIR, "res", name), os.path.join(res, name))
        without, _ = self.shots(save, count=2)
        self.assertEqual(with_files, without)
        # With it on, the missing files leave the field still and the game running.
        self.settings(1)
        still, _ = self.shots(save, count=2)
        self.assertEqual(still, without)

    def test_play_is_the_same_with_the_enhanced_presentation_on_and_off(self):
        # Random keys from a fixed seed, on the town, the grassland (fights) and in
        # the temple: the game's state at every checkpoint is the same either way.
        rng = random.Random(2026)
        keys = ["Up", "Down", "Left", "Right", "Z", "X", "V", "-", "Up+Z", "Left+X"]
        for map_no, x, y in ((1, 992, 256), (2, 736, 1600), (5, 896, 160)):
            script = ""
            for checkpoint in range(6):
                for _ in range(40):
                    script += f"{rng.choice(keys)} {rng.randint(1, 8)}\n"
                script += f"dump {self.game.path(f'check{checkpoint}.json')}\n"
            dumps = {}
            for enhanced in (0, 1):
                self.settings(enhanced)
                self.run_from({"map": map_no, "x": x, "y": y, "dir": 2, "attack": 40, "defence": 40,
                               "max_hp": 200, "hp": 200}, script)
                dumps[enhanced] = []
                for checkpoint in range(6):
                    d = self.game.dump(f"check{checkpoint}.json")
                    d.pop("options")
                    dumps[enhanced].append(d)
            with self.subTest(map=map_no):
                self.assertGreater(dumps[0][-1]["frame"], 500)
                for a, b in zip(dumps[0], dumps[1]):
                    self.assertEqual(a, b)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
