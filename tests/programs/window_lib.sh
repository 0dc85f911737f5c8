# What the tests that drive the desktop program's real window share; sourced, with `drive`
# (the driver), `work` (a scratch folder) and `display` set. The window is 1280x720.

# Where a picture's centre is in window pixels, from the driver's tree of the same scene.
pixel() {  # pixel SCENE-SCRIPT PICTURE
    printf '%s\ntree\n' "$1" | "$drive" --size 1280x720 --data "$work/probe" |
        awk -F'\t' -v p="$2" '$2 == "picture" && $3 == p { x = $4; y = $5 }
            END { s = 720 / 1023 > 1280 / 1610 ? 720 / 1023 : 1280 / 1610
                  oy = (1023 - 720 / s) / 2; ox = (1610 - 1280 / s) / 2
                  printf "%d %d\n", (x - ox) * s, (oy + 720 / s - y) * s }'
}

click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }

wait_for() {  # wait_for FILE LINE SECONDS
    for _ in $(seq $(($3 * 10))); do
        grep -q "$2" "$1" && return 0
        sleep 0.1
    done
    return 1
}
