#!/usr/bin/env bash
# The floors: a folder includes only folders below it, folders on one line never include each
# other, and third-party headers stay in the engine's .cpp files, the packer, the programs and
# the one reader each of XML and of the shop's document. Prints every include that breaks one.
set -u
cd "$(dirname "$0")/.."
subsystems="flashcards quiz_games lessons islamic music_art action_games"
allowed() {
    case $1 in
        engine) echo "engine" ;;
        catalog) echo "catalog" ;;
        shell) echo "shell engine catalog" ;;
        kit) echo "kit shell engine catalog" ;;
        app) echo "app $subsystems kit shell engine catalog" ;;
        packer) echo "packer catalog" ;;
        *) echo "$1 kit shell engine catalog" ;;  # a subsystem
    esac
}
broken=0
for dir in engine catalog shell kit app $subsystems packer; do
    root=src/$dir
    [ "$dir" = packer ] && root=packer
    ok=" $(allowed "$dir") "
    while IFS=: read -r file line text; do
        folder=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
        if [[ "$ok" != *" $folder "* ]]; then
            echo "$file:$line: $dir may not include $folder"
            broken=1
        fi
    done < <(grep -rnE '^#include "[a-z_]+/' "$root")
done
third_party='SDL|GLES2|EGL|ft2build|freetype|hb|hb-ft|fribidi|sqlite3|curl|spng|zlib|mpg123|tinyxml2|rapidjson'
while IFS=: read -r file line text; do
    case $file in
        src/engine/*.cpp | src/kit/xml.cpp | src/shell/shop_document.cpp) ;;
        *) echo "$file:$line: a third-party header outside its places"; broken=1 ;;
    esac
done < <(grep -rnE "^#include <($third_party)[./]" src)
[ $broken -eq 0 ] && echo "floors: every include keeps to its floor"
exit $broken
