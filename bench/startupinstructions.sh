#!/usr/bin/env bash
# Instructions a start costs, counted by callgrind, which gives the same count whatever the
# machine's load: for a program with a window, from the process start to the end of its first
# frame painted and flushed (bench/emptywindow, bench/floorwindow and lumora alike); for a
# command without a window (lumora-lookup), the whole run. Also the instructions spent in the
# dynamic loader before main(). A Lumora started with --server first runs on the bus, so that
# a look-up command has something to hand its text to. On an X server and a session bus of
# their own, with a home of their own (no saved settings).
#
#   bash bench/startupinstructions.sh [--server LUMORA] PROGRAM [ARG...]
# The database is $VELLOX_DB when set, else the worktree's data/content-all.db.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${LUMORA_COUNT_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config LUMORA_COUNT_WORK=$work
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    export VELLOX_DB=${VELLOX_DB:-$here/../data/content-all.db} QT_QPA_PLATFORM=xcb
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    source "$here/../scripts/xvfb.sh"
    trap 'lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    LUMORA_COUNT_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

server=
if [ "${1:-}" = --server ]; then
    server=$2
    shift 2
    "$server" >/dev/null 2>&1 &
    server_pid=$!
    trap 'kill "$server_pid" 2>/dev/null || true' EXIT
    # Its window shown and its name owned.
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.lumoradict.Lumora 2>/dev/null |
            grep -q 'boolean true'; then
            break
        fi
        sleep 0.1
    done
    sleep 1
fi

out=$LUMORA_COUNT_WORK/callgrind.out
# The window's programs are ended once their first frame is counted; a command ends itself.
timeout -s TERM 20 valgrind --tool=callgrind --callgrind-out-file="$out" \
    --dump-after='QWidgetRepaintManager::paintAndFlush*' "$@" >/dev/null 2>&1 || true

# The first dump ends with the first frame; without one (no window) the whole run counts.
if [ -f "$out.1" ]; then
    counted=$out.1
    what="to the end of the first frame"
else
    counted=$out
    what="the whole run"
fi
total=$(sed -n 's/^totals: //p' "$counted")
loader=$(callgrind_annotate --inclusive=yes --threshold=100 "$counted" 2>/dev/null |
    awk '/rtld.c:_dl_start / && !seen {gsub(",", "", $1); print $1; seen = 1}')
printf '%s: %s instructions %s (%s before main, in the dynamic loader)\n' "$(basename "$1")" \
    "$(printf "%'d" "$total")" "$what" "$(printf "%'d" "${loader:-0}")"
