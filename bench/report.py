#!/usr/bin/env python3
"""Prints each figure of a benchmark run beside its budget.

    report.py FOLDER

FOLDER holds one Google Benchmark JSON file per benchmark program (NAME.json) and, when the program was measured from
outside, desktop.json with the figures of bench/desktop/measure.py for "bare" and "Crayonia", and monkey-hour.json with
those of bench/monkey/hour.py. A budget whose figure is missing (a benchmark that failed, was skipped or does not exist yet) is listed as such. The exit status is 1 when a
figure misses its budget or is missing.
"""

import json
import pathlib
import re
import sys

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


class Run:
    def __init__(self, folder):
        self.entries = {}
        for path in sorted(folder.glob("*.json")):
            if path.stem in ("desktop", "monkey-hour"):
                continue
            try:
                document = json.loads(path.read_text())
            except json.JSONDecodeError:
                continue
            for entry in document.get("benchmarks", []):
                self.entries[path.stem + ":" + entry["name"]] = entry
        desktop = folder / "desktop.json"
        self.desktop = json.loads(desktop.read_text()) if desktop.exists() else {}
        hour = folder / "monkey-hour.json"
        self.hour = json.loads(hour.read_text()) if hour.exists() else {}

    def find(self, program, pattern):
        """The entries of `program` whose names match `pattern` from their start, in name order."""
        found = []
        for key, entry in self.entries.items():
            name = key.partition(":")[2]
            if key.startswith(program + ":") and re.match(pattern, name) and not entry.get("error_occurred"):
                found.append(entry)
        return found

    def one(self, program, pattern):
        found = self.find(program, pattern)
        return found[0] if found else None


def milliseconds(entry, column="real_time"):
    return entry[column] * UNIT_MS[entry["time_unit"]]


class Table:
    def __init__(self):
        self.rows = []

    def add(self, issue, what, figure, budget, unit, at_most=True):
        if figure is None:
            self.rows.append((issue, what, "missing", budget_text(budget, unit, at_most), "MISSING"))
            return
        ok = figure <= budget if at_most else figure >= budget
        self.rows.append((issue, what, "%.3g %s" % (figure, unit), budget_text(budget, unit, at_most),
                          "ok" if ok else "MISSES"))

    def print(self):
        widths = [max(len(row[i]) for row in self.rows) for i in range(5)]
        for row in self.rows:
            print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())

    def failed(self):
        return any(row[4] != "ok" for row in self.rows)


def budget_text(budget, unit, at_most):
    return ("<= " if at_most else ">= ") + "%g %s" % (budget, unit)


def counter(entry, name):
    return entry.get(name) if entry else None


def graphics(run, table):
    memcpy = run.one("GraphicsBench", r"MemcpyOfAPage")
    for name, times in (("CopyAPageBetweenPorts", 2), ("BlendAPage", 8)):
        entry = run.one("GraphicsBench", name)
        ratio = milliseconds(entry) / milliseconds(memcpy) if entry and memcpy else None
        table.add("3", name + " / memcpy", ratio, times, "x")


def sprites(run, table):
    for name in ("MovingStars", "MovingPuffs"):
        entry = run.one("SpriteBench", r"Frames/" + name)
        table.add("4", "frame of 30 " + name[6:].lower() + " at 1920 x 1080", entry and milliseconds(entry), 4, "ms")
    still = run.one("SpriteBench", r"Frames/NothingChanged")
    table.add("4", "pixels presented by a frame with no change", counter(still, "pixels presented"), 0, "px")


def easel(run, table):
    scrawl = run.one("EaselBench", r"PointerToPixel")
    table.add("7", "pointer to pixel, median", counter(scrawl, "median_ms"), 3, "ms")
    for painting in ("0", "1"):
        kind = "blobs" if painting == "0" else "grain"
        save = run.one("DocumentBench", r"SaveFullPage/grain:" + painting)
        table.add("7", "save a full page (%s), CPU" % kind, save and milliseconds(save, "cpu_time"), 50, "ms")
        opened = run.one("DocumentBench", r"OpenFullPage/grain:" + painting)
        table.add("7", "open a full page (%s), CPU" % kind, opened and milliseconds(opened, "cpu_time"), 30, "ms")


def audio(run, table):
    for rate in ("22050", "44100"):
        mixing = run.one("AudioBench", r"SixteenSounds/" + rate)
        table.add("8", "16 sounds of %s Hz, times real time" % rate, counter(mixing, "times real time"), 50, "x",
                  at_most=False)
    start = run.one("AudioBench", r"StartToOutput")
    table.add("8", "start of a sound to its output", start and milliseconds(start), 30, "ms")


def tools(run, table):
    strokes = run.one("ToolBench", r"Strokes")
    standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label"}
    if not strokes:
        table.add("9", "100-pixel stroke at the largest size, every tool", None, 2, "ms")
    for name, figure in sorted((strokes or {}).items()):
        if name.startswith("effect:"):
            table.add("9", "effect, stroked: " + name[7:], figure, 16, "ms")
        elif name.startswith("fill:"):
            table.add("9", "fill, pressed and dragged: " + name[5:], figure, 16, "ms")
        elif name.startswith("wipe:"):
            table.add("9", "whole-picture eraser, a frame: " + name[5:], figure, 16, "ms")
        elif name not in standard:
            table.add("9", "stroke: " + name, figure, 2, "ms")
    effects = run.find("EffectsBench", r"PictureEffect/")
    if not effects:
        table.add("9", "whole-picture effect", None, 16, "ms")
    for entry in effects:
        table.add("9", "effect: %s %s" % (entry.get("label", ""), entry["name"].rsplit("/", 1)[1] == "1" and
                                          "(with Option)" or ""), milliseconds(entry), 16, "ms")
    for islands in ("0", "300"):
        flood = run.one("EffectsBench", r"Flood/" + islands + r"\b")
        table.add("9", "fill of the page, %s islands" % islands, flood and milliseconds(flood), 16, "ms")
    clicks_in_a_row(run, table)


# A click's result is on the screen within an effect's 16 ms and the frame that shows it (16.7 ms at 60 Hz).
CLICK_TO_SCREEN_MS = 33


def clicks_in_a_row(run, table):
    clicks = run.one("ClickBench", r"ClicksInARow")
    times = sorted((name[6:], figure) for name, figure in (clicks or {}).items() if name.startswith("click:"))
    late = [(figure, name[5:]) for name, figure in (clicks or {}).items() if name.startswith("late:")]
    if not times:
        table.add("9", "20 clicks of an effect in a row, slowest click to the screen", None, CLICK_TO_SCREEN_MS, "ms")
    for name, figure in times:
        table.add("9", "20 clicks in a row, slowest click to the screen: " + name, figure, CLICK_TO_SCREEN_MS, "ms")
    worst = max(late) if late else None
    named = ", worst: " + worst[1] if worst and worst[0] > 0 else ""
    table.add("9", "20 clicks in a row, pixels changed after a click had shown" + named, worst and worst[0], 0, "px")


def text(run, table):
    keys = run.one("TextBench", r"KeyToPixel")
    found = False
    for name, figure in sorted((keys or {}).items()):
        if name.endswith("_ms"):
            found = True
            table.add("10", "keystroke in a full frame, " + name[:-3].replace("_", " "), figure, 4, "ms")
    if not found:
        table.add("10", "keystroke in a full text frame", None, 4, "ms")


def toons(run, table):
    entries = run.find("FlashBench", r"Toons/")
    if not entries:
        table.add("11", "20 toons of 150 px, one frame", None, 8, "ms")
    for entry in entries:
        table.add("11", "20 toons, " + entry["name"].split("/")[1], milliseconds(entry), 8, "ms")


def libraries(run, table):
    browse = run.one("LibraryBench", r"LibraryPanels")
    found = False
    for name, figure in sorted((browse or {}).items()):
        if name.endswith("_median_ms"):
            found = True
            what = "turn a page" if name.startswith("Page") else "open the " + name.split("_")[0] + " panel"
            table.add("12", what + ", median", figure, 30, "ms")
    if not found:
        table.add("12", "open a library panel or turn its page", None, 30, "ms")


def projects(run, table):
    opened = run.one("DocumentBench", r"OpenProjectOf96Slides")
    table.add("13", "open a project of 96 slides", opened and milliseconds(opened), 500, "ms")
    picker = run.one("PickerBench", r"Run/OpenProjectOf96SlidesInThePicker")
    table.add("13", "open it in the picker, with thumbnails", picker and milliseconds(picker), 500, "ms")
    frames = run.find("EffectsBench", r"TransitionFrame/")
    if not frames:
        table.add("13", "transition frame", None, 8, "ms")
    for entry in frames:
        table.add("13", "transition frame: " + entry.get("label", entry["name"]), milliseconds(entry), 8, "ms")
    show = run.one("SlideShowBench", r"Run/FiveHundredSlidesOfALoopingShow")
    table.add("13", "growth from slide 96 to 500 of a looping show", counter(show, "MB_growth"), 1, "MB")


def export(run, table):
    ten = run.one("ExportBench", r"ExportProjectAsMovie/slides:10")
    table.add("14", "ten slides as a movie, times faster than played", counter(ten, "times faster than it plays"), 4,
              "x", at_most=False)
    five = run.one("ExportBench", r"ExportProjectAsMovie/slides:5")
    twenty = run.one("ExportBench", r"ExportProjectAsMovie/slides:20")
    growth = None
    if five and twenty:
        growth = counter(twenty, "MB while exporting") - counter(five, "MB while exporting")
    table.add("14", "memory of 20 slides beyond that of 5", growth, 5, "MB")


def photos(run, table):
    first = run.one("PhotoBench", r"")
    table.add("16", "first screen of a library of 5,000 photos", first and milliseconds(first), 1000, "ms")
    # Responsive while the rest load: a page scrolled to photos not read yet shows within a tenth of a second.
    table.add("16", "a page of photos not read yet, scrolled to", counter(first, "scrolled_page_ms"), 100, "ms")


def desktop(run, table):
    bare = run.desktop.get("bare", {})
    program = run.desktop.get("Crayonia", {})

    def ratio(key):
        return program[key] / bare[key] if key in program and bare.get(key) else None

    table.add("17", "launch to the first painted mark / bare window (%s s / %s s)" % (
        fmt(program.get("launch_to_mark_s")), fmt(bare.get("launch_to_mark_s"))), ratio("launch_to_mark_s"), 2.5, "x")
    table.add("17", "pointer to pixel, median / bare window (%s ms / %s ms)" % (
        fmt(program.get("pointer_to_pixel_median_ms")), fmt(bare.get("pointer_to_pixel_median_ms"))),
        ratio("pointer_to_pixel_median_ms"), 3, "x")
    table.add("17", "peak memory while painting (bare window %s MiB)" % fmt(bare.get("peak_MiB")),
              program.get("peak_MiB"), 95, "MiB")
    table.add("17", "growth over %s s of play, after its first minute" % fmt(program.get("play_seconds")),
              program.get("play_MiB_growth"), 1, "MiB")
    table.add("17", "idle on the easel", program.get("idle_percent_of_a_core"), 1, "% of a core")


def monkey_hour(run, table):
    hour = run.hour
    seconds = hour.get("played_seconds")
    held = ""
    if hour.get("held_growth_after_fifth_minute_MiB") is not None:
        held = "; held %s MiB, %s rests a minute" % (tenths(hour["held_growth_after_fifth_minute_MiB"]),
                                                     fmt(hour.get("rests_a_minute")))
    # Floors some 150 MiB high, to a tenth of a MiB, so that a growth of 2 MiB shows in them.
    table.add("36", "growth over %s s of the monkey's play with media, after its fifth minute (floors %s to %s MiB%s)" % (
        "?" if seconds is None else "%d" % seconds, tenths(hour.get("fifth_minute_floor_MiB")),
        tenths(hour.get("end_floor_MiB")), held), hour.get("growth_after_fifth_minute_MiB"), 2, "MiB")


def fmt(value):
    return "?" if value is None else "%.3g" % value


def tenths(value):
    return "?" if value is None else "%.1f" % value


def main():
    run = Run(pathlib.Path(sys.argv[1]))
    table = Table()
    for part in (graphics, sprites, easel, audio, tools, text, toons, libraries, projects, export, photos, desktop,
                 monkey_hour):
        part(run, table)
    failed = table.failed()
    table.rows.insert(0, ("issue", "figure", "measured", "budget", ""))
    table.print()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
