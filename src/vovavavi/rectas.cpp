// Straight lines and segments in the plane: line parameters, distances and
// relative position of a point, line intersections, lateral shift,
// implicit-form points and interpolation.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "report/check.h"

#include <cmath>

#include "vovavavi.h"
#include "vovavavi/interno.h"

namespace {

// A NaN difference counts as a zero difference.
bool i_es_diferencia_nula(double d) {
    return d == 0. || std::isnan(d);
}

}  // namespace

void i_comprueba_vector_unitario_2D(double Ux, double Uy) {
    VV_CHECK(fabs((Ux * Ux + Uy * Uy) - 1.) < 1e-6, "ABS((Ux * Ux + Uy * Uy) - 1.) < 1e-6");
}

void f_mt_parametros_segmento(double x1, double y1, double x2, double y2, double *l, double *Ux, double *Uy,
                              const char *modulo, vv_int linea) {
    double dx, dy, dbl_long, ux, uy;

    dx = x2 - x1;
    dy = y2 - y1;

    if (i_es_diferencia_nula(dx)) {
        if (i_es_diferencia_nula(dy))
            vv::report_formatted(u"dy != 0. (mt_parametros_segmento): (%.6f, %.6f)", x1, y1, modulo, linea);

        if (dy > 0.) {
            dbl_long = dy;
            ux = 0.;
            uy = 1.;
        } else {
            dbl_long = -dy;
            ux = 0.;
            uy = -1.;
        }
    } else if (i_es_diferencia_nula(dy)) {
        if (dx > 0.) {
            dbl_long = dx;
            ux = 1.;
            uy = 0.;
        } else {
            dbl_long = -dx;
            ux = -1.;
            uy = 0.;
        }
    } else {
        dbl_long = RAIZ(dx * dx + dy * dy);
        if (dbl_long == 0.)
            vv::report_formatted(u"dbl_long != 0. (mt_parametros_segmento): (%.6f, %.6f)", x1, y1, modulo,
                                 linea);

        ux = dx / dbl_long;
        uy = dy / dbl_long;
    }

    if (l != NULL)
        *l = dbl_long;
    if (Ux != NULL)
        *Ux = ux;
    if (Uy != NULL)
        *Uy = uy;
}

void mt_posicion_relativa_a_segmento(double x, double y, double x1, double y1, double x2, double y2,
                                     double *t, double *n, double *x3, double *y3) {
    double l, Ux, Uy, tt, nn;

    f_mt_parametros_segmento(x1, y1, x2, y2, &l, &Ux, &Uy, VV_LABEL, __LINE__);
    tt = (x - x1) * Ux + (y - y1) * Uy;
    nn = (y - y1) * Ux - (x - x1) * Uy;

    if (x3 != NULL) {
        VV_CHECK(y3 != NULL, "y3 != NULL");
        *x3 = tt * Ux + x1;
        if (y3 != NULL)
            *y3 = tt * Uy + y1;
    } else {
        VV_CHECK(t != NULL || n != NULL, "t != NULL || n != NULL");
        VV_CHECK(y3 == NULL, "y3 == NULL");
    }

    if (t != NULL) {
        double a = fabs(tt);
        double b = fabs(l - tt);

        if (a < b) {
            if (a < 1e-15)
                tt = 0.;
        } else if (b < 1e-15)
            tt = l;

        *t = tt / l;
    }

    if (n != NULL)
        *n = nn;
}
