#!/usr/bin/env bash
# Runs one command (a window test) under weston with Qt's wayland platform: its headless back
# end, or with --keyboard its X11 back end, whose seat has a keyboard (weston.sh).
set -euo pipefail
source "$(dirname "$0")/weston.sh"
trap lumora_stop_weston EXIT
seat=
if [ "${1:-}" = --keyboard ]; then
    seat=keyboard
    shift
fi
lumora_start_weston $seat
"$@"
