#!/usr/bin/env bash
# Writes pc/app/startupsymbols.txt, the functions of the program that a start runs, which its link
# places side by side: callgrind watches a start from the process start to a few seconds after
# its window shows (the first frame, the bus's answers and the idle work after it), and every
# function of the program's own binary it saw run is listed by its linker name, in the order
# callgrind first met it. On an X server and a session bus of their own, with a home of their
# own (no saved settings). Run it again when the start-up code has changed much; a stale list
# only costs memory.
#
#   bash bench/startupsymbols.sh [LUMORA]
# LUMORA is build-test/bin/lumora by default; the database is $VELLOX_DB when set, else the
# worktree's data/content-all.db.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build-test/bin/lumora}")
list=$here/../pc/app/startupsymbols.txt

if [ "${LUMORA_COUNT_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config LUMORA_COUNT_WORK=$work
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    export VELLOX_DB=${VELLOX_DB:-$here/../data/content-all.db} QT_QPA_PLATFORM=xcb
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    source "$here/../scripts/xvfb.sh"
    trap 'lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    LUMORA_COUNT_INNER=1 dbus-run-session -- bash "$0" "$program"
    exit
fi

out=$LUMORA_COUNT_WORK/callgrind.out
# Valgrind runs the start some fifty times slower: 20 s hold it and the seconds after it.
timeout -s TERM 20 valgrind --tool=callgrind --demangle=no --callgrind-out-file="$out" \
    "$program" >/dev/null 2>&1 || true

python3 - "$out" "$program" >"$list" <<'EOF'
import re
import sys

# In callgrind's file a name is given once with its number, later by the number alone; the
# object (ob=) a function line (fn=) follows is the binary it ran in.
profile, program = sys.argv[1], sys.argv[2]
objects, functions, seen = {}, {}, {}
current = None
for line in open(profile, errors="replace"):
    line = line.rstrip("\n")
    match = re.match(r"^(c?ob|c?fn|cfi|cfl|fi|fe|fl)=\((\d+)\)(?: (.*))?$", line)
    if not match:
        continue
    kind, number, name = match.groups()
    table = objects if kind.endswith("ob") else functions if kind.endswith("fn") else None
    if table is None:
        continue
    if name:
        table[number] = name
    if kind == "ob":
        current = objects.get(number)
    elif kind == "fn" and current == program:
        function = functions.get(number)
        # A function without a symbol is named by its address, which no link keeps.
        if function and not function.startswith("0x"):
            seen.setdefault(function, None)
for function in seen:
    print(function)
EOF
echo "$(wc -l <"$list") functions written to $list" >&2
