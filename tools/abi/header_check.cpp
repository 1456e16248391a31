// The public header compiles cleanly in strict C++; the segment record has
// its fixed layout.
#include "vovavavi.h"

#include <cstddef>

static_assert(offsetof(mt_segmento, x1) == 0);
static_assert(offsetof(mt_segmento, y1) == 8);
static_assert(offsetof(mt_segmento, x2) == 16);
static_assert(offsetof(mt_segmento, y2) == 24);
static_assert(offsetof(mt_segmento, reservado) == 32);
static_assert(offsetof(mt_segmento, numcortes) == 34);
static_assert(offsetof(mt_segmento, cortes) == 38);
static_assert(offsetof(mt_segmento, cortes) + offsetof(mt_punto_corte, y) == 46);
static_assert(offsetof(mt_segmento, cortes) + sizeof(mt_punto_corte) == 54);
static_assert(offsetof(mt_segmento, cortes) + sizeof(mt_punto_corte) + offsetof(mt_punto_corte, y) ==
              62);
static_assert(sizeof(mt_segmento) == 70);
static_assert(sizeof(vantbool) == 2 && CIERTO == 1 && FALSO == 0);

double vv_header_check_call();
double vv_header_check_call() {
    mt_segmento a{0, 0, 10, 0, 0, 0, {{0, 0}, {0, 0}}};
    mt_segmento b{5, -5, 5, 5, 0, 0, {{0, 0}, {0, 0}}};
    double x = 0, y = 0;
    mt_inter_segmentos(&a, &b);
    mt_punto_corte_rectas(2, 0, 2, 5, 0, 0, 4, 4, &x, &y);
    return mt_distancia(0, 0, 3, 4) + x + y + (ES_CERO(0.0) == CIERTO ? 1 : 0);
}
