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
echo "== Speech: press to first sound, memory of the voices, a 1 MB text (output: a null sink)"
# A sound server of the report's own, so that the playback is measured on any machine.
sound=$(mktemp -d)
HOME=$sound XDG_RUNTIME_DIR=$sound pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --log-level=error --load=module-null-sink \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$sound/native" &
sound_pid=$!
for _ in $(seq 100); do
    if [ -S "$sound/native" ]; then break; fi
    sleep 0.1
done
PULSE_SERVER=unix:$sound/native QT_QPA_PLATFORM=offscreen ./build-release/bench/speechreport \
    2>/dev/null
kill "$sound_pid" 2>/dev/null
wait "$sound_pid" 2>/dev/null
rm -rf "$sound"
echo

echo "== Start-up: process start to the window mapped and first drawn, peak RSS one second later"
source scripts/xvfb.sh
home=$(mktemp -d)
trap 'lumora_stop_xvfb; rm -rf "$home"' EXIT
lumora_start_xvfb
export HOME=$home XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=xcb VELLOX_DB=$database
unset DBUS_SESSION_BUS_ADDRESS
echo "-- an empty Qt window, for scale (7 runs)"
python3 bench/startuptime.py 7 'Lumora for PC baseline' ./build-release/bench/emptywindow |
    grep -v '^MEDIAN'
echo "-- Lumora (7 runs)"
report=$(python3 bench/startuptime.py 7 'Lumora for PC v' ./build-release/bin/lumora)
grep -v '^MEDIAN' <<<"$report"
eval "$(grep '^MEDIAN' <<<"$report")"
echo "start-up goal <= 150 ms to the window: $([ "$MEDIAN_MAPPED_MS" -le 150 ] && echo met || echo MISSED)"
echo "memory goal <= 60 MB: $([ "$MEDIAN_RSS_KB" -le 61440 ] && echo met || echo MISSED)"
echo
echo "== Keystroke to pixels: key sent (XTEST) to the window quiet again, from DAMAGE events"
report=$(python3 bench/keystroketime.py 'Lumora for PC v' bench/keystrokewords.txt ./build-release/bin/lumora)
grep -v '^MEDIAN' <<<"$report"
eval "$(grep '^MEDIAN' <<<"$report")"
echo "keystroke goal <= 5 ms median, <= 16 ms p99: $(awk -v m="$MEDIAN_KEY_MS" -v p="$P99_KEY_MS" 'BEGIN { print (m <= 5 && p <= 16) ? "met" : "MISSED" }')"
