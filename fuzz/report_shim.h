// The fuzz targets link the library's sources with this stand-in for the
// report bridge: reports are recorded in memory instead of going out to the
// error service, so that every report can be checked and compared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vvf {

struct Report {
    bool formatted = false;
    bool text_null = false;    // text (or format) was a null pointer
    bool label_null = false;
    std::string text;          // expression text, or the format of a formatted report
    std::string label;
    int line = 0;
    std::uint64_t a = 0, b = 0;  // bits of the two values of a formatted report
};

// The reports made since the last take, oldest first; clears the record.
std::vector<Report> take_reports();

}  // namespace vvf
