/*
 * Copies the error service's record into vectors that tests can compare, and empties it.
 * take_reports() does the reading and the clearing, and both forms of take_texts() go through it.
 * One call therefore uses up the whole record, including reports whose label the filter leaves
 * out.
 */
#include "support/reports.h"

#include "vantassert.h"

namespace vvtest {

std::ostream &operator<<(std::ostream &os, const Report &r) {
    return os << "{\"" << r.text << "\", " << r.label << ", line " << r.line
              << (r.formatted ? ", formatted}" : "}");
}

std::vector<Report> take_reports() {
    std::vector<Report> out;
    const int n = vantassert_num_reportes();
    for (int i = 0; i < n; ++i) {
        // The service cuts to the buffer: at most 1023 bytes of text and 255 of label arrive.
        char text[1024];
        char label[256];
        int line = 0;
        int formatted = 0;
        if (vantassert_reporte(i, text, sizeof text, label, sizeof label, &line, &formatted)) {
            out.push_back(Report{text, label, line, formatted != 0});
        }
    }
    vantassert_borra_reportes();
    return out;
}

std::vector<std::string> take_texts() {
    std::vector<std::string> out;
    for (auto &r : take_reports()) {
        out.push_back(std::move(r.text));
    }
    return out;
}

std::vector<std::string> take_texts(const std::string &label) {
    std::vector<std::string> out;
    for (auto &r : take_reports()) {
        if (r.label == label) {
            out.push_back(std::move(r.text));
        }
    }
    return out;
}

void clear_reports() { vantassert_borra_reportes(); }

}  // namespace vvtest
