// Reading the reports recorded by the stand-in error service.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vvtest {

inline const std::string kCambtipo = "cambtipo (VOVAVAVI.DLL)";
inline const std::string kVovavavi = "vovavavi (VOVAVAVI.DLL)";
inline const std::string kVantprec = "vantprec (VOVAVAVI.DLL)";
inline const std::string kDefmath = "defmath (VOVAVAVI.DLL)";
inline const std::string kTestvmat = "testvmat (VOVAVAVI.DLL)";

struct Report {
    std::string text;   // expression text, or the formatted message (UTF-8)
    std::string label;  // module label
    int line = 0;
    bool formatted = false;
};

std::ostream &operator<<(std::ostream &os, const Report &r);

// The reports recorded since the last clear, oldest first; clears the record.
std::vector<Report> take_reports();
// Only the texts of take_reports().
std::vector<std::string> take_texts();
// The texts of the reports made under one module label; clears the record.
std::vector<std::string> take_texts(const std::string &label);
void clear_reports();

}  // namespace vvtest
