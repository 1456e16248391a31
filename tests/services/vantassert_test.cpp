// The stand-in error service: the two report functions, the record a host
// reads back, and the line each report writes to stderr.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/reports.h"
#include "vantassert.h"
#include "vantstr.h"

namespace vvtest {

// Comparing two vectors of Report finds this operator by argument-dependent lookup, which searches
// the namespace of Report. It has to stay in vvtest: inside the unnamed namespace below,
// std::vector's comparison would not see it.
static bool operator==(const Report &a, const Report &b) {
    return a.text == b.text && a.label == b.label && a.line == b.line && a.formatted == b.formatted;
}

}  // namespace vvtest

namespace {

using vvtest::Report;

// Builds the message through the string service because the error service releases it with free(),
// which a literal or a new[] block would not survive. The text is taken as a format, so a percent
// sign in it would start a directive.
uint16_t *wide(const char16_t *s) {
    return copiaforu_nousar_formatea(reinterpret_cast<const uint16_t *>(s));
}

TEST(ErrorService, RecordsEachReportInOrder) {
    EXPECT_EQ(error_interno("x >= 0.", "defmath (VOVAVAVI.DLL)", 26), 0);
    EXPECT_EQ(error_interno("", "vovavavi (VOVAVAVI.DLL)", 0), 0);
    uint16_t *m = wide(u"dy != 0. (mt_parametros_segmento): (1.500000, 2.000000)");
    EXPECT_EQ(error_interno_liberando_mensaje_u(&m, "host (HOST.EXE)", -3), 0);
    // The service gets the address of the pointer and leaves it null, so the caller holds no
    // dangling pointer to the freed block.
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(vantassert_num_reportes(), 3);
    const std::vector<Report> want = {
        {"x >= 0.", "defmath (VOVAVAVI.DLL)", 26, false},
        {"", "vovavavi (VOVAVAVI.DLL)", 0, false},
        {"dy != 0. (mt_parametros_segmento): (1.500000, 2.000000)", "host (HOST.EXE)", -3, true},
    };
    // take_reports() also clears the record, which is why the count has to be checked before it
    // and is 0 after it.
    EXPECT_EQ(vvtest::take_reports(), want);
    EXPECT_EQ(vantassert_num_reportes(), 0);
}

TEST(ErrorService, NullTextsAndMessages) {
    // A null text is recorded as "(null)", but a null label as an empty string. For a formatted
    // report both a null address and the address of a null pointer count as a missing message, and
    // the report is still recorded as formatted.
    error_interno(nullptr, nullptr, 1);
    error_interno_liberando_mensaje_u(nullptr, "m", 2);
    uint16_t *none = nullptr;
    error_interno_liberando_mensaje_u(&none, nullptr, 3);
    const std::vector<Report> want = {
        {"(null)", "", 1, false},
        {"(null)", "m", 2, true},
        {"(null)", "", 3, true},
    };
    EXPECT_EQ(vvtest::take_reports(), want);
}

// The message is taken over (the leak checker sees it freed) and kept as UTF-8.
TEST(ErrorService, FormattedMessageIsKeptAsUtf8) {
    // One character for each UTF-8 length: U+00E9 takes two bytes, U+20AC three and U+1F600 four.
    // The last is a surrogate pair in the 16-bit text, so the two halves must be joined into F0 9F
    // 98 80, not encoded one by one.
    uint16_t *m = wide(u"a\u00E9\u20AC\U0001F600z");
    error_interno_liberando_mensaje_u(&m, "m", 1);
    EXPECT_EQ(m, nullptr);
    const auto reports = vvtest::take_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
}

TEST(ErrorService, ReadingTheRecord) {
    error_interno("abcdef", "label", 7);
    char text[4];
    char label[16];
    int line = 0;
    int formatted = 5;
    // Texts are cut to the buffer and always terminated.
    ASSERT_EQ(vantassert_reporte(0, text, sizeof text, label, sizeof label, &line, &formatted), 1);
    // Four bytes hold three characters and the terminator, so "abcdef" is read back as "abc".
    EXPECT_STREQ(text, "abc");
    EXPECT_STREQ(label, "label");
    EXPECT_EQ(line, 7);
    EXPECT_EQ(formatted, 0);
    // Null or empty buffers and null outputs are skipped.
    std::memset(text, 'q', sizeof text);
    // A size of 0 leaves the buffer alone even though the pointer is valid, and a null buffer is
    // skipped although its size is 16. The call still returns 1, since report 0 exists.
    EXPECT_EQ(vantassert_reporte(0, text, 0, nullptr, 16, nullptr, nullptr), 1);
    EXPECT_EQ(text[0], 'q');
    // Size 1 has room for the terminator only. The label size of -1 must count as empty; converted
    // to an unsigned size it would be huge.
    EXPECT_EQ(vantassert_reporte(0, text, 1, label, -1, &line, nullptr), 1);
    EXPECT_EQ(text[0], '\0');
    // No report at i: 0, nothing written.
    for (const int i : {-1, 1, 1000}) {
        // Fresh marker values on each pass show that a failed read touches neither the text nor
        // the line. With one report recorded, index 1 is the first one past the end.
        line = -9;
        std::strcpy(text, "zz");
        EXPECT_EQ(vantassert_reporte(i, text, sizeof text, label, sizeof label, &line, &formatted),
                  0)
            << i;
        EXPECT_STREQ(text, "zz") << i;
        EXPECT_EQ(line, -9) << i;
    }
    vantassert_borra_reportes();
    EXPECT_EQ(vantassert_num_reportes(), 0);
    EXPECT_EQ(vantassert_reporte(0, text, sizeof text, label, sizeof label, &line, &formatted), 0);
}

// A host that never reads the record does not grow it without bound: the
// oldest 65536 reports are kept.
TEST(ErrorService, RecordIsBounded) {
    const int kBound = 65536;
    for (int i = 0; i < kBound + 10; ++i) {
        error_interno("r", "m", i);
    }
    EXPECT_EQ(vantassert_num_reportes(), kBound);
    int line = -1;
    ASSERT_EQ(vantassert_reporte(kBound - 1, nullptr, 0, nullptr, 0, &line, nullptr), 1);
    EXPECT_EQ(line, kBound - 1);
    EXPECT_EQ(vantassert_reporte(kBound, nullptr, 0, nullptr, 0, &line, nullptr), 0);
}

TEST(ErrorService, ReportsFromManyThreadsAreAllRecorded) {
    const int kThreads = 4;
    const int kEach = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop variable changes while the threads run. Each
        // thread uses its own number as the line, and alternates plain and formatted reports so
        // that both entry points compete for the record.
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                if (i % 2 == 0) {
                    error_interno("t", "m", t);
                } else {
                    uint16_t *m = wide(u"f");
                    error_interno_liberando_mensaje_u(&m, "m", t);
                }
            }
        });
    }
    for (auto &th : threads) {
        th.join();
    }
    std::vector<int> per_thread(kThreads, 0);
    for (const Report &r : vvtest::take_reports()) {
        // The line is used as an index below, so its range is asserted first. The text must also
        // agree with the formatted flag, which would fail if fields of two reports were mixed.
        ASSERT_TRUE(r.line >= 0 && r.line < kThreads) << r;
        ASSERT_EQ(r.text, r.formatted ? "f" : "t") << r;
        ++per_thread[static_cast<std::size_t>(r.line)];
    }
    // 4 threads with 500 reports each make 2000, well under the bound of 65536, so none may be
    // missing.
    EXPECT_EQ(per_thread, std::vector<int>(kThreads, kEach));
}

// Unless silenced, each report is one line on stderr.
TEST(ErrorService, WritesOneLinePerReportUnlessSilenced) {
    // The test main silences the service for the whole run, so this test turns output on and must
    // silence it again for those that follow.
    vantassert_silencio(0);
    testing::internal::CaptureStderr();
    error_interno("x >= 0.", "defmath (VOVAVAVI.DLL)", 26);
    uint16_t *m = wide(u"dy \u00E9");
    error_interno_liberando_mensaje_u(&m, "host", 9);
    // On stderr a null label is shown as "(null)", unlike in the record, where it is empty.
    error_interno(nullptr, nullptr, -1);
    const std::string loud = testing::internal::GetCapturedStderr();
    vantassert_silencio(1);
    testing::internal::CaptureStderr();
    error_interno("quiet", "m", 1);
    const std::string quiet = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loud,
              "vantassert: internal error in defmath (VOVAVAVI.DLL), line 26: \"x >= 0.\"\n"
              "vantassert: internal error in host, line 9: \"dy \xC3\xA9\"\n"
              "vantassert: internal error in (null), line -1: \"(null)\"\n");
    EXPECT_EQ(quiet, "");
    // Three loud reports and one quiet: silence stops the output, not the recording.
    EXPECT_EQ(vantassert_num_reportes(), 4);
}

}  // namespace
