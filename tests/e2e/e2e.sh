#!/usr/bin/env bash
# Drives the real program on a real X server as a person would: xdotool types and clicks,
# screenshots are read back pixel by pixel. Arguments: lumora makefixture xclose.py
set -euo pipefail
lumora=$1
makefixture=$2
xclose=$3

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
settings=$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf

# A display of our own.
source "$(dirname "$0")/../../scripts/xvfb.sh"
cleanup() { [ -n "${LUMORA_E2E_SHOTS:-}" ] && cp "$work"/*.png "$LUMORA_E2E_SHOTS"/ 2>/dev/null; kill $(jobs -p) 2>/dev/null || true; lumora_stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
lumora_start_xvfb

source "$(dirname "$0")/checks.sh"

# The colour of one pixel as rrggbb.
pixel() { convert "$work/$1.png" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c1-6 | tr 'A-F' 'a-f'; }
wait_exit() { # pid -> exit code in $rc
    rc=0; wait "$1" || rc=$?
}
# Result rows start under the tool bar: the dictionary icons' tiles fill the icon column.
shows_results() { more_than "$(share "$1" '#2F3B52' 36 200 $((wx + 8)) $((wy + 60)))" 0.05; }
geometry() { xdotool getwindowgeometry "$1" | awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' '; }

"$makefixture" "$work/content-all.db"

# 1. No database: the warning box, Return closes it, exit code 1.
VELLOX_DB=$work/missing.db "$lumora" &
pid=$!
box=$(xdotool search --sync --onlyvisible --name '^Lumora$' | head -1)
xdotool windowfocus --sync "$box"
xdotool key Return
wait_exit $pid
check "no database: warning box and exit code 1" test "$rc" = 1

# 1b. Files that are no content database: the same box and exit code 1, never a window that
# finds nothing. A named pipe must not block start-up.
printf 'just text\n' >"$work/text.db"
: >"$work/empty.db"
mkfifo "$work/pipe.db"
for bad in text.db empty.db pipe.db; do
    VELLOX_DB=$work/$bad timeout 30 "$lumora" &
    pid=$!
    box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora$' | head -1 || true)
    if [ -n "$box" ]; then xdotool windowfocus --sync "$box"; xdotool key Return; fi
    wait_exit $pid
    check "$bad: warning box and exit code 1" test -n "$box" -a "$rc" = 1
done

# 2. Search, open a word, go back.
export VELLOX_DB=$work/content-all.db
"$lumora" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Lumora for PC v3\.3\.5$' | head -1)
check "window title" test -n "$win"
xdotool windowfocus --sync "$win"
read -r pos size <<<"$(geometry "$win")"
wx=${pos%,*}; wy=${pos#*,}; ww=${size%x*}; wh=${size#*x}
sleep 0.3
# The home page fits the window at its default size: no scroll bar at the right edge.
shot home
check "home page fits the default window" more_than "$(share home '#ffffff' 14 $((wh - 140)) $((wx + ww - 18)) $((wy + 90)))" 0.98
xdotool type --delay 30 cat
sleep 0.4
shot results
check "result rows show dictionary icons" shows_results results
# The found-words message stays while the pointer crosses the menu bar and a menu opens and
# closes; the tool bar offers no menu that would hide it.
crop() { convert "$work/$1.png" -crop "$2x$3+$4+$5" +repage "$work/$6.png"; }
crop results $((ww / 2)) 18 "$wx" $((wy + wh - 20)) status-before
xdotool mousemove $((wx + 20)) $((wy + 8)) sleep 0.2 mousemove $((wx + 60)) $((wy + 8)) sleep 0.2
xdotool click 1 sleep 0.3 key Escape sleep 0.2
xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)) sleep 0.3
shot hovered
crop hovered $((ww / 2)) 18 "$wx" $((wy + wh - 20)) status-after
check "status message survives the menus" same_image status-before status-after
xdotool mousemove $((wx + 52)) $((wy + 45)) click 3
sleep 0.4
shot toolbarmenu
xdotool key Escape
check "right-click on the tool bar opens no menu" same_image hovered toolbarmenu
xdotool windowfocus --sync "$win"
xdotool key ctrl+l
xdotool type --delay 30 cat
sleep 0.3
xdotool key Return
sleep 0.2
xdotool key Return
sleep 0.4
shot word
check "Return, Return opens a word page" differs results word
check "word page has a white page background" test "$(pixel word $((wx + ww - 30)) $((wy + wh - 60)))" = ffffff
# Zoom: Ctrl+plus twice makes every line of the page larger (more of the page is ink, and the
# last line moves down); Ctrl+0 restores the page exactly.
ink() { convert "$work/$1.png" -crop "$((ww - 40))x$((wh - 140))+$((wx + 20))+$((wy + 80))" +repage \
    -colorspace gray -threshold 60% -negate -format '%[fx:mean]' info:; }
lowest() { convert "$work/$1.png" -crop "$((ww - 40))x$((wh - 140))+$((wx + 20))+$((wy + 80))" +repage \
    -colorspace gray -threshold 60% -negate -trim -format '%[fx:page.y+h]' info:; }
xdotool key ctrl+plus ctrl+plus
sleep 0.5
shot zoomed
check "zoom enlarges the page ($(ink word) -> $(ink zoomed))" more_than "$(ink zoomed)" "$(awk -v a="$(ink word)" 'BEGIN { print a * 1.2 }')"
check "zoom moves the last line down ($(lowest word) -> $(lowest zoomed))" more_than "$(lowest zoomed)" "$(lowest word)"
xdotool key ctrl+0
sleep 0.5
shot unzoomed
check "Ctrl+0 restores the page" same_image word unzoomed
xdotool key alt+Left
sleep 0.4
shot back
check "Alt+Left shows the results again" shows_results back

# 3. Dark theme and an accent from the View menu, by keyboard.
xdotool key Return Return
sleep 0.3
xdotool key alt+v t d
sleep 0.5
xdotool key alt+v a Down Down Down Down Return
sleep 0.5
shot dark
check "page background turns dark" test "$(pixel dark $((wx + ww - 30)) $((wy + wh - 60)))" = 2e2e2e
check "tool bar turns dark" test "$(pixel dark $((wx + 4)) $((wy + 30)))" = 2e2e2e

# 4. The mouse back button goes back.
xdotool mousemove $((wx + ww / 2)) $((wy + wh / 2)) click 8
sleep 0.4
shot mouseback
check "mouse back button shows the results" shows_results mouseback

# 5. Close: geometry, theme and accent are saved; a restart restores them.
xdotool windowmove "$win" 100 80
xdotool windowsize "$win" 900 640
sleep 0.4
before=$(geometry "$win")
python3 "$xclose" "$win"
wait_exit $pid
check "close ends the program normally" test "$rc" = 0
check "settings hold geometry" grep -q '^geometry=' "$settings"
check "settings hold the dark theme" grep -q '^theme=dark' "$settings"
check "settings hold the accent" grep -q '^accent=Azure' "$settings"

"$lumora" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Lumora for PC v3\.3\.5$' | head -1)
sleep 0.5
after=$(geometry "$win")
check "restart restores size and position ($before / $after)" test "$before" = "$after"
read -r pos size <<<"$after"
wx=${pos%,*}; wy=${pos#*,}; ww=${size%x*}; wh=${size#*x}
shot restarted
check "restart restores the dark theme" test "$(pixel restarted $((wx + ww - 30)) $((wy + wh - 60)))" = 2e2e2e
python3 "$xclose" "$win"
wait_exit $pid

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
