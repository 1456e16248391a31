#!/usr/bin/env python3
"""No arithmetic in the x87 unit in the library's own code of a 32-bit x86
build.  Every function reached from an export is disassembled; an x87
instruction other than a load, a store, an exact conversion between integer
and double, an exchange, a sign change or a comparison is a fault (doubles
that pass through st(0), as a returned double does on i386, are only moved).
The platform's mathematics functions and the C library's printing are not
followed: their results are the platform's own.

usage: x87_check.py OBJDUMP LIBRARY EXPORT-LIST"""
import re
import subprocess
import sys

MATHS = {"sin", "cos", "tan", "asin", "acos", "atan", "atan2", "exp", "log", "log10", "pow",
         "sqrt", "fmod", "floor", "ceil", "frexp", "ldexp", "fabs", "sincos", "_errno",
         "__errno_location"}
# The C library's formatted printing (the report written to stderr).
PRINTING = re.compile(r"printf|pformat|dtoa")
MOVES = re.compile(r"^f(ld[lst]?|ldz|ld1|st[lpst]*|stp[lst]?|xch|ldcw|n?stcw|n?stsw|istp\w*|isttp\w*|"
                   r"ild\w*|cmov\w*|u?comi?p*|chs|abs|xam|tst|free)$")
FUNC = re.compile(r"^([0-9a-f]+) <(.+)>:$")
INSN = re.compile(r"^\s*[0-9a-f]+:\s+(\S+)\s*(.*)$")
TARGET = re.compile(r"<([^+>]+)>$")


def base(name):
    name = name.split("@")[0]
    return name.lstrip("_")


def main():
    objdump, library, export_list = sys.argv[1:4]
    exports = {line.strip() for line in open(export_list) if line.strip()}
    dump = subprocess.run([objdump, "-d", "--no-show-raw-insn", library], check=True,
                          capture_output=True, text=True).stdout
    body = {}
    current = None
    for line in dump.splitlines():
        m = FUNC.match(line)
        if m:
            current = m.group(2)
            body[current] = []
            continue
        m = INSN.match(line)
        if m and current is not None:
            body[current].append((m.group(1), m.group(2)))
    by_base = {}
    for name in body:
        by_base.setdefault(base(name), name)
    todo = [by_base[e] for e in exports if e in by_base]
    # The disassembly names an address once: an alias group shows one name.
    if len(todo) < 235:
        print(f"only {len(todo)} entry points found in the disassembly")
        return 1
    seen, faults = set(), []
    while todo:
        f = todo.pop()
        if f in seen:
            continue
        seen.add(f)
        for mnemonic, operands in body.get(f, []):
            if mnemonic.startswith("f") and not MOVES.match(mnemonic) and mnemonic not in ("fs", "fwait"):
                faults.append(f"{f}: {mnemonic} {operands}")
            if mnemonic.startswith(("call", "jmp")):
                t = TARGET.search(operands)
                if t and t.group(1) in body and t.group(1) != f:
                    callee = t.group(1)
                    if (base(callee) not in MATHS and "@plt" not in callee
                            and not PRINTING.search(callee)):
                        todo.append(callee)
    for fault in faults:
        print("x87 arithmetic:", fault)
    print(f"{len(seen)} functions reached from {len(exports)} exports; {len(faults)} x87 arithmetic instructions")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
