// The stand-in string service: copiaforu_nousar_formatea formats a 16-bit
// printf-style format into a new malloc'ed 16-bit string.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <string>

#include "vantstr.h"

namespace {

// Only the pointer type changes and nothing is copied, so the result lasts no longer than the text
// it points to.
const uint16_t *w(const char16_t *s) { return reinterpret_cast<const uint16_t *>(s); }

// Formats, takes the result over and frees it as the error service does.
template <typename... Args>
std::u16string fmt(const char16_t *format, Args... args) {
    // The arguments go on to a variadic function, which cannot convert them to what the format
    // expects. Each call must pass the exact type, such as std::size_t{123} for %zu or an LL
    // literal for %lld.
    uint16_t *r = copiaforu_nousar_formatea(w(format), args...);
    if (r == nullptr) {
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty string lets the remaining rows run.
        ADD_FAILURE() << "null result";
        return u"";
    }
    std::u16string s(reinterpret_cast<const char16_t *>(r));
    std::free(r);
    return s;
}

// The text of %p differs between C libraries, so the expected value is made by the local snprintf
// and widened character by character.
std::u16string narrow_p(void *p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%p", p);
    return std::u16string(buf, buf + std::strlen(buf));
}

// Both strings are complete when the row is built, so all the formatting calls have run before the
// first comparison; what names the row in a failure message.
struct Row {
    const char *what;
    std::u16string got;
    std::u16string want;
};

TEST(StringService, FormatsEachDirective) {
    // Some expected values need working out. Short lengths wrap: 70000 - 65536 = 4464 for %hd, 300
    // - 256 = 44 for %hhd, 65537 - 65536 = 1 for %hu. Ties round to even, so 2.5 gives 2 and 3.5
    // gives 4. A star width of -4 means left-aligned in 4 columns, and a star precision of -1
    // counts as none, giving the default 6 digits. Unknown conversions are copied as they stand
    // and use up no argument, so in "a%yb%5kc%d" the 7 still reaches %d.
    const Row rows[] = {
        {"empty", fmt(u""), u""},
        {"text only", fmt(u"plain text"), u"plain text"},
        {"percent", fmt(u"100%% of %d%%", 5), u"100% of 5%"},
        {"escaped directive", fmt(u"%%d", 5), u"%d"},
        {"d i", fmt(u"%d|%i", -42, 7), u"-42|7"},
        {"u", fmt(u"%u", 4294967295u), u"4294967295"},
        {"x X o #", fmt(u"%x %X %o %#x", 255, 255, 8, 255), u"ff FF 10 0xff"},
        {"widths", fmt(u"[%5d][%-5d][%05d]", 42, 42, 42), u"[   42][42   ][00042]"},
        {"signs", fmt(u"[%+d][% d]", 3, 3), u"[+3][ 3]"},
        {"star width", fmt(u"[%*d][%*d]", 4, 7, -4, 7), u"[   7][7   ]"},
        {"star precision", fmt(u"[%.*f][%.*f]", 2, 3.14159, -1, 3.14159), u"[3.14][3.141590]"},
        {"l ll z", fmt(u"%ld %lld %zu", -1234567890L, 9223372036854775807LL, std::size_t{123}),
         u"-1234567890 9223372036854775807 123"},
        {"h hh", fmt(u"%hd %hhd %hu", 70000, 300, 65537), u"4464 44 1"},
        {"c", fmt(u"%c%c", 'A', 0x20AC), u"A\u20AC"},
        {"f", fmt(u"%f|%.6f|%.0f|%.0f", 1.5, -2.0, 2.5, 3.5), u"1.500000|-2.000000|2|4"},
        {"f width", fmt(u"[%10.3f][%-10.3f][%+.1f]", 3.14159, 3.14159, 2.0),
         u"[     3.142][3.142     ][+2.0]"},
        {"f specials", fmt(u"%f %F %f %f", std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), -0.0),
         u"inf INF nan -0.000000"},
        {"e E", fmt(u"%e %E", 12345.678, 0.00012), u"1.234568e+04 1.200000E-04"},
        {"g G", fmt(u"%g %G %g", 0.0001, 1e20, 100000.0), u"0.0001 1E+20 100000"},
        {"a A", fmt(u"%a %A", 1.0, -0.5), u"0x1p+0 -0X1P-1"},
        // A pointer as the platform's C library prints it.
        {"p", fmt(u"%p", reinterpret_cast<void *>(0x1234)), narrow_p(reinterpret_cast<void *>(0x1234))},
        {"the library's format",
         fmt(u"dy != 0. (mt_parametros_segmento): (%.6f, %.6f)", 1.5, -1234567.25),
         u"dy != 0. (mt_parametros_segmento): (1.500000, -1234567.250000)"},
        {"wide s", fmt(u"<%s|%ls>", w(u"a\u00F1\u20AC\U0001F600"), w(u"ancho")),
         u"<a\u00F1\u20AC\U0001F600|ancho>"},
        {"narrow hs", fmt(u"<%hs>", "estrecho"), u"<estrecho>"},
        {"narrow hs, high bytes", fmt(u"<%hs>", "caf\xE9"), u"<caf\u00E9>"},
        {"null strings", fmt(u"<%s><%hs>", static_cast<const uint16_t *>(nullptr),
                             static_cast<const char *>(nullptr)),
         u"<(null)><(null)>"},
        {"text beyond ASCII", fmt(u"\u00E9%d\u20AC\U0001F600", 1), u"\u00E91\u20AC\U0001F600"},
        {"unknown conversion", fmt(u"a%yb%5kc%d", 7), u"a%yb%5kc7"},
        {"incomplete at the end", fmt(u"abc%"), u"abc%"},
        {"incomplete with flags", fmt(u"abc%-5"), u"abc%-5"},
        {"incomplete with a length", fmt(u"abc%.2l"), u"abc%.2l"},
        {"long output", fmt(u"%600d|", 1), std::u16string(599, u' ') + u"1|"},
        {"long string", fmt(u"%s", w(std::u16string(3000, u'x').c_str())),
         std::u16string(3000, u'x')},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Row &r : rows) {
        EXPECT_EQ(r.got, r.want) << r.what;
    }
}

// Called directly, since fmt() counts a null result as a failure.
TEST(StringService, NullFormatGivesNull) { EXPECT_EQ(copiaforu_nousar_formatea(nullptr), nullptr); }

// Each result is a block of its own, zero-terminated, that free() takes
// (the address sanitizer checks the match of malloc and free).
TEST(StringService, EachResultIsANewMallocBlock) {
    // Both calls use the same format and value, so a cached or static buffer would give equal
    // pointers, or let the write to a[0] below show through in b.
    uint16_t *a = copiaforu_nousar_formatea(w(u"%d"), 1);
    uint16_t *b = copiaforu_nousar_formatea(w(u"%d"), 1);
    // Both pointers are read below, so a null one has to end the test here.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a[0], u'1');
    // The terminator is a whole 16-bit zero, right after the single digit.
    EXPECT_EQ(a[1], 0);
    a[0] = u'2';
    EXPECT_EQ(b[0], u'1');
    std::free(a);
    std::free(b);
}

}  // namespace
