// Fixed-point numbers of N 32-bit words for the accurate fallbacks: a two's
// complement integer Z of 32N bits, standing for Z * 2^-(32(N-1)), so 32 bits
// of integer part (signed) and 32(N-1) of fraction.  Every operation is exact
// or truncates below the last fractional bit, as each one says; the caller
// keeps its values inside the integer part's range.  Slow and simple: only
// the rare inputs that the fast paths cannot round run through it.
#pragma once

#include <cstdint>

#include "mates/dd.h"

namespace vv::mates {

template <int N>
struct Fijo {
    static_assert(N >= 2);
    static constexpr int kBitsFraccion = 32 * (N - 1);

    // w[0] least significant, w[N-1] the integer part.
    std::uint32_t w[static_cast<unsigned>(N)] = {};

    static Fijo de_entero(std::int32_t n) {
        Fijo r;
        r.w[N - 1] = static_cast<std::uint32_t>(n);
        return r;
    }

    // k units of the last fractional bit.
    static Fijo ulps(std::uint32_t k) {
        Fijo r;
        r.w[0] = k;
        return r;
    }

    // x exactly when |x| < 2^31 and x is a multiple of 2^-kBitsFraccion;
    // bits below the last fractional one are dropped (toward zero).  x must
    // be finite.
    static Fijo de_double(double x) {
        const auto [m, e] = partes(x);
        Fijo r;
        const int s = e + kBitsFraccion;  // position of m's bit 0
        for (int b = 0; b < 53; ++b) {
            if (((m >> b) & 1u) == 0) continue;
            const int p = b + s;
            if (p < 0 || p >= 32 * N) continue;
            r.w[p / 32] |= 1u << (p % 32);
        }
        return (bits(x) >> 63) != 0 ? -r : r;
    }

    bool negativo() const { return (w[N - 1] >> 31) != 0; }

    bool es_cero() const {
        for (int i = 0; i < N; ++i)
            if (w[i] != 0) return false;
        return true;
    }

    Fijo operator-() const {
        Fijo r;
        std::uint64_t acarreo = 1;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(~w[i]) + acarreo;
            r.w[i] = static_cast<std::uint32_t>(t);
            acarreo = t >> 32;
        }
        return r;
    }

    Fijo operator+(const Fijo &o) const {
        Fijo r;
        std::uint64_t acarreo = 0;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(w[i]) + o.w[i] + acarreo;
            r.w[i] = static_cast<std::uint32_t>(t);
            acarreo = t >> 32;
        }
        return r;
    }

    Fijo operator-(const Fijo &o) const { return *this + -o; }

    Fijo abs() const { return negativo() ? -*this : *this; }

    // The product, its magnitude truncated below the last fractional bit.
    Fijo operator*(const Fijo &o) const {
        const Fijo a = abs();
        const Fijo b = o.abs();
        std::uint32_t p[static_cast<unsigned>(2 * N)] = {};
        for (int i = 0; i < N; ++i) {
            std::uint64_t acarreo = 0;
            for (int j = 0; j < N; ++j) {
                const std::uint64_t t =
                    static_cast<std::uint64_t>(a.w[i]) * b.w[j] + p[i + j] + acarreo;
                p[i + j] = static_cast<std::uint32_t>(t);
                acarreo = t >> 32;
            }
            p[i + N] = static_cast<std::uint32_t>(acarreo);
        }
        Fijo r;
        for (int i = 0; i < N; ++i) r.w[i] = p[i + N - 1];
        return negativo() != o.negativo() ? -r : r;
    }

    // The product by a whole number, exact while it stays in range.
    Fijo por(std::uint32_t k) const {
        const Fijo a = abs();
        Fijo r;
        std::uint64_t acarreo = 0;
        for (int i = 0; i < N; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(a.w[i]) * k + acarreo;
            r.w[i] = static_cast<std::uint32_t>(t);
            acarreo = t >> 32;
        }
        return negativo() ? -r : r;
    }

    // The quotient by a whole number k > 0, its magnitude truncated.
    Fijo entre(std::uint32_t k) const {
        const Fijo a = abs();
        Fijo r;
        std::uint64_t resto = 0;
        for (int i = N - 1; i >= 0; --i) {
            const std::uint64_t t = (resto << 32) | a.w[i];
            r.w[i] = static_cast<std::uint32_t>(t / k);
            resto = t % k;
        }
        return negativo() ? -r : r;
    }

    // The value times 2^k: exact for k > 0 while it stays in range; for
    // k < 0 the bits shifted out are dropped (toward minus infinity).
    Fijo desplaza(int k) const {
        // Word j of this, zeros below the number and its sign above it.
        const std::uint32_t relleno = negativo() ? 0xffffffffu : 0u;
        auto palabra = [&](int j) -> std::uint32_t { return j < 0 ? 0u : j >= N ? relleno : w[j]; };
        const int d = k >= 0 ? k : -k;
        const int q = d / 32;
        const int b = d % 32;
        Fijo r;
        for (int i = 0; i < N; ++i) {
            if (k >= 0)
                r.w[i] = b == 0 ? palabra(i - q) : (palabra(i - q) << b) | (palabra(i - q - 1) >> (32 - b));
            else
                r.w[i] = b == 0 ? palabra(i + q) : (palabra(i + q) >> b) | (palabra(i + q + 1) << (32 - b));
        }
        return r;
    }

    // -1, 0 or 1 as this is below, equal to or above o.
    int compara(const Fijo &o) const {
        if (negativo() != o.negativo()) return negativo() ? -1 : 1;
        for (int i = N - 1; i >= 0; --i)
            if (w[i] != o.w[i]) return w[i] < o.w[i] ? -1 : 1;
        return 0;
    }

    // The value times 2^e2, correctly rounded to the nearest double (ties to
    // even), subnormals and overflow included.  Zero gives +0.
    double a_double(int e2 = 0) const {
        const Fijo a = abs();
        int p = 32 * N - 1;
        while (p >= 0 && ((a.w[p / 32] >> (p % 32)) & 1u) == 0) --p;
        if (p < 0) return 0.0;
        const std::uint64_t signo = negativo() ? 1ull << 63 : 0;
        const int e = p + e2 - kBitsFraccion;  // exponent of the leading bit
        if (e > 1023) return de_bits(signo | 0x7ff0000000000000ull);
        const int k = e >= -1022 ? 53 : e + 1075;  // bits the result keeps
        const int bajo = p - k + 1;                // lowest kept bit
        auto bit = [&a](int i) -> std::uint64_t {
            return i < 0 || i >= 32 * N ? 0 : (a.w[i / 32] >> (i % 32)) & 1u;
        };
        std::uint64_t q = 0;
        for (int i = p; i >= bajo; --i) q = (q << 1) | bit(i);
        const std::uint64_t redondeo = bit(bajo - 1);
        bool resto = false;
        for (int i = bajo - 2; i >= 0 && !resto; --i) resto = bit(i) != 0;
        if (redondeo != 0 && (resto || (q & 1u) != 0)) ++q;
        if (e < -1022) return de_bits(signo | q);  // q in units of 2^-1074
        int ee = e;
        if (q == 1ull << 53) {
            q >>= 1;
            ++ee;
        }
        if (ee > 1023) return de_bits(signo | 0x7ff0000000000000ull);
        return de_bits(signo | (static_cast<std::uint64_t>(ee + 1023) << 52) |
                       (q & 0xfffffffffffffull));
    }
};

}  // namespace vv::mates
