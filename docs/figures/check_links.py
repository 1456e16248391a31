#!/usr/bin/env python3
"""Checks the links between include/vovavavi.h and docs/figures.md: every
export of the drawn groups has one "Figure: docs/figures.md#id" line, the id
is a figure of docs/figures.md and that figure names the export; every export
a figure names is in the header and points to a figure."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
header = (root / "include" / "vovavavi.h").read_text()
md = (root / "docs" / "figures.md").read_text()

# Figures: id -> exports, in the groups of the header they are filed under.
figures = {}
drawn_groups = set()
group = None
for block in re.split(r"\n(?=## |<a id=)", md):
    m = re.match(r"## (.*)", block)
    if m:
        group = m.group(1).strip()
        drawn_groups.add(group)
        continue
    m = re.match(r'<a id="([\w-]+)"></a>\n### .*\n\nExports: (.*)\n', block)
    if m:
        figures[m.group(1)] = set(re.findall(r"`(\w+)`", m.group(2)))

# Exports of the header with their comment and group.
errors = []
links = {}
group = None
comment = ""
for chunk in re.finditer(r"/\* ==== (.*?) =+ \*/|(/\*.*?\*/)|VV_API[^;(]*?(\w+)\(", header, re.S):
    if chunk.group(1):
        group = chunk.group(1)
    elif chunk.group(2):
        comment = chunk.group(2)
    elif group in drawn_groups:
        name = chunk.group(3)
        found = re.findall(r"Figure: docs/figures\.md#([\w-]+)", comment)
        if len(found) != 1:
            errors.append(f"{name}: {len(found)} Figure lines in its comment, expected one")
        else:
            links[name] = found[0]
        comment = ""

for name, fid in links.items():
    if fid not in figures:
        errors.append(f"{name}: no figure #{fid} in docs/figures.md")
    elif name not in figures[fid]:
        errors.append(f"{name}: figure #{fid} does not name it")
for fid, names in figures.items():
    for name in names:
        if name not in links:
            errors.append(f"figure #{fid} names {name}, which points to no figure")

if errors:
    sys.exit("\n".join(errors))
