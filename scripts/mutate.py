#!/usr/bin/env python3
"""Single-site mutants of the library's sources, each run against the suite.

Called by scripts/mutate.sh; see docs/testing.md.  Every mutant changes one
place of one file under src/ and keeps its line count, so that the lines of
the reports do not move.  Each worker has a copy of the tree and one
configured build folder; a mutant is copied in, only the two libraries built
from the sources are rebuilt, and ctest runs with a time limit.  Afterwards
the pristine source and object files are put back (the objects touched so
that the next build only links).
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

# Equivalent mutants: (file, original line, mutated line, reason), the lines
# stripped of their indentation.  Such a mutant cannot change any result,
# output, report text, label, line or order.
EQUIVALENT = [
    ("src/vovavavi/planos.cpp", "return i_vantbool(fabs(fabs(p) - 1.) < 1e-5);",
     "return i_vantbool(fabs(fabs(p) - 1.) <= 1e-5);",
     "|p| - 1 near 1 is a multiple of 2^-53, and the double 1e-5 is not: never equal"),
    ("src/vovavavi/planos.cpp",
     "return i_vantbool(fabs(fabs(producto_escalar) - 1.) < 1e-5);",
     "return i_vantbool(fabs(fabs(producto_escalar) - 1.) <= 1e-5);",
     "as above: the difference from 1 is never exactly the double 1e-5"),
    ("src/vovavavi/planos.cpp", "i_comprueba_vector_unitario_3D(Ux, Uy, Uz);",
     "i_comprueba_vector_unitario_3D(Uy, Ux, Uz);",
     "the first two squares are added first, and addition commutes exactly"),
    ("src/vovavavi/planos.cpp", "i_comprueba_vector_unitario_3D(Ux2, Uy2, Uz2);",
     "i_comprueba_vector_unitario_3D(Uy2, Ux2, Uz2);", "as above"),
    ("src/vovavavi/planos.cpp", "i_comprueba_vector_unitario_2D(Ux2, Uy2);",
     "i_comprueba_vector_unitario_2D(Uy2, Ux2);", "Ux * Ux + Uy * Uy commutes exactly"),
    ("src/vovavavi/vectores.cpp", "modulo = mt_modulo_vector_2D(dx, dy);",
     "modulo = mt_modulo_vector_2D(dy, dx);", "x * x + y * y commutes exactly"),
    ("src/vovavavi/angulos.cpp", 'VV_CHECK(*d < kDosPi, "*d < 2. * PI");',
     'VV_CHECK(*d < kDosPi, "*d < 2. * P");',
     "unreachable: a negative *d plus 2 pi is at most 2 pi, and exactly 2 pi is set to 0"),
    ("src/vantprec/redondeo.cpp", "while (n > 8) {", "while (n >= 8) {",
     "n = 8 then divides once more by the table's 1.0, which is exact"),
    ("src/vovavavi/rectas.cpp", "if (dx > 0.) {", "if (dx >= 0.) {",
     "dx is not zero (nor NaN) in this branch"),
    ("src/vovavavi/arcos.cpp", 'VV_CHECK(!(radio < calado), "radio >= calado");',
     'VV_CHECK(!(radio < calado), "radio >= calad");',
     "unreachable: both callers pass a depth of at most the radius"),
    ("src/vovavavi/inter_segmentos.cpp",
     "if (fabs(d1) >= 1e-12 && fabs(d2) >= 1e-12 && d1 * d2 >= 0) return;",
     "if (fabs(d1) >= 1e-12 && fabs(d2) >= 1e-12 && d1 * d2 > 0) return;",
     "two factors of at least 1e-12 cannot have a zero product"),
    ("src/vovavavi/atajo.h",
     "if (_mm_movemask_pd(mismo_lado) == 0) return false;  // the pairs that may cut",
     "if (_mm_movemask_pd(mismo_lado) == 1) return false;  // the pairs that may cut",
     "the quick exit only skips work: taking it less often changes no result"),
    ("src/vovavavi/atajo.h",
     "const __m128d sin_signo = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));",
     "const __m128d sin_signo = _mm_castsi128_pd(_mm_set1_epi64x(0x7ffffffffffffffeLL));",
     "moves the quick exit's bounds by an ulp, well inside their slack"),
    ("src/vovavavi/atajo.h",
     "const __m128d l = _mm_add_pd(_mm_and_pd(dx, sin_signo), _mm_and_pd(dy, sin_signo));",
     "const __m128d l = _mm_add_pd(_mm_and_pd(dy, sin_signo), _mm_and_pd(dx, sin_signo));",
     "addition commutes exactly"),
    ("src/vovavavi/circulos.cpp", "x = c < 0. ? xc - a : xc + a;", "x = c <= 0. ? xc - a : xc + a;",
     "c is a cosine whose sine is below 1e-6: never zero"),
    ("src/vovavavi/circulos.cpp", "if (fabs(r_inicio - r_punto) >= kEnArco) {",
     "if (fabs(r_inicio - r_punto) > kEnArco) {",
     "only called with cut points of the circle: the difference is rounding, never the double 1e-5"),
    ("src/vovavavi/angulos.cpp", "} else if (-u > v) {", "} else if (-u >= v) {",
     "on the tie -u == v both branches give exactly 6 (5 + 1 and 7 - 1), or the same NaN"),
    ("src/vovavavi/atajo.h", "_mm_and_pd(_mm_cmplt_pd(lejos, _mm_set1_pd(2.5e5)),",
     "_mm_and_pd(_mm_cmplt_pd(lejos, _mm_set1_pd(2.5e6)),",
     "within 2.5e6 the engine's rounding (< 1e-8) and the tilt |det| <= 1e-12 allows (< 7.1e-6) stay under the 1e-5 margin"),
    ("src/vovavavi/inter_segmentos.cpp", "if (i_sin_corte_posible(a, b, EPS)) return;",
     "if (i_sin_corte_posible(b, a, EPS)) return;",
     "the quick exit is safe for either order of the pair: taking it for other pairs changes no result"),
    ("src/vovavavi/planos.cpp", "mt_pasar_a_unitario_3D(&ux, &uy, &uz);",
     "mt_pasar_a_unitario_3D(&uy, &ux, &uz);",
     "x * x + y * y commutes exactly, and each component is divided by the same modulus"),
    ("src/vovavavi/inter_segmentos.cpp", 'VV_CHECK(!beta2_dentro, "beta2 <= 0. || beta2 >= l2");', ";",
     "unreachable: both betas inside is the earlier case of seg1 inside seg2"),
    ("src/vovavavi/planos.cpp", "return i_vantbool(fabs(producto_escalar - 1.) < 1e-5);",
     "return i_vantbool(fabs(producto_escalar - 1.) <= 1e-5);",
     "a difference from 1 below 0.5 is a multiple of 2^-53, and the double 1e-5 is not: never equal"),
    ("src/vovavavi/angulos.cpp", "double modulo_u = mt_modulo_vector_2D(ux, uy);",
     "double modulo_u = mt_modulo_vector_2D(uy, ux);", "x * x + y * y commutes exactly"),
    ("src/vovavavi/raices.cpp", 'VV_CHECK(!(p >= 0.), "p < 0.");', 'VV_CHECK(!(p >= 1.), "p < 0.");',
     "in this branch q * q + p^3 < 0, so p < 0 (a NaN passes both)"),
    ("src/vovavavi/arcos.cpp", "double tP2 = 0., nP2 = 0.;", "double tP2 = 1., nP2 = 0.;",
     "tP2 is written by the position call before each read"),
    ("src/vovavavi/arcos.cpp", "double tP2 = 0., nP2 = 0.;", "double tP2 = 0., nP2 = 1.;",
     "as above, nP2 too"),
    ("src/testvmat/testvmat.cpp", "i_compara(x2, caso.x2);", "i_compara(caso.x2, x2);",
     "fabs(a - b) equals fabs(b - a) exactly"),
]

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


class Source:
    """A source file split into code, string literals and the rest."""

    def __init__(self, path):
        self.path = path
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            self.text = f.read()
        self.lines = self.text.split("\n")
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
        if name.startswith(("VV_CHECK", "VV_REQUIRE")) or name == "VV_UNREACHABLE":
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
        if x in KEYWORDS or x in TYPE_WORDS or x.startswith(("VV_CHECK", "VV_REQUIRE")) or x.startswith("__"):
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
        return (self.path, self.old_line, self.new_line)


def library_sources():
    out = []
    for d, _, files in os.walk(os.path.join(ROOT, "src")):
        for f in files:
            if f.endswith((".cpp", ".h")):
                out.append(os.path.relpath(os.path.join(d, f), ROOT))
    return sorted(out)


def all_mutants(only=None):
    muts = []
    for path in library_sources():
        if only and not any(path.startswith(o) or o in path for o in only):
            continue
        src = Source(path)
        seen = set()
        for s, e, rep, kind in mutants_of(src):
            if src.text[s:e] == rep or (s, e, rep) in seen:
                continue
            seen.add((s, e, rep))
            muts.append(Mutant(path, src, s, e, rep, kind))
    return muts


# ---------------------------------------------------------------------------
# Workers.

def run(cmd, cwd=None, timeout=None, env=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, timeout=timeout, env=env)


def tree_files():
    r = run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=ROOT)
    return [f for f in r.stdout.split("\0") if f and os.path.isfile(os.path.join(ROOT, f))]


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
        if not os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            gen = ["-G", "Ninja"] if shutil.which("ninja") else []
            r = run(["cmake", "-S", self.tree, "-B", self.build, *gen,
                     "-DCMAKE_BUILD_TYPE=Release", "-DVOVAVAVI_LTO=OFF",
                     "-DVOVAVAVI_BUILD_EXAMPLES=OFF", "-DCMAKE_LINK_DEPENDS_NO_SHARED=ON"])
            if r.returncode != 0:
                raise RuntimeError("configure failed in %s:\n%s" % (self.build, r.stdout))
        r = run(["cmake", "--build", self.build, "-j%d" % self.build_jobs])
        if r.returncode != 0:
            raise RuntimeError("build failed in %s:\n%s" % (self.build, r.stdout[-4000:]))
        self.take_snapshot()

    def objects(self):
        out = []
        # The library's objects, and those of its copy that the tests define.
        for target in ("CMakeFiles/vovavavi.dir", "tests/CMakeFiles/vv_sin_atajo.dir"):
            d = os.path.join(self.build, target)
            for base, _, fs in os.walk(d):
                out += [os.path.join(base, f) for f in fs if f.endswith(".o")]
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
        src = os.path.join(self.tree, path)
        shutil.copy2(os.path.join(ROOT, path), src)  # original content and time
        now = time.time()
        for o in self.rebuilt_objects():
            copy, _ = self.snapshot[o]
            shutil.copy2(copy, o)
            os.utime(o, (now, now))  # newer than the library: relinked, not recompiled
            self.snapshot[o] = (copy, os.stat(o).st_mtime_ns)

    def try_mutant(self, m, timeout):
        src = os.path.join(self.tree, m.path)
        with open(src, "w", encoding="utf-8") as f:
            f.write(m.new_text)
        try:
            r = run(["cmake", "--build", self.build, "-j%d" % self.build_jobs,
                     "--target", "vovavavi", "vv_sin_atajo"], timeout=600)
            if r.returncode != 0:
                m.result, m.detail = "stillborn", "does not build"
                return
            rebuilt = self.rebuilt_objects()
            if rebuilt and all(same_file(o, self.snapshot[o][0]) for o in rebuilt):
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
    ap.add_argument("--jobs", type=int, default=6, help="workers, at most 6")
    ap.add_argument("--workdir", default=os.path.join(ROOT, "build-mutate"))
    ap.add_argument("--timeout", type=int, default=60, help="seconds for one test")
    ap.add_argument("--only", action="append", help="files whose path contains this")
    ap.add_argument("--list", action="store_true", help="print the sample and stop")
    ap.add_argument("--stats", action="store_true", help="count the mutants by kind and file")
    args = ap.parse_args()
    jobs = max(1, min(args.jobs, 6))

    muts = all_mutants(args.only)
    equivalent = {(f, a, b): why for f, a, b, why in EQUIVALENT}
    keys = {m.key() for m in muts}
    for k in equivalent:
        if k not in keys and not args.only:
            print("note: equivalent site no longer found: %s: %s -> %s" % k)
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
    r = run(["ctest", "--test-dir", workers[0].build, "-j%d" % jobs, "--timeout", str(args.timeout)],
            env=dict(os.environ, VANTASSERT_SILENCIO="1"))
    if r.returncode != 0:
        print(r.stdout[-4000:])
        print("the suite fails without any mutant")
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
