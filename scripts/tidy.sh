#!/usr/bin/env bash
# clang-tidy over our own sources with the checks of .clang-tidy; fails on any warning.
#   scripts/tidy.sh [--jobs N] [PATH-REGEX]
# The default regex takes the engine, the scenes, the programs, the packer and the tests; the
# compile commands come from the release build (configured here if it is not yet).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
if [ "${1:-}" = --jobs ]; then
    jobs=$2
    shift 2
fi
files=${1:-'/(src|programs|packer|tests)/'}
[ -f build/compile_commands.json ] || cmake --preset release >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
run-clang-tidy -p build -j "$jobs" -quiet "$files" >"$log" 2>&1 || true
# Each warning once (a header's comes with every file that includes it), without the colours
# the runner asks for.
warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' |
    sort -u || true)
echo "tidy: $(grep -c '^clang-tidy' "$log") files in $((SECONDS - start)) s"
if [ -n "$warnings" ]; then
    echo "$warnings"
    echo "tidy: $(grep -c . <<<"$warnings") warnings"
    exit 1
fi
