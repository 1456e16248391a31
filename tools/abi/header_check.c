/* The public header compiles cleanly in strict C; the segment record has its
 * fixed layout (layout.h). */
#include "vovavavi.h"

#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define VV_LAYOUT(cond, what) _Static_assert(cond, what)
#else
#define VV_LAYOUT_NAME2(line) vv_layout_check_##line
#define VV_LAYOUT_NAME(line) VV_LAYOUT_NAME2(line)
#define VV_LAYOUT(cond, what) typedef char VV_LAYOUT_NAME(__LINE__)[(cond) ? 1 : -1]
#endif

#include "layout.h"

/* A host calls through the declarations as they are. */
double vv_header_check_call(void);
double vv_header_check_call(void) {
    mt_segmento a = {0, 0, 10, 0, 0, 0, {{0, 0}, {0, 0}}};
    mt_segmento b = {5, -5, 5, 5, 0, 0, {{0, 0}, {0, 0}}};
    double x = 0, y = 0;
    mt_inter_segmentos(&a, &b);
    mt_punto_corte_rectas(2, 0, 2, 5, 0, 0, 4, 4, &x, &y);
    return mt_distancia(0, 0, 3, 4) + x + y + (ES_CERO(0.0) == CIERTO ? 1 : 0);
}
