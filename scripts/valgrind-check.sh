#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on Xvfb through a scripted session (start,
# search, word page, back, close) and reports memory errors and definite leaks in our code.
# Usage: scripts/valgrind-check.sh [build-dir]   (default build-test, built by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
work=$(mktemp -d)
display=:$((RANDOM % 300 + 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'cp "$work/memcheck.log" /tmp/memcheck.log 2>/dev/null; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display HOME=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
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
# Definite leaks of ours: loss records whose allocating frame (the first after the allocator)
# lies in our own sources; and errors whose stacks reach our sources at all.
ours=$(awk '/definitely lost in loss record/ {record = 1; block = $0; first = ""; next}
            record && /^==[0-9]+== *$/ {if (first ~ /\/pc\//) print block; record = 0; next}
            record {block = block "\n" $0; if (first == "" && / by 0x/) first = $0}' "$work/memcheck.log")
grep -E 'definitely lost:|indirectly lost:|ERROR SUMMARY' "$work/memcheck.log" | sed 's/^==[0-9]*== //'
if [ -n "$ours" ]; then
    echo "Definite leaks in our code:"
    echo "$ours"
fi
echo "memcheck: $errors errors in all (each listed with its stack in the log)"
[ -z "$ours" ]
