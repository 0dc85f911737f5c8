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

# measure NAME COMMAND...: prints "NAME first_ms resident_mb idle_percent".
measure() {
    local name=$1
    shift
    local display=:$((200 + RANDOM % 300))
    local home
    home=$(mktemp -d)
    Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    sleep 1
    local blank
    blank=$(DISPLAY=$display xwd -root -silent | md5sum)
    local t0
    t0=$(now_ms)
    # A home of its own: each program starts as on its first launch, with no sound device.
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >"$home/log" 2>&1 &
    local pid=$!
    local first=0 deadline=$(($(now_ms) + 60000))
    while kill -0 $pid 2>/dev/null && [ "$(now_ms)" -lt $deadline ]; do
        if [ "$(DISPLAY=$display xwd -root -silent | md5sum)" != "$blank" ]; then
            first=$(($(now_ms) - t0))
            break
        fi
        sleep 0.01
    done
    sleep "$settle"
    local a b rss
    a=$(cpu_ticks $pid)
    sleep "$measure"
    b=$(cpu_ticks $pid)
    rss=$(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null || echo 0)
    DISPLAY=$display xwd -root -silent >"/tmp/compare_idle_$name.xwd" 2>/dev/null
    # Asked to end first; one that asks back (Tux Paint would have the child confirm) is killed.
    kill $pid 2>/dev/null
    for _ in 1 2 3 4 5 6; do kill -0 $pid 2>/dev/null && sleep 0.5; done
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    kill $xvfb 2>/dev/null
    wait $xvfb 2>/dev/null
    rm -rf "$home"
    echo "$name $first $rss $(awk -v d=$((b - a)) -v t="$tick" -v s="$measure" \
        'BEGIN {printf "%.1f", 100 * d / t / s}')"
}

echo "machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
rows=()
rows+=("$(measure lirasena "$ours" --size 1280x720)")
rows+=("$(measure gcompris /usr/games/gcompris-qt --window --mute --opengl-renderer)")
rows+=("$(measure tuxpaint tuxpaint --windowed --1280x720 --nosound)")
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
