// The table of exports against the generated export list and the public
// header; the entry points of the built library and its alias groups.  The
// segment record's layout is checked where a host compiles it (layout.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export_table.h"
#include "support/plataforma.h"

namespace {

std::string read_file(const char *path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> export_list() {
    std::ifstream in(VVX_EXPORT_LIST);
    std::vector<std::string> names;
    for (std::string name; in >> name;) {
        names.push_back(name);
    }
    return names;
}

// The entry points of the generated list: one line each, its names.
std::vector<std::set<std::string>> entry_points() {
    std::ifstream in(VVX_EXPORT_ENTRIES);
    std::vector<std::set<std::string>> out;
    for (std::string line; std::getline(in, line);) {
        std::stringstream ss(line);
        std::set<std::string> names;
        for (std::string name; ss >> name;) {
            names.insert(name);
        }
        out.push_back(names);
    }
    return out;
}

std::string squeeze(const std::string &s) {
    std::string out;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    if (!out.empty() && out.front() == ' ') {
        out.erase(0, 1);
    }
    return out;
}

struct Declared {
    std::string result;                                      // type words
    std::vector<std::pair<std::string, std::string>> params;  // type words, name
};

// The declarations of the header, by name: "VV_API <type> <name>(<params>);".
std::map<std::string, Declared> header_declarations() {
    std::string text = read_file(VVX_HEADER);
    text = std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/)"), " ");
    text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), " ");
    std::map<std::string, Declared> out;
    const std::regex decl(R"(VV_API\s+([^;()]*?)\(([^;()]*)\)\s*;)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), decl);
         it != std::sregex_iterator(); ++it) {
        std::string head = squeeze((*it)[1]);
        const std::size_t cut = head.find_last_of(" *");
        Declared d;
        const std::string name = head.substr(cut + 1);
        d.result = squeeze(head.substr(0, cut + 1));
        const std::string params = squeeze((*it)[2]);
        if (params != "void") {
            std::stringstream ss(params);
            for (std::string p; std::getline(ss, p, ',');) {
                p = squeeze(p);
                const std::size_t c = p.find_last_of(" *");
                d.params.emplace_back(squeeze(p.substr(0, c + 1)), p.substr(c + 1));
            }
        }
        out[name] = d;
    }
    return out;
}

// The header's type words for a kind (several typedefs share one width).
bool type_matches(const std::string &words, vvx::Kind k, bool vantbool) {
    using vvx::Kind;
    static const std::map<std::string, std::pair<Kind, bool>> table = {
        {"void", {Kind::Void, false}},
        {"double", {Kind::Double, false}},
        {"float", {Kind::Float, false}},
        {"signed char", {Kind::Char, false}},
        {"unsigned char", {Kind::UChar, false}},
        {"int16_t", {Kind::Short, false}},
        {"vantbool", {Kind::Short, true}},
        {"uint16_t", {Kind::UShort, false}},
        {"vv_int", {Kind::Int, false}},
        {"vv_long", {Kind::Int, false}},
        {"vv_time_t", {Kind::Int, false}},
        {"vv_uint", {Kind::UInt, false}},
        {"vv_ulong", {Kind::UInt, false}},
        {"vv_size_t", {Kind::UInt, false}},
        {"vv_int64", {Kind::Int64, false}},
        {"vv_time64_t", {Kind::Int64, false}},
        {"vv_uint64", {Kind::UInt64, false}},
        {"void *", {Kind::Pointer, false}},
        {"const void *", {Kind::Pointer, false}},
        {"const char *", {Kind::Text, false}},
        {"double *", {Kind::DoublePtr, false}},
        {"vantbool *", {Kind::VantboolPtr, true}},
        {"mt_segmento *", {Kind::SegmentPtr, false}},
    };
    const auto it = table.find(words);
    return it != table.end() && it->second.first == k && it->second.second == vantbool;
}

TEST(Table, HasExactlyTheExportList) {
    std::vector<std::string> table;
    for (const vvx::Export &e : vvx::kExports) {
        table.push_back(e.name);
    }
    std::vector<std::string> list = export_list();
    ASSERT_EQ(list.size(), 240u);
    std::sort(table.begin(), table.end());
    std::sort(list.begin(), list.end());
    EXPECT_EQ(std::adjacent_find(table.begin(), table.end()), table.end()) << "a name twice";
    EXPECT_EQ(table, list);
}

TEST(Table, ParameterTextsAreWellFormed) {
    for (const vvx::Export &e : vvx::kExports) {
        std::vector<vvx::Param> params;
        std::string error;
        EXPECT_TRUE(vvx::parse_params(e, params, error)) << e.name << ": " << error;
    }
}

// The words that tell the fuzz driver a parameter's role fit only the kind
// they describe: a record's cuts, the caller's label (a text), its line.
TEST(Table, RoleWordsFitTheirKinds) {
    const vvx::Export *seg = nullptr, *caller = nullptr;
    for (const vvx::Export &e : vvx::kExports) {
        const std::string name = e.name;
        seg = name == "mt_inter_segmentos" ? &e : seg;
        caller = name == "f_mt_parametros_segmento" ? &e : caller;
    }
    ASSERT_NE(seg, nullptr);
    ASSERT_NE(caller, nullptr);
    const struct {
        const vvx::Export *e;
        const char *params;
        const char *error;  // nullptr: well formed
    } cases[] = {
        {seg, "cuts opt seg1, cuts opt seg2", nullptr},
        {seg, "opt seg1, label seg2", "seg2 is marked label but is not a text"},
        {seg, "line seg1, opt seg2", "seg1 is marked line but is not an integer"},
        {caller, "x1, y1, x2, y2, opt l, opt Ux, opt Uy, label modulo, line linea", nullptr},
        {caller, "cuts x1, y1, x2, y2, opt l, opt Ux, opt Uy, modulo, linea",
         "x1 is marked cuts but is not a segment record"},
        {caller, "x1, y1, x2, y2, opt l, opt Ux, opt Uy, line modulo, linea",
         "modulo is marked line but is not an integer"},
        {caller, "x1, y1, x2, y2, opt l, opt Ux, opt Uy, modulo, label linea",
         "linea is marked label but is not a text"},
    };
    for (const auto &c : cases) {
        vvx::Export e = *c.e;
        e.params = c.params;
        std::vector<vvx::Param> params;
        std::string error;
        EXPECT_EQ(vvx::parse_params(e, params, error), c.error == nullptr) << c.params;
        EXPECT_EQ(error, c.error != nullptr ? c.error : "") << c.params;
    }
}

// Names, C types and vantbool marks of the table agree with the header, in
// the header's order.
TEST(Table, AgreesWithTheHeader) {
    const std::map<std::string, Declared> header = header_declarations();
    ASSERT_EQ(header.size(), vvx::kNumExports);
    for (const vvx::Export &e : vvx::kExports) {
        SCOPED_TRACE(e.name);
        const auto it = header.find(e.name);
        ASSERT_NE(it, header.end()) << "not declared in the header";
        const Declared &d = it->second;
        EXPECT_TRUE(type_matches(d.result, e.result, e.result_vantbool))
            << "result: header says '" << d.result << "'";
        std::vector<vvx::Param> params;
        std::string error;
        ASSERT_TRUE(vvx::parse_params(e, params, error)) << error;
        ASSERT_EQ(params.size(), d.params.size());
        for (std::size_t k = 0; k < params.size(); ++k) {
            EXPECT_EQ(params[k].name, d.params[k].second) << "parameter " << k;
            EXPECT_TRUE(type_matches(d.params[k].first, params[k].kind, params[k].vantbool))
                << params[k].name << ": header says '" << d.params[k].first << "'";
        }
    }
}

// The names that share an entry point; every other name has one of its own.
const std::vector<std::set<std::string>> kAliasGroups = {
    {"cambtipo_bool_a_int", "cambtipo_bool_a_ulong"},
    {"cambtipo_long_a_time_t", "cambtipo_nousar_unsigned_long_a_ptr"},
    {"cambtipo_size_t_a_int64", "cambtipo_size_t_a_unsigned_int64",
     "cambtipo_unsigned_long_a_int64"},
    {"cambtipo_size_t_a_unsigned_long", "cambtipo_time_t_a_unsigned_long"},
};

#ifdef _WIN32
// A function's address taken in a program that imports it is that of the
// program's jump through its import table (jmp *slot): the address behind it.
const void *imported(const void *thunk) {
    const auto *b = static_cast<const unsigned char *>(thunk);
    if (b[0] != 0xFF || b[1] != 0x25) {
        return thunk;
    }
    int32_t disp;
    std::memcpy(&disp, b + 2, sizeof disp);
#ifdef _WIN64
    const unsigned char *slot = b + 6 + disp;
#else
    const auto *slot = reinterpret_cast<const unsigned char *>(static_cast<uintptr_t>(static_cast<uint32_t>(disp)));
#endif
    const void *target;
    std::memcpy(&target, slot, sizeof target);
    return target;
}
#else
const void *imported(const void *address) { return address; }
#endif

// As the loader resolves them, the names of one entry point of the export
// list share one address, which is the one the table calls; every other name
// has its own.  The list's groups of several names are the alias groups.
TEST(Library, EntryPointsAreThoseOfTheExportList) {
    void *lib = vv_abre(VVX_LIBRARY);
    ASSERT_NE(lib, nullptr) << VVX_LIBRARY;
    std::map<const void *, std::set<std::string>> by_address;
    for (const vvx::Export &e : vvx::kExports) {
        void *sym = vv_simbolo(lib, e.name);
        ASSERT_NE(sym, nullptr) << e.name;
        EXPECT_EQ(sym, imported(e.address)) << e.name << ": the table calls another address";
        by_address[sym].insert(e.name);
    }
    std::vector<std::set<std::string>> found;
    for (const auto &[address, names] : by_address) {
        found.push_back(names);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::set<std::string>> expected = entry_points();
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(expected.size(), 235u) << "entry points of the export list";
    std::vector<std::set<std::string>> groups;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(groups),
                 [](const std::set<std::string> &names) { return names.size() > 1; });
    std::vector<std::set<std::string>> aliases = kAliasGroups;
    std::sort(aliases.begin(), aliases.end());
    EXPECT_EQ(groups, aliases) << "alias groups of the export list";
    EXPECT_EQ(found, expected);
}

}  // namespace
