#!/usr/bin/env bash
# Runs one command (a window test) under weston's headless back end with Qt's wayland platform.
set -euo pipefail
source "$(dirname "$0")/weston.sh"
trap lumora_stop_weston EXIT
lumora_start_weston
"$@"
