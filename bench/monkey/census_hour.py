#!/usr/bin/env python3
"""The monkey's play as hour.py plays it, with a census of what its heap holds at each sample at rest, at nearly full
speed, and what the floors of five minutes held above what stayed, by place.

    census_hour.py --tests build/release/tests/scenario_monkey_tests --census build/release/lib/HeapCensus.so
                   --keep FOLDER [--seconds 3000] [--seed 14]
    census_hour.py --read FOLDER [--build build/release]

HeapCensus (its own comment tells how) is preloaded into the test, and so into the play's fork: at each sample the
monkey's sampler reads the heap's figures, and the census writes the blocks then live by stack, those of 64 KiB or
more each and a sample by bytes of the rest, scaled up. It costs some 15 per cent of the play's speed at a sample every
128 KiB, where heaptrack (heap_hour.py) costs two thirds and more, so that what the play holds at its rests is close to
what the play at full speed holds.

Reading it: for each window of five minutes from the fifth minute on, and the last five minutes, as hour.py reads them,
the sample with the least held, what was in front then (the monkey's timeline), and what each place held then above the
least that it held at any sample from then on, the places largest first: a place is our first frame from the top of
the stack, with the call it made into other code (--calls: and the innermost calls), and --ours of our callers. The
excess of the whole census over its own least from then on is set beside that of the allocator's figure, to tell how
well the census follows it; then a table of the largest excesses by window, and the last window's floor against the
first's, by place.
"""

import argparse
import collections
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

FIFTH_MINUTE = 300
OUR_SOURCE = re.compile(r"(^|/)\.\./\.\./(Gravix|Tintora|plugins|platform|frameworks|tests|bench|tools)/")
WINDOW = 300


def play(options):
    folder = pathlib.Path(options.keep)
    folder.mkdir(parents=True, exist_ok=True)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="census-", dir=options.scratch))
    (scratch / "home").mkdir()
    environment = dict(os.environ, HOME=str(scratch / "home"), TMPDIR=str(scratch), MONKEY_SEED=str(options.seed),
                       MONKEY_MOVES=str(2**31 - 1), MONKEY_SECONDS=str(options.seconds),
                       MONKEY_MEMORY=str(folder / "samples.txt"), MONKEY_LOG=str(folder / "timeline.txt"),
                       SCENARIO_SECONDS=str(options.seconds + 900), CENSUS_FOLDER=str(folder),
                       LD_PRELOAD=str(pathlib.Path(options.census).resolve()))
    try:
        with open(folder / "play.txt", "w") as played:
            test = subprocess.run([options.tests, "--gtest_filter=*/0"], env=environment, stdout=played,
                                  stderr=subprocess.STDOUT)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if test.returncode != 0:
        sys.stderr.write((folder / "play.txt").read_text()[-4000:])
        sys.exit("census_hour.py: the monkey's afternoon failed")


def read_census(path):
    """The censuses of one process that its sampler took, the thread that took most: a list of (the allocator's
    held bytes, the census's, {stack: bytes}), each stack the tuple of its frames; and the modules by number."""
    censuses, modules, frames = collections.defaultdict(list), {}, {}
    with open(path) as file:
        for line in file:
            parts = line.split()
            if parts[0] == "census":
                held, estimate, thread, stacks = int(parts[3]) + int(parts[4]), float(parts[5]), parts[7], {}
            elif parts[0] == "module":
                modules[int(parts[1])] = parts[2]
            elif parts[0] == "stack":
                frames[int(parts[1])] = tuple(tuple(frame.split("+")) for frame in parts[2:])
            elif parts[0] == "end":
                censuses[thread].append((held, estimate, stacks))
            else:
                stack = frames.get(int(parts[0]), ())
                stacks[stack] = stacks.get(stack, 0) + float(parts[1])
    return (max(censuses.values(), key=len) if censuses else []), modules


def shorter(function):
    """The standard library's names without their default arguments."""
    for pattern, by in ((r"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"),
                        (r"std::basic_string_view<char, std::char_traits<char> >", "std::string_view"),
                        (r", std::allocator<[^<>]*(<[^<>]*>)?[^<>]*>", ""), (r", std::less<[^<>]*>", ""),
                        (r"std::__cxx11::", "std::"), (r"(?<=[^>]) >", ">")):
        function = re.sub(pattern, by, function)
    return function if len(function) < 160 else function[:157] + "..."


def without_parameters(function):
    """A function's name as addr2line gives it, without its parameters' types."""
    end = function.rstrip()
    if end.endswith(" const"):
        end = end[:-6]
    if not end.endswith(")"):
        return function
    depth = 0
    for i in range(len(end) - 1, -1, -1):
        depth += {")": 1, "(": -1}.get(end[i], 0)
        if depth == 0:
            return end[:i]
    return function


class Places:
    """Stacks by place: our first frame from the top, and the call it made into other code."""

    def __init__(self, modules, censuses, build):
        self.modules = modules
        self.stacks = {stack: stack for _, _, stacks in censuses for stack in stacks}
        self.build = str(pathlib.Path(build).resolve())
        self.names = {}
        self.resolve()

    def ours(self, module):
        path = self.modules.get(int(module), "?")
        return os.path.realpath(path).startswith(self.build + "/") or not path.startswith("/")

    def resolve(self):
        """Each return address's frames, the inlined ones first, as (function, source file and line)."""
        wanted = collections.defaultdict(set)
        for frames in self.stacks.values():
            for module, offset in frames:
                if int(module) >= 0:
                    # A return address: the call is the byte before it.
                    wanted[int(module)].add(int(offset, 16) - 1)
        for module, offsets in wanted.items():
            path = self.modules.get(module)
            if not path or not os.path.exists(path):
                continue
            run = subprocess.run(["addr2line", "-a", "-i", "-f", "-C", "-e", path] +
                                 [f"0x{o:x}" for o in sorted(offsets)], capture_output=True, text=True)
            blocks = re.split(r"^0x[0-9a-f]+\n", run.stdout, flags=re.M)[1:]
            for offset, block in zip(sorted(offsets), blocks):
                lines = block.splitlines()
                frames = []
                for function, where in zip(lines[0::2], lines[1::2]):
                    if function == "??":
                        function = os.path.basename(path) + f"+{offset:x}"
                    frames.append((shorter(without_parameters(function)),
                                   re.sub(r" \(discriminator \d+\)", "", where)))
                self.names[(module, offset)] = frames

    def frames(self, frame):
        module, offset = int(frame[0]), int(frame[1], 16) - 1
        return self.names.get((module, offset)) or [(f"?{module}+{offset:x}", "??")]

    def place(self, stack, ours_deep=1, calls=1):
        """Our first frame from the top and the call it made into other code (with calls, as many of the calls from
        there on into the allocator); with ours_deep, as many of our frames beneath it, the callers that tell what it
        was for."""
        beneath = "the allocator"
        seen, callers = [], []
        for frame in self.stacks.get(stack, []):
            ours = int(frame[0]) >= 0 and self.ours(frame[0])
            for function, where in self.frames(frame):
                # Ours: compiled from our tree, whose sources the build names relative to itself.
                if ours and (source := OUR_SOURCE.search(where)):
                    if not callers:
                        if calls > 1 and seen:
                            # The call made, then the innermost calls, those that allocated.
                            inner = list(reversed(seen[:calls - 1]))
                            beneath = " -> ".join([beneath] + (["..."] if len(seen) > calls else []) +
                                                  [c for c in inner if c != beneath])
                        callers.append(f"{function} ({where[source.start(2):]}) -> {beneath}")
                    elif function != callers[-1].split(" (")[0]:
                        callers.append(function)
                    if len(callers) == ours_deep:
                        return " <- ".join(callers)
                elif not callers:
                    beneath = function
                    seen.append(function)
        return " <- ".join(callers) if callers else "not ours: " + " <- ".join(seen[:4])


def read(options):
    folder = pathlib.Path(options.read)
    samples = []
    for line in (folder / "samples.txt").read_text().splitlines():
        parts = line.split()
        samples.append((float(parts[0]), int(parts[4]) * 1024))
    # The play's fork is the process with as many censuses as the sampler took samples.
    path = max(folder.glob("census-*.txt"), key=lambda p: p.stat().st_size)
    censuses, modules = read_census(path)
    places = Places(modules, censuses, options.build)
    count = min(len(samples), len(censuses))
    agree = sum(1 for i in range(count) if abs(samples[i][1] - censuses[i][0]) < 1024)
    print(f"{path.name}: {len(censuses)} censuses, {len(samples)} samples, {agree} of the first {count} agree")
    estimate_error = [(c[1] - c[0]) / 2**20 for c in censuses[1:count]]
    print(f"census less allocator, MiB: median {sorted(estimate_error)[len(estimate_error) // 2]:+.2f}, "
          f"least {min(estimate_error):+.2f}, most {max(estimate_error):+.2f}")
    by_place = []
    for held, estimate, stacks in censuses[:count]:
        folded = collections.Counter()
        for stack, bytes_ in stacks.items():
            folded[places.place(stack, options.ours, options.calls)] += bytes_
        by_place.append(folded)
    last = samples[count - 1][0]
    top = options.top
    # What was in front at each moment, from the monkey's timeline: its "front" lines.
    fronts = []
    if (folder / "timeline.txt").exists():
        for line in (folder / "timeline.txt").read_text(errors="replace").splitlines():
            parts = line.split(" ", 3)
            if len(parts) == 4 and parts[2] == "front":
                fronts.append((float(parts[0]), re.sub(r" \(\d+ events\)$", "", parts[3])))

    def in_front(seconds):
        before = [name for at, name in fronts if at <= seconds]
        return before[-1] if before else "?"

    table = collections.defaultdict(dict)
    floors, floor_samples = [], []
    # Whole windows of five minutes from the fifth minute on, and hour.py's last, the five minutes up to the end.
    starts = list(range(FIFTH_MINUTE, int(last) - WINDOW + 1, WINDOW))
    if starts and last - WINDOW > starts[-1]:
        starts.append(last - WINDOW)
    for start in starts:
        window = [i for i in range(count) if start < samples[i][0] <= start + WINDOW + 1e-6]
        if not window:
            continue
        floor = min(window, key=lambda i: censuses[i][0])
        later = range(floor, count)
        held_after = min(censuses[j][0] for j in later)
        estimate_after = min(censuses[j][1] for j in later)
        least = min(later, key=lambda j: censuses[j][0])
        floors.append((start, censuses[floor][0] - held_after, censuses[floor][0]))
        floor_samples.append(floor)
        excess = {}
        for key, bytes_ in by_place[floor].items():
            least_of_key = min(by_place[j].get(key, 0) for j in later)
            if bytes_ - least_of_key > 0:
                excess[key] = (bytes_ - least_of_key, bytes_, least_of_key, by_place[least].get(key, 0))
        print(f"\nwindow {start / 60:.1f}-{(start + WINDOW) / 60:.1f} min: floor at {samples[floor][0]:.0f} s "
              f"({in_front(samples[floor][0])} in front), held "
              f"{censuses[floor][0] / 2**20:.2f} MiB; least held from then on {held_after / 2**20:.2f} MiB at "
              f"{samples[least][0]:.0f} s (excess {(censuses[floor][0] - held_after) / 2**20:.2f}); census "
              f"{censuses[floor][1] / 2**20:.2f}, at {samples[least][0]:.0f} s {censuses[least][1] / 2**20:.2f}, its "
              f"least from then on {estimate_after / 2**20:.2f}; the places' excesses over their own least from then "
              f"on sum to {sum(e[0] for e in excess.values()) / 2**20:.2f}")
        print("  KiB over its least after, its least after, held at the floor, held at the least after")
        for key, (more, bytes_, least_of_key, at_least) in sorted(excess.items(), key=lambda kv: -kv[1][0])[:top]:
            print(f"  {more / 1024:8.0f} {least_of_key / 1024:8.0f} {bytes_ / 1024:8.0f} {at_least / 1024:8.0f}  {key}")
        for key, (more, *_) in excess.items():
            table[key][start] = more
    if floors:
        print(f"\neach window's floor above the least held from then on, and the places whose excess there was largest "
              f"(KiB, by window from the {FIFTH_MINUTE // 60}th minute):")
        print("  " + " ".join(f"{held / 2**20:6.2f}" for _, _, held in floors) + "  the floor held, MiB")
        print("  " + " ".join(f"{in_front(samples[i][0])[:6]:>6}" for i in floor_samples) + "  in front at the floor")
        print("  " + " ".join(f"{excess / 1024:6.0f}" for _, excess, _ in floors) + "  the whole heap")
        rows = sorted(table.items(), key=lambda kv: -sum(kv[1].values()))[:top]
        for key, by_window in rows:
            print("  " + " ".join(f"{by_window.get(start, 0) / 1024:6.0f}" for start, _, _ in floors) + f"  {key}")
        first, last = floor_samples[0], floor_samples[-1]
        print(f"\nthe last window's floor ({samples[last][0]:.0f} s) against the first's ({samples[first][0]:.0f} s), "
              "as hour.py reads the growth: "
              f"held {(censuses[last][0] - censuses[first][0]) / 2**20:+.2f} MiB, census "
              f"{(censuses[last][1] - censuses[first][1]) / 2**20:+.2f} MiB; by place, KiB:")
        keys = set(by_place[first]) | set(by_place[last])
        change = sorted(((by_place[last].get(k, 0) - by_place[first].get(k, 0), k) for k in keys), key=lambda r: -r[0])
        for more, key in change[:top] + [(None, "...")] + change[-max(top // 3, 1):]:
            print("  ..." if more is None else f"  {more / 1024:+8.0f}  {key}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tests", help="the monkey's test program of the release build")
    parser.add_argument("--census", help="HeapCensus.so of the same build")
    parser.add_argument("--keep", help="the folder for the censuses, the samples and the monkey's timeline")
    parser.add_argument("--scratch", help="where the play's home and temporary files go (removed afterwards)")
    parser.add_argument("--seconds", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=14)
    parser.add_argument("--read", help="a kept folder to read")
    parser.add_argument("--build", default="build/release", help="the build whose libraries are ours")
    parser.add_argument("--top", type=int, default=25)
    parser.add_argument("--ours", type=int, default=1, help="how many of our frames make a place")
    parser.add_argument("--calls", type=int, default=1, help="how many calls beneath our first frame make a place")
    options = parser.parse_args()
    if options.read:
        read(options)
    else:
        if not (options.tests and options.census and options.keep):
            parser.error("--tests, --census and --keep, or --read")
        play(options)
        options.read = options.keep
        read(options)


if __name__ == "__main__":
    main()
