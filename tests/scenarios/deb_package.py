"""The Debian package: built with cpack into a scratch folder, checked by
lintian, unpacked with dpkg-deb, and the unpacked game started headless
from elsewhere shows the same title picture as the build tree's game."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CPACK, BUILD_DIR, EXE, GAME_DIR, VERSION = sys.argv[1:6]

TITLE_SHOT = "- 2\nshot title.bmp\n"


class DebPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="veltrane-deb-")
        p = subprocess.run([CPACK, "-G", "DEB", "-B", cls.tmp, "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake")],
                           capture_output=True, text=True, timeout=600)
        assert p.returncode == 0, p.stdout + p.stderr
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True).stdout.strip()
        cls.deb = os.path.join(cls.tmp, f"veltrane_{VERSION}_{arch}.deb")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def field(self, name):
        return subprocess.run(["dpkg-deb", "-f", self.deb, name], capture_output=True, text=True).stdout.strip()

    def test_control_names_the_runtime_packages(self):
        self.assertTrue(os.path.isfile(self.deb), os.listdir(self.tmp))
        self.assertEqual(self.field("Package"), "veltrane")
        self.assertEqual(self.field("Section"), "games")
        depends = [d.split()[0] for d in self.field("Depends").split(", ")]
        for needed in ("libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libc6", "libstdc++6",
                       "fonts-ipafont-gothic", "fonts-ipafont-mincho"):
            self.assertIn(needed, depends)

    def test_lintian_reports_no_errors(self):
        p = subprocess.run(["lintian", "--fail-on", "error", self.deb], capture_output=True, text=True, timeout=600)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        self.assertNotIn("\nE: ", "\n" + p.stdout)

    def test_unpacked_game_starts_and_shows_the_title(self):
        root = os.path.join(self.tmp, "root")
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True)
        for rel in ("usr/games/veltrane", "usr/share/games/veltrane/Title_bg0", "usr/share/doc/veltrane/copyright",
                    "usr/share/doc/veltrane/changelog.gz", "usr/share/applications/veltrane.desktop",
                    "usr/share/icons/hicolor/48x48/apps/veltrane.png", "usr/share/man/man6/veltrane.6.gz"):
            self.assertTrue(os.path.exists(os.path.join(root, rel)), rel)
        shots = {}
        for name, exe, cwd in (("deb", os.path.join(root, "usr/games/veltrane"), None), ("tree", EXE, GAME_DIR)):
            work = tempfile.mkdtemp(prefix=name + "-", dir=self.tmp)
            with open(os.path.join(work, "script.txt"), "w") as f:
                f.write(TITLE_SHOT.replace("title.bmp", os.path.join(work, "title.bmp")))
            if cwd is None:  # a scratch game copy of the tree's executable keeps its settings to itself
                cwd = work
            else:
                shutil.copy2(exe, os.path.join(work, "veltrane"))
                exe = os.path.join(work, "veltrane")
            env = dict(os.environ, HOME=os.path.join(work, "home"))
            env.pop("XDG_CONFIG_HOME", None)
            env.pop("XDG_DATA_HOME", None)
            p = subprocess.run([exe, "--headless", "--script", os.path.join(work, "script.txt")],
                               cwd=cwd, env=env, capture_output=True, text=True, timeout=60)
            self.assertEqual(p.returncode, 0, p.stderr)
            with open(os.path.join(work, "title.bmp"), "rb") as f:
                shots[name] = f.read()
        self.assertEqual(len(shots["deb"]), len(shots["tree"]))
        self.assertTrue(shots["deb"] == shots["tree"], "the packaged title differs from the build tree's")
        self.assertGreater(len(set(shots["deb"][54:])), 16)  # a picture, not a blank screen


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
