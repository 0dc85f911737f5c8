#!/usr/bin/env bash
# The program killed at random moments while it earns coins, records melodies, saves drawings
# and buys capsules, again and again on one data folder (the shop on one of its own, as it sets
# the balance). After each kill the store opens, is never set aside as damaged and still holds
# everything confirmed before the kill: the coins, every melody (listed, and it plays its notes)
# and every drawing (a whole picture at the size it was saved); coins paid for a capsule always
# come with its character. No half-written file is left, and every picture in the folder decodes.
#   kill_test.sh DRIVE [KILLS]
set -u
drive=$1
kills=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
failures=0
folder=$data # the data folder of the run under way
fail() { echo "FAIL run $run ($activity): $1"; failures=$((failures + 1)); }

# What the killed runs do, in turn: the activity, the driver's options and the latest moment of
# the kill, in milliseconds after the scene opened.
activities=(
    "earning   | --no-gl         | 300"
    "recording | --no-gl         | 400"
    "drawing   | --size 480x270  | 700"
    "buying    | --no-gl         | 400"
)

# The lines of a run's output that were printed whole: a kill may cut the last one.
whole_lines() { if [ -n "$(tail -c 1 "$1")" ]; then sed '$d' "$1"; else cat "$1"; fi; }
# The last value of KEY a run printed.
last_value() { whole_lines "$1" | grep -a $'\tvalue\t'"$2"$'\t' | tail -1 | cut -f4; }
# A driver run over the data folder that must not fail: the store has to open.
verify() {
    "$drive" --no-gl --data "$folder" <"$work/check" >"$work/checked" 2>"$work/err2"
    local rc=$?
    [ $rc -eq 0 ] || fail "the store did not open (exit $rc): $(head -3 "$work/err2")"
    ! grep -q damaged "$work/err2" || fail "the store was set aside as damaged"
    return $rc
}
# The last value of KEY the killed run confirmed, into the variable VAR (kept when it printed none).
keep_last() {
    local last
    last=$(last_value "$work/out" "$1")
    [ -z "$last" ] || printf -v "$2" '%s' "$last"
}
# KEY as the store holds it after the kill, into the variable VAR; a fault unless a number
# (WHAT names it in the message).
read_count() {
    printf 'get %s\n' "$1" >"$work/check"
    verify || return 1
    printf -v "$2" '%s' "$(cut -f4 "$work/checked")"
    [[ "${!2}" =~ ^[0-9]+$ ]] || { fail "$3 reads '${!2}'"; return 1; }
}

# ---- Earning on the hub: each time the name box closes on the code name, 100 coins are added.
coins=0
script_earning() {
    echo "set nama_user pum7ok"
    echo "open varezozu"
    echo "wait 1"
    for _ in $(seq 4000); do
        echo "tap varezozu/bar_name.png"
        echo "type"
        echo "get coin"
    done
}
confirmed_earning() { keep_last coin coins; }
check_earning() {
    local now
    read_count coin now "coin" || return
    [ "$now" -ge "$coins" ] || fail "confirmed $coins coins, the store has $now"
    [ $((now % 100)) -eq 0 ] || fail "coins $now are no sum of earnings"
    coins=$now
}

# ---- Recording in free play: three keys, then stop; the slot count read after the stop
# confirms the melody. Each run first deletes the melodies kept, then records three and deletes
# them, again and again: a count read before the deletes starts them (what was confirmed may
# go from then on), the count of none read after them confirms them gone. At most two are
# kept, so that the list shows them all where its buttons can be pressed.
notes=3
kept=0      # melodies in the store, read by the last check
recorded=() # melodies confirmed and not deleted since
deleted=()  # melodies confirmed gone
bebas=asset_piano/id/main_bebas
script_recording() {
    echo "open main_bebas"
    echo "wait 1"
    deletes() {
        printf 'tap %s/b_hasil.png\nwait 0.5\nget total_data_direcord\n' "$bebas"
        for ((d = 0; d < $1; d++)); do printf 'tap %s/in_hasil/b_hapus.png\nwait 1.5\n' "$bebas"; done
        printf 'get total_data_direcord\ntap asset_piano/all/main_bebas/in_hasil/b_close.png\n'
    }
    ((kept == 0)) || deletes "$kept"
    for _ in $(seq 40); do
        for _ in 1 2; do
            echo "tap $bebas/b_rekam.png"
            for key in 0 3 5; do
                echo "tap asset_piano/all/piano/$key.png"
                echo "wait 0.2"
            done
            echo "tap $bebas/b_stop_rec.png"
            echo "get last_recordss"
            echo "wait 12.5"
        done
        deletes 2
    done
}
confirmed_recording() {
    local deleting=0 pending=() key value
    while IFS=$'\t' read -r _ _ key value; do
        if [ "$key" = last_recordss ]; then
            recorded+=($((value - 1)))
        elif ((!deleting)); then
            pending=("${recorded[@]}") recorded=() deleting=1
        else
            [ "$value" = 0 ] && deleted+=("${pending[@]}")
            pending=() deleting=0
        fi
    done < <(whole_lines "$work/out" | grep -a $'\tvalue\t')
}
check_recording() {
    printf 'open main_bebas\nwait 1\ntap %s/b_hasil.png\nwait 0.5\ntree\nget total_data_direcord\n' \
        "$bebas" >"$work/check"
    verify || return
    kept=$(last_value "$work/checked" total_data_direcord)
    local listed
    listed=$(grep -a $'\ttext\tRekaman ' "$work/checked" | cut -f3 | sed 's/Rekaman //')
    [ "$(grep -c . <<<"$listed")" -eq "$kept" ] || fail "$kept melodies kept, the list shows: $listed"
    local lost back
    lost=$(printf '%s\n' "${recorded[@]}" | grep -vxF -f <(echo "$listed") | tr '\n' ' ')
    [ -z "${lost// /}" ] || fail "melodies $lost were confirmed and are not listed"
    back=$(printf '%s\n' "${deleted[@]}" | grep -xF -f <(echo "$listed") | tr '\n' ' ')
    [ -z "${back// /}" ] || fail "melodies $back were deleted and are listed again"
    # Each listed melody plays its notes: its play button, from a fresh visit each time.
    local -a plays
    mapfile -t plays < <(grep -a $'\tpicture\t'"$bebas/in_hasil/b_main.png" "$work/checked" |
        cut -f4,5 | tr '\t' ' ')
    [ ${#plays[@]} -gt 0 ] || return
    for at in "${plays[@]}"; do
        printf 'open main_bebas\nwait 1\ntap %s/b_hasil.png\nwait 0.5\ntap %s\nwait 3\n' \
            "$bebas" "$at"
        echo "get total_data_direcord"
    done >"$work/check"
    verify || return
    local heard
    heard=$(awk -F'\t' '$2 == "sound" && $3 ~ /^sfx\/nada\// { n++ }
                        $2 == "value" { printf "%d ", n; n = 0 }' "$work/checked")
    for n in $heard; do
        [ "$n" -eq "$notes" ] || { fail "a melody of $notes notes played $n"; break; }
    done
}

# ---- Drawing: a stroke, then the save button; the gallery's count read after the notice
# confirms the picture.
drawings=0
size=480x270
script_drawing() {
    echo "open drawing"
    echo "wait 1"
    for i in $(seq 40); do
        echo "down 500 $((380 + i * 5))"
        echo "move 800 500"
        echo "move 1100 $((640 - i * 5))"
        echo "up 1100 $((640 - i * 5))"
        echo "tap drawing/icon_menu/4.png"
        echo "wait 1.2"
        echo "get last_save_image_draw_gallery"
    done
}
confirmed_drawing() { keep_last last_save_image_draw_gallery drawings; }
check_drawing() {
    local counted
    read_count last_save_image_draw_gallery counted "the gallery's count" || return
    [ "$counted" -ge "$drawings" ] || fail "confirmed $drawings drawings, the gallery counts $counted"
    # Every confirmed drawing is there; every picture written since the last check decodes,
    # and a confirmed one has the size it was saved at.
    local -a confirmed=() pictures=()
    for ((i = 0; i < drawings; i++)); do
        confirmed+=("$data/files/save_image_gallery_draw_$i.png")
        [ -f "${confirmed[i]}" ] || fail "drawing $i was confirmed and is gone"
    done
    if [ -e "$work/checked_pictures" ]; then
        mapfile -t pictures < <(find "$data" -name '*.png' -newer "$work/checked_pictures")
    else
        mapfile -t pictures < <(find "$data" -name '*.png')
    fi
    touch "$work/checked_pictures"
    while IFS=$'\t' read -r verdict png; do
        if [[ " ${confirmed[*]} " == *" $png "* ]]; then
            [ "$verdict" = "${size/x/ }" ] || fail "a confirmed drawing, $png: $verdict"
        else
            [[ "$verdict" =~ ^[0-9]+\ [0-9]+$ ]] || fail "$png: $verdict"
        fi
    done < <(png_check "${pictures[@]}")
    drawings=$counted
}

# ---- Buying: 200 coins and none of the capsule's characters, then a capsule bought, opened
# and left; again and again. The balance is set before the characters are taken away, so every
# moment has either the 200 coins or a character of the capsule; a kill that finds the coins
# spent and no character lost them. The balance read after the purchase confirms it.
bought=0
rangers=(0 1 2 3 4 5)
script_buying() {
    for _ in $(seq 300); do
        echo "set coin 200"
        for i in "${rangers[@]}"; do echo "set status_karakter_$i 0"; done
        echo "open toko"
        echo "tap varezozu/shop/item_anak/0.png"
        echo "get coin"
        echo "wait 0.6"
        echo "tap Gacha/0.png"
        echo "wait 4.5"
        echo "tap 100 100"
        echo "wait 0.6"
    done
}
confirmed_buying() {
    bought=$((bought + $(whole_lines "$work/out" | grep -ac $'\tvalue\tcoin\t0$')))
}
check_buying() {
    { echo "get coin"; for i in "${rangers[@]}"; do echo "get status_karakter_$i"; done; } >"$work/check"
    verify || return
    local coin owned
    coin=$(grep -a $'\tvalue\tcoin\t' "$work/checked" | cut -f4)
    owned=$(grep -a $'\tvalue\tstatus_karakter_' "$work/checked" | cut -f4 | grep -c '^1$')
    case "$coin" in
        0) [ "$owned" -gt 0 ] || fail "the capsule was paid for and no character came" ;;
        200) ;;
        *) fail "the shop's balance reads '$coin'" ;;
    esac
}

# For each picture, its width and height if it decodes whole (signature, chunks and their
# sums, image data that inflates to its rows, IEND last), else what is wrong with it; a tab,
# then the file.
png_check() {
    [ $# -gt 0 ] || return 0
    python3 - "$@" <<'EOF'
import struct, sys, zlib
def check(name):
    try:
        data = open(name, "rb").read()
    except OSError:
        return "gone"
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "no PNG signature"
    at, idat, ihdr, end = 8, b"", None, False
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if at + 12 + length > len(data):
            return "cut inside a chunk"
        if struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0] != zlib.crc32(kind + body):
            return "a chunk's sum is wrong"
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            end = at + 12 + length == len(data)
            break
        at += 12 + length
    if not ihdr or not end:
        return "cut before its end"
    width, height, depth, colour = ihdr
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    try:
        rows = zlib.decompress(idat)
    except zlib.error:
        return "its image data does not inflate"
    if len(rows) != height * (1 + (width * channels * depth + 7) // 8):
        return "its image data holds the wrong number of rows"
    return "%d %d" % (width, height)
for name in sys.argv[1:]:
    print(check(name) + "\t" + name)
EOF
}

# The shop's folder starts with the balance of one capsule, as each buying run sets it.
printf 'set coin 200\n' | "$drive" --no-gl --data "$work/shop" >/dev/null ||
    { echo "FAIL: the shop's folder could not be prepared"; exit 1; }

# ---- The kills, spread over the activities in turn.
killed=0
RANDOM=7
start=$SECONDS
for ((run = 1; run <= kills; run++)); do
    IFS='|' read -r activity options latest <<<"${activities[(run - 1) % ${#activities[@]}]}"
    activity=${activity// /}
    "script_$activity" >"$work/script"
    folder=$data
    [ "$activity" != buying ] || folder=$work/shop
    # shellcheck disable=SC2086
    "$drive" $options --seed "$run" --data "$folder" <"$work/script" >"$work/out" 2>"$work/err" &
    pid=$!
    # One kill in eight while the program starts, before the store is open; the others once
    # the scene runs, anywhere well into the activity (counted from there, as a busy machine
    # may take a second to start the program).
    if ((RANDOM % 8)); then
        for ((waited = 0; waited < 1000; waited++)); do
            grep -q $'\tscene\t' "$work/out" 2>/dev/null && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.01
        done
        ms=$((RANDOM * latest / 32768))
    else
        ms=$((RANDOM * 300 / 32768))
    fi
    sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null
    "confirmed_$activity"
    "check_$activity"
    half=$(find "$folder" -name '*.part-*' 2>/dev/null | head -3)
    [ -z "$half" ] || fail "half-written files left: $half"
done
echo "kill test: $killed of $kills runs killed while running, in $((SECONDS - start)) s;" \
    "$coins coins, ${#recorded[@]} + ${#deleted[@]} melodies kept and deleted, $drawings drawings saved," \
    "$bought capsules bought"
printf '%d failures\n' "$failures"
[ "$failures" -eq 0 ] && [ "$coins" -gt 0 ] && [ ${#deleted[@]} -gt 0 ] && [ "$drawings" -gt 0 ] &&
    [ "$bought" -gt 0 ]
