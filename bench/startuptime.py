#!/usr/bin/env python3
"""Start-up time of an X program: process start to its top-level window mapped, and to the
program's first drawing in that window, from X events rather than polling (a polling client
would share the two cores with the program it measures). Also the peak RSS one second after
the map. The server's own background fill also reports damage, so a drawing counts only when
it changes the window's middle row from what the window showed when it was mapped.

With --cold, the kernel's page cache is dropped before each run (echo 3 >
/proc/sys/vm/drop_caches, which needs root): the program, Qt, the fonts and the database are then
read from the disk, as at the first start after a boot.

A program that writes the event trace (LUMORA_TRACE, pc/app/eventtrace.h) also gets the median
time from the process start to each of its start-up steps and to its first frame painted and
flushed, so that a slow start says where it lost the time.

Usage: startuptime.py [--cold] RUNS TITLE_PREFIX COMMAND [ARG...]
Needs DISPLAY without a window manager (the program's window is then a child of the root).
"""
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
Z_PIXMAP = 2


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong),
                ("window", ctypes.c_ulong), ("override_redirect", ctypes.c_int)]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def load_x11():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    damage = ctypes.cdll.LoadLibrary("libXdamage.so.1")
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    damage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_ulong]
    x11.XGetImage.restype = ctypes.POINTER(Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XDestroyImage.argtypes = [ctypes.POINTER(Image)]
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    return x11, damage


def middle_row(x11, display, window):
    """The bytes of the window's middle row of pixels."""
    root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
    width, height, border, depth = (ctypes.c_uint() for _ in range(4))
    x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                     ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                     ctypes.byref(depth))
    image = x11.XGetImage(display, window, 0, height.value // 2, width.value, 1, ~0 & 0xFFFFFFFF,
                          Z_PIXMAP)
    if not image:
        return b""
    row = ctypes.string_at(image.contents.data, image.contents.bytes_per_line)
    x11.XDestroyImage(image)
    return row


def window_name(x11, display, window):
    name = ctypes.c_char_p()
    if not x11.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return ""
    text = name.value.decode("utf-8", "replace")
    x11.XFree(name)
    return text


def next_event(x11, display, deadline):
    """The next X event, or None when the deadline passes first."""
    event = Event()
    while not x11.XPending(display):
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([x11.XConnectionNumber(display)], [], [], left)
    x11.XNextEvent(display, ctypes.byref(event))
    return event


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def drop_caches():
    os.sync()
    with open("/proc/sys/vm/drop_caches", "w") as control:
        control.write("3\n")


def trace_steps(path, start):
    """Milliseconds from start to each start-up step of the trace and to the first frame."""
    steps = {}
    with open(path) as trace:
        for line in trace:
            fields = line.split()
            if len(fields) >= 3 and fields[0] == "S":
                steps.setdefault(" ".join(fields[2:]), (int(fields[1]) / 1e9 - start) * 1000)
            elif (len(fields) == 14 and fields[0] == "E" and fields[3] == "0"
                  and fields[4] in ("UpdateRequest", "Expose") and "first frame" not in steps
                  and fields[5].startswith("MainWindow")):
                ended = (int(fields[1]) + int(fields[2]) * 1000) / 1e9
                steps["first frame"] = (ended - start) * 1000
    return steps


def measure_once(x11, damage, display, damage_event, prefix, command, cold=False):
    if cold:
        drop_caches()
    trace = tempfile.NamedTemporaryFile(prefix="startuptime-", suffix=".trace", delete=False)
    trace.close()
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, LUMORA_TRACE=trace.name))
    deadline = start + 20
    mapped = drawn = None
    damage_handle = window = 0
    try:
        while mapped is None:
            event = next_event(x11, display, deadline)
            if event is None:
                return None
            if event.type == MAP_NOTIFY and window_name(x11, display,
                                                        event.map.window).startswith(prefix):
                mapped = time.monotonic()
                window = event.map.window
                damage_handle = damage.XDamageCreate(display, window, DAMAGE_REPORT_NON_EMPTY)
                blank = middle_row(x11, display, window)
        paint_deadline = mapped + 3
        while drawn is None:
            event = next_event(x11, display, paint_deadline)
            if event is None:
                break
            if event.type == damage_event:
                seen = time.monotonic()
                damage.XDamageSubtract(display, damage_handle, 0, 0)
                if middle_row(x11, display, window) != blank:
                    drawn = seen
        time.sleep(max(0.0, mapped + 1 - time.monotonic()))
        rss = peak_rss_kb(process.pid)
        return ((mapped - start) * 1000, None if drawn is None else (drawn - start) * 1000, rss,
                trace_steps(trace.name, start))
    finally:
        os.unlink(trace.name)
        if damage_handle:
            damage.XDamageDestroy(display, damage_handle)
            x11.XSync(display, 0)
        process.send_signal(signal.SIGTERM)
        process.wait()
        # Drop what the closed window left in the queue.
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(Event()))


def open_display(tool):
    """The display, watched for windows being mapped, and the DAMAGE extension's event code."""
    x11, damage = load_x11()
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit(f"{tool}: cannot open the display")
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not damage.XDamageQueryExtension(display, ctypes.byref(event_base),
                                        ctypes.byref(error_base)):
        sys.exit(f"{tool}: the X server has no DAMAGE extension")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    return x11, damage, display, event_base.value


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    arguments = sys.argv[1:]
    cold = arguments[0] == "--cold"
    if cold:
        arguments = arguments[1:]
    if len(arguments) < 3:
        sys.exit(__doc__)
    runs, prefix, command = int(arguments[0]), arguments[1], arguments[2:]
    x11, damage, display, damage_event = open_display("startuptime")

    mapped, drawn, rss, steps = [], [], [], {}
    for run in range(1, runs + 1):
        result = measure_once(x11, damage, display, damage_event, prefix, command, cold)
        if result is None:
            sys.exit(f"startuptime: run {run}: no window titled {prefix}... from {command[0]}")
        mapped.append(result[0])
        if result[1] is not None:
            drawn.append(result[1])
        rss.append(result[2])
        for step, at in result[3].items():
            steps.setdefault(step, []).append(at)

    def figures(values, unit, scale=1.0):
        values = [value / scale for value in values]
        return (f"median {statistics.median(values):.0f} {unit}, best {min(values):.0f}, "
                f"worst {max(values):.0f}")

    print(f"window mapped: {figures(mapped, 'ms')}")
    print(f"first drawing: {figures(drawn, 'ms') if drawn else 'not seen'}"
          + (f" ({len(drawn)} of {runs} runs)" if drawn and len(drawn) < runs else ""))
    print(f"peak RSS one second after the map: {figures(rss, 'MB', 1024)}")
    print(f"runs, window mapped (ms): {' '.join(f'{value:.0f}' for value in mapped)}")
    if steps:
        print("from the process start to each step of the trace (median ms): " + ", ".join(
            f"{step} {statistics.median(values):.1f}" for step, values in
            sorted(steps.items(), key=lambda item: statistics.median(item[1]))))
    print(f"MEDIAN_MAPPED_MS={statistics.median(mapped):.0f} "
          f"MEDIAN_RSS_KB={statistics.median(rss):.0f}")


if __name__ == "__main__":
    main()
