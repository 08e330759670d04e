#!/usr/bin/env bash
# After texts change in the code: rewrites assets/lang/original.po from the
# code and merges the changes into every other language's catalogue. New
# texts come in untranslated, changed ones fuzzy: the build refuses them
# until a translator has dealt with each.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
lang=$top/assets/lang
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$top/tools/lang/extract.sh" "$top" "$tmp/texts.pot"
# The template with a header of our own in place of the one xgettext writes.
{
  printf 'msgid ""\nmsgstr ""\n'
  printf '"%s\\n"\n' "Project-Id-Version: Veltrane" "PO-Revision-Date: 2026-12-16 00:00+0000" \
    "Last-Translator: Veltrane developers" "Language-Team: Veltrane developers" "Language: ja" \
    "MIME-Version: 1.0" "Content-Type: text/plain; charset=UTF-8" "Content-Transfer-Encoding: 8bit"
  awk 'seen || /^$/ { seen = 1 } seen' "$tmp/texts.pot"
} > "$tmp/template.pot"
msgen --no-wrap "$tmp/template.pot" -o "$lang/original.po"
for po in "$lang"/*.po; do
  [ "$(basename "$po")" = original.po ] && continue
  msgmerge --quiet --no-wrap --update --backup=none "$po" "$tmp/template.pot"
done
