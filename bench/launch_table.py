# SPDX-FileCopyrightText: 2026 The sector-drill authors
# SPDX-License-Identifier: MIT
"""Prints the table of a start-up benchmark: the lines of FILE are a name and x_launch's three
figures; one row per NAME, the first the program, then its ratios to each of the others.
Usage: launch_table.py FILE PROGRAM FLOOR..."""

import statistics
import sys

path, program, *floors = sys.argv[1:]
rows = {}
for line in open(path):
    name, *values = line.split()
    rows.setdefault(name, []).append([float(v) for v in values])
columns = ["window mapped (ms)", "first frame (ms)", "peak RSS (MiB)"]
scale = [1, 1, 1 / 1024]
medians = {}
print("%-11s %-26s %-26s %-26s" % ("", *columns))
for name in (program, *floors):
    cells = []
    for c in range(3):
        v = [r[c] * scale[c] for r in rows[name]]
        medians[(name, c)] = statistics.median(v)
        cells.append("%.2f (%.2f to %.2f)" % (medians[(name, c)], min(v), max(v)))
    print("%-11s %-26s %-26s %-26s" % (name, *cells))
for floor in floors:
    print(
        "%-11s %-26s %-26s %-26s"
        % ("/" + floor, *["%.3f" % (medians[(program, c)] / medians[(floor, c)]) for c in range(3)])
    )
print("(medians, with the lowest and highest run in brackets; ratios are %s / floor)" % program)
