// Inputs whose squares or products overflow although every input and the
// exact result are finite: the result is that finite value, not an infinity
// or a NaN.  One row for each place that took a scaled form; the values are
// exact, or the same call on inputs 2^-k times the size, scaled back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/reports.h"
#include "vovavavi.h"

namespace {

struct Caso {
    const char *name;
    std::function<std::vector<double>()> actual;
    std::function<std::vector<double>()> expected;
    double tol;  // relative to the largest expected magnitude
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.name; }

constexpr double k512 = 0x1p512;

std::vector<double> corte_circulo(double xc, double yc, double r, double x0, double y0, double dx,
                                  double dy) {
    double x1 = -7., y1 = -7., x2 = -7., y2 = -7.;
    const int16_t n =
        mt_num_puntos_corte_recta_con_circulo_en_plano(xc, yc, r, x0, y0, dx, dy, &x1, &y1, &x2, &y2);
    return {static_cast<double>(n), x1, y1, x2, y2};
}

std::vector<double> inter_arcos(double s) {
    vantbool h1 = FALSO, h2 = FALSO;
    double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
    mt_inter_arcos(0., 0., 5. * s, 6. * s, 0., 5. * s, &h1, &x1, &y1, &h2, &x2, &y2);
    return {static_cast<double>(h1), static_cast<double>(h2), x1 / s, y1 / s, x2 / s, y2 / s};
}

// Unit circles 1 apart along x at the height y: the cuts less y (0 where y
// is far larger than the circles).
std::vector<double> inter_arcos_a_la_altura(double y) {
    vantbool h1 = FALSO, h2 = FALSO;
    double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
    mt_inter_arcos(0., y, 1., 1., y, 1., &h1, &x1, &y1, &h2, &x2, &y2);
    return {static_cast<double>(h1), static_cast<double>(h2), x1, y1 - y, x2, y2 - y};
}

std::vector<double> plano(double s) {
    double A, B, C, D;
    mt_plano_definido_por_3_puntos(s, 0., 0., 0., s, 0., 0., 0., s, &A, &B, &C, &D);
    return {A, B, C, D / s};
}

std::vector<double> perpendiculares(double s) {
    double x2, y2, z2, x3, y3, z3;
    mt_obtener_vectores_perpendiculares(2. * s, 2. * s, s, &x2, &y2, &z2, &x3, &y3, &z3);
    return {x2, y2, z2, x3, y3, z3};
}

std::vector<double> elipse(double s) {
    double px, py;
    mt_calcula_punto_perimetro_elipse(0.7, s, -s, 3. * s, 2. * s, 1., 1., 0., &px, &py);
    return {px / s, py / s};
}

std::vector<double> pie_arco(double s) {
    double dist, x3, y3;
    const double t = mt_posicion_relativa_a_arco(1.2 * s, 1.6 * s, s, 0., 0., s, 0., 0., CIERTO,
                                                 &dist, &x3, &y3);
    return {t, dist / s, x3 / s, y3 / s};
}

std::vector<double> proyeccion(double s) {
    double xp, yp, zp;
    mt_proyecta_punto_sobre_recta_3D(0.5 * s, 0.5 * s, 0., -s, 0., 0., s, 0., 0., &xp, &yp, &zp);
    return {xp / s, yp / s, zp / s};
}

std::vector<double> lateral(double s) {
    double x1 = -s, y1 = -s, x2 = s, y2 = 0.5 * s;
    mt_desplaza_puntos_de_recta_lateralmente(&x1, &y1, &x2, &y2, 0.25 * s);
    return {x1 / s, y1 / s, x2 / s, y2 / s};
}

// Steep lines far from the origin: their intercepts at x = 0 overflow.  The
// same cut with the first line's ends swapped.
std::vector<double> corte_rectas(double s) {
    double x, y, xr, yr;
    mt_punto_corte_rectas(s, 0., s + s / 16., s, s, s, s + s / 16., 0., &x, &y);
    mt_punto_corte_rectas(s + s / 16., s, s, 0., s, s, s + s / 16., 0., &xr, &yr);
    return {x / s, y / s, xr / s, yr / s};
}

// The same steep line against a vertical one near its foot: the cut is the
// steep line's point at that x, from its slope and intercept alone.
std::vector<double> corte_con_vertical(double s) {
    double x, y;
    mt_punto_corte_rectas(s, 0., s + s / 16., s, s + s / 32., s, s + s / 32., 0., &x, &y);
    return {x / s, y / s};
}

// The reference line through (s, 0) with direction (16, 1) against the
// segment from (s + s/64, -s) to (x2, s).
std::vector<double> corte_linea_referencia(double s, double x2) {
    double x, y;
    const double n = std::sqrt(257.);
    const vantbool r =
        mt_interseccion_lref_segmento_seno_coseno(s, 0., 16. / n, 1. / n, s + s / 64., -s, x2, s, &x, &y);
    return {static_cast<double>(r), x / s, y / s};
}

std::vector<double> linea_referencia(double s) { return corte_linea_referencia(s, s + s / 64.); }

std::vector<double> segmentos(double s) {
    double x, y;
    const vantbool r =
        mt_existe_interseccion_entre_segmentos(-s, -s, s, s, -s, s, s, -0.5 * s, &x, &y);
    return {static_cast<double>(r), x / s, y / s};
}

// The same on a segment that is not vertical: the reference line's intercept
// at x = 0 and the steep segment's overflow.
std::vector<double> linea_referencia_oblicua(double s) { return corte_linea_referencia(s, s + s / 32.); }

// A point on the x axis 2^-400 from the start of a line whose squared length
// rounds to the largest double exactly: that is not scaled, which would lose
// the point's small product with the direction.  The foot is the point, and
// 1.2 2^-27 of it above, the line's slope in z.
std::vector<double> proyeccion_al_limite() {
    const double dx = 0x1.fffffffffffffp+511, dz = 1.2 * 0x1p485, p = 0x1p-400;
    double xp = -7., yp = -7., zp = -7.;
    mt_proyecta_punto_sobre_recta_3D(p, 0., 0., 0., 0., 0., dx, 0., dz, &xp, &yp, &zp);
    return {xp / p, yp / p, zp / p};
}

// 2^k with k the largest exponent that keeps the row's own squares below
// overflow, against 2^508 or more.
const Caso kCasos[] = {
    {"distancia", [] { return std::vector<double>{mt_distancia(0., 0., 3e154, 4e154)}; },
     [] { return std::vector<double>{5e154}; }, 1e-15},
    {"distancia_3D",
     [] { return std::vector<double>{mt_distancia_3D(0., 0., 0., 2e154, 3e154, 6e154)}; },
     [] { return std::vector<double>{7e154}; }, 1e-15},
    {"modulos",
     [] {
         return std::vector<double>{mt_modulo_vector_2D(3e154, 4e154),
                                    mt_modulo_vector_3D(2e154, 3e154, 6e154)};
     },
     [] { return std::vector<double>{5e154, 7e154}; }, 1e-15},
    // Where the squares overflow, the length of the vector scaled down by a
    // power of two, to the bit.
    {"modulo_3D_escalado_exacto",
     [] {
         return std::vector<double>{
             mt_modulo_vector_3D(6.2488896170835472e+154, 6.4593233026361137e+154, 9.0161816108364525e+154)};
     },
     [] {
         return std::vector<double>{std::ldexp(
             mt_modulo_vector_3D(std::ldexp(6.2488896170835472e+154, -600), std::ldexp(6.4593233026361137e+154, -600),
                                 std::ldexp(9.0161816108364525e+154, -600)),
             600)};
     },
     0.},
    {"unitarios",
     [] {
         double a = 3e154, b = 4e154, c = 1.5e308, d = 1.5e308, x = 2e154, y = 3e154, z = 6e154;
         mt_pasar_a_unitario_2D(&a, &b);
         mt_pasar_a_unitario_2D(&c, &d);
         mt_pasar_a_unitario_3D(&x, &y, &z);
         return std::vector<double>{a, b, c, d, x, y, z};
     },
     [] {
         return std::vector<double>{0.6, 0.8, std::sqrt(0.5), std::sqrt(0.5), 2. / 7., 3. / 7.,
                                    6. / 7.};
     },
     1e-15},
    {"vector_director",
     [] {
         double ux, uy;
         mt_vector_director_de_dos_puntos_2D(0., 0., 3e154, 4e154, &ux, &uy);
         return std::vector<double>{ux, uy};
     },
     [] { return std::vector<double>{0.6, 0.8}; }, 1e-15},
    {"parametros_y_longitud",
     [] {
         double l, ux, uy, m;
         f_mt_parametros_segmento(0., 0., 3e154, 4e154, &l, &ux, &uy, "host", 1);
         mt_longitud_segmento(0., 0., 3e154, 4e154, &m);
         return std::vector<double>{l / 1e154, ux, uy, m / 1e154};
     },
     [] { return std::vector<double>{5., 0.6, 0.8, 5.}; }, 1e-15},
    {"productos",
     [] {
         const double a = k512, b = k512 + 0x1p460;
         double c1, c2, c3;
         mt_producto_vectorial(a, a, 0., a, b, 0., &c1, &c2, &c3);
         return std::vector<double>{mt_producto_vectorial_plano(a, a, a, b) / 0x1p972,
                                    mt_producto_escalar_2D(a, a, b, -a) / 0x1p972,
                                    mt_producto_vectorial_3ptos_plano(-a, -a, 0., 0., a, b) / 0x1p972,
                                    mt_producto_escalar_3ptos_plano(-a, -a, 0., 0., b, -a) / 0x1p972,
                                    mt_producto_escalar_3ptos(-a, 0., -a, 0., 0., 0., b, 0., -a) / 0x1p972,
                                    mt_producto_escalar(a, a, a, b, b, -2. * a) / 0x1p973,
                                    // the same points moved 2^460 along x
                                    mt_producto_escalar_3ptos(-a + 0x1p460, 0., -a, 0x1p460, 0., 0.,
                                                              b + 0x1p460, 0., -a) / 0x1p972,
                                    c1, c2, c3 / 0x1p972};
     },
     [] { return std::vector<double>{1., 1., 1., 1., 1., 1., 1., 0., 0., 1.}; }, 0.},
    {"distancia_a_segmento",
     [] { return std::vector<double>{mt_distancia_a_segmento(3e154, 4e154, 0., 0., 0., 1., nullptr, nullptr) / 1e154}; },
     [] { return std::vector<double>{5.}; }, 1e-15},
    {"recta_y_circulo",
     [] { return corte_circulo(0., 1e154, 1e154, 0., 5., 0., 1.); },
     [] { return std::vector<double>{2., 0., 2. * 1e154, 0., 0.}; }, 0.},
    // Far out (2^520), where the squares overflow: a horizontal line 2^300 above a circle
    // about the x axis; its height, small against the radius, is the cuts' y exactly.
    {"recta_y_circulo_lejos", [] { return corte_circulo(0x1p520, 0., 0x1p519, 0., 0x1p300, 1., 0.); },
     [] {
         std::vector<double> v = corte_circulo(0x1p349, 0., 0x1p348, 0., 0x1p129, 1., 0.);
         for (std::size_t i = 1; i < v.size(); ++i) v[i] = std::ldexp(v[i], 171);
         return v;
     },
     0.},
    // A circle of radius 2^520 about the origin and a vertical line 2^300 off
    // its centre: the line's point is scaled with the circle, or the line
    // misses it.
    {"recta_vertical_y_circulo_lejos",
     [] { return corte_circulo(0., 0., 0x1p520, 0x1p300, 0., 0., 1.); },
     [] {
         std::vector<double> v = corte_circulo(0., 0., 0x1p349, 0x1p129, 0., 0., 1.);
         for (std::size_t i = 1; i < v.size(); ++i) v[i] = std::ldexp(v[i], 171);
         return v;
     },
     0.},
    // The same with the circle's centre 2^300 off the origin, and the line
    // 2^301 from it.
    {"recta_vertical_y_circulo_lejos_descentrado",
     [] { return corte_circulo(0x1p300, 0., 0x1p520, 0x1p301, 0., 0., 1.); },
     [] {
         std::vector<double> v = corte_circulo(0x1p129, 0., 0x1p349, 0x1p130, 0., 0., 1.);
         for (std::size_t i = 1; i < v.size(); ++i) v[i] = std::ldexp(v[i], 171);
         return v;
     },
     0.},
    // A circle of radius 2^400 through the origin and the vertical line 2^-1000 (1 + 2^-23)
    // inside it: at the scaled size the line's x is subnormal and keeps its bits, and so
    // does the cut's x (one cut: the two, 2^-298 apart, are one there).
    {"recta_vertical_junto_a_circulo_lejano",
     [] {
         const double x0 = 0x1.000002p-1000, y = std::sqrt(0x1p401 * x0);
         std::vector<double> v = corte_circulo(0x1p400, 0., 0x1p400, x0, 0., 0., 1.);
         return std::vector<double>{v[0], v[1] / x0, v[2] / y};
     },
     [] { return std::vector<double>{1., 1., 1.}; }, 1e-15},
    // A unit circle and the line y = 0.5 given by its point 2^450 along: the
    // cuts of the same line given by its point above the centre (the scaled
    // form would shrink the circle to nothing beside the point).
    {"recta_por_punto_lejano_y_circulo",
     [] { return corte_circulo(0., 0., 1., 0x1p450, 0.5, 1., 0.); },
     [] { return corte_circulo(0., 0., 1., 0., 0.5, 1., 0.); }, 0.},
    // A point far across from a short segment, whose squares overflow while
    // its products with the segment's direction stay small: nearest the
    // start, nearest the end (the distance is x, rounded up once by the scaling).
    {"distancia_a_segmento_desde_lejos",
     [] {
         double x3 = -7., y3 = -7., x4 = -7., y4 = -7.;
         const double a = mt_distancia_a_segmento(1e300, -1., 0., 0., 0., 1., &x3, &y3);
         const double b = mt_distancia_a_segmento(-1e300, 3., 0., 0., 0., 1., &x4, &y4);
         const double c = mt_distancia_a_segmento(3e154, -1., 0., 0., 1e-3, 1., nullptr, nullptr);
         return std::vector<double>{a / 1e300, x3, y3, b / 1e300, x4, y4, c / 1e154};
     },
     [] { return std::vector<double>{1., 0., 0., 1., 0., 1., 3.}; }, 1e-15},
    {"raices_segundo_grado",
     [] {
         double r1, r2;
         mt_raices_ecuacion_segundo_grado(1e300, -3e300, 2e300, &r1, &r2);
         return std::vector<double>{r1, r2, mt_raiz_positiva_ecuacion_segundo_grado(1e300, -3e300, 2e300)};
     },
     [] {
         double r1, r2;
         mt_raices_ecuacion_segundo_grado(1., -3., 2., &r1, &r2);
         return std::vector<double>{r1, r2, mt_raiz_positiva_ecuacion_segundo_grado(1., -3., 2.)};
     },
     0.},
    {"redondeo_decimales",
     [] { return std::vector<double>{prec_redondea_decimales(1e305, 1e-8)}; },
     [] { return std::vector<double>{1e305}; }, 0.},
    {"area_segmento_circular",
     [] { return std::vector<double>{vovavavi_area_segmento_circular(1e154, 1e154) / 1e154}; },
     [] { return std::vector<double>{vovavavi_area_segmento_circular(1., 1.) * 1e154}; }, 1e-15},
    // Half the disc, where the whole circumference 2*pi*r would overflow.
    {"perimetro_segmento_circular",
     [] { return std::vector<double>{vovavavi_perimetro_segmento_circular(4e307, 4e307) / 4e307}; },
     [] { return std::vector<double>{vovavavi_perimetro_segmento_circular(1., 1.)}; }, 1e-15},
    {"inter_arcos", [] { return inter_arcos(0x1p300); }, [] { return inter_arcos(1.); }, 1e-15},
    // Far from the origin but not from each other: nothing overflows, so
    // nothing is scaled (radii and distance at 2^-100 would be below Eps).
    {"inter_arcos_pequenos_lejos", [] { return inter_arcos_a_la_altura(0x1p300); },
     [] {
         std::vector<double> v = inter_arcos_a_la_altura(0.);
         v[3] = v[5] = 0.;
         return v;
     },
     1e-15},
    {"pie_en_arco", [] { return pie_arco(0x1p520); }, [] { return pie_arco(1.); }, 1e-15},
    {"plano_por_3_puntos", [] { return plano(k512); }, [] { return plano(1.); }, 1e-15},
    {"perpendiculares", [] { return perpendiculares(k512); }, [] { return perpendiculares(1.); }, 1e-15},
    // Nearly horizontal with a small positive z below 1: the second vector
    // still points up, as for (1, 0, 0).
    {"perpendiculares_casi_horizontal",
     [] {
         double v[6];
         mt_obtener_vectores_perpendiculares(1e155, 0., 0.5, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
         return std::vector<double>(v, v + 6);
     },
     [] { return std::vector<double>{0., 1., 0., 0., 0., 1.}; }, 1e-15},
    {"elipse", [] { return elipse(0x1p300); }, [] { return elipse(1.); }, 1e-15},
    {"proyeccion_3D", [] { return proyeccion(0x1p511); }, [] { return proyeccion(1.); }, 1e-15},
    {"proyeccion_3D_al_limite", proyeccion_al_limite,
     [] { return std::vector<double>{1., 0., 1.2 * 0x1p485 / 0x1.fffffffffffffp+511}; }, 1e-15},
    {"desplazamiento_lateral", [] { return lateral(k512); }, [] { return lateral(1.); }, 1e-15},
    {"corte_de_rectas", [] { return corte_rectas(0x1p1020); }, [] { return corte_rectas(1.); }, 1e-15},
    {"corte_con_recta_vertical", [] { return corte_con_vertical(0x1p1020); },
     [] { return std::vector<double>{1.03125, 0.5}; }, 0.},
    {"linea_de_referencia", [] { return linea_referencia(0x1p1020); },
     [] { return linea_referencia(1.); }, 1e-15},
    {"linea_de_referencia_oblicua", [] { return linea_referencia_oblicua(0x1p1020); },
     [] { return linea_referencia_oblicua(1.); }, 1e-15},
    // the engine rounds its cuts to multiples of 1e-8
    {"existe_interseccion_de_segmentos", [] { return segmentos(0x1p1000); },
     [] { return segmentos(1.); }, 1e-8},
};

class Desborde : public ::testing::TestWithParam<Caso> {};

TEST_P(Desborde, GivesTheFiniteResult) {
    const Caso &c = GetParam();
    vvtest::clear_reports();
    const std::vector<double> expected = c.expected();
    const std::vector<std::string> expected_reports = vvtest::take_texts();
    const std::vector<double> actual = c.actual();
    ASSERT_EQ(actual.size(), expected.size());
    double size = 0.;
    for (double e : expected) size = std::fmax(size, std::fabs(e));
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(std::isfinite(actual[i])) << "output " << i;
        EXPECT_LE(std::fabs(actual[i] - expected[i]), c.tol * size)
            << "output " << i << ": " << actual[i] << " where " << expected[i];
    }
    // The same reports as the small case (none, in every row but the
    // quadratic's, whose roots are both positive there too).
    EXPECT_EQ(vvtest::take_texts(), expected_reports);
}

INSTANTIATE_TEST_SUITE_P(Casos, Desborde, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.name); });

}  // namespace
