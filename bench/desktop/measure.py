#!/usr/bin/env python3
"""Measures a painting program from outside, as a child meets it, on an X server that is already running.

    measure.py --program PATH [--play-seconds N] [--idle-seconds N] -- [program arguments]

Prints one JSON object: the seconds from launch to the first mark painted on the white paper, the milliseconds from a
move of the pointer to changed pixels under it (median and 90th percentile), resident memory after the strokes, while
playing and at its peak, and the share of a core used while idle. The pointer is moved through the XTEST extension and
the screen is read back with XGetImage, so both the input and the pixels take the real way through the X server.
"""

import argparse
import ctypes
import json
import os
import random
import subprocess
import sys
import time

X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")

DestroyFunction = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_uint32)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
        ("create_image", ctypes.c_void_p), ("destroy_image", DestroyFunction),
    ]


X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XGetImage.restype = ctypes.POINTER(XImage)
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
HALF = 4  # A box of 9 x 9 pixels around the pointer is watched.


class Screen:
    def __init__(self):
        self.display = X11.XOpenDisplay(None)
        if not self.display:
            sys.exit("measure.py: no X server on DISPLAY")
        self.root = X11.XDefaultRootWindow(self.display)

    def box(self, x, y):
        """The pixels around (x, y), as 0xRRGGBB."""
        image = X11.XGetImage(self.display, self.root, x - HALF, y - HALF, 2 * HALF + 1, 2 * HALF + 1, ALL_PLANES,
                              Z_PIXMAP)
        if not image:
            return []
        contents = image.contents
        stride = contents.bytes_per_line // 4
        side = 2 * HALF + 1
        pixels = [contents.data[row * stride + column] & 0xFFFFFF for row in range(side) for column in range(side)]
        contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))
        return pixels

    def move(self, x, y):
        XTST.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        X11.XSync(self.display, 0)

    def button(self, down):
        XTST.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        X11.XSync(self.display, 0)

    def click(self, x, y):
        self.move(x, y)
        self.button(True)
        time.sleep(0.05)
        self.button(False)


def white(pixel):
    return all((pixel >> shift) & 0xFF >= 0xF0 for shift in (0, 8, 16))


def blank(pixels):
    return bool(pixels) and all(white(p) for p in pixels)


def marked(pixels):
    return any(not white(p) for p in pixels)


def wait_for_mark(screen, x, y, timeout):
    """The moment the box around (x, y) holds paint, or None."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if marked(screen.box(x, y)):
            return time.monotonic()
    return None


# The part of the paper that every measured program shows white, in screen pixels of a 1024 x 768 screen.
PAPER = (250, 150, 800, 565)


def first_mark(screen, process, started, timeout=60):
    """Seconds from launch until a stroke shows: strokes are tried on the paper as soon as it is white."""
    x, y = (PAPER[0] + PAPER[2]) // 2, (PAPER[1] + PAPER[3]) // 2
    tried = False
    while time.monotonic() - started < timeout:
        if process.poll() is not None:
            sys.exit("measure.py: the program ended while starting")
        pixels = screen.box(x, y)
        if tried and marked(pixels):
            screen.button(False)
            return time.monotonic() - started
        if blank(pixels):
            tried = True
            screen.move(x - 12, y)
            screen.button(True)
            for step in range(1, 7):
                screen.move(x - 12 + 4 * step, y)
            seen = wait_for_mark(screen, x, y, 0.02)
            screen.button(False)
            if seen:
                return seen - started
        else:
            time.sleep(0.002)
    sys.exit("measure.py: no mark was painted within %d s" % timeout)


def pointer_to_pixel(screen, moves=300, step=24, row_gap=26):
    """Milliseconds from each move of the pressed pointer until paint shows under it."""
    times = []
    y = PAPER[1] + 10
    while len(times) < moves:
        x = PAPER[0] + 10
        screen.move(x, y)
        screen.button(True)
        time.sleep(0.02)
        while x + step < PAPER[2] and len(times) < moves:
            x += step
            if not blank(screen.box(x, y)):
                continue
            start = time.monotonic()
            screen.move(x, y)
            seen = wait_for_mark(screen, x, y, 0.5)
            if seen:
                times.append(1e3 * (seen - start))
            time.sleep(0.008)
        screen.button(False)
        time.sleep(0.02)
        y += row_gap
        if y > PAPER[3] - 10:
            # A fresh page: the measured programs clear it differently, so only blank boxes are timed.
            y = PAPER[1] + 10 + random.randrange(row_gap)
    times.sort()
    return times[len(times) // 2], times[len(times) * 9 // 10]


def status(pid):
    figures = {}
    with open("/proc/%d/status" % pid) as lines:
        for line in lines:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                figures[key] = int(value.split()[0]) / 1024
    return figures


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


# Buttons of the easel that choose tools and colours, and the undo, at 1024 x 768: a child's afternoon is mostly these.
PLAY_CLICKS = [(139, 160), (191, 160), (139, 225), (191, 225), (139, 290)] + \
              [(131 + 23 * c, 475 + 23 * r) for c in range(4) for r in range(4)] + \
              [(148 + 55 * i, 635) for i in range(14)] + [(869, 520)]


def play(screen, pid, seconds, rng):
    """Strokes, tool and colour changes and undos; the resident size sampled every ten seconds."""
    samples = []
    end = time.monotonic() + seconds
    next_sample = time.monotonic()
    while time.monotonic() < end:
        if rng.random() < 0.15:
            screen.click(*rng.choice(PLAY_CLICKS))
        else:
            x, y = rng.randrange(PAPER[0], PAPER[2]), rng.randrange(PAPER[1], PAPER[3])
            screen.move(x, y)
            screen.button(True)
            for _ in range(rng.randrange(5, 40)):
                x = min(max(x + rng.randrange(-30, 31), PAPER[0]), PAPER[2])
                y = min(max(y + rng.randrange(-30, 31), PAPER[1]), PAPER[3])
                screen.move(x, y)
                time.sleep(0.008)
            screen.button(False)
        time.sleep(0.05)
        if time.monotonic() >= next_sample:
            samples.append(status(pid)["VmRSS"])
            next_sample += 10
    return samples


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--play-seconds", type=float, default=600)
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("arguments", nargs="*")
    options = parser.parse_args()

    screen = Screen()
    screen.move(5, 5)
    started = time.monotonic()
    process = subprocess.Popen([options.program] + options.arguments, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        figures = {"launch_to_mark_s": first_mark(screen, process, started)}
        time.sleep(2)
        figures["pointer_to_pixel_median_ms"], figures["pointer_to_pixel_p90_ms"] = pointer_to_pixel(screen)
        figures["painting_MiB"] = status(process.pid)["VmRSS"]
        samples = play(screen, process.pid, options.play_seconds, random.Random(options.seed))
        figures["play_seconds"] = options.play_seconds
        # The first minute fills the caches; growth is counted from there.
        settled = samples[min(6, len(samples) - 1)]
        figures["play_MiB_after_first_minute"] = settled
        figures["play_MiB_at_end"] = samples[-1]
        figures["play_MiB_growth"] = samples[-1] - settled
        figures["play_MiB_every_10_s"] = [round(sample, 1) for sample in samples]
        figures["peak_MiB"] = status(process.pid)["VmHWM"]

        screen.move((PAPER[0] + PAPER[2]) // 2, (PAPER[1] + PAPER[3]) // 2)
        time.sleep(3)
        before = cpu_seconds(process.pid)
        time.sleep(options.idle_seconds)
        figures["idle_percent_of_a_core"] = 100 * (cpu_seconds(process.pid) - before) / options.idle_seconds
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
    print(json.dumps(figures))


if __name__ == "__main__":
    main()
