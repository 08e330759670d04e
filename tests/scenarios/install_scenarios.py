"""The installed game: cmake --install into a scratch prefix, then the
installed executable started headless from elsewhere, as a player would,
with scratch homes. Its settings, saves and captures must land in the XDG
folders of the player and nothing under the prefix may change."""
import hashlib
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import zlib

from harness import read_bmp

CMAKE, BUILD_DIR, GAME_DIR = sys.argv[1], sys.argv[2], sys.argv[3]

NEW_GAME = "Z 1\n- 2\n"
CONTINUE = "Down 1\n- 1\nZ 1\n- 2\n"
STATUS, SAVE = 2, 3  # entries of the field menu


def menu(entry):
    return "V 1\n- 1\n" + (f"Down {entry}\n- 1\n" if entry else "") + "Z 1\n- 2\n"


# A new game saved in File 1, and a look at the status page with F1.
SAVE_IN_FILE_1 = NEW_GAME + menu(SAVE) + "Z 1\n- 2\n" + menu(STATUS) + "F1 1\n- 1\nX 1\n- 2\n"


def listing(root):
    """Every path under root with its type, mode and content checksum."""
    out = {}
    for top, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(top, name)
            st = os.lstat(path)
            if stat.S_ISLNK(st.st_mode):
                what = "link " + os.readlink(path)
            elif stat.S_ISDIR(st.st_mode):
                what = "dir"
            else:
                with open(path, "rb") as f:
                    what = hashlib.sha256(f.read()).hexdigest()
            out[os.path.relpath(path, root)] = (what, stat.S_IMODE(st.st_mode))
    return out


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="veltrane-install-")
        cls.prefix = os.path.join(cls.tmp, "prefix")
        p = subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix],
                           capture_output=True, text=True, timeout=300)
        assert p.returncode == 0, p.stdout + p.stderr
        cls.before = listing(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        self.run_dir = tempfile.mkdtemp(prefix="run-", dir=self.tmp)

    def run_game(self, script, env_extra, exe=None, args=(), cwd=None):
        script_path = os.path.join(self.run_dir, "script.txt")
        with open(script_path, "w") as f:
            f.write(script)
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env.update(env_extra)
        dump = os.path.join(self.run_dir, "dump.json")
        if os.path.exists(dump):
            os.remove(dump)
        cmd = [exe or os.path.join(self.prefix, "games", "veltrane"), "--headless",
               "--script", "script.txt", "--dump", "dump.json", *args]
        # Relative names on the command line are the player's, not the data folder's.
        return subprocess.run(cmd, cwd=cwd or self.run_dir, env=env, capture_output=True, text=True, timeout=120)

    def dump(self):
        with open(os.path.join(self.run_dir, "dump.json")) as f:
            return json.load(f)

    def home(self, name):
        path = os.path.join(self.tmp, name)
        os.makedirs(path, exist_ok=True)
        return path

    def assert_prefix_unchanged(self):
        self.assertEqual(listing(self.prefix), self.before)

    def test_layout_and_desktop_files_validate(self):
        for rel in ["games/veltrane", "share/games/veltrane/Title_bg0", "share/games/veltrane/map001.fmf",
                    "share/games/veltrane/res/Image_frame.bmp", "share/applications/veltrane.desktop",
                    "share/metainfo/org.veltrane.Veltrane.metainfo.xml", "share/man/man6/veltrane.6.gz",
                    "share/doc/veltrane/copyright", "share/doc/veltrane/changelog.gz"]:
            self.assertIn(rel, self.before)
        self.assertEqual(self.before["bin/veltrane"][0], "link ../games/veltrane")
        data = [rel for rel in self.before if rel.startswith("share/games/veltrane/")]
        self.assertFalse([rel for rel in data if "SaveData" in rel or rel.endswith(".ini")
                          or "/captures" in rel or rel.endswith("/veltrane")], data)
        for size in (32, 48, 64, 128, 256):
            w, h, rows = read_png(os.path.join(self.prefix, f"share/icons/hicolor/{size}x{size}/apps/veltrane.png"))
            self.assertEqual((w, h), (size, size))
            # A rounded square: clear corners, an opaque middle with more than a few colours.
            self.assertEqual(rows[0][0][3], 0)
            self.assertEqual(rows[size // 2][size // 2][3], 255)
            self.assertGreater(len({px for row in rows for px in row}), 20)
        p = subprocess.run(["desktop-file-validate", os.path.join(self.prefix, "share/applications/veltrane.desktop")],
                           capture_output=True, text=True)
        self.assertEqual((p.returncode, p.stdout + p.stderr), (0, ""))
        p = subprocess.run(["appstreamcli", "validate", "--no-net",
                            os.path.join(self.prefix, "share/metainfo/org.veltrane.Veltrane.metainfo.xml")],
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        p = subprocess.run(["man", "--warnings", "-l", os.path.join(self.prefix, "share/man/man6/veltrane.6.gz")],
                           capture_output=True, text=True, env=dict(os.environ, MANWIDTH="80", MAN_KEEP_STDERR="1"))
        self.assertEqual((p.returncode, p.stderr), (0, ""))
        self.assertIn("--data", p.stdout)

    def test_manual_names_every_key_and_setting_of_the_readme(self):
        # The installed manual page is what a player of the package reads: the
        # window keys and the settings-file keys of the README must be there too.
        readme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
        with open(readme, encoding="utf-8") as f:
            text = f.read()
        section = lambda title: text.split("## " + title + "\n", 1)[1].split("\n## ", 1)[0]
        first_cells = lambda body: [line.split("|")[1] for line in body.splitlines() if line.startswith("| ")]
        keys = {k for cell in first_cells(section("Controls")) for k in re.findall(r"Alt\+Return|F\d+", cell)}
        settings = {k for cell in first_cells(section("Settings")) for k in re.findall(r"`([A-Z_]+)`", cell)}
        self.assertIn("F5", keys)
        self.assertIn("MUSIC_VOLUME", settings)
        with open(os.path.join(self.prefix, "share/man/man6/veltrane.6.gz"), "rb") as f:
            manual = zlib.decompress(f.read(), 16 + zlib.MAX_WBITS).decode("utf-8")
        missing = sorted(k for k in keys | settings if not re.search(r"(?<![\w+])" + re.escape(k) + r"(?![\w+])", manual))
        self.assertEqual(missing, [])

    def test_saves_and_settings_go_to_the_players_xdg_folders(self):
        home = self.home("home-xdg")
        config, data = os.path.join(home, "cfg"), os.path.join(home, "dat")
        env = {"HOME": home, "XDG_CONFIG_HOME": config, "XDG_DATA_HOME": data}
        p = self.run_game(SAVE_IN_FILE_1, env)
        self.assertEqual(p.returncode, 0, p.stderr)
        save = os.path.join(data, "veltrane", "SaveData00.csv")
        with open(save, "rb") as f:
            self.assertEqual(len(f.read()), 2110)
        self.assertTrue(os.path.isfile(os.path.join(config, "veltrane", "veltrane.ini")))
        self.assertEqual(read_bmp(os.path.join(data, "veltrane", "captures", "bg_status"))[:2], (640, 480))
        for made in (os.path.join(config, "veltrane"), os.path.join(data, "veltrane")):
            self.assertEqual(stat.S_IMODE(os.stat(made).st_mode), 0o700, made)
        # The run directory holds only what the test put there and asked for.
        self.assertEqual(sorted(os.listdir(self.run_dir)), ["dump.json", "script.txt"])
        self.assert_prefix_unchanged()

        # Started again: Continue loads File 1 (the new game's hero in the town).
        p = self.run_game(CONTINUE + "Z 1\n- 2\n", env)
        self.assertEqual(p.returncode, 0, p.stderr)
        d = self.dump()
        self.assertEqual(d["scene"], "Map")
        self.assertEqual(d["load_from_title"], 1)
        self.assertEqual(d["player"]["map"], 1)
        self.assert_prefix_unchanged()

    def test_two_players_keep_their_own_files_under_default_folders(self):
        first, second = self.home("home-first"), self.home("home-second")
        p = self.run_game(SAVE_IN_FILE_1, {"HOME": first})
        self.assertEqual(p.returncode, 0, p.stderr)
        # F5 on the title makes the second player's window size differ.
        p = self.run_game("F5 1\n- 1\n", {"HOME": second})
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(os.path.isfile(os.path.join(first, ".local/share/veltrane/SaveData00.csv")))
        self.assertFalse(os.path.exists(os.path.join(second, ".local/share/veltrane/SaveData00.csv")))
        ini = []
        for h in (first, second):
            with open(os.path.join(h, ".config/veltrane/veltrane.ini")) as f:
                ini.append(f.read())
        self.assertIn("SCREEN_SIZE_MODE=2", ini[0])
        self.assertIn("SCREEN_SIZE_MODE=3", ini[1])
        self.assert_prefix_unchanged()

    def test_data_option_reads_a_folder_and_never_writes_it(self):
        copy = os.path.join(self.tmp, "data-copy")
        shutil.copytree(os.path.join(self.prefix, "share/games/veltrane"), copy, dirs_exist_ok=True)
        before = listing(copy)
        home = self.home("home-data-option")
        p = self.run_game(SAVE_IN_FILE_1, {"HOME": home}, args=["--data", os.path.relpath(copy, self.run_dir)])
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(os.path.isfile(os.path.join(home, ".local/share/veltrane/SaveData00.csv")))
        self.assertEqual(listing(copy), before)
        self.assert_prefix_unchanged()

    def test_missing_data_is_one_message_and_status_1(self):
        home = self.home("home-missing")
        missing = os.path.join(self.tmp, "no-such-data")
        p = self.run_game("- 1\n", {"HOME": home}, args=["--data", missing])
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stderr.count("\n"), 1, p.stderr)
        self.assertIn(missing, p.stderr)
        # An executable on its own, nothing beside it: it names where it looked.
        lonely = os.path.join(self.tmp, "lonely", "games")
        os.makedirs(lonely, exist_ok=True)
        shutil.copy2(os.path.join(self.prefix, "games", "veltrane"), lonely)
        p = self.run_game("- 1\n", {"HOME": home}, exe=os.path.join(lonely, "veltrane"))
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stderr.count("\n"), 1, p.stderr)
        for looked in (self.run_dir, lonely, os.path.join(self.tmp, "lonely", "share", "games", "veltrane")):
            self.assertIn(looked, p.stderr)
        self.assertFalse(os.listdir(home))

    def test_moved_prefix_still_finds_its_data(self):
        moved = os.path.join(self.tmp, "moved")
        shutil.copytree(self.prefix, moved, symlinks=True)
        home = self.home("home-moved")
        p = self.run_game("- 2\n", {"HOME": home}, exe=os.path.join(moved, "bin", "veltrane"))
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.dump()["scene"], "Title")
        self.assertEqual(listing(moved), self.before)

    def test_portable_marker_keeps_files_beside_the_executable(self):
        folder = os.path.join(self.tmp, "portable")
        shutil.copytree(self.prefix, folder, symlinks=True)
        open(os.path.join(folder, "games", "portable"), "w").close()
        home = self.home("home-portable")
        p = self.run_game(NEW_GAME + menu(SAVE) + "Z 1\n- 2\n", {"HOME": home},
                          exe=os.path.join(folder, "games", "veltrane"))
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(os.path.isfile(os.path.join(folder, "games", "SaveData00.csv")))
        self.assertTrue(os.path.isfile(os.path.join(folder, "games", "veltrane.ini")))
        self.assertFalse(os.listdir(home))


def read_png(path):
    """An RGBA PNG as (width, height, rows of (r, g, b, a)), every chunk's CRC checked."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        n = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        assert zlib.crc32(kind + body) == int.from_bytes(data[pos + 8 + n:pos + 12 + n], "big"), (path, kind)
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8:10] == bytes([8, 6]), "8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    assert len(raw) == height * stride
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "rows unfiltered"
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return width, height, rows


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
