#!/usr/bin/env bash
# Lirasena beside two other programs for children, GCompris and Tux Paint, in one run on the same
# virtual display (Xvfb, software GL, 1280x720): the time from start to the first frame on the
# screen, resident memory once settled on the home screen, and the idle cost there (CPU time a
# second, in percent of one core, every thread counted). Each starts as on its first launch: ours
# on the hub, GCompris on its home screen under its welcome note, Tux Paint on its canvas. Prints
# the table and our ratios to each; the last screens are left in /tmp/compare_idle_NAME.xwd.
# Installs what it needs from Debian's packages. Not part of ./check: it takes about two minutes.
#
#   scripts/compare_idle.sh [--settle S] [--measure S]
#
# --settle: seconds from the start before measuring (default 25: our opening and first-launch
# splash last about 12 s); --measure: seconds the idle cost is taken over (default 20).
set -u
cd "$(dirname "$0")/.."
settle=25 measure=20
while [ $# -gt 0 ]; do
    case $1 in
        --settle) settle=$2; shift ;;
        --measure) measure=$2; shift ;;
        *) echo "usage: scripts/compare_idle.sh [--settle S] [--measure S]" >&2; exit 2 ;;
    esac
    shift
done
ours=build/bin/lirasena
[ -x "$ours" ] || { echo "no $ours: build first (./run --help builds everything)" >&2; exit 1; }

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xwd >/dev/null || need+=(x11-apps)
[ -x /usr/games/gcompris-qt ] || need+=(gcompris-qt)
command -v tuxpaint >/dev/null || need+=(tuxpaint)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y "${need[@]}" >/dev/null || { echo "cannot install ${need[*]}" >&2; exit 1; }
fi

tick=$(getconf CLK_TCK)
now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Says why NAME gave no figures, with the end of its log, and fails the run: a program that
# never came up must not be reported as costing nothing.
fail() {
    echo "compare_idle: $1: $2" >&2
    [ -s "${3:-}" ] && tail -n 15 "$3" | sed 's/^/    /' >&2
    return 1
}

# measure NAME COMMAND...: prints "NAME first_ms resident_mb idle_percent", or fails.
measure() {
    local name=$1
    shift
    local home
    home=$(mktemp -d)
    # Xvfb picks a free display itself and writes its number once it takes connections: a
    # display number of our choosing may be another's, and a fixed wait may be too short on a
    # busy machine.
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
    local xvfb=$!
    local deadline=$(($(now_ms) + 30000))
    while ! grep -q '[0-9]' "$home/display" 2>/dev/null; do
        if ! kill -0 $xvfb 2>/dev/null || [ "$(now_ms)" -gt $deadline ]; then
            kill $xvfb 2>/dev/null
            rm -rf "$home"
            fail "$name" "Xvfb did not start"
            return
        fi
        sleep 0.05
    done
    local display=:$(tr -dc 0-9 <"$home/display")
    local blank
    blank=$(DISPLAY=$display xwd -root -silent | md5sum)
    local t0
    t0=$(now_ms)
    # A home of its own: each program starts as on its first launch, with no sound device.
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >"$home/log" 2>&1 &
    local pid=$!
    local first=0 why=""
    deadline=$(($(now_ms) + 60000))
    # Its first frame: the first time the screen is not blank.
    while [ $first -eq 0 ]; do
        if ! kill -0 $pid 2>/dev/null; then
            why="it ended before showing anything"
            break
        fi
        if [ "$(now_ms)" -gt $deadline ]; then
            why="its window showed nothing within 60 s"
            break
        fi
        if [ "$(DISPLAY=$display xwd -root -silent | md5sum)" != "$blank" ]; then
            first=$(($(now_ms) - t0))
        else
            sleep 0.01
        fi
    done
    local a=0 b=0 rss=""
    if [ -z "$why" ]; then
        sleep "$settle"
        a=$(cpu_ticks $pid)
        sleep "$measure"
        b=$(cpu_ticks $pid)
        rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null)
        kill -0 $pid 2>/dev/null && [ -n "$rss" ] || why="it ended while being measured"
    fi
    DISPLAY=$display xwd -root -silent >"/tmp/compare_idle_$name.xwd" 2>/dev/null
    # Asked to end first; one that asks back (Tux Paint would have the child confirm) is killed.
    kill $pid 2>/dev/null
    for _ in 1 2 3 4 5 6; do kill -0 $pid 2>/dev/null && sleep 0.5; done
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
    if [ -n "$why" ]; then
        cp "$home/log" "/tmp/compare_idle_$name.log" 2>/dev/null
        rm -rf "$home"
        fail "$name" "$why (its log: /tmp/compare_idle_$name.log)" "/tmp/compare_idle_$name.log"
        return
    fi
    rm -rf "$home"
    echo "$name $first $rss $(awk -v d=$((b - a)) -v t="$tick" -v s="$measure" \
        'BEGIN {printf "%.1f", 100 * d / t / s}')"
}

echo "machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
rows=()
row=$(measure lirasena "$ours" --size 1280x720) || exit 1
rows+=("$row")
row=$(measure gcompris /usr/games/gcompris-qt --window --mute --opengl-renderer) || exit 1
rows+=("$row")
row=$(measure tuxpaint tuxpaint --windowed --1280x720 --nosound) || exit 1
rows+=("$row")
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "\n%-10s %16s %14s %22s\n" program "first frame ms" "resident MB" "idle % of a core"
for r in "${rows[@]}"; do
    read -r n f m c <<<"$r"
    printf "%-10s %16s %14s %22s\n" "$n" "$f" "$m" "$c"
done
read -r _ of om oc <<<"${rows[0]}"
for r in "${rows[@]:1}"; do
    read -r n f m c <<<"$r"
    awk -v n="$n" -v of="$of" -v om="$om" -v oc="$oc" -v f="$f" -v m="$m" -v c="$c" 'BEGIN {
        printf "lirasena / %s: first frame %.2f, resident %.2f, idle %.3f\n", n,
            (f > 0 ? of / f : 0), (m > 0 ? om / m : 0), (c > 0 ? oc / c : 0) }'
done
