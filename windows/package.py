#!/usr/bin/env python3
"""Packs the Windows game: a folder Veltrane-VERSION beside the zip of the same
name, holding veltrane.exe, every data file of the desktop build's game
directory beside it (the game runs from its own folder: portable mode), the
two IPA fonts under fonts/ with their licence, README.txt (how to start, the
controls, the licence) and COPYING.txt. The zip's entries are sorted and
dated alike, so the same inputs give the same zip. Prints the zip's path."""
import argparse
import os
import re
import shutil
import sys
import zipfile

FONTS = [
    ('/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf', 'fonts/ipag.ttf'),
    ('/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf', 'fonts/ipam.ttf'),
    ('/usr/share/doc/fonts-ipafont-gothic/copyright', 'fonts/IPA-font-licence.txt'),
]
# Files of the game directory that are not data: the program, and what it writes.
NOT_DATA = re.compile(r'^(veltrane(\.ini)?|SaveData.*|.*\.tmp(\..*)?|.*\.log|.*\.json|.*\.txt)$')
ZIP_DATE = (2024, 1, 1, 0, 0, 0)


def section(markdown, title):
    """The text of one '## title' section of the README."""
    m = re.search(r'^## %s\n(.*?)(?=^## |\Z)' % re.escape(title), markdown, re.S | re.M)
    if not m:
        sys.exit('package: the README has no "%s" section' % title)
    return m.group(1).strip()


def crlf(text):
    return text.replace('\r\n', '\n').replace('\n', '\r\n').encode('utf-8')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--exe', required=True)
    ap.add_argument('--game', required=True)
    ap.add_argument('--top', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()

    cmake = open(os.path.join(a.top, 'CMakeLists.txt'), encoding='utf-8').read()
    version = re.search(r'^project\(Veltrane VERSION ([0-9.]+)', cmake, re.M).group(1)
    name = 'Veltrane-%s' % version
    files = {}  # path in the folder -> bytes
    files['veltrane.exe'] = open(a.exe, 'rb').read()
    for folder, dirs, names in os.walk(a.game):
        dirs[:] = sorted(d for d in dirs if d not in ('captures',))
        for n in names:
            rel = os.path.relpath(os.path.join(folder, n), a.game).replace(os.sep, '/')
            if NOT_DATA.match(n):
                continue
            files[rel] = open(os.path.join(folder, n), 'rb').read()
    if 'Title_bg0' not in files or 'map001.fmf' not in files:
        sys.exit('package: no game data in %s' % a.game)
    for src, dst in FONTS:
        files[dst] = open(src, 'rb').read()
    readme = open(os.path.join(a.top, 'README.md'), encoding='utf-8').read()
    files['README.txt'] = crlf(
        'Veltrane %s for Windows\n\n' % version
        + open(os.path.join(a.top, 'windows', 'README-windows.txt'), encoding='utf-8').read().strip()
        + '\n\n## Controls\n\n' + section(readme, 'Controls')
        + '\n\n## Licence\n\n' + section(readme, 'Licence') + '\n')
    files['COPYING.txt'] = crlf(open(os.path.join(a.top, 'COPYING'), encoding='utf-8').read())

    folder = os.path.join(a.out, name)
    shutil.rmtree(folder, ignore_errors=True)
    for rel, data in files.items():
        path = os.path.join(folder, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
    zip_path = os.path.join(a.out, name + '-win64.zip')
    tmp = zip_path + '.part'
    with zipfile.ZipFile(tmp, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for rel in sorted(files):
            info = zipfile.ZipInfo('%s/%s' % (name, rel), ZIP_DATE)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, files[rel])
    os.replace(tmp, zip_path)
    print(zip_path)


if __name__ == '__main__':
    main()
