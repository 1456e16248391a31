/* The public header compiles cleanly in strict C; the segment record has its
 * fixed layout. */
#include "vovavavi.h"

#if defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define VV_LAYOUT(cond, what) _Static_assert(cond, what)
#else
#define VV_LAYOUT_NAME2(line) vv_layout_check_##line
#define VV_LAYOUT_NAME(line) VV_LAYOUT_NAME2(line)
#define VV_LAYOUT(cond, what) typedef char VV_LAYOUT_NAME(__LINE__)[(cond) ? 1 : -1]
#endif

VV_LAYOUT(offsetof(mt_segmento, x1) == 0, "x1");
VV_LAYOUT(offsetof(mt_segmento, y1) == 8, "y1");
VV_LAYOUT(offsetof(mt_segmento, x2) == 16, "x2");
VV_LAYOUT(offsetof(mt_segmento, y2) == 24, "y2");
VV_LAYOUT(offsetof(mt_segmento, reservado) == 32, "reservado");
VV_LAYOUT(offsetof(mt_segmento, numcortes) == 34, "numcortes");
VV_LAYOUT(offsetof(mt_segmento, cortes) == 38, "cortes[0].x");
VV_LAYOUT(offsetof(mt_segmento, cortes) + offsetof(mt_punto_corte, y) == 46, "cortes[0].y");
VV_LAYOUT(offsetof(mt_segmento, cortes) + sizeof(mt_punto_corte) == 54, "cortes[1].x");
VV_LAYOUT(offsetof(mt_segmento, cortes) + sizeof(mt_punto_corte) + offsetof(mt_punto_corte, y) == 62,
          "cortes[1].y");
VV_LAYOUT(sizeof(mt_segmento) == 70, "size");
VV_LAYOUT(sizeof(vantbool) == 2 && CIERTO == 1 && FALSO == 0, "vantbool");
VV_LAYOUT(sizeof(vv_long) == 4 && sizeof(vv_ulong) == 4 && sizeof(vv_size_t) == 4 &&
              sizeof(vv_time_t) == 4 && sizeof(vv_int64) == 8,
          "boundary widths");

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
