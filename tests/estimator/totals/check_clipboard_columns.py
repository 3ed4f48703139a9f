#!/usr/bin/env python3
"""Reads the clipboard text of a small estimate the way a spreadsheet does (tab-separated cells) and checks that
each figure lands in its column. Usage: check_clipboard_columns.py PATH_TO_clipboard_sample"""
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
    got = rows[row]
    if got != cells:
        failures.append(f"row {row}: {got!r} != {cells!r}")


# Every line ends in CR LF but the last: the reader sees one row per line.
if text.count("\r\n") != len(rows) - 1 or "\n" in text.replace("\r\n", ""):
    failures.append("line ends are not CR LF throughout")

expect(0, ["", "", "", "", "Miller house"])
expect(1, ["", "", "", "", "Tuesday, March 02, 2010"])
expect(2, ["", "", "", "", "12 Oak St"])
expect(6, ["", "", "", "", " "])
expect(7, [])
expect(8, [" " * 58 + "Labor" + " " * 10 + "Cost"])
# Trade rows: label, quantity, then labour and cost in their own cells.
expect(10, ["Concrete footings ", "12 yards ", "", "", "$340", "", "$1,250"])
expect(11, ["  #2 0 wire   ", "", "50 feet", "100 amp panel", "", "", "", "$290"])
expect(12, ["  Toilet     ", "", "2 Quantity", "", "", "$120", "", "$380"])
# The first fixed-list item, then the user lists: a quote or a tab in a description stays in its cell.
expect(13, ["Doors (inside)  ", "", "", "6", "", "", "$200", "", "$900"])
expect(14, ['Trim 1/2" pine, stained', "", "", "3 pcs", "", "$12.25", "", "$37"])
expect(15, ["Framing crew  weekend", "", "", "8 hrs", "", "$45.00", "", "$360"])
expect(16, ["Heating", "", "", "", "", "", "", "$500", "", "$2,000"])
expect(17, ["Dumpster rental", "", "", "3 loads          ", "", "$75", "", "$250"])
expect(18, [])
expect(19, ["", "", "", "", "", "", "Totals 1,235", "5,678"])
expect(20, [])
expect(21, ["", "", "", "", "", "", "Grand total  6,913"])
expect(22, ["", "", "", "Cost per square foot  ", "$3.46"])
if len(rows) != 23:
    failures.append(f"{len(rows)} rows, not 23")

# The labour amounts share one column and the costs another across the trade and list rows.
for row, labour, cost in ((10, 4, 6), (12, 5, 7), (14, 5, 7), (15, 5, 7)):
    cells = rows[row] if row < len(rows) else []
    if len(cells) <= cost or not cells[labour].startswith("$") or not cells[cost].startswith("$"):
        failures.append(f"row {row}: labour or cost out of its column")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
