#!/usr/bin/env python3
"""soundcheck's rules on small made-up effects: a clean chime passes; an
effect with a DC offset, one whose channels cancel in mono, and a refusal
or a knock louder than decide are each rejected for exactly that reason."""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def write(path, left, right):
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<hh", round(l * 32767), round(r * 32767)) for l, r in zip(left, right))
        w.writeframes(frames)


def chime(freq, seconds=0.3, peak=0.5, decay=0.06, offset=0.0, shape=math.sin):
    """A struck tone that dies away to rest; offset rides under the envelope."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.002) * math.exp(-t / decay)
        out.append(peak * env * (shape(2 * math.pi * freq * t) + offset) / (1 + abs(offset)))
    return out


def square(x):
    return 1.0 if math.sin(x) >= 0 else -1.0


# number, name, left, right, the reason it must fail (None: must pass)
CASES = [
    (1, "decide", lambda: chime(880), lambda: chime(880), None),
    (2, "offset", lambda: chime(660, offset=0.6), lambda: chime(660, offset=0.6), "DC offset"),
    (3, "antiphase", lambda: chime(550), lambda: [-0.9 * v for v in chime(550)], "not mono-compatible"),
    (7, "refused", lambda: chime(110, shape=square), lambda: chime(110, shape=square),
     "must be quieter than se 1"),
    (22, "knock", lambda: chime(120), lambda: chime(120), "must be quieter than se 1"),
]


def main():
    soundcheck = sys.argv[1]
    work = tempfile.mkdtemp(prefix="veltrane-soundcheck-")
    with open(os.path.join(work, "sounds.list"), "w") as f:
        for number, name, left, right, _ in CASES:
            write(os.path.join(work, name + ".wav"), left(), right())
            f.write("se %d %s.wav %s 0.1 1.0 effect\n" % (number, name, name))
    run = subprocess.run([soundcheck, "check", work, os.path.join(work, "sounds.list")], capture_output=True, text=True)
    print(run.stdout)
    failures = [line.strip() for line in run.stdout.splitlines() if line.strip().startswith("FAIL")]
    problems = []
    for number, name, _, _, reason in CASES:
        mine = [line for line in failures if line.startswith("FAIL se %d %s.wav:" % (number, name))]
        if reason is None and mine:
            problems.append("%s must pass, got %s" % (name, mine))
        if reason is not None and (len(mine) != 1 or reason not in mine[0]):
            problems.append("%s must fail only for %r, got %s" % (name, reason, mine))
    if run.returncode != 1:
        problems.append("soundcheck check exited %d, expected 1" % run.returncode)
    for line in problems:
        print("FAIL", line)
    if not problems:
        for entry in os.listdir(work):
            os.remove(os.path.join(work, entry))
        os.rmdir(work)
        print("soundcheck rejects the offset, the cancelling channels, the loud refusal and knock, and passes the chime")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
