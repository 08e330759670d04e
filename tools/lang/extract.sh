#!/usr/bin/env bash
# Writes the texts marked in the game's code (N_, Tr, TrFormat) and the words
# the art tool draws into pictures (N_ in tools/artgen) to a PO template:
# extract.sh SOURCE_DIR OUTPUT.pot. The build runs it to check the
# catalogues against the code; update_catalogues.sh to refresh them.
set -euo pipefail
src=$1
out=$2
cd "$src"
find src tools/artgen -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$out.files"
xgettext --from-code=UTF-8 --language=C++ -k -kN_ -kTr -kTrFormat --add-comments --add-location=file \
  --sort-by-file --no-wrap --package-name=Veltrane -f "$out.files" -o "$out"
rm -f "$out.files"
