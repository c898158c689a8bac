#!/usr/bin/env python3
"""Keystroke to pixels: from a key sent through the XTEST extension to the moment the program's
window stops changing, timed from the X server's own DAMAGE events (no polling client takes CPU
from the program). Each key waits until the window has been quiet for QUIET_MS before the next.

Usage: keystroketime.py TITLE_PREFIX WORDS_FILE COMMAND [ARG...]
Needs DISPLAY without a window manager. Every word is typed into the focused search box, then
the box is cleared with Ctrl+L before the next word. The first WARM_UP words are typed but not
counted: they take the one-time costs (the first glyphs of each script, the database's pages).
Prints median, p90, p99 and worst in ms, and the slowest keys.
"""
import ctypes
import os
import statistics
import subprocess
import sys
import signal
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startuptime import DAMAGE_REPORT_NON_EMPTY, MAP_NOTIFY, next_event, open_display, window_name

QUIET_MS = 80
WARM_UP = 3


def load_xtest():
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_ulong]
    return xtest


def keycode(x11, display, name):
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))


class Session:
    def __init__(self, x11, damage, xtest, display, damage_event):
        self.x11, self.damage, self.xtest = x11, damage, xtest
        self.display, self.damage_event = display, damage_event
        self.handle = 0

    def press(self, *names):
        codes = [keycode(self.x11, self.display, name) for name in names]
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)
        return time.monotonic()

    def settle(self, sent, limit=2.0):
        """Milliseconds from sent to the last damage before QUIET_MS of quiet; None if none."""
        last = None
        while True:
            quiet_until = (last if last is not None else sent) + QUIET_MS / 1000
            event = next_event(self.x11, self.display, min(quiet_until, sent + limit))
            if event is None:
                break
            if event.type == self.damage_event:
                last = time.monotonic()
                self.damage.XDamageSubtract(self.display, self.handle, 0, 0)
        return None if last is None else (last - sent) * 1000


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    prefix, words_file, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    words = [line.strip() for line in open(words_file) if line.strip()]
    x11, damage, display, damage_event = open_display("keystroketime")
    x11.XFlush.argtypes = [ctypes.c_void_p]
    xtest = load_xtest()

    session = Session(x11, damage, xtest, display, damage_event)
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 20
        window = 0
        while not window:
            event = next_event(x11, display, deadline)
            if event is None:
                sys.exit("keystroketime: no window")
            if event.type == MAP_NOTIFY and window_name(x11, display,
                                                        event.map.window).startswith(prefix):
                window = event.map.window
        session.handle = damage.XDamageCreate(display, window, DAMAGE_REPORT_NON_EMPTY)
        time.sleep(1.0)
        # Without a window manager nobody gives the window the focus: Qt then delivers typed
        # text but takes the window as inactive, and its shortcuts (Ctrl+L) never fire.
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_ulong]
        x11.XSetInputFocus(display, window, 2, 0)
        x11.XSync(display, 0)
        time.sleep(0.5)
        session.settle(time.monotonic())

        latencies = []
        slowest = []
        for number, word in enumerate(words):
            for typed, letter in enumerate(word, 1):
                took = session.settle(session.press(letter))
                if took is not None and number >= WARM_UP:
                    latencies.append(took)
                    slowest.append((took, word[:typed]))
            session.settle(session.press("Control_L", "l"))
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()

    if not latencies:
        sys.exit("keystroketime: the window never changed")
    latencies.sort()

    def at(share):
        return latencies[min(len(latencies) - 1, int(share * len(latencies)))]

    print(f"keystroke to quiet screen, {len(latencies)} keys of {len(words) - WARM_UP} words: "
          f"median {statistics.median(latencies):.1f} ms, p90 {at(0.90):.1f}, "
          f"p99 {at(0.99):.1f}, worst {latencies[-1]:.1f}")
    slowest.sort(reverse=True)
    print("slowest: " + ", ".join(f"{text} {took:.1f}" for took, text in slowest[:5]))
    print(f"MEDIAN_KEY_MS={statistics.median(latencies):.1f} P99_KEY_MS={at(0.99):.1f}")


if __name__ == "__main__":
    main()
