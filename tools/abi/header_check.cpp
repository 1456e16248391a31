// The public header compiles cleanly in strict C++; the segment record has
// its fixed layout (layout.h).
#include "vovavavi.h"

#include <cstddef>

#define VV_LAYOUT(cond, what) static_assert(cond, what)
#include "layout.h"

double vv_header_check_call();
double vv_header_check_call() {
    mt_segmento a{0, 0, 10, 0, 0, 0, {{0, 0}, {0, 0}}};
    mt_segmento b{5, -5, 5, 5, 0, 0, {{0, 0}, {0, 0}}};
    double x = 0, y = 0;
    mt_inter_segmentos(&a, &b);
    mt_punto_corte_rectas(2, 0, 2, 5, 0, 0, 4, 4, &x, &y);
    return mt_distancia(0, 0, 3, 4) + x + y + (ES_CERO(0.0) == CIERTO ? 1 : 0);
}
