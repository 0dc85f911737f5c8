#!/usr/bin/env bash
# Plays animated scenes of the pack through the frames tool: a scene that stands about its own
# centre with no size of its own (the runner's lion) is drawn, and a name it lacks is refused.
set -u
frames=$1
. "$(dirname "$0")/expect_lib.sh"

lion=game/lion_run/lion/lion.csb
for name in diam Lari terbang; do
    "$frames" "$lion" "$name" "$work/$name.png" 0 0.2 0.4 2>"$work/err"
    expect "$name plays" "0 " "$? $(cat "$work/err")"
    expect "$name is a picture" "PNG" "$(head -c 4 "$work/$name.png" 2>/dev/null | tail -c 3)"
done

"$frames" "$lion" lompat "$work/x.png" 0 2>"$work/err"
expect "an unknown animation exits 1" "1" "$?"
expect "and says so" "lirasena-frames: $lion has no animation lompat" "$(cat "$work/err")"

"$frames" no/such.csb diam "$work/x.png" 0 2>"$work/err"
expect "a missing file exits 1" "1" "$?"

[ "$failures" -eq 0 ] && echo "frames: all passed"
exit "$failures"
