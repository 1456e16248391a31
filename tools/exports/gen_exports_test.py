#!/usr/bin/env python3
"""The export-list generator and its check catch what they are there for.

    gen_exports_test.py HEADER LIBRARY

HEADER is the library's header and LIBRARY the library built from it; the
check is run on copies of the header with one fault each."""
import contextlib
import io
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_exports as gx  # noqa: E402

HEADER = LIBRARY = None

SMALL = """\
#define VV_API __attribute__((visibility("default")))
#define VV_ALIAS_OF(f)
/* VV_API int not_one(void); in a comment */
// VV_ALIAS_OF(g) in a line comment
VV_API int g(int x);
VV_ALIAS_OF(g)
VV_API unsigned
    B(int x,
      int y);
VV_API void *A_f(void);
VV_ALIAS_OF( g )
VV_API long a(int x);
"""


class Header(unittest.TestCase):
    def parse(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = pathlib.Path(d) / "h.h"
            path.write_text(text)
            return gx.read_header(path)

    def test_reads_names_and_aliases_in_order(self):
        self.assertEqual(self.parse(SMALL), [("g", None), ("B", "g"), ("A_f", None), ("a", "g")])

    def test_faults_of_the_markers(self):
        cases = {
            "VV_API int f(void);\nVV_API int f(void);\n": "declared twice",
            "VV_ALIAS_OF(h)\nVV_API int f(void);\n": "h is not declared",
            "VV_API int f(void);\nVV_ALIAS_OF(f)\nVV_API int g(void);\n"
            "VV_ALIAS_OF(g)\nVV_API int h(void);\n": "g is an alias itself",
            "VV_ALIAS_OF(f)\nVV_ALIAS_OF(f)\nVV_API int g(void);\n": "followed by another",
            "VV_API int f(void);\nVV_ALIAS_OF(f)\n": "declares nothing",
            "VV_API int f;\n": "not a function declaration",
            "/* VV_API int f(void); */\n": "no VV_API declarations",
        }
        for text, message in cases.items():
            with self.subTest(text=text):
                with self.assertRaises(gx.ListError) as caught:
                    self.parse(text)
                self.assertIn(message, str(caught.exception))

    def test_outputs(self):
        files = gx.outputs(self.parse(SMALL), "h.h")
        self.assertEqual(files["exports.txt"], "A_f\nB\na\ng\n")
        self.assertEqual(files["entry_points.txt"], "A_f\ng B a\n")
        self.assertEqual(files["vovavavi.def"].split("\n")[1:],
                         ["LIBRARY vovavavi.dll", "EXPORTS", "    A_f", "    B = g", "    a = g",
                          "    g", ""])
        script = files["vovavavi.map"]
        body = script[script.index("{"):]
        self.assertEqual(body, "{\n  global:\n    A_f;\n    B;\n    a;\n    g;\n  local:\n    *;\n};\n")


class Check(unittest.TestCase):
    """The check of the real header, its generated files and the library."""

    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.dir)
        self.header = self.dir / "vovavavi.h"
        self.text = pathlib.Path(HEADER).read_text()

    def faults(self, text, **kw):
        """The faults of the check on the header text, its files written
        from the real header."""
        gx.write(HEADER, self.dir / "out")
        self.header.write_text(text)
        with contextlib.redirect_stdout(io.StringIO()):
            return gx.check(self.header, self.dir / "out", **kw)

    def edit(self, old, new):
        self.assertEqual(self.text.count(old), 1, old)
        return self.text.replace(old, new)

    def test_the_real_header_passes(self):
        self.assertEqual(self.faults(self.text, library=LIBRARY, names=240, entries=235), [])

    def test_counts(self):
        faults = self.faults(self.text, names=241, entries=234)
        self.assertEqual(faults, ["the header declares 240 exports, not 241",
                                  "the header declares 235 entry points, not 234"])

    def test_stale_or_missing_files(self):
        for name in ("vovavavi.map", "vovavavi.def", "exports.txt", "entry_points.txt"):
            with self.subTest(name=name):
                gx.write(HEADER, self.dir / "out")
                path = self.dir / "out" / name
                path.write_text(path.read_text().replace("mt_exp", "mt_exq"))
                self.header.write_text(self.text)
                with contextlib.redirect_stdout(io.StringIO()):
                    faults = gx.check(self.header, self.dir / "out")
                self.assertEqual(len(faults), 1)
                self.assertIn(f"{name} is not what the header gives now", faults[0])
                path.unlink()
                with contextlib.redirect_stdout(io.StringIO()):
                    self.assertEqual(len(gx.check(self.header, self.dir / "out")), 1)

    def test_header_and_library_disagree(self):
        cases = [
            # A name the library does not have, and the one it has instead.
            (self.edit("VV_API double mt_exp(", "VV_API double mt_exq("),
             ["mt_exq: declared, not exported by the library",
              "mt_exp: exported by the library, not declared"]),
            # An alias group that lost its marker.
            (self.edit("VV_ALIAS_OF(cambtipo_bool_a_int)\n", ""),
             ["cambtipo_bool_a_int cambtipo_bool_a_ulong: one address in the library, "
              "not an alias group"]),
            # Two functions marked as one entry point.
            (self.edit("VV_API double RAIZ(", "VV_ALIAS_OF(CUAD)\nVV_API double RAIZ("),
             ["CUAD RAIZ: an alias group, not one address in the library"]),
        ]
        for text, expected in cases:
            with self.subTest(expected=expected[0]):
                faults = self.faults(text, library=LIBRARY)
                self.assertEqual([f for f in faults if "gives now" not in f], expected)


class Images(unittest.TestCase):
    """The export table of a DLL, for the Windows builds."""

    def test_pe_names_and_shared_addresses(self):
        compilers = [cc for cc in ("i686-w64-mingw32-gcc", "x86_64-w64-mingw32-gcc")
                     if shutil.which(cc)]
        if not compilers:
            self.skipTest("no MinGW compiler")
        for cc in compilers:
            with self.subTest(cc=cc), tempfile.TemporaryDirectory() as d:
                d = pathlib.Path(d)
                (d / "t.c").write_text("int g(int x) { return x + 1; }\n"
                                       "int A_f(int x) { return x * 2; }\n")
                (d / "h.h").write_text(SMALL.replace("void *A_f(void)", "int A_f(int x)"))
                gx.write(d / "h.h", d)
                subprocess.run([cc, "-shared", "-o", d / "t.dll", d / "t.c", d / "vovavavi.def"],
                               check=True)
                found = gx.library_exports(d / "t.dll")
                self.assertEqual(sorted(found), ["A_f", "B", "a", "g"])
                self.assertEqual(found["g"], found["B"])
                self.assertEqual(found["g"], found["a"])
                self.assertNotEqual(found["g"], found["A_f"])


if __name__ == "__main__":
    HEADER, LIBRARY = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
