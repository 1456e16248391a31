/*
 * Expands a 16-bit printf-style format into a malloc'ed 16-bit string. The main loop copies
 * ordinary units and rebuilds each numeric or pointer conversion as a narrow directive, which
 * format_one hands to snprintf before widening the result. Characters and strings bypass snprintf
 * and go straight into the output. Arguments are consumed strictly from left to right, a '*' width
 * or precision before the value it applies to, so the types read must match what the caller
 * passed.
 */
#include "vantstr.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using wstring16 = std::basic_string<uint16_t>;

void append_ascii(wstring16 &out, const char *s) {
    for (; *s != '\0'; ++s) {
        // Going through unsigned char avoids sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
        // Bytes are widened one by one, without decoding multibyte sequences.
        out.push_back(static_cast<unsigned char>(*s));
    }
}

// '0' counts as a flag, and flags are read before the width, so "%05d" yields flag 0 and width 5.
bool is_flag(uint16_t c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool is_digit(uint16_t c) { return c >= '0' && c <= '9'; }

// Formats one conversion with the C library; directiva holds "%...X".
template <typename T>
void format_one(wstring16 &out, const std::string &directiva, T value) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, directiva.c_str(), value);
    if (n < 0) {
        return;
    }
    // snprintf returns the length without the terminator, so n = 511 still fits the 512 bytes and
    // n = 512 does not. A longer result, such as "%.600f", is formatted again into a string of n +
    // 1 bytes.
    if (static_cast<std::size_t>(n) < sizeof buf) {
        append_ascii(out, buf);
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), directiva.c_str(), value);
    append_ascii(out, big.c_str());
}

}  // namespace

extern "C" uint16_t *copiaforu_nousar_formatea(const uint16_t *formato, ...) {
    if (formato == nullptr) {
        return nullptr;
    }
    va_list ap;
    va_start(ap, formato);
    wstring16 out;
    for (std::size_t i = 0; formato[i] != 0;) {
        const uint16_t c = formato[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (formato[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        std::string directiva = "%";
        std::size_t j = i + 1;
        while (is_flag(formato[j])) {
            directiva += static_cast<char>(formato[j++]);
        }
        if (formato[j] == '*') {
            // A negative width needs no special case: -5 is written as "-5", which the C library
            // reads as the '-' flag with width 5.
            directiva += std::to_string(va_arg(ap, int));
            ++j;
        } else {
            while (is_digit(formato[j])) {
                directiva += static_cast<char>(formato[j++]);
            }
        }
        if (formato[j] == '.') {
            directiva += '.';
            ++j;
            if (formato[j] == '*') {
                const int precision = va_arg(ap, int);
                if (precision >= 0) {
                    directiva += std::to_string(precision);
                } else {
                    // The point has to go as well, because "%.f" would mean precision zero rather
                    // than the default.
                    directiva.pop_back();  // a negative precision counts as none
                }
                ++j;
            } else {
                while (is_digit(formato[j])) {
                    directiva += static_cast<char>(formato[j++]);
                }
            }
        }
        // Kept apart from directiva, since only the integer conversions pass it on; for 's' it
        // selects the string type instead.
        std::string length;
        while (formato[j] == 'h' || formato[j] == 'l' || formato[j] == 'z') {
            length += static_cast<char>(formato[j++]);
        }
        const uint16_t conv = formato[j];
        if (conv == 0) {
            // Incomplete conversion at the end: print it as it stands.
            for (std::size_t k = i; k < j; ++k) {
                out.push_back(formato[k]);
            }
            // The break leaves the outer loop with the terminator reached, so va_end and the final
            // copy still run. A format ending in "%-5" prints those three characters.
            i = j;
            break;
        }
        j += 1;
        switch (conv) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            directiva += length;
            directiva += static_cast<char>(conv);
            // The type given to va_arg must have the size the caller passed, or later arguments
            // are misread. The h and hh forms use int because variadic calls promote smaller
            // integers; snprintf then narrows the value.
            if (length == "ll") {
                format_one(out, directiva, va_arg(ap, long long));
            } else if (length == "l") {
                format_one(out, directiva, va_arg(ap, long));
            } else if (length == "z") {
                format_one(out, directiva, va_arg(ap, std::size_t));
            } else {
                format_one(out, directiva, va_arg(ap, int));
            }
            break;
        }
        case 'c': {
            // A variadic character arrives as int. It is appended as a 16-bit unit, which the
            // narrow buffer of format_one could not hold.
            const uint16_t ch = static_cast<uint16_t>(va_arg(ap, int));
            out.push_back(ch);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // The length modifier is dropped: a float argument is promoted to double, so "%lf" and
            // "%f" mean the same.
            directiva += static_cast<char>(conv);
            format_one(out, directiva, va_arg(ap, double));
            break;
        case 'p':
            directiva += 'p';
            format_one(out, directiva, va_arg(ap, void *));
            break;
        case 's': {
            // Only the exact modifier "h" selects a narrow string; "%s" and "%ls" both read 16-bit
            // units.
            if (length == "h") {
                const char *s = va_arg(ap, const char *);
                append_ascii(out, s != nullptr ? s : "(null)");
            } else {
                const uint16_t *s = va_arg(ap, const uint16_t *);
                if (s == nullptr) {
                    append_ascii(out, "(null)");
                } else {
                    for (; *s != 0; ++s) {
                        out.push_back(*s);
                    }
                }
            }
            break;
        }
        default:
            // Unknown conversion: copied as it stands, no argument consumed.
            for (std::size_t k = i; k < j; ++k) {
                out.push_back(formato[k]);
            }
            break;
        }
        i = j;
    }
    va_end(ap);
    // One extra unit holds the terminator. malloc is required because the receiver releases the
    // block with free, so new[] would not match.
    auto *res = static_cast<uint16_t *>(std::malloc((out.size() + 1) * sizeof(uint16_t)));
    if (res == nullptr) {
        return nullptr;
    }
    std::memcpy(res, out.data(), out.size() * sizeof(uint16_t));
    res[out.size()] = 0;
    return res;
}
