#!/usr/bin/env bash
# Plays the script driver from scripts: its line format, the store, screenshots and its errors.
set -u
drive=$1
. "$(dirname "$0")/expect_lib.sh"

out=$(printf 'set coin 15\nset nama_user Budi Santoso\nset bs_bg_zz true\nwait 1.5\nget coin\nget nama_user\nget bs_bg_zz\nget never_written\n' |
      "$drive" --data "$work/a")
expect "values with their times" $'0.00\tvalue\tcoin\t15\n0.00\tvalue\tnama_user\tBudi Santoso\n0.00\tvalue\tbs_bg_zz\ttrue\n0.00\tvalue\tnever_written\t0' \
       "$(printf '%s\n' "$out" | sed 's/^1.50/0.00/')"
expect "time advances on the virtual clock" "1.50" "$(printf '%s\n' "$out" | head -n1 | cut -f1)"

# The store lies in --data and survives the run.
out=$(printf 'get coin\n' | "$drive" --data "$work/a")
expect "store kept across runs" $'0.00\tvalue\tcoin\t15' "$out"

printf 'shot %s\n' "$work/screen.png" | "$drive" --size 1600x720 --data "$work/b" >/dev/null 2>&1
expect "screenshot is a PNG" "PNG" "$(head -c 4 "$work/screen.png" 2>/dev/null | tail -c 3)"

printf 'wait 1\nfrobnicate\nwait 1\n' | "$drive" --data "$work/c" >/dev/null 2>"$work/err"
expect "unknown command exits 2" "2" "$?"
expect "the message names the line" "lirasena-drive: line 2: unknown command frobnicate" "$(cat "$work/err")"

printf 'tap multi_tombol/b_back.png\n' | "$drive" --data "$work/d" >/dev/null 2>"$work/err"
expect "tap on a picture not shown exits 2" "2" "$?"

printf 'open no_such_scene\n' | "$drive" --data "$work/e" >/dev/null 2>&1
expect "unknown class exits 2" "2" "$?"

printf '%d passed, %d failed\n' $((9 - failures)) "$failures"
[ "$failures" -eq 0 ]
