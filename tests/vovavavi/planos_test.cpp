// Planes, lines in space, collinearity and the parallelism tests of unit
// vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/azar.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

using Texts = std::vector<std::string>;
const std::string kUnit3D = "ABS((Ux * Ux + Uy * Uy + Uz * Uz) - 1.) < 1e-6";
const std::string kUnit2D = "ABS((Ux * Ux + Uy * Uy) - 1.) < 1e-6";
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reports of this module only (the foundation may add its own for NaN).
Texts vovavavi_texts() { return vvtest::take_texts(vvtest::kVovavavi); }

struct P3 {
    double x, y, z = 0;  // a plane vector leaves z out
};

// ---- unit-length check of a normal ------------------------------------------

TEST(VectorUnitario3D, ReportsFromOneMillionthOfSquaredLength) {
    struct Case {
        P3 n;
        bool reports;
    };
    const Case cases[] = {
        {{1, 0, 0}, false},
        {{0.6, 0, 0.8}, false},
        {{1.0000004, 0, 0}, false},   // e = 8e-7
        {{0.9999996, 0, 0}, false},   // e = -8e-7
        {{1.000001, 0, 0}, true},     // e = 2e-6
        {{0, 0, 0.999999}, true},     // e = -2e-6
        {{0, 0, 0}, true},
        {{kNaN, 0, 0}, false},  // reported only when |e| >= 1e-6
        {{0, std::numeric_limits<double>::infinity(), 0}, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "(" << k.n.x << ", " << k.n.y << ", " << k.n.z << ")");
        // The signed distance checks its normal and returns the plain value.
        const double d = mt_distancia_con_signo_punto_a_plano(2, 3, 4, k.n.x, k.n.y, k.n.z, -1);
        const double want = 2 * k.n.x + 3 * k.n.y + 4 * k.n.z + -1;
        if (std::isnan(want)) {
            EXPECT_TRUE(std::isnan(d));
        } else {
            EXPECT_EQ(d, want);
        }
        const auto reports = vvtest::take_reports();
        ASSERT_EQ(reports.size(), k.reports ? 1u : 0u);
        if (k.reports) {
            EXPECT_EQ(reports[0].text, kUnit3D);
            EXPECT_EQ(reports[0].label, vvtest::kVovavavi);
            EXPECT_GT(reports[0].line, 0);
        }
    }
}

// ---- planes ------------------------------------------------------------------

TEST(PlanoDefinidoPor3Puntos, OrientationFollowsThePoints) {
    struct Case {
        P3 p1, p2, p3;
        double a, b, c, d;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0, 1, 0},
        {{0, 0, 5}, {0, 1, 5}, {1, 0, 5}, 0, 0, -1, 5},
        {{2, 0, 0}, {2, 3, 0}, {2, 0, 7}, 1, 0, 0, -2},
        {{0, 0, 1}, {1, 0, 1}, {0, 1, 2}, 0, -1 / std::sqrt(2.), 1 / std::sqrt(2.),
         -1 / std::sqrt(2.)},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "P3 (" << k.p3.x << ", " << k.p3.y << ", " << k.p3.z
                                        << ")");
        double a, b, c, d;
        mt_plano_definido_por_3_puntos(k.p1.x, k.p1.y, k.p1.z, k.p2.x, k.p2.y, k.p2.z, k.p3.x,
                                       k.p3.y, k.p3.z, &a, &b, &c, &d);
        EXPECT_NEAR(a, k.a, 1e-15);
        EXPECT_NEAR(b, k.b, 1e-15);
        EXPECT_NEAR(c, k.c, 1e-15);
        EXPECT_NEAR(d, k.d, 1e-15);
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
}

TEST(PlanoDefinidoPor3Puntos, CollinearPointsGiveNaN) {
    double a, b, c, d;
    mt_plano_definido_por_3_puntos(0, 0, 0, 1, 1, 1, 2, 2, 2, &a, &b, &c, &d);
    const Texts texts = vovavavi_texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "modulo > .0000000000000001");
    EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c) && std::isnan(d));
}

TEST(PlanoDefinidoPor3Puntos, NullOutputsAreReportedAndSkipped) {
    double a = 9, d = 9;
    mt_plano_definido_por_3_puntos(0, 0, 3, 1, 0, 3, 0, 1, 3, &a, nullptr, nullptr, &d);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(B) != NULL", "(C) != NULL"}));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(d, -3);
}

TEST(ParametrosD, PlaneThroughPointAndParallelPlane) {
    EXPECT_EQ(mt_D_plano_posicionado_en_coordenada(0, 0, 1, 4, 5, 3), -3);
    EXPECT_EQ(mt_D_plano_posicionado_en_coordenada(0.6, 0.8, 0, 10, 5, 99), -10);
    // z = 1 moved 2 along +z is z = 3; along a slanted U the normal share.
    EXPECT_EQ(vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(0, 0, 1, -1, 0, 0,
                                                                               1, 2),
              -3);
    EXPECT_EQ(vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(0, 0, 1, -1, 0.6,
                                                                               0, -0.8, 5),
              3);
    // Normal (0.6, 0.8, 0) and U along +x: only the x share, 0.6 * 4, counts.
    EXPECT_DOUBLE_EQ(vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(
                         0.6, 0.8, 0, -10, 1, 0, 0, 4),
                     -12.4);
    EXPECT_TRUE(vvtest::take_texts().empty());

    // Both vectors are checked, normal first, and the value is still computed.
    EXPECT_EQ(vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(0, 0, 2, -1, 3, 0,
                                                                               0, 2),
              -1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{kUnit3D, kUnit3D}));
}

TEST(PlaneThroughThreePointsOffTheAxes, EachNullCoefficientAloneIsReported) {
    // (1, 2, 3), (2, 2, 3), (1, 3, 3): the plane z = 3, A x + B y + C z + D = 0.
    static const char *const kTextos[4] = {"(A) != NULL", "(B) != NULL", "(C) != NULL", "(D) != NULL"};
    for (int nulo = 0; nulo < 4; ++nulo) {
        double o[4] = {-7, -7, -7, -7};
        double *p[4];
        for (int i = 0; i < 4; ++i) p[i] = i == nulo ? nullptr : &o[i];
        mt_plano_definido_por_3_puntos(1, 2, 3, 2, 2, 3, 1, 3, 3, p[0], p[1], p[2], p[3]);
        EXPECT_EQ(vvtest::take_texts(), Texts{kTextos[nulo]}) << nulo;
        const double esperado[4] = {0, 0, 1, -3};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(o[i], i == nulo ? -7. : esperado[i]) << nulo << ", " << i;
    }
}

TEST(PlaneThroughThreePointsOffTheAxes, IsTheUnitCrossProductOfTheLibrary) {
    // Points anywhere in a box off the origin.
    Azar az(16);
    for (int n = 0; n < 64; ++n) {
        double q[9];
        for (double &v : q) v = az.entre(-10., 10.);
        double a = 0, b = 0, c = 0;
        mt_producto_vectorial(q[3] - q[0], q[4] - q[1], q[5] - q[2], q[6] - q[0], q[7] - q[1], q[8] - q[2],
                              &a, &b, &c);
        mt_pasar_a_unitario_3D(&a, &b, &c);
        double A = 0, B = 0, C = 0, D = 0;
        mt_plano_definido_por_3_puntos(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], &A, &B, &C, &D);
        EXPECT_EQ(A, a);
        EXPECT_EQ(B, b);
        EXPECT_EQ(C, c);
        EXPECT_EQ(D, mt_D_plano_posicionado_en_coordenada(a, b, c, q[0], q[1], q[2]));
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

// ---- line and plane ----------------------------------------------------------

TEST(InterseccionRectaConPlano, MeetsOrIsParallel) {
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(0, 0, 0, 1, 0, 0, 0, 0, 1, -2, &x, &y, &z),
              FALSO);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(z, 7);

    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(0, 0, 0, 0, 0, 1, 0, 0, 1, -2, &x, &y, &z),
              CIERTO);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 2);

    // Up from (1, 2, 3) to the plane z = 5.
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 2, 3, 0, 0, 1, 0, 0, 1, -5, &x, &y, &z),
              CIERTO);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 5);

    // A null output is reported; the others are still written.
    x = y = z = 7;
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 2, 3, 0, 0, 1, 0, 0, 1, -5, nullptr, &y,
                                                     &z),
              CIERTO);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(x_punto_de_corte_si_existe) != NULL"}));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 5);

    // Backwards along a slanted line: plane x + y = 4 from (5, 5, 1).
    const double r = 1 / std::sqrt(2.);
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(5, 5, 1, r, r, 0, r, r, 0, -4 * r, &x, &y, &z),
              CIERTO);
    EXPECT_NEAR(x, 2, 1e-14);
    EXPECT_NEAR(y, 2, 1e-14);
    EXPECT_EQ(z, 1);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(InterseccionRectaConPlano, ParallelThresholdAndNaN) {
    struct Case {
        double a;  // normal (a, 0, 1) against the direction (1, 0, 0)
        vantbool existe;
    };
    const Case cases[] = {
        {1e-9, CIERTO},
        {std::nextafter(1e-9, 0.), FALSO},
        {-1e-9, CIERTO},
        {0, FALSO},
        {kNaN, FALSO},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.a);
        double x = 7, y = 7, z = 7;
        EXPECT_EQ(mt_existe_interseccion_recta_con_plano(0, 0, 0, 1, 0, 0, k.a, 0, 1, 0, &x, &y, &z),
                  k.existe);
        if (k.existe == FALSO) {
            EXPECT_EQ(x, 7);
            EXPECT_EQ(y, 7);
            EXPECT_EQ(z, 7);
        }
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
}

TEST(InterseccionRectaConPlano, ChecksPointersAndDirection) {
    double x = 7, z = 7;
    EXPECT_EQ(mt_existe_interseccion_recta_con_plano(1, 2, 0, 0, 0, 2, 0, 0, 1, -4, &x, nullptr, &z),
              CIERTO);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(y_punto_de_corte_si_existe) != NULL", kUnit3D}));
    // The direction is used as passed: t = 2 along (0, 0, 2).
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 4);
}

TEST(CoordZRectaVertical, HeightAbovePlanPoint) {
    EXPECT_EQ(vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, 4, 0, 0, 1, -7), 7);
    EXPECT_EQ(vovavavi_coord_z_interseccion_recta_vertical_con_plano(1, 2, 1, 1, 1, -6), 3);
    EXPECT_EQ(vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, 4, 0, 0, 2, -14), 7);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(CoordZRectaVertical, VerticalPlaneIsReportedAndHasNoHeight) {
    EXPECT_TRUE(std::isnan(vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, 4, 1, 0, 0, -1)));
    EXPECT_EQ(vvtest::take_texts(), (Texts{"existe_interseccion == CIERTO"}));
}

TEST(OutputsInSpace, EachNullOutputAloneIsReportedAndTheOthersWritten) {
    struct Case {
        const char *name;
        void (*call)(double *, double *, double *);
        const char *textos[3];
        double esperado[3];
    } const cases[] = {
        {"direction of two points",
         [](double *a, double *b, double *c) { mt_vector_director_de_dos_puntos_3D(1, 2, 3, 1.48, 2.64, 3.6, a, b, c); },
         {"(Ux) != NULL", "(Uy) != NULL", "(Uz) != NULL"},
         {0.48, 0.64, 0.6}},
        {"line and plane",
         [](double *a, double *b, double *c) {
             mt_existe_interseccion_recta_con_plano(1, 2, 3, 0.48, 0.64, 0.6, 0, 0, 1, -9, a, b, c);
         },
         {"(x_punto_de_corte_si_existe) != NULL", "(y_punto_de_corte_si_existe) != NULL",
          "(z_punto_de_corte_si_existe) != NULL"},
         {1 + 0.48 * 10, 2 + 0.64 * 10, 9}},
    };
    for (const auto &k : cases) {
        for (int nulo = 0; nulo < 3; ++nulo) {
            double o[3] = {-7, -7, -7};
            double *p[3];
            for (int i = 0; i < 3; ++i) p[i] = i == nulo ? nullptr : &o[i];
            k.call(p[0], p[1], p[2]);
            EXPECT_EQ(vvtest::take_texts(), Texts{k.textos[nulo]}) << k.name << ", " << nulo;
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(o[i], i == nulo ? -7. : k.esperado[i], 1e-14) << k.name << ", " << nulo << ", " << i;
        }
    }
}

TEST(HeightAbovePointOfAPlane, ACutThatIsNotAboveThePointIsReported) {
    // A NaN or infinite step along the vertical leaves the cut off the point.
    const Texts kFuera{"fabs(Xo - x) < .0001 && fabs(Yo - y) < .0001"};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, -4, 1, 2, 3, nan)));
    EXPECT_EQ(vvtest::take_texts(), kFuera);
    EXPECT_EQ(vovavavi_coord_z_interseccion_recta_vertical_con_plano(3, inf, 1, 2, 3, 5), -inf);
    EXPECT_EQ(vvtest::take_texts(), kFuera);
}

// ---- two and three planes ------------------------------------------------------

TEST(InterseccionDosPlanos, LineOfTwoPlanes) {
    double x = 0, y = 0, z = 0, ux = 0, uy = 0, uz = 0;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_planos(0, 0, 1, -1, 1, 0, 0, -2, &x, &y, &z, &ux, &uy,
                                                      &uz),
              CIERTO);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 1);
    EXPECT_EQ(ux, 0);
    EXPECT_EQ(uy, 1);
    EXPECT_EQ(uz, 0);

    // x + y = 2 and z = 3 given with non-unit normals: the point nearest to
    // the origin and the first normal crossed with the second, made unit.
    EXPECT_EQ(mt_existe_interseccion_entre_dos_planos(1, 1, 0, -2, 0, 0, 2, -6, &x, &y, &z, &ux, &uy,
                                                      &uz),
              CIERTO);
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    EXPECT_NEAR(z, 3, 1e-15);
    EXPECT_NEAR(ux, 1 / std::sqrt(2.), 1e-15);
    EXPECT_NEAR(uy, -1 / std::sqrt(2.), 1e-15);
    EXPECT_EQ(uz, 0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(InterseccionDosPlanos, ParallelThresholdOnSquaredCross) {
    struct Case {
        double b2;  // normals (1, 0, 0) and (1, b2, 0): squared cross b2 * b2
        vantbool existe;
    };
    const Case cases[] = {
        {3e-5, FALSO},   // 9e-10
        {4e-5, CIERTO},  // 1.6e-9
        {0, FALSO},
        {kNaN, FALSO},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.b2);
        double v[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(mt_existe_interseccion_entre_dos_planos(1, 0, 0, 0, 1, k.b2, 0, -1, &v[0], &v[1],
                                                          &v[2], &v[3], &v[4], &v[5]),
                  k.existe);
        if (k.existe == FALSO) {
            for (double d : v) {
                EXPECT_EQ(d, 7);
            }
        }
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
}

TEST(InterseccionDosPlanos, NullOutputsAreReportedAndSkipped) {
    double x = 7, uz = 7;
    EXPECT_EQ(mt_existe_interseccion_entre_dos_planos(0, 0, 1, -1, 1, 0, 0, -2, &x, nullptr, nullptr,
                                                      nullptr, nullptr, &uz),
              CIERTO);
    EXPECT_EQ(vvtest::take_texts(),
              (Texts{"(Yo) != NULL", "(Zo) != NULL", "(Ux) != NULL", "(Uy) != NULL"}));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(uz, 0);
}

TEST(InterseccionTresPlanos, PointOrNone) {
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(mt_existe_interseccion_entre_tres_planos(1, 0, 0, -1, 0, 1, 0, -2, 0, 0, 1, -3, &x, &y,
                                                       &z),
              CIERTO);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);

    // The third normal need not be unit.
    EXPECT_EQ(mt_existe_interseccion_entre_tres_planos(1, 0, 0, -1, 0, 1, 0, -2, 0, 0, 4, -4, &x, &y,
                                                       &z),
              CIERTO);
    EXPECT_EQ(z, 1);
    EXPECT_TRUE(vvtest::take_texts().empty());

    x = y = z = 7;
    // First two parallel.
    EXPECT_EQ(mt_existe_interseccion_entre_tres_planos(1, 0, 0, -1, 1, 0, 0, -5, 0, 0, 1, -3, &x, &y,
                                                       &z),
              FALSO);
    // Third parallel to the line of the first two (the z axis direction).
    EXPECT_EQ(mt_existe_interseccion_entre_tres_planos(1, 0, 0, -1, 0, 1, 0, -2, 1, 1, 0, -9, &x, &y,
                                                       &z),
              FALSO);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(z, 7);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(LineOfTwoPlanesOffTheAxes, UnitDirectionAndThePointNearestTheOrigin) {
    // x = 1 and 0.6 x + 0.48 y + 0.64 z = 2: normals 37 degrees apart, so
    // their cross product (0, -0.64, 0.48) is 0.8 long.
    double x = 0, y = 0, z = 0, ux = 0, uy = 0, uz = 0;
    ASSERT_EQ(mt_existe_interseccion_entre_dos_planos(1, 0, 0, -1, 0.6, 0.48, 0.64, -2, &x, &y, &z,
                                                      &ux, &uy, &uz),
              CIERTO);
    EXPECT_NEAR(ux, 0., 1e-15);
    EXPECT_NEAR(uy, -0.8, 1e-15);
    EXPECT_NEAR(uz, 0.6, 1e-15);
    // On both planes, and across the line from the origin.
    EXPECT_NEAR(x - 1, 0., 1e-14);
    EXPECT_NEAR(0.6 * x + 0.48 * y + 0.64 * z - 2, 0., 1e-14);
    EXPECT_NEAR(x * ux + y * uy + z * uz, 0., 1e-14);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PointOfThreePlanesOffTheAxes, LiesOnEachPlane) {
    const double pl[3][4] = {{0.6, 0.48, 0.64, -2}, {0, 0.8, 0.6, -3}, {0.8, 0, 0.6, -1}};
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(mt_existe_interseccion_entre_tres_planos(pl[0][0], pl[0][1], pl[0][2], pl[0][3], pl[1][0],
                                                       pl[1][1], pl[1][2], pl[1][3], pl[2][0], pl[2][1],
                                                       pl[2][2], pl[2][3], &x, &y, &z),
              CIERTO);
    for (const auto &p : pl) EXPECT_NEAR(p[0] * x + p[1] * y + p[2] * z + p[3], 0., 1e-13);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

// ---- lines and points ----------------------------------------------------------

TEST(ProyectaPuntoSobreRecta3D, FootOfThePerpendicular) {
    struct Case {
        P3 p, p1, p2, foot;
    };
    const Case cases[] = {
        {{1, 1, 5}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},
        {{-3, 4, 0}, {0, 0, 0}, {2, 0, 0}, {-3, 0, 0}},  // beyond the segment
        {{0, 0, 0}, {1, 0, 0}, {1, 2, 2}, {1, 0, 0}},
        {{3, 3, 3}, {0, 0, 0}, {1, 1, 1}, {3, 3, 3}},
        {{2, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}},
        {{8, 6, 15}, {1, 2, 3}, {3, 5, 9}, {5, 8, 15}},  // off the origin on every axis, t = 2
    };
    for (const auto &k : cases) {
        double x, y, z;
        mt_proyecta_punto_sobre_recta_3D(k.p.x, k.p.y, k.p.z, k.p1.x, k.p1.y, k.p1.z, k.p2.x,
                                         k.p2.y, k.p2.z, &x, &y, &z);
        EXPECT_EQ(x, k.foot.x);
        EXPECT_EQ(y, k.foot.y);
        EXPECT_EQ(z, k.foot.z);
    }
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(ProyectaPuntoSobreRecta3D, CoincidentLinePoints) {
    double x, y, z;
    mt_proyecta_punto_sobre_recta_3D(5, 5, 5, 1, 1, 1, 1, 1, 1, &x, &y, &z);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"cuad_dist > 0."}));
    EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));
}

TEST(InterpolaXRecta3D, InterpolatesAndExtrapolates) {
    double y = 0, z = 0;
    mt_interpola_x_recta3D(0, 0, 0, 2, 4, 6, 1, &y, &z);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);
    mt_interpola_x_recta3D(0, 0, 0, 2, 4, 6, 3, &y, &z);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(z, 9);
    mt_interpola_x_recta3D(1, 5, 5, 3, 1, 5, 0, &y, &z);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(z, 5);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

TEST(InterpolaXRecta3D, PointsMustGoUpInX) {
    double y = 0, z = 0;
    mt_interpola_x_recta3D(4, 0, 0, 2, 4, 6, 3, &y, &z);  // still computed
    EXPECT_EQ(vvtest::take_texts(), (Texts{"x1 < x2"}));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 3);

    mt_interpola_x_recta3D(2, 0, 0, 2, 4, 6, 2, nullptr, &z);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(yc) != NULL", "x1 < x2"}));
    EXPECT_TRUE(std::isnan(z));  // 0 / 0
}

TEST(VectorDirector3D, UnitVectorBetweenPoints) {
    double ux, uy, uz;
    mt_vector_director_de_dos_puntos_3D(1, 1, 1, 1, 1, 3, &ux, &uy, &uz);
    EXPECT_EQ(ux, 0);
    EXPECT_EQ(uy, 0);
    EXPECT_EQ(uz, 1);
    mt_vector_director_de_dos_puntos_3D(1, 2, 3, -2, 6, 3, &ux, &uy, &uz);
    EXPECT_EQ(ux, -0.6);
    EXPECT_EQ(uy, 0.8);
    EXPECT_EQ(uz, 0);
    EXPECT_TRUE(vvtest::take_texts().empty());

    mt_vector_director_de_dos_puntos_3D(1, 2, 3, 1, 2, 3, &ux, nullptr, &uz);
    const Texts texts = vovavavi_texts();
    EXPECT_EQ(texts, (Texts{"(Uy) != NULL", "modulo > .0000000000000001"}));
    EXPECT_TRUE(std::isnan(ux) && std::isnan(uz));
}

TEST(DesplazaPunto3D, MovesAlongTheDirectionAsGiven) {
    double x = 1, y = 2, z = 3;
    mt_desplaza_punto_3D(&x, &y, &z, 0, 0, 1, 2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 5);
    mt_desplaza_punto_3D(&x, &y, &z, 1, 1, 0, -2);  // not unit: no check
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 5);
    EXPECT_TRUE(vvtest::take_texts().empty());

    mt_desplaza_punto_3D(&x, nullptr, &z, 1, 1, 1, 1);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(Yo) != NULL"}));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(z, 6);
}

TEST(TresPuntos3DEnLinea, Cases) {
    struct Case {
        P3 p1, p2, p3;
        vantbool en_linea;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, CIERTO},
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, FALSO},
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, CIERTO},     // back along the line
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, CIERTO},     // P3 = P1
        {{0, 0, 0}, {0, 0, 9e-6}, {5, 5, 0}, CIERTO},  // P1, P2 within 1e-5
        {{0, 0, 0}, {5, 5, 0}, {5, 5, 9e-6}, CIERTO},  // P2, P3 within 1e-5
        {{0, 0, 0}, {1, 0, 0}, {2, 0.004, 0}, CIERTO},  // 1 - cos ~ 8e-6
        {{0, 0, 0}, {1, 0, 0}, {2, 0.005, 0}, FALSO},   // 1 - cos ~ 1.25e-5
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "P2 (" << k.p2.x << ", " << k.p2.y << ", " << k.p2.z
                                        << ") P3 (" << k.p3.x << ", " << k.p3.y << ", " << k.p3.z
                                        << ")");
        EXPECT_EQ(mt_son_tres_puntos3D_en_linea(k.p1.x, k.p1.y, k.p1.z, k.p2.x, k.p2.y, k.p2.z,
                                                k.p3.x, k.p3.y, k.p3.z),
                  k.en_linea);
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
}

TEST(PuntoIntermedioEntreDos, Cases) {
    struct Case {
        P3 p3;  // between P1 (0, 0, 0) and P2 (2, 0, 0)?
        vantbool entre;
    };
    const Case cases[] = {
        {{1, 0, 0}, CIERTO},
        {{3, 0, 0}, FALSO},
        {{-1, 0, 0}, FALSO},
        {{0, 0, 0.000001}, CIERTO},  // within 1e-5 of P1
        {{2.000009, 0, 0}, CIERTO},  // within 1e-5 of P2
        {{2.00002, 0, 0}, FALSO},
        {{1, 1e-9, 0}, CIERTO},
        {{1, 1e-7, 0}, FALSO},
        {{1, 0, -1e-7}, FALSO},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << "P3 (" << k.p3.x << ", " << k.p3.y << ", " << k.p3.z
                                        << ")");
        EXPECT_EQ(mt_punto_intermedio_entre_dos(0, 0, 0, 2, 0, 0, k.p3.x, k.p3.y, k.p3.z), k.entre);
        EXPECT_TRUE(vvtest::take_texts().empty());
    }
}

TEST(PointMovedInSpace, EachNullOutputIsReportedAndTheOthersMove) {
    double x = 1, y = 2, z = 3;
    mt_desplaza_punto_3D(&x, &y, nullptr, 0.6, 0., 0.8, 5);
    EXPECT_EQ(x, 4.);
    EXPECT_EQ(y, 2.);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(Zo) != NULL"});
    mt_desplaza_punto_3D(nullptr, &y, &z, 0., 0.6, 0.8, 5);
    EXPECT_EQ(y, 5.);
    EXPECT_EQ(z, 7.);
    EXPECT_EQ(vvtest::take_texts(), Texts{"(Xo) != NULL"});
    mt_desplaza_punto_3D(nullptr, nullptr, nullptr, 0.6, 0., 0.8, 5);
    EXPECT_EQ(vvtest::take_texts(), (Texts{"(Xo) != NULL", "(Yo) != NULL", "(Zo) != NULL"}));
}

TEST(PointBetweenTwoInSpace, EachComponentOfBothSensesWithin1eMinus8) {
    // P1 (1, 2, 3) and P2 eleven units away along an axis; P3 one unit from
    // P1 (or P2) along it and off it by d across: P1 -> P3 turns by about d
    // and P2 -> P3 by d / 10 (or the other way round).  Within 1e-8 in each
    // component of both senses P3 is between.
    struct Case {
        const char *name;
        int eje, lado;  // axis of P1 -> P2, axis of the offset
        bool cerca_de_p1;
        double d;
        vantbool entre;
    } const cases[] = {
        {"y off, near P1", 0, 1, true, 5e-8, FALSO},   {"y off, near P2", 0, 1, false, 5e-8, FALSO},
        {"z off, near P1", 0, 2, true, 5e-8, FALSO},   {"z off, near P2", 0, 2, false, 5e-8, FALSO},
        {"x off, near P1", 1, 0, true, 5e-8, FALSO},   {"x off, near P2", 1, 0, false, 5e-8, FALSO},
        {"y off a little, near P1", 0, 1, true, 5e-9, CIERTO},
        {"x off a little, near P2", 1, 0, false, 5e-9, CIERTO},
    };
    for (const auto &k : cases) {
        double p1[3] = {1, 2, 3}, p2[3] = {1, 2, 3}, p3[3] = {1, 2, 3};
        p2[k.eje] += 11;
        p3[k.eje] += k.cerca_de_p1 ? 1 : 10;
        p3[k.lado] += k.d;
        EXPECT_EQ(mt_punto_intermedio_entre_dos(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], p3[0], p3[1],
                                                p3[2]),
                  k.entre)
            << k.name;
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PointBetweenTwoInSpace, AComponentOffByExactly1eMinus8IsNotWithin) {
    // P1 the origin, P2 two units along an axis, P3 at 0.5 or 1.5 along it
    // and 1e-8 / 2 across: P1 -> P3, or P2 -> P3, is 0.5 long in double, so
    // its unit vector is off by exactly the double 1e-8 in that component
    // (the other one by a third of that).  Each of the six bounds is strict.
    struct Case {
        const char *name;
        int eje, lado;  // axis of P1 -> P2, axis of the offset
        bool hacia_p1;  // P1 -> P3 is the short one (the check against P1 -> P2)
    } const cases[] = {
        {"x of P1 -> P3", 1, 0, true},  {"y of P1 -> P3", 2, 1, true},  {"z of P1 -> P3", 0, 2, true},
        {"x of P2 -> P3", 1, 0, false}, {"y of P2 -> P3", 2, 1, false}, {"z of P2 -> P3", 0, 2, false},
    };
    for (const auto &k : cases) {
        double p2[3] = {0, 0, 0}, p3[3] = {0, 0, 0};
        p2[k.eje] = 2;
        p3[k.eje] = k.hacia_p1 ? 0.5 : 1.5;
        p3[k.lado] = 1e-8 / 2;
        EXPECT_EQ(mt_punto_intermedio_entre_dos(0, 0, 0, p2[0], p2[1], p2[2], p3[0], p3[1], p3[2]),
                  FALSO)
            << k.name;
        p3[k.lado] = 1e-8 / 4;
        EXPECT_EQ(mt_punto_intermedio_entre_dos(0, 0, 0, p2[0], p2[1], p2[2], p3[0], p3[1], p3[2]),
                  CIERTO)
            << k.name << ", half as far across";
    }
    EXPECT_EQ(vvtest::take_texts(), Texts{});
}

TEST(PointsInSpaceOffTheAxes, CoincidenceIsAFullThreeDimensionalDistance) {
    // P1 and P2 within 1e-5: in line whatever P3 is.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 1, 2, 3 + 1e-6, 5, 7, 1), CIERTO);
    // P2 and P3 within 1e-5.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(5, 7, 1, 1, 2, 3, 1, 2, 3 + 1e-6), CIERTO);
    // P2 and P3 7e-5 apart, across the line: not in line.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 4, 5, 6, 4 + 5e-5, 5 - 5e-5, 6), FALSO);
    // Apart, and not in line.
    EXPECT_EQ(mt_son_tres_puntos3D_en_linea(1, 2, 3, 1, 3, 2, 5, 7, 1), FALSO);
    // P3 on an end: between the two.
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 5, 7, 1, 1, 2, 3 + 1e-6), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(5, 7, 1, 1, 2, 3, 1, 2, 3 + 1e-6), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 5, 7, 1, 1, 3, 2), FALSO);
    // The midpoint of (1, 2, 3) and (3, 6, 11) is between them; a point
    // beyond (3, 6, 11) on the same line is not.
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 3, 6, 11, 2, 4, 7), CIERTO);
    EXPECT_EQ(mt_punto_intermedio_entre_dos(1, 2, 3, 3, 6, 11, 4, 8, 15), FALSO);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

// ---- parallel unit vectors ---------------------------------------------------

enum Fn {
    kPar2,
    kParMismo2,
    kTieneMismo2,
    kPar3,
    kParMismo3,
    kParDistinto3,
    kTieneMismo3,
};

const char *nombre(Fn f) {
    switch (f) {
        case kPar2: return "son_vectores2D_unitarios_paralelos";
        case kParMismo2: return "son_vectores2D_unitarios_paralelos_y_mismo_sentido";
        case kTieneMismo2: return "tienen_mismo_sentido_vectores2D_unitarios_paralelos";
        case kPar3: return "son_vectores3D_unitarios_paralelos";
        case kParMismo3: return "son_vectores3D_unitarios_paralelos_y_mismo_sentido";
        case kParDistinto3: return "son_vectores3D_unitarios_paralelos_y_distinto_sentido";
        case kTieneMismo3: return "tienen_mismo_sentido_vectores3D_unitarios_paralelos";
    }
    return "";
}

vantbool llama(Fn f, P3 a, P3 b) {
    switch (f) {
        case kPar2: return vovavavi_son_vectores2D_unitarios_paralelos(a.x, a.y, b.x, b.y);
        case kParMismo2:
            return vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido(a.x, a.y, b.x, b.y);
        case kTieneMismo2:
            return vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos(a.x, a.y, b.x, b.y);
        case kPar3:
            return vovavavi_son_vectores3D_unitarios_paralelos(a.x, a.y, a.z, b.x, b.y, b.z);
        case kParMismo3:
            return vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido(a.x, a.y, a.z, b.x,
                                                                              b.y, b.z);
        case kParDistinto3:
            return vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido(a.x, a.y, a.z,
                                                                                 b.x, b.y, b.z);
        case kTieneMismo3:
            return vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(a.x, a.y, a.z, b.x,
                                                                               b.y, b.z);
    }
    return -1;
}

// A unit vector at cosine c from (1, 0, 0), in the xy plane.
P3 a_coseno(double c) { return {c, std::sqrt(1 - c * c), 0}; }

TEST(VectoresUnitariosParalelos, DecideOnTheDotProduct) {
    const std::string kPromesa = "fabs(fabs(producto_escalar) - 1.) < .00001";
    const P3 ex{1, 0, 0};
    const P3 menos_ex{-1, 0, 0};
    const P3 dentro = a_coseno(1 - 0.99e-5);
    const P3 fuera = a_coseno(1 - 1.01e-5);
    const P3 dentro_op = a_coseno(-1 + 0.99e-5);
    const P3 fuera_op = a_coseno(-1 + 1.01e-5);
    const P3 ey{0, 1, 0};

    struct Case {
        Fn f;
        P3 a, b;
        vantbool res;
        Texts reports;
    };
    const Case cases[] = {
        {kPar2, ex, ex, CIERTO, {}},
        {kPar2, ex, menos_ex, CIERTO, {}},
        {kPar2, ex, dentro_op, CIERTO, {}},
        {kPar2, ex, fuera, FALSO, {}},
        {kPar2, ex, ey, FALSO, {}},
        {kParMismo2, ex, dentro, CIERTO, {}},
        {kParMismo2, ex, fuera, FALSO, {}},
        {kParMismo2, ex, menos_ex, FALSO, {}},
        {kTieneMismo2, ex, ex, CIERTO, {}},
        {kTieneMismo2, ex, menos_ex, FALSO, {}},
        {kTieneMismo2, ex, ey, FALSO, {kPromesa}},  // (1, 0, 0, 1): not parallel
        {kTieneMismo2, ex, fuera_op, FALSO, {kPromesa}},
        {kPar3, ex, dentro, CIERTO, {}},
        {kPar3, ex, fuera_op, FALSO, {}},
        {kPar3, {0, 0, 1}, {0, 0, -1}, CIERTO, {}},
        {kParMismo3, {0, 0.6, 0.8}, {0, 0.6, 0.8}, CIERTO, {}},
        {kParMismo3, ex, fuera, FALSO, {}},
        {kParMismo3, ex, menos_ex, FALSO, {}},
        {kParDistinto3, ex, menos_ex, CIERTO, {}},
        {kParDistinto3, ex, dentro_op, CIERTO, {}},
        {kParDistinto3, ex, fuera_op, FALSO, {}},
        {kParDistinto3, ex, ex, FALSO, {}},
        {kTieneMismo3, ex, dentro, CIERTO, {}},
        {kTieneMismo3, ex, menos_ex, FALSO, {}},
        {kTieneMismo3, ex, {0, 0, 1}, FALSO, {kPromesa}},
        // Not unit: reported per vector, first vector first, and still decided.
        {kPar2, {2, 0}, ex, FALSO, {kUnit2D}},
        {kPar2, {0.5, 0}, {2, 0}, CIERTO, {kUnit2D, kUnit2D}},
        {kParMismo2, ex, {1, 0.01}, CIERTO, {kUnit2D}},
        {kPar3, {0, 0, 2}, {0, 0, 0.5}, CIERTO, {kUnit3D, kUnit3D}},
        {kParDistinto3, {kNaN, 0, 0}, menos_ex, FALSO, {}},
        {kTieneMismo3, ex, {0, 0, 0}, FALSO, {kUnit3D, kPromesa}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << nombre(k.f) << " (" << k.a.x << ", " << k.a.y << ", "
                                        << k.a.z << ") (" << k.b.x << ", " << k.b.y << ", "
                                        << k.b.z << ")");
        EXPECT_EQ(llama(k.f, k.a, k.b), k.res);
        EXPECT_EQ(vovavavi_texts(), k.reports);
    }
}

struct V3 {
    double x, y, z;
};

// Squared lengths just either side of 1 + 1e-6, depending on the order in
// which the squares are added: x, y, z gives the one below for kJusto and
// the one above for kPasado; x, z, y gives the other.
constexpr V3 kJusto{0.6912105544129625, 0.6362038827184009, 0.34274420357192936};

constexpr V3 kPasado{0.5985734957156021, 0.2693837091994516, 0.7544157921496271};
constexpr V3 kUnidad{0.6, 0., 0.8};

struct UnitCheckCase {
    const char *name;
    void (*call)(V3 first, V3 second);
    bool paralelos;  // the other vector is the one checked: both are checked
};

TEST(UnitChecksInSpace, SquaresAddXThenYThenZ) {
    const UnitCheckCase cases[] = {
        {"D of the parallel plane",
         [](V3 a, V3 b) {
             vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(a.x, a.y, a.z, 4,
                                                                               b.x, b.y, b.z, 2);
         },
         false},
        {"parallel", [](V3 a, V3 b) { vovavavi_son_vectores3D_unitarios_paralelos(a.x, a.y, a.z, b.x, b.y, b.z); },
         false},
        {"parallel, same sense",
         [](V3 a, V3 b) {
             vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido(a.x, a.y, a.z, b.x, b.y, b.z);
         },
         false},
        {"parallel, opposite sense",
         [](V3 a, V3 b) {
             vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido(a.x, a.y, a.z, b.x, b.y,
                                                                            b.z);
         },
         false},
        {"same sense of parallels",
         [](V3 a, V3 b) {
             vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(a.x, a.y, a.z, b.x, b.y,
                                                                          b.z);
         },
         true},
    };
    for (const auto &k : cases) {
        for (int lado = 0; lado < 2; ++lado) {
            const auto llama = [&](V3 v) {
                const V3 otro = k.paralelos ? v : kUnidad;
                lado == 0 ? k.call(v, otro) : k.call(otro, v);
            };
            llama(kJusto);
            EXPECT_EQ(vvtest::take_texts(), Texts{}) << k.name << ", vector " << lado + 1;
            llama(kPasado);
            const Texts una{kUnit3D}, dos{kUnit3D, kUnit3D};
            EXPECT_EQ(vvtest::take_texts(), k.paralelos ? dos : una) << k.name << ", vector " << lado + 1;
        }
    }
    // The checks of a single vector: the plane's normal, the line's direction.
    mt_distancia_con_signo_punto_a_plano(1, 2, 3, kJusto.x, kJusto.y, kJusto.z, 1);
    double x = 0, y = 0, z = 0;
    mt_existe_interseccion_recta_con_plano(1, 2, 3, kJusto.x, kJusto.y, kJusto.z, 0, 0, 1, 5, &x,
                                           &y, &z);
    EXPECT_EQ(vvtest::take_texts(), Texts{});
    mt_distancia_con_signo_punto_a_plano(1, 2, 3, kPasado.x, kPasado.y, kPasado.z, 1);
    mt_existe_interseccion_recta_con_plano(1, 2, 3, kPasado.x, kPasado.y, kPasado.z, 0, 0, 1, 5,
                                           &x, &y, &z);
    EXPECT_EQ(vvtest::take_texts(), (Texts{kUnit3D, kUnit3D}));
}

// ---- points in space off the axes -------------------------------------------

TEST(PointsInSpaceOffTheAxes, CrossProductOfThreePoints) {
    // u = P2 - P1 = (1, 2, 3), v = P3 - P2 = (4, 5, 6): u x v = (-3, 6, -3).
    double c1 = 0, c2 = 0, c3 = 0;
    mt_producto_vectorial_3ptos(2, 3, 5, 3, 5, 8, 7, 10, 14, &c1, &c2, &c3);
    EXPECT_EQ(c1, -3.0);
    EXPECT_EQ(c2, 6.0);
    EXPECT_EQ(c3, -3.0);
    EXPECT_TRUE(vvtest::take_texts().empty());
}

}  // namespace
