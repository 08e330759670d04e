#!/usr/bin/env python3
"""Checks the game's message catalogues against each other and against the
texts marked in the code. Exits 1 and names every fault when one is found.

  check_catalogues.py EXTRACTED.pot ORIGINAL.po CODE=LANG.po...

- ORIGINAL.po holds exactly the texts extracted from the code, each as its
  own translation, none fuzzy.
- Each language holds every text of ORIGINAL.po, translated, none fuzzy, and
  no text the game no longer has.
- A translation has the same placeholders ({item}, {minute:02}) as its text.
- English holds no Japanese characters; Japanese no English words but the
  few the game's Japanese uses (ALLOWED_ENGLISH).
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po  # noqa: E402

PLACEHOLDER = re.compile(r'\{([A-Za-z_]+)(?::0[1-9])?\}')
JAPANESE = re.compile('[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]')
ENGLISH_WORD = re.compile(r'[A-Za-z]+')
# Words a Japanese game writes in Latin letters: the game's name, the level,
# the gold coin, the F of a function key.
ALLOWED_ENGLISH = {'Veltrane', 'LV', 'G', 'F'}


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def show(text):
    return text.replace('\n', '\\n')


def check_language(code, path, original, faults):
    entries = po.messages(path)
    by_key = {}
    for e in entries:
        if e.key in by_key:
            faults.append('%s:%d: %s given twice' % (path, e.line, show(e.msgid)))
        by_key[e.key] = e
    translated = 0
    for key, o in original.items():
        e = by_key.get(key)
        if e is None:
            faults.append('%s: missing: "%s"' % (path, show(o.msgid)))
            continue
        if 'fuzzy' in e.flags:
            faults.append('%s:%d: fuzzy: "%s"' % (path, e.line, show(e.msgid)))
            continue
        if not e.msgstr:
            faults.append('%s:%d: untranslated: "%s"' % (path, e.line, show(e.msgid)))
            continue
        translated += 1
        if placeholders(e.msgstr) != placeholders(e.msgid):
            faults.append('%s:%d: placeholders %s in the translation of "%s" (it has %s)' %
                          (path, e.line, placeholders(e.msgstr), show(e.msgid), placeholders(e.msgid)))
        if code == 'en' and JAPANESE.search(e.msgstr):
            faults.append('%s:%d: Japanese in English: "%s"' % (path, e.line, show(e.msgstr)))
        if code == 'ja':
            words = set(ENGLISH_WORD.findall(PLACEHOLDER.sub('', e.msgstr))) - ALLOWED_ENGLISH
            if words:
                faults.append('%s:%d: English words %s in Japanese: "%s"' %
                              (path, e.line, sorted(words), show(e.msgstr)))
    for key, e in by_key.items():
        if key not in original:
            faults.append('%s:%d: a text the game does not have: "%s"' % (path, e.line, show(e.msgid)))
    print('%s: %d of %d messages translated' % (code, translated, len(original)))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    extracted_path, original_path = argv[0], argv[1]
    faults = []
    extracted = {e.key for e in po.messages(extracted_path)}
    original = {}
    for e in po.messages(original_path):
        original[e.key] = e
        if e.msgstr != e.msgid or 'fuzzy' in e.flags:
            faults.append('%s:%d: the original text must be its own translation: "%s"' %
                          (original_path, e.line, show(e.msgid)))
    for key in sorted(extracted - original.keys(), key=str):
        faults.append('%s: a text of the code is missing: "%s"' % (original_path, show(key[1])))
    for key in sorted(original.keys() - extracted, key=str):
        faults.append('%s: a text the code no longer has: "%s"' % (original_path, show(key[1])))
    for arg in argv[2:]:
        code, _, path = arg.partition('=')
        check_language(code, path, original, faults)
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
