// The arbitrary-axis frame: each null output alone, and the frame as the
// library's own cross product and unit vector give it, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/azar.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;

TEST(ArbitraryAxisFrame, EachNullOutputAloneIsReportedAndTheOthersWritten) {
    static const char *const kTextos[6] = {"(Ux) != NULL", "(Uy) != NULL", "(Uz) != NULL",
                                           "(Vx) != NULL", "(Vy) != NULL", "(Vz) != NULL"};
    // N off the axes: U = z x N made unit is (-0.8, 0.6, 0).
    const double esperado[6] = {-0.8, 0.6, 0., -0.6 * 0.6, -0.6 * 0.8, 0.8};
    for (int nulo = 0; nulo < 6; ++nulo) {
        double o[6] = {-7, -7, -7, -7, -7, -7};
        double *p[6];
        for (int i = 0; i < 6; ++i) p[i] = i == nulo ? nullptr : &o[i];
        vovavavi_calcula_matriz_transformacion_autocad(0.48, 0.64, 0.6, p[0], p[1], p[2], p[3],
                                                       p[4], p[5]);
        EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]}) << nulo;
        for (int i = 0; i < 6; ++i) {
            if (i == nulo)
                EXPECT_EQ(o[i], -7) << nulo;
            else
                EXPECT_NEAR(o[i], esperado[i], 1e-15) << nulo << ", output " << i;
        }
    }
}

TEST(ArbitraryAxisFrame, IsTheUnitCrossProductsOfTheLibrary) {
    const double normales[][3] = {{0.3, -0.7, 0.648074069840786},   {-0.9, 0.2, 0.387298334620742},
                                  {0.01, 0.012, 0.999878},         {0.123, 0.456, -0.789},
                                  {-0.577, 0.577, 0.577},           {0.6, 0.8, 1e-3}};
    for (const auto &n : normales) {
        SCOPED_TRACE(::testing::Message() << n[0] << ", " << n[1] << ", " << n[2]);
        const bool eje_y = std::fabs(n[0]) < 0.015625 && std::fabs(n[1]) < 0.015625;
        double u[3], v[3];
        mt_producto_vectorial(0, eje_y ? 1 : 0, eje_y ? 0 : 1, n[0], n[1], n[2], &u[0], &u[1], &u[2]);
        mt_pasar_a_unitario_3D(&u[0], &u[1], &u[2]);
        mt_producto_vectorial(n[0], n[1], n[2], u[0], u[1], u[2], &v[0], &v[1], &v[2]);
        mt_pasar_a_unitario_3D(&v[0], &v[1], &v[2]);
        double o[6];
        vovavavi_calcula_matriz_transformacion_autocad(n[0], n[1], n[2], &o[0], &o[1], &o[2], &o[3],
                                                       &o[4], &o[5]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(o[i], u[i]) << "U " << i;
            EXPECT_EQ(o[3 + i], v[i]) << "V " << i;
        }
        EXPECT_EQ(vvtest::take_texts(), Texts{});
    }
}

TEST(AxesAlongALocalX, WithTheWorldZKeptTheLocalXIsHorizontal) {
    // u = (0.48, 0.64, 0.6): local y = z x u made unit = (-0.8, 0.6, 0);
    // with the switch on, local z is the world z and local x = y x z.
    double o[9];
    mt_calcular_ejes_segun_vector_x_local(0.48, 0.64, 0.6, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5],
                                          &o[6], &o[7], &o[8], CIERTO);
    const double esperado[9] = {0.6, 0.8, 0, -0.8, 0.6, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(o[i], esperado[i], 1e-15) << i;
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PerpendicularVectors, EachMissingOutputOfATripleIsReported) {
    const std::string t2 = "(x2!=NULL) && (y2!=NULL) && (z2!=NULL)";
    const std::string t3 = "(x3!=NULL) && (y3!=NULL) && (z3!=NULL)";
    for (int nulo = 0; nulo < 6; ++nulo) {
        double o[6] = {-7, -7, -7, -7, -7, -7};
        double *p[6];
        for (int i = 0; i < 6; ++i) p[i] = i == nulo ? nullptr : &o[i];
        mt_obtener_vectores_perpendiculares(0.48, 0.64, 0.6, p[0], p[1], p[2], p[3], p[4], p[5]);
        EXPECT_EQ(vvtest::take_texts(), Texts{nulo < 3 ? t2 : t3}) << nulo;
    }
}

TEST(PerpendicularVectors, AreTheUnitCrossProductOfTheAuxiliaryVectorAndItself) {
    // v off the axes, up or down: w = (-x, -y, (x x + y y) / z) for z > 0 and
    // (x, y, -(x x + y y) / z) below; A = w x v and B = w, each made unit by
    // the library's own steps, bit for bit.
    Azar az(5);
    for (int n = 0; n < 64; ++n) {
        double v[3] = {az.entre(-1., 1.), az.entre(-1., 1.), az.entre(0.05, 1.) * az.signo()};
        mt_pasar_a_unitario_3D(&v[0], &v[1], &v[2]);
        const double h = v[0] * v[0] + v[1] * v[1];
        double w[3] = {v[0], v[1], -h / v[2]};
        if (v[2] >= 0.) w[0] = -v[0], w[1] = -v[1], w[2] = h / v[2];
        double a[3];
        mt_producto_vectorial(w[0], w[1], w[2], v[0], v[1], v[2], &a[0], &a[1], &a[2]);
        mt_pasar_a_unitario_3D(&a[0], &a[1], &a[2]);
        mt_pasar_a_unitario_3D(&w[0], &w[1], &w[2]);
        double o[6];
        mt_obtener_vectores_perpendiculares(v[0], v[1], v[2], &o[0], &o[1], &o[2], &o[3], &o[4], &o[5]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(o[i], a[i]) << n << ", A " << i;
            EXPECT_EQ(o[3 + i], w[i]) << n << ", B " << i;
        }
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

// The frames of nine outputs: each null output alone gives its own text.
TEST(NineOutputFrames, EachNullOutputAloneIsTheOneReported) {
    static const char *const kTextos[9] = {"(x1) != NULL", "(y1) != NULL", "(z1) != NULL",
                                           "(x2) != NULL", "(y2) != NULL", "(z2) != NULL",
                                           "(x3) != NULL", "(y3) != NULL", "(z3) != NULL"};
    for (int nulo = 0; nulo < 9; ++nulo) {
        double o[9];
        double *p[9];
        for (int i = 0; i < 9; ++i) p[i] = i == nulo ? nullptr : &o[i];
        mt_calcular_ejes_3D_dados_3_puntos(1, 2, 3, 4, 6, 3, 1, 2, 5, p[0], p[1], p[2], p[3], p[4],
                                           p[5], p[6], p[7], p[8]);
        EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]}) << "three points, " << nulo;
        mt_calcular_ejes_segun_vector_x_local(0.6, 0., 0.8, p[0], p[1], p[2], p[3], p[4], p[5],
                                              p[6], p[7], p[8], FALSO);
        EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]}) << "local x, " << nulo;
    }
}

}  // namespace
