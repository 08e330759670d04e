#!/usr/bin/env bash
# Runs one fuzz target over its seeds for a fixed number of runs (the
# regression check of the test suite), or for a time (fuzz.sh).
# The inputs: the seeds kept under tests/fuzz/seeds/NAME, real files of the
# game (maps, pictures, saves, settings and scripts the suite uses), and every
# crashing input found so far, kept under tests/fuzz/crashes/NAME: each of
# those is run first and must no longer crash.
# usage: run.sh FUZZ_EXE NAME GAME_DIR RUNS|-max_total_time=SECONDS [CORPUS_DIR [CRASH_DIR]]
set -uo pipefail
exe=$1 name=$2 game_dir=$3 amount=$4
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$exe" ]; then
  echo "no fuzz target at $exe (scripts/build_sanitized.sh makes it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
corpus=${5:-$work/corpus}
crashes=${6:-$work/}
mkdir -p "$corpus" "$work/real" "$here/crashes/$name"
case $name in
  save) cp "$here/../data/save/"*.csv "$work/real/" ;;
  map) cp "$game_dir/map001.fmf" "$game_dir/map004.fmf" "$work/real/" ;;
  picture) cp "$game_dir/res/ImageList_window.bmp" "$game_dir/res/ImageList_tile.bmp" "$work/real/" ;;
esac
case $amount in
  -*) limit=("$amount") ;;
  *) limit=(-runs="$amount" -seed=1) ;;
esac
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
"$exe" "${limit[@]}" -max_len=131072 -artifact_prefix="$crashes" -print_final_stats=1 \
  "$corpus" "$here/crashes/$name" "$here/seeds/$name" "$work/real" 2>"$work/log"
status=$?
grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|runtime error|SUMMARY|Test unit written' "$work/log"
if [ $status -ne 0 ]; then
  tail -60 "$work/log"
fi
exit $status
