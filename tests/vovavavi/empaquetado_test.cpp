// The packed helpers give the scalar results bit for bit: the floor without
// a call against std::floor (in every rounding mode), and the rounding of two
// coordinates at once against the library's own prec_redondea_decimales.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "../../src/vovavavi/empaquetado.h"
#include "vovavavi.h"

namespace {

uint64_t bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

std::vector<double> valores_de_borde() {
    const double inf = std::numeric_limits<double>::infinity();
    const double p52 = 4503599627370496.;  // 2^52
    std::vector<double> v = {0.,       -0.,        0.5,         -0.5,       0.49999999999999994,
                             1.,       -1.,        1.5,         -1.5,       2.5,
                             -2.5,     1e-320,     -1e-320,     1e-300,     -1e-300,
                             p52 - 1., -(p52 - 1.), p52 - 0.5,  -(p52 - 0.5), p52,
                             -p52,     p52 + 1.,   -(p52 + 1.), 2. * p52,   -2. * p52,
                             1e300,    -1e300,     inf,         -inf,       123456789.75,
                             -123456789.75};
    // Every value next to an integer, from both sides.
    for (double k : {1., 3., 1e8, 12345678901234., -1., -3., -1e8, -12345678901234.}) {
        v.push_back(std::nextafter(k, -inf));
        v.push_back(std::nextafter(k, inf));
    }
    return v;
}

TEST(Empaquetado, FloorIsStdFloorInEveryRoundingMode) {
    // Through a pointer, so that the compiler cannot inline its own floor.
    double (*volatile suelo)(double) = std::floor;
    const std::vector<double> v = valores_de_borde();
    for (int modo : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(modo), 0);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double a = v[i], b = v[(i * 7 + 3) % v.size()];
            double fa, fb;
            i_suelo2(a, b, fa, fb);
            EXPECT_EQ(bits(fa), bits(suelo(a))) << a << " in mode " << modo;
            EXPECT_EQ(bits(fb), bits(suelo(b))) << b << " in mode " << modo;
        }
    }
    std::fesetround(FE_TONEAREST);
    double f0, f1;
    i_suelo2(std::numeric_limits<double>::quiet_NaN(), 2.75, f0, f1);
    EXPECT_TRUE(std::isnan(f0));
    EXPECT_EQ(f1, 2.);
}

TEST(Empaquetado, RoundingOfTwoIsTheExport) {
    std::vector<double> v = valores_de_borde();
    for (double x : {0.123456785, -0.123456785, 5.000000005, -5.000000005, 99.999999995,
                     1234567.891234565, -7.5e-9, 7.5e-9, 4.9999999e-9, -4.9999999e-9,
                     2.4999995, -2.4999995})  // a half less 5e-7: its margin of 1e-7 decides
        v.push_back(x);
    for (double prec : {1e-8, 0.01, 1., 1e-3}) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            const double a = v[i], b = v[(i * 5 + 1) % v.size()];
            double ra, rb;
            i_redondea_decimales2(a, b, prec, ra, rb);
            const double ea = prec_redondea_decimales(a, prec), eb = prec_redondea_decimales(b, prec);
            if (std::isnan(ea)) {
                EXPECT_TRUE(std::isnan(ra)) << a;
            } else {
                EXPECT_EQ(bits(ra), bits(ea)) << a << " at " << prec;
            }
            if (std::isnan(eb)) {
                EXPECT_TRUE(std::isnan(rb)) << b;
            } else {
                EXPECT_EQ(bits(rb), bits(eb)) << b << " at " << prec;
            }
        }
    }
}

}  // namespace
