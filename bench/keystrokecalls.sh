#!/usr/bin/env bash
# The instructions of each keystroke of bench/keystrokewords.txt through the real window, counted
# by Callgrind on an X server of its own, from the key to its frame flushed: median, p90, p99 and
# worst per key, the median of the main steps' inclusive counts, and what the event loop does
# after the frame. Instruction counts do not depend on the machine's load.
# Usage: bench/keystrokecalls.sh BUILD_DIR [WORDS_FILE]   (with data/content-all.db in place;
# VELLOX_DB names another one)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: keystrokecalls.sh BUILD_DIR [WORDS_FILE]}
words=${2:-$here/keystrokewords.txt}
program=$build/bench/keystrokecalls
source "$here/../scripts/xvfb.sh"
out=$(mktemp -d)
trap 'lumora_stop_xvfb; [ -n "${KEEP:-}" ] || rm -rf "$out"' EXIT
lumora_start_xvfb
[ -z "${KEEP:-}" ] || echo "keystrokecalls: the parts stay in $out" >&2
# No session bus: the window's accessibility bridge and menus then ask none.
XDG_CONFIG_HOME=$out XDG_DATA_HOME=$out DBUS_SESSION_BUS_ADDRESS=disabled: valgrind --tool=callgrind --callgrind-out-file="$out/keys" \
    "$program" "$words" >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
grep keystrokecalls "$out/log" || true
python3 - "$out" <<'EOF'
import glob, os, re, statistics, subprocess, sys

out = sys.argv[1]
parts = sorted(glob.glob(os.path.join(out, "keys.*")), key=lambda p: int(p.rsplit(".", 1)[1]))
steps = {
    "key handled (search, list, status)": r"MainWindow::searchTextChanged\(",
    "  searchWords": r"searchWords\(",
    "  rescueSearch": r"rescueSearch\(",
    "  ResultList::showSearch": r"ResultList::showSearch\(",
    "  status bar message": r"QStatusBar::showMessage\(",
    "window painted and flushed": r"QWidgetRepaintManager::sync\(\)",
    "  paint: result rows": r"SearchResultDelegate::paint\(",
    "    rows laid out": r"ElidedLineCache::layOut\(",
    "  paint: search box": r"QLineEdit::paintEvent\(",
}
totals, idle, found = [], [], {name: [] for name in steps}
for part in parts:
    head = open(part, errors="replace").read(4000)
    if "Client Request: start\n" in head:
        continue
    if "Client Request: after " in head:
        match = re.search(r"^(?:summary|totals): (\d+)", open(part).read(), re.M)
        idle.append(int(match.group(1)) if match else 0)
        continue
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", "--auto=no", part],
                          capture_output=True, text=True).stdout
    match = re.search(r"^([\d,]+) \(100", text, re.M) or re.search(r"^([\d,]+)\s+PROGRAM TOTALS",
                                                                   text, re.M)
    if not match:
        continue
    totals.append(int(match.group(1).replace(",", "")))
    for name, pattern in steps.items():
        cost = 0
        for line in text.splitlines():
            fields = line.split(None, 2)
            if len(fields) == 3 and fields[0][0].isdigit() and re.search(pattern, fields[2]):
                cost = max(cost, int(fields[0].replace(",", "")))
        found[name].append(cost)


def at(values, share):
    values = sorted(values)
    return values[min(len(values) - 1, int(share * len(values)))]


mega = lambda n: f"{n / 1e6:6.2f} M"
print(f"instructions per keystroke, {len(totals)} keys: median {mega(statistics.median(totals))}"
      f"  p90 {mega(at(totals, 0.9))}  p99 {mega(at(totals, 0.99))}  worst {mega(max(totals))}"
      f"  sum {mega(sum(totals))}")
if idle:
    print(f"  {'after the frame, until idle':38s} median {mega(statistics.median(idle))}  mean {mega(statistics.mean(idle))}")
for name, values in found.items():
    print(f"  {name:38s} median {mega(statistics.median(values))}  mean {mega(statistics.mean(values))}")
EOF
