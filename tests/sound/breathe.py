#!/usr/bin/env python3
"""musicloop breathe on a small piece: the notes, their times and the loop
length stay as written; velocities swell towards two thirds of each phrase
and ease off at its start and end; melodic channels get an expression curve
within the depth, the drums none."""
import os
import subprocess
import sys
import tempfile

PIECE = """X:1
T:breathe fixture
M:4/4
L:1/4
Q:1/4=120
K:C
V:1
%%MIDI program 48
%%MIDI beat 80 80 80 1
C D E F | G A B c | c B A G | F E D C | C D E F | G A B c | c B A G | F E D C |
V:2
%%MIDI channel 10
%%MIDI beat 80 80 80 1
[K:C] C, C, C, C, | C, C, C, C, | C, C, C, C, | C, C, C, C, | C, C, C, C, | C, C, C, C, | C, C, C, C, | C, C, C, C, |
"""
DEPTH = 0.4
BARS = 4


def var(data, pos):
    value = 0
    while True:
        c = data[pos]
        pos += 1
        value = (value << 7) | (c & 0x7F)
        if not c & 0x80:
            return value, pos


def events(path):
    """(tick, status, data bytes) of every channel event in every track."""
    data = open(path, "rb").read()
    division = int.from_bytes(data[12:14], "big")
    pos = 8 + int.from_bytes(data[4:8], "big")
    found = []
    while pos < len(data):
        end = pos + 8 + int.from_bytes(data[pos + 4:pos + 8], "big")
        p, tick, status = pos + 8, 0, 0
        while p < end:
            delta, p = var(data, p)
            tick += delta
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                length, q = var(data, p + 1)
                p = q + length
            elif status in (0xF0, 0xF7):
                length, p = var(data, p)
                p += length
            else:
                n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                found.append((tick, status, tuple(data[p:p + n])))
                p += n
        pos = end
    return division, found


def notes(evs):
    return sorted((t, s & 0x0F, d[0]) for t, s, d in evs if s & 0xF0 == 0x90 and d[1] > 0)


def main():
    musicloop = sys.argv[1]
    work = tempfile.mkdtemp(prefix="veltrane-breathe-")
    abc, mid, shaped = (os.path.join(work, n) for n in ("piece.abc", "piece.mid", "shaped.mid"))
    open(abc, "w").write(PIECE)
    subprocess.run(["abc2midi", abc, "-o", mid, "-silent"], check=True, capture_output=True)
    subprocess.run([musicloop, "breathe", mid, shaped, str(BARS), str(DEPTH)], check=True)
    loops = [subprocess.run([musicloop, "extend", m, os.path.join(work, "x.mid"), "1"], check=True,
                            capture_output=True, text=True).stdout.strip() for m in (mid, shaped)]
    division, before = events(mid)
    _, after = events(shaped)
    problems = []
    if loops[0] != loops[1]:
        problems.append("the loop length changed: %s -> %s samples" % tuple(loops))
    if notes(before) != notes(after):
        problems.append("the notes or their times changed")
    phrase = division * 4 * BARS
    velocity = {}
    for t, s, d in after:
        if s & 0xF0 == 0x90 and d[1] > 0:
            velocity.setdefault(s & 0x0F, {})[t] = d[1]
    for channel, swing in ((0, DEPTH), (9, DEPTH / 2)):
        v = velocity.get(channel, {})
        # abc2midi strikes each note a tick or so after its beat
        start = [v[t] for t in v if t % phrase < 10]                              # phrase starts: eased off
        crest = [v[t] for t in v if abs(t % phrase - phrase * 0.625) < 10]        # near two thirds: swelled
        low, high = 80 * (1 - swing / 2), 80 * (1 + swing / 2 * 0.99)
        if not start or not crest or max(start) > low + 3 or min(crest) < high - 3:
            problems.append("channel %d: phrase starts %s (want <= %.0f), crests %s (want >= %.0f)"
                            % (channel + 1, start, low + 3, crest, high - 3))
        if any(abs(x - 80) > 80 * swing / 2 + 3 for x in v.values()):
            problems.append("channel %d: a velocity swings further than the depth" % (channel + 1))
    expression = {}
    for t, s, d in after:
        if s & 0xF0 == 0xB0 and d[0] == 11:
            expression.setdefault(s & 0x0F, []).append((t, d[1]))
    curve = [value for _, value in expression.get(0, [])]
    if not curve or min(curve) < round(127 * (1 - DEPTH)) or max(curve) != 127:
        problems.append("the strings' expression curve runs %s..%s, want %d..127"
                        % (min(curve, default=None), max(curve, default=None), round(127 * (1 - DEPTH))))
    elif dict(expression[0]).get(0) != round(127 * (1 - DEPTH)):
        problems.append("the expression does not start the loop at the phrase's quiet point")
    if 9 in expression:
        problems.append("the drums got an expression curve")
    for line in problems:
        print("FAIL", line)
    if not problems:
        print("notes and loop kept; phrases swell and ease off; expression on the strings only")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
