"""Long runs of random keys through every screen: the game must never crash,
never ask for a file it does not have, and always end cleanly."""
import os
import random
import sys
import unittest

from harness import Game, private_game_dir

EXE, GAME_DIR = sys.argv[1], sys.argv[2]

SCENES = {"Title", "Map", "Home", "Equipment", "Item", "Status", "GSaveFile", "GLoadFile"}
# Weighted toward walking with decide held, so the hero gets around; the menu,
# cancel, the size switch and the way back to the title come up now and then.
KEYS = (["Up+Z", "Down+Z", "Left+Z", "Right+Z"] * 6 + ["Up", "Down", "Left", "Right"] * 3
        + ["Z", "Z", "X", "X", "V", "Return", "-", "-", "Up+Right", "Down+Left", "F5", "F2", "F1", "Escape"])


def random_script(seed, frames):
    rng = random.Random(seed)
    lines, total = ["Z 1", "- 1"], 0
    while total < frames:
        key = rng.choice(KEYS)
        count = 1 if key in ("F5", "F2", "F1", "V", "Return") else rng.randint(1, 10)
        lines.append(f"{key} {count}")
        total += count
    return "\n".join(lines) + "\n"


class Robustness(unittest.TestCase):
    def test_random_play_never_crashes(self):
        for seed in (1, 2, 3):
            game = Game(EXE, GAME_DIR)
            try:
                work = private_game_dir(GAME_DIR, game.path("game"))
                p = game.run(random_script(seed, 2500), cwd=work, timeout=600)
                self.assertEqual(p.returncode, 0, f"seed {seed}: {p.stderr[-2000:]}")
                self.assertNotIn("message:", p.stderr, f"seed {seed}")
                d = game.dump()
                self.assertIn(d["scene"], SCENES)
                self.assertGreaterEqual(d["frame"], 2500)
                self.assertTrue(1 <= d["player"]["map"] <= 6 or d["scene"] == "Title", d["player"]["map"])
            finally:
                game.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
