# Sourced by the tests that run under a real Wayland compositor: lumora_start_weston starts
# Debian's weston on its headless back end (pixman renderer, so that screenshots have pixels;
# --debug lets weston-screenshooter take them) in a runtime folder of its own, waits for its
# socket and exports WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland; when weston
# does not come up it says why and returns 1. lumora_stop_weston ends it; call it from the EXIT
# trap. lumora_weston_shot FILE saves the whole output as a PNG.
#
# The headless back end has no seat: no keyboard, so no window ever has the keyboard focus, and
# Qt 6.4's text-input support dereferences the missing keyboard when a test sends a key to a
# line edit; QT_IM_MODULE=none keeps Qt's input method out of the way. weston 10 offers no
# virtual seat there (its test plug-in, which makes one, is not packaged), so
# lumora_start_weston keyboard runs weston's X11 back end instead, inside an Xvfb of its own
# (scripts/xvfb.sh): its seat has the X server's keyboard and pointer, and weston gives the
# keyboard focus to the window it maps, as a desktop does. The clients still see only Wayland.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

lumora_weston_pid=
lumora_weston_dir=

lumora_start_weston() { # [keyboard]
    local backend=headless-backend.so
    if [ "${1:-}" = keyboard ]; then
        lumora_start_xvfb || return 1
        backend=x11-backend.so
    fi
    lumora_weston_dir=$(mktemp -d) || return 1
    chmod 700 "$lumora_weston_dir"
    local socket=lumora-weston log=$lumora_weston_dir/weston.log _
    XDG_RUNTIME_DIR=$lumora_weston_dir weston --backend=$backend --use-pixman \
        --width=1280 --height=1024 --socket=$socket --idle-time=0 --debug >"$log" 2>&1 &
    lumora_weston_pid=$!
    for _ in $(seq 200); do
        if [ -S "$lumora_weston_dir/$socket" ]; then break; fi
        if ! kill -0 "$lumora_weston_pid" 2>/dev/null; then break; fi
        sleep 0.05
    done
    if [ ! -S "$lumora_weston_dir/$socket" ]; then
        echo "weston: the compositor did not start:" >&2
        sed 's/^/weston:   /' "$log" >&2
        lumora_stop_weston
        return 1
    fi
    export XDG_RUNTIME_DIR=$lumora_weston_dir WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
        QT_IM_MODULE=none
    unset DISPLAY
    # The shell client draws the background once it runs.
    sleep 0.5
}

lumora_weston_shot() { # file
    local shots
    shots=$(mktemp -d) || return 1
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1)
    mv "$shots"/*.png "$1" 2>/dev/null
    rm -rf "$shots"
    [ -f "$1" ]
}

lumora_stop_weston() {
    if [ -n "$lumora_weston_pid" ]; then
        kill "$lumora_weston_pid" 2>/dev/null || true
        wait "$lumora_weston_pid" 2>/dev/null || true
    fi
    if [ -n "$lumora_weston_dir" ]; then rm -rf "$lumora_weston_dir"; fi
    lumora_weston_pid=
    lumora_weston_dir=
    lumora_stop_xvfb
}
