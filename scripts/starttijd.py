#!/usr/bin/env python3
"""Time from starting Quibex to its start menu on a real X display.

Starts its own Xvfb (1366x768, or --scherm), optionally a window manager,
then runs the program --runs times. Each run is timed from just before the
process is started until the start menu's light-blue panel shows in the
middle of the screen, read pixel by pixel from the X server (every
millisecond). The program's own QUIBEX_STARTTIJD=1 line (its first paint
while on screen) is reported beside it. Prints every run and the medians.

    scripts/starttijd.py [--runs 10] [--wm openbox] [--bus] [--rt]
                         [--programma build/quibex [--programma other/quibex]] [-- args...]

--bus gives the program a D-Bus session bus, as a desktop does (without one,
Qt's accessibility bridge first tries to start a bus). --rt runs the X server
and the program at real-time priority (root only), which keeps other work on
a busy machine from landing in the numbers. With two programs the runs
alternate, so both see the same machine.
"""
import argparse
import ctypes
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PANEEL = (0xAB, 0xCC, 0xE2)


class Scherm:
    """One pixel of the root window, through libX11."""

    def __init__(self, naam):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.dpy = None
        for _ in range(200):
            self.dpy = self.x11.XOpenDisplay(naam.encode())
            if self.dpy:
                break
            time.sleep(0.01)
        if not self.dpy:
            sys.exit("geen verbinding met " + naam)
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def kleur(self, x, y):
        # XGetImage copies from the server, so each call is one round trip.
        beeld = self.x11.XGetImage(self.dpy, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not beeld:
            return (0, 0, 0)
        p = self.x11.XGetPixel(beeld, 0, 0)
        self.x11.XDestroyImage(beeld)
        return ((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)


def vrijdisplay():
    for n in range(70, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return ":%d" % n
    sys.exit("geen vrij display")


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--runs", type=int, default=10)
    a.add_argument("--wm", default="", help="window manager to start, e.g. openbox")
    a.add_argument("--programma", action="append")
    a.add_argument("--bus", action="store_true")
    a.add_argument("--rt", action="store_true")
    a.add_argument("--scherm", default="1366x768")
    a.add_argument("args", nargs="*")
    o = a.parse_args()
    programmas = o.programma or ["build/quibex"]
    rt = ["chrt", "-f", "10"] if o.rt else []

    breedte, hoogte = (int(v) for v in o.scherm.split("x"))
    naam = vrijdisplay()
    xvfb = subprocess.Popen((["chrt", "-f", "20"] if o.rt else []) + ["Xvfb", naam, "-screen", "0", o.scherm + "x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    omgeving = dict(os.environ, DISPLAY=naam, QUIBEX_STARTTIJD="1")
    omgeving.pop("QT_QPA_PLATFORM", None)
    wm = bus = None
    try:
        scherm = Scherm(naam)
        if o.bus:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                   stdout=subprocess.PIPE, text=True)
            omgeving["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if o.wm:
            if not shutil.which(o.wm):
                sys.exit(o.wm + " is not installed")
            wm = subprocess.Popen([o.wm], env=omgeving, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
        x, y = breedte // 2, hoogte // 2
        buiten = {p: [] for p in programmas}
        binnen = {p: [] for p in programmas}
        with tempfile.TemporaryDirectory() as map:
            for run in range(o.runs):
                for programma in programmas:
                    while scherm.kleur(x, y) == PANEEL:  # the previous run's menu is still on screen
                        time.sleep(0.01)
                    log = os.path.join(map, "log")
                    with open(log, "w") as uit:
                        t0 = time.time()
                        p = subprocess.Popen(rt + [programma] + o.args, env=omgeving, stdout=uit, stderr=uit)
                        gezien = None
                        while time.time() - t0 < 20:
                            if scherm.kleur(x, y) == PANEEL:
                                gezien = (time.time() - t0) * 1000
                                break
                            time.sleep(0.001)
                        time.sleep(0.05)
                        p.kill()
                        p.wait()
                    tekst = open(log).read()
                    m = re.search(r"klok (\d+) ms", tekst)
                    eigen = int(m.group(1)) - t0 * 1000 if m else None
                    if gezien is not None:
                        buiten[programma].append(gezien)
                    if eigen is not None:
                        binnen[programma].append(eigen)
                    print("%s run %2d: zichtbaar na %s ms, eigen meting %s ms" %
                          (programma, run + 1, "%.0f" % gezien if gezien is not None else "-",
                           "%.0f" % eigen if eigen is not None else "-"))
        for programma in programmas:
            if buiten[programma]:
                print("%s: mediaan zichtbaar %.0f ms (%d runs)" %
                      (programma, statistics.median(buiten[programma]), len(buiten[programma])))
            if binnen[programma]:
                print("%s: mediaan eigen meting %.0f ms" % (programma, statistics.median(binnen[programma])))
    finally:
        for p in (wm, bus):
            if p:
                p.kill()
        xvfb.kill()


if __name__ == "__main__":
    main()
