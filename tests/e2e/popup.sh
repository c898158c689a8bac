#!/usr/bin/env bash
# The look-up pop-up and the watch on the selection, on a real X server with a private session
# bus: a pop-up start shows the pop-up alone; the pop-up lies on the screen beside the pointer
# at the four corners; it takes the theme and accent; Escape and a click elsewhere close it;
# "Open in Lumora" shows the word in the main window; the watch is off by default, pops up a
# selection of another program once on and nothing once off again, and never a selection of
# 10 MB or one of Lumora's own. Arguments: lumora lumora-lookup makefixture selectionowner
# xclose.py
set -euo pipefail
lumora=$1
lookup=$2
makefixture=$3
selectionowner=$4
xclose=$5
here=$(dirname "$0")

if [ "${LUMORA_POPUP_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/share
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$work/share/dbus-1/services"
    printf '[D-BUS Service]\nName=org.lumoradict.Lumora\nExec=%s\n' "$lumora" \
        >"$work/share/dbus-1/services/org.lumoradict.Lumora.service"
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export QT_QPA_PLATFORM=xcb LUMORA_POPUP_WORK=$work VELLOX_DB=$work/content-all.db
    export LC_ALL= LC_MESSAGES= LANG=C.UTF-8 LANGUAGE=
    source "$here/../../scripts/xvfb.sh"
    trap '[ -n "${LUMORA_E2E_SHOTS:-}" ] && cp "$work"/popup-*.png "$LUMORA_E2E_SHOTS"/ 2>/dev/null
          lumora_stop_xvfb; rm -rf "$work"' EXIT
    lumora_start_xvfb
    "$makefixture" "$VELLOX_DB"
    LUMORA_POPUP_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$LUMORA_POPUP_WORK
source "$here/checks.sh"
trap end_started EXIT
settings=$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf
screen_w=1280
screen_h=1024
main_window() { xdotool search --onlyvisible --name '^Lumora for PC v' 2>/dev/null | head -1 || true; }
# The pop-up: the one window of Lumora that no window manager would manage (its title is
# translated).
popup_window() {
    local w
    for w in $(xdotool search --onlyvisible --name 'Lumora' 2>/dev/null); do
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            echo "$w"
            return
        fi
    done
}
owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.lumoradict.Lumora 2>/dev/null |
        awk '/uint32/ {print $2}'
}
wait_popup() { # -> $pop, empty when none showed within the time
    pop=
    for _ in $(seq 40); do
        pop=$(popup_window)
        [ -n "$pop" ] && return 0
        sleep 0.05
    done
}
no_popup_after() { # seconds: no pop-up shows in that time
    local _
    for _ in $(seq "$(awk -v s="$1" 'BEGIN { print int(s * 20) }')"); do
        [ -z "$(popup_window)" ] || return 1
        sleep 0.05
    done
}
gone() { # window: it is no longer on screen within 2 s
    for _ in $(seq 40); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    return 1
}
place() { # window -> px py pw ph
    local pos size
    read -r pos size <<<"$(xdotool getwindowgeometry "$1" |
        awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' ')"
    px=${pos%,*}; py=${pos#*,}; pw=${size%x*}; ph=${size#*x}
}
popup_shot() { # name: the pop-up alone
    shot "$1-full"
    convert "$work/$1-full.png" -crop "${pw}x${ph}+${px}+${py}" +repage "$work/$1.png"
}
stop_lumora() {
    local pid
    pid=$(owner)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    for _ in $(seq 100); do [ -z "$(owner)" ] && break; sleep 0.05; done
}
start_lumora() { # [env...]: a running Lumora with its window
    env "$@" "$lumora" &
    pids+=("$!")
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumora for PC v' | head -1 || true)
    for _ in $(seq 100); do [ -n "$(owner)" ] && break; sleep 0.05; done
}
hold() { # mode text
    coproc holder { "$selectionowner" "$1" "$2"; }
    read -r _ <&"${holder[0]}"
}
release() { eval "exec ${holder[1]}>&-"; wait "$holder_PID" 2>/dev/null || true; }

# Another program, where the reader reads; the pointer can only be moved once a window shows.
xlogo -geometry 200x200+540+400 &
other=$(xdotool search --sync --onlyvisible --class xlogo | head -1)
xdotool mousemove 640 500

# 1. Lumora not running: a pop-up start shows the pop-up alone, and Escape ends the program.
"$lookup" --popup cat
wait_popup
check "a pop-up start shows the pop-up" test -n "$pop"
check "a pop-up start shows no main window" test -z "$(main_window)"
first=$(owner)
[ -n "$first" ] && pids+=("$first")
place "$pop"
sleep 0.5
popup_shot popup-light-x11
more() { more_than "$(share "$1" "$2" "$pw" "$ph" 0 0)" "$3"; }
check "the pop-up is light by default" more popup-light-x11 '#FFFFFF' 0.5
check "the pop-up's accent is Crimson" more popup-light-x11 '#D62130' 0.0005
xdotool key Escape
check "Escape closes the pop-up" gone "$pop"
for _ in $(seq 100); do [ -z "$(owner)" ] && break; sleep 0.05; done
check "the program started for the pop-up ends with it" test -z "$(owner)"

# 2. The four corners: beside the pointer, on the screen, off the pointer.
start_lumora
check "Lumora runs with its window" test -n "$win"
for corner in "0 0" "$((screen_w - 1)) 0" "0 $((screen_h - 1))" \
    "$((screen_w - 1)) $((screen_h - 1))" "700 500"; do
    read -r cx cy <<<"$corner"
    xdotool mousemove "$cx" "$cy"
    sleep 0.1
    "$lookup" --popup cat
    wait_popup
    check "pop-up at pointer $cx,$cy shows" test -n "$pop"
    [ -n "$pop" ] || continue
    place "$pop"
    check "pop-up at pointer $cx,$cy lies on the screen (${pw}x$ph+$px+$py)" \
        test "$px" -ge 0 -a "$py" -ge 0 -a $((px + pw)) -le $screen_w -a $((py + ph)) -le $screen_h
    check "pop-up at pointer $cx,$cy leaves the pointer free" \
        test "$cx" -lt "$px" -o "$cx" -ge $((px + pw)) -o "$cy" -lt "$py" -o "$cy" -ge $((py + ph))
    check "pop-up at pointer $cx,$cy lies beside it" \
        test $(((px - cx) * (px - cx) + (py - cy) * (py - cy))) -le $((600 * 600))
    xdotool key Escape
    gone "$pop" || true
done
check "the main window stays after the pop-ups" test "$(main_window)" = "$win"

# On a screen scaled twice (HiDPI): the pop-up is twice as large in pixels and still on it.
stop_lumora
start_lumora QT_SCALE_FACTOR=2
for corner in "0 0" "$((screen_w - 1)) $((screen_h - 1))"; do
    read -r cx cy <<<"$corner"
    xdotool mousemove "$cx" "$cy"
    sleep 0.1
    "$lookup" --popup cat
    wait_popup
    check "scaled twice: the pop-up at pointer $cx,$cy shows" test -n "$pop"
    [ -n "$pop" ] || continue
    place "$pop"
    check "scaled twice: the pop-up is twice its size (${pw}x$ph)" test "$pw" = 920 -a "$ph" = 680
    check "scaled twice: the pop-up at pointer $cx,$cy lies on the screen (+$px+$py)" \
        test "$px" -ge 0 -a "$py" -ge 0 -a $((px + pw)) -le $screen_w -a $((py + ph)) -le $screen_h
    check "scaled twice: the pop-up at pointer $cx,$cy leaves the pointer free" \
        test "$cx" -lt "$px" -o "$cx" -ge $((px + pw)) -o "$cy" -lt "$py" -o "$cy" -ge $((py + ph))
    xdotool key Escape
    gone "$pop" || true
done
stop_lumora
start_lumora

# 3. A click elsewhere closes it; the typed text searches anew.
xdotool mousemove 300 300
"$lookup" --popup cat
wait_popup
place "$pop"
xdotool type --delay 40 dog
sleep 0.4
popup_shot popup-typed-dog
"$lookup" --popup dog
sleep 0.4
place "$pop"
popup_shot popup-dog
# The pages, below the search line (whose text is selected after a look-up) and above the link.
page_of() { convert "$work/$1.png" -crop "$((pw - 8))x$((ph - 80))+4+40" +repage "$work/$1-page.png"; }
page_of popup-typed-dog
page_of popup-dog
check "typing in the pop-up searches as a look-up of the word does" \
    same_image popup-typed-dog-page popup-dog-page
xdotool mousemove 1200 1000 click 1
check "a click elsewhere closes the pop-up" gone "$pop"

# 4. "Open in Lumora": the word in the main window, the pop-up closed.
xdotool mousemove 300 300
"$lookup" --popup house
wait_popup
place "$pop"
xdotool mousemove $((px + pw - 30)) $((py + ph - 12)) click 1
check "Open in Lumora closes the pop-up" gone "$pop"
sleep 0.5
check "Open in Lumora shows the main window" test "$(main_window)" = "$win"
read -r wx wy ww wh <<<"$(xdotool getwindowgeometry "$win" |
    awk '/Position/ {split($2, p, ","); printf "%s %s ", p[1], p[2]} /Geometry/ {split($2, s, "x"); print s[1], s[2]}')"
page() {
    shot "$1-full"
    convert "$work/$1-full.png" -crop "$((ww - 40))x$((wh - 120))+$((wx + 20))+$((wy + 80))" \
        +repage "$work/$1.png"
}
page opened-house
xdotool windowfocus --sync "$win"
xdotool key ctrl+l
xdotool type --delay 30 house
sleep 0.3
xdotool key Return
sleep 0.2
xdotool key Return
sleep 0.5
page typed-house
check "Open in Lumora: the page of house" same_image opened-house typed-house

# 5. The theme and the accent, as stored.
stop_lumora
printf '[General]\ntheme=dark\naccent=Azure\n' >"$settings"
start_lumora
xdotool mousemove 300 300
"$lookup" --popup cat
wait_popup
place "$pop"
sleep 0.3
popup_shot popup-dark-x11
check "the pop-up is dark in the dark theme" more popup-dark-x11 '#2E2E2E' 0.5
check "the pop-up's accent is Azure's dark shade" more popup-dark-x11 '#83B9FF' 0.0005
xdotool key Escape
gone "$pop" || true
stop_lumora

# The pop-up in Bulgarian.
printf '[General]\n' >"$settings"
start_lumora LANGUAGE=bg LANG=bg_BG.UTF-8
xdotool mousemove 300 300
"$lookup" --popup cat
wait_popup
check "the Bulgarian pop-up shows" test -n "$pop"
place "$pop"
sleep 0.3
popup_shot popup-bulgarian-x11
xdotool key Escape
gone "$pop" || true
stop_lumora

# 6. The watch: off by default, on and off again from the View menu.
start_lumora
watch_menu() { # toggles View > Look Up Selected Text
    xdotool windowfocus --sync "$win"
    xdotool key alt+v
    sleep 0.3
    xdotool key l
    sleep 0.3
}
xdotool windowfocus --sync "$other"
xdotool mousemove 600 450
hold primary 'dog'
check "the watch is off by default" no_popup_after 1.2
release
check "the setting starts off" test -z "$(grep -s selection_watch= "$settings" | grep true || true)"

watch_menu
check "the View menu turns the watch on and keeps it" grep -q 'selection_watch=true' "$settings"
xdotool windowfocus --sync "$other"
hold primary 'house'
wait_popup
check "the watch pops up a selection of another program" test -n "$pop"
if [ -n "$pop" ]; then
    place "$pop"
    sleep 0.3
    popup_shot popup-watched-house
    xdotool key Escape
    gone "$pop" || true
fi
release
"$lookup" --popup house
wait_popup
place "$pop"
sleep 0.3
popup_shot popup-house
page_of popup-watched-house
page_of popup-house
check "the watched selection's pop-up is the look-up's" \
    same_image popup-watched-house-page popup-house-page
xdotool key Escape
gone "$pop" || true

# A selection of 10 MB is no phrase.
python3 -c "import sys; sys.stdout.write('word ' * (2 * 1024 * 1024))" >"$work/big.txt"
xdotool windowfocus --sync "$other"
hold primary "@$work/big.txt"
check "a selection of 10 MB is ignored" no_popup_after 3
release
check "Lumora answers after the 10 MB selection" test -n "$(owner)"

# Lumora's own selection: a word selected in its page.
xdotool windowfocus --sync "$win"
xdotool key ctrl+l
xdotool type --delay 30 cat
sleep 0.3
xdotool key Return
sleep 0.2
xdotool key Return
sleep 0.5
xdotool mousemove $((wx + 60)) $((wy + 110)) click --repeat 2 --delay 80 1
sleep 0.2
check "Lumora's own selection is ignored" no_popup_after 1.2
xdotool windowfocus --sync "$other"
check "Lumora's own selection stays ignored once another program has the focus" \
    no_popup_after 1

# Only while Ctrl is held: a selection without it pops up nothing, one with it does.
xdotool windowfocus --sync "$win"
xdotool key alt+v
sleep 0.3
xdotool key c
sleep 0.3
check "the View menu asks for Ctrl and keeps it" grep -q 'selection_watch_ctrl=true' "$settings"
xdotool windowfocus --sync "$other"
hold primary 'dog'
check "with Ctrl asked for, a selection without it pops up nothing" no_popup_after 1.2
release
xdotool keydown ctrl
hold primary 'cat'
wait_popup
xdotool keyup ctrl
check "with Ctrl held, the selection pops up" test -n "$pop"
release
if [ -n "$pop" ]; then
    xdotool key Escape
    gone "$pop" || true
fi

# With a tray, closing the window leaves Lumora watching there, and pop-ups still come.
xdotool windowfocus --sync "$win"
xdotool key alt+v
sleep 0.3
xdotool key c
sleep 0.3
stop_lumora
# A background program of its own, since the selections are held by the one coprocess.
mkfifo "$work/tray.in"
python3 "$here/faketray.py" <"$work/tray.in" >"$work/tray.out" &
tray_pid=$!
exec 7>"$work/tray.in"
for _ in $(seq 100); do grep -q ready "$work/tray.out" 2>/dev/null && break; sleep 0.05; done
start_lumora
python3 "$xclose" "$win"
sleep 0.5
check "with a tray and the watch on, closing hides the window" test -z "$(main_window)"
check "with a tray and the watch on, Lumora keeps running" test -n "$(owner)"
xdotool windowfocus --sync "$other"
hold primary 'dog'
wait_popup
check "from the tray, the watch still pops up a selection" test -n "$pop"
release
if [ -n "$pop" ]; then
    xdotool key Escape
    gone "$pop" || true
fi
sleep 0.3
check "from the tray, Lumora keeps running after its pop-up" test -n "$(owner)"
"$lookup" cat
sleep 0.5
win=$(main_window)
check "a look-up brings the hidden window back" test -n "$win"
# The programs started since hold the pipe open too: the tray is ended, not waited for.
exec 7>&-
kill "$tray_pid" 2>/dev/null || true
wait "$tray_pid" 2>/dev/null || true

watch_menu
check "the View menu turns the watch off and keeps it" grep -q 'selection_watch=false' "$settings"
xdotool windowfocus --sync "$other"
hold primary 'cat'
check "the watch turned off pops up nothing" no_popup_after 1.2
release

python3 "$xclose" "$win"
for _ in $(seq 100); do [ -z "$(owner)" ] && break; sleep 0.1; done
check "closing the window ends Lumora (no tray here)" test -z "$(owner)"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
