"""Checks a screenshot of the title screen: the 640 x 480 title picture must
fill PLACE (left, top, width, height) of the shot, nearest-neighbour scaled,
with pure black everywhere else, and the title menu drawn over it.

usage: shot_check.py SHOT.bmp TITLE_BG WIDTH HEIGHT LEFT TOP PW PH [TOLERANCE]

TOLERANCE is the largest difference allowed per colour channel (a 16-bit
display keeps 5 or 6 bits a channel)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from harness import read_bmp  # noqa: E402


def main():
    shot_path, bg_path = sys.argv[1], sys.argv[2]
    width, height, left, top, pw, ph = (int(v) for v in sys.argv[3:9])
    tolerance = int(sys.argv[9]) if len(sys.argv) > 9 else 0
    w, h, shot = read_bmp(shot_path)
    _, _, bg = read_bmp(bg_path)
    assert (w, h) == (width, height), ("shot size", w, h)

    def near(a, b):
        return all(abs(a[i] - b[i]) <= tolerance for i in range(3))

    def source(x, y):
        return bg[(y - top) * 480 // ph][(x - left) * 640 // pw]

    # Black bars: every pixel outside the picture.
    for y in range(h):
        row = shot[y]
        inside_row = top <= y < top + ph
        for x in (range(w) if not inside_row else list(range(0, left)) + list(range(left + pw, w))):
            assert row[x] == (0, 0, 0), ("not black outside the picture", x, y, row[x])

    # The picture outside the menu, sampled on a grid, pixel for pixel.
    def in_menu(x, y):
        px, py = (x - left) * 640 // pw, (y - top) * 480 // ph
        return 228 <= px < 412 and 348 <= py < 476

    bad = []
    step = max(1, min(pw, ph) // 97)
    for y in range(top, top + ph, step):
        for x in range(left, left + pw, step):
            if not in_menu(x, y) and not near(shot[y][x], source(x, y)):
                bad.append((x, y, shot[y][x], source(x, y)))
    # The picture's own edges land on the place's edges.
    for x, y in [(left, top), (left + pw - 1, top), (left, top + ph - 1), (left + pw - 1, top + ph - 1)]:
        if not near(shot[y][x], source(x, y)):
            bad.append(("corner", x, y, shot[y][x], source(x, y)))
    assert not bad, ("picture differs", len(bad), bad[:5])

    # The menu window is drawn over the picture.
    changed = total = 0
    for py in range(362, 462, 4):
        for px in range(242, 398, 4):
            x, y = left + px * pw // 640, top + py * ph // 480
            total += 1
            changed += not near(shot[y][x], bg[py][px])
    assert changed > total * 0.9, ("menu frame missing", changed, total)
    print(f"title shot ok: {w}x{h}, picture {pw}x{ph} at {left},{top}")


main()
