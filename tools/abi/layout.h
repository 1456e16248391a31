/* The segment record's fixed layout and the widths at the boundary, as a host
 * compiles them: included by header_check.c (C99, C11) and header_check.cpp
 * (C++17, C++20), each of which defines VV_LAYOUT(condition, what) as its
 * language's compile-time assertion.  Offsets come from offsetof alone. */
VV_LAYOUT(offsetof(mt_segmento, x1) == 0, "x1");
VV_LAYOUT(offsetof(mt_segmento, y1) == 8, "y1");
VV_LAYOUT(offsetof(mt_segmento, x2) == 16, "x2");
VV_LAYOUT(offsetof(mt_segmento, y2) == 24, "y2");
VV_LAYOUT(offsetof(mt_segmento, reservado) == 32, "reservado");
VV_LAYOUT(sizeof(((mt_segmento *)0)->reservado) == 2, "reservado width");
VV_LAYOUT(offsetof(mt_segmento, numcortes) == 34, "numcortes");
VV_LAYOUT(sizeof(((mt_segmento *)0)->numcortes) == 4, "numcortes width");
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
