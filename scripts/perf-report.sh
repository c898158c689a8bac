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
# Alternately, so that both meet the same load: the goal is a ratio measured in one run.
empty_runs=() lumora_runs=() empty_rss=() lumora_rss=() floor_runs=() floor_rss=()
for round in 1 2 3; do
    report=$(python3 bench/startuptime.py 7 'Lumora for PC baseline' ./build-release/bench/emptywindow)
    eval "$(grep '^MEDIAN' <<<"$report")"
    empty_runs+=("$MEDIAN_MAPPED_MS") empty_rss+=("$MEDIAN_RSS_KB")
    # The floor window draws text in its first frame, as Lumora does and the empty one does not.
    report=$(python3 bench/startuptime.py 7 'Lumora for PC floor' ./build-release/bench/floorwindow)
    eval "$(grep '^MEDIAN' <<<"$report")"
    floor_runs+=("$MEDIAN_MAPPED_MS") floor_rss+=("$MEDIAN_RSS_KB")
    report=$(python3 bench/startuptime.py 7 'Lumora for PC v' ./build-release/bin/lumora)
    [ "$round" = 1 ] && grep -v '^MEDIAN' <<<"$report"
    eval "$(grep '^MEDIAN' <<<"$report")"
    lumora_runs+=("$MEDIAN_MAPPED_MS") lumora_rss+=("$MEDIAN_RSS_KB")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
empty_ms=$(median "${empty_runs[@]}") lumora_ms=$(median "${lumora_runs[@]}")
empty_kb=$(median "${empty_rss[@]}") lumora_kb=$(median "${lumora_rss[@]}")
floor_ms=$(median "${floor_runs[@]}") floor_kb=$(median "${floor_rss[@]}")
echo "window mapped, median of 3 rounds of 7 (ms): empty Qt window ${empty_runs[*]} -> $empty_ms;" \
    "search box and list (floor) ${floor_runs[*]} -> $floor_ms; Lumora ${lumora_runs[*]} -> $lumora_ms"
awk -v f="$floor_ms" -v e="$empty_ms" -v fk="$floor_kb" -v ek="$empty_kb" 'BEGIN {
    printf "the floor window against the empty one: %.2fx, %.1f MB (+%.1f)\n", f / e, fk / 1024,
        (fk - ek) / 1024 }'
awk -v l="$lumora_ms" -v e="$empty_ms" -v lk="$lumora_kb" -v ek="$empty_kb" 'BEGIN {
    printf "start-up goal <= 1.1x the empty window: %.2fx, %s\n", l / e, (l <= 1.1 * e) ? "met" : "MISSED"
    printf "memory goal <= empty window + 5 MB: %.1f MB against %.1f MB (+%.1f), %s\n", lk / 1024,
        ek / 1024, (lk - ek) / 1024, (lk - ek <= 5120) ? "met" : "MISSED" }'
if [ -w /proc/sys/vm/drop_caches ]; then
    echo "-- cold: the page cache dropped before each run (5 runs each)"
    python3 bench/startuptime.py --cold 5 'Lumora for PC baseline' ./build-release/bench/emptywindow |
        grep -E '^window mapped|^peak'
    python3 bench/startuptime.py --cold 5 'Lumora for PC v' ./build-release/bin/lumora |
        grep -E '^window mapped|^peak|^from'
else
    echo "-- cold start not measured: /proc/sys/vm/drop_caches is not writable here"
fi
echo
echo "== Keystroke to pixels: key sent (XTEST) to the last repaint on the screen, from DAMAGE events"
report=$(python3 bench/keystroketime.py 'Lumora for PC v' bench/keystrokewords.txt ./build-release/bin/lumora)
grep -v '^MEDIAN' <<<"$report"
eval "$(grep '^MEDIAN' <<<"$report")"
echo "keystroke goal <= 4 ms median, <= 10 ms p99: $(awk -v m="$MEDIAN_KEY_MS" -v p="$P99_KEY_MS" 'BEGIN { print (m <= 4 && p <= 10) ? "met" : "MISSED" }')"
echo "-- the floor: a search box and a list of 100 plain rows refilled at every key"
python3 bench/keystroketime.py 'Lumora for PC floor' bench/keystrokewords.txt \
    ./build-release/bench/floorwindow | grep '^keystroke to'

