// The one check convention of the library.
//
// A source file defines VV_LABEL (one of the VV_LABEL_* module labels) and
// then includes this header.  VV_CHECK evaluates its condition exactly once;
// when it is false one report (text, label, line) goes out through the cold
// path and execution continues with the next statement.  VV_REQUIRE takes
// the text from the condition itself.
#pragma once

#include <cstdint>

#define VV_LABEL_CAMBTIPO "cambtipo (VOVAVAVI.DLL)"
#define VV_LABEL_VOVAVAVI "vovavavi (VOVAVAVI.DLL)"
#define VV_LABEL_VANTPREC "vantprec (VOVAVAVI.DLL)"
#define VV_LABEL_DEFMATH "defmath (VOVAVAVI.DLL)"
#define VV_LABEL_TESTVMAT "testvmat (VOVAVAVI.DLL)"

namespace vv {

// Sends one internal-error report to the error service.
[[gnu::cold, gnu::noinline]] void report(const char *text, const char *label, int line) noexcept;

// Formats a wide message with two doubles through the string service and
// hands it to the error service, which takes it over.
[[gnu::cold, gnu::noinline]] void report_formatted(const char16_t *format, double a, double b,
                                                  const char *label, int line) noexcept;

}  // namespace vv

#define VV_CHECK(cond, text)                                   \
    do {                                                       \
        if (__builtin_expect(!(cond), 0)) {                    \
            ::vv::report((text), VV_LABEL, __LINE__);          \
        }                                                      \
    } while (0)

// The common case: the report text is the condition as written (the
// preprocessor gives it with the spaces between tokens made single).  Checks
// whose text differs, such as the NaN-safe forms, use VV_CHECK.
#define VV_REQUIRE(cond) VV_CHECK(cond, #cond)

// A pointer argument that must not be null; the text is "(p) != NULL".
#define VV_REQUIRE_PTR(p) VV_CHECK((p) != nullptr, "(" #p ") != NULL")

#define VV_UNREACHABLE() ::vv::report("", VV_LABEL, __LINE__)
