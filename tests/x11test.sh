#!/usr/bin/env bash
# Runs a test program on an X server of its own. Arguments: the program and its arguments.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb.sh"
trap lumora_stop_xvfb EXIT
lumora_start_xvfb
"$@"
