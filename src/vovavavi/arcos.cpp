// Arcs: position of a point relative to an arc, the arc through three points,
// the cuts of two circles and the circular segment of a given depth.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "mates/mates.h"
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"
#include "vovavavi/empaquetado.h"
#include <cfloat>
#include <cmath>

namespace {
constexpr double kSpanLp = 8.0;           // one turn of pseudo-angle
constexpr double kGuardVertical = 1e-9;   // |x - xc| below this: outside
constexpr double kSinPunto = DBL_MAX;     // no point
constexpr double kAlineados = 1e-05;      // aligned points
constexpr double kFactorLejano = 1.0;     // far centre, times the longer chord
constexpr double Eps = 1e-11;
constexpr double dif_max_radio = 0.0001;


// Area of the segment of depth calado <= radio.
double i_area_segmento_circular(double radio, double calado) {
    VV_CHECK(!(radio < calado), "radio >= calado");
    const double theta = 2. * vv::mates::acos((radio - calado) / radio);
    const double cuerda = vv::mates::sin(theta / 2.) * (2. * radio);
    return (((radio * theta) - cuerda) * radio + cuerda * calado) / 2.;
}

// Length of the arc bounding the segment of depth calado <= radio.
double i_arco_segmento_circular(double radio, double calado) {
    VV_CHECK(!(radio < calado), "radio >= calado");
    const double theta = 2. * vv::mates::acos((radio - calado) / radio);
    return radio * theta;
}
double i_area_finita(double area, double radio, double calado); bool i_inter_arcos_escalado(double, double, double, double, double, double, vantbool *, double *, double *, vantbool *, double *, double *);  // scaled forms, far out
}  // namespace

// The exports, each defined with C linkage.

extern "C" double mt_posicion_relativa_a_arco(double x, double y, double x1, double y1, double x2, double y2,
                                              double xc, double yc, vantbool sentido, double *dist,
                                              double *x3, double *y3) {
    const double lp = mt_lpDistancia(xc, yc, x, y);
    double lpOrg = mt_lpDistancia(xc, yc, x1, y1);
    double lpFin = mt_lpDistancia(xc, yc, x2, y2);
    const bool antihorario = sentido != 0;

    // Counter-clockwise range, then its complement for a clockwise arc.
    bool dentro;
    double rango_lpdist_arco;
    if (lpFin > lpOrg) {
        dentro = lpOrg <= lp && lp <= lpFin;
        rango_lpdist_arco = lpFin - lpOrg;
    } else {
        VV_CHECK(lpFin < lpOrg, "lpDistFin < lpDistOrg");
        dentro = lp >= lpOrg || lp <= lpFin;
        rango_lpdist_arco = kSpanLp - (lpOrg - lpFin);
    }
    if (!antihorario) {
        rango_lpdist_arco = kSpanLp - rango_lpdist_arco;
        dentro = !dentro;
    }
    if (fabs(x - xc) < kGuardVertical) {
        dentro = false;
    }

    // Foot: where the line through O and P meets the circle, the nearer point.
    double xpie = kSinPunto;
    double ypie = kSinPunto;
    double r = 0.;
    if (dentro) {
        const double m = (y - yc) / (x - xc);
        const double b = yc - xc * m;
        r = mt_distancia(xc, yc, x2, y2);
        const double A = CUAD(m) + 1.;
        const double B = 2. * ((m * b - m * yc) - xc);
        const double cxc = CUAD(xc);
        const double cb = CUAD(b);
        const double cyc = CUAD(yc);
        const double cr = CUAD(r);
        const double K = ((cxc + cb) + cyc - cr) - 2. * b * yc;
        double Xa = 0.;
        double Xb = 0.;
        if (i_desborda(B * B - 4. * A * K) && i_finitos(x, y, xc, yc, r)) [[unlikely]] i_pie_arco_escalado(x, y, xc, yc, r, Xa, Xb); else mt_raices_ecuacion_segundo_grado(A, B, K, &Xa, &Xb);
        const double Ya = m * Xa + b;
        const double Yb = m * Xb + b;
        const double da = mt_distancia(x, y, Xa, Ya);
        const double db = mt_distancia(x, y, Xb, Yb);
        xpie = db < da ? Xb : Xa;
        ypie = m * xpie + b;
    }

    VV_REQUIRE(rango_lpdist_arco != 0);

    double t;
    double d_fin = 0.;
    double d_org = 0.;
    if (!dentro) {
        d_fin = mt_distancia(x, y, x2, y2);
        d_org = mt_distancia(x, y, x1, y1);
        t = d_fin < d_org ? 1.0 : 0.0;
    } else {
        if (!antihorario) {
            const double aux = lpOrg;
            lpOrg = lpFin;
            lpFin = aux;
        }
        if (lpFin > lpOrg) {
            t = (lp - lpOrg) / rango_lpdist_arco;
        } else {
            VV_CHECK(lpFin < lpOrg, "lpDistFin < lpDistOrg");
            if (lp < lpOrg) {
                t = (kSpanLp - (lpOrg - lp)) / rango_lpdist_arco;
            } else {
                t = (lp - lpOrg) / rango_lpdist_arco;
            }
        }
        if (!antihorario) {
            t = 1. - t;
        }
    }

    if (x3 != nullptr) {
        VV_REQUIRE(y3);
        *x3 = xpie;
        if (y3 != nullptr) {
            *y3 = ypie;
        }
    }
    if (dist != nullptr) {
        if (!dentro) {
            *dist = d_fin < d_org ? d_fin : d_org;
        } else {
            *dist = fabs(r - mt_distancia(x, y, xc, yc));
        }
    }
    return t;
}

extern "C" vv_int mt_centro_arco_3ptos(double x1, double y1, double x2, double y2, double x3, double y3,
                                       double *xc, double *yc, vantbool *sentido_antihorario) {
    VV_CHECK(xc != nullptr, "xc != NULL");
    VV_CHECK(yc != nullptr, "yc != NULL");
    VV_CHECK(sentido_antihorario != nullptr, "sentido_antihorario != NULL");

    double L13 = 0., c13 = 0., s13 = 0.;
    f_mt_parametros_segmento(x1, y1, x3, y3, &L13, &c13, &s13, VV_LABEL, __LINE__);
    double L32 = 0., c32 = 0., s32 = 0.;
    f_mt_parametros_segmento(x3, y3, x2, y2, &L32, &c32, &s32, VV_LABEL, __LINE__);

    const double det = c32 * s13 - s32 * c13;
    if (fabs(det) < kAlineados) {
        if (xc != nullptr) *xc = kSinPunto;
        if (yc != nullptr) *yc = kSinPunto;
        if (sentido_antihorario != nullptr) *sentido_antihorario = FALSO;
        return 0;
    }

    const double Lmax = L13 > L32 ? L13 : L32;
    const double M13x = (x1 + x3) / 2.;
    const double M13y = (y1 + y3) / 2.;
    const double M32x = (x3 + x2) / 2.;
    const double M32y = (y3 + y2) / 2.;

    // Signed distance of the centre from M32 along the left normal of P3->P2.
    const double lambda = ((M13x * c13 + M13y * s13) - M32x * c13 - M32y * s13) / det;
    if (xc != nullptr) *xc = M32x - s32 * lambda;
    if (yc != nullptr) *yc = c32 * lambda + M32y;
    if (sentido_antihorario != nullptr) *sentido_antihorario = det <= 0. ? CIERTO : FALSO;

    return fabs(lambda) <= kFactorLejano * Lmax ? 1 : 2;
}

extern "C" void mt_posicion_relativa_a_segmento_de_arco(double x, double y, double x1, double y1, double x2,
                                                        double y2, double xc, double yc, double r, double *t,
                                                        double *n, double *x3, double *y3) {
    double tc = 0., nc = 0.;
    mt_posicion_relativa_a_segmento(xc, yc, x1, y1, x2, y2, &tc, &nc, nullptr, nullptr);
    VV_REQUIRE(tc > 0. + Eps && tc < 1. - Eps);

    double tt = 0.;
    double nn = 0.;
    double xpie = 0.;
    double ypie = 0.;
    bool en_sector = false;

    double tP1 = 0., nP1 = 0.;
    double tP2 = 0., nP2 = 0.;
    if (nc > Eps) {
        // Counter-clockwise arc.
        mt_posicion_relativa_a_segmento(x, y, x1, y1, xc, yc, &tP1, &nP1, nullptr, nullptr);
        if (nP1 >= 0.) {
            tt = -nP1;
            nn = r * tP1;
            xpie = x1;
            ypie = y1;
        } else {
            mt_posicion_relativa_a_segmento(x, y, x2, y2, xc, yc, &tP2, &nP2, nullptr, nullptr);
            if (nP2 <= 0.) {
                tt = 1. - nP2;
                nn = r * tP2;
                xpie = x2;
                ypie = y2;
            } else {
                en_sector = true;
            }
        }
    } else {
        // Clockwise arc.
        VV_REQUIRE(nc < -Eps);
        mt_posicion_relativa_a_segmento(x, y, x1, y1, xc, yc, &tP1, &nP1, nullptr, nullptr);
        if (nP1 <= 0.) {
            tt = nP1;
            nn = -r * tP1;
            xpie = x1;
            ypie = y1;
        } else {
            mt_posicion_relativa_a_segmento(x, y, x2, y2, xc, yc, &tP2, &nP2, nullptr, nullptr);
            if (nP2 >= 0.) {
                tt = 1. + nP2;
                nn = -r * tP2;
                xpie = x2;
                ypie = y2;
            } else {
                en_sector = true;
            }
        }
    }

    if (en_sector) {
        const double r1 = mt_distancia(x1, y1, xc, yc);
        const double r2 = mt_distancia(x2, y2, xc, yc);
        VV_CHECK(!(fabs(r1 - r) >= dif_max_radio), "fabs(r1 - r) < dif_max_radio");
        VV_CHECK(!(fabs(r2 - r) >= dif_max_radio), "fabs(r2 - r) < dif_max_radio");

        // Direction from O: towards P, or towards the chord's midpoint when P is O.
        const double dP = mt_distancia(x, y, xc, yc);
        double ux = 0., uy = 0.;
        if (dP >= Eps) {
            f_mt_parametros_segmento(xc, yc, x, y, nullptr, &ux, &uy, VV_LABEL, __LINE__);
        } else {
            f_mt_parametros_segmento(xc, yc, (x1 + x2) / 2., (y1 + y2) / 2., nullptr, &ux, &uy,
                                     VV_LABEL, __LINE__);
        }
        const double qx = xc + r * ux;
        const double qy = yc + r * uy;

        const double l = mt_distancia(x1, y1, x2, y2);
        VV_REQUIRE(l > 0.);
        const double angulo_total = 2. * vv::mates::asin((l / 2.) / r);
        const double dQ = mt_distancia(qx, qy, x1, y1);
        const double angulo = dQ < Eps ? 0. : 2. * vv::mates::asin((dQ / 2.) / r);
        VV_REQUIRE(angulo_total > 0.);
        const double tarco = angulo / angulo_total;
        VV_REQUIRE(tarco >= 0. && tarco <= 1.);
        tt = tarco;

        const double rr = (1. - tarco) * r1 + r2 * tarco;
        if (n != nullptr) {
            if (nc > Eps) {
                nn = rr - dP;
            } else {
                VV_REQUIRE(nc < -Eps);
                nn = dP - rr;
            }
        }
        xpie = rr * ux + xc;
        ypie = rr * uy + yc;
    }

    if (t != nullptr) {
        *t = tt;
    }
    if (n != nullptr) {
        *n = nn;
    }
    if (x3 != nullptr) {
        VV_CHECK(y3 != nullptr, "y3 != NULL");
        *x3 = xpie;
        if (y3 != nullptr) {
            *y3 = ypie;
        }
    } else {
        VV_CHECK(t != nullptr || n != nullptr, "t != NULL || n != NULL");
        VV_CHECK(y3 == nullptr, "y3 == NULL");
    }
}

[[gnu::noinline]] static void i_inter_arcos(double xc1, double yc1, double r1, double xc2, double yc2, double r2,  // the export is at the end
                    vantbool *hay_corte1, double *xcorte1, double *ycorte1, vantbool *hay_corte2,
                    double *xcorte2, double *ycorte2) {
    if (i_inter_arcos_escalado(xc1, yc1, r1, xc2, yc2, r2, hay_corte1, xcorte1, ycorte1, hay_corte2, xcorte2, ycorte2)) { return; } VV_REQUIRE_PTR(hay_corte1);
    VV_REQUIRE_PTR(xcorte1);
    VV_REQUIRE_PTR(ycorte1);
    VV_REQUIRE_PTR(hay_corte2);
    VV_REQUIRE_PTR(xcorte2);
    VV_REQUIRE_PTR(ycorte2);
    VV_REQUIRE(r1 > Eps);
    VV_REQUIRE(r2 > Eps);

    auto pon_cortes = [&](vantbool c1, vantbool c2) {
        if (hay_corte1 != nullptr) *hay_corte1 = c1;
        if (hay_corte2 != nullptr) *hay_corte2 = c2;
    };

    const double l = mt_distancia(xc1, yc1, xc2, yc2);
    // Equal circles also end here, with no cut reported.
    if (l < Eps) {
        pon_cortes(FALSO, FALSO);  // concentric
        return;
    }
    const double S = r1 + r2;
    if (l - Eps > S) {
        pon_cortes(FALSO, FALSO);  // too far apart
        return;
    }

    double ux = 0., uy = 0.;
    f_mt_parametros_segmento(xc1, yc1, xc2, yc2, nullptr, &ux, &uy, VV_LABEL, __LINE__);

    if (l + Eps > S) {
        // Touching from outside: one point on the line of centres.
        pon_cortes(CIERTO, FALSO);
        // Splits the distance between centres in proportion to the radii, which spreads the
        // tolerance over both: l 5, r1 2 and r2 3 give d = 2. The second point is not written.
        const double d = l * r1 / S;
        if (xcorte1 != nullptr) *xcorte1 = xc1 + d * ux;
        if (ycorte1 != nullptr) *ycorte1 = yc1 + d * uy;
        return;
    }

    pon_cortes(CIERTO, CIERTO);
    const double semiperimetro = (l + r1 + r2) / 2.;
    VV_REQUIRE(l < semiperimetro - Eps);
    VV_REQUIRE(r1 < semiperimetro - Eps);
    VV_REQUIRE(r2 < semiperimetro - Eps);

    // Heron: h is the distance of the cuts from the line of centres.
    const double area = RAIZ((((semiperimetro - l) * semiperimetro) * (semiperimetro - r1)) *
                             (semiperimetro - r2));
    const double h = 2. * area / l;
    VV_REQUIRE(h > Eps);
    VV_CHECK(!(h >= r1), "h < r1");
    VV_CHECK(!(h >= r2), "h < r2");

    // Distance from C1 to the foot of the common chord, negative when the
    // chord lies on the far side of C1 from C2.
    double a = vv::mates::cos(vv::mates::asin(h / r1)) * r1;
    if (r2 * r2 > l * l + r1 * r1) {
        a = -a;
    }

    // The first cut is to the left of the direction from C1 to C2 and the second to the right;
    // callers can rely on that order.
    if (xcorte1 != nullptr) *xcorte1 = (ux * a + xc1) - uy * h;
    if (ycorte1 != nullptr) *ycorte1 = (uy * a + yc1) + ux * h;
    if (xcorte2 != nullptr) *xcorte2 = (ux * a + xc1) + uy * h;
    if (ycorte2 != nullptr) *ycorte2 = (uy * a + yc1) - ux * h;
}

extern "C" double vovavavi_area_segmento_circular(double radio, double calado) {
    VV_CHECK(!((2. * radio) < calado), "(2. * radio) >= calado");
    if (radio < calado) {
        // More than half the disc: the whole minus the opposite segment.
        return i_area_finita((kPi * radio) * radio - i_area_segmento_circular(radio, 2. * radio - calado), radio, calado);
    }
    return i_area_finita(i_area_segmento_circular(radio, calado), radio, calado);
}

extern "C" double vovavavi_perimetro_segmento_circular(double radio, double calado) {
    VV_CHECK(!((2. * radio) < calado), "(2. * radio) >= calado");
    if (radio < calado) {
        return kDosPi * radio - i_arco_segmento_circular(radio, 2. * radio - calado);
    }
    return i_arco_segmento_circular(radio, calado);
}

// mt_inter_arcos when none of its checks can fail: the outputs given, both
// radii above Eps, the centres' differences numbers and neither 0, their
// squares finite, and, for
// two cuts, the triangle and the chord's height within their bounds.  The
// same steps without the checks' work; false, nothing written, otherwise.
[[gnu::always_inline]] inline bool i_inter_arcos_corriente(double xc1, double yc1, double r1,
                                                           double xc2, double yc2, double r2,
                                                           vantbool *hay_corte1, double *xcorte1,
                                                           double *ycorte1, vantbool *hay_corte2,
                                                           double *xcorte2, double *ycorte2,
                                                           bool siempre = false) {
    // Fast path, guarded by vovavavi.atajo_sin_cambios (kConAtajo false: the
    // checked steps, which must agree); siempre: the scaled forms far out.
    if (!kConAtajo && !siempre) return false;
    if (!((hay_corte1 != nullptr) & (xcorte1 != nullptr) & (ycorte1 != nullptr) & (hay_corte2 != nullptr) &
          (xcorte2 != nullptr) & (ycorte2 != nullptr) & (r1 > Eps) & (r2 > Eps)))
        return false;
    const double dx = xc2 - xc1, dy = yc2 - yc1;
    if (!(std::islessgreater(dx, 0.) && std::islessgreater(dy, 0.))) return false;
    const double l = i_raiz(dx * dx + dy * dy);
    const double S = r1 + r2;
    if (l < Eps || l - Eps > S) {
        if (!(l <= kMayorDouble)) return false;  // squares that overflow: the checked steps
        *hay_corte1 = FALSO;
        *hay_corte2 = FALSO;
        return true;
    }
    double ux, uy;
    i_divide2(dx, dy, l, l, ux, uy);
    if (l + Eps > S) {
        *hay_corte1 = CIERTO;
        *hay_corte2 = FALSO;
        const double d = l * r1 / S;
        *xcorte1 = xc1 + d * ux;
        *ycorte1 = yc1 + d * uy;
        return true;
    }
    const double semiperimetro = (l + r1 + r2) / 2.;
    const double radicando =
        (((semiperimetro - l) * semiperimetro) * (semiperimetro - r1)) * (semiperimetro - r2);
    if (!((l < semiperimetro - Eps) & (r1 < semiperimetro - Eps) & (r2 < semiperimetro - Eps) &
          (radicando >= 0.)))
        return false;
    const double h = 2. * i_raiz(radicando) / l;
    if (!((h > Eps) & (h < r1) & (h < r2))) return false;
    double a = vv::mates::cos(vv::mates::asin(h / r1)) * r1;
    if (r2 * r2 > l * l + r1 * r1) {
        a = -a;
    }
    *hay_corte1 = CIERTO;
    *hay_corte2 = CIERTO;
    *xcorte1 = (ux * a + xc1) - uy * h;
    *ycorte1 = (uy * a + yc1) + ux * h;
    *xcorte2 = (ux * a + xc1) + uy * h;
    *ycorte2 = (uy * a + yc1) - ux * h;
    return true;
}

namespace {

// The area of a segment whose squares overflow: the same steps on the radius
// and the depth brought below 2^500, scaled back (infinite only when the area
// itself overflows).
double i_area_finita(double area, double radio, double calado) {
    if (!i_desborda(area) || !i_finitos(radio, calado)) return area;
    const int k = i_exceso_sobre(i_mayor_magnitud(radio, calado), 500);
    const double r = std::ldexp(radio, -k), c = std::ldexp(calado, -k);
    const double a = r < c ? (kPi * r) * r - i_area_segmento_circular(r, 2. * r - c)
                           : i_area_segmento_circular(r, c);
    return std::ldexp(a, 2 * k);
}

// The cuts of two circles far out, where Heron's product overflows and the
// common steps gave up: those steps on the centres and radii brought to about
// 2^200, or where they give up there too, the checked steps (and their
// reports) at that size; the cuts scaled back.  False, nothing written, below
// 2^240, for a null output, where the centres' distance and both radii are
// below 2^254 (no square and no Heron's product overflows at the original
// size, and the tolerances stay those of that size), and where the common
// steps go through at the original size.
[[gnu::noinline]] bool i_inter_arcos_escalado(double xc1, double yc1, double r1, double xc2,
                                             double yc2, double r2, vantbool *hay_corte1,
                                             double *xcorte1, double *ycorte1,
                                             vantbool *hay_corte2, double *xcorte2,
                                             double *ycorte2) {
    const double m = i_mayor_magnitud(xc1, yc1, r1, xc2, yc2, r2);
    if (!(m >= 0x1p240) || !i_finitos(m) || hay_corte1 == nullptr || xcorte1 == nullptr ||
        ycorte1 == nullptr || hay_corte2 == nullptr || xcorte2 == nullptr || ycorte2 == nullptr)
        return false;
    if (!(std::fmax(mt_distancia(xc1, yc1, xc2, yc2), std::fmax(fabs(r1), fabs(r2))) >= 0x1p254))
        return false;
    const int k = i_exceso_sobre(m, 200);
    double p[4] = {0., 0., 0., 0.};
    vantbool h1 = FALSO, h2 = FALSO;
    if (i_inter_arcos_corriente(xc1, yc1, r1, xc2, yc2, r2, &h1, &p[0], &p[1], &h2, &p[2], &p[3],
                                true))
        return false;
    if (!i_inter_arcos_corriente(std::ldexp(xc1, -k), std::ldexp(yc1, -k), std::ldexp(r1, -k),
                                 std::ldexp(xc2, -k), std::ldexp(yc2, -k), std::ldexp(r2, -k),
                                 hay_corte1, &p[0], &p[1], hay_corte2, &p[2], &p[3], true))
        i_inter_arcos(std::ldexp(xc1, -k), std::ldexp(yc1, -k), std::ldexp(r1, -k),
                      std::ldexp(xc2, -k), std::ldexp(yc2, -k), std::ldexp(r2, -k), hay_corte1,
                      &p[0], &p[1], hay_corte2, &p[2], &p[3]);
    if (*hay_corte1 == CIERTO) {
        *xcorte1 = std::ldexp(p[0], k);
        *ycorte1 = std::ldexp(p[1], k);
    }
    if (*hay_corte2 == CIERTO) {
        *xcorte2 = std::ldexp(p[2], k);
        *ycorte2 = std::ldexp(p[3], k);
    }
    return true;
}

}  // namespace

extern "C" void mt_inter_arcos(double xc1, double yc1, double r1, double xc2, double yc2, double r2,
                               vantbool *hay_corte1, double *xcorte1, double *ycorte1, vantbool *hay_corte2,
                               double *xcorte2, double *ycorte2) {
    if (!i_inter_arcos_corriente(xc1, yc1, r1, xc2, yc2, r2, hay_corte1, xcorte1, ycorte1,
                                 hay_corte2, xcorte2, ycorte2))
        i_inter_arcos(xc1, yc1, r1, xc2, yc2, r2, hay_corte1, xcorte1, ycorte1, hay_corte2, xcorte2,
                      ycorte2);
}
