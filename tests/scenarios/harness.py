"""Runs the game headless from scripts and reads what it leaves behind."""
import json
import os
import shutil
import struct
import subprocess
import tempfile


class Game:
    """A private copy of the executable (its settings file lives beside it),
    run with the real game directory as the working directory."""

    def __init__(self, exe, game_dir):
        self.game_dir = os.path.abspath(game_dir)
        self.tmp = tempfile.mkdtemp(prefix="veltrane-scenario-")
        self.exe = os.path.join(self.tmp, "veltrane")
        shutil.copy2(exe, self.exe)
        self.ini = os.path.join(self.tmp, "veltrane.ini")

    def path(self, name):
        return os.path.join(self.tmp, name)

    def run(self, script, extra=(), cwd=None, timeout=120):
        script_path = self.path("script.txt")
        with open(script_path, "w") as f:
            f.write(script)
        for name in ("sound.log", "dump.json"):
            if os.path.exists(self.path(name)):
                os.remove(self.path(name))
        cmd = [self.exe, "--headless", "--script", script_path,
               "--sound-log", self.path("sound.log"), "--dump", self.path("dump.json"), *extra]
        proc = subprocess.run(cmd, cwd=cwd or self.game_dir, capture_output=True, text=True, timeout=timeout)
        return proc

    def sounds(self):
        with open(self.path("sound.log")) as f:
            return [line.strip() for line in f if line.strip()]

    def dump(self, name="dump.json"):
        with open(self.path(name)) as f:
            return json.load(f)

    def ini_text(self):
        with open(self.ini) as f:
            return f.read()

    def close(self):
        shutil.rmtree(self.tmp, ignore_errors=True)


def read_bmp(path):
    """A 24-bit Windows bitmap as (width, height, rows of (r, g, b))."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"BM", path
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    assert bpp == 24, (path, bpp)
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        src = height - 1 - y if height > 0 else y
        base = offset + src * stride
        row = data[base:base + width * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * 3, 3)])
    return abs(width), abs(height), rows


def read_ground(path):
    """The ground layer of a map file as ground[x][y]."""
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == 24596 and data[:4] == b"FMF_", path
    cells = struct.unpack_from("<4096H", data, 20)
    return [[cells[64 * y + x] for y in range(64)] for x in range(64)]


def walk_keys(ground, start, goal_test):
    """Key names, one a frame, that walk the hero from start to a position
    for which goal_test(x, y) holds, stepping only where both points ahead
    are free (so no slide is ever needed)."""
    def blocks(px, py):
        if px < 0 or py < 0 or px >= 2048 or py >= 2048:
            return True
        return ground[px // 32][py // 32] < 256

    moves = {
        "Up": (0, -16, lambda x, y: [(x + 32, y + 16), (x + 48, y + 16)], lambda x, y: y < 32),
        "Down": (0, 16, lambda x, y: [(x + 32, y + 64), (x + 48, y + 64)], lambda x, y: y > 2016),
        "Left": (-16, 0, lambda x, y: [(x + 16, y + 32), (x + 16, y + 48)], lambda x, y: x < 32),
        "Right": (16, 0, lambda x, y: [(x + 64, y + 32), (x + 64, y + 48)], lambda x, y: x > 2016),
    }
    from collections import deque
    prev = {start: None}
    queue = deque([start])
    while queue:
        pos = queue.popleft()
        if goal_test(*pos):
            keys = []
            while prev[pos] is not None:
                pos, key = prev[pos]
                keys.append(key)
            return keys[::-1]
        x, y = pos
        for key, (dx, dy, ahead, bound) in moves.items():
            if bound(x, y) or any(blocks(px, py) for px, py in ahead(x, y)):
                continue
            nxt = (x + dx, y + dy)
            if nxt not in prev:
                prev[nxt] = (pos, key)
                queue.append(nxt)
    raise AssertionError("no way to the goal")


def keys_script(keys, extra=""):
    """Run-length script lines for a list of per-frame key names."""
    lines = []
    for key in keys:
        name = key + extra
        if lines and lines[-1][0] == name:
            lines[-1][1] += 1
        else:
            lines.append([name, 1])
    return "".join(f"{name} {count}\n" for name, count in lines)


def private_game_dir(game_dir, into):
    """A working directory that sees every file of the game directory (as
    links) but keeps the save files a run writes to itself."""
    os.makedirs(into, exist_ok=True)
    for name in os.listdir(game_dir):
        if name.startswith("SaveData") or name.endswith(".ini"):
            continue
        os.symlink(os.path.join(game_dir, name), os.path.join(into, name))
    return into



def scratch_game_dir(game_dir, prefix):
    """A fresh temporary folder that sees the game's data files (as links) but
    none of the player's files: no saves, no settings, no captures, and not
    the executable (runs name it themselves)."""
    into = tempfile.mkdtemp(prefix=prefix)
    for name in os.listdir(game_dir):
        if name.startswith("SaveData") or name in ("veltrane", "veltrane.ini", "captures"):
            continue
        os.symlink(os.path.join(os.path.abspath(game_dir), name), os.path.join(into, name))
    return into

PLAYER_FIELDS = ["level", "max_hp", "max_base_attack", "max_base_defence", "hp", "base_attack",
                 "base_defence", "experience", "gold", "map", "x", "y", "dir", "weapon", "shield",
                 "armour", "ring", "item", "spare", "attack", "defence"]


def save_file_text(player, owned=None, flags=None):
    """A save file as the game writes it: the 21 hero fields, owned/equipped of
    every table row (weapons, armour, shields, rings: 8 rows; items: 44), then
    100 story flags. owned maps (table, row) -> 1 for rows to mark owned;
    row 0 of every table and every ring are owned, as at the start of a game."""
    base = {"level": 0, "max_hp": 20, "max_base_attack": 10, "max_base_defence": 10, "hp": 20,
            "base_attack": 10, "base_defence": 10, "experience": 0, "gold": 2000, "map": 1,
            "x": 992, "y": 256, "dir": 6, "weapon": 0, "shield": 0, "armour": 0, "ring": 0,
            "item": 0, "spare": 0, "attack": 5, "defence": 5}
    base.update(player)
    text = " ".join("%06d" % base[k] for k in PLAYER_FIELDS)
    owned = owned or {}
    for table, rows in (("weapon", 8), ("armour", 8), ("shield", 8), ("ring", 8), ("item", 44)):
        for r in range(rows):
            own = 1 if r == 0 or (table == "ring" and r <= 5) or owned.get((table, r)) else 0
            text += " %06d %06d" % (own, 1 if r == 0 else 0)
    flags = flags or {}
    for i in range(100):
        text += " %08d" % flags.get(i, 0)
    return text
