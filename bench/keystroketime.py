#!/usr/bin/env python3
"""Keystroke to pixels: from a key sent through the XTEST extension to the last repaint anywhere
on the screen, timed from the X server's own DAMAGE events on the root window (every pixel any
client puts on the screen; no polling client takes CPU from the program). A key counts as done
once the screen has been quiet for QUIET_MS; the next key waits for that.

Why 250 ms of quiet: everything the program defers after a key (a zero-timer, the headword
index's late answer, the status text, Qt's coalesced updates) comes within a few frames, tens of
milliseconds at worst on a loaded machine, and 250 ms is well past that; the next periodic
drawing, the text cursor's blink, comes 500 ms after the key at the earliest, since Qt restarts
the blink at every key, so it never counts as the key's repaint. The pointer is moved to the
screen's far corner, away from the window, as for a reader who types: the busy cursor that each
search sets then changes no pixel.

The program runs with LUMORA_TRACE (pc/app/eventtrace.h), so the report also gives, per key,
where the milliseconds went: the key reaching Qt, its handling (the synchronous search, the list
refill, the status text), the paints and flushes of the window, and when the search box and the
result list reached the screen (DAMAGE rectangles inside each widget's place).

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
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startuptime import DAMAGE_REPORT_NON_EMPTY, MAP_NOTIFY, Event, next_event, open_display, \
    window_name

QUIET_MS = 250
# The keys of the characters that are not keysym names themselves (descriptions have spaces).
KEY_NAMES = {" ": "space", "-": "minus", "'": "apostrophe", ",": "comma", ".": "period"}
WARM_UP = 3
DAMAGE_REPORT_RAW_RECTANGLES = 0


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong),
                ("damage", ctypes.c_ulong), ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("area", Rectangle), ("geometry", Rectangle)]


def damage_area(event):
    area = ctypes.cast(ctypes.pointer(event), ctypes.POINTER(DamageEvent)).contents.area
    return area.x, area.y, area.width, area.height


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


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
    def __init__(self, x11, damage, xtest, display, damage_event, raw_level=None):
        self.x11, self.damage, self.xtest = x11, damage, xtest
        self.display, self.damage_event = display, damage_event
        self.handle = 0
        # With raw rectangles each drawing reports itself and nothing is subtracted.
        self.raw_level = raw_level
        self.quiet_ms = QUIET_MS

    def press(self, *names):
        codes = [keycode(self.x11, self.display, name) for name in names]
        # Taken before sending: the program may have the key before this process runs again.
        sent = time.monotonic()
        for code in codes:
            self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)
        return sent

    def settle(self, sent, limit=3.0):
        """Milliseconds from sent to the last damage before QUIET_MS of quiet; None if none."""
        drawn = self.drawing(sent, limit)
        return (drawn[-1][0] - sent) * 1000 if drawn else None

    def drawing(self, sent, limit=3.0):
        """Every damage from sent until QUIET_MS of quiet: (time, x, y, width, height)."""
        drawn = []
        while True:
            quiet_until = (drawn[-1][0] if drawn else sent) + self.quiet_ms / 1000
            event = next_event(self.x11, self.display, min(quiet_until, sent + limit))
            if event is None:
                break
            if event.type == self.damage_event:
                drawn.append((time.monotonic(),) + damage_area(event))
                if self.raw_level is None:
                    self.damage.XDamageSubtract(self.display, self.handle, 0, 0)
        return drawn


def read_trace(path):
    """The program's trace: events as (start s, took s, depth, event, receiver, rect, painted)."""
    events = []
    with open(path) as trace:
        for line in trace:
            fields = line.split()
            if fields and fields[0] == "E" and len(fields) == 14:
                numbers = [int(field) for field in fields[6:]]
                events.append((int(fields[1]) / 1e9, int(fields[2]) / 1e6, int(fields[3]),
                               fields[4], fields[5], tuple(numbers[:4]), tuple(numbers[4:])))
    return events


# The program's list, or the floor window's (bench/floorwindow.cpp).
LIST_ROWS = ("ResultList/viewport", "QListWidget/viewport")


def place_of(events, receivers):
    """The last place on record of a widget named class/objectName, in window coordinates."""
    places = [event[5] for event in events if event[4] in receivers and event[5][2] > 0]
    return places[-1] if places else None


def percentiles(values):
    values = sorted(values)
    if not values:
        return "none"

    def at(share):
        return values[min(len(values) - 1, int(share * len(values)))]
    return (f"median {statistics.median(values):5.1f}  p90 {at(0.90):5.1f}  p99 {at(0.99):5.1f}  "
            f"worst {values[-1]:5.1f}")


def breakdown(keys, events, box, rows):
    """Per key, from the trace and the damage: where the milliseconds went."""
    steps = {name: [] for name in ("key reaches Qt", "key handled (search, list, status)",
                                   "window painted and flushed", "paint: search box",
                                   "paint: result list rows", "paint: whole window",
                                   "on screen: search box", "on screen: result list",
                                   "on screen: last repaint")}
    flushes = []
    for index, (sent, next_sent, drawn) in enumerate(keys):
        mine = [event for event in events if sent <= event[0] < next_sent]
        # The window's dispatch of the key (depth 0) holds the search box's own (depth 1).
        presses = [event for event in mine if event[3] == "KeyPress"]
        if not presses:
            continue
        press = min(presses, key=lambda event: (event[2], event[0]))
        steps["key reaches Qt"].append((press[0] - sent) * 1000)
        steps["key handled (search, list, status)"].append((press[0] + press[1] - sent) * 1000)
        updates = [event for event in mine if event[3] == "UpdateRequest" and event[2] == 0 and
                   event[4].startswith(("MainWindow/", "QMainWindow/"))]
        frames = [update for update in updates
                  if any(event[3] == "Paint" and update[0] <= event[0] <= update[0] + update[1]
                         for event in mine)]
        flushes.append(len(frames))
        if frames:
            steps["window painted and flushed"].append(
                (frames[-1][0] + frames[-1][1] - sent) * 1000)
            paints = [event for event in mine if event[3] == "Paint"]
            steps["paint: whole window"].append(sum(event[1] for event in paints
                                                    if event[2] == 1) * 1000)
            for name, receivers in (("paint: search box", ("QLineEdit/searchEdit",)),
                                    ("paint: result list rows", LIST_ROWS)):
                took = sum(event[1] for event in paints if event[4] in receivers)
                if took:
                    steps[name].append(took * 1000)
        for name, place in (("on screen: search box", box), ("on screen: result list", rows)):
            inside = [when for when, *area in drawn if place and overlaps(area, place)]
            if inside:
                steps[name].append((inside[-1] - sent) * 1000)
        if drawn:
            steps["on screen: last repaint"].append((drawn[-1][0] - sent) * 1000)
    print("where the milliseconds go, from the key sent (ms):")
    for name, values in steps.items():
        print(f"  {name:38s} {percentiles(values)}  ({len(values)} keys)")
    if flushes:
        print(f"  frames flushed per key: {statistics.mean(flushes):.2f} on average; "
              + ", ".join(f"{count}: {flushes.count(count)} keys"
                          for count in sorted(set(flushes))))


def window_origin(x11, display, window):
    """Where the window's top left corner is on the root window."""
    x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                          ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_ulong)]
    x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(display, window, x11.XDefaultRootWindow(display), 0, 0,
                              ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
    return x.value, y.value


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    prefix, words_file, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    words = [line.strip() for line in open(words_file) if line.strip()]
    x11, damage, display, damage_event = open_display("keystroketime")
    x11.XFlush.argtypes = [ctypes.c_void_p]
    xtest = load_xtest()
    root = x11.XDefaultRootWindow(display)

    session = Session(x11, damage, xtest, display, damage_event, DAMAGE_REPORT_RAW_RECTANGLES)
    trace = tempfile.NamedTemporaryFile(prefix="keystroketime-", suffix=".trace", delete=False)
    trace.close()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, LUMORA_TRACE=trace.name))
    keys = []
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
        x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + \
            [ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
        x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XWarpPointer(display, 0, root, 0, 0, 0, 0, x11.XDisplayWidth(display, 0) - 1,
                         x11.XDisplayHeight(display, 0) - 1)
        session.handle = damage.XDamageCreate(display, root, DAMAGE_REPORT_RAW_RECTANGLES)
        time.sleep(1.0)
        # Without a window manager nobody gives the window the focus: Qt then delivers typed
        # text but takes the window as inactive, and its shortcuts (Ctrl+L) never fire.
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_ulong]
        x11.XSetInputFocus(display, window, 2, 0)
        x11.XSync(display, 0)
        time.sleep(0.5)
        session.settle(time.monotonic())
        left, top = window_origin(x11, display, window)

        latencies = []
        slowest = []
        last_keys = []
        for number, word in enumerate(words):
            for typed, letter in enumerate(word, 1):
                sent = session.press(KEY_NAMES.get(letter, letter))
                drawn = [(when, x - left, y - top, width, height)
                         for when, x, y, width, height in session.drawing(sent)]
                if number >= WARM_UP:
                    keys.append([sent, None, drawn])
                    if drawn:
                        latencies.append((drawn[-1][0] - sent) * 1000)
                        slowest.append((latencies[-1], word[:typed]))
                        if typed == len(word):
                            last_keys.append(latencies[-1])
            cleared = session.press("Control_L", "l")
            session.settle(cleared)
            if keys and keys[-1][1] is None:
                keys[-1][1] = cleared
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()

    if not latencies:
        sys.exit("keystroketime: the screen never changed")
    for key, following in zip(keys, keys[1:] + [None]):
        if key[1] is None:
            key[1] = following[0] if following else key[0] + 10
    events = read_trace(trace.name)
    os.unlink(trace.name)
    latencies.sort()

    def at(share):
        return latencies[min(len(latencies) - 1, int(share * len(latencies)))]

    print(f"keystroke to the last repaint on the screen ({QUIET_MS} ms quiet after it), "
          f"{len(latencies)} keys of {len(words) - WARM_UP} words: "
          f"median {statistics.median(latencies):.1f} ms, p90 {at(0.90):.1f}, "
          f"p99 {at(0.99):.1f}, worst {latencies[-1]:.1f}")
    last_keys.sort()
    if last_keys:
        print(f"the last key of each word ({len(last_keys)}): median "
              f"{statistics.median(last_keys):.1f} ms, "
              f"p99 {last_keys[min(len(last_keys) - 1, int(0.99 * len(last_keys)))]:.1f}, "
              f"worst {last_keys[-1]:.1f}")
    slowest.sort(reverse=True)
    print("slowest: " + ", ".join(f"{text} {took:.1f}" for took, text in slowest[:5]))
    breakdown(keys, events, place_of(events, ("QLineEdit/searchEdit",)),
              place_of(events, LIST_ROWS))
    print(f"MEDIAN_KEY_MS={statistics.median(latencies):.1f} P99_KEY_MS={at(0.99):.1f}")


if __name__ == "__main__":
    main()
