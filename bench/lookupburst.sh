#!/usr/bin/env bash
# A flood of look-ups over the session bus while the window works: five programs send 20 MB of
# look-ups each (twenty texts of a megabyte) at once, while the window opens pages, then 1,000
# short look-ups follow. Reports how many were answered, how many windows show, the program's
# resident memory before and after (settled), and from the window's trace its longest event
# during the flood. On an X server and a session bus of its own.
#
#   bash bench/lookupburst.sh LUMORA LUMORA_LOOKUP LOOKUPFLOOD [DATABASE [BUSY_WORD]]
# BUSY_WORD: a word whose page is opened just before the flood (a tampered database's long
# meaning keeps an older window busy for seconds while the flood arrives).
set -euo pipefail
lumora=$1
lookup=$2
flood=$3
database=${4:-$(dirname "$0")/../data/content-all.db}
busy=${5:-}
here=$(cd "$(dirname "$0")" && pwd)

if [ "${LUMORA_BURST_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/share
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$work/share/dbus-1/services"
    printf '[D-BUS Service]\nName=org.lumoradict.Lumora\nExec=%s\n' "$lumora" \
        >"$work/share/dbus-1/services/org.lumoradict.Lumora.service"
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export QT_QPA_PLATFORM=xcb LUMORA_BURST_WORK=$work VELLOX_DB=$database
    source "$here/../scripts/xvfb.sh"
    trap 'lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    LUMORA_BURST_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$LUMORA_BURST_WORK
export LUMORA_TRACE=$work/trace
title='^Lumora for PC v'
windows() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
now_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }

"$lumora" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
timeout 30 xdotool search --sync --onlyvisible --name "$title" >/dev/null
for _ in $(seq 100); do "$lookup" water >/dev/null 2>&1 && break; sleep 0.1; done
# Every kind of page once, so that what a first use loads is loaded before the measuring.
for word in house run a set river "в" котка; do "$lookup" "$word"; sleep 0.3; done
sleep 2
before=$(rss_kb $pid)
start=$(now_ns)

# The flood, while the window opens the pages of the commonest words, one after another.
if [ -n "$busy" ]; then "$lookup" "$busy" || true; fi
( for word in set run go take make water house a the of; do "$lookup" "$word" || true; done ) &
pages=$!
floods=()
for client in 1 2 3 4 5; do
    "$flood" 20 1048576 "client$client" &
    floods+=($!)
done
flooded=0
for p in "${floods[@]}"; do wait "$p" || flooded=1; done
wait "$pages" || true
"$flood" 1000 12 short || flooded=1
end=$(now_ns)
sleep 5
after=$(rss_kb $pid)
# A second start still finds the first one and ends.
second=0
env -u LUMORA_TRACE timeout 20 "$lumora" || second=$?
sleep 0.5

longest=$(awk -v a="$start" -v b="$end" '$1 == "E" && $2 >= a && $2 <= b && $4 == 0 {
    if ($3 > m) { m = $3; what = $5 " " $6 } } END { printf "%.1f ms (%s)", m / 1000, what }' \
    "$LUMORA_TRACE")
[ -n "${LUMORA_BURST_KEEP:-}" ] && cp "$LUMORA_TRACE" "$LUMORA_BURST_KEEP"
echo "every look-up answered: $([ "$flooded" = 0 ] && echo yes || echo NO)"
echo "windows: $(windows); a second start exited $second"
echo "resident memory: before $((before / 1024)) MB, after $((after / 1024)) MB," \
    "growth $(((after - before) / 1024)) MB"
echo "the window's longest event during the flood: $longest"
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
