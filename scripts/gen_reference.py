#!/usr/bin/env python3
"""Writes docs/reference.md from include/vovavavi.h: the introduction, then
each module's exports with their comment and declaration.
With --check, fails when docs/reference.md is not up to date."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(root / "tools" / "exports"))
import gen_exports  # noqa: E402

header = (root / "include" / "vovavavi.h").read_text()
# The entry points as the build reads them: each name's function (None for a
# function) and each function's other names.
function_of = dict(gen_exports.read_header(root / "include" / "vovavavi.h"))
aliases = {e[0]: e[1:] for e in gen_exports.entry_points(function_of.items()) if len(e) > 1}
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
        if function_of[name]:
            text += f" Another name of `{function_of[name]}`: the same entry point."
        elif name in aliases:
            text += " Also exported as " + ", ".join(f"`{a}`" for a in aliases[name]) + \
                ": the same entry point."
        out += [f"### `{name}`", "", "```c", sig, "```", "", text, ""]
        comment = []
    elif line.strip() and not line.startswith("#") and not line.startswith(gen_exports.ALIAS):
        comment = []
    i += 1

text = "\n".join(out).rstrip() + "\n"
target = root / "docs" / "reference.md"
if "--check" in sys.argv:
    if not target.exists() or target.read_text() != text:
        sys.exit("docs/reference.md is out of date: run scripts/gen_reference.py")
else:
    target.write_text(text)
