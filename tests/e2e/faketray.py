#!/usr/bin/env python3
"""Stands in for a desktop's tray: owns the X selection _NET_SYSTEM_TRAY_S0 with a window of its
own, which is all a program asks to know that a tray is there, until standard input closes.
Prints "ready" once it owns the selection. Docking requests are left unanswered."""
import ctypes
import sys


def main():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + \
        [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                       ctypes.c_ulong]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("faketray: no display")
    window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    tray = x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)
    x11.XSetSelectionOwner(display, tray, window, 0)
    x11.XSync(display, 0)
    if x11.XGetSelectionOwner(display, tray) != window:
        sys.exit("faketray: the tray selection is taken")
    print("ready", flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
