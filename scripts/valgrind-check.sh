#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on Xvfb through a scripted session (start,
# search, word page, back, close) and reports memory errors and definite leaks in our code; it
# fails when there is any.
# Usage: scripts/valgrind-check.sh [build-dir]   (default build-test, built by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
work=$(mktemp -d)
source scripts/xvfb.sh
trap 'cp "$work/memcheck.log" /tmp/memcheck.log 2>/dev/null; lumora_stop_xvfb; rm -rf "$work"' EXIT
lumora_start_xvfb
export HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
"$build/tests/makefixture" "$work/content-all.db"
export VELLOX_DB=$work/content-all.db

valgrind --tool=memcheck --leak-check=full --num-callers=30 --log-file="$work/memcheck.log" --trace-children=no --fullpath-after= \
    "$build/bin/lumora" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Lumora for PC' | head -1)
xdotool windowfocus --sync "$win"
sleep 2
xdotool type --delay 150 cat
sleep 3
xdotool key Return
sleep 1
xdotool key Return
sleep 3
xdotool key alt+Left
sleep 2
python3 tests/e2e/xclose.py "$win"
wait "$pid"

errors=$(awk '/ERROR SUMMARY/ {print $4}' "$work/memcheck.log" | tail -1)
# The log is blocks parted by empty "==pid== " lines; each block opens with its heading.
# Definite leaks of ours: loss records whose allocating frame (the first after the allocator)
# lies in our own sources.
leaks=$(awk '/^==[0-9]+== *$/ {if (leak && first ~ /\/pc\//) print block; head = 1; leak = 0; next}
             head {head = 0; leak = /definitely lost in loss record/; block = $0; first = ""; next}
             leak {block = block "\n" $0; if (first == "" && / by 0x/) first = $0}' "$work/memcheck.log")
# Memory errors of ours: an invalid access, free or use of an uninitialised value whose stacks
# (where it happened, where its block was allocated or freed) pass through our sources. main()
# as a mere caller does not count: every stack of the session passes through it.
errs=$(awk '/^==[0-9]+== *$/ {if (error && mine) print block; head = 1; error = 0; next}
            head {head = 0; mine = 0; block = $0
                  error = /Invalid (read|write|free)|Mismatched free|uninitialised|overlap|fishy|Invalid alignment/
                  next}
            error {block = block "\n" $0
                   if (/\/pc\// && !/ by 0x[0-9A-F]+: main \(/) mine = 1}' "$work/memcheck.log")
grep -E 'definitely lost:|indirectly lost:|ERROR SUMMARY' "$work/memcheck.log" | sed 's/^==[0-9]*== //'
if [ -n "$errs" ]; then
    echo "Memory errors in our code:"
    echo "$errs"
fi
if [ -n "$leaks" ]; then
    echo "Definite leaks in our code:"
    echo "$leaks"
fi
echo "memcheck: $errors errors in all (each listed with its stack in the log)"
[ -z "$errs" ] && [ -z "$leaks" ]
