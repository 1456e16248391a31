/*
 * Reads an export's parameter text into checked Param records, writes C-style signatures from them
 * and looks exports up by name. parse_params cuts the text at commas and takes the C type at the
 * same position in the export's argument list, so the order of the names ties the text to the
 * function. Words that contradict that type are refused with a message. Array counts are resolved
 * during the pass, since they refer backwards, and pairs after it, since they refer forwards.
 * signature runs the same parse and shows a malformed text as "?" in place of the parameters.
 */
#include "export_table.h"

#include <cctype>

namespace vvx {
namespace {

// Pointer and Text are left out on purpose, so parse_params refuses inout, opt and pair on them.
bool is_pointer(Kind k) {
    return k == Kind::DoublePtr || k == Kind::VantboolPtr || k == Kind::SegmentPtr;
}

// Decides what may serve as an array count or a caller's line. Short is shared with vantbool, so a
// vantbool passes as well.
bool is_integer(Kind k) {
    switch (k) {
    case Kind::Char:
    case Kind::UChar:
    case Kind::Short:
    case Kind::UShort:
    case Kind::Int:
    case Kind::UInt:
    case Kind::Int64:
    case Kind::UInt64:
        return true;
    default:
        return false;
    }
}

// Splits at spaces alone; a tab stays part of its word. Leading, trailing and repeated spaces give
// no empty words, so a blank entry returns an empty list.
std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') {
            ++j;
        }
        if (j > i) {
            words.emplace_back(s.substr(i, j - i));
        }
        i = j;
    }
    return words;
}

bool is_identifier(std::string_view s) {
    // The casts to unsigned char are needed because the ctype functions are undefined for negative
    // char values.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) {
        return false;
    }
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool parse_params(const Export &e, std::vector<Param> &out, std::string &error) {
    out.clear();
    const std::string_view text(e.params);
    std::size_t start = 0;
    // With arity 0 the text is not looked at. The <= lets a trailing comma be noticed: for "a,"
    // start becomes 2, equal to the size, and the empty last entry is reported.
    while (start <= text.size() && e.arity > 0) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::vector<std::string> words = split_words(text.substr(start, end - start));
        if (words.empty()) {
            error = "empty parameter entry";
            return false;
        }
        Param p;
        std::string last = words.back();
        words.pop_back();
        const std::size_t bracket = last.find('[');
        std::string count_name;
        if (bracket != std::string::npos) {
            if (last.back() != ']') {
                error = "unclosed [ in " + last;
                return false;
            }
            // For "distancias[num]" the size is 15 and the bracket is at 10, so 3 characters from
            // position 11 give "num". The name is cut back to "distancias" afterwards, because the
            // bracket position is still needed here.
            count_name = last.substr(bracket + 1, last.size() - bracket - 2);
            last.resize(bracket);
        }
        if (!is_identifier(last)) {
            error = "bad parameter name '" + last + "'";
            return false;
        }
        p.name = last;
        for (const std::string &w : words) {
            if (w == "vantbool") {
                p.vantbool = true;
            } else if (w == "inout") {
                p.inout = true;
            } else if (w == "opt") {
                p.nullable = true;
            } else if (w == "pair") {
                p.nullable = true;
                p.pair = true;
            } else if (w == "cuts") {
                p.cuts = true;
            } else if (w == "label") {
                p.label = true;
            } else if (w == "line") {
                p.line = true;
            } else {
                error = "unknown word '" + w + "' before " + p.name;
                return false;
            }
        }
        const std::size_t index = out.size();
        // Must come before e.args is indexed: past arity there is just the closing Void entry.
        if (index >= e.arity) {
            error = "more names than parameters";
            return false;
        }
        p.kind = e.args[index];
        if (!count_name.empty()) {
            // The current parameter is not in out yet, so a count can refer neither to itself nor
            // to a later one. With no match p.count stays -1, which the next test checks before
            // using it as an index.
            for (std::size_t k = 0; k < out.size(); ++k) {
                if (out[k].name == count_name) {
                    p.count = static_cast<int>(k);
                }
            }
            if (p.count < 0 || !is_integer(out[static_cast<std::size_t>(p.count)].kind)) {
                error = "the count of " + p.name + " is not an earlier integer parameter";
                return false;
            }
            if (p.kind != Kind::DoublePtr) {
                error = p.name + " is an array but not a double pointer";
                return false;
            }
        }
        if (p.vantbool && p.kind != Kind::Short && p.kind != Kind::VantboolPtr) {
            error = p.name + " is marked vantbool but is not a 16-bit integer";
            return false;
        }
        // pair has set nullable too, so this test covers all three words.
        if ((p.inout || p.nullable) && !is_pointer(p.kind)) {
            error = p.name + " is marked inout or opt but is not a pointer";
            return false;
        }
        if (p.cuts && p.kind != Kind::SegmentPtr) {
            error = p.name + " is marked cuts but is not a segment record";
            return false;
        }
        if (p.label && p.kind != Kind::Text) {
            error = p.name + " is marked label but is not a text";
            return false;
        }
        if (p.line && !is_integer(p.kind)) {
            error = p.name + " is marked line but is not an integer";
            return false;
        }
        // The type alone settles this one, so the word vantbool is optional on such a pointer.
        if (p.kind == Kind::VantboolPtr) {
            p.vantbool = true;
        }
        out.push_back(std::move(p));
        start = end + 1;
        if (end == text.size()) {
            break;
        }
    }
    // Surplus names were refused inside the loop, so a mismatch here means too few.
    if (out.size() != e.arity) {
        error = "the parameter text names " + std::to_string(out.size()) + " of " +
                std::to_string(e.arity) + " parameters";
        return false;
    }
    // Pairs wait until the whole list is known. For "pair a, b" the entry at 0 sets partner of the
    // entry at 1 to 0; a pair word on the last parameter is an error.
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (out[k].pair && (k + 1 == out.size() || !is_pointer(out[k + 1].kind))) {
            error = out[k].name + " is the first of a pair but no pointer follows it";
            return false;
        }
        if (out[k].pair) {
            out[k + 1].partner = static_cast<int>(k);
        }
    }
    // The flag is given by hand while the result type is deduced, so the two can disagree.
    if (e.result_vantbool && e.result != Kind::Short) {
        error = "a vantbool result must be a 16-bit integer";
        return false;
    }
    return true;
}

// The flag matters for Short alone, as vantbool pointers have their own Kind. A value outside the
// enumeration gives "?".
const char *kind_name(Kind k, bool vantbool) {
    switch (k) {
    case Kind::Void:
        return "void";
    case Kind::Double:
        return "double";
    case Kind::Float:
        return "float";
    case Kind::Char:
        return "signed char";
    case Kind::UChar:
        return "unsigned char";
    case Kind::Short:
        return vantbool ? "vantbool" : "int16_t";
    case Kind::UShort:
        return "uint16_t";
    case Kind::Int:
        return "int32_t";
    case Kind::UInt:
        return "uint32_t";
    case Kind::Int64:
        return "int64_t";
    case Kind::UInt64:
        return "uint64_t";
    case Kind::Pointer:
        return "void *";
    case Kind::Text:
        return "const char *";
    case Kind::DoublePtr:
        return "double *";
    case Kind::VantboolPtr:
        return "vantbool *";
    case Kind::SegmentPtr:
        return "mt_segmento *";
    }
    return "?";
}

std::string signature(const Export &e) {
    std::vector<Param> params;
    std::string error;
    std::string s = kind_name(e.result, e.result_vantbool);
    s += ' ';
    s += e.name;
    s += '(';
    if (!parse_params(e, params, error)) {
        return s + "?)";
    }
    if (params.empty()) {
        s += "void";
    }
    for (std::size_t k = 0; k < params.size(); ++k) {
        const Param &p = params[k];
        if (k > 0) {
            s += ", ";
        }
        s += kind_name(p.kind, p.vantbool);
        // Pointer type names end in '*', so the name follows directly: "double *x" but "double x".
        if (s.back() != '*') {
            s += ' ';
        }
        s += p.name;
        if (p.count >= 0) {
            s += '[' + params[static_cast<std::size_t>(p.count)].name + ']';
        }
        if (p.inout) {
            s += " /*in-out*/";
        }
        // The first of a pair is nullable and reads "may be null"; the second has a partner
        // instead and names it, as in "null with a".
        if (p.nullable) {
            s += " /*may be null*/";
        } else if (p.partner >= 0) {
            s += " /*null with " + params[static_cast<std::size_t>(p.partner)].name + "*/";
        }
    }
    s += ')';
    return s;
}

// Compares contents, with case significant, and returns a pointer into the table itself, or
// nullptr when no name matches.
const Export *find_export(std::string_view name) {
    for (const Export &e : kExports) {
        if (name == e.name) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace vvx
