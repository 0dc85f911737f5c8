#!/usr/bin/env bash
# A contact sheet of every scene class at 4:3, 16:9 and 20:9: each class opened as after a hub
# visit, shot once it has settled and again a few seconds into play, plus the states that lie
# behind one touch (the character chooser, a level of the ice-cream shop, ...). Writes the
# shots, an index.html that shows them side by side, and, where ImageMagick's montage is
# installed, one sheet picture a screen shape.
#
#   scripts/contact_sheet.sh [OUT]     (default: build/contact-sheet)
#
# Needs the release build (cmake --build --preset release). Runs four drivers at once.
set -u
cd "$(dirname "$0")/.."
out=${1:-build/contact-sheet}
drive=build/bin/lirasena-drive
jobs=4
sizes=(1024x768 1280x720 1600x720)
[ -x "$drive" ] || { echo "contact_sheet: no $drive: cmake --build --preset release" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t classes < <(printf 'scenes\n' | "$drive" --no-gl --data "$work/list" 2>/dev/null | cut -f3)
[ ${#classes[@]} -gt 0 ] || { echo "contact_sheet: the driver lists no scene classes" >&2; exit 2; }

# Fields a class needs set as its menu item sets them, or it shows an empty page.
declare -A fields=([iqro]="iqro_ke=1" [iqro_ts]="iqro_ke=1" [menu_iqro]="iqro_ke=1")

# States behind a touch: a name, then the driver's lines after `open`, with `;` between them.
extras=(
    "varezozu-chooser|open varezozu;wait 3;tap varezozu/b_ganti.png;wait 3"
    "game_eskrim-level|open game_eskrim;wait 3;tap game/game_eskrim/stage/0.png;wait 4"
    "belajar_rambu-lights|open belajar_rambu;wait 3;tap rambu/bk_4.png;wait 3"
    "game_memory-deal|open game_memory;wait 3;tap game/memory/tutor/b_close.png;wait 4"
)

# One job line a shot set: size, name, script.
jobs_file=$work/jobs
for size in "${sizes[@]}"; do
    mkdir -p "$out/$size"
    for class in "${classes[@]}"; do
        printf '%s\t%s\topen %s %s;wait 3;shot %s/%s/%s-1.png;wait 7;shot %s/%s/%s-2.png\n' \
            "$size" "$class" "$class" "${fields[$class]:-}" "$out" "$size" "$class" "$out" "$size" \
            "$class" >>"$jobs_file"
    done
    for extra in "${extras[@]}"; do
        name=${extra%%|*} lines=${extra#*|}
        printf '%s\t%s\t%s;shot %s/%s/%s-1.png\n' "$size" "$name" "$lines" "$out" "$size" \
            "$name" >>"$jobs_file"
    done
done

shoot() {
    IFS=$'\t' read -r size name script <<<"$1"
    if ! tr ';' '\n' <<<"$script" | timeout 120 "$DRIVE" --size "$size" --data "$WORK/$size-$name" \
        >/dev/null 2>"$WORK/$size-$name.err"; then
        echo "contact_sheet: $name at $size: $(tail -1 "$WORK/$size-$name.err")" >&2
    fi
}
export -f shoot
export DRIVE=$drive WORK=$work
tr '\n' '\0' <"$jobs_file" | xargs -0 -P "$jobs" -I{} bash -c 'shoot "$1"' _ {}

# The page: a row a state, a column a screen shape.
{
    echo '<!doctype html><meta charset="utf-8"><title>Contact sheet</title>'
    echo '<style>body{font:14px sans-serif}td{vertical-align:top;padding:4px}img{width:320px}</style>'
    echo '<table><tr><th>state</th>'
    for size in "${sizes[@]}"; do echo "<th>$size</th>"; done
    echo '</tr>'
    for shot in $(cd "$out/${sizes[1]}" && ls *.png | sort); do
        echo "<tr><td>${shot%.png}</td>"
        for size in "${sizes[@]}"; do
            [ -e "$out/$size/$shot" ] && echo "<td><img src=\"$size/$shot\"></td>" || echo '<td></td>'
        done
        echo '</tr>'
    done
    echo '</table>'
} >"$out/index.html"

# Sheets of forty shots, read at thumbnail size so that memory stays small.
if command -v montage >/dev/null; then
    for size in "${sizes[@]}"; do
        mapfile -t shots < <(ls "$out/$size"/*.png | sort)
        for ((first = 0, page = 1; first < ${#shots[@]}; first += 40, page++)); do
            thumbs=()
            for shot in "${shots[@]:first:40}"; do thumbs+=("$shot[320x]"); done
            montage -label '%t' -pointsize 14 -tile 8x -geometry 300x240+6+6 "${thumbs[@]}" \
                "$out/sheet-$size-$page.png"
        done
    done
fi
count=$(find "$out" -mindepth 2 -name '*.png' | wc -l)
echo "contact sheet: $count shots in $out (open $out/index.html)"
