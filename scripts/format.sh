#!/usr/bin/env bash
# Formats the C++ sources of the game, its tests and its tools with
# clang-format (the house style is .clang-format; the art and sound tools
# have their own beside them).
#   scripts/format.sh           formats the files in place
#   scripts/format.sh --check   changes nothing; fails and shows the
#                               difference when a file is not formatted
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cf=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format)}
cd "$top"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
                       2>/dev/null || find src tests tools -name '*.cpp' -o -name '*.h')
if [ "${1:-}" != "--check" ]; then
  "$cf" -i "${files[@]}"
  exit 0
fi
# One run over every file; only when it finds a stray file is each shown.
if "$cf" --dry-run --Werror "${files[@]}" 2>/dev/null; then
  echo "format: ${#files[@]} files formatted as the house style wants"
  exit 0
fi
bad=0
diff_out=$(mktemp)
trap 'rm -f "$diff_out"' EXIT
for f in "${files[@]}"; do
  if ! "$cf" "$f" | diff -u --label "$f" --label "$f (formatted)" "$f" - >"$diff_out" 2>&1; then
    cat "$diff_out"
    bad=$((bad + 1))
  fi
done
if [ $bad -gt 0 ]; then
  echo "format: $bad file(s) differ from the house formatting; scripts/format.sh formats them" >&2
  exit 1
fi
echo "format: ${#files[@]} files formatted as the house style wants"
