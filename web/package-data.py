#!/usr/bin/env python3
"""Packages the game's data for the page: every data file of the desktop
build's game directory, and the two Japanese fonts cut down to the characters
the game can show (those of the code and of every language's catalogue,
assets/lang/*.po), at the paths where the game looks for them. Writes the
emscripten data package (.data) and its loader (.js)."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

FONTS = [
    '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf',
    '/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf',
]
# Files of the game directory that are not data: the program, and what it writes.
NOT_DATA = re.compile(r'^(veltrane(\.ini)?|SaveData.*|.*\.tmp|.*\.log|.*\.json|.*\.txt)$')
# Besides the characters of the sources: ASCII, kana, Japanese punctuation and
# the full-width forms, so any name or number the game builds can be drawn.
RANGES = [(0x20, 0x7E), (0x3000, 0x303F), (0x3040, 0x30FF), (0xFF00, 0xFFEF)]


def characters(top):
    found = set()
    for root in ('src', 'assets'):
        for folder, _, files in os.walk(os.path.join(top, root)):
            for name in files:
                if not name.endswith(('.cpp', '.h', '.txt', '.abc', '.json', '.csv', '.map', '.po')):
                    continue
                with open(os.path.join(folder, name), encoding='utf-8', errors='ignore') as f:
                    found.update(c for c in f.read() if ord(c) > 0x7E)
    for lo, hi in RANGES:
        found.update(chr(c) for c in range(lo, hi + 1))
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--game', required=True)
    ap.add_argument('--top', required=True)
    ap.add_argument('--packager', required=True)
    ap.add_argument('--data', required=True)
    ap.add_argument('--js', required=True)
    a = ap.parse_args()

    args = []
    for folder, _, files in os.walk(a.game):
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), a.game)
            if NOT_DATA.match(os.path.basename(rel)):
                continue
            args += ['--preload', '%s@/game/%s' % (os.path.join(a.game, rel), rel)]
    if not args:
        sys.exit('package-data: no data files in %s' % a.game)

    with tempfile.TemporaryDirectory(prefix='veltrane-fonts-') as work:
        unicodes = ','.join('%04X' % ord(c) for c in sorted(characters(a.top)))
        for font in FONTS:
            out = os.path.join(work, os.path.basename(font))
            # Outlines and hinting are kept as they are, so text looks as on the desktop.
            subprocess.run([sys.executable, '-m', 'fontTools.subset', font, '--unicodes=' + unicodes,
                            '--output-file=' + out, '--name-IDs=*', '--notdef-outline',
                            '--layout-features=*'], check=True)
            args += ['--preload', '%s@%s' % (out, font)]
        subprocess.run([sys.executable, a.packager, a.data] + args +
                       ['--js-output=' + a.js, '--no-node', '--lz4'], check=True)


if __name__ == '__main__':
    main()
