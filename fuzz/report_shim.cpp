#include "report_shim.h"

#include <cstring>

#include "report/check.h"

namespace vvf {
namespace {

// The driver empties the record before and after each call, so it holds the
// reports of one call: a few.  The bound is only there for a call that would
// report without end; what it makes beyond the bound is dropped, unchecked.
constexpr std::size_t kMaxReports = 4096;

std::vector<Report> &record() {
    static std::vector<Report> r;
    return r;
}

std::string narrow(const char16_t *w) {
    std::string s;
    for (std::size_t i = 0; w[i] != 0 && i < 1024; ++i) {
        s += w[i] < 0x80 ? static_cast<char>(w[i]) : '?';
    }
    return s;
}

void add(Report r) {
    if (record().size() < kMaxReports) {
        record().push_back(std::move(r));
    }
}

}  // namespace

std::vector<Report> take_reports() {
    std::vector<Report> out;
    out.swap(record());
    return out;
}

}  // namespace vvf

namespace vv {

void report(const char *text, const char *label, int line) noexcept {
    vvf::Report r;
    r.text_null = text == nullptr;
    r.label_null = label == nullptr;
    r.text = text != nullptr ? text : "";
    r.label = label != nullptr ? label : "";
    r.line = line;
    vvf::add(std::move(r));
}

void report_formatted(const char16_t *format, double a, double b, const char *label,
                      int line) noexcept {
    vvf::Report r;
    r.formatted = true;
    r.text_null = format == nullptr;
    r.label_null = label == nullptr;
    r.text = format != nullptr ? vvf::narrow(format) : "";
    r.label = label != nullptr ? label : "";
    r.line = line;
    std::memcpy(&r.a, &a, sizeof a);
    std::memcpy(&r.b, &b, sizeof b);
    vvf::add(std::move(r));
}

}  // namespace vv
