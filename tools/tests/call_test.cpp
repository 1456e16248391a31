// vovavavi-call run as a host would run it: its output and exit status.
#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the tool
// inherits the test's environment.
extern char **environ;
#endif

#include <cctype>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The status stays -1 when the tool could not be started, which matches neither of the expected
// values 0 and 2, so such a run fails its test.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

#ifdef _WIN32
// One argument as the C runtime splits a command line.
std::string quote(const std::string &a) {
    std::string q = "\"";
    std::size_t slashes = 0;
    for (char c : a) {
        if (c == '\\') {
            ++slashes;
            continue;
        }
        // Backslashes are special just before a quote. One backslash and a quote become 2 * 1 + 1
        // = 3 backslashes and the quote, read back as the original two characters; before another
        // character the backslashes go out unchanged.
        q.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
        slashes = 0;
        q += c;
    }
    // Trailing backslashes are doubled, or the last would escape the closing quote and join the
    // next argument to this one.
    q.append(2 * slashes, '\\');
    return q + "\"";
}

// A program's text output, its lines ending in \n only.
std::string drain(HANDLE h) {
    std::string s;
    char buf[4096];
    DWORD n = 0;
    // The read fails once the last write end of the pipe is closed, which ends the loop. The
    // caller must therefore have closed its own write end first. The handle is closed here, not by
    // the caller.
    while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) {
        for (DWORD i = 0; i < n; ++i) {
            if (buf[i] != '\r') {
                s += buf[i];
            }
        }
    }
    CloseHandle(h);
    return s;
}

// The tool lies beside this test program.
std::string tool_path() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A result of MAX_PATH means the path was cut off, and 0 means failure; both give an empty
    // directory. find_last_of then returns npos, npos + 1 wraps to 0, and the bare program name is
    // returned.
    std::string dir(path, n < MAX_PATH ? n : 0);
    dir.resize(dir.find_last_of("\\/") + 1);
    return dir + "vovavavi-call.exe";
}

Outcome run(const std::vector<std::string> &args) {
    Outcome r;
    // TRUE makes the pipe handles inheritable, which the child needs for its stdout and stderr.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE out_r = nullptr, out_w = nullptr, err_r = nullptr, err_w = nullptr;
    if (!CreatePipe(&out_r, &out_w, &sa, 0) || !CreatePipe(&err_r, &err_w, &sa, 0)) {
        return r;
    }
    // The read ends belong to this process alone, so their inheritance is switched off again
    // before the child starts.
    SetHandleInformation(out_r, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_r, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = out_w;
    si.hStdError = err_w;
    const std::string tool = tool_path();
    std::string line = quote(tool);
    for (const std::string &a : args) {
        line += " " + quote(a);
    }
    PROCESS_INFORMATION pi{};
    // The command line has to be a writable buffer, hence data() on a non-const string. Handle
    // inheritance must be TRUE here, or the pipe ends in si would mean nothing to the child.
    const BOOL ok = CreateProcessA(tool.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                   nullptr, &si, &pi);
    // Closed before draining: while this process holds a write end, drain would wait for an end of
    // output that does not come.
    CloseHandle(out_w);
    CloseHandle(err_w);
    if (!ok) {
        CloseHandle(out_r);
        CloseHandle(err_r);
        return r;
    }
    // stderr is read after stdout; the tool writes little to either.
    r.out = drain(out_r);
    r.err = drain(err_r);
    // Waiting comes after draining, since a tool blocked on a full pipe would not exit. Asking for
    // the exit code before the process has ended would give STILL_ACTIVE instead.
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    r.status = static_cast<int>(code);
    return r;
}
#else
// Reads until 0, when the write ends are closed, or until an error, then closes fd for the caller.
// Nothing is filtered from the text here.
std::string drain(int fd) {
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
        s.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return s;
}

Outcome run(const std::vector<std::string> &args) {
    // In a cross build the tool runs under the target's emulator
    // (VVX_EMULATOR: the command words separated by spaces).
    std::vector<std::string> copy;
    std::istringstream emulator(VVX_EMULATOR);
    for (std::string word; emulator >> word;) {
        copy.push_back(word);
    }
    copy.push_back(VVX_CALL);
    copy.insert(copy.end(), args.begin(), args.end());
    // The pointers are taken once copy is complete: a later push_back could move the strings and
    // leave them dangling. copy must also stay alive until the spawn below.
    std::vector<char *> argv;
    for (std::string &a : copy) {
        argv.push_back(a.data());
    }
    // The spawn call finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child in the order added: the write ends become descriptors 1 and
    // 2, then the read ends, which it has no use for, are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    Outcome r;
    // The error comes back as the return value, not through errno. A first word without a slash is
    // looked up in PATH, so an emulator can be given by its bare name.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must go before drain, which otherwise would not see the end of the
    // output. They are closed on a failed spawn too.
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        return r;
    }
    // stderr is read after stdout; the tool writes little to either.
    r.out = drain(out[0]);
    r.err = drain(err[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A tool killed by a signal gets 128 plus the signal number, as shells report it: signal 11
    // gives 139, which no expected status matches.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return r;
}
#endif

// A NaN's sign is the processor's, not the library's: x86 makes the default
// NaN negative, Arm positive.  "-nan" and "nan" are one answer.
std::string nan_unsigned(std::string s) {
    // Each pass removes one minus sign, so the search finds fewer matches each time and the loop
    // ends.
    for (std::size_t at; (at = s.find("-nan")) != std::string::npos;) {
        s.erase(at, 1);
    }
    return s;
}

// A pattern is the literal text except that '#' stands for a line number.
bool matches(const std::string &text_as_printed, const std::string &pattern_as_given) {
    // Both sides are normalised, so a pattern may spell the value either way and still match on
    // either processor.
    const std::string text = nan_unsigned(text_as_printed);
    const std::string pattern = nan_unsigned(pattern_as_given);
    std::size_t t = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == '#') {
            const std::size_t start = t;
            while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t]))) {
                ++t;
            }
            if (t == start) {
                return false;
            }
        } else if (t >= text.size() || text[t++] != pattern[p]) {
            return false;
        }
    }
    // Leftover text is a mismatch, so an extra report or line at the end fails the case.
    return t == text.size();
}

// The command line of a case, as a failure shows it.
void print_command(const std::vector<std::string> &args, std::ostream *os) {
    *os << "vovavavi-call";
    // The quotes make empty arguments and leading spaces visible, and some cases differ in just
    // that.
    for (const std::string &a : args) {
        *os << " '" << a << "'";
    }
}

// A test's name: the case's own, stable when cases are added or moved.
template <typename C>
std::string case_name(const testing::TestParamInfo<C> &info) {
    // GoogleTest accepts only letters, digits and underscores here, and the names must be unique
    // within one instantiation.
    return info.param.name;
}

// args starts with the export's name, followed by its arguments as they would be typed.
struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string out;  // pattern for the whole of stdout
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would show the bytes of the object.
void PrintTo(const Case &c, std::ostream *os) { print_command(c.args, os); }

// Results, outputs and reports printed on stdout.
class Answer : public testing::TestWithParam<Case> {};

// A call that produces reports still exits with 0, and its reports are expected on stdout; stderr
// must stay empty. The checks are EXPECT, so one failure does not hide the others.
TEST_P(Answer, Prints) {
    const Case &c = GetParam();
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(matches(r.out, c.out)) << "stdout:\n" << r.out << "expected:\n" << c.out;
    EXPECT_EQ(r.err, "") << "the service must be silenced";
}

// The labels are matched literally; of a library report just the line number is left open with
// '#'. A label and line passed in by the caller, as in parametros_segmento_formatted, are spelled
// out in full.
const std::string kDefmath = "defmath (VOVAVAVI.DLL)";
const std::string kVovavavi = "vovavavi (VOVAVAVI.DLL)";

INSTANTIATE_TEST_SUITE_P(
    Calls, Answer,
    testing::Values(
        Case{"mt_distancia", {"mt_distancia", "0", "0", "3", "4"}, "5\n"},
        Case{"mt_punto_corte_rectas",
             {"mt_punto_corte_rectas", "2", "0", "2", "5", "0", "0", "4", "4"}, "x = 2\ny = 2\n"},
        // vantbool results, doubles read back exactly, hexadecimal and special values
        Case{"ES_CERO_at_tolerance", {"ES_CERO", "5e-5"}, "CIERTO\n"},
        Case{"ES_MAYOR_CERO_hex_argument", {"ES_MAYOR_CERO", "0x1.a36e2eb1c432dp-15"}, "FALSO\n"},
        Case{"prec_redondea_decimales",
             {"prec_redondea_decimales", "2.345", "0.01"}, "2.3500000000000001\n"},
        Case{"producto_escalar_subnormal",
             {"mt_producto_escalar_2D", "0x1p-1074", "1", "1", "0"}, "4.9406564584124654e-324\n"},
        Case{"mt_distancia_infinite", {"mt_distancia", "0", "0", "-inf", "0"}, "inf\n"},
        Case{"CUAD_hex_argument", {"CUAD", "-0x1.8p1"}, "9\n"},
        Case{"CUAD_minus_zero", {"CUAD", "-0"}, "0\n"},
        // every report with its text, label and line
        Case{"RAIZ_reports", {"RAIZ", "-1"},
             "-nan\nreport: \"x >= 0.\" " + kDefmath + ", line #\nreport: \"_isnan(raiz) == 0\" " +
                 kDefmath + ", line #\n"},
        Case{"CUAD_nan_reports", {"CUAD", "nan"},
             "nan\nreport: \"_isnan(x) == 0\" " + kDefmath +
                 ", line #\nreport: \"_isnan(cuad) == 0\" " + kDefmath + ", line #\n"},
        Case{"parametros_segmento_formatted",
             {"f_mt_parametros_segmento", "0", "0", "0", "0", "host (HOST.EXE)", "77"},
             "l = -0\nUx = 0\nUy = -1\nreport: \"dy != 0. (mt_parametros_segmento): (0.000000, "
             "0.000000)\" host (HOST.EXE), line 77 (formatted)\n"},
        Case{"real_a_proyectado_bad_type", {"mt_real_a_proyectado", "6", "1", "2", "3"},
             "u = (not written)\nv = (not written)\nreport: \"\" " + kVovavavi + ", line #\n"},
        // segment records in and out
        Case{"inter_segmentos_crossing",
             {"mt_inter_segmentos", "0", "0", "10", "0", "5", "-5", "5", "5"},
             "seg1.numcortes = 1\nseg1.cortes[0] = (5, 0)\nseg2.numcortes = 1\n"
             "seg2.cortes[0] = (5, 0)\n"},
        Case{"inter_segmentos_overlap",
             {"mt_inter_segmentos", "0", "0", "10", "0", "7", "0", "3", "0"},
             "seg1.numcortes = 2\nseg1.cortes[0] = (3, 0)\nseg1.cortes[1] = (7, 0)\n"
             "seg2.numcortes = 0\n"},
        // in-out pointers, arrays, vantbool arguments, integer and text results
        Case{"filtra_angulo_in_out", {"mt_filtra_angulo", "-0.5"}, "d = 5.7831853071795862\n"},
        Case{"pasar_a_unitario_2D", {"mt_pasar_a_unitario_2D", "3", "4"},
             "Ux = 0.59999999999999998\nUy = 0.80000000000000004\n"},
        Case{"metros_en_cm_array",
             {"mt_convierte_metros_en_cm_con_precision", "3", "0.333", "0.333", "0.334"},
             "distancias[0] = 33\ndistancias[1] = 34\ndistancias[2] = 33\n"},
        Case{"metros_en_cm_empty", {"mt_convierte_metros_en_cm_con_precision", "0"}, ""},
        Case{"ejes_vector_x_local_vantbool",
             {"mt_calcular_ejes_segun_vector_x_local", "0", "1", "0", "FALSO"},
             "x1 = 0\ny1 = 1\nz1 = 0\nx2 = -1\ny2 = 0\nz2 = 0\nx3 = 0\ny3 = -0\nz3 = 1\n"},
        Case{"mascara_text_result", {"vantprec_mascara_numero_decimales", "3"}, "\"%.3f\"\n"},
        Case{"compara_doubles", {"vovavavi_compara_doubles", "1", "1.5", "0.5"}, "-1\n"},
        Case{"redondea_numero_decimales_hex",
             {"prec_redondea_numero_decimales", "3.14159", "0x2"}, "3.1400000000000001\n"},
        Case{"testvmat_no_output", {"testvmat_test_vovavavi"}, ""}),
    case_name<Case>);

// These cases sit at the ends of ranges or just outside. A value that breaks a conversion's
// condition still gives a result with status 0, followed by a report: 2 becomes CIERTO, and
// 18446744073709551615, which is 2^64 - 1, becomes -1. The pointer cases are one number in two
// notations, 0x1234 = 4660.
INSTANTIATE_TEST_SUITE_P(
    Conversions, Answer,
    testing::Values(
        Case{"bool_a_int", {"cambtipo_bool_a_int", "CIERTO"}, "1\n"},
        Case{"int_a_bool_reports", {"cambtipo_int_a_bool", "2"},
             "CIERTO\nreport: \"dato == 1\" cambtipo (VOVAVAVI.DLL), line #\n"},
        Case{"double_a_float", {"cambtipo_double_a_float", "0.1"}, "0.100000001\n"},
        Case{"ptr_a_unsigned_long", {"cambtipo_nousar_ptr_a_unsigned_long", "0x1234"}, "4660\n"},
        Case{"unsigned_long_a_ptr", {"cambtipo_nousar_unsigned_long_a_ptr", "4660"}, "0x1234\n"},
        Case{"int_a_char_min", {"cambtipo_int_a_char", "-128"}, "-128\n"},
        Case{"ulong_a_ushort_max", {"cambtipo_ulong_a_ushort_max", "4294967295"}, "65535\n"},
        Case{"uint64_a_int64_reports", {"cambtipo_unsigned_int64_a_int64", "18446744073709551615"},
             "-1\nreport: \"dato <= _I64_MAX\" cambtipo (VOVAVAVI.DLL), line #\n"}),
    case_name<Case>);

// Like Case, but the pattern is for stderr; stdout has no field because a refusal must leave it
// empty.
struct Refused {
    const char *name;
    std::vector<std::string> args;
    std::string err;  // pattern for the whole of stderr
};

void PrintTo(const Refused &c, std::ostream *os) { print_command(c.args, os); }

// Bad input: why, in one line on stderr, and exit status 2.
class Refusal : public testing::TestWithParam<Refused> {};

// The empty stdout matters as much as the message: a host reading it must not find part of an
// answer from a call that was refused.
TEST_P(Refusal, SaysWhyWithStatus2) {
    const Refused &c = GetParam();
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(matches(r.err, c.err)) << "stderr:\n" << r.err << "expected:\n" << c.err;
}

// Arguments are numbered from 1 after the export's name. A segment record takes four of them, so
// two need 8 and argument 4 is seg1.y2. An array takes as many as its count says: with num 3 the
// call needs 1 + 3 = 4, and 2 are given. Numbers must fill the whole argument, so a leading space
// or trailing letter is refused. 256 and 2147483648 are one past the largest unsigned char and
// int32_t.
INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusal,
    testing::Values(
        Refused{"unknown_export", {"mt_distanica", "0", "0", "3", "4"},
                "vovavavi-call: no export named 'mt_distanica'; --list shows them\n"},
        Refused{"wrong_case_suggests", {"es_cero", "1"},
                "vovavavi-call: no export named 'es_cero' (did you mean ES_CERO?); --list shows "
                "them\n"},
        Refused{"too_few_arguments", {"mt_distancia", "0", "0", "3"},
                "vovavavi-call: mt_distancia takes 4 arguments (x1 y1 x2 y2), 3 given\n"},
        Refused{"too_many_arguments", {"mt_distancia", "0", "0", "3", "4", "5"},
                "vovavavi-call: mt_distancia takes 4 arguments (x1 y1 x2 y2), 5 given\n"},
        Refused{"arguments_to_none", {"testvmat_test_vovavavi", "1"},
                "vovavavi-call: testvmat_test_vovavavi takes 0 arguments (none), 1 given\n"},
        Refused{"segments_too_few", {"mt_inter_segmentos", "0", "0", "10", "0", "5", "-5"},
                "vovavavi-call: mt_inter_segmentos takes 8 arguments (seg1.x1 seg1.y1 seg1.x2 "
                "seg1.y2 seg2.x1 seg2.y1 seg2.x2 seg2.y2), 6 given\n"},
        Refused{"array_too_short", {"mt_convierte_metros_en_cm_con_precision", "3", "0.1"},
                "vovavavi-call: mt_convierte_metros_en_cm_con_precision takes 4 arguments (num "
                "distancias[num]...), 2 given\n"},
        Refused{"not_a_number", {"mt_distancia", "0", "0", "3", "four"},
                "vovavavi-call: argument 4 (y2) of mt_distancia 'four' is not a number\n"},
        Refused{"empty_number", {"mt_distancia", "0", "", "3", "4"},
                "vovavavi-call: argument 2 (y1) of mt_distancia '' is not a number\n"},
        Refused{"trailing_text", {"mt_distancia", "0", "1.5x", "3", "4"},
                "vovavavi-call: argument 2 (y1) of mt_distancia '1.5x' is not a number\n"},
        Refused{"leading_space", {"mt_distancia", " 0", "0", "3", "4"},
                "vovavavi-call: argument 1 (x1) of mt_distancia ' 0' is not a number\n"},
        Refused{"segment_not_a_number",
                {"mt_inter_segmentos", "0", "0", "10", "zero", "5", "-5", "5", "5"},
                "vovavavi-call: argument 4 (seg1.y2) of mt_inter_segmentos 'zero' is not a "
                "number\n"},
        Refused{"uchar_too_large", {"prec_redondea_numero_decimales", "1", "256"},
                "vovavavi-call: argument 2 (n) of prec_redondea_numero_decimales '256' is out of "
                "range for unsigned char\n"},
        Refused{"uchar_negative", {"prec_redondea_numero_decimales", "1", "-1"},
                "vovavavi-call: argument 2 (n) of prec_redondea_numero_decimales '-1' is out of "
                "range for unsigned char\n"},
        Refused{"uchar_not_integer", {"prec_redondea_numero_decimales", "1", "2.5"},
                "vovavavi-call: argument 2 (n) of prec_redondea_numero_decimales '2.5' is not an "
                "integer\n"},
        Refused{"bad_vantbool", {"mt_calcular_ejes_segun_vector_x_local", "0", "1", "0", "SI"},
                "vovavavi-call: argument 4 (interruptor) of mt_calcular_ejes_segun_vector_x_local "
                "'SI' is not CIERTO, FALSO or an integer\n"},
        Refused{"int32_too_large", {"vantprec_mascara_numero_decimales", "2147483648"},
                "vovavavi-call: argument 1 (n) of vantprec_mascara_numero_decimales '2147483648' "
                "is out of range for int32_t\n"},
        Refused{"unknown_option",
                {"--bogus"}, "vovavavi-call: unknown option '--bogus' (try --help)\n"},
        Refused{"list_two_arguments",
                {"--list", "a", "b"}, "vovavavi-call: --list takes at most one argument\n"}),
    case_name<Refused>);

TEST(List, ShowsEverySignature) {
    const Outcome r = run({"--list"});
    EXPECT_EQ(r.status, 0);
    std::size_t lines = 0;
    for (char c : r.out) {
        lines += c == '\n' ? 1 : 0;
    }
    // Newlines are counted, so the last signature must end in one too. Adding an export to the
    // list or removing one means changing this number.
    EXPECT_EQ(lines, 240u);
    // The newline at the end of the expected text proves that nothing follows the closing
    // parenthesis, such as a further mark.
    EXPECT_NE(r.out.find("double mt_distancia(double x1, double y1, double x2, double y2)\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("vantbool ES_CERO(double x)\n"), std::string::npos);
    // Checks that the marks for nullable pointers reach the listing, in the form signature()
    // writes them.
    EXPECT_NE(r.out.find("void mt_inter_segmentos(mt_segmento *seg1 /*may be null*/, mt_segmento *seg2 /*may be "
                         "null*/)\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("void testvmat_test_vovavavi(void)\n"), std::string::npos);
}

TEST(List, FiltersByName) {
    const Outcome r = run({"--list", "mt_distancia_3D"});
    EXPECT_EQ(r.status, 0);
    // Compares the whole output, so a filter that let a second export through would fail here, as
    // would a heading.
    EXPECT_EQ(r.out,
              "double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, "
              "double z2)\n");
}

// Only the start of the usage text is looked for, so the help can grow without touching this test;
// the status is the same as for bad input.
TEST(Usage, WithoutArgumentsIsAnError) {
    const Outcome r = run({});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: vovavavi-call NAME ARGUMENTS..."), std::string::npos);
}

}  // namespace
