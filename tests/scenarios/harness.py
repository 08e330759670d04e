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
