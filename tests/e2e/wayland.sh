#!/usr/bin/env bash
# The look-up and the pop-up under a real Wayland compositor (weston, headless) with Qt's wayland
# platform and a private session bus: the look-up command starts Lumora through the bus and its
# window shows the word; the pop-up shows the word beside the window, placed by the compositor,
# in the theme and accent, and in Bulgarian; a started pop-up shows alone. Each window is seen
# in weston's own screenshots and in the program's event trace (LUMORA_TRACE) of its painting.
# Arguments: lumora lumora-lookup makefixture
set -euo pipefail
lumora=$1
lookup=$2
makefixture=$3
here=$(dirname "$0")

if [ "${LUMORA_WAYLAND_INNER:-}" != 1 ]; then
    work=$(mktemp -d)
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_DIRS=$work/share
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$work/share/dbus-1/services"
    printf '[D-BUS Service]\nName=org.lumoradict.Lumora\nExec=%s\n' "$lumora" \
        >"$work/share/dbus-1/services/org.lumoradict.Lumora.service"
    unset DBUS_SESSION_BUS_ADDRESS DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export LUMORA_WAYLAND_WORK=$work VELLOX_DB=$work/content-all.db LUMORA_TRACE=$work/trace
    export LC_ALL= LC_MESSAGES= LANG=C.UTF-8 LANGUAGE=
    source "$here/../wayland/weston.sh"
    trap '[ -n "${LUMORA_E2E_SHOTS:-}" ] && cp "$work"/wayland-*.png "$LUMORA_E2E_SHOTS"/ 2>/dev/null
          lumora_stop_weston; rm -rf "$work"' EXIT
    "$makefixture" "$VELLOX_DB"
    lumora_start_weston
    LUMORA_WAYLAND_INNER=1 dbus-run-session -- bash "$0" "$@"
    exit
fi

work=$LUMORA_WAYLAND_WORK
source "$here/checks.sh"
source "$here/../wayland/weston.sh"
settings=$XDG_CONFIG_HOME/lumoradict.org/Lumora.conf
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

owner() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.lumoradict.Lumora 2>/dev/null |
        awk '/uint32/ {print $2}'
}
stop_lumora() {
    local pid
    pid=$(owner)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    for _ in $(seq 100); do [ -z "$(owner)" ] && break; sleep 0.05; done
}
# Whether the trace shows a widget of the class painted since the trace began.
painted() { grep -q "Paint.*$1" "$LUMORA_TRACE" 2>/dev/null; }
wait_painted() { for _ in $(seq 100); do painted "$1" && return 0; sleep 0.05; done; return 1; }
screen_shot() { sleep 0.4; lumora_weston_shot "$work/$1.png"; }
whole() { share "$1" "$2" 1280 1024 0 0; }
has() { more_than "$(whole "$1" "$2")" "$3"; }

screen_shot wayland-desktop
check "weston's screenshot shows its desktop" test -f "$work/wayland-desktop.png"

# 1. Lumora not running: the look-up command has the bus start it; its window shows the word.
rc=0
"$lookup" cat || rc=$?
check "look-up under Wayland starts Lumora through the bus (exit $rc)" test "$rc" = 0
check "the started Lumora paints its page" wait_painted 'QLineEdit/searchEdit'
pids+=("$(owner)")
screen_shot wayland-lookup-cat
check "Lumora's window is on weston's screen" differs wayland-desktop wayland-lookup-cat
check "its page shows the word's meaning in the accent (Crimson)" has wayland-lookup-cat '#D62130' 0.00002

# 2. The pop-up, with Lumora running: placed by the compositor, painted, in the light theme.
rc=0
"$lookup" --popup dog || rc=$?
check "the pop-up request under Wayland exits 0 (exit $rc)" test "$rc" = 0
check "the pop-up paints its page" wait_painted 'LookupPopup/lookupPopup'
screen_shot wayland-popup-light
check "the pop-up is on weston's screen" differs wayland-lookup-cat wayland-popup-light
stop_lumora

# 3. A pop-up start shows the pop-up alone, in the stored dark theme and Azure accent.
printf '[General]\ntheme=dark\naccent=Azure\n' >"$settings"
: >"$LUMORA_TRACE"
"$lookup" --popup cat
check "a pop-up start paints the pop-up" wait_painted 'LookupPopup/lookupPopup'
pids+=("$(owner)")
sleep 0.3
check "a pop-up start paints no main window" bash -c "! grep -q 'Paint.*QLineEdit/searchEdit' '$LUMORA_TRACE'"
screen_shot wayland-popup-dark
check "the dark pop-up is on weston's screen" has wayland-popup-dark '#2E2E2E' 0.05
check "the dark pop-up has Azure's dark shade" has wayland-popup-dark '#83B9FF' 0.00002
stop_lumora

# 4. In Bulgarian.
printf '[General]\n' >"$settings"
: >"$LUMORA_TRACE"
LANGUAGE=bg LANG=bg_BG.UTF-8 "$lumora" &
pids+=("$!")
wait_painted 'QLineEdit/searchEdit' || true
"$lookup" --popup cat
check "the Bulgarian pop-up paints" wait_painted 'LookupPopup/lookupPopup'
screen_shot wayland-popup-bulgarian
stop_lumora

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
