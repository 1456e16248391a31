// Intersection of segment records with a tolerance, removal of cuts at a
// record's own ends, and the existence test of two segments.
#define VV_LABEL VV_LABEL_VOVAVAVI
#include "report/check.h"
#include "vovavavi.h"
#include "vovavavi/atajo.h"
#include "vovavavi/empaquetado.h"
#include <cmath>

namespace {

// The record is packed: its fields are only ever read and written by value
// (into an i_extremos, of vovavavi/atajo.h).

i_extremos i_lee_extremos(const mt_segmento *seg) {
    return {seg->x1, seg->y1, seg->x2, seg->y2};
}

void i_pon_un_corte(mt_segmento *seg, double x, double y) {
    seg->numcortes = 1;
    seg->cortes[0].x = x;
    seg->cortes[0].y = y;
}

void i_pon_dos_cortes(mt_segmento *seg, double xa, double ya, double xb, double yb) {
    seg->numcortes = 2;
    seg->cortes[0].x = xa;
    seg->cortes[0].y = ya;
    seg->cortes[1].x = xb;
    seg->cortes[1].y = yb;
}

// Snap of a collinear position to the ends of its segment (absolute only).
double i_ajusta_a_extremos(double v, double l, double EPS) {
    if (fabs(v) < EPS) v = 0.;
    if (fabs(v - l) < EPS) v = l;
    return v;
}

// Snap of a crossing parameter: the smaller of EPS and a ten-thousandth of l.
double i_ajusta_a_extremos_relativo(double v, double l, double EPS) {
    if (fabs(v) < EPS && fabs(v) < 0.0001 * l) v = 0.;
    if (fabs(v - l) < EPS && fabs(v - l) < 0.0001 * l) v = l;
    return v;
}

[[gnu::noinline]] void i_corta_rectas_secantes(mt_segmento *seg1, mt_segmento *seg2, const i_extremos &a,
                             const i_extremos &b, double l1, double c1, double s1, double l2,
                             double c2, double s2, double det, double EPS) {
    double dx = b.x1 - a.x1;
    double dy = b.y1 - a.y1;
    double alfa, beta;
    i_divide2(dy * c2 - dx * s2, dy * c1 - dx * s1, det, det, alfa, beta);

    // Near a far end, solve again from the nearer end points.
    const bool alfa_lejos = 0.9 * l1 < alfa && alfa < 1.1 * l1;
    const bool beta_lejos = 0.9 * l2 < beta && beta < 1.1 * l2;
    if (alfa_lejos || beta_lejos) {
        double px = a.x1, py = a.y1, pa = 0.;
        if (alfa_lejos) {
            px = a.x2;
            py = a.y2;
            pa = l1;
        }
        double qx = b.x1, qy = b.y1, qb = 0.;
        if (beta_lejos) {
            qx = b.x2;
            qy = b.y2;
            qb = l2;
        }
        dx = qx - px;
        dy = qy - py;
        double alfa2, beta2;
        i_divide2_mas(pa, dy * c2 - dx * s2, qb, dy * c1 - dx * s1, det, alfa2, beta2);
        VV_CHECK(!(fabs((alfa - alfa2) * det) >= 1e-6), "fabs((alfa - alfa2) * det) < 1e-6");
        VV_CHECK(!(fabs((beta - beta2) * det) >= 1e-6), "fabs((beta - beta2) * det) < 1e-6");
        alfa = alfa2;
        beta = beta2;
    }

    alfa = i_ajusta_a_extremos_relativo(alfa, l1, EPS);
    beta = i_ajusta_a_extremos_relativo(beta, l2, EPS);
    // A cut needs alfa or beta strictly inside its segment; the coincidences
    // below only ever move them to an end, so without one there is none.
    if (!(0. < alfa && alfa < l1) && !(0. < beta && beta < l2)) return;

    double xc, yc;  // prec_redondea_decimales of both, at once
    i_redondea_decimales2(a.x1 + c1 * alfa, a.y1 + s1 * alfa, 1e-8, xc, yc);

    if (xc == a.x1 && yc == a.y1) alfa = 0.;
    if (xc == a.x2 && yc == a.y2) alfa = l1;
    if (xc == b.x1 && yc == b.y1) beta = 0.;
    if (xc == b.x2 && yc == b.y2) beta = l2;

    if (0. < alfa && alfa < l1) {
        if (beta == 0.)
            i_pon_un_corte(seg1, b.x1, b.y1);
        else if (beta == l2)
            i_pon_un_corte(seg1, b.x2, b.y2);
        else if (0. < beta && beta < l2)
            i_pon_un_corte(seg1, xc, yc);
    }
    if (0. < beta && beta < l2) {
        if (alfa == 0.)
            i_pon_un_corte(seg2, a.x1, a.y1);
        else if (alfa == l1)
            i_pon_un_corte(seg2, a.x2, a.y2);
        else if (0. < alfa && alfa < l1)
            i_pon_un_corte(seg2, xc, yc);
    }
}

[[gnu::noinline]] void i_corta_rectas_paralelas(mt_segmento *seg1, mt_segmento *seg2, const i_extremos &a,
                              const i_extremos &b, double l1, double c1, double s1, double l2,
                              double c2, double s2, double EPS) {
    const double d1 = (b.x1 - a.x1) * s1 - (b.y1 - a.y1) * c1;
    const double d2 = (b.x2 - a.x1) * s1 - (b.y2 - a.y1) * c1;
    if (fabs(d1) >= 1e-12 && fabs(d2) >= 1e-12 && d1 * d2 >= 0) return;

    // Positions along the other segment, measured with the larger component.
    const bool por_x1 = fabs(s1) < fabs(c1);
    const bool por_x2 = fabs(s2) < fabs(c2);
    double alfa1 = por_x1 ? (b.x1 - a.x1) / c1 : (b.y1 - a.y1) / s1;
    double alfa2 = por_x1 ? (b.x2 - a.x1) / c1 : (b.y2 - a.y1) / s1;
    double beta1 = por_x2 ? (a.x1 - b.x1) / c2 : (a.y1 - b.y1) / s2;
    double beta2 = por_x2 ? (a.x2 - b.x1) / c2 : (a.y2 - b.y1) / s2;
    alfa1 = i_ajusta_a_extremos(alfa1, l1, EPS);
    alfa2 = i_ajusta_a_extremos(alfa2, l1, EPS);
    beta1 = i_ajusta_a_extremos(beta1, l2, EPS);
    beta2 = i_ajusta_a_extremos(beta2, l2, EPS);

    const bool alfa1_dentro = 0. < alfa1 && alfa1 < l1;
    const bool alfa2_dentro = 0. < alfa2 && alfa2 < l1;
    const bool beta1_dentro = 0. < beta1 && beta1 < l2;
    const bool beta2_dentro = 0. < beta2 && beta2 < l2;

    if (alfa1_dentro && alfa2_dentro) {
        // seg2 strictly inside seg1.
        VV_REQUIRE(alfa1 != alfa2);
        VV_REQUIRE((beta1 < 0. && beta2 > l2) || (beta2 < 0. && beta1 > l2));

        if (alfa1 < alfa2)
            i_pon_dos_cortes(seg1, b.x1, b.y1, b.x2, b.y2);
        else
            i_pon_dos_cortes(seg1, b.x2, b.y2, b.x1, b.y1);
    } else if (beta1_dentro && beta2_dentro) {
        // seg1 strictly inside seg2.
        VV_REQUIRE(beta1 != beta2);
        VV_REQUIRE((alfa1 < 0. && alfa2 > l1) || (alfa2 < 0. && alfa1 > l1));

        if (beta1 < beta2)
            i_pon_dos_cortes(seg2, a.x1, a.y1, a.x2, a.y2);
        else
            i_pon_dos_cortes(seg2, a.x2, a.y2, a.x1, a.y1);
    } else if ((alfa1 <= 0. && alfa2 <= 0.) || (alfa1 >= l1 && alfa2 >= l1)) {
        // seg2 at or beyond one end of seg1.
        VV_CHECK((beta1 <= 2 * EPS && beta2 <= 2 * EPS) ||
                     (beta1 >= l2 - 2 * EPS && beta2 >= l2 - 2 * EPS),
                 "(beta1 <= 2*EPS && beta2 <= 2*EPS) || (beta1 >= l2 - 2*EPS && beta2 >= l2 - 2*EPS)");
    } else if ((beta1 <= 0. && beta2 <= 0.) || (beta1 >= l2 && beta2 >= l2)) {
        // seg1 at or beyond one end of seg2.
        VV_CHECK((alfa1 <= 2 * EPS && alfa2 <= 2 * EPS) ||
                     (alfa1 >= l1 - 2 * EPS && alfa2 >= l1 - 2 * EPS),
                 "(alfa1 <= 2*EPS && alfa2 <= 2*EPS) || (alfa1 >= l1 - 2*EPS && alfa2 >= l1 - 2*EPS)");
    } else {
        // Partial overlap: each record is cut by the other's end inside it.
        if (alfa1_dentro) {
            i_pon_un_corte(seg1, b.x1, b.y1);
            VV_CHECK(!alfa2_dentro, "alfa2 <= 0. || alfa2 >= l1");
        }
        if (alfa2_dentro) {
            i_pon_un_corte(seg1, b.x2, b.y2);
            VV_CHECK(!alfa1_dentro, "alfa1 <= 0. || alfa1 >= l1");
        }
        if (beta1_dentro) {
            i_pon_un_corte(seg2, a.x1, a.y1);
            VV_CHECK(!beta2_dentro, "beta2 <= 0. || beta2 >= l2");
        }
        if (beta2_dentro) {
            i_pon_un_corte(seg2, a.x2, a.y2);
            VV_CHECK(!beta1_dentro, "beta1 <= 0. || beta1 >= l2");
        }
    }
}

// The engine past its quick exit: lengths and directions, then the cuts.
[[gnu::noinline]] void i_calcula_cortes(mt_segmento *seg1, mt_segmento *seg2, const i_extremos &a, const i_extremos &b, double EPS) {
    double l1, c1, s1, l2, c2, s2;
    if (!i_parametros_de_dos(a, b, l1, c1, s1, l2, c2, s2)) {
        f_mt_parametros_segmento(a.x1, a.y1, a.x2, a.y2, &l1, &c1, &s1, VV_LABEL, __LINE__);
        f_mt_parametros_segmento(b.x1, b.y1, b.x2, b.y2, &l2, &c2, &s2, VV_LABEL, __LINE__);
    }
    const double det = s1 * c2 - c1 * s2;
    if (fabs(det) > 1e-12)
        i_corta_rectas_secantes(seg1, seg2, a, b, l1, c1, s1, l2, c2, s2, det, EPS);
    else
        i_corta_rectas_paralelas(seg1, seg2, a, b, l1, c1, s1, l2, c2, s2, EPS);
}

// The engine: empties both records and records the cuts of each by the other.
void i_calcula_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2, double EPS) {
    VV_CHECK(seg1 != nullptr && seg2 != nullptr, "seg1 != NULL && seg2 != NULL");
    if (seg1 != nullptr) seg1->numcortes = 0;
    if (seg2 != nullptr) seg2->numcortes = 0;
    if (seg1 == nullptr || seg2 == nullptr) return;

    const i_extremos a = i_lee_extremos(seg1);
    const i_extremos b = i_lee_extremos(seg2);
    if (i_sin_corte_posible(a, b, EPS)) return;
    i_calcula_cortes(seg1, seg2, a, b, EPS);
}

// Removal of the cuts at a record's own ends; a record without cuts has none
// to remove.
void i_quita_cortes_en_extremos(mt_segmento *seg) {
    if (seg != nullptr && seg->numcortes != 0) mt_elimina_cortes_en_extremos(seg);
}

void i_elimina_primer_corte(mt_segmento *seg) {
    VV_CHECK(seg != nullptr, "seg != NULL");
    if (seg == nullptr) return;
    if (seg->numcortes == 1) {
        seg->numcortes = 0;
    } else {
        VV_REQUIRE(seg->numcortes == 2);
        seg->cortes[0].x = seg->cortes[1].x;
        seg->cortes[0].y = seg->cortes[1].y;
        seg->numcortes = 1;
    }
}

void i_elimina_segundo_corte(mt_segmento *seg) {
    VV_CHECK(seg != nullptr, "seg != NULL");
    if (seg == nullptr) return;
    VV_REQUIRE(seg->numcortes == 2);
    seg->numcortes = 1;
}

bool i_corte_igual(const mt_segmento *seg, int i, double x, double y) {
    return seg->cortes[i].x == x && seg->cortes[i].y == y;
}

// Fallback of the existence test: an end of one segment lying on the other.
vantbool i_extremo_sobre_otro_segmento(double xa1, double ya1, double xa2, double ya2, double xb1,
                                       double yb1, double xb2, double yb2, double prec, double *x,
                                       double *y) {
    double px, py;
    if (mt_punto_pertenece_a_segmento_prec(xa1, ya1, xb1, yb1, xb2, yb2, prec) != FALSO) {
        px = xa1;
        py = ya1;
    } else if (mt_punto_pertenece_a_segmento_prec(xa2, ya2, xb1, yb1, xb2, yb2, prec) != FALSO) {
        px = xa2;
        py = ya2;
    } else if (mt_punto_pertenece_a_segmento_prec(xb1, yb1, xa1, ya1, xa2, ya2, prec) != FALSO) {
        px = xb1;
        py = yb1;
    } else if (mt_punto_pertenece_a_segmento_prec(xb2, yb2, xa1, ya1, xa2, ya2, prec) != FALSO) {
        px = xb2;
        py = yb2;
    } else {
        return FALSO;
    }
    if (x != nullptr) *x = px;
    if (y != nullptr) *y = py;
    return CIERTO;
}

}  // namespace

extern "C" void mt_calcula_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2) {
    i_calcula_inter_segmentos(seg1, seg2, 1e-7);
}

extern "C" void mt_calcula_inter_segmentos_con_tolerancia(mt_segmento *seg1, mt_segmento *seg2,
                                                          double EPS) {
    VV_CHECK(!(EPS <= 0.), "EPS > 0.");
    i_calcula_inter_segmentos(seg1, seg2, EPS);
}

extern "C" void mt_elimina_cortes_en_extremos(mt_segmento *seg) {
    VV_CHECK(seg != nullptr, "seg != NULL");
    if (seg == nullptr) return;
    const i_extremos e = i_lee_extremos(seg);
    while (seg->numcortes != 0 && i_corte_igual(seg, 0, e.x1, e.y1)) i_elimina_primer_corte(seg);
    while (seg->numcortes != 0 && i_corte_igual(seg, 0, e.x2, e.y2)) i_elimina_primer_corte(seg);
    if (seg->numcortes == 2 && i_corte_igual(seg, 1, e.x1, e.y1)) i_elimina_segundo_corte(seg);
    if (seg->numcortes == 2 && i_corte_igual(seg, 1, e.x2, e.y2)) i_elimina_segundo_corte(seg);
}

[[gnu::noinline]] static void i_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2) {  // export at the end
    i_calcula_inter_segmentos(seg1, seg2, 1e-7);
    // A null record has been reported by the engine already.
    i_quita_cortes_en_extremos(seg1);
    i_quita_cortes_en_extremos(seg2);
}

extern "C" void mt_inter_segmentos_con_precision_dada(mt_segmento *seg1, mt_segmento *seg2,
                                                      double EPS) {
    VV_CHECK(!(EPS <= 0.), "EPS > 0.");
    i_calcula_inter_segmentos(seg1, seg2, EPS);
    i_quita_cortes_en_extremos(seg1);
    i_quita_cortes_en_extremos(seg2);
}

extern "C" void mt_inter_segmentos_con_extremos_con_precision_dada(mt_segmento *seg1,
                                                                   mt_segmento *seg2, double EPS) {
    i_calcula_inter_segmentos(seg1, seg2, EPS);
    if (seg1 == nullptr || seg2 == nullptr) return;
    if (seg1->numcortes != 0) return;

    // End-to-end contact: the shared end becomes the cut of both records.
    const i_extremos a = i_lee_extremos(seg1);
    const i_extremos b = i_lee_extremos(seg2);
    if (mt_distancia(a.x1, a.y1, b.x1, b.y1) < 1e-8 || mt_distancia(a.x1, a.y1, b.x2, b.y2) < 1e-8) {
        i_pon_un_corte(seg1, a.x1, a.y1);
        i_pon_un_corte(seg2, a.x1, a.y1);
    } else if (mt_distancia(a.x2, a.y2, b.x1, b.y1) < 1e-8 ||
               mt_distancia(a.x2, a.y2, b.x2, b.y2) < 1e-8) {
        i_pon_un_corte(seg1, a.x2, a.y2);
        i_pon_un_corte(seg2, a.x2, a.y2);
    }
}

extern "C" void mt_inter_segmentos_con_extremos(mt_segmento *seg1, mt_segmento *seg2) {
    mt_inter_segmentos_con_extremos_con_precision_dada(seg1, seg2, 1e-7);
}

extern "C" vantbool mt_existe_interseccion_entre_segmentos_prec(double xa1, double ya1, double xa2,
                                                                double ya2, double xb1, double yb1,
                                                                double xb2, double yb2, double prec,
                                                                double *x, double *y) {
    mt_segmento a{};
    a.x1 = xa1;
    a.y1 = ya1;
    a.x2 = xa2;
    a.y2 = ya2;
    mt_segmento b{};
    b.x1 = xb1;
    b.y1 = yb1;
    b.x2 = xb2;
    b.y2 = yb2;
    mt_inter_segmentos_con_extremos(&a, &b);

    const int32_t numcortes = a.numcortes;
    if (numcortes <= 0)
        return i_extremo_sobre_otro_segmento(xa1, ya1, xa2, ya2, xb1, yb1, xb2, yb2, prec, x, y);
    if (numcortes == 1) {
        if (x != nullptr) *x = a.cortes[0].x;
        if (y != nullptr) *y = a.cortes[0].y;
        return CIERTO;
    }
    // Two cuts: the second segment lies on the first's line, inside it.
    return FALSO;
}

extern "C" vantbool mt_existe_interseccion_entre_segmentos(double xa1, double ya1, double xa2,
                                                           double ya2, double xb1, double yb1,
                                                           double xb2, double yb2, double *x,
                                                           double *y) {
    return mt_existe_interseccion_entre_segmentos_prec(xa1, ya1, xa2, ya2, xb1, yb1, xb2, yb2, 0.01,
                                                       x, y);
}

namespace {

// The engine and the removal of end cuts, for two records already emptied
// that did not take the quick exit.
[[gnu::noinline]] void i_inter_segmentos_sin_atajo(mt_segmento *seg1, mt_segmento *seg2) {
    i_calcula_cortes(seg1, seg2, i_lee_extremos(seg1), i_lee_extremos(seg2), 1e-7);
    i_quita_cortes_en_extremos(seg1);
    i_quita_cortes_en_extremos(seg2);
}

}  // namespace

// Two records: the steps of the engine, the quick exit first, in a frame of
// its own (a pair that lies apart keeps nothing on the stack); a null record
// takes the checked steps.
extern "C" void mt_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2) {
    if (seg1 == nullptr || seg2 == nullptr) return i_inter_segmentos(seg1, seg2);
    seg1->numcortes = 0;
    seg2->numcortes = 0;
    if (i_sin_corte_posible(i_lee_extremos(seg1), i_lee_extremos(seg2), 1e-7)) return;
    i_inter_segmentos_sin_atajo(seg1, seg2);
}
