// Widening of polyline sides: corner joints, widened segments and fillets.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"

#include <cmath>

// (Blank lines: the reports below keep their line numbers.)







extern "C" void mt_ensancha_lados_dir(double x, double y, double l1, double c1, double s1,
                                      double sep1, double l2, double c2, double s2, double sep2,
                                      double *xce1, double *yce1, double *xce2, double *yce2,
                                      double *x1e, double *y1e, double *x2e, double *y2e) {
    // Both directions start at the vertex (x, y) and point away from it. Left of side 1 and right
    // of side 2 are therefore the same side of the path running through the vertex, and equal
    // separations widen it evenly. The first corner is required; each other pair of outputs is
    // given whole or left null.
    VV_REQUIRE(xce1 && yce1);

    const double vectorial = s1 * c2 - c1 * s2;

    // Far end of side 1, offset to its left.
    if (x1e != nullptr) {
        VV_REQUIRE(y1e);
        // The lengths matter only for the far ends, so a caller that wants just the corner may
        // pass 0.
        VV_REQUIRE(l1 != 0.);
        *x1e = (l1 * c1 + x) - sep1 * s1;
        i_escribe(y1e, (l1 * s1 + y) + sep1 * c1);
    } else {
        VV_CHECK(y1e == nullptr, "y1e == NULL");
    }

    // Far end of side 2, offset to its right.
    if (x2e != nullptr) {
        VV_REQUIRE(y2e);
        VV_REQUIRE(l2 != 0.);
        *x2e = (l2 * c2 + x) + sep2 * s2;
        i_escribe(y2e, (l2 * s2 + y) - sep2 * c2);
    } else {
        VV_CHECK(y2e == nullptr, "y2e == NULL");
    }

    // For unit directions vectorial is the sine of the angle between the sides, so this bound
    // keeps the division from blowing up. Sides along +x and +y from the origin, both separations
    // 1, give vectorial -1, t = 1 and the corner (1,1).
    if (fabs(vectorial) >= 1e-12) {
        // The two offset lines cross at the corner.
        const double t = -((s2 * s1 + c2 * c1) * sep2 + sep1) / vectorial;
        const double xc = (t * c2 + x) + sep2 * s2;
        const double yc = (t * s2 + y) - sep2 * c2;
        i_escribe(xce1, xc);
        i_escribe(yce1, yc);
        // Crossing sides have a single corner, so the second output repeats the first.
        if (xce2 != nullptr) {
            VV_REQUIRE(yce2);
            *xce2 = xc;
            i_escribe(yce2, yc);
        } else {
            VV_CHECK(yce2 == nullptr, "yce2 == NULL");
        }
    } else if (xce2 != nullptr) {
        // Parallel sides: one corner at the vertex end of each offset side.
        VV_REQUIRE(yce2);
        i_escribe(xce1, x - sep1 * s1);
        i_escribe(yce1, sep1 * c1 + y);
        *xce2 = sep2 * s2 + x;
        i_escribe(yce2, y - sep2 * c2);
    } else {
        // Parallel sides, a single corner at the larger offset.
        VV_CHECK(yce2 == nullptr, "yce2 == NULL");
        // One corner can serve both offsets only if they do not lie on opposite sides.
        VV_REQUIRE(sep1 * sep2 >= 0.);
        // The comparison is by magnitude but the sign is kept: 0.2 and 0.3 give 0.3, -0.3 and -0.2
        // give -0.3.
        const double sep = fabs(sep2) < fabs(sep1) ? sep1 : sep2;
        i_escribe(xce1, x - sep * s1);
        i_escribe(yce1, sep * c1 + y);
    }
}

extern "C" void mt_ensancha_lados(double x, double y, double x1, double y1, double sep1,
                                  double x2, double y2, double sep2, double *xce1, double *yce1,
                                  double *xce2, double *yce2, double *x1e, double *y1e,
                                  double *x2e, double *y2e) {
    double l1, c1, s1, l2, c2, s2;
    // Both segments are measured from the shared vertex, as the corner routine expects.
    f_mt_parametros_segmento(x, y, x1, y1, &l1, &c1, &s1, VV_LABEL, __LINE__);
    f_mt_parametros_segmento(x, y, x2, y2, &l2, &c2, &s2, VV_LABEL, __LINE__);
    mt_ensancha_lados_dir(x, y, l1, c1, s1, sep1, l2, c2, s2, sep2, xce1, yce1, xce2, yce2, x1e,
                          y1e, x2e, y2e);
}

extern "C" void mt_ensancha_extremo(double x1, double y1, double x2, double y2, double a,
                                    double b, double *x1e, double *y1e, double *x2e, double *y2e,
                                    double *x3e, double *y3e, double *x4e, double *y4e) {
    // Corners run in order around the widened segment: right of the end, right of the start, left
    // of the start, left of the end. From (0,0) to (10,0) with a = 1 and b = 2 they are (10,-1),
    // (0,-1), (0,2) and (10,2).
    VV_REQUIRE(x1e && y1e && x2e && y2e && x3e && y3e && x4e && y4e);


    double c, s;
    f_mt_parametros_segmento(x1, y1, x2, y2, nullptr, &c, &s, VV_LABEL, __LINE__);

    i_escribe(x1e, a * s + x2);
    i_escribe(y1e, y2 - a * c);
    i_escribe(x2e, a * s + x1);
    i_escribe(y2e, y1 - a * c);
    i_escribe(x3e, x1 - b * s);
    i_escribe(y3e, b * c + y1);
    i_escribe(x4e, x2 - b * s);
    i_escribe(y4e, b * c + y2);
}

extern "C" void mt_puntos_acuerdo_dir(double x1, double y1, double c1, double s1, double x2,
                                      double y2, double c2, double s2, double radio_izquierda,
                                      double radio_derecha, double *xc, double *yc, double *xp1,
                                      double *yp1, double *xp2, double *yp2, vantbool *sentido) {
    // Negative when the second direction turns left from the first, positive when it turns right.
    // The sign picks the radius and the value of sentido.
    const double vectorial = c2 * s1 - s2 * c1;

    double sep;
    if (vectorial < 0) {
        sep = radio_izquierda;
        if (sentido != nullptr) *sentido = CIERTO;
    } else if (vectorial > 0) {
        // Separations count to the left, so a right turn needs a negative one to put the centre on
        // its right.
        sep = -radio_derecha;
        if (sentido != nullptr) *sentido = FALSO;
    } else {
        // Parallel lines have no fillet.
        VV_UNREACHABLE();
        // No output has been written at this point, sentido included.
        return;
    }

    // Vertex where the two lines cut.
    const double t = ((x1 - x2) * s2 - (y1 - y2) * c2) / vectorial;
    const double xv = t * c1 + x1;
    const double yv = t * s1 + y1;

    // Centre: the corner of two sides offset by sep, seen from the vertex.
    double xcen, ycen;
    // The second direction is reversed because that side is offset to its right, which is the left
    // of the original direction. The far ends are not asked for, so zero lengths are allowed.
    mt_ensancha_lados_dir(xv, yv, 0, c1, s1, sep, 0, -c2, -s2, sep, &xcen, &ycen, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr);

    if (xc != nullptr) {
        VV_CHECK(yc != nullptr, "yc != NULL");
        *xc = xcen;
        i_escribe(yc, ycen);
    } else {
        VV_CHECK(yc == nullptr, "yc == NULL");
    }

    // Each tangent point is the centre moved back by sep, square to its line. Going along +x to
    // the origin and then along +y with a left radius of 2, the centre is (-2,2) and the points
    // are (-2,0) and (0,2).
    if (xp1 != nullptr) {
        VV_CHECK(yp1 != nullptr, "yp1 != NULL");
        *xp1 = sep * s1 + xcen;
        i_escribe(yp1, ycen - sep * c1);
    } else {
        VV_CHECK(yp1 == nullptr, "yp1 == NULL");
    }

    if (xp2 != nullptr) {
        VV_CHECK(yp2 != nullptr, "yp2 != NULL");
        *xp2 = sep * s2 + xcen;
        i_escribe(yp2, ycen - sep * c2);
    } else {
        VV_CHECK(yp2 == nullptr, "yp2 == NULL");
    }
}
