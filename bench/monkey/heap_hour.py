#!/usr/bin/env python3
"""The monkey's play as hour.py plays it, with heaptrack in the program, and what its heap kept at its floors.

    heap_hour.py --tests build/release/tests/scenario_monkey_tests --floors build/release/bench/HeapFloors
                 [--seconds 2880] [--seed 14] [--keep FOLDER]

The scenario forks the program from the test, and heaptrack's preloaded library does not follow a fork, so heaptrack
is injected into the play's fork as it starts (through gdb, as `heaptrack -p` does), 0.3 s or so after the monkey's
first sample. Its trace is read through a pipe by HeapFloors, which keeps only the floor of each minute: the bytes
live at the moment when the heap held least, by our first frame from the top of each stack and the call it made into
other code. Nothing of the trace itself is kept (48 minutes of the play are some 2.4 billion lines of it).

Prints the floors of five minutes from the fifth minute on, as hour.py reads them, and each key's least over the
minutes of the first of those windows and of the last, largest growth first. A key's own least leaves out what is
open at the moment of the window's floor, so a steady grower shows and a swing does not. Under heaptrack the program
runs at about a third of its speed and the monkey makes about a third as many moves in an hour, so a grower that
follows the moves grows by as much less; what the monkey's samples read as held includes heaptrack's own records in
the program, and is no guide. What the program allocated before heaptrack came in (its start) is not seen.
"""

import argparse
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

MINUTE = 60
FIFTH_MINUTE = 5


def heaptrack_parts():
    script = shutil.which("heaptrack")
    if not script:
        sys.exit("heap_hour.py: heaptrack is not installed")
    # The paths that heaptrack's own script uses, relative to it.
    root = pathlib.Path(script).resolve().parent / ".." / "lib" / "heaptrack"
    interpret, inject = root / "libexec" / "heaptrack_interpret", root / "libheaptrack_inject.so"
    if not interpret.exists() or not inject.exists():
        sys.exit(f"heap_hour.py: no {interpret} or {inject}")
    return interpret.resolve(), inject.resolve()


def children_running(parent, program):
    found = []
    for status in pathlib.Path("/proc").glob("[0-9]*/stat"):
        try:
            fields = status.read_text().rsplit(")", 1)[1].split()
            if int(fields[1]) == parent and os.readlink(status.parent / "exe") == program:
                found.append(int(status.parent.name))
        except (OSError, IndexError, ValueError):
            pass
    return found


def the_plays_fork(test, program):
    """The second fork of the test: the first keeps the slide show that the play starts from."""
    seen = []
    while test.poll() is None:
        for child in children_running(test.pid, program):
            if child not in seen:
                seen.append(child)
            if len(seen) == 2:
                return seen[1]
        time.sleep(0.005)
    return None


def read_floor(path):
    with open(path) as file:
        head = file.readline().split()
        total = int(head[6])
        keys = {}
        for line in file:
            bytes_, blocks, key = line.rstrip("\n").split(" ", 2)
            keys[key] = (int(bytes_), int(blocks))
    return total, keys


def report(folder, last_minute):
    floors = {}
    for path in sorted(folder.glob("floor-*.txt")):
        minute = int(path.stem.split("-")[1])
        if FIFTH_MINUTE <= minute <= last_minute:
            floors[minute] = read_floor(path)
    if not floors:
        sys.exit("heap_hour.py: no floors")
    windows = []
    for start in range(FIFTH_MINUTE, last_minute + 1, 5):
        minutes = [m for m in range(start, start + 5) if m in floors]
        if minutes:
            windows.append(minutes)
    print("floors of five minutes, MiB:",
          " ".join(f"{min(floors[m][0] for m in w) / 2**20:.2f}" for w in windows))

    def least_of_each_key(minutes):
        keys = set().union(*(floors[m][1] for m in minutes))
        return {k: min(floors[m][1].get(k, (0, 0)) for m in minutes) for k in keys}

    first, last = least_of_each_key(windows[0]), least_of_each_key(windows[-1])
    rows = sorted(((last.get(k, (0, 0))[0] - first.get(k, (0, 0))[0], k) for k in set(first) | set(last)),
                  key=lambda row: (-row[0], row[1]))
    print(f"each key's least, minutes {windows[0][0]}-{windows[0][-1]} against {windows[-1][0]}-{windows[-1][-1]}:")
    for growth, key in rows[:30] + [("...", "")] + rows[-10:]:
        if growth == "...":
            print("  ...")
            continue
        before, after = first.get(key, (0, 0)), last.get(key, (0, 0))
        print(f"  {growth / 1024:+9.1f} KiB  {before[0] / 1024:8.1f} -> {after[0] / 1024:8.1f} KiB"
              f"  {before[1]:6d} -> {after[1]:6d} blocks  {key}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tests", required=True, help="the monkey's test program of the release build")
    parser.add_argument("--floors", required=True, help="HeapFloors of the same build")
    parser.add_argument("--seconds", type=int, default=2880)
    parser.add_argument("--seed", type=int, default=14)
    parser.add_argument("--keep", help="a folder for the floors and the monkey's timeline, kept afterwards")
    options = parser.parse_args()
    interpret, inject = heaptrack_parts()
    program = str(pathlib.Path(options.tests).resolve())
    build = str(pathlib.Path(program).parent.parent)

    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        folder = pathlib.Path(options.keep) if options.keep else scratch / "floors"
        folder.mkdir(parents=True, exist_ok=True)
        (scratch / "home").mkdir()
        fifo = scratch / "trace"
        os.mkfifo(fifo)
        environment = dict(os.environ, HOME=str(scratch / "home"), MONKEY_SEED=str(options.seed),
                           MONKEY_MOVES=str(2**31 - 1), MONKEY_SECONDS=str(options.seconds),
                           MONKEY_MEMORY=str(folder / "samples.txt"), MONKEY_LOG=str(folder / "timeline.txt"),
                           SCENARIO_SECONDS=str(options.seconds + 900))
        with open(folder / "play.txt", "w") as played:
            test = subprocess.Popen([program, "--gtest_filter=*/0"], env=environment, stdout=played,
                                    stderr=subprocess.STDOUT)
            child = the_plays_fork(test, program)
            if child is None:
                sys.exit("heap_hour.py: the play ended before it was forked")
            reader = subprocess.Popen(f'"{interpret}" < "{fifo}" | "{options.floors}" "{folder}" {MINUTE} "{build}"',
                                      shell=True)
            quiet = {k: v for k, v in os.environ.items() if k != "DEBUGINFOD_URLS"}
            subprocess.run(["gdb", "--batch-silent", "-n", "-iex=set auto-solib-add off", "-p", str(child),
                            "--eval-command=sharedlibrary libc.so",
                            f'--eval-command=call (void) dlmopen(0x0, "{inject}", 0x2)',
                            "--eval-command=sharedlibrary libheaptrack_inject",
                            f'--eval-command=call (void) heaptrack_inject("{fifo}")',
                            "--eval-command=detach"], env=quiet, check=False)
            test.wait()
            # Should heaptrack never have come in, the reader still waits for a writer: this one ends its trace.
            try:
                os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
            except OSError:
                pass
            reader.wait()
        if test.returncode != 0:
            sys.stderr.write((folder / "play.txt").read_text()[-4000:])
            sys.exit("heap_hour.py: the monkey's afternoon failed")
        report(folder, options.seconds // MINUTE - 2)


if __name__ == "__main__":
    main()
