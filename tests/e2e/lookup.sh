#!/usr/bin/env bash
# One running Lumora on a private session bus and a real X server: a second start raises it and
# ends, the look-up command reaches it (starting it through the bus the first time) with an
# argument, the primary selection or the clipboard; without a bus the program still works and
# the command says why it cannot. Arguments: lumora lumora-lookup makefixture selectionowner
# xclose.py
set -euo pipefail
lumora=$1
lookup=$2
makefixture=$3
selectionowner=$4
xclose=$5
here=$(dirname "$0")

if [ "${LUMORA_LOOKUP_INNER:-}" != 1 ]; then
    # The outer run: files, a display, then the checks again inside a session bus of their own
    # that knows how to start this build's program.
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/share
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$work/share/dbus-1/services"
    printf '[D-BUS Service]\nName=org.lumoradict.Lumora\nExec=%s\n' "$lumora" \
        >"$work/share/dbus-1/services/org.lumoradict.Lumora.service"
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export QT_QPA_PLATFORM=xcb LUMORA_LOOKUP_WORK=$work VELLOX_DB=$work/content-all.db
    source "$here/../../scripts/xvfb.sh"
    trap '[ -n "${LUMORA_E2E_SHOTS:-}" ] && cp "$work"/*.png "$LUMORA_E2E_SHOTS"/ 2>/dev/null
          lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    "$makefixture" "$VELLOX_DB"
    LUMORA_LOOKUP_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$LUMORA_LOOKUP_WORK
source "$here/checks.sh"
trap end_started EXIT
title='^Lumora for PC v'
windows() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }
owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.lumoradict.Lumora 2>/dev/null |
        awk '/uint32/ {print $2}'
}
# The page area only: below the tool bar, above the status bar (the search box's caret blinks).
page() { # name
    shot "$1-full"
    convert "$work/$1-full.png" -crop "$((ww - 40))x$((wh - 120))+$((wx + 20))+$((wy + 80))" \
        +repage "$work/$1.png"
}
shows_results() { more_than "$(share "$1-full" '#2F3B52' 36 200 $((wx + 8)) $((wy + 60)))" 0.05; }
place() { # window -> wx wy ww wh
    local pos size
    read -r pos size <<<"$(xdotool getwindowgeometry "$1" |
        awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' ')"
    wx=${pos%,*}; wy=${pos#*,}; ww=${size%x*}; wh=${size#*x}
}
focused() { [ "$(xdotool getwindowfocus)" = "$win" ]; }
run() { # command... -> exit code in $rc, standard error in $err
    rc=0
    err=$("$@" 2>&1 >/dev/null) || rc=$?
}
# Another program holds the focus, as when the reader selected a word in it.
xlogo -geometry 200x200+900+700 &
other=$(xdotool search --sync --onlyvisible --class xlogo | head -1)
focus_other() { xdotool windowfocus --sync "$other"; sleep 0.2; }
# A launcher's focus permit: a startup id with the time of the user's action, now.
launched() { DESKTOP_STARTUP_ID="e2e-lookup_TIME$(python3 "$here/xtime.py")" "$@"; }

# 1. Lumora not running: the command has the bus start it, and returns.
run launched "$lookup" cat
check "look-up command starts Lumora through the bus (exit $rc)" test "$rc" = 0
win=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -1 || true)
check "the started Lumora shows its window" test -n "$win"
first=$(owner)
[ -n "$first" ] && pids+=("$first")
place "$win"
sleep 1
page started-cat

# 2. A second start raises the first window and ends with 0; one window, the same owner.
focus_other
run launched timeout 20 "$lumora"
sleep 0.5
check "second start exits 0 (exit $rc)" test "$rc" = 0
check "one window after a second start ($(windows))" test "$(windows)" = 1
check "the first process still owns the name" test "$(owner)" = "$first"
check "second start gives the running window the focus" focused

# 3. Look-up by argument while running: the word's page, the window focused.
xdotool windowfocus --sync "$win"
xdotool key ctrl+l
xdotool type --delay 30 dog
sleep 0.3
focus_other
run "$lookup" dog
sleep 0.6
check "without a permit the focus stays with the other program" test "$(xdotool getwindowfocus)" = "$other"
focus_other
run launched "$lookup" '  "cat", '
sleep 0.6
page running-cat
check "look-up by argument exits 0" test "$rc" = 0
check "look-up by argument focuses Lumora" focused
check "one window after look-ups ($(windows))" test "$(windows)" = 1
run "$lookup" ca
sleep 0.6
page running-ca
check "a text that is no headword shows the list" shows_results running-ca

# 4. Look-up of the primary selection, then of the clipboard when nothing is selected.
hold() { # mode text
    coproc holder { "$selectionowner" "$1" "$2"; }
    read -r _ <&"${holder[0]}"
}
release() { eval "exec ${holder[1]}>&-"; wait "$holder_PID" 2>/dev/null || true; }
hold clipboard 'catalogue'
release
hold primary $'\u00abdog\u00bb,'
focus_other
run launched "$lookup"
sleep 0.6
page primary-dog
release
check "look-up of the primary selection exits 0" test "$rc" = 0
hold clipboard ' house. '
focus_other
run launched "$lookup"
sleep 0.6
page clipboard-house
release
check "look-up of the clipboard exits 0" test "$rc" = 0
check "look-up of the selection focuses Lumora" focused

# 4b. A program that owns the selection and never answers: the command and the window go on,
# bounded by a few hundred milliseconds, and the next look-up is answered at once.
hold_silent() { # mode text
    coproc holder { "$selectionowner" "$1" "$2" silent; }
    read -r _ <&"${holder[0]}"
}
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }
hold_silent primary 'frozen'
focus_other
start=$(date +%s%N)
run launched timeout 40 "$lookup"
took=$(ms_since "$start")
check "silent selection owner: the command returns within 2 s ($took ms, exit $rc)" \
    test "$took" -lt 2000 -a "$rc" = 0
start=$(date +%s%N)
run timeout 40 "$lookup" dog
took=$(ms_since "$start")
check "silent selection owner: Lumora answers the next look-up at once ($took ms, exit $rc)" \
    test "$took" -lt 1500 -a "$rc" = 0
sleep 0.6
page silent-dog
release
check "one window after a silent owner ($(windows))" test "$(windows)" = 1

# 4c. A bus that takes the connection and never answers: the command ends with its own message.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])
' "$work/silent.sock" &
silentbus=$!
for _ in $(seq 100); do [ -S "$work/silent.sock" ] && break; sleep 0.05; done
start=$(date +%s%N)
run env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/silent.sock" timeout 60 "$lookup" cat
took=$(ms_since "$start")
kill "$silentbus" 2>/dev/null || true
check "silent bus: the command fails within 5 s ($took ms, exit $rc)" test "$took" -lt 5000 -a "$rc" = 1
check "silent bus: the command says why ($err)" grep -q 'does not answer' <<<"$err"

# 4d. No display while the toolkit's X11 platform is asked for: the command's own message.
run env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$lookup"
check "no display: the command fails with its message (exit $rc: $err)" \
    test "$rc" = 1 -a "$(wc -l <<<"$err")" = 1
check "no display: it says so" grep -q 'no display' <<<"$err"

# The same pages typed by hand: search, Return, Return.
xdotool windowfocus --sync "$win"
for word in cat dog house; do
    xdotool key ctrl+l
    xdotool type --delay 30 "$word"
    sleep 0.3
    xdotool key Return
    sleep 0.2
    xdotool key Return
    sleep 0.5
    page typed-$word
done
check "started by the command: the page of cat" same_image started-cat typed-cat
check "look-up by argument: the page of cat" same_image running-cat typed-cat
check "look-up of the primary selection: the page of dog" same_image primary-dog typed-dog
check "look-up of the clipboard: the page of house" same_image clipboard-house typed-house
check "after a silent owner: the page of dog" same_image silent-dog typed-dog

# 5. No session bus: the command says so and fails; the program starts and searches as ever.
run env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR= "$lookup" cat
check "no bus: the command fails (exit $rc)" test "$rc" != 0
check "no bus: the command says why ($err)" grep -q 'no D-Bus session bus' <<<"$err"
run env DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$lookup" cat
check "unreachable bus: the command fails with its message ($err)" \
    test "$rc" != 0 -a "$(wc -l <<<"$err")" = 1
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR= "$lumora" &
alone=$!
pids+=("$alone")
sleep 0.5
second=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | grep -vx "$win" | head -1 || true)
check "no bus: the program shows its window" test -n "$second"
xdotool windowfocus --sync "$second"
xdotool type --delay 30 cat
sleep 0.5
place "$second"
shot alone-full
check "no bus: the program searches" shows_results alone
check "no bus: no bus launcher was forked" test -z "$(pgrep -P "$alone" || true)"
python3 "$xclose" "$second"
rc=0; wait "$alone" || rc=$?
check "no bus: the program ends normally" test "$rc" = 0

# The running one closes as ever.
python3 "$xclose" "$win"
for _ in $(seq 100); do [ -z "$(owner)" ] && break; sleep 0.1; done
check "closing ends the running Lumora" test -z "$(owner)"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
