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

TEST(FramesOffTheOrigin, ThreePointsAreTheStepsOfTheirDefinition) {
    // X = P2 - P1 and w = P3 - P1 made unit vectors, Z = X x w and Y = Z x X
    // made unit vectors, bit for bit.  w's squares sum to different values
    // taken in another order.
    const double o[3] = {1.5, -2, 4}, px[3] = {4.5, 2, 4}, py[3] = {-3.6, -3.4, -4.5};
    double x[3], y[3], z[3];
    mt_calcular_ejes_3D_dados_3_puntos(o[0], o[1], o[2], px[0], px[1], px[2], py[0], py[1], py[2],
                                       &x[0], &x[1], &x[2], &y[0], &y[1], &y[2], &z[0], &z[1],
                                       &z[2]);
    double X[3] = {px[0] - o[0], px[1] - o[1], px[2] - o[2]};
    double w[3] = {py[0] - o[0], py[1] - o[1], py[2] - o[2]};
    mt_pasar_a_unitario_3D(&X[0], &X[1], &X[2]);
    mt_pasar_a_unitario_3D(&w[0], &w[1], &w[2]);
    double Z[3], Y[3];
    mt_producto_vectorial(X[0], X[1], X[2], w[0], w[1], w[2], &Z[0], &Z[1], &Z[2]);
    mt_pasar_a_unitario_3D(&Z[0], &Z[1], &Z[2]);
    mt_producto_vectorial(Z[0], Z[1], Z[2], X[0], X[1], X[2], &Y[0], &Y[1], &Y[2]);
    mt_pasar_a_unitario_3D(&Y[0], &Y[1], &Y[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(x[i], X[i]) << i;
        EXPECT_EQ(y[i], Y[i]) << i;
        EXPECT_EQ(z[i], Z[i]) << i;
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
