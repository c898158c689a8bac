#!/usr/bin/env bash
# Builds optimised and prints the performance report on the real content database: keystroke
# latency through the real main window, word pages, the bare FTS statement (the floor), how
# quickly typing finds common words, and start-up time and memory of the real program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
lumora_install_missing "${lumora_packages[@]}" "${lumora_test_packages[@]}"

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF \
    -DLUMORA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-release
if [ ! -f data/content-all.db ]; then
    cmake --build build-release --target content_database
fi
database=$PWD/data/content-all.db

echo "== Keystrokes and word pages (offscreen MainWindow)"
./build-release/bench/perfreport "$database" 2>/dev/null
echo
echo "== Typing: share of letters typed before a word shows among the first 8 hits"
./build-release/bench/typingreport "$database"
echo

echo "== Start-up: process start to the window shown, peak RSS one second later (7 runs)"
display=:$((RANDOM % 300 + 200))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
home=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb VELLOX_DB=$database
unset DBUS_SESSION_BUS_ADDRESS
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# Process start to the window on screen, and peak RSS one second later, for one command.
measure() { # name-pattern command...
    local pattern=$1; shift
    times=()
    rss=()
    for run in $(seq 7); do
        start=$(date +%s%N)
        "$@" 2>/dev/null &
        pid=$!
        until xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
            if ! kill -0 "$pid" 2>/dev/null || [ $(( $(date +%s%N) - start )) -gt 20000000000 ]; then
                echo "start-up run $run: no window from $1" >&2
                exit 1
            fi
        done
        shown=$(date +%s%N)
        sleep 1
        rss+=("$(awk '/VmHWM/ {print $2}' /proc/$pid/status)")
        times+=("$(( (shown - start) / 1000000 ))")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
}
median() { printf '%s\n' "$@" | sort -n | sed -n 4p; }
worst() { printf '%s\n' "$@" | sort -n | tail -1; }
measure '^Lumora for PC baseline$' ./build-release/bench/emptywindow
echo "empty Qt window, for scale: median $(median "${times[@]}") ms, peak RSS $(( $(median "${rss[@]}") / 1024 )) MB"
measure '^Lumora for PC v' ./build-release/bin/lumora
echo "runs (ms): ${times[*]}"
echo "runs (peak RSS kB): ${rss[*]}"
ms=$(median "${times[@]}")
kb=$(median "${rss[@]}")
echo "start-up median $ms ms (worst $(worst "${times[@]}") ms), goal <= 150 ms: $([ "$ms" -le 150 ] && echo met || echo MISSED)"
echo "peak RSS median $((kb / 1024)) MB (worst $(( $(worst "${rss[@]}") / 1024 )) MB), goal <= 60 MB: $([ "$kb" -le 61440 ] && echo met || echo MISSED)"
