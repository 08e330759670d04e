#!/usr/bin/env bash
# The libraries of the browser build (scripts/cross-libs.sh web); prints their prefix.
exec "$(cd "$(dirname "$0")/.." && pwd)/scripts/cross-libs.sh" web "$@"
