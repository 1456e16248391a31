#!/usr/bin/env python3
"""The library's export list, read from its public header.

Every declaration "VV_API <type> <name>(...);" of the header is an export.  A
declaration that follows VV_ALIAS_OF(<function>) is one more name of that
function's entry point.  From this list

    gen_exports.py write HEADER DIR

writes into DIR:

    vovavavi.map       ELF version script: exactly these names, nothing else
    vovavavi.def       Windows module definition (an alias as "alias = function")
    exports.txt        every exported name, sorted, one a line
    entry_points.txt   one line per entry point: its function, then its aliases

and

    gen_exports.py check HEADER DIR [--library LIB] [--names N] [--entries M]

fails when a file of DIR is not what "write" makes of HEADER now, when the
header does not declare N names at M entry points, or when the built library
(ELF shared object or PE DLL) exports other names or other alias groups than
the header declares.  Only the standard library is used: the script runs on
the build machine whatever the target.
"""
import argparse
import pathlib
import re
import struct
import sys

ALIAS = "VV_ALIAS_OF"


class ListError(Exception):
    pass


def read_header(path):
    """The exports of the header in its order, as (name, function) pairs:
    function is None for a name that is its own entry point."""
    text = pathlib.Path(path).read_text()
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    # Preprocessor lines, with their continuations, declare nothing.
    text = re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", " ", text, flags=re.M)
    exports = []
    pending = None
    for m in re.finditer(r"\b%s\s*\(\s*(\w+)\s*\)|\bVV_API\b([^;]*);" % ALIAS, text):
        if m.group(1):
            if pending:
                raise ListError(f"{ALIAS}({pending}) followed by another {ALIAS}")
            pending = m.group(1)
            continue
        name = re.search(r"(\w+)\s*\(", m.group(2))
        if not name:
            raise ListError(f"not a function declaration: VV_API{m.group(2)};")
        exports.append((name.group(1), pending))
        pending = None
    if pending:
        raise ListError(f"{ALIAS}({pending}) declares nothing")
    names = [n for n, _ in exports]
    seen = set()
    for n in names:
        if n in seen:
            raise ListError(f"{n} is declared twice")
        seen.add(n)
    own = {n for n, f in exports if f is None}
    for n, f in exports:
        if f is not None and f not in own:
            what = "an alias itself" if f in seen else "not declared"
            raise ListError(f"{n}: {ALIAS}({f}), but {f} is {what}")
    if not exports:
        raise ListError("no VV_API declarations")
    return exports


def entry_points(exports):
    """Sorted list of entry points, each a list: the function, then its
    aliases in the header's order."""
    groups = {n: [n] for n, f in exports if f is None}
    for n, f in exports:
        if f is not None:
            groups[f].append(n)
    return [groups[k] for k in sorted(groups)]


def outputs(exports, header_name):
    """File name -> text of every file that "write" makes."""
    names = sorted(n for n, _ in exports)
    source = f"Generated from {header_name} by tools/exports/gen_exports.py; do not edit."
    version_script = (
        ["/* Export list of libvovavavi.so: exactly these names, nothing else.",
         f"   {source} */", "{", "  global:"]
        + [f"    {n};" for n in names]
        + ["  local:", "    *;", "};"])
    function = dict(exports)
    module_def = (
        [f"; {source}", "LIBRARY vovavavi.dll", "EXPORTS"]
        + [f"    {n} = {function[n]}" if function[n] else f"    {n}" for n in names])
    return {
        "vovavavi.map": "\n".join(version_script) + "\n",
        "vovavavi.def": "\n".join(module_def) + "\n",
        "exports.txt": "\n".join(names) + "\n",
        "entry_points.txt": "\n".join(" ".join(e) for e in entry_points(exports)) + "\n",
    }


# ---- the exports of a built library -------------------------------------------

def elf_exports(data):
    """name -> address of the defined symbols of an ELF dynamic symbol table."""
    wide = data[4] == 2
    e = "<" if data[5] == 1 else ">"
    if wide:
        shoff, = struct.unpack_from(e + "Q", data, 0x28)
        shentsize, shnum = struct.unpack_from(e + "HH", data, 0x3A)
        shdr, sym = e + "IIQQQQIIQQ", e + "IBBHQQ"
    else:
        shoff, = struct.unpack_from(e + "I", data, 0x20)
        shentsize, shnum = struct.unpack_from(e + "HH", data, 0x2E)
        shdr, sym = e + "IIIIIIIIII", e + "IIIBBH"
    sections = [struct.unpack_from(shdr, data, shoff + k * shentsize) for k in range(shnum)]
    dynsym = [s for s in sections if s[1] == 11]  # SHT_DYNSYM
    if not dynsym:
        raise ListError("no dynamic symbol table")
    _, _, _, _, offset, size, link, _, _, entsize = dynsym[0]
    strtab = sections[link][4]
    out = {}
    for k in range(1, size // entsize):
        if wide:
            st_name, info, _, shndx, value, _ = struct.unpack_from(sym, data, offset + k * entsize)
        else:
            st_name, value, _, info, _, shndx = struct.unpack_from(sym, data, offset + k * entsize)
        if shndx == 0 or (info & 0xF) in (3, 4):  # undefined, section, file
            continue
        end = data.index(b"\0", strtab + st_name)
        out[data[strtab + st_name:end].decode()] = value
    return out


def pe_exports(data):
    """name -> address (RVA) of the named entries of a PE export table."""
    u16 = lambda at: struct.unpack_from("<H", data, at)[0]
    u32 = lambda at: struct.unpack_from("<I", data, at)[0]
    pe = u32(0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise ListError("not a PE image")
    nsections, optsize = u16(pe + 6), u16(pe + 20)
    opt = pe + 24
    directories = opt + (96 if u16(opt) == 0x10B else 112)
    table = u32(directories)
    if not table:
        return {}
    sections = [struct.unpack_from("<IIII", data, opt + optsize + 40 * k + 8)
                for k in range(nsections)]

    def at(rva):
        for vsize, vaddr, rawsize, raw in sections:
            if vaddr <= rva < vaddr + max(vsize, rawsize):
                return raw + rva - vaddr
        raise ListError(f"RVA {rva:#x} outside every section")

    d = at(table)
    count, functions, names, ordinals = u32(d + 24), u32(d + 28), u32(d + 32), u32(d + 36)
    out = {}
    for k in range(count):
        name_at = at(u32(at(names) + 4 * k))
        name = data[name_at:data.index(b"\0", name_at)].decode()
        out[name] = u32(at(functions) + 4 * u16(at(ordinals) + 2 * k))
    return out


def library_exports(path):
    data = pathlib.Path(path).read_bytes()
    if data[:4] == b"\x7fELF":
        return elf_exports(data)
    if data[:2] == b"MZ":
        return pe_exports(data)
    raise ListError(f"{path}: neither ELF nor PE")


# ---- commands -------------------------------------------------------------------

def write(header, directory):
    exports = read_header(header)
    out = pathlib.Path(directory)
    out.mkdir(parents=True, exist_ok=True)
    for name, text in outputs(exports, pathlib.Path(header).name).items():
        (out / name).write_text(text)


def check(header, directory, library=None, names=None, entries=None):
    """The faults found, each a line of text; prints what was compared."""
    exports = read_header(header)
    faults = []
    declared = {n for n, _ in exports}
    points = entry_points(exports)
    groups = sorted(sorted(e) for e in points if len(e) > 1)
    if names is not None and len(declared) != names:
        faults.append(f"the header declares {len(declared)} exports, not {names}")
    if entries is not None and len(points) != entries:
        faults.append(f"the header declares {len(points)} entry points, not {entries}")
    for name, text in outputs(exports, pathlib.Path(header).name).items():
        path = pathlib.Path(directory) / name
        if not path.exists() or path.read_text() != text:
            faults.append(f"{path} is not what the header gives now (stale or edited)")
    if library:
        found = library_exports(library)
        for n in sorted(declared - found.keys()):
            faults.append(f"{n}: declared, not exported by the library")
        for n in sorted(found.keys() - declared):
            faults.append(f"{n}: exported by the library, not declared")
        by_address = {}
        for n, address in found.items():
            by_address.setdefault(address, []).append(n)
        shared = sorted(sorted(g) for g in by_address.values() if len(g) > 1)
        for g in shared:
            if g not in groups:
                faults.append(f"{' '.join(g)}: one address in the library, not an alias group")
        for g in groups:
            if g not in shared:
                faults.append(f"{' '.join(g)}: an alias group, not one address in the library")
        print(f"{library}: {len(found)} names at {len(by_address)} addresses")
    print(f"{header}: {len(declared)} names at {len(points)} entry points, "
          f"{len(groups)} alias groups")
    return faults


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = p.add_subparsers(dest="command", required=True)
    w = sub.add_parser("write")
    w.add_argument("header")
    w.add_argument("dir")
    c = sub.add_parser("check")
    c.add_argument("header")
    c.add_argument("dir")
    c.add_argument("--library")
    c.add_argument("--names", type=int)
    c.add_argument("--entries", type=int)
    args = p.parse_args()
    try:
        if args.command == "write":
            write(args.header, args.dir)
            return 0
        faults = check(args.header, args.dir, args.library, args.names, args.entries)
    except (ListError, OSError) as e:
        print(f"{args.header}: {e}", file=sys.stderr)
        return 1
    for f in faults:
        print("FAIL:", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
