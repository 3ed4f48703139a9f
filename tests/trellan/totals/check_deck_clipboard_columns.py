#!/usr/bin/env python3
"""Reads the clipboard text of a small deck estimate the way a spreadsheet does (tab-separated cells) and checks
that each piece lands in its cell. Usage: check_deck_clipboard_columns.py PATH_TO_deck_clipboard_sample"""
import csv
import io
import subprocess
import sys

text = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout.decode("utf-8")
rows = list(csv.reader(io.StringIO(text, newline=""), delimiter="\t"))
failures = []


def expect(row, cells):
    if row >= len(rows):
        failures.append(f"row {row}: missing")
        return
    if rows[row] != cells:
        failures.append(f"row {row}: {rows[row]!r} != {cells!r}")


# Every line ends in CR LF but the last, the grand total: the reader sees one row per line.
if text.count("\r\n") != len(rows) - 1 or "\n" in text.replace("\r\n", "") or text.endswith("\r\n"):
    failures.append("line ends are not CR LF throughout, or the text ends with one")

expect(0, ["", "", "", "", "Hansen deck"])
expect(1, ["", "", "", "", "Friday, May 01, 2026"])
expect(2, ["", "", "", "", "7 Pine Rd"])
expect(6, ["", "", "", "", " "])
expect(7, [])
expect(8, [" " * 95 + "Labor" + " " * 12 + "Cost"])
expect(9, [" " * 95 + "-------" + " " * 9 + "------ "])
expect(10, ["Concrete slab", "", "", "4 Yards", "", "", "", "$120", "", "$480"])
expect(11, ["Squarefoot 320"])
expect(12, ["Floor joist  (one)   ", "", "14 2x8 joists ", "", "", "$84", "", "$202"])
expect(13, ["", "", "", "", "168 feet of 2x8 "])
expect(15, ["Stairs ", "", "", "", "", "3  2x12  at 7.25 feet long", "$250", "", "$180"])
expect(20, ["Pier concrete ", "", "", "1.25 Cubic yards  ", "", "$40", "", "$188"])
expect(22, ["###############   Awning/Roof listed below #############  "])
expect(27, ["Roofing       ", "", "", "4  squares ", "", "", "$200", "$360"])
expect(28, ["Tar paper        ", "", "", "400  square feet ", "", "", "$40"])
expect(33, ["Joist hangers  ", "", "", "12", "", "", "", "$30", "", "$45"])
# A tab or a line break in a description stays inside its cell as a blank.
expect(35, ["Cedar stain", "", "", "3 gal", "", "$12.25", "", "$37"])
expect(37, ["Sweep  up", "", "", " hr", "", "$2.50", "", "$"])
expect(38, ["", "", "", "", "", "", "Totals 1,234", "5,678"])
expect(39, [])
expect(40, ["", "", "", "", "", "", "Grand total  6,912"])
if len(rows) != 41:
    failures.append(f"{len(rows)} rows, not 41")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
