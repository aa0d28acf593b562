#!/usr/bin/env python3
"""An hour of the monkey's play, with the program's resident size sampled every ten seconds.

    hour.py --tests build/release/tests/scenario_monkey_tests [--seconds 3600] [--seed 14]

The monkey (tests/scenario/monkey) plays the release program for that long on the wall clock: presses and strokes
anywhere, keys, menus, the picker and the show, printing, and the file dialogs and panels through which it adds movies,
animations, pictures, sounds, photos and songs from its home. Prints one JSON object with the samples in MiB and the
figures made of them: the first sample, the fifth minute, the peak, the end, and the growth after the fifth minute.

Work in progress swells a sample now and then by far more than what stays (a movie being exported holds some 100 MiB
for half a minute), and which page or project is open moves the rest by several MiB, so the memory held at a moment is
read as the floor of the five minutes that follow it, the least of their thirty samples: growth is the floor of the
last five minutes less that of the five after the fifth minute. A leak raises every floor; work in progress and what
is open at the moment do not. The same figures of the anonymous part of the resident size, which leaves out the pages
of libraries read in at their first use (a voice of the speech synthesiser is some 3 MiB), are kept beside them, and
those of the bytes that the program holds from its allocator (`held_`), which leave out free memory not yet given
back, with how many times a minute it came to rest and gave that back (`rests_a_minute`).

Each sample but the first (the program as it starts, read at once) is read as the program comes to rest, at the
first rest after its ten seconds are up, or with none in the next 9.5 s at their end (`samples_at_rest_percent` tells
how many were at rest). A sample read at a moment of the play comes in the middle of a piece of work, whose freed
temporaries stay resident until the rest that ends it, by 2 to 17 MiB of the heap in most samples: the floor of five
minutes was then the luckiest of thirty such moments, and moved by some 5 MiB from window to window with nothing kept.
The figures are still those of the resident size, at rest.

With MONKEY_LOG naming a file in its environment, the monkey writes its timeline there as it plays: a line for each
change of what is in front, each menu choice, each file chosen, each thing added and each sheet printed, after the
seconds since the samples began and the KiB then held, so that a step in the floors can be told by what came before it.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

FIFTH_MINUTE = 300
WINDOW = 300


def floor_between(samples, start, end):
    """The least sample after `start` and up to `end`."""
    window = [rss for at, rss in samples if start < at <= end + 1e-6]
    return min(window) if window else None


def sample_at(samples, seconds):
    return min(samples, key=lambda sample: abs(sample[0] - seconds))[1]


def figures_of(samples, seconds, anonymous=None):
    last = samples[-1][0]
    # Too short a play has no floor after the fifth minute that is not also its last.
    long_enough = last >= FIFTH_MINUTE + 2 * WINDOW
    fifth = floor_between(samples, FIFTH_MINUTE, FIFTH_MINUTE + WINDOW)
    end = floor_between(samples, last - WINDOW, last)
    figures = {
        "play_seconds": seconds,
        "played_seconds": round(last),
        "start_MiB": samples[0][1],
        "fifth_minute_sample_MiB": sample_at(samples, FIFTH_MINUTE),
        "peak_MiB": max(rss for _, rss in samples),
        "last_sample_MiB": samples[-1][1],
        "fifth_minute_floor_MiB": fifth,
        "end_floor_MiB": end,
        "growth_after_fifth_minute_MiB": end - fifth if long_enough else None,
        "MiB_every_10_s": [round(rss, 1) for _, rss in samples],
    }
    if anonymous:
        anonymous_figures = figures_of(anonymous, seconds)
        for key in ("fifth_minute_floor_MiB", "end_floor_MiB", "growth_after_fifth_minute_MiB", "MiB_every_10_s"):
            figures["anonymous_" + key] = anonymous_figures[key]
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tests", required=True, help="the monkey's test program of the release build")
    parser.add_argument("--seconds", type=int, default=3600)
    parser.add_argument("--seed", type=int, default=14)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        samples_file = scratch / "samples.txt"
        (scratch / "home").mkdir()
        environment = dict(os.environ, HOME=str(scratch / "home"), MONKEY_SEED=str(options.seed),
                           MONKEY_MOVES=str(2**31 - 1), MONKEY_SECONDS=str(options.seconds),
                           MONKEY_MEMORY=str(samples_file), SCENARIO_SECONDS=str(options.seconds + 900))
        played = subprocess.run([options.tests, "--gtest_filter=*/0"], env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        words = [line for line in played.stdout.splitlines() if line.startswith("The monkey of seed")]
        if words:
            print(words[-1], file=sys.stderr)
        if played.returncode != 0:
            sys.stderr.write(played.stdout[-4000:])
            sys.exit("hour.py: the monkey's afternoon failed")
        samples = []
        anonymous = []
        held = []
        rests = []
        at_rest = []
        for line in samples_file.read_text().splitlines():
            at, resident, *parts = line.split()
            samples.append((float(at), int(resident) / 1024))
            if parts:
                anonymous.append((float(at), int(parts[0]) / 1024))
            if len(parts) >= 4:
                held.append((float(at), int(parts[2]) / 1024))
                rests.append((float(at), int(parts[3])))
            if len(parts) >= 5:
                at_rest.append(parts[4] == "1")
    if not samples:
        sys.exit("hour.py: no samples")
    figures = figures_of(samples, options.seconds, anonymous)
    if held:
        held_figures = figures_of(held, options.seconds)
        for key in ("fifth_minute_floor_MiB", "end_floor_MiB", "growth_after_fifth_minute_MiB", "MiB_every_10_s"):
            figures["held_" + key] = held_figures[key]
    if len(rests) > 1 and rests[-1][0] > rests[0][0]:
        figures["rests_a_minute"] = round(60 * (rests[-1][1] - rests[0][1]) / (rests[-1][0] - rests[0][0]), 1)
    if at_rest:
        figures["samples_at_rest_percent"] = round(100 * sum(at_rest) / len(at_rest), 1)
    print(json.dumps(figures))


if __name__ == "__main__":
    main()
