"""A small reader of gettext PO files as msgfmt and msgmerge write them:
entries separated by blank lines."""

import re

_ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', 'r': '\r'}


def _unquote(text):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise ValueError('not a quoted string: %r' % text)
    return re.sub(r'\\(.)', lambda m: _ESCAPES.get(m.group(1), m.group(1)), text[1:-1])


class Entry:
    def __init__(self, line):
        self.context = None
        self.msgid = None
        self.msgstr = None
        self.flags = set()
        self.line = line

    @property
    def key(self):
        return (self.context, self.msgid)


def read(path):
    """The entries of a PO file in order, the header (msgid "") included,
    obsolete (#~) entries left out."""
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    entries = []
    entry, field = None, None
    for n, raw in enumerate(lines + [''], 1):
        line = raw.strip()
        if not line:
            if entry is not None and entry.msgid is not None:
                if entry.msgstr is None:
                    raise ValueError('%s:%d: an entry without msgstr' % (path, entry.line))
                entries.append(entry)
            entry, field = None, None
            continue
        if line.startswith('#~'):
            continue
        if entry is None:
            entry = Entry(n)
        if line.startswith('#,'):
            entry.flags.update(f.strip() for f in line[2:].split(',') if f.strip())
            continue
        if line.startswith('#'):
            continue
        m = re.match(r'(msgctxt|msgid|msgstr|msgid_plural|msgstr\[\d+\])\s+(".*")$', line)
        if m:
            field = {'msgctxt': 'context', 'msgid': 'msgid', 'msgstr': 'msgstr'}.get(m.group(1))
            if field is None:
                raise ValueError('%s:%d: plural forms are not used by the game' % (path, n))
            if getattr(entry, field) is not None:
                raise ValueError('%s:%d: a second %s in one entry (a blank line missing?)' % (path, n, m.group(1)))
            setattr(entry, field, _unquote(m.group(2)))
            continue
        if line.startswith('"') and field:
            setattr(entry, field, getattr(entry, field) + _unquote(line))
            continue
        raise ValueError('%s:%d: cannot read %r' % (path, n, raw))
    return entries


def messages(path):
    """The messages of a PO file without its header."""
    return [e for e in read(path) if e.msgid != '' or e.context is not None]
