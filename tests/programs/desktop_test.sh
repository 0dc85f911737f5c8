#!/usr/bin/env bash
# The desktop program in a real window under Xvfb, driven by real mouse clicks: from the hub
# to the "Mengenal" menu page and home again.
set -u
app=$1
drive=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "0 passed, 1 failed (Xvfb and xdotool are needed)"; exit 1; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app_pid $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
. "$(dirname "$0")/window_lib.sh"

read -r mx my < <(pixel $'open varezozu\nwait 3' varezozu/m_0.png)
read -r hx hy < <(pixel $'open hp menu_dipilih=0\nwait 3' hp/b_home.png)

DISPLAY=$display LIRASENA_TRACE=1 SDL_AUDIODRIVER=dummy "$app" --size 1280x720 --data "$work/data" 2>"$work/trace" &
app_pid=$!
failures=0
check() { if "$@"; then :; else echo "FAIL: $*"; failures=$((failures + 1)); fi; }

check wait_for "$work/trace" $'scene\tvarezozu' 30
sleep 3  # the category buttons pop in
click "$mx" "$my"
check wait_for "$work/trace" $'scene\thp' 10
sleep 2
click "$hx" "$hy"
home_again() { awk -F'\t' '$2 == "scene" && $3 == "hp" { menu = 1 } menu && $2 == "scene" && $3 == "varezozu" { ok = 1 } END { exit !ok }' "$work/trace"; }
for _ in $(seq 100); do home_again && break; sleep 0.1; done
check home_again
[ "$failures" -eq 0 ] || tail -20 "$work/trace"
printf '%d passed, %d failed\n' $((3 - failures)) "$failures"
[ "$failures" -eq 0 ]
