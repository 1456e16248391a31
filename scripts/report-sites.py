#!/usr/bin/env python3
"""Lists every report site of the library: text, label and line, as the
preprocessor leaves them in each source under src/.

Reports carry the line of their check, and a check that never fails in the
tests or the fingerprint is not seen there.  Run this before and after a
change that should move no report, and compare:

    scripts/report-sites.py > before.txt   # on the base revision
    scripts/report-sites.py > after.txt
    diff before.txt after.txt

Also listed: each label passed on with a line (f_mt_parametros_segmento
reports with its caller's).  CXX sets the compiler (default c++).
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CALL = re.compile(r"::vv::report(?:_formatted)?\(")
LABEL_LINE = re.compile(r'"[a-z]+ \(VOVAVAVI\.DLL\)", *(?:__LINE__|\d+)')


def call_at(text, start):
    """The call that starts at start, up to its closing parenthesis."""
    depth, i, in_str = 0, start, False
    while True:
        c = text[i]
        if in_str:
            if c == "\\":
                i += 1
            elif c == '"':
                in_str = False
        elif c == '"':
            in_str = True
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return text[start:i + 1]
        i += 1


def normalised(call):
    call = re.sub(r'"\s*u?"', "", call)  # adjacent literals joined
    return re.sub(r"\s+", " ", call)


def main():
    cxx = os.environ.get("CXX", "c++")
    sources = []
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        sources += [os.path.join(d, f) for f in files if f.endswith(".cpp")]
    for path in sorted(sources):
        rel = os.path.relpath(path, ROOT)
        pre = subprocess.run([cxx, "-E", "-P", "-std=c++20", "-Dvovavavi_EXPORTS",
                              "-I" + os.path.join(ROOT, "include"), "-I" + os.path.join(ROOT, "src"),
                              path], capture_output=True, text=True)
        if pre.returncode != 0:
            sys.exit(f"{rel}: the preprocessor failed\n{pre.stderr}")
        text = pre.stdout
        spans = []
        for m in CALL.finditer(text):
            call = call_at(text, m.start())
            spans.append((m.start(), m.start() + len(call)))
            print(f"{rel}: {normalised(call)}")
        for m in LABEL_LINE.finditer(text):
            if not any(a <= m.start() < b for a, b in spans):
                print(f"{rel}: passed on {m.group(0)}")


if __name__ == "__main__":
    main()
