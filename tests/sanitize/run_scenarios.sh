#!/usr/bin/env bash
# Runs one scenario suite against the sanitizer build of the game (built by
# scripts/build_sanitized.sh), on the data of the ordinary build. Any report
# of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer fails it,
# whether or not the suite looked at the exit status.
# usage: run_scenarios.sh SANITIZED_EXE SUITE.py GAME_DIR
set -uo pipefail
exe=$1 suite=$2 game_dir=$3
if [ ! -x "$exe" ]; then
  echo "no sanitizer build at $exe (scripts/build_sanitized.sh makes it)"
  exit 77
fi
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export ASAN_OPTIONS="log_path=$reports/report:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$reports/report:print_stacktrace=1"
python3 "$suite" "$exe" "$game_dir"
status=$?
if compgen -G "$reports/report*" >/dev/null; then
  cat "$reports"/report*
  echo "sanitizer reports above"
  exit 1
fi
exit $status
