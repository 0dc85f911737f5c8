# What the tests that play a program from a script share; sourced. It makes `work`, a scratch
# folder gone at the end, and counts in `failures` each `expect` whose answer differs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # expect NAME WANTED ACTUAL
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n  wanted: %s\n  got:    %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}
