// Generic calls of the library's exports.
//
// Each export is described by its function pointer and a short text naming
// its parameters.  The C types of the arguments and of the result are deduced
// from the function pointer, so a description cannot disagree with the
// header; the text adds what the C types do not say: the parameter names,
// which 16-bit integers are vantbool values, which pointers are read as well
// as written, which may be null, and which point to arrays.
//
// Parameter text: comma-separated entries "[words] name[count]", the words
// being any of
//   vantbool  a 16-bit integer that carries a yes/no value
//   inout     a pointer whose target is read before it is written
//   opt       a pointer that may be null (the call then neither reads nor
//             writes through it)
//   pair      like opt, for the first pointer of a pair that is given or left
//             null together with the parameter that follows it
//   cuts      a segment record whose cuts the call computes (numcortes 0, 1
//             or 2) when every record so marked is given
//   label     the caller's module label, which the call's reports carry
//   line      the caller's line, which the call's reports carry
// and "[count]" marking a pointer to an array whose length is the value of
// the earlier integer parameter named count (null only when count is 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vovavavi.h"

namespace vvx {

// The C type of an argument or result, as deduced from the function pointer.
enum class Kind : std::uint8_t {
    Void,
    Double,
    Float,
    Char,         // signed char
    UChar,        // unsigned char
    Short,        // int16_t, also vantbool
    UShort,       // uint16_t
    Int,          // int32_t
    UInt,         // uint32_t
    Int64,        // int64_t
    UInt64,       // uint64_t
    Pointer,      // const void * / void *, a value never dereferenced
    Text,         // const char *
    DoublePtr,    // double *
    VantboolPtr,  // vantbool *
    SegmentPtr,   // mt_segmento *
};

template <typename T>
struct KindOf;
template <> struct KindOf<void> { static constexpr Kind value = Kind::Void; };
template <> struct KindOf<double> { static constexpr Kind value = Kind::Double; };
template <> struct KindOf<float> { static constexpr Kind value = Kind::Float; };
template <> struct KindOf<signed char> { static constexpr Kind value = Kind::Char; };
template <> struct KindOf<unsigned char> { static constexpr Kind value = Kind::UChar; };
template <> struct KindOf<std::int16_t> { static constexpr Kind value = Kind::Short; };
template <> struct KindOf<std::uint16_t> { static constexpr Kind value = Kind::UShort; };
template <> struct KindOf<std::int32_t> { static constexpr Kind value = Kind::Int; };
template <> struct KindOf<std::uint32_t> { static constexpr Kind value = Kind::UInt; };
template <> struct KindOf<std::int64_t> { static constexpr Kind value = Kind::Int64; };
template <> struct KindOf<std::uint64_t> { static constexpr Kind value = Kind::UInt64; };
template <> struct KindOf<const void *> { static constexpr Kind value = Kind::Pointer; };
template <> struct KindOf<void *> { static constexpr Kind value = Kind::Pointer; };
template <> struct KindOf<const char *> { static constexpr Kind value = Kind::Text; };
template <> struct KindOf<double *> { static constexpr Kind value = Kind::DoublePtr; };
template <> struct KindOf<std::int16_t *> { static constexpr Kind value = Kind::VantboolPtr; };
template <> struct KindOf<mt_segmento *> { static constexpr Kind value = Kind::SegmentPtr; };

// One argument or result.  Which member is meaningful follows from its Kind:
// d for Double, f for Float, i for the signed integers, u for the unsigned
// ones, p for every pointer.
struct Value {
    double d = 0.0;
    float f = 0.0f;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    const void *p = nullptr;
};

template <typename T>
T from_value(const Value &v) {
    if constexpr (std::is_same_v<T, double>) {
        return v.d;
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<T>(const_cast<void *>(v.p));
    } else if constexpr (std::is_signed_v<T>) {
        return static_cast<T>(v.i);
    } else {
        return static_cast<T>(v.u);
    }
}

template <typename T>
Value to_value(T r) {
    Value v;
    if constexpr (std::is_same_v<T, double>) {
        v.d = r;
    } else if constexpr (std::is_same_v<T, float>) {
        v.f = r;
    } else if constexpr (std::is_pointer_v<T>) {
        v.p = r;
    } else if constexpr (std::is_signed_v<T>) {
        v.i = r;
    } else {
        v.u = r;
    }
    return v;
}

template <typename Fn>
struct Signature;
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
    static constexpr std::size_t arity = sizeof...(A);
    static constexpr Kind result = KindOf<R>::value;
    static constexpr Kind args[sizeof...(A) + 1] = {KindOf<A>::value..., Kind::Void};
};

template <typename R, typename... A, std::size_t... I>
Value call_with(R (*fn)(A...), const Value *args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        fn(from_value<A>(args[I])...);
        (void)args;
        return Value{};
    } else {
        return to_value<R>(fn(from_value<A>(args[I])...));
    }
}

template <auto Fn>
Value invoke(const Value *args) {
    return call_with(Fn, args, std::make_index_sequence<Signature<decltype(Fn)>::arity>{});
}

// Number of entries of a parameter text.
constexpr std::size_t count_params(std::string_view text) {
    std::size_t n = 0;
    bool any = false;
    for (char c : text) {
        if (c == ',') {
            ++n;
        } else if (c != ' ') {
            any = true;
        }
    }
    return any ? n + 1 : 0;
}

enum class Family : std::uint8_t {
    Numeric,  // comparisons, elementary functions, roundings, conversions, decimals
    Plane,    // vectors, angles, lines, arcs, widening, rays, circles
    Segment,  // segment records, intersection of segments, subtraction
    Space,    // axes, planes, transforms, units, roots, self-test
};

struct Export {
    const char *name;
    Family family;
    bool result_vantbool;
    Kind result;
    std::size_t arity;
    const Kind *args;
    const char *params;
    Value (*call)(const Value *);
    const void *address;
};

template <auto Fn, std::size_t Names>
constexpr Export make_export(const char *name, Family family, bool result_vantbool,
                             const char *params) {
    using S = Signature<decltype(Fn)>;
    static_assert(Names == S::arity, "the parameter text must name every parameter");
    return Export{name, family, result_vantbool, S::result, S::arity, S::args, params,
                  &invoke<Fn>, reinterpret_cast<const void *>(Fn)};
}

// One parameter, as read from the parameter text.
struct Param {
    std::string name;
    Kind kind = Kind::Void;
    bool vantbool = false;
    bool inout = false;
    bool nullable = false;   // opt
    bool pair = false;       // null together with the next parameter
    bool cuts = false;       // the call computes this record's cuts
    bool label = false;      // the caller's label, carried by the reports
    bool line = false;       // the caller's line, carried by the reports
    int partner = -1;        // for the second of a pair: index of the first
    int count = -1;          // index of the count parameter of an array, or -1
};

// Reads the parameter text of e; on a malformed text returns false and sets
// error.
bool parse_params(const Export &e, std::vector<Param> &out, std::string &error);

// "double", "vantbool", "int32_t", ... as the C type of a parameter or result.
const char *kind_name(Kind k, bool vantbool);

// The whole signature, e.g. "double mt_distancia(double x1, double y1, ...)".
std::string signature(const Export &e);

}  // namespace vvx
