#!/usr/bin/env python3
"""The census of HeapCensus against what a small program is known to hold: CensusKnown, preloaded with it.

    census_test.py HeapCensus.so CensusKnown

Each block of 64 KiB or more is counted exactly, the smaller ones by a sample scaled up, which must come within a
few of its standard errors of the truth; blocks freed are forgotten; the fork writes its own census, with what it
inherited and what it allocated itself, and the program's own file holds only its own; a stack whose blocks are all
freed goes, and its number, given to another, is written anew; and census_hour.py's reader names each place by our
function.
"""

import math
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import census_hour  # noqa: E402

SMALL_BLOCKS, SMALL_BYTES = 100_000, 200
LARGE_BLOCKS, LARGE_BYTES = 20, 300_000
# The allocator's header, and its rounding of a small block to 16 bytes; a large one may be mapped on its own, in pages.
SMALL_HELD, LARGE_HELD, LARGE_MAPPED = 208, 300_000 + 8, 300_000 + 4096 + 16
MEAN = 64 << 10


def censuses(library, program, folder):
    subprocess.run([program, str(SMALL_BLOCKS), str(SMALL_BYTES), str(LARGE_BLOCKS), str(LARGE_BYTES)],
                   env={"LD_PRELOAD": library, "CENSUS_FOLDER": str(folder), "CENSUS_MEAN_BYTES": str(MEAN)},
                   check=True)
    found = {}
    for path in folder.glob("census-*.txt"):
        taken, modules = census_hour.read_census(path)
        places = census_hour.Places(modules, taken, str(folder))
        places.ours = lambda module, path=program, places=places: places.modules.get(int(module)) == path
        held, estimate, stacks = taken[-1]
        by_function = {}
        for stack, bytes_ in stacks.items():
            known = re.search(r"Known<(?:\(anonymous namespace\)::)?(\w+)>", places.place(stack))
            function = "Known" + known.group(1) if known else places.place(stack)
            by_function[function] = by_function.get(function, 0) + bytes_
        found[int(path.stem.split("-")[1])] = (held, estimate, by_function, len(taken))
    return found


def main():
    library, program = str(pathlib.Path(sys.argv[1]).resolve()), str(pathlib.Path(sys.argv[2]).resolve())
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        found = censuses(library, program, pathlib.Path(scratch))
    if len(found) != 2:
        sys.exit(f"census_test.py: {len(found)} processes wrote a census, not the program and its fork")
    parent, child = sorted(found.values(), key=lambda census: -census[3])
    if (parent[3], child[3]) != (2, 1):
        failures.append(f"{parent[3]} and {child[3]} censuses, not the program's two and the fork's one")
    small = SMALL_BLOCKS * SMALL_HELD
    # A sample by bytes of n blocks of s bytes: each stands for s / p bytes, taken with the chance p.
    chance = 1 - math.exp(-SMALL_BYTES / MEAN)
    error = SMALL_HELD / chance * math.sqrt(SMALL_BLOCKS * chance * (1 - chance))
    large = (LARGE_BLOCKS * LARGE_HELD, LARGE_BLOCKS * LARGE_MAPPED)
    cases = [
        ("the large blocks, each", parent[2].get("KnownLarge", 0), large),
        ("the small blocks", parent[2].get("KnownSmall", 0), (small - 4 * error, small + 4 * error)),
        ("the fork's large blocks, inherited", child[2].get("KnownLarge", 0), large),
        ("the fork's small blocks, inherited", child[2].get("KnownSmall", 0),
         (small - 4 * error, small + 4 * error)),
        ("the fork's own blocks", child[2].get("KnownInTheFork", 0),
         (small - 4 * error, small + 4 * error)),
        ("the program's, of the fork's own", parent[2].get("KnownInTheFork", 0), (0, 0)),
        ("the fork's, of those it inherited", child[2].get("KnownUntilTheFork", 0), (small - 4 * error, small + 4 * error)),
        ("the program's, of those freed", parent[2].get("KnownUntilTheFork", 0), (0, 0)),
        ("the program's, allocated where those were freed", parent[2].get("KnownAfterTheFork", 0),
         (small - 4 * error, small + 4 * error)),
    ]
    for what, counted, (least, most) in cases:
        if not least <= counted <= most:
            failures.append(f"{what}: counted {counted:.0f} bytes, held {least:.0f} to {most:.0f}")
    for who, (held, estimate, _, _) in (("program", parent), ("fork", child)):
        # The census against the allocator's own figure: all but what the loader and the C library hold themselves.
        if abs(estimate - held) > 4 * error * math.sqrt(2) + (256 << 10):
            failures.append(f"the {who}'s census {estimate:.0f} bytes against the allocator's {held}")
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
