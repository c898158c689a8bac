#!/usr/bin/env bash
# The window's longest event (from its own trace) while it meets what can freeze a window: texts
# of up to 32,767 characters pasted into the search in the definitions (the same word again and
# again, one endless word, FTS5 syntax, words joined by zero-width joiners), a selection whose
# owner never answers, a page of a tampered 10 MB meaning. One line per case: the longest event
# and what it was. On an X server and a session bus of its own.
#
#   bash bench/hostiletrace.sh LUMORA LUMORA_LOOKUP SELECTIONOWNER MAKEFIXTURE [DATABASE]
set -euo pipefail
lumora=$1
lookup=$2
selectionowner=$3
makefixture=$4
database=${5:-$(dirname "$0")/../data/content-all.db}
here=$(cd "$(dirname "$0")" && pwd)

if [ "${LUMORA_HOSTILE_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export QT_QPA_PLATFORM=xcb LUMORA_HOSTILE_WORK=$work
    source "$here/../scripts/xvfb.sh"
    trap 'lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    LUMORA_HOSTILE_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$LUMORA_HOSTILE_WORK
title='^Lumora for PC v'
now_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }
longest() { # trace from to name
    awk -v a="$2" -v b="$3" -v name="$4" '$1 == "E" && $2 >= a && $2 <= b && $4 == 0 {
        if ($3 > m) { m = $3; what = $5 " " $6 } }
        END { printf "%-46s %8.1f ms  %s\n", name, m / 1000, what }' "$1"
}
start_lumora() { # database
    LUMORA_TRACE=$work/trace VELLOX_DB=$1 "$lumora" &
    pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -1)
    for _ in $(seq 100); do "$lookup" water >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
}
stop_lumora() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
hold() { # mode text [silent]
    coproc holder { "$selectionowner" "$@"; }
    read -r _ <&"${holder[0]}"
}
release() { eval "exec ${holder[1]}>&-"; wait "$holder_PID" 2>/dev/null || true; }
text_of() { # kind -> 32,767 characters of it
    python3 - "$1" <<'EOF'
import sys
kind = sys.argv[1]
unit = {"river-spaced": "river ", "river": "river", "near": "NEAR( ", "or": "OR ",
        "zwj": "a\u200d", "quotes": "\"*", "words": None}[kind]
if unit is None:
    text = " ".join(f"w{i * 7919:x}ing" for i in range(5000))
else:
    text = unit * (32767 // len(unit) + 1)
sys.stdout.write(text[:32767])
EOF
}

echo "case                                           longest event"
# The search in the definitions: the mode stored, then each text pasted and three keys typed.
mkdir -p "$XDG_CONFIG_HOME/lumoradict.org"
printf '[General]\nsearch_mode=3\n' >"$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf"
start_lumora "$database"
for kind in river-spaced river near or zwj quotes words; do
    hold clipboard "$(text_of $kind)"
    xdotool windowfocus --sync "$win"
    from=$(now_ns)
    xdotool key ctrl+l ctrl+v
    sleep 1.5
    xdotool type --delay 60 abc
    sleep 1
    to=$(now_ns)
    release
    longest "$work/trace" "$from" "$to" "In definitions: 32,767 characters, $kind"
done

# A selection whose owner never answers, first the primary, then the clipboard as well.
hold primary 'frozen' silent
from=$(now_ns)
"$lookup" || true
sleep 1.5
to=$(now_ns)
release
longest "$work/trace" "$from" "$to" "A silent owner of the primary selection"
stop_lumora

# A page of a tampered meaning: 10 MB on one line.
"$makefixture" "$work/tampered.db"
python3 - "$work/tampered.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE meanings SET meaning_blob = ? WHERE _id = (SELECT links.meaning_id FROM links "
           "JOIN words ON words._id = links.word_id WHERE words.word = 'cat' LIMIT 1)",
           (bytes([0x21 ^ 0x5A, 0x21 ^ 0xC3, 0x21 ^ 0x17, 0x21 ^ 0x9E]) * (10 << 18),))
db.commit()
EOF
printf '[General]\nsearch_mode=0\n' >"$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf"
start_lumora "$work/tampered.db"
from=$(now_ns)
"$lookup" cat
sleep 3
to=$(now_ns)
longest "$work/trace" "$from" "$to" "A page of a 10 MB meaning on one line"
stop_lumora
