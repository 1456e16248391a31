// The limit the library is measured against, in a shared library of its own
// (libvv_limite.so), called through the same kind of dynamic call as the
// library itself.
//
//   lim_vacio_<name>  the call floor: same signature, does nothing.
//   lim_libre_<name>  the check-free form: the library's arithmetic in the
//                     library's order of operations, with every check and
//                     every report left out.  It gives bit for bit the
//                     library's results: the benchmark verifies it on its
//                     inputs, the test bench.limite_same_as_library on
//                     inputs of its own.
#pragma once

#include "vovavavi.h"

#if defined(__GNUC__)
#define LIM_API __attribute__((visibility("default")))
#else
#define LIM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define LIM_DECLARA(ret, name, params) \
    LIM_API ret lim_vacio_##name params;  \
    LIM_API ret lim_libre_##name params;

LIM_DECLARA(vantbool, SON_IGUALES, (double a, double b))
LIM_DECLARA(double, CUAD, (double x))
LIM_DECLARA(double, RAIZ, (double x))
LIM_DECLARA(double, mt_distancia, (double x1, double y1, double x2, double y2))
LIM_DECLARA(double, mt_producto_vectorial_3ptos_plano,
            (double x1, double y1, double x2, double y2, double x3, double y3))
LIM_DECLARA(void, mt_posicion_relativa_a_segmento,
            (double x, double y, double x1, double y1, double x2, double y2, double *t, double *n,
             double *x3, double *y3))
LIM_DECLARA(double, mt_distancia_a_segmento,
            (double x, double y, double x1, double y1, double x2, double y2, double *x3,
             double *y3))
LIM_DECLARA(double, mt_lpDistancia, (double x1, double y1, double x2, double y2))
LIM_DECLARA(double, mt_angulo, (double x1, double y1, double x2, double y2))
LIM_DECLARA(void, mt_inter_segmentos, (mt_segmento * seg1, mt_segmento *seg2))
LIM_DECLARA(vantbool, mt_existe_interseccion_entre_segmentos,
            (double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2,
             double yb2, double *x, double *y))
LIM_DECLARA(void, mt_raices_ecuacion_segundo_grado,
            (double a, double b, double c, double *r1, double *r2))
LIM_DECLARA(double, mt_primera_raiz_positiva_ecuacion_tercer_grado,
            (double a, double b, double c, double d))
LIM_DECLARA(int16_t, mt_num_puntos_corte_recta_con_circulo_en_plano,
            (double xc, double yc, double r, double x0, double y0, double dx, double dy,
             double *coord_x_punto1, double *coord_y_punto1, double *coord_x_punto2,
             double *coord_y_punto2))
LIM_DECLARA(void, mt_inter_arcos,
            (double xc1, double yc1, double r1, double xc2, double yc2, double r2,
             vantbool *hay_corte1, double *xcorte1, double *ycorte1, vantbool *hay_corte2,
             double *xcorte2, double *ycorte2))

#undef LIM_DECLARA

#ifdef __cplusplus
}
#endif
