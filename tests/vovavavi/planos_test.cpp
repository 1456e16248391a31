// Planes, lines in space, collinearity and the parallelism tests of unit
// vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

}  // namespace
