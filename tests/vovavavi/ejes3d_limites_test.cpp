// Frames from points away from the origin, and the test of the last axis.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

TEST(FramesOffTheOrigin, ThreePointsWithAnOriginAwayFromZero) {
    // X along (3, 4, 0), the third point straight above the origin.
    double x[3], y[3], z[3];
    mt_calcular_ejes_3D_dados_3_puntos(1, 2, 3, 4, 6, 3, 1, 2, 5, &x[0], &x[1], &x[2], &y[0], &y[1],
                                       &y[2], &z[0], &z[1], &z[2]);
    const double ex[3] = {0.6, 0.8, 0}, ey[3] = {0, 0, 1}, ez[3] = {0.8, -0.6, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-15) << "x" << i;
        EXPECT_NEAR(y[i], ey[i], 1e-15) << "y" << i;
        EXPECT_NEAR(z[i], ez[i], 1e-15) << "z" << i;
    }
    // The third point off to the side in y and z: the plane xz turned.
    mt_calcular_ejes_3D_dados_3_puntos(-2, 5, 7, -2, 5, 9, -2, 8, 7, &x[0], &x[1], &x[2], &y[0],
                                       &y[1], &y[2], &z[0], &z[1], &z[2]);
    const double fx[3] = {0, 0, 1}, fy[3] = {0, 1, 0}, fz[3] = {-1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(x[i], fx[i], 1e-15) << "x" << i;
        EXPECT_NEAR(y[i], fy[i], 1e-15) << "y" << i;
        EXPECT_NEAR(z[i], fz[i], 1e-15) << "z" << i;
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(FramesOffTheOrigin, TheLastAxisIsTestedOnItsOwnModulus) {
    // u is nearly vertical, so Y = (1, 0, 0) and Z = u x Y = (0, uz, 0):
    // |u| is within 5e-5 of 1, |Z| = uz is not.
    const double ux = 4e-5, uz = 1 - 5.00004e-5;
    double x[3], y[3], z[3];
    mt_calcular_ejes_segun_vector_x_local(ux, 0, uz, &x[0], &x[1], &x[2], &y[0], &y[1], &y[2], &z[0],
                                          &z[1], &z[2], 0);
    EXPECT_EQ(vvtest::take_texts(vvtest::kVovavavi), Texts{"SON_IGUALES(modulo, 1.)"});
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(z[1], uz);
}

}  // namespace
