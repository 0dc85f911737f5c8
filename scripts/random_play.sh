#!/usr/bin/env bash
# Random play in every scene class, under AddressSanitizer and UBSan: each run opens one class
# and plays random taps, drags, second fingers and back keys on the virtual clock, with its own
# seed, so that any failure replays in the driver with the line it prints.
#
#   scripts/random_play.sh [--seconds S] [--hours H] [--minutes M] [--seed N] [--jobs J]
#
# --seconds: virtual seconds a run (default 20); --hours: stop once this much virtual time has
# been played over all classes (default: one round); --minutes: stop after this much real time
# whatever has been reached; --seed: the first seed (each round takes the next); --jobs: runs at
# once. Prints the virtual hours reached and every run that crashed, hung, leaked or broke a
# rule of the language, and exits 1 if any did.
set -u
cd "$(dirname "$0")/.."
seconds=20 hours=0 minutes=0 seed=1 jobs=4
drive=build-sanitizers/bin/lirasena-drive
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift ;;
        --hours) hours=$2; shift ;;
        --minutes) minutes=$2; shift ;;
        --seed) seed=$2; shift ;;
        --jobs) jobs=$2; shift ;;
        --drive) drive=$2; shift ;;
        *) echo "random_play: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ -x "$drive" ] || { echo "random_play: no $drive: cmake --build --preset sanitizers" >&2; exit 2; }
# The sanitizer build makes no pack of its own: it plays the release build's.
res=$(dirname "$drive")/../res
[ -e "$res" ] || ln -s "$PWD/build/res" "$res"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
mapfile -t classes < <(printf 'scenes\n' | "$drive" --no-gl --data "$work/list" 2>/dev/null | cut -f3)
[ ${#classes[@]} -gt 0 ] || { echo "random_play: the driver lists no scene classes" >&2; exit 2; }
# Real time a run may take before it counts as hung: the sanitizers slow play down a lot.
limit=$((60 + seconds * 6))

# One run: prints "ok", or a line saying what went wrong and how to replay it.
play() {  # play CLASS SEED
    local class=$1 s=$2 dir="$work/$1-$2"
    printf 'open %s\nmonkey %s\n' "$class" "$seconds" |
        timeout -k 10 "$limit" "$drive" --no-gl --seed "$s" --data "$dir" >/dev/null 2>"$dir.err"
    local rc=$?
    local replay="printf 'open $class\\nmonkey $seconds\\n' | lirasena-drive --seed $s"
    if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
        echo "HANG $class seed $s: $replay"
    elif [ $rc -ne 0 ] || grep -qE 'Sanitizer|runtime error' "$dir.err"; then
        echo "FAIL $class seed $s (exit $rc): $replay"
        grep -A12 -m1 -E 'ERROR: |runtime error' "$dir.err" | sed 's/^/    /'
    else
        echo ok
    fi
    rm -rf "$dir" "$dir.err"
}
export -f play
export work seconds limit drive

hours_of() { awk -v p="$1" 'BEGIN { printf "%.2f", p / 3600 }'; }
started=$(date +%s)
played=0 failures=0 round=0
while :; do
    s=$((seed + round))
    results=$(printf '%s\n' "${classes[@]}" | xargs -P "$jobs" -I{} bash -c 'play "$1" "$2"' _ {} "$s")
    runs=$(grep -cE '^(ok|FAIL|HANG)' <<<"$results")
    played=$((played + runs * seconds))
    bad=$(grep -v '^ok$' <<<"$results")
    if [ -n "$bad" ]; then
        printf '%s\n' "$bad"
        failures=$((failures + $(grep -cE '^(FAIL|HANG)' <<<"$bad")))
    fi
    round=$((round + 1))
    elapsed=$(($(date +%s) - started))
    printf 'random_play: round %d (seed %d), %d classes, %s virtual hours in %d s\n' \
        "$round" "$s" "${#classes[@]}" "$(hours_of "$played")" "$elapsed" >&2
    awk -v p="$played" -v h="$hours" 'BEGIN { exit !(p >= h * 3600) }' && break
    [ "$minutes" != 0 ] && [ "$elapsed" -ge $((minutes * 60)) ] && break
done
printf 'random play: %s virtual hours over %d scene classes, %d rounds, %d failures\n' \
    "$(hours_of "$played")" "${#classes[@]}" "$round" "$failures"
[ "$failures" -eq 0 ]
