// What is left of a segment after a collinear one is taken away.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/comun.h"

#include <cmath>

namespace {

// (Blank lines: the reports below keep their line numbers.)


void i_escribe_tramo(double *px1, double *py1, double *px2, double *py2, double x1, double y1,
                     double x2, double y2) {
    i_escribe(px1, x1);
    i_escribe(py1, y1);
    i_escribe(px2, x2);
    i_escribe(py2, y2);
}

}  // namespace

extern "C" int16_t mt_resta_segmentos(double tol, double xa1, double ya1, double xa2, double ya2,
                                      double xb1, double yb1, double xb2, double yb2, double *a1x,
                                      double *a1y, double *a2x, double *a2y, double *b1x,
                                      double *b1y, double *b2x, double *b2y) {
    VV_REQUIRE_PTR(a1x);
    VV_REQUIRE_PTR(a1y);
    VV_REQUIRE_PTR(a2x);
    VV_REQUIRE_PTR(a2y);
    VV_REQUIRE_PTR(b1x);
    VV_REQUIRE_PTR(b1y);
    VV_REQUIRE_PTR(b2x);
    VV_REQUIRE_PTR(b2y);

    // A is taken in B's sense; the remnants are turned back at the end.
    double ax1 = xa1, ay1 = ya1, ax2 = xa2, ay2 = ya2;
    const bool invertido = (xa1 - xa2) * (xb1 - xb2) + (ya1 - ya2) * (yb1 - yb2) < 0;
    if (invertido) {
        ax1 = xa2;
        ay1 = ya2;
        ax2 = xa1;
        ay2 = ya1;
    }

    const double tol2 = tol * tol;
    const double daux = mt_distancia(xb1, yb1, xb2, yb2);
    VV_CHECK(!(daux <= 1e-8), "daux > 1e-8");
    const double tn = tol / daux;

    const double pd1 = mt_pseudoDistancia(xb1, yb1, ax1, ay1);
    const double pd2 = mt_pseudoDistancia(xb2, yb2, ax2, ay2);

    double n1t, o1, n2t, o2;
    mt_posicion_relativa_a_segmento(ax1, ay1, xb1, yb1, xb2, yb2, &n1t, &o1, nullptr, nullptr);
    mt_posicion_relativa_a_segmento(ax2, ay2, xb1, yb1, xb2, yb2, &n2t, &o2, nullptr, nullptr);

    if (fabs(o1) >= tol || fabs(o2) >= tol || (n1t < tn && n2t < tn) ||
        (n1t > 1 - tn && n2t > 1 - tn)) {
        // No overlap: A itself, as given.
        i_escribe_tramo(a1x, a1y, a2x, a2y, xa1, ya1, xa2, ya2);
        return mt_pseudoDistancia(xa1, ya1, xa2, ya2) > tol2 ? 1 : 0;
    }

    VV_CHECK(!(n1t > n2t), "n1t <= n2t");

    const bool sale_antes = pd1 >= tol2 && n1t <= -tn;
    const bool sale_despues = pd2 >= tol2 && n2t >= 1 + tn;
    if (!sale_antes && !sale_despues) return 0;  // A within B

    // Remnant ends, first point to second, in A's given sense.
    double p1x, p1y, p2x, p2y;
    if (n1t < -tn && pd1 >= tol2 && pd2 < tol2) {
        // A begins before B and ends at B's end.
        if (!invertido) {
            p1x = ax1, p1y = ay1, p2x = xb1, p2y = yb1;
        } else {
            p1x = xb1, p1y = yb1, p2x = ax1, p2y = ay1;
        }
    } else if (pd1 < tol2 && n2t > 1 + tn && pd2 >= tol2) {
        // A begins at B's start and ends beyond B.
        if (!invertido) {
            p1x = xb2, p1y = yb2, p2x = ax2, p2y = ay2;
        } else {
            p1x = ax2, p1y = ay2, p2x = xb2, p2y = yb2;
        }
    } else if (n1t < -tn && pd1 >= tol2 && n2t > 1 + tn && pd2 >= tol2) {
        // A covers B and sticks out at both ends.
        double q1x, q1y, q2x, q2y;
        if (!invertido) {
            p1x = ax1, p1y = ay1, p2x = xb1, p2y = yb1;
            q1x = xb2, q1y = yb2, q2x = ax2, q2y = ay2;
        } else {
            p1x = xb1, p1y = yb1, p2x = ax1, p2y = ay1;
            q1x = ax2, q1y = ay2, q2x = xb2, q2y = yb2;
        }
        i_escribe_tramo(a1x, a1y, a2x, a2y, p1x, p1y, p2x, p2y);
        i_escribe_tramo(b1x, b1y, b2x, b2y, q1x, q1y, q2x, q2y);
        const bool vale_a = mt_pseudoDistancia(p1x, p1y, p2x, p2y) > tol2;
        const bool vale_b = mt_pseudoDistancia(q1x, q1y, q2x, q2y) > tol2;
        if (vale_a && vale_b) return 2;
        if (vale_a) return 1;
        if (vale_b) {
            i_escribe_tramo(a1x, a1y, a2x, a2y, q1x, q1y, q2x, q2y);
            return 1;
        }
        return 0;
    } else if (n2t > 1 + tn && pd1 >= tol2 && pd2 >= tol2) {
        // A begins inside B and ends beyond it.
        if (!invertido) {
            p1x = ax2, p1y = ay2, p2x = xb2, p2y = yb2;
        } else {
            p1x = xb2, p1y = yb2, p2x = ax2, p2y = ay2;
        }
    } else if (n1t < -tn && pd1 >= tol2 && pd2 >= tol2) {
        // A begins before B and ends inside it.
        if (!invertido) {
            p1x = xb1, p1y = yb1, p2x = ax1, p2y = ay1;
        } else {
            p1x = ax1, p1y = ay1, p2x = xb1, p2y = yb1;
        }
    } else {
        // Only when a position equals the widened bound exactly.
        VV_UNREACHABLE();
        return 0;
    }
    i_escribe_tramo(a1x, a1y, a2x, a2y, p1x, p1y, p2x, p2y);
    return mt_pseudoDistancia(p1x, p1y, p2x, p2y) > tol2 ? 1 : 0;
}
