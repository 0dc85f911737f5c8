#!/usr/bin/env bash
# The program killed at random moments while it earns coins, again and again on one data
# folder: each time the store opens, holds at least the coins it had confirmed before the kill,
# is never set aside as damaged, and the writable folder holds no half-written file.
#   kill_test.sh DRIVE [RUNS]
set -u
drive=$1
runs=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
failures=0
fail() { echo "FAIL run $1: $2"; failures=$((failures + 1)); }

# Earning on the hub: each time the name box closes on the code name, 100 coins are added.
earning() {
    echo "set nama_user pum7ok"
    echo "open varezozu"
    echo "wait 1"
    for _ in $(seq 4000); do
        echo "tap varezozu/bar_name.png"
        echo "type"
        echo "get coin"
    done
}
earning >"$work/script"

confirmed=0 killed=0
RANDOM=7
for run in $(seq "$runs"); do
    "$drive" --no-gl --seed "$run" --data "$data" <"$work/script" >"$work/out" 2>"$work/err" &
    pid=$!
    # Anywhere from before the store is open to well into the earning.
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null
    # The last whole line the program printed is the last value it confirmed.
    last=$(grep -a $'\tvalue\tcoin\t' "$work/out" | grep -a '[0-9]$' | tail -1 | cut -f4)
    [ -n "$last" ] && confirmed=$last

    after=$(printf 'get coin\n' | "$drive" --no-gl --data "$data" 2>"$work/err2")
    rc=$?
    coins=$(cut -f4 <<<"$after")
    [ $rc -eq 0 ] || fail "$run" "the store did not open (exit $rc): $(head -3 "$work/err2")"
    [[ "$coins" =~ ^[0-9]+$ ]] || { fail "$run" "coin reads '$coins'"; continue; }
    [ "$coins" -ge "$confirmed" ] || fail "$run" "confirmed $confirmed coins, the store has $coins"
    [ $((coins % 100)) -eq 0 ] || fail "$run" "coins $coins are no sum of earnings"
    confirmed=$coins
    if grep -q 'damaged' "$work/err2" || ls "$data" | grep -q 'damaged'; then
        fail "$run" "the store was set aside as damaged"
    fi
    half=$(find "$data" -name '*.part-*' 2>/dev/null | head -3)
    [ -z "$half" ] || fail "$run" "half-written files left: $half"
    # A saved picture is whole: it ends with its last chunk.
    while IFS= read -r png; do
        tail -c 12 "$png" | grep -q IEND || fail "$run" "a cut picture: $png"
    done < <(find "$data" -name '*.png' 2>/dev/null)
done
echo "kill test: $killed of $runs runs killed while running, $confirmed coins at the end"
printf '%d passed, %d failed\n' $((runs - failures)) "$failures"
[ "$failures" -eq 0 ] && [ "$confirmed" -gt 0 ]
