#!/usr/bin/env python3
"""Look-up from another program to the word's page on screen: the time from starting
lumora-lookup WORD to the moment Lumora's window stops changing, from the X server's own DAMAGE
events (as keystroketime.py times keys). Two cases: Lumora running (each word after the window
has been quiet), and Lumora not running (the bus starts it for the command), next to a plain
start of Lumora timed the same way (process start to quiet window), so that the difference is
what the look-up adds to a start. The same for the pop-up (lumora-lookup --popup WORD to the
pop-up beside the pointer drawn), with Lumora running and started for it.

Usage: lookuptime.py RUNS WORDS_FILE LUMORA LUMORA_LOOKUP
Needs DISPLAY without a window manager. The script runs itself again inside a private session
bus (dbus-run-session) that starts LUMORA from a service file of its own.
"""
import ctypes
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from keystroketime import Session, load_xtest
from startuptime import DAMAGE_REPORT_NON_EMPTY, MAP_NOTIFY, Event, next_event, open_display, \
    window_name

TITLE = "Lumora for PC v"
POPUP_TITLE = "Lumora Look-up"
# A start draws in bursts; the page counts as drawn once the window was quiet this long.
START_QUIET_MS = 300


def owner_pid():
    reply = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/",
                            "org.freedesktop.DBus.GetConnectionUnixProcessID",
                            "string:org.lumoradict.Lumora"], capture_output=True, text=True)
    for word in reply.stdout.split():
        if word.isdigit():
            return int(word)
    return None


def stop_lumora():
    pid = owner_pid()
    if pid:
        os.kill(pid, signal.SIGTERM)
        deadline = time.monotonic() + 10
        while owner_pid() and time.monotonic() < deadline:
            time.sleep(0.05)


def timed_start(session, x11, display, command, quiet_ms, title=TITLE):
    """Milliseconds from running command to a window named title mapped and quiet; None
    without one."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = start + 30
    window = 0
    while not window:
        event = next_event(x11, display, deadline)
        if event is None:
            return None
        if event.type == MAP_NOTIFY and window_name(x11, display,
                                                    event.map.window).startswith(title):
            window = event.map.window
    session.handle = session.damage.XDamageCreate(display, window, DAMAGE_REPORT_NON_EMPTY)
    last = time.monotonic()
    while True:
        event = next_event(x11, display, last + quiet_ms / 1000)
        if event is None:
            break
        if event.type == session.damage_event:
            last = time.monotonic()
            session.damage.XDamageSubtract(display, session.handle, 0, 0)
    if command[0].endswith("lookup"):
        process.wait()
    return (last - start) * 1000


def drain(x11, display):
    while x11.XPending(display):
        x11.XNextEvent(display, ctypes.byref(Event()))


def figures(values):
    return (f"median {statistics.median(values):.0f} ms, best {min(values):.0f}, "
            f"worst {max(values):.0f} ({len(values)} runs)")


def measure(runs, words, lumora, lookup):
    x11, damage, display, damage_event = open_display("lookuptime")
    x11.XFlush.argtypes = [ctypes.c_void_p]
    session = Session(x11, damage, load_xtest(), display, damage_event)
    # A look-up does not restart the text cursor's blink as a typed key does, so a blink may
    # come at any moment after the page: a shorter quiet gap than the keystroke report's keeps
    # it out (the blink's half period is 500 ms).
    session.quiet_ms = 80

    plain, cold = [], []
    for run in range(runs):
        for command, results in (([lumora], plain), ([lookup, words[run % len(words)]], cold)):
            stop_lumora()
            drain(x11, display)
            took = timed_start(session, x11, display, command, START_QUIET_MS)
            if took is None:
                sys.exit(f"lookuptime: no window from {command[0]}")
            # The damage object goes with the window when the next start ends this Lumora.
            results.append(took)
    stop_lumora()
    drain(x11, display)

    # Lumora running: one window, each look-up timed from the command to the quiet window.
    timed_start(session, x11, display, [lumora], START_QUIET_MS)
    time.sleep(1.0)
    session.settle(time.monotonic())
    warm = []
    for number, word in enumerate(words):
        sent = time.monotonic()
        subprocess.run([lookup, word], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        took = session.settle(sent)
        if took is not None and number >= 2:  # the first words pay the first glyphs and pages
            warm.append(took)
    stop_lumora()

    # The pop-up, with Lumora running: shown and closed (Escape) for every word.
    timed_start(session, x11, display, [lumora], START_QUIET_MS)
    time.sleep(1.0)
    drain(x11, display)
    popup_warm = []
    for number, word in enumerate(words):
        took = timed_start(session, x11, display, [lookup, "--popup", word], session.quiet_ms,
                           POPUP_TITLE)
        session.press("Escape")
        time.sleep(0.3)
        drain(x11, display)
        if took is not None and number >= 2:
            popup_warm.append(took)
    stop_lumora()
    # Lumora not running: the bus starts it for the pop-up, which it shows alone.
    popup_cold = []
    for run in range(runs):
        drain(x11, display)
        took = timed_start(session, x11, display, [lookup, "--popup", words[run % len(words)]],
                           START_QUIET_MS, POPUP_TITLE)
        if took is None:
            sys.exit("lookuptime: no pop-up from lumora-lookup --popup")
        popup_cold.append(took)
        stop_lumora()

    print(f"Lumora running, lumora-lookup WORD to the page drawn: {figures(warm)}")
    print(f"Lumora not running, lumora-lookup WORD to the page drawn: {figures(cold)}")
    print(f"plain start of lumora to its home page drawn: {figures(plain)}")
    added = statistics.median(cold) - statistics.median(plain)
    print(f"the look-up adds to a start: {added:.0f} ms (median against median)")
    print(f"Lumora running, lumora-lookup --popup WORD to the pop-up drawn: "
          f"{figures(popup_warm)}")
    print(f"Lumora not running, lumora-lookup --popup WORD to the pop-up drawn: "
          f"{figures(popup_cold)}")
    popup_added = statistics.median(popup_cold) - statistics.median(plain)
    print(f"the pop-up adds to a start: {popup_added:.0f} ms (median against median)")
    print(f"MEDIAN_LOOKUP_MS={statistics.median(warm):.1f} START_ADDED_MS={added:.0f} "
          f"MEDIAN_POPUP_MS={statistics.median(popup_warm):.1f} "
          f"POPUP_START_ADDED_MS={popup_added:.0f}")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    runs, words_file, lumora, lookup = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    lumora, lookup = os.path.abspath(lumora), os.path.abspath(lookup)
    if os.environ.get("LUMORA_LOOKUPTIME_BUS") != "1":
        with tempfile.TemporaryDirectory() as data:
            services = os.path.join(data, "dbus-1", "services")
            os.makedirs(services)
            with open(os.path.join(services, "org.lumoradict.Lumora.service"), "w") as service:
                service.write(f"[D-BUS Service]\nName=org.lumoradict.Lumora\nExec={lumora}\n")
            environment = dict(os.environ, XDG_DATA_DIRS=data, LUMORA_LOOKUPTIME_BUS="1")
            sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv,
                                     env=environment))
    words = [line.strip() for line in open(words_file) if line.strip()]
    measure(runs, words, lumora, lookup)


if __name__ == "__main__":
    main()
