"""The catalogue check of the build: the real catalogues pass it, and each
kind of fault in a small catalogue is found and named."""
import os
import subprocess
import sys
import tempfile
import unittest

TOP = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
CHECK = os.path.join(TOP, 'tools', 'lang', 'check_catalogues.py')
EXTRACT = os.path.join(TOP, 'tools', 'lang', 'extract.sh')
LANG = os.path.join(TOP, 'assets', 'lang')

HEADER = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'
TEXTS = [('店を出る', 'Leave', '店を出る'),
         ('{item}を手に入れた！', '{item} obtained!', '{item}を手に入れた！'),
         ('Long Sword', 'Long Sword', 'ロングソード')]


def po_text(pairs, flags=None):
    flags = flags or {}
    out = HEADER
    for msgid, msgstr in pairs:
        if msgid in flags:
            out += '#, %s\n' % flags[msgid]
        out += 'msgid "%s"\nmsgstr "%s"\n\n' % (msgid, msgstr)
    return out


class CatalogueChecks(unittest.TestCase):
    def run_check(self, original=None, en=None, ja=None, code=None):
        with tempfile.TemporaryDirectory() as d:
            files = {}
            for name, text in (('code.pot', code), ('original.po', original), ('en.po', en), ('ja.po', ja)):
                files[name] = os.path.join(d, name)
                with open(files[name], 'w', encoding='utf-8') as f:
                    f.write(text)
            p = subprocess.run([sys.executable, CHECK, files['code.pot'], files['original.po'],
                                'ja=' + files['ja.po'], 'en=' + files['en.po']],
                               capture_output=True, text=True)
            return p.returncode, p.stderr

    def good(self):
        return dict(code=po_text([(t[0], '') for t in TEXTS]),
                    original=po_text([(t[0], t[0]) for t in TEXTS]),
                    en=po_text([(t[0], t[1]) for t in TEXTS]),
                    ja=po_text([(t[0], t[2]) for t in TEXTS]))

    def test_the_games_catalogues_pass(self):
        with tempfile.TemporaryDirectory() as d:
            pot = os.path.join(d, 'texts.pot')
            subprocess.run([EXTRACT, TOP, pot], check=True)
            p = subprocess.run([sys.executable, CHECK, pot, os.path.join(LANG, 'original.po'),
                                'ja=' + os.path.join(LANG, 'ja.po'), 'en=' + os.path.join(LANG, 'en.po')],
                               capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn('en: ', p.stdout)
        for code in ('original', 'ja', 'en'):
            stats = subprocess.run(['msgfmt', '--check', '--statistics', '-o', os.devnull,
                                    os.path.join(LANG, code + '.po')], capture_output=True, text=True)
            self.assertEqual(stats.returncode, 0, stats.stderr)
            self.assertNotIn('untranslated', stats.stderr)
            self.assertNotIn('fuzzy', stats.stderr)

    def test_a_good_fixture_passes(self):
        code, err = self.run_check(**self.good())
        self.assertEqual(code, 0, err)

    def test_each_fault_is_found(self):
        en_pairs = [(t[0], t[1]) for t in TEXTS]
        ja_pairs = [(t[0], t[2]) for t in TEXTS]
        cases = [
            ('untranslated', dict(en=po_text([(TEXTS[0][0], '')] + en_pairs[1:])), 'untranslated'),
            ('fuzzy', dict(en=po_text(en_pairs, {TEXTS[0][0]: 'fuzzy'})), 'fuzzy'),
            ('missing', dict(ja=po_text(ja_pairs[:2])), 'missing'),
            ('placeholder lost', dict(en=po_text([en_pairs[0], (TEXTS[1][0], 'Obtained!'), en_pairs[2]])),
             'placeholders'),
            ('placeholder renamed', dict(ja=po_text([ja_pairs[0], (TEXTS[1][0], '{name}を手に入れた！'), ja_pairs[2]])),
             'placeholders'),
            ('Japanese in English', dict(en=po_text([(TEXTS[0][0], '店 Leave')] + en_pairs[1:])), 'Japanese'),
            ('full-width letters in English', dict(en=po_text([(TEXTS[0][0], 'ＨＰ')] + en_pairs[1:])), 'Japanese'),
            ('English in Japanese', dict(ja=po_text(ja_pairs[:2] + [(TEXTS[2][0], 'Long Sword')])), 'English'),
            ('a text the game lacks', dict(en=po_text(en_pairs + [('古い話', 'Old talk')])), 'does not have'),
            ('original not its own', dict(original=po_text([(TEXTS[0][0], 'Leave')] +
                                                           [(t[0], t[0]) for t in TEXTS[1:]])), 'own translation'),
            ('a text of the code missing', dict(code=po_text([(t[0], '') for t in TEXTS] + [('新しい', '')])),
             'code is missing'),
        ]
        for what, change, word in cases:
            with self.subTest(what):
                files = self.good()
                files.update(change)
                code, err = self.run_check(**files)
                self.assertEqual(code, 1, what)
                self.assertIn(word, err)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
