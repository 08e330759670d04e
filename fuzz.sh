#!/usr/bin/env bash
# Fuzzes the game's readers for as long as asked:
#   ./fuzz.sh [SECONDS [TARGET...]]     (default: 60 seconds each, every target)
# Targets: save map picture settings script. Builds the sanitizer tree first
# (build/sanitize). Each target keeps its growing corpus in build/fuzz/TARGET;
# an input that crashes it is written to tests/fuzz/crashes/TARGET/, where the
# test suite replays it from then on: commit it with the fix.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save map picture settings script)
"$top/scripts/build.sh" >/dev/null
"$top/scripts/build_sanitized.sh" >/dev/null
status=0
for name in "${targets[@]}"; do
  echo "== $name: $seconds s"
  mkdir -p "$top/build/fuzz/$name"
  "$top/tests/fuzz/run.sh" "$top/build/sanitize/tests/fuzz_$name" "$name" "$top/build/game" \
    "-max_total_time=$seconds" "$top/build/fuzz/$name" "$top/tests/fuzz/crashes/$name/" || status=1
done
exit $status
