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

# Where a picture's centre is in window pixels, from the driver's tree of the same scene.
pixel() {  # pixel SCENE-SCRIPT PICTURE
    printf '%s\ntree\n' "$1" | "$drive" --size 1280x720 --data "$work/probe" |
        awk -F'\t' -v p="$2" '$2 == "picture" && $3 == p { x = $4; y = $5 }
            END { s = 720 / 1023 > 1280 / 1610 ? 720 / 1023 : 1280 / 1610
                  oy = (1023 - 720 / s) / 2; ox = (1610 - 1280 / s) / 2
                  printf "%d %d\n", (x - ox) * s, (oy + 720 / s - y) * s }'
}
read -r mx my < <(pixel $'open varezozu\nwait 3' varezozu/m_0.png)
read -r hx hy < <(pixel $'open hp menu_dipilih=0\nwait 3' hp/b_home.png)

DISPLAY=$display LIRASENA_TRACE=1 SDL_AUDIODRIVER=dummy "$app" --size 1280x720 --data "$work/data" 2>"$work/trace" &
app_pid=$!
wait_for() {  # wait_for LINE SECONDS
    for _ in $(seq $(( $2 * 10 ))); do
        grep -q "$1" "$work/trace" && return 0
        sleep 0.1
    done
    return 1
}
failures=0
check() { if "$@"; then :; else echo "FAIL: $*"; failures=$((failures + 1)); fi; }
click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }

check wait_for $'scene\tvarezozu' 30
sleep 3  # the category buttons pop in
click "$mx" "$my"
check wait_for $'scene\thp' 10
sleep 2
click "$hx" "$hy"
home_again() { awk -F'\t' '$2 == "scene" && $3 == "hp" { menu = 1 } menu && $2 == "scene" && $3 == "varezozu" { ok = 1 } END { exit !ok }' "$work/trace"; }
for _ in $(seq 100); do home_again && break; sleep 0.1; done
check home_again
[ "$failures" -eq 0 ] || tail -20 "$work/trace"
printf '%d passed, %d failed\n' $((3 - failures)) "$failures"
[ "$failures" -eq 0 ]
