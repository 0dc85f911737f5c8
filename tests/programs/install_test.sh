#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the installed program there: it prints its
# options, and, with no build tree beside it, finds its own pack and reaches the hub with every
# picture and sound in place. The desktop entry and its icon are installed with it.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { if "$@"; then :; else echo "FAIL: $*"; failures=$((failures + 1)); fi; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "0 passed, 1 failed (cmake --install)"; exit 1; }
# Moved after installing: the program must find its pack relative to itself.
mv "$work/prefix" "$work/moved"
app=$work/moved/bin/lirasena
entry=$work/moved/share/applications/lirasena.desktop

check grep -q '^usage: lirasena' <("$app" --help)
check grep -qx 'Exec=lirasena' "$entry"
check grep -qx 'Icon=lirasena' "$entry"
check test -s "$work/moved/share/icons/hicolor/scalable/apps/lirasena.svg"
if command -v desktop-file-validate >/dev/null; then check desktop-file-validate "$entry"; fi

# Started for real, with no display: opening, splash, then the hub.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LIRASENA_TRACE=1 \
    timeout 60 "$app" --size 640x360 --data "$work/data" 2>"$work/trace" &
app_pid=$!
hub() { grep -q $'^[0-9.]*\tscene\tvarezozu' "$work/trace"; }
for _ in $(seq 550); do hub && break; sleep 0.1; done
check hub
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
check test -z "$(grep $'\tmissing\t' "$work/trace" | head -5)"
check test -d "$work/data/files" -o -f "$work/data/lirasena.db"
[ "$failures" -eq 0 ] || tail -20 "$work/trace"
printf '%d passed, %d failed\n' $((8 - failures)) "$failures"
[ "$failures" -eq 0 ]
