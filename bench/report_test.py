#!/usr/bin/env python3
"""The monkey's hour from its samples to the line of the table: the floors that bench/monkey/hour.py reads from the
samples, and the verdict that bench/report.py prints beside the budget.

    report_test.py
"""

import importlib.util
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent


def load(path):
    spec = importlib.util.spec_from_file_location(path.stem, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


hour = load(HERE / "monkey" / "hour.py")


def samples_of(seconds, mib_at):
    """A sample every ten seconds of `seconds`, the first at ten, of `mib_at(seconds)` MiB."""
    return [(float(at), mib_at(at)) for at in range(10, seconds + 1, 10)]


class FloorsOfTheHour(unittest.TestCase):
    def test_growth_is_what_every_later_floor_keeps(self):
        base = 100.0
        cases = [
            # what the play does to the samples, and the growth read from them
            ("flat", lambda at: base, 0.0),
            # Work in progress, however large, that is given back within five minutes.
            ("swells now and then", lambda at: base + (90 if at % 200 == 0 else 0), 0.0),
            ("swells in the last sample", lambda at: base + (90 if at == 3600 else 0), 0.0),
            ("steps up at the 30th minute", lambda at: base + (3 if at > 1800 else 0), 3.0),
            ("grows steadily", lambda at: base + at / 600, 5.0),
            # Taken in the first five minutes: first use, not growth.
            ("steps up in the fourth minute", lambda at: base + (8 if at > 240 else 0), 0.0),
        ]
        for what, mib_at, growth in cases:
            with self.subTest(what):
                figures = hour.figures_of(samples_of(3600, mib_at), 3600)
                self.assertAlmostEqual(figures["growth_after_fifth_minute_MiB"], growth, places=6)
                self.assertEqual(figures["played_seconds"], 3600)

    def test_too_short_a_play_has_no_growth(self):
        # Fifteen minutes is the least with a floor after the fifth minute that is not also the last.
        self.assertIsNone(hour.figures_of(samples_of(890, lambda at: 100.0), 890)["growth_after_fifth_minute_MiB"])
        self.assertEqual(hour.figures_of(samples_of(900, lambda at: 100.0), 900)["growth_after_fifth_minute_MiB"], 0)


def report_row(hour_figures):
    """The monkey's row of the table that report.py prints over a run that has only the hour, and its exit status."""
    with tempfile.TemporaryDirectory() as folder:
        if hour_figures is not None:
            (pathlib.Path(folder) / "monkey-hour.json").write_text(json.dumps(hour_figures))
        printed = subprocess.run([sys.executable, str(HERE / "report.py"), folder], stdout=subprocess.PIPE, text=True)
    rows = [line for line in printed.stdout.splitlines() if "monkey's play" in line]
    assert len(rows) == 1, printed.stdout
    return rows[0].split(), printed.returncode


class TheHourInTheTable(unittest.TestCase):
    def test_the_growth_is_set_beside_its_budget_with_its_verdict(self):
        cases = [
            # growth after the fifth minute, what the table shows, the verdict
            (1.5, ["1.5", "MiB"], "ok"),
            (2.0, ["2", "MiB"], "ok"),
            (2.04, ["2.04", "MiB"], "MISSES"),
            (30.0, ["30", "MiB"], "MISSES"),
            (None, ["missing"], "MISSING"),
        ]
        for growth, shown, verdict in cases:
            with self.subTest(growth=growth):
                figures = {"played_seconds": 3600, "fifth_minute_floor_MiB": 140.0, "end_floor_MiB": 141.5,
                           "growth_after_fifth_minute_MiB": growth, "held_growth_after_fifth_minute_MiB": 0.8,
                           "rests_a_minute": 659.0}
                words, status = report_row(figures)
                self.assertEqual(words[0], "36")
                self.assertEqual(words[-1], verdict)
                budget = words.index("<=")
                self.assertEqual(words[budget - len(shown):budget], shown)
                self.assertEqual(words[budget + 1:budget + 3], ["2", "MiB"])
                line = " ".join(words)
                self.assertIn("over 3600 s", line)
                self.assertIn("floors 140.0 to 141.5 MiB; held 0.8 MiB, 659 rests a minute", line)
                # Every other figure of this run is missing, so the run fails whatever the hour's verdict.
                self.assertEqual(status, 1)

    def test_an_hour_not_run_is_missing(self):
        words, _ = report_row(None)
        self.assertEqual(words[-1], "MISSING")
        self.assertIn("over ? s", " ".join(words))


if __name__ == "__main__":
    unittest.main()
