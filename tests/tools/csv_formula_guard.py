#!/usr/bin/env python3
"""Hostile captions in zkrtool's outcome CSV, read back by Python's csv module as a spreadsheet
would read the file: every caption that begins with =, +, - or @ arrives as text behind an
apostrophe, every other caption unchanged, and the quoting still holds commas and quotes."""
import csv
import io
import subprocess
import sys
import tempfile
from pathlib import Path

tool = sys.argv[1]
captions = ['=HYPERLINK("x","a,b")', '+1+1', '-2+3', '@SUM(A1)', 'plain, =not first']
with tempfile.TemporaryDirectory() as work:
    blank = Path(work) / "blank.zkr"
    hostile = Path(work) / "hostile.zkr"
    subprocess.run([tool, "new", str(blank)], check=True)
    # The default diagram has two branches; three more make one a caption.
    ops = ["add:0", "add:0", "add:0"]
    ops += [f"caption:{index}={text}" for index, text in enumerate(captions, start=1)]
    subprocess.run([tool, "edit", str(blank), str(hostile), *ops], check=True)
    text = subprocess.run([tool, "outcomes", str(hostile), "--csv"], check=True,
                          capture_output=True).stdout.decode("utf-8")

rows = list(csv.reader(io.StringIO(text, newline="")))
outcomes = [row[0] for row in rows[1:-1]]
expected = ["'" + c if c[0] in "=+-@" else c for c in captions]
failures = []
if sorted(outcomes) != sorted(expected):
    failures.append(f"outcomes read back as {outcomes}, expected {expected}")
if any(len(row) != 3 for row in rows):
    failures.append(f"a row lost its columns: {rows}")
if rows[0] != ["Outcome", "Probability", "Decimal"] or rows[-1][0] != "Total":
    failures.append(f"header or total changed: {rows[0]} {rows[-1]}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
