#!/usr/bin/env bash
# The desktop program asks the server of its setting for the parents' tab: first from the
# environment, then from its option, which wins over the environment. A real window under
# Xvfb, driven by mouse clicks from the hub through the shop to the tab, and a web server on
# loopback that answers the set-up document.
set -u
app=$1
drive=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null ||
    { echo "0 passed, 1 failed (Xvfb, xdotool and python3 are needed)"; exit 1; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
mkdir -p "$work/www/folder_iklan"
echo '{"versi": 1, "total_download_asst": 0, "total_btn": 0}' >"$work/www/folder_iklan/set.php"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work/www" >"$work/server.out" 2>"$work/server.log" &
server=$!
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
app_pid=
trap '[ -n "$app_pid" ] && kill -9 -- "-$app_pid"; kill $server $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 50); do grep -q port "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.out" | head -1)
sleep 1
. "$(dirname "$0")/window_lib.sh"

read -r sx sy < <(pixel $'open varezozu\nwait 3' varezozu/b_shop.png)
read -r px py < <(pixel $'open toko\nset toko_aktif true\nopen toko\nwait 2' varezozu/shop/b_ortu.png)

failures=0
passed=0
check() { if "$@"; then passed=$((passed + 1)); else echo "FAIL: $*"; failures=$((failures + 1)); fi; }

stop_app() {
    kill -9 -- "-$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

# visit NAME [OPTIONS...]: from the first start to the parents' tab; the document must come.
visit() {
    local name=$1
    shift
    printf 'set toko_aktif true\n' | "$drive" --data "$work/$name" >/dev/null
    : >"$work/server.log"
    # In a process group of its own: a message box may hold it, and whatever it started, to the end.
    DISPLAY=$display LIRASENA_TRACE=1 SDL_AUDIODRIVER=dummy setsid "$app" --size 1280x720 \
        --data "$work/$name" "$@" 2>"$work/$name.trace" &
    app_pid=$!
    wait_for "$work/$name.trace" $'scene\tvarezozu' 30 || { echo "FAIL: $name: no hub"; stop_app; return 1; }
    sleep 2  # the shop button slides in
    click "$sx" "$sy"
    wait_for "$work/$name.trace" $'scene\ttoko' 10 || { echo "FAIL: $name: no shop"; stop_app; return 1; }
    sleep 1
    click "$px" "$py"
    wait_for "$work/server.log" "GET /folder_iklan/set.php" 10 &&
        wait_for "$work/$name.trace" $'log\tfile content: {"versi": 1' 10
    local ok=$?
    stop_app
    [ $ok -eq 0 ] || tail -5 "$work/$name.trace"
    return $ok
}


export LIRASENA_SHOP_SERVER="http://127.0.0.1:$port"
check visit from_environment
export LIRASENA_SHOP_SERVER="http://127.0.0.1:1"  # nothing answers there: the option wins
check visit from_option --shop "http://127.0.0.1:$port/"
# An address of another kind is refused before any window opens.
"$app" --shop 'file:///etc/passwd' >/dev/null 2>&1
check test $? -eq 2
printf '%d passed, %d failed\n' "$passed" "$failures"
[ "$failures" -eq 0 ]
