"""The Debian packages: built with cpack into a scratch folder as Debian packs
its games (veltrane-data for every architecture, veltrane depending on the
data of its exact version), checked by lintian and for the distribution's
hardening, unpacked with dpkg-deb (the unpacked game shows the same title
picture as the build tree's, and says in one line that it has no sound
device), and - when run as root, as in CI - installed with dpkg, played and
removed with apt-get."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

CPACK, BUILD_DIR, EXE, GAME_DIR, VERSION = sys.argv[1:6]

TITLE_SHOT = "- 2\nshot title.bmp\n"


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def scratch_env(home):
    env = dict(os.environ, HOME=home)
    env.pop("XDG_CONFIG_HOME", None)
    env.pop("XDG_DATA_HOME", None)
    return env


class DebPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="veltrane-deb-")
        p = run([CPACK, "-G", "DEB", "-B", cls.tmp, "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake")],
                timeout=600)
        assert p.returncode == 0, p.stdout + p.stderr
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        cls.deb = os.path.join(cls.tmp, f"veltrane_{VERSION}_{arch}.deb")
        cls.data_deb = os.path.join(cls.tmp, f"veltrane-data_{VERSION}_all.deb")
        cls.root = os.path.join(cls.tmp, "root")
        for deb in (cls.deb, cls.data_deb):
            assert os.path.isfile(deb), (deb, os.listdir(cls.tmp))
            subprocess.run(["dpkg-deb", "-x", deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def field(self, deb, name):
        return run(["dpkg-deb", "-f", deb, name]).stdout.strip()

    def contents(self, deb):
        listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
        return [line.split()[5].lstrip(".") for line in listing]

    def test_two_packages_as_debian_packs_its_games(self):
        self.assertEqual(self.field(self.deb, "Package"), "veltrane")
        self.assertEqual(self.field(self.data_deb, "Package"), "veltrane-data")
        self.assertEqual(self.field(self.data_deb, "Architecture"), "all")
        for deb in (self.deb, self.data_deb):
            self.assertEqual(self.field(deb, "Section"), "games")
            self.assertEqual(self.field(deb, "Version"), VERSION)
            self.assertEqual(self.field(deb, "Homepage"), "")
        depends = self.field(self.deb, "Depends").split(", ")
        self.assertIn(f"veltrane-data (= {VERSION})", depends)
        for needed in ("libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0", "libc6", "libstdc++6",
                       "fonts-ipafont-gothic", "fonts-ipafont-mincho"):
            self.assertIn(needed, [d.split()[0] for d in depends])
        # Every data file in the data package, none in the program's; each has its doc folder.
        program, data = self.contents(self.deb), self.contents(self.data_deb)
        self.assertIn("/usr/share/games/veltrane/Title_bg0", data)
        self.assertIn("/usr/share/games/veltrane/res/Image_frame.bmp", data)
        self.assertFalse([f for f in program if f.startswith("/usr/share/games/veltrane/") and not f.endswith("/")])
        self.assertFalse([f for f in data if f.startswith(("/usr/games/", "/usr/bin/"))])
        # Debian keeps a game's programs in /usr/games (on every user's PATH) only.
        self.assertIn("/usr/games/veltrane", program)
        self.assertFalse([f for f in program if f.startswith("/usr/bin/") and f != "/usr/bin/"])
        for deb, listing in ((self.deb, program), (self.data_deb, data)):
            name = self.field(deb, "Package")
            for doc in ("copyright", "changelog.gz"):
                self.assertIn(f"/usr/share/doc/{name}/{doc}", listing)

    def test_lintian_reports_no_errors_warnings_or_hardening_remarks(self):
        p = run(["lintian", "--fail-on", "error,warning", "--display-info", self.deb, self.data_deb], timeout=600)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        tags = [line for line in p.stdout.splitlines() if line[:3] in ("E: ", "W: ")]
        self.assertEqual(tags, [])
        self.assertNotIn("hardening", p.stdout)
        self.assertNotIn("unneeded-section", p.stdout)

    def test_executable_is_hardened_and_stripped(self):
        exe = os.path.join(self.root, "usr/games/veltrane")
        header = run(["readelf", "--file-header", "--program-headers", "--dynamic", "--section-headers", "-W",
                      exe]).stdout
        self.assertRegex(header, r"Type:\s+DYN")                 # position-independent executable
        self.assertRegex(header, r"FLAGS_1.*\bPIE\b")
        self.assertIn("GNU_RELRO", header)                       # relocations read-only after start ...
        self.assertRegex(header, r"\(FLAGS\).*\bBIND_NOW\b")     # ... all of them: bound at once
        self.assertNotIn(".comment", header)
        symbols = run(["readelf", "--dyn-syms", "-W", exe]).stdout
        self.assertIn("__stack_chk_fail", symbols)               # the stack protector
        fortified = {s for s in ("__memcpy_chk", "__printf_chk", "__fprintf_chk", "__snprintf_chk",
                                 "__vsnprintf_chk", "__memset_chk", "__read_chk") if s in symbols}
        self.assertTrue(fortified, "no fortified libc calls")

    def test_version_and_help_print_and_exit_0(self):
        exe = os.path.join(self.root, "usr/games/veltrane")
        p = run([exe, "--version"], timeout=20)
        self.assertEqual((p.returncode, p.stdout, p.stderr), (0, f"veltrane {VERSION}\n", ""))
        p = run([exe, "--help"], timeout=20)
        self.assertEqual((p.returncode, p.stderr), (0, ""))
        for option in ("--headless", "--script", "--data", "--version"):
            self.assertIn(option, p.stdout)

    def test_unpacked_game_starts_and_shows_the_title(self):
        for rel in ("usr/games/veltrane", "usr/share/games/veltrane/Title_bg0", "usr/share/doc/veltrane/copyright",
                    "usr/share/doc/veltrane/changelog.gz", "usr/share/applications/veltrane.desktop",
                    "usr/share/icons/hicolor/48x48/apps/veltrane.png", "usr/share/man/man6/veltrane.6.gz"):
            self.assertTrue(os.path.exists(os.path.join(self.root, rel)), rel)
        shots = {}
        for name, exe, cwd in (("deb", os.path.join(self.root, "usr/games/veltrane"), None), ("tree", EXE, GAME_DIR)):
            work = tempfile.mkdtemp(prefix=name + "-", dir=self.tmp)
            with open(os.path.join(work, "script.txt"), "w") as f:
                f.write(TITLE_SHOT.replace("title.bmp", os.path.join(work, "title.bmp")))
            if cwd is None:  # a scratch game copy of the tree's executable keeps its settings to itself
                cwd = work
            else:
                shutil.copy2(exe, os.path.join(work, "veltrane"))
                exe = os.path.join(work, "veltrane")
            p = run([exe, "--headless", "--script", os.path.join(work, "script.txt")],
                    cwd=cwd, env=scratch_env(os.path.join(work, "home")), timeout=60)
            self.assertEqual(p.returncode, 0, p.stderr)
            with open(os.path.join(work, "title.bmp"), "rb") as f:
                shots[name] = f.read()
        self.assertEqual(len(shots["deb"]), len(shots["tree"]))
        self.assertTrue(shots["deb"] == shots["tree"], "the packaged title differs from the build tree's")
        self.assertGreater(len(set(shots["deb"][54:])), 16)  # a picture, not a blank screen

    def test_without_a_sound_device_one_line_says_so(self):
        # A window run whose sound library finds no card (ALSA, told to use a
        # card that does not exist): the library's own complaints stay hidden.
        if not shutil.which("xvfb-run"):
            self.skipTest("xvfb-run is not installed")
        work = tempfile.mkdtemp(prefix="nosound-", dir=self.tmp)
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write("- 2\n")
        env = scratch_env(os.path.join(work, "home"))
        env.update(SDL_AUDIODRIVER="alsa", ALSA_CARD="veltrane-no-such-card", ALSA_PCM_CARD="veltrane-no-such-card")
        p = run(["xvfb-run", "-a", os.path.join(self.root, "usr/games/veltrane"), "--script", "script.txt"],
                cwd=work, env=env, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        lines = p.stderr.splitlines()
        self.assertEqual(len(lines), 1, p.stderr)
        self.assertIn("no audio device", lines[0])
        self.assertIn("without sound", lines[0])

    def test_packages_install_play_and_remove_together(self):
        if os.geteuid() != 0:
            self.skipTest("installing packages needs root (CI runs the suite as root)")
        status = run(["dpkg-query", "-W", "-f", "${Status}", "veltrane", "veltrane-data"]).stdout
        if "installed" in status.replace("not-installed", ""):
            self.skipTest("a veltrane package is installed on this machine; it is left alone")
        try:
            p = self.dpkg_install()
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
            p = run(["/usr/games/veltrane", "--version"], timeout=20)
            self.assertEqual((p.returncode, p.stdout), (0, f"veltrane {VERSION}\n"))
            self.assertEqual(run(["/usr/games/veltrane", "--help"], timeout=20).returncode, 0)
            work = tempfile.mkdtemp(prefix="installed-", dir=self.tmp)
            # A new game from the menu, the script coming through standard input.
            p = run(["veltrane", "--headless", "--script", "-", "--dump", "dump.json"], input="Z 1\n- 3\n", cwd=work,
                    env=dict(scratch_env(os.path.join(work, "home")), PATH="/usr/games:/usr/bin:/bin"), timeout=60)
            self.assertEqual(p.returncode, 0, p.stderr)
            with open(os.path.join(work, "dump.json")) as f:
                self.assertEqual(json.load(f)["scene"], "Map")
            self.assertTrue(os.path.isfile(os.path.join(work, "home/.config/veltrane/veltrane.ini")))
        finally:
            p = run(["apt-get", "remove", "-y", "-o", "DPkg::Lock::Timeout=300", "veltrane", "veltrane-data"],
                    timeout=600)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        for gone in ("/usr/games/veltrane", "/usr/bin/veltrane", "/usr/share/games/veltrane"):
            self.assertFalse(os.path.lexists(gone), gone)

    def dpkg_install(self):
        # Other installs on the machine hold dpkg's lock for a while; wait for it.
        deadline = time.monotonic() + 300
        while True:
            p = run(["dpkg", "-i", self.deb, self.data_deb], timeout=600)
            if p.returncode == 0 or "lock" not in p.stderr or time.monotonic() > deadline:
                return p
            time.sleep(5)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
