#!/usr/bin/env python3
"""Single-site mutants of the library's sources, each run against the suite.

Called by scripts/mutate.sh; see docs/testing.md.  Every mutant changes one
place of one file under src/ and keeps its line count, so that the lines of
the reports do not move.  Each worker has a copy of the tree and one
configured build folder; a mutant is copied in, every target is built
incrementally (the libraries built from the sources, the tests' copies of the
library, whatever includes a mutated header), and ctest runs with a time
limit.  Afterwards
the pristine source and object files are put back (the objects touched so
that the next build only links): every object the mutant rebuilt, in every
target, since the test and tool programs compile library sources of their own.
"""

import argparse
import difflib
import os
import queue
import random
import re
import shutil
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Workers: the default suits a machine shared with others; a 15-core machine
# with nothing else running takes 12 (each worker builds and tests on one core).
MAX_JOBS = 12

# Equivalent mutants: scripts/mutate-equivalent.txt (its head says the form).
EQUIVALENT_FILE = os.path.join(ROOT, "scripts", "mutate-equivalent.txt")
EQUIVALENT_FIELDS = ("file", "line", "occurrence", "mutant", "why")


def load_equivalent(path=EQUIVALENT_FILE):
    """The entries of the equivalent list: {(file, line, mutant, occurrence):
    reason}.  A malformed or repeated entry is an error."""
    entries, errors = {}, []
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks, cur = [], []
    for n, raw in enumerate(text.split("\n"), 1):
        if raw.startswith("#"):
            continue
        if not raw.strip():
            if cur:
                blocks.append(cur)
            cur = []
            continue
        cur.append((n, raw))
    if cur:
        blocks.append(cur)
    for block in blocks:
        first = block[0][0]
        fields, last = {}, None
        for n, raw in block:
            if raw.startswith((" ", "\t")) and last is not None:
                fields[last] += " " + raw.strip()
                continue
            key, sep, value = raw.partition(":")
            if not sep or key not in EQUIVALENT_FIELDS or key in fields:
                errors.append("line %d: not a field of an entry, or a field twice: %s" % (n, raw))
                continue
            fields[key], last = value.strip(), key
        missing = [k for k in EQUIVALENT_FIELDS if k != "occurrence" and not fields.get(k)]
        if missing:
            errors.append("entry at line %d lacks %s" % (first, ", ".join(missing)))
            continue
        occurrence = fields.get("occurrence", "1")
        if not occurrence.isdigit() or int(occurrence) < 1:
            errors.append("entry at line %d: occurrence %r is not a number from 1" % (first, occurrence))
            continue
        key = (fields["file"], fields["line"], fields["mutant"], int(occurrence))
        if key in entries:
            errors.append("entry at line %d repeats an earlier one" % first)
        entries[key] = (fields["why"], first)
    if errors:
        raise ValueError("%s:\n  %s" % (os.path.relpath(path, ROOT), "\n  ".join(errors)))
    return entries


# ---------------------------------------------------------------------------
# Reading a source: comments, strings and preprocessor lines.

TOKEN_RE = re.compile(
    r"""
    (?P<num>(?:0[xX][0-9a-fA-F]+|(?:\d+\.\d*|\.\d+|\d+)(?:[eE][+-]?\d+)?)[uUlLfF]*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<str>\x01+)
  | (?P<op>->|\+\+|--|<<=|>>=|<=|>=|==|!=|&&|\|\||\+=|-=|\*=|/=|%=|&=|\|=|\^=|<<|>>|::|[-+*/%<>=!&|^~?:;,.(){}\[\]#])
    """,
    re.X,
)

KEYWORDS = {
    "if", "while", "for", "switch", "return", "sizeof", "else", "case", "do",
    "static_cast", "reinterpret_cast", "const_cast", "bit_cast", "defined",
    "alignof", "decltype", "noexcept", "alignas", "new", "delete", "throw",
}
TYPE_WORDS = {
    "double", "float", "int", "long", "short", "char", "unsigned", "signed",
    "bool", "void", "const", "static", "auto", "vantbool", "vv_int", "vv_long",
    "vv_ulong", "vv_size_t", "vv_time_t", "int16_t", "int32_t", "int64_t",
    "uint16_t", "uint32_t", "uint64_t", "uint8_t", "int8_t", "size_t",
}


# The switch of the fast paths as each one tests it: flipping it only moves
# a call between a fast path and the checked steps, which the test
# vovavavi.atajo_sin_cambios holds equal.
FAST_PATH_SWITCH_RE = re.compile(r"^if \(!kConAtajo\) return false;$")


def reference_only_lines(lines):
    """Lines the library built here never runs or whose mutants cannot be told
    apart here, numbered from 1: the switch of the fast paths, those built only
    into the reference library without them (VV_SIN_ATAJO), and on other
    systems than Windows those only for Windows (_WIN32)."""
    skipped = ["VV_SIN_ATAJO"] + ([] if os.name == "nt" else ["_WIN32"])
    out, stack = set(), []  # stack: True where the open branch is not built here
    for n, line in enumerate(lines, 1):
        d = line.strip()
        if FAST_PATH_SWITCH_RE.match(d):
            out.add(n)
            continue
        m = re.match(r"#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)", d)
        if m:
            word, cond = m.group(1), m.group(2)
            if word in ("if", "ifdef", "ifndef"):
                name = next((w for w in skipped if re.search(r"\b%s\b" % w, cond)), None)
                if name and ("&&" not in cond or "!" not in cond.split(name)[0][-12:]):
                    negated = word == "ifndef" or re.search(r"!\s*defined\s*\(?\s*" + name, cond)
                    # "a && !defined(X)": its else branch is not only X's; keep both
                    stack.append(not negated)
                elif name and re.search(r"&&\s*!\s*defined\s*\(?\s*" + name, cond):
                    stack.append("else-unknown")
                else:
                    stack.append(None)
            elif word == "else" and stack and stack[-1] is not None:
                stack[-1] = False if stack[-1] == "else-unknown" else not stack[-1]
            elif word == "endif" and stack:
                stack.pop()
            continue
        if any(b is True for b in stack):
            out.add(n)
    return out


class Source:
    """A source file split into code, string literals and the rest."""

    def __init__(self, path):
        self.path = path
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            self.text = f.read()
        self.lines = self.text.split("\n")
        self.reference_only = reference_only_lines(self.lines)
        self._mask()
        self._tokenize()

    def _mask(self):
        t = self.text
        n = len(t)
        code = list(t)  # comments and preprocessor lines blanked, strings \x01
        self.strings = []  # (start, end, in_preprocessor_line) of each literal with quotes
        i = 0
        line_start = True
        in_pp = False
        pp_include = False
        while i < n:
            c = t[i]
            if c == "\n":
                if not (i > 0 and t[i - 1] == "\\"):
                    in_pp = False
                line_start = True
                i += 1
                continue
            if line_start and c in " \t":
                if in_pp:
                    code[i] = " "
                i += 1
                continue
            if line_start and c == "#":
                in_pp = True
                rest = t[i:t.find("\n", i) if "\n" in t[i:] else n]
                pp_include = bool(re.match(r"#\s*include", rest))
            line_start = False
            if t.startswith("//", i):
                j = t.find("\n", i)
                j = n if j < 0 else j
                for k in range(i, j):
                    code[k] = " "
                i = j
                continue
            if t.startswith("/*", i):
                j = t.find("*/", i + 2) + 2
                for k in range(i, j):
                    if code[k] != "\n":
                        code[k] = " "
                i = j
                continue
            if c in "\"'":
                j = i + 1
                while t[j] != c:
                    j += 2 if t[j] == "\\" else 1
                j += 1
                if c == '"' and not (in_pp and pp_include):
                    self.strings.append((i, j, in_pp))
                for k in range(i, j):
                    code[k] = "\x01" if c == '"' else "0"
                i = j
                continue
            if in_pp:
                code[i] = " "
            i += 1
        self.code = "".join(code)

    def _tokenize(self):
        self.tokens = []  # (kind, text, start, end)
        for m in TOKEN_RE.finditer(self.code):
            kind = m.lastgroup
            if kind == "str":
                # a literal keeps its prefix (u, u8, L) in the token before it
                s, e = m.start(), m.end()
                text = self.text[s:e]
            else:
                text = m.group()
            self.tokens.append((kind, text, m.start(), m.end()))

    def line_of(self, pos):
        return self.text.count("\n", 0, pos) + 1


# ---------------------------------------------------------------------------
# The mutation operators.  Each yields (start, end, replacement, kind).

SWAPS = {
    "<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "==",
    "+": "-", "-": "+", "*": "/", "/": "*", "&&": "||", "||": "&&",
    "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*=", "++": "--", "--": "++",
}
KIND_OF = {
    "<": "relational", "<=": "relational", ">": "relational", ">=": "relational",
    "==": "relational", "!=": "relational", "+": "arithmetic", "-": "arithmetic",
    "*": "arithmetic", "/": "arithmetic", "&&": "logical", "||": "logical",
    "+=": "arithmetic", "-=": "arithmetic", "*=": "arithmetic", "/=": "arithmetic",
    "++": "arithmetic", "--": "arithmetic",
}
NAME_SWAPS = {
    "CIERTO": "FALSO", "FALSO": "CIERTO", "true": "false", "false": "true",
    "fmin": "fmax", "fmax": "fmin", "floor": "ceil", "ceil": "floor",
    "min": "max", "max": "min",
}
VALUE_LEFT = {"id", "num", "str"}


def spaced(src, s, e):
    t = src.text
    return s > 0 and t[s - 1] in " \t\n" and e < len(t) and t[e] in " \t\n"


def matching(tokens, i):
    """Index of the token closing the bracket at tokens[i]."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    open_, close = tokens[i][1], pairs[tokens[i][1]]
    depth = 0
    for j in range(i, len(tokens)):
        if tokens[j][1] == open_:
            depth += 1
        elif tokens[j][1] == close:
            depth -= 1
            if depth == 0:
                return j
    return None


def split_args(tokens, lo, hi):
    """Top-level arguments of the bracket pair (lo, hi) as token ranges."""
    args, start, depth = [], lo + 1, 0
    for j in range(lo + 1, hi):
        x = tokens[j][1]
        if x in "([{":
            depth += 1
        elif x in ")]}":
            depth -= 1
        elif x == "," and depth == 0:
            args.append((start, j))
            start = j + 1
    if start < hi:
        args.append((start, hi))
    return args


# A check is a statement that calls one of the library's upper-case VV_
# macros (VV_CHECK(cond, "text"), VV_UNREACHABLE(), or a form that makes its
# text of the condition itself): deleting it is a "deleted check", and its
# arguments are never swapped.  A changed condition of a form that quotes
# itself changes its text too, so the same mutant may be killed by the text.
CHECK_MACRO_RE = re.compile(r"^VV_[A-Z][A-Z0-9_]*$")
NOT_CHECKS = {"VV_ALIAS", "VV_ALIAS_OF", "VV_EXPORT", "VV_SIN_ATAJO"}


def is_check_macro(name):
    return bool(CHECK_MACRO_RE.match(name)) and name not in NOT_CHECKS and not name.startswith("VV_LABEL")


def blank_keep_lines(text):
    return ";" + "\n" * text.count("\n")


def literal_mutant(lit):
    """A check text, label or format with one character less (or one more)."""
    q = lit.index('"')
    prefix, body = lit[:q + 1], lit[q + 1:-1]
    if body == "":
        return prefix + 'x"'
    if len(body) >= 2 and body[-2] == "\\":
        return prefix + body[:-2] + '"'
    return prefix + body[:-1] + '"'


def declared_size(toks, i):
    """True for the N of a declaration name[N] = ... or name[N];"""
    if i < 3 or i + 2 >= len(toks) or toks[i - 1][1] != "[" or toks[i + 1][1] != "]":
        return False
    before = toks[i - 3]
    return toks[i - 2][0] == "id" and toks[i + 2][1] in ("=", ";") and \
        (before[1] in TYPE_WORDS or before[1] == "," or before[0] == "id" and before[1] not in KEYWORDS)


def mutants_of(src):
    toks = src.tokens
    t = src.text
    # brace depth before each token
    depth, depths = 0, []
    for k in toks:
        depths.append(depth)
        if k[1] == "{":
            depth += 1
        elif k[1] == "}":
            depth -= 1
    for i, (kind, x, s, e) in enumerate(toks):
        prev = toks[i - 1] if i > 0 else ("op", ";", 0, 0)
        nxt = toks[i + 1] if i + 1 < len(toks) else ("op", ";", len(t), len(t))
        if kind == "op":
            if x in SWAPS and x not in ("++", "--") and spaced(src, s, e):
                yield s, e, SWAPS[x], KIND_OF[x]
            elif x in ("++", "--"):
                yield s, e, SWAPS[x], KIND_OF[x]
            elif x == "!" and nxt[1] != "=":
                yield s, e, "", "negation"
            elif x == "-" and not spaced(src, s, e) and t[e] not in " \t" and \
                    (prev[0] == "op" and prev[1] not in (")", "]") or prev[1] == "return"):
                yield s, e, "", "negation"
        elif kind == "num":
            if declared_size(toks, i) or (i >= 2 and toks[i - 2][1] == "alignas"):
                continue  # an array one longer, or an alignment that does not build
            yield s, e, constant_mutant(x), "constant"
        elif kind == "id":
            if x in NAME_SWAPS:
                yield s, e, NAME_SWAPS[x], "constant" if x in ("CIERTO", "FALSO", "true", "false") else "call"
            if x in ("if", "while") and nxt[1] == "(":
                j = matching(toks, i + 1)
                cs, ce = toks[i + 1][3], toks[j][2]
                yield cs, ce, "!(" + t[cs:ce] + ")", "negated condition"
        elif kind == "str":
            a, b = s, e
            while a > 0 and (t[a - 1].isalnum() or t[a - 1] == "_"):
                a -= 1  # u"..." keeps its prefix
            before = t[max(0, a - 12):a]
            if re.search(r"(visibility|alias)\($", before):
                continue
            yield a, b, literal_mutant(t[a:b]), "text"
    # statements: deleted checks, assignments and calls
    starts = {0}
    for i, k in enumerate(toks):
        if k[1] in (";", "{", "}", "else"):
            starts.add(i + 1)
        if k[1] in ("if", "while", "for") and i + 1 < len(toks) and toks[i + 1][1] == "(":
            starts.add(matching(toks, i + 1) + 1)
    for i in sorted(starts):
        if i >= len(toks) or depths[i] == 0:
            continue
        first = toks[i]
        if first[0] != "id" and first[1] != "*":
            continue
        # the statement runs to the next top-level ';'
        j, d = i, 0
        while j < len(toks):
            x = toks[j][1]
            if x in "([{":
                d += 1
            elif x in ")]}":
                d -= 1
                if d < 0:
                    break
            elif x == ";" and d == 0:
                break
            j += 1
        if j >= len(toks) or toks[j][1] != ";":
            continue
        body = toks[i:j]
        s, e = first[2], toks[j][3]
        name = first[1]
        if is_check_macro(name):
            yield s, e, blank_keep_lines(t[s:e]), "deleted check"
            continue
        if name in KEYWORDS or name in TYPE_WORDS or name in ("break", "continue", "goto"):
            continue
        assign = [k for k, tok in enumerate(body) if tok[1] in ("=", "+=", "-=", "*=", "/=")]
        if assign:
            lhs = body[:assign[0]]
            ids_adjacent = any(lhs[k][0] == "id" and lhs[k + 1][0] == "id" for k in range(len(lhs) - 1))
            if not ids_adjacent:
                yield s, e, blank_keep_lines(t[s:e]), "deleted statement"
            continue
        # a call: name [:: name] ( ... ) ;
        k = 0
        while k + 2 < len(body) and body[k][0] == "id" and body[k + 1][1] == "::":
            k += 2
        if body[k][0] == "id" and k + 1 < len(body) and body[k + 1][1] == "(" and \
                matching(toks, i + k + 1) == j - 1:
            yield s, e, blank_keep_lines(t[s:e]), "deleted statement"
    # swapped arguments of calls inside functions
    for i, (kind, x, s, e) in enumerate(toks):
        if kind != "id" or i + 1 >= len(toks) or toks[i + 1][1] != "(" or depths[i] == 0:
            continue
        if x in KEYWORDS or x in TYPE_WORDS or is_check_macro(x) or x.startswith("__"):
            continue
        prev = toks[i - 1]
        if prev[0] == "id" and prev[1] not in ("return", "else", "case"):
            continue  # a declaration
        if prev[1] in ("*", "&") and i >= 2 and toks[i - 2][0] == "id" and not spaced(src, prev[2], prev[3]):
            continue
        j = matching(toks, i + 1)
        args = split_args(toks, i + 1, j)
        for a, b in zip(args, args[1:]):
            ta = t[toks[a[0]][2]:toks[a[1] - 1][3]]
            tb = t[toks[b[0]][2]:toks[b[1] - 1][3]]
            if ta == tb or any(w in (ta, tb) for w in ("VV_LABEL", "__LINE__", "modulo", "linea")):
                continue
            if '"' in ta or '"' in tb:
                continue
            sa, eb = toks[a[0]][2], toks[b[1] - 1][3]
            mid = t[toks[a[1] - 1][3]:toks[b[0]][2]]
            yield sa, eb, tb + mid + ta, "swapped arguments"


def constant_mutant(lit):
    m = re.match(r"^(0[xX][0-9a-fA-F]+|[\d.]+)(?:[eE]([+-]?\d+))?([uUlLfF]*)$", lit)
    mant, exp, suf = m.group(1), m.group(2), m.group(3)
    if exp is not None:
        return "%se%d%s" % (mant, int(exp) + 1, suf)
    if mant.lower().startswith("0x"):
        return hex(int(mant, 16) ^ 1) + suf
    if "." in mant:
        v = float(mant)
        if v == 0:
            return "1." + suf
        if v == int(v):
            return repr(float(int(v) + 1)) + suf
        return repr(v * 10) + suf
    return str(int(mant) + 1) + suf


# ---------------------------------------------------------------------------

class Mutant:
    def __init__(self, path, src, s, e, rep, kind):
        self.path, self.kind = path, kind
        self.start = s
        self.occurrence = 1  # set by all_mutants
        self.line = src.line_of(s)
        self.new_text = src.text[:s] + rep + src.text[e:]
        old_lines, new_lines = src.text.split("\n"), self.new_text.split("\n")
        assert len(old_lines) == len(new_lines), (path, self.line, rep)
        self.changed = [k for k in range(len(old_lines)) if old_lines[k] != new_lines[k]]
        self.old_line = " ".join(old_lines[k].strip() for k in self.changed)
        self.new_line = " ".join(new_lines[k].strip() for k in self.changed)
        self.diff = "".join(difflib.unified_diff(
            src.text.splitlines(True), self.new_text.splitlines(True),
            "a/" + path, "b/" + path, n=1))
        self.result = None
        self.detail = ""

    def key(self):
        return (self.path, self.old_line, self.new_line, self.occurrence)


def generated(path):
    """A file a script writes ("// Generated by ..." on its first line): a test
    compares it whole with what the script writes, so no mutant of it can
    survive, and none is drawn."""
    with open(path, encoding="utf-8") as fh:
        return fh.readline().startswith("// Generated by ")


def library_sources():
    out = []
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith((".cpp", ".h")) and not generated(os.path.join(d, f)):
                out.append(os.path.relpath(os.path.join(d, f), ROOT))
    return sorted(out)


def parse_only(only):
    """--only PATH or PATH:FROM-TO (lines FROM to TO of the files matching PATH)."""
    out = []
    for o in only or []:
        m = re.match(r"^(.*):(\d+)-(\d+)$", o)
        out.append((m.group(1), int(m.group(2)), int(m.group(3))) if m else (o, 1, 10 ** 9))
    return out


def all_mutants(only=None):
    only = parse_only(only)
    muts = []
    for path in library_sources():
        ranges = [(a, b) for o, a, b in only if path.startswith(o) or o in path]
        if only and not ranges:
            continue
        src = Source(path)
        seen = set()
        here = []
        for s, e, rep, kind in mutants_of(src):
            if src.text[s:e] == rep or (s, e, rep) in seen:
                continue
            line = src.line_of(s)
            if line in src.reference_only:
                continue
            seen.add((s, e, rep))
            here.append(Mutant(path, src, s, e, rep, kind))
        # The same line and mutant at several places of a file: numbered from
        # the top, as the equivalent list names them.
        count = {}
        for m in sorted(here, key=lambda m: m.start):
            k = (m.old_line, m.new_line)
            count[k] = count.get(k, 0) + 1
            m.occurrence = count[k]
        muts += [m for m in here if not ranges or any(a <= m.line <= b for a, b in ranges)]
    return muts


# ---------------------------------------------------------------------------
# Workers.

def run(cmd, cwd=None, timeout=None, env=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=timeout, env=env)


def tree_files():
    r = run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT)
    return [f for f in r.stdout.split("\0") if f and os.path.isfile(os.path.join(ROOT, f))]


def same_text(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read() == text
    except OSError:
        return False


# A worker's build folder is reused while its mark holds this text.
WORKER_FORMAT = "3: every target's objects put back, warnings as errors\n"


def same_file(a, b):
    try:
        if os.path.getsize(a) != os.path.getsize(b):
            return False
        with open(a, "rb") as fa, open(b, "rb") as fb:
            return fa.read() == fb.read()
    except OSError:
        return False


class Worker:
    def __init__(self, workdir, n, build_jobs):
        self.dir = os.path.join(workdir, "w%d" % n)
        self.tree = os.path.join(self.dir, "tree")
        self.build = os.path.join(self.dir, "build")
        self.build_jobs = build_jobs
        self.snapshot = {}  # object path -> (pristine copy, mtime_ns)

    def sync(self, files):
        for f in files:
            a, b = os.path.join(ROOT, f), os.path.join(self.tree, f)
            if not same_file(a, b):
                os.makedirs(os.path.dirname(b), exist_ok=True)
                shutil.copy2(a, b)
                os.utime(b)  # newer than whatever was built from it

    def prepare(self, files):
        self.sync(files)
        # A worker of a version that put back only the library's objects may
        # hold mutated objects of the test programs: its build starts afresh.
        mark = os.path.join(self.dir, "format")
        if not same_text(mark, WORKER_FORMAT):
            shutil.rmtree(self.build, ignore_errors=True)
        if not os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            gen = ["-G", "Ninja"] if shutil.which("ninja") else []
            r = run(["cmake", "-S", self.tree, "-B", self.build, *gen,
                     "-DCMAKE_BUILD_TYPE=Release", "-DVOVAVAVI_LTO=OFF",
                     "-DVOVAVAVI_WARNINGS_AS_ERRORS=ON",  # as CI builds: a mutant it rejects does not build
                     "-DVOVAVAVI_BUILD_EXAMPLES=OFF", "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"])
            if r.returncode != 0:
                raise RuntimeError("configure failed in %s:\n%s" % (self.build, r.stdout))
        r = run(["cmake", "--build", self.build, "-j%d" % self.build_jobs])
        if r.returncode != 0:
            raise RuntimeError("build failed in %s:\n%s" % (self.build, r.stdout[-4000:]))
        self.take_snapshot()
        with open(mark, "w", encoding="utf-8") as f:
            f.write(WORKER_FORMAT)

    def objects(self):
        # Every target's objects: besides the library and its check-free copy,
        # test and tool programs build library sources in (the elementary
        # functions' tests, the fuzz library), and a source put back with its
        # old time does not rebuild theirs.
        out = []
        for base, _, fs in os.walk(self.build):
            out += [os.path.join(base, f) for f in fs if f.endswith((".o", ".obj"))]
        return out

    def take_snapshot(self):
        snap = os.path.join(self.dir, "pristine")
        shutil.rmtree(snap, ignore_errors=True)
        self.snapshot = {}
        for o in self.objects():
            copy = os.path.join(snap, os.path.relpath(o, self.build))
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copy2(o, copy)
            self.snapshot[o] = (copy, os.stat(o).st_mtime_ns)

    def rebuilt_objects(self):
        return [o for o, (_, m) in self.snapshot.items()
                if not os.path.exists(o) or os.stat(o).st_mtime_ns != m]

    def restore(self, path):
        # The worker's own pristine text and time, not the tree's, which may
        # have moved on during the run.
        src = os.path.join(self.tree, path)
        text, times = self.pristine_source
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        if path.endswith(".h"):
            # Whatever included the mutant is built again from the pristine
            # header (a fresh time), and the library's objects are taken anew.
            run(["cmake", "--build", self.build, "-j%d" % self.build_jobs], timeout=600)
            self.take_snapshot()
            return
        os.utime(src, ns=times)
        now = time.time()
        for o in self.rebuilt_objects():
            copy, _ = self.snapshot[o]
            shutil.copy2(copy, o)
            os.utime(o, (now, now))  # newer than the library: relinked, not recompiled
            self.snapshot[o] = (copy, os.stat(o).st_mtime_ns)

    def try_mutant(self, m, timeout):
        src = os.path.join(self.tree, m.path)
        with open(src, encoding="utf-8") as f:
            st = os.stat(src)
            self.pristine_source = (f.read(), (st.st_atime_ns, st.st_mtime_ns))
        with open(src, "w", encoding="utf-8") as f:
            f.write(m.new_text)
        try:
            # Every target: a header may be compiled into a test or the
            # check-free copy, and some tests run copies of the library.
            r = run(["cmake", "--build", self.build, "-j%d" % self.build_jobs], timeout=600)
            if r.returncode != 0:
                m.result, m.detail = "stillborn", "does not build"
                return
            rebuilt = self.rebuilt_objects()
            if all(same_file(o, self.snapshot[o][0]) for o in rebuilt):  # none: not built here
                m.result, m.detail = "same code", "the compiler makes the same objects"
                return
            env = dict(os.environ, VANTASSERT_SILENCIO="1")
            start = time.time()
            try:
                r = run(["ctest", "--test-dir", self.build, "--stop-on-failure",
                         "--timeout", str(timeout), "-j1"], timeout=timeout * 10, env=env)
            except subprocess.TimeoutExpired:
                m.result, m.detail = "killed", "the suite ran out of time"
                return
            if r.returncode == 0:
                m.result = "survived"
            else:
                failed = re.findall(r"^\s*\d+ - (\S+) \((\w+)\)", r.stdout, re.M)
                m.result = "killed"
                m.detail = ", ".join("%s (%s)" % f for f in failed[:3]) or "suite failed"
            m.detail += " [%.1fs]" % (time.time() - start) if m.result == "survived" else ""
        finally:
            self.restore(m.path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=6, help="workers, at most %d" % MAX_JOBS)
    ap.add_argument("--workdir", default=os.path.join(ROOT, "build-mutate"))
    ap.add_argument("--timeout", type=int, default=60, help="seconds for one test")
    ap.add_argument("--only", action="append",
                    help="files whose path contains this; PATH:FROM-TO keeps lines FROM to TO")
    ap.add_argument("--list", action="store_true", help="print the sample and stop")
    ap.add_argument("--stats", action="store_true", help="count the mutants by kind and file")
    args = ap.parse_args()
    jobs = max(1, min(args.jobs, MAX_JOBS))

    try:
        equivalent = load_equivalent()
    except ValueError as ex:
        print(ex)
        return 2
    # Every entry must name a site of the tree, whatever --only draws from.
    keys = {m.key() for m in all_mutants()}
    stale = [(first, k) for k, (_, first) in equivalent.items() if k not in keys]
    if stale:
        for first, (f, a, b, o) in sorted(stale):
            print("%s:%d: names no site of the tree: %s: %s -> %s (occurrence %d)" % (
                os.path.relpath(EQUIVALENT_FILE, ROOT), first, f, a, b, o))
        print("the equivalent list is stale: judge those entries again")
        return 2
    muts = all_mutants(args.only)
    # The order is drawn over every site, so that listing a site as
    # equivalent leaves the rest of a seed's sample where it was.
    random.Random(args.seed).shuffle(muts)
    candidates = [m for m in muts if m.key() not in equivalent]
    if args.stats:
        by = {}
        for m in candidates:
            by.setdefault(m.kind, 0)
            by[m.kind] += 1
        print("%d mutants (%d listed as equivalent)" % (len(candidates), len(muts) - len(candidates)))
        for k, v in sorted(by.items()):
            print("  %-18s %d" % (k, v))
        return 0
    sample = candidates[:args.count]
    if args.list:
        for n, m in enumerate(sample):
            print("m%03d %s:%d %s: %s  ->  %s" % (n, m.path, m.line, m.kind, m.old_line, m.new_line))
        return 0

    os.makedirs(args.workdir, exist_ok=True)
    files = tree_files()
    workers = [Worker(args.workdir, n, 1 if jobs > 1 else 6) for n in range(jobs)]
    print("preparing %d workers in %s" % (jobs, args.workdir), flush=True)
    errors = []

    def prep(w):
        try:
            w.prepare(files)
        except Exception as ex:  # reported below
            errors.append(str(ex))

    threads = [threading.Thread(target=prep, args=(w,)) for w in workers]
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    if errors:
        print(errors[0])
        return 2
    # Each worker's suite, since each one reuses its own objects.
    failures = []

    def check(w):
        r = run(["ctest", "--test-dir", w.build, "-j1", "--timeout", str(args.timeout)],
                env=dict(os.environ, VANTASSERT_SILENCIO="1"))
        if r.returncode != 0:
            failures.append((w.dir, r.stdout[-4000:]))

    threads = [threading.Thread(target=check, args=(w,)) for w in workers]
    for th in threads:
        th.start()
    for th in threads:
        th.join()
    if failures:
        print(failures[0][1])
        print("the suite fails without any mutant in %s" % ", ".join(sorted(d for d, _ in failures)))
        return 2

    print("%d mutants of %d candidates, seed %d" % (len(sample), len(candidates), args.seed), flush=True)
    todo = queue.Queue()
    for n, m in enumerate(sample):
        m.n = n
        todo.put(m)
    lock = threading.Lock()
    done = [0]
    t0 = time.time()

    def work(w):
        while True:
            try:
                m = todo.get_nowait()
            except queue.Empty:
                return
            try:
                w.try_mutant(m, args.timeout)
            except Exception as ex:
                m.result, m.detail = "stillborn", "tool error: %s" % ex
            with lock:
                done[0] += 1
                print("[%3d/%d %4.0fs] m%03d %-9s %s:%d %s %s" % (
                    done[0], len(sample), time.time() - t0, m.n, m.result, m.path, m.line,
                    m.kind, m.detail), flush=True)

    threads = [threading.Thread(target=work, args=(w,)) for w in workers]
    for th in threads:
        th.start()
    for th in threads:
        th.join()

    survivors = [m for m in sample if m.result == "survived"]
    for m in survivors:
        print("\n== survived: m%03d %s:%d (%s)" % (m.n, m.path, m.line, m.kind))
        print(m.diff, end="")
    counts = {}
    for m in sample:
        counts[m.result] = counts.get(m.result, 0) + 1
    killed = counts.get("killed", 0)
    live = killed + len(survivors)
    print("\n%d mutants: %d killed, %d survived, %d do not build, %d compile to the same code" % (
        len(sample), killed, len(survivors), counts.get("stillborn", 0), counts.get("same code", 0)))
    print("killed %d of %d mutants that build and change the code: %.1f%%" % (
        killed, live, 100.0 * killed / live if live else 100.0))
    return 0


if __name__ == "__main__":
    sys.exit(main())
