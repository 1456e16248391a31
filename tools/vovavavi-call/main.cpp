// vovavavi-call: calls one export of the library from the command line.
//
//   vovavavi-call NAME ARGUMENTS...   call NAME and print what it gives back
//   vovavavi-call --list [TEXT]       the exports (whose name holds TEXT)
//
// Numbers are read as C reads them: doubles in decimal, as inf or nan, or as
// hexadecimal floating literals; integers in decimal or 0x hexadecimal; a
// vantbool as CIERTO, FALSO or a 16-bit integer.  A segment record is given as
// its four coordinates x1 y1 x2 y2.  Output pointers are made by the tool and
// printed by their parameter names after the call; in-out pointers take their
// starting value from the command line.  Each internal-error report of the
// call is printed with its text, label and line.
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "export_table.h"

namespace {

// Exit status both for a rejected command line and for a run without arguments. A call that was
// made and came back ends with 0 instead, whatever the export returned or reported.
constexpr int kUsageError = 2;

// Bit patterns that mark an output the call did not write.
constexpr std::uint64_t kUnwrittenDouble = 0x7FF80000DEADBEEFull;
// 0x5A5A is 23130. A call that stores exactly this number can't be told from one that stores
// nothing, so both print as not written.
constexpr std::int16_t kUnwrittenVantbool = 0x5A5A;

// Ends the process, so code after a call to it may rely on the check having passed. std::exit
// doesn't unwind the stack: locals of the callers, such as the cells in Storage, are not
// destroyed. All uses come before the export is called.
[[noreturn]] void usage_error(const std::string &message) {
    // The message holds text from the command line, so it goes through %s: a percent sign in an
    // argument is then printed as it stands and not taken as a format.
    std::fprintf(stderr, "vovavavi-call: %s\n", message.c_str());
    std::exit(kUsageError);
}

void print_help(FILE *out) {
    std::fputs(
        "usage: vovavavi-call NAME ARGUMENTS...   call the export NAME\n"
        "       vovavavi-call --list [TEXT]       list the exports (whose name holds TEXT)\n"
        "\n"
        "Doubles: decimal, inf, nan or hexadecimal (0x1.8p3); integers: decimal or 0x...;\n"
        "vantbool: CIERTO, FALSO or a 16-bit integer; a segment record: x1 y1 x2 y2.\n"
        "Output pointers are printed as NAME = VALUE after the result; in-out pointers\n"
        "take their starting value as an argument.  Reports of the call are printed as\n"
        "report: \"TEXT\" LABEL, line N.  Exit status 2 on a usage error.\n",
        out);
}

// ---- reading arguments ------------------------------------------------------

bool parse_double(const char *s, double &out) {
    // strtod would skip leading white space, and for an empty string it would leave end on the
    // terminator, which the test below takes for success. Both cases are therefore refused first.
    if (*s == '\0' || std::isspace(static_cast<unsigned char>(*s))) {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    out = std::strtod(s, &end);
    // The whole argument must have been used up. "1.5x" stops at the x and fails; for "abc" strtod
    // converts nothing, end stays at the a, and that fails too.
    return *end == '\0';
}

// Integers in decimal or 0x hexadecimal, with an optional sign.
bool parse_integer(const char *s, bool &negative, std::uint64_t &magnitude) {
    // Sign and magnitude are returned apart so that the full ranges of signed and unsigned 64-bit
    // values both fit; the caller checks them against the range of its kind. "-0x10" gives
    // negative = true and magnitude 16. A leading 0 alone doesn't mean octal: "010" is ten.
    negative = false;
    if (*s == '-' || *s == '+') {
        negative = *s == '-';
        ++s;
    }
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    // Catches an empty argument, a sign alone and a bare "0x", none of which has a digit.
    if (*s == '\0') {
        return false;
    }
    // strtoull by itself would skip blanks, accept a second sign and stop quietly at the first bad
    // character. Checking each character beforehand rules out " 5", "--5" and "12a".
    for (const char *c = s; *c != '\0'; ++c) {
        const bool ok = base == 16 ? std::isxdigit(static_cast<unsigned char>(*c)) != 0
                                   : std::isdigit(static_cast<unsigned char>(*c)) != 0;
        if (!ok) {
            return false;
        }
    }
    errno = 0;
    magnitude = std::strtoull(s, nullptr, base);
    // With the digits already checked, the error left to detect is a value above 64 bits, for
    // which strtoull sets errno to ERANGE. That is why errno is cleared just before.
    return errno == 0;
}

// Limits of an integer kind, both ends included. The upper limit is unsigned because that of a
// 64-bit unsigned kind doesn't fit in int64_t.
struct IntRange {
    std::int64_t min;
    std::uint64_t max;
};

IntRange range_of(vvx::Kind k) {
    using vvx::Kind;
    switch (k) {
    case Kind::Char:
        return {INT8_MIN, INT8_MAX};
    case Kind::UChar:
        return {0, UINT8_MAX};
    case Kind::Short:
        return {INT16_MIN, INT16_MAX};
    case Kind::UShort:
        return {0, UINT16_MAX};
    case Kind::Int:
        return {INT32_MIN, INT32_MAX};
    case Kind::UInt:
        return {0, UINT32_MAX};
    case Kind::Int64:
        return {INT64_MIN, INT64_MAX};
    // Serves the 64-bit unsigned kind, the one integer kind without a case of its own.
    default:
        return {0, UINT64_MAX};
    }
}

bool is_signed_kind(vvx::Kind k) {
    return k == vvx::Kind::Char || k == vvx::Kind::Short || k == vvx::Kind::Int ||
           k == vvx::Kind::Int64;
}

// Reads an integer argument into v (i for signed kinds, u for the others).
bool parse_int_arg(const char *s, vvx::Kind k, bool boolean, vvx::Value &v, std::string &why) {
    // The two words are accepted for a vantbool alone, and in capitals only; anything else goes on
    // to the integer path and its range check.
    if (boolean) {
        if (std::strcmp(s, "CIERTO") == 0) {
            v.i = CIERTO;
            return true;
        }
        if (std::strcmp(s, "FALSO") == 0) {
            v.i = FALSO;
            return true;
        }
    }
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (!parse_integer(s, negative, magnitude)) {
        why = boolean ? "is not CIERTO, FALSO or an integer" : "is not an integer";
        return false;
    }
    const IntRange r = range_of(k);
    // A negative zero passes on to the unsigned path below, so "-0" is accepted for the unsigned
    // kinds too.
    if (negative && magnitude != 0) {
        // Magnitude of the lowest value, worked out without negating it, since -INT64_MIN
        // overflows. For a 16-bit kind: -(-32768 + 1) = 32767, plus 1 gives 32768, so "-0x8000" is
        // accepted and "-32769" is refused.
        const std::uint64_t limit = static_cast<std::uint64_t>(-(r.min + 1)) + 1u;
        if (!is_signed_kind(k) || magnitude > limit) {
            why = std::string("is out of range for ") + vvx::kind_name(k, boolean);
            return false;
        }
        // At the limit the minimum is used directly: for the 64-bit kind the magnitude 2^63 has no
        // int64_t counterpart that could be negated.
        v.i = magnitude == limit ? r.min : -static_cast<std::int64_t>(magnitude);
        v.u = static_cast<std::uint64_t>(v.i);
        return true;
    }
    // Hexadecimal is read as a value and not as a bit pattern: "0xFFFF" for a signed 16-bit kind
    // is 65535, above 32767, and is refused. The bit pattern of all ones has to be given as -1.
    if (magnitude > r.max) {
        why = std::string("is out of range for ") + vvx::kind_name(k, boolean);
        return false;
    }
    v.u = magnitude;
    v.i = static_cast<std::int64_t>(magnitude);
    return true;
}

// ---- printing ---------------------------------------------------------------

std::string format_double(double d) {
    // A NaN's sign as the C library of Linux shows it, on every platform.
    if (std::isnan(d)) {
        return std::signbit(d) ? "-nan" : "nan";
    }
    char buf[64];
    // 17 significant digits are enough to read the same double back, so results that differ in the
    // last bit print differently. 0.1 therefore shows as 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", d);
    return buf;
}

// Any third value is printed as a number with a remark and not taken as true, so that an export
// which returns one stands out.
std::string format_vantbool(std::int64_t v) {
    if (v == CIERTO) {
        return "CIERTO";
    }
    if (v == FALSO) {
        return "FALSO";
    }
    return std::to_string(v) + " (neither CIERTO nor FALSO)";
}

std::string format_result(const vvx::Export &e, const vvx::Value &r) {
    using vvx::Kind;
    char buf[64];
    switch (e.result) {
    case Kind::Double:
        return format_double(r.d);
    case Kind::Float:
        // Nine significant digits do for a float what 17 do for a double: the text identifies the
        // value exactly.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(r.f));
        return buf;
    case Kind::Short:
        return e.result_vantbool ? format_vantbool(r.i) : std::to_string(r.i);
    case Kind::Char:
    case Kind::Int:
    case Kind::Int64:
        return std::to_string(r.i);
    case Kind::UChar:
    case Kind::UShort:
    case Kind::UInt:
    case Kind::UInt64:
        return std::to_string(r.u);
    case Kind::Pointer:
        std::snprintf(buf, sizeof buf, "0x%" PRIxPTR, reinterpret_cast<std::uintptr_t>(r.p));
        return buf;
    case Kind::Text:
        // Tested first because building a std::string from a null pointer is undefined. The
        // missing quotes tell a null result from a text that reads (null).
        if (r.p == nullptr) {
            return "(null)";
        }
        return std::string("\"") + static_cast<const char *>(r.p) + "\"";
    default:
        return "";
    }
}

// ---- the error service's record ---------------------------------------------

// The record API of the stand-in error service, bound at run time so that the
// tool also runs beside a host's own service (whose reports then stay its own).
struct ServiceRecord {
    int (*num)() = nullptr;
    int (*get)(int, char *, int, char *, int, int *, int *) = nullptr;
    void (*clear)() = nullptr;
    void (*silence)(int) = nullptr;

    // The silence function is left out on purpose: a service without it can still have its reports
    // read. Users of the record must test this before calling through the pointers.
    bool bound() const { return num != nullptr && get != nullptr && clear != nullptr; }
};

// Returns an unbound record when no service can be loaded, which is not an error: the export is
// called all the same and no reports are printed. The library handle is never closed, because the
// returned pointers lead into it.
ServiceRecord bind_service() {
    ServiceRecord s;
    // The same search as the library's: the loader's own, then the library's
    // directory.  Whatever is loaded here is what the library binds later.
#ifdef _WIN32
    HMODULE h = LoadLibraryW(L"vantassert.dll");
    if (h == nullptr) {
        HMODULE lib = GetModuleHandleW(L"vovavavi.dll");
        wchar_t path[MAX_PATH + 32];
        // GetModuleFileNameW returns the buffer size when the path was cut off, so a result equal
        // to MAX_PATH is refused.
        if (lib != nullptr && GetModuleFileNameW(lib, path, MAX_PATH) < MAX_PATH) {
            std::wstring dir(path);
            const std::size_t slash = dir.find_last_of(L"\\/");
            if (slash != std::wstring::npos) {
                dir.resize(slash + 1);
                h = LoadLibraryW((dir + L"vantassert.dll").c_str());
            }
        }
    }
    if (h == nullptr) {
        return s;
    }
    const auto sym = [h](const char *name) { return reinterpret_cast<void *>(GetProcAddress(h, name)); };
#else
    void *h = dlopen("libvantassert.so", RTLD_NOW | RTLD_GLOBAL);
    if (h == nullptr) {
        Dl_info info{};
        // The address of an export that the tool links against tells the loader which file the
        // library came from, and so its directory.
        if (dladdr(reinterpret_cast<void *>(&mt_distancia), &info) != 0 &&
            info.dli_fname != nullptr) {
            std::string path(info.dli_fname);
            const std::size_t slash = path.rfind('/');
            if (slash != std::string::npos) {
                // The slash is kept so that the file name can be appended: "/opt/x/lib.so" becomes
                // "/opt/x/".
                path.resize(slash + 1);
                path += "libvantassert.so";
                h = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
            }
        }
    }
    if (h == nullptr) {
        return s;
    }
    const auto sym = [h](const char *name) { return dlsym(h, name); };
#endif
    // A name that the service lacks yields null, and bound() then turns the whole record down if
    // it is one of the first three.
    s.num = reinterpret_cast<int (*)()>(sym("vantassert_num_reportes"));
    s.get = reinterpret_cast<int (*)(int, char *, int, char *, int, int *, int *)>(
        sym("vantassert_reporte"));
    s.clear = reinterpret_cast<void (*)()>(sym("vantassert_borra_reportes"));
    s.silence = reinterpret_cast<void (*)(int)>(sym("vantassert_silencio"));
    if (s.bound() && s.silence != nullptr) {
        s.silence(1);
    }
    return s;
}

void print_reports(const ServiceRecord &s) {
    if (!s.bound()) {
        return;
    }
    const int n = s.num();
    // Each report gets fresh zeroed buffers, so nothing of a longer text before it can show
    // through. An index for which the service returns 0 is passed over.
    for (int i = 0; i < n; ++i) {
        std::vector<char> text(4096);
        std::vector<char> label(512);
        int line = 0;
        int formatted = 0;
        if (s.get(i, text.data(), static_cast<int>(text.size()), label.data(),
                  static_cast<int>(label.size()), &line, &formatted) == 0) {
            continue;
        }
        std::printf("report: \"%s\" %s, line %d%s\n", text.data(), label.data(), line,
                    formatted != 0 ? " (formatted)" : "");
    }
}

// ---- one call ---------------------------------------------------------------

struct Storage {
    std::vector<std::unique_ptr<double[]>> doubles;
    std::vector<std::unique_ptr<std::int16_t>> bools;
    std::vector<std::unique_ptr<mt_segmento>> segments;
};

// Names the command-line arguments for the wrong-count message, in the order call() reads them.
// Pointers that are output only are left out, as the user gives nothing for them. An array v
// counted by n appears as "v[n]...".
std::string describe_arguments(const std::vector<vvx::Param> &params) {
    std::string s;
    auto add = [&s](const std::string &w) {
        if (!s.empty()) {
            s += ' ';
        }
        s += w;
    };
    for (const vvx::Param &p : params) {
        switch (p.kind) {
        case vvx::Kind::SegmentPtr:
            add(p.name + ".x1 " + p.name + ".y1 " + p.name + ".x2 " + p.name + ".y2");
            break;
        case vvx::Kind::DoublePtr:
            if (p.count >= 0) {
                add(p.name + "[" + params[static_cast<std::size_t>(p.count)].name + "]...");
            } else if (p.inout) {
                add(p.name);
            }
            break;
        case vvx::Kind::VantboolPtr:
            break;
        default:
            add(p.name);
        }
    }
    return s.empty() ? "none" : s;
}

// Turns the arguments into one value per parameter, calls the export, then prints result, outputs
// and reports in that order. Here argv starts at the export's first argument. All arguments are
// read and counted before the call, so a usage error never leaves a call half reported.
int call(const vvx::Export &e, int argc, char **argv) {
    std::vector<vvx::Param> params;
    std::string error;
    if (!vvx::parse_params(e, params, error)) {
        usage_error(std::string("the table entry of ") + e.name + " is malformed: " + error);
    }
    std::vector<vvx::Value> values(params.size());
    Storage storage;
    int next = 0;
    auto wrong_count = [&](long expected) {
        usage_error(std::string(e.name) + " takes " + std::to_string(expected) + " argument" +
                    (expected == 1 ? "" : "s") + " (" + describe_arguments(params) + "), " +
                    std::to_string(argc) + " given");
    };
    // Arguments that the parameters from index k on still need, given the
    // values read so far (an array's count is read before the array).
    auto needed_from = [&](std::size_t k) {
        long n = 0;
        for (; k < params.size(); ++k) {
            const vvx::Param &p = params[k];
            if (p.kind == vvx::Kind::SegmentPtr) {
                n += 4;
            } else if (p.kind == vvx::Kind::DoublePtr) {
                if (p.count >= 0) {
                    n += static_cast<long>(values[static_cast<std::size_t>(p.count)].u);
                } else if (p.inout) {
                    n += 1;
                }
            } else if (p.kind != vvx::Kind::VantboolPtr) {
                n += 1;
            }
        }
        return n;
    };
    // A segment record takes four arguments, so the input can run out inside a parameter.
    // needed_from counts that parameter whole and must be added to its start: with a record first
    // and two arguments given, 0 + 4 is right, while next + 4 would say 6.
    int param_start = 0;  // first argument of the parameter being read
    auto take = [&](std::size_t k) -> const char * {
        if (next >= argc) {
            wrong_count(param_start + needed_from(k));
        }
        return argv[next++];
    };
    // take() has already moved next past the bad argument, so next is its position counted from 1.
    auto not_number = [&](const std::string &what, const char *s, const std::string &why) {
        usage_error("argument " + std::to_string(next) + " (" + what + ") of " + e.name + " '" +
                    s + "' " + why);
    };
    auto read_double = [&](std::size_t k, const std::string &what) {
        const char *s = take(k);
        double d = 0.0;
        if (!parse_double(s, d)) {
            not_number(what, s, "is not a number");
        }
        return d;
    };

    for (std::size_t k = 0; k < params.size(); ++k) {
        const vvx::Param &p = params[k];
        vvx::Value &v = values[k];
        param_start = next;
        switch (p.kind) {
        case vvx::Kind::Double:
            v.d = read_double(k, p.name);
            break;
        case vvx::Kind::Text:
            // Points straight into argv, which lasts as long as the process, so no copy in Storage
            // is needed.
            v.p = take(k);
            break;
        case vvx::Kind::Pointer: {
            const char *s = take(k);
            bool negative = false;
            std::uint64_t magnitude = 0;
            // Any minus sign is refused, even in "-0". The address is passed on unchecked; 0 gives
            // a null pointer.
            if (!parse_integer(s, negative, magnitude) || negative) {
                not_number(p.name, s, "is not an address (an unsigned integer)");
            }
            v.p = reinterpret_cast<const void *>(static_cast<std::uintptr_t>(magnitude));
            break;
        }
        case vvx::Kind::DoublePtr: {
            std::size_t n = 1;
            if (p.count >= 0) {
                n = static_cast<std::size_t>(values[static_cast<std::size_t>(p.count)].u);
            }
            // At least one cell is allocated even for a count of 0, though the export then
            // receives null.
            auto cells = std::make_unique<double[]>(n == 0 ? 1 : n);
            for (std::size_t j = 0; j < n; ++j) {
                if (p.inout) {
                    const std::string what = p.count >= 0 ? p.name + "[" + std::to_string(j) + "]"
                                                          : p.name;
                    cells[j] = read_double(k, what);
                } else {
                    // Copied as bytes so that the exact NaN pattern arrives; the check after the
                    // call compares bytes as well.
                    std::memcpy(&cells[j], &kUnwrittenDouble, sizeof(double));
                }
            }
            // An empty array is passed as a null pointer.
            v.p = (p.count >= 0 && n == 0) ? nullptr : cells.get();
            storage.doubles.push_back(std::move(cells));
            break;
        }
        case vvx::Kind::VantboolPtr: {
            // Takes no argument from the command line: the cell starts with the mark and is looked
            // at after the call.
            auto cell = std::make_unique<std::int16_t>(kUnwrittenVantbool);
            v.p = cell.get();
            storage.bools.push_back(std::move(cell));
            break;
        }
        case vvx::Kind::SegmentPtr: {
            auto seg = std::make_unique<mt_segmento>();
            // Clears padding as well as fields. If the export writes nothing, numcortes prints as
            // 0.
            std::memset(seg.get(), 0, sizeof(mt_segmento));
            seg->x1 = read_double(k, p.name + ".x1");
            seg->y1 = read_double(k, p.name + ".y1");
            seg->x2 = read_double(k, p.name + ".x2");
            seg->y2 = read_double(k, p.name + ".y2");
            v.p = seg.get();
            storage.segments.push_back(std::move(seg));
            break;
        }
        default: {
            const char *s = take(k);
            std::string why;
            if (!parse_int_arg(s, p.kind, p.vantbool, v, why)) {
                not_number(p.name, s, why);
            }
        }
        }
    }
    // Too few arguments were caught in take(), so what remains here is a surplus, and next is the
    // number the export takes.
    if (next != argc) {
        wrong_count(next);
    }

    // Copies of the segment records, to tell whether bytes outside numcortes
    // and cortes changed.
    std::vector<mt_segmento> before;
    for (const auto &seg : storage.segments) {
        before.push_back(*seg);
    }

    const ServiceRecord service = bind_service();
    if (service.bound()) {
        // Drops reports recorded earlier, so that print_reports shows those of this call alone. It
        // has to stay directly before the call.
        service.clear();
    }
    const vvx::Value result = e.call(values.data());
    std::fflush(stdout);

    if (e.result != vvx::Kind::Void) {
        std::printf("%s\n", format_result(e, result).c_str());
    }
    // Storage received the records in parameter order, so counting the segment parameters in the
    // same order finds each one's earlier copy. The index must advance once for each of them.
    std::size_t seg_index = 0;
    for (std::size_t k = 0; k < params.size(); ++k) {
        const vvx::Param &p = params[k];
        const vvx::Value &v = values[k];
        if (p.kind == vvx::Kind::DoublePtr && v.p != nullptr) {
            const double *cells = static_cast<const double *>(v.p);
            const std::size_t n =
                p.count >= 0 ? static_cast<std::size_t>(values[static_cast<std::size_t>(p.count)].u)
                             : 1;
            for (std::size_t j = 0; j < n; ++j) {
                const std::string name =
                    p.count >= 0 ? p.name + "[" + std::to_string(j) + "]" : p.name;
                // Compared as bytes because the mark is a NaN, which is unequal even to itself
                // under ==. In-out cells never held the mark and are always printed as values.
                if (!p.inout && std::memcmp(&cells[j], &kUnwrittenDouble, sizeof(double)) == 0) {
                    std::printf("%s = (not written)\n", name.c_str());
                } else {
                    std::printf("%s = %s\n", name.c_str(), format_double(cells[j]).c_str());
                }
            }
        } else if (p.kind == vvx::Kind::VantboolPtr) {
            const std::int16_t b = *static_cast<const std::int16_t *>(v.p);
            if (b == kUnwrittenVantbool) {
                std::printf("%s = (not written)\n", p.name.c_str());
            } else {
                std::printf("%s = %s\n", p.name.c_str(), format_vantbool(b).c_str());
            }
        } else if (p.kind == vvx::Kind::SegmentPtr) {
            const mt_segmento &seg = *static_cast<const mt_segmento *>(v.p);
            const mt_segmento &old = before[seg_index++];
            const std::int32_t n = seg.numcortes;
            std::printf("%s.numcortes = %d%s\n", p.name.c_str(), static_cast<int>(n),
                        n >= 0 && n <= 2 ? "" : " (not 0, 1 or 2)");
            // numcortes comes from the call and may be out of range, so the loop is also held to
            // the two elements printed at most: 5 prints both, -1 prints none.
            for (std::int32_t j = 0; j < n && j < 2; ++j) {
                std::printf("%s.cortes[%d] = (%s, %s)\n", p.name.c_str(), static_cast<int>(j),
                            format_double(seg.cortes[j].x).c_str(),
                            format_double(seg.cortes[j].y).c_str());
            }
            // Compares the part of the record that lies before numcortes. As it goes by bytes, a
            // change from 0 to -0 counts, while a NaN coordinate left alone doesn't.
            if (std::memcmp(&seg, &old, offsetof(mt_segmento, numcortes)) != 0) {
                std::printf("%s: the call changed bytes outside numcortes and cortes\n",
                            p.name.c_str());
            }
        }
    }
    print_reports(service);
    return 0;
}

void list(const char *filter) {
    // The text is matched with regard to case, and against the name only, although the whole
    // signature is printed.
    for (const vvx::Export &e : vvx::kExports) {
        if (filter == nullptr || std::strstr(e.name, filter) != nullptr) {
            std::printf("%s\n", vvx::signature(e).c_str());
        }
    }
}

std::string lower(std::string s) {
    for (char &c : s) {
        // tolower is undefined for negative arguments other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

int main(int argc, char **argv) {
    // Without arguments the help goes to stderr with the usage status; when asked for, it goes to
    // stdout with status 0.
    if (argc < 2) {
        print_help(stderr);
        return kUsageError;
    }
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        print_help(stdout);
        return 0;
    }
    if (first == "--list") {
        if (argc > 3) {
            usage_error("--list takes at most one argument");
        }
        list(argc == 3 ? argv[2] : nullptr);
        return 0;
    }
    // Only the first argument is tested for a dash, so negative numbers after the export's name
    // are not mistaken for options.
    if (!first.empty() && first[0] == '-') {
        usage_error("unknown option '" + first + "' (try --help)");
    }
    const vvx::Export *e = vvx::find_export(first);
    if (e == nullptr) {
        std::string hint;
        for (const vvx::Export &x : vvx::kExports) {
            // A name that differs only in case is suggested but not called. If several match, the
            // last one in the table is shown.
            if (lower(x.name) == lower(first)) {
                hint = std::string(" (did you mean ") + x.name + "?)";
            }
        }
        usage_error("no export named '" + first + "'" + hint + "; --list shows them");
    }
    return call(*e, argc - 2, argv + 2);
}
