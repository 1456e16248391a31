#!/usr/bin/env python3
"""Writes docs/reference.md from include/vovavavi.h: the introduction, then
each module's exports with their comment and declaration.
With --check, fails when docs/reference.md is not up to date."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
header = (root / "include" / "vovavavi.h").read_text()
intro = re.match(r"/\*(.*?)\*/", header, re.S).group(1)
intro = "\n".join(l[3:] if l.startswith(" * ") else l.lstrip(" *") for l in intro.strip("\n").split("\n"))

out = ["# vovavavi reference", "",
       "Generated from `include/vovavavi.h` by `scripts/gen_reference.py`.", "", intro.strip(), ""]
lines = header.split("\n")
i = 0
comment = []
while i < len(lines):
    line = lines[i]
    m = re.match(r"/\* ==== (.*?) =+ \*/", line)
    if m:
        out += ["", f"## {m.group(1)}", ""]
        comment = []
    elif line.startswith("/*") and not line.startswith("/* ===="):
        comment = [line]
        while not comment[-1].rstrip().endswith("*/"):
            i += 1
            comment.append(lines[i])
    elif line.startswith("VV_API"):
        decl = [line]
        while not decl[-1].rstrip().endswith(";"):
            i += 1
            decl.append(lines[i])
        sig = " ".join(part.strip() for part in decl).replace("VV_API ", "")
        sig = re.sub(r"\(\s+", "(", sig)
        name = re.search(r"(\w+)\(", sig).group(1)
        text = " ".join(c.strip() for c in comment)
        text = text.removeprefix("/*").removesuffix("*/").strip()
        text = re.sub(r"Figure: docs/figures\.md#([\w-]+)", r"Figure: [\1](figures.md#\1).", text)
        out += [f"### `{name}`", "", "```c", sig, "```", "", text, ""]
        comment = []
    elif line.strip() and not line.startswith("#"):
        comment = []
    i += 1

text = "\n".join(out).rstrip() + "\n"
target = root / "docs" / "reference.md"
if "--check" in sys.argv:
    if not target.exists() or target.read_text() != text:
        sys.exit("docs/reference.md is out of date: run scripts/gen_reference.py")
else:
    target.write_text(text)
