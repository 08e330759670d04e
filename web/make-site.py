#!/usr/bin/env python3
"""Lays out the browser build's site from the built game (veltrane.js and
veltrane.wasm) and the desktop build's game directory:

- start.HASH.pack: the files the title needs (web/start-files.txt) and the two
  Japanese fonts cut down to the characters the game can show;
- later.HASH.pack: every other data file but the music, fetched right after;
- music/HASH.mp3: each music piece (tools/sound/sounds.list), fetched the
  first time the game plays it;
- veltrane.HASH.js and veltrane.HASH.wasm, and index.html naming them all.

A pack is the files one after the other, uncompressed, so the web server's
compression works on them; the page holds where each file lies in it. Every
name but index.html carries a hash of the content, so those files can be
cached for good. Compressible files also get a gzip copy (FILE.gz) that the
server sends to browsers that take it. Prints what it wrote and writes
sizes.json (for web.sh and the benchmark)."""
import argparse
import base64
import fnmatch
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

from fontTools.ttLib import TTFont

FONTS = [
    '/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf',
    '/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf',
]
GAME_DIR = '/game'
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


def subset_fonts(top, work):
    """The fonts cut down to the game's characters: [(path in the page, bytes)]."""
    unicodes = ','.join('%04X' % ord(c) for c in sorted(characters(top)))
    out = []
    for font in FONTS:
        cut = os.path.join(work, os.path.basename(font))
        # Outlines and hinting are kept as they are, so text looks as on the desktop.
        subprocess.run([sys.executable, '-m', 'fontTools.subset', font, '--unicodes=' + unicodes,
                        '--output-file=' + cut, '--name-IDs=*', '--notdef-outline', '--layout-features=*'],
                       check=True)
        missing = sorted(catalogue_characters(top) - set(chr(c) for c in TTFont(cut).getBestCmap()))
        if missing:
            # A language's text would show gaps in the page (the desktop has the whole font).
            sys.exit('make-site: %s lacks characters of the catalogues: %s' %
                     (os.path.basename(font), ' '.join('U+%04X' % ord(c) for c in missing)))
        with open(cut, 'rb') as f:
            out.append((font, f.read()))
    return out


def catalogue_characters(top):
    """Every character the languages' catalogues (assets/lang/*.po) hold, but line ends and tabs."""
    found = set()
    folder = os.path.join(top, 'assets', 'lang')
    for name in os.listdir(folder):
        if name.endswith('.po'):
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                found.update(c for c in f.read() if ord(c) >= 0x20)
    return found


def patterns(path):
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith('#')]


def music_names(sounds_list):
    names = set()
    with open(sounds_list, encoding='utf-8') as f:
        for line in f:
            words = line.split()
            if len(words) >= 3 and words[0] == 'bgm':
                names.add(words[2])
    return names


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def write(site, name, data, sizes, key):
    """Writes one file of the site (and its gzip copy when that is smaller);
    notes its size as sent uncompressed and compressed."""
    path = os.path.join(site, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    sent = len(data)
    if len(packed) < len(data) * 0.95:
        with open(path + '.gz', 'wb') as f:
            f.write(packed)
        sent = len(packed)
    entry = {'url': name, 'size': len(data), 'gz': sent}
    if key:
        sizes[key] = entry
    return entry


def pack(files):
    """The files one after the other: (bytes, [[path, offset, size]])."""
    blob = bytearray()
    table = []
    for path, data in files:
        table.append([path, len(blob), len(data)])
        blob += data
    return bytes(blob), table


def read_bmp(path):
    """A 24-bit Windows bitmap as (width, height, rows of RGB bytes, top first)."""
    with open(path, 'rb') as f:
        d = f.read()
    offset, = struct.unpack_from('<I', d, 10)
    w, h = struct.unpack_from('<ii', d, 18)
    bits, = struct.unpack_from('<H', d, 28)
    if bits != 24:
        raise ValueError('%s: not a 24-bit bitmap' % path)
    stride = (w * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(h)):
        src = offset + stride * (abs(h) - 1 - y if h > 0 else y)
        bgr = d[src:src + w * 3]
        rgb = bytearray(w * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return w, abs(h), rows


def png(w, h, rows):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    raw = b''.join(b'\0' + r for r in rows)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def loading_art(bmp, factor=4):
    """The title picture at a quarter of its size, as a PNG: the loading
    screen shows it softly scaled up while the game arrives."""
    w, h, rows = read_bmp(bmp)
    sw, sh = w // factor, h // factor
    small = []
    for y in range(sh):
        out = bytearray(sw * 3)
        for x in range(sw):
            for c in range(3):
                total = 0
                for dy in range(factor):
                    row = rows[y * factor + dy]
                    for dx in range(factor):
                        total += row[(x * factor + dx) * 3 + c]
                out[x * 3 + c] = total // (factor * factor)
        small.append(bytes(out))
    return png(sw, sh, small)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--game', required=True, help="the desktop build's game directory")
    ap.add_argument('--top', required=True, help='the source tree')
    ap.add_argument('--js', required=True)
    ap.add_argument('--wasm', required=True)
    ap.add_argument('--site', required=True, help='the directory to lay the site out in (replaced)')
    a = ap.parse_args()
    web = os.path.join(a.top, 'web')
    start_patterns = patterns(os.path.join(web, 'start-files.txt'))
    music = music_names(os.path.join(a.top, 'tools', 'sound', 'sounds.list'))

    start, later, fetched = [], [], []
    for folder, dirs, files in os.walk(a.game):
        dirs.sort()
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), a.game)
            if NOT_DATA.match(name):
                continue
            with open(os.path.join(a.game, rel), 'rb') as f:
                data = f.read()
            path = GAME_DIR + '/' + rel
            if rel in music:
                fetched.append((path, data))
            elif any(fnmatch.fnmatchcase(rel, p) for p in start_patterns):
                start.append((path, data))
            else:
                later.append((path, data))
    if not start:
        sys.exit('make-site: none of the files of web/start-files.txt is in %s' % a.game)
    with tempfile.TemporaryDirectory(prefix='veltrane-fonts-') as work:
        start += subset_fonts(a.top, work)

    site = a.site
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)
    sizes = {}
    manifest = {'fetched': {}}
    for part, files in (('start', start), ('later', later)):
        blob, table = pack(files)
        entry = write(site, '%s.%s.pack' % (part, digest(blob)), blob, sizes, part)
        manifest[part] = dict(entry, files=table)
    music_sent = 0
    for path, data in fetched:
        entry = write(site, 'music/%s.mp3' % digest(data), data, {}, None)
        manifest['fetched'][path] = {'url': entry['url'], 'size': entry['size']}
        music_sent += entry['gz']
    sizes['music'] = {'size': sum(len(d) for _, d in fetched), 'gz': music_sent, 'files': len(fetched)}
    for kind, source in (('js', a.js), ('wasm', a.wasm)):
        with open(source, 'rb') as f:
            data = f.read()
        manifest[kind] = write(site, 'veltrane.%s.%s' % (digest(data), kind), data, sizes, kind)

    art = os.path.join(a.game, 'Title_bg0')
    art_uri = 'none'
    if os.path.exists(art):
        art_uri = 'data:image/png;base64,' + base64.b64encode(loading_art(art)).decode()
    with open(os.path.join(web, 'index.html'), encoding='utf-8') as f:
        page = f.read()
    for key, value in (('@WASM@', manifest['wasm']['url']), ('@START@', manifest['start']['url']),
                       ('@JS@', manifest['js']['url']), ('@ART@', art_uri),
                       ('@SITE@', json.dumps(manifest, ensure_ascii=False, separators=(',', ':')))):
        if key not in page:
            sys.exit('make-site: index.html lacks %s' % key)
        page = page.replace(key, value)
    write(site, 'index.html', page.encode('utf-8'), sizes, 'html')
    with open(os.path.join(os.path.dirname(os.path.abspath(site)), 'sizes.json'), 'w') as f:
        json.dump(sizes, f, indent=1)


if __name__ == '__main__':
    main()
