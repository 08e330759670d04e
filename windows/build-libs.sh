#!/usr/bin/env bash
# The libraries of the Windows build (scripts/cross-libs.sh windows); prints their prefix.
exec "$(cd "$(dirname "$0")/.." && pwd)/scripts/cross-libs.sh" windows "$@"
