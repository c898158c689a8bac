# Sourced by the scripts and tests that need an X server of their own.
# lumora_start_xvfb starts Xvfb on a display the server itself finds free (-displayfd), waits
# until it answers and exports DISPLAY; when the server does not come up it says why and
# returns 1. lumora_stop_xvfb ends it; call it from the EXIT trap.

lumora_xvfb_pid=
lumora_xvfb_dir=

lumora_start_xvfb() {
    lumora_xvfb_dir=$(mktemp -d) || return 1
    local ready=$lumora_xvfb_dir/display log=$lumora_xvfb_dir/log number= _
    : >"$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >"$log" 2>&1 &
    lumora_xvfb_pid=$!
    # The number arrives with its newline once the server accepts connections.
    for _ in $(seq 400); do
        if read -r number <"$ready"; then break; fi
        number=
        if ! kill -0 "$lumora_xvfb_pid" 2>/dev/null; then break; fi
        sleep 0.05
    done
    if [ -z "$number" ]; then
        echo "xvfb: the X server did not start:" >&2
        sed 's/^/xvfb:   /' "$log" >&2
        lumora_stop_xvfb
        return 1
    fi
    export DISPLAY=:$number
    for _ in $(seq 200); do
        if xdpyinfo >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    echo "xvfb: the X server on $DISPLAY does not answer" >&2
    lumora_stop_xvfb
    return 1
}

lumora_stop_xvfb() {
    if [ -n "$lumora_xvfb_pid" ]; then
        kill "$lumora_xvfb_pid" 2>/dev/null || true
        wait "$lumora_xvfb_pid" 2>/dev/null || true
    fi
    if [ -n "$lumora_xvfb_dir" ]; then rm -rf "$lumora_xvfb_dir"; fi
    lumora_xvfb_pid=
    lumora_xvfb_dir=
}
