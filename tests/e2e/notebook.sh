#!/usr/bin/env bash
# The notebook as a person uses it, on a real X server: xdotool types, clicks and answers the
# file dialog; the notebook file is read back with sqlite3. Save a word from its page and from
# a result row, the word list, the history across a restart, the exports, a review; then the
# same dialogs in the dark theme and in Bulgarian. Arguments: lumora makefixture xclose.py
# With LUMORA_E2E_SHOTS set to a folder, the screenshots are copied there.
set -euo pipefail
lumora=$1
makefixture=$2
xclose=$3

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS LANGUAGE LC_ALL LC_MESSAGES
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
settings=$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf
notebook=$XDG_DATA_HOME/lumora/notebook.sqlite

source "$(dirname "$0")/../../scripts/xvfb.sh"
cleanup() { [ -n "${LUMORA_E2E_SHOTS:-}" ] && cp "$work"/*.png "$LUMORA_E2E_SHOTS"/ 2>/dev/null; kill $(jobs -p) 2>/dev/null || true; lumora_stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT INT TERM
lumora_start_xvfb
source "$(dirname "$0")/checks.sh"

"$makefixture" "$work/content-all.db"
export VELLOX_DB=$work/content-all.db

q() { sqlite3 "$notebook" "$1"; }
wait_exit() { rc=0; wait "$1" || rc=$?; }
start() {
    "$lumora" &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    xdotool windowfocus --sync "$win"
    read -r wx wy ww wh <<<"$(xdotool getwindowgeometry --shell "$win" | awk -F= '/^X=|^Y=|^WIDTH=|^HEIGHT=/ {printf "%s ", $2}')"
    sleep 0.5
}
stop() { python3 "$xclose" "$win"; wait_exit $pid; }
# The program's newest window besides the main one, once its title is the one given (read from
# _NET_WM_NAME, which holds Bulgarian titles too); empty when none comes.
window_named() {
    local w _
    for _ in $(seq 60); do
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win"); do
            if [ "$(LC_ALL=C.UTF-8 xprop -id "$w" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" = "$1" ]; then
                echo "$w"
                return
            fi
        done
        sleep 0.1
    done
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
# The star at the tool bar's right end is gold when the page's word is saved.
star_gold() { more_than "$(share "$1" '#E8A317' 30 30 $((wx + ww - 40)) $((wy + 30)))" 0.15; }

# 1. Save a word from its page: type it, Return twice, Ctrl+D.
start
xdotool type --delay 40 dog
sleep 0.4
xdotool key Return Return
sleep 0.5
shot unsaved
xdotool key ctrl+d
sleep 0.4
shot saved
check "Ctrl+D saves the word on show" test "$(q 'SELECT word FROM saved')" = dog
check "the star is gold once saved" star_gold saved
not() { ! "$@"; }
check "the star was grey before" not star_gold unsaved

# 2. Save another from its result row's menu: right click, then the menu's second entry.
xdotool key ctrl+l
xdotool type --delay 40 house
sleep 0.5
xdotool mousemove $((wx + 200)) $((wy + 105)) click 3
sleep 0.4
shot rowmenu
xdotool key Down Down Return
sleep 0.4
shot rowsaved
check "the row menu saves the row's word" test "$(q 'SELECT group_concat(word) FROM (SELECT word FROM saved ORDER BY saved_at)')" = dog,house
check "the saved row shows its star" more_than "$(share rowsaved '#E8A317' 36 36 $((wx + ww - 40)) $((wy + 80)))" 0.05

# 3. The word list: newest first, filter as you type, Return opens the word.
xdotool key ctrl+shift+d
list=$(window_named 'Saved Words')
check "Ctrl+Shift+D opens the word list" test -n "$list"
focus "$list"
shot wordlist
xdotool type --delay 40 do
sleep 0.3
xdotool key Return
sleep 0.5
check "the list opens the filtered word" test "$(q 'SELECT word FROM history ORDER BY id DESC LIMIT 1')" = dog
focus "$win"

# 4. History across a restart.
opened=$(q 'SELECT count(*) FROM history')
check "every opened page is in the history ($opened)" test "$opened" = 2
stop
check "close ends the program normally" test "$rc" = 0
start
xdotool key ctrl+h
history=$(window_named 'History')
check "Ctrl+H opens the history after a restart" test -n "$history"
focus "$history"
shot history
check "the history survived the restart" test "$(q 'SELECT count(*) FROM history')" = "$opened"
xdotool key Escape
sleep 0.3
focus "$win"

# 5. Export the word list, to Anki and as text, through the file dialog.
xdotool key ctrl+shift+d
list=$(window_named 'Saved Words')
focus "$list"
xdotool key alt+a
dialog=$(window_named 'Export to Anki')
focus "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$work/words.apkg"
xdotool key Return
sleep 0.8
check "the deck package is written" test -s "$work/words.apkg"
check "the package holds both words" test "$(python3 -c "
import sqlite3,sys,zipfile,tempfile,os
z=zipfile.ZipFile(sys.argv[1]); p=os.path.join(tempfile.mkdtemp(),'c'); open(p,'wb').write(z.read('collection.anki2'))
print(','.join(r[0] for r in sqlite3.connect(p).execute('SELECT sfld FROM notes ORDER BY id')))" "$work/words.apkg")" = house,dog
focus "$list"
xdotool key alt+t
dialog=$(window_named 'Export as Text')
focus "$dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$work/words.tsv"
xdotool key Return
sleep 0.6
check "the text file holds both words" test "$(grep -v '^#' "$work/words.tsv" | cut -f1 | paste -sd,)" = house,dog
focus "$list"
xdotool key Escape
sleep 0.3
focus "$win"

# 6. A review session from the keyboard: Space shows the page, 3 and 1 grade.
xdotool key ctrl+r
review=$(window_named 'Review Saved Words')
check "Ctrl+R opens the review" test -n "$review"
focus "$review"
shot review-front
xdotool key space
sleep 0.4
shot review-back
xdotool key 3
sleep 0.3
xdotool key space
sleep 0.3
xdotool key 1
sleep 0.4
shot review-done
check "both answers are kept" test "$(q 'SELECT group_concat(grade) FROM reviews')" = 3,1
check "nothing is due any more today" test "$(q "SELECT count(*) FROM saved WHERE due_day <= julianday('now','localtime') - 0.5")" = 0
check "the review's pages differ from its front" differs review-front review-back
xdotool key Escape
sleep 0.3
focus "$win"
stop

# 7. Dark theme, then Bulgarian: the same dialogs.
printf '[General]\ntheme=dark\n' >"$settings"
start
xdotool type --delay 40 cat
xdotool key Return Return
sleep 0.4
xdotool key ctrl+d
sleep 0.3
shot dark-page
xdotool key ctrl+shift+d
focus "$(window_named 'Saved Words')"
shot dark-wordlist
xdotool key Escape
sleep 0.3
focus "$win"
stop

export LANGUAGE=bg LANG=bg_BG.UTF-8
start
xdotool key ctrl+shift+d
bglist=$(window_named 'Запазени думи')
check "the word list speaks Bulgarian" test -n "$bglist"
focus "$bglist"
shot bg-dark-wordlist
xdotool key Escape
sleep 0.3
focus "$win"
xdotool key ctrl+h
focus "$(window_named 'История')"
shot bg-dark-history
xdotool key Escape
sleep 0.3
focus "$win"
xdotool key ctrl+r
focus "$(window_named 'Преговор на запазените думи')"
xdotool key space
sleep 0.4
shot bg-dark-review
xdotool key Escape
sleep 0.3
focus "$win"
stop
printf '[General]\ntheme=light\n' >"$settings"
start
xdotool key ctrl+shift+d
focus "$(window_named 'Запазени думи')"
shot bg-light-wordlist
xdotool key Escape
sleep 0.3
focus "$win"
stop

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
