/*
 * vovavavi - plane and space geometry and careful numeric primitives.
 *
 * Flat C interface (C99 and C++).  Every export checks its preconditions; a
 * failed check becomes an internal-error report sent to the error service
 * (libvantassert.so, loaded on the first report) and the function goes on.
 *
 * Boundary types keep the widths of the library's home platform: long,
 * unsigned long, int, size_t and time_t are 32 bits wide, vantbool is a 16-bit
 * signed integer.  The typedefs below fix those widths; never pass the Linux
 * long, size_t or time_t across this interface.
 */
#ifndef VOVAVAVI_H
#define VOVAVAVI_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define VV_API __attribute__((visibility("default")))
#else
#define VV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Boundary types -------------------------------------------------- */

typedef int16_t vantbool;           /* yes/no: exactly CIERTO or FALSO */
#define CIERTO ((vantbool)1)
#define FALSO ((vantbool)0)

typedef int32_t vv_int;             /* int */
typedef uint32_t vv_uint;           /* unsigned int */
typedef int32_t vv_long;            /* long */
typedef uint32_t vv_ulong;          /* unsigned long */
typedef uint32_t vv_size_t;         /* size_t */
typedef int32_t vv_time_t;          /* time_t */
typedef int64_t vv_time64_t;        /* time64_t */
typedef int64_t vv_int64;           /* int64 */
typedef uint64_t vv_uint64;         /* unsigned int64 */

/* Segment record: packed, laid out by the host.  The library reads x1..y2,
 * writes numcortes and cortes, and touches nothing else (never reservado,
 * nothing beyond offset 69). */
#pragma pack(push, 1)
typedef struct mt_punto_corte {
    double x;
    double y;
} mt_punto_corte;

typedef struct mt_segmento {
    double x1;                      /* offset  0 */
    double y1;                      /* offset  8 */
    double x2;                      /* offset 16 */
    double y2;                      /* offset 24 */
    int16_t reservado;              /* offset 32 */
    int32_t numcortes;              /* offset 34: 0, 1 or 2 */
    mt_punto_corte cortes[2];       /* offset 38 and 54 */
} mt_segmento;
#pragma pack(pop)

#if defined(__cplusplus)
static_assert(sizeof(mt_segmento) == 70, "mt_segmento is 70 bytes");
static_assert(offsetof(mt_segmento, reservado) == 32, "reservado at 32");
static_assert(offsetof(mt_segmento, numcortes) == 34, "numcortes at 34");
static_assert(offsetof(mt_segmento, cortes) == 38, "cortes at 38");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(mt_segmento) == 70, "mt_segmento is 70 bytes");
#else
typedef char vv_mt_segmento_size_check[sizeof(mt_segmento) == 70 ? 1 : -1];
#endif

/* ==== defmath: tolerance comparisons ================================== */

VV_API vantbool ES_CERO(double x);
VV_API vantbool ES_CERO_PREC(double x, double prec);
VV_API vantbool ES_MAYOR_CERO(double x);
VV_API vantbool ES_MAYOR_CERO_PREC(double x, double prec);
VV_API vantbool ES_MAYOR_IGUAL_CERO(double x);
VV_API vantbool ES_MAYOR_IGUAL_CERO_PREC(double x, double prec);
VV_API vantbool ES_MENOR_CERO(double x);
VV_API vantbool ES_MENOR_CERO_PREC(double x, double prec);
VV_API vantbool ES_MENOR_IGUAL_CERO(double x);
VV_API vantbool ES_MENOR_IGUAL_CERO_PREC(double x, double prec);
VV_API vantbool SON_IGUALES(double a, double b);
VV_API vantbool SON_IGUALES_PREC(double a, double b, double prec);
VV_API vantbool ES_MAYOR(double a, double b);
VV_API vantbool ES_MAYOR_PREC(double a, double b, double prec);
VV_API vantbool ES_MAYOR_IGUAL(double a, double b);
VV_API vantbool ES_MAYOR_IGUAL_PREC(double a, double b, double prec);
VV_API vantbool ES_MENOR(double a, double b);
VV_API vantbool ES_MENOR_PREC(double a, double b, double prec);
VV_API vantbool ES_MENOR_IGUAL(double a, double b);
VV_API vantbool ES_MENOR_IGUAL_PREC(double a, double b, double prec);
VV_API vantbool IGUALES(double a, double b);
VV_API vantbool ES_DBL_MAX(double d);
VV_API vantbool ES_MENOS_DBL_MAX(double d);
VV_API vantbool ES_FLT_MAX(double d);
VV_API vantbool ES_DBL_MIN(double d);
VV_API vantbool defmath_es_numero_valido(double x);

/* ==== defmath: guarded elementary functions =========================== */

VV_API double CUAD(double x);
VV_API double CUBO(double x);
VV_API double RAIZ(double x);
VV_API double LOG(double x);
VV_API double LOG10(double x);
VV_API double defmath_raiz_cubica(double x);
VV_API double mt_exp(double x);

/* ==== defmath: integer rounding ======================================= */

VV_API vv_int FLOOR(double x);
VV_API vv_ulong FLOOR_ulong(double x);
VV_API vv_int CEIL(double x);
VV_API vv_ulong CEIL_ulong(double x);
VV_API double FLOOR_DOUBLE(double x);
VV_API double CEIL_DOUBLE(double x);
VV_API vv_int defmath_round(double x);
VV_API vv_long roundtol(double x);
VV_API vv_ulong roundtul(double x);
VV_API vv_uint roundu(double x);
VV_API uint16_t roundus(double x);
VV_API vv_int defmath_trunc(double x);

/* ==== cambtipo: checked type conversions ============================== */

VV_API vv_ulong cambtipo_char_a_unsigned_long(signed char dato);
VV_API vv_ulong cambtipo_short_a_unsigned_long(int16_t dato);
VV_API vv_uint cambtipo_short_a_unsigned_int(int16_t dato);
VV_API vv_ulong cambtipo_int_a_unsigned_long(vv_int dato);
VV_API vv_uint cambtipo_int_a_unsigned_int(vv_int dato);
VV_API vv_uint cambtipo_long_a_unsigned_int(vv_long dato);
VV_API vv_ulong cambtipo_long_a_unsigned_long(vv_long dato);
VV_API unsigned char cambtipo_char_a_unsigned_char(signed char dato);
VV_API vv_int cambtipo_unsigned_int_a_int(vv_uint dato);
VV_API vv_int cambtipo_unsigned_long_a_int(vv_ulong dato);
VV_API vv_uint cambtipo_unsigned_long_a_unsigned_int(vv_ulong dato);
VV_API vv_long cambtipo_unsigned_long_a_long(vv_ulong dato);
VV_API vv_long cambtipo_unsigned_int_a_long(vv_uint dato);
VV_API int16_t cambtipo_unsigned_long_a_short(vv_ulong dato);
VV_API int16_t cambtipo_long_a_short(vv_long dato);
VV_API int16_t cambtipo_unsigned_short_a_short(uint16_t dato);
VV_API uint16_t cambtipo_int_a_unsigned_short(vv_int dato);
VV_API uint16_t cambtipo_unsigned_long_a_unsigned_short(vv_ulong dato);
VV_API signed char cambtipo_int_a_char(vv_int dato);
VV_API unsigned char cambtipo_int_a_unsigned_char(vv_int dato);
VV_API unsigned char cambtipo_unsigned_long_a_unsigned_char(vv_ulong dato);

VV_API uint16_t cambtipo_ulong_a_ushort_max(vv_ulong dato);
VV_API vv_ulong cambtipo_ushort_a_ulong_max(uint16_t dato);

VV_API vv_size_t cambtipo_int64_a_size_t(vv_int64 dato);
VV_API vv_size_t cambtipo_unsigned_int64_a_size_t(vv_uint64 dato);
VV_API vv_ulong cambtipo_int64_a_unsigned_long(vv_int64 dato);
VV_API vv_int64 cambtipo_unsigned_int64_a_int64(vv_uint64 dato);
VV_API vv_ulong cambtipo_tipo_max_num_bytes_a_unsigned_long(vv_uint64 dato);
/* one entry point: */
VV_API vv_int64 cambtipo_size_t_a_int64(vv_size_t dato);
VV_API vv_uint64 cambtipo_size_t_a_unsigned_int64(vv_size_t dato);
VV_API vv_int64 cambtipo_unsigned_long_a_int64(vv_ulong dato);

VV_API vv_ulong cambtipo_nousar_ptr_a_unsigned_long(const void *dato);
/* one entry point: */
VV_API vv_ulong cambtipo_size_t_a_unsigned_long(vv_size_t dato);
VV_API vv_ulong cambtipo_time_t_a_unsigned_long(vv_time_t dato);
/* one entry point: */
VV_API vv_time_t cambtipo_long_a_time_t(vv_long dato);
VV_API void *cambtipo_nousar_unsigned_long_a_ptr(vv_ulong dato);
VV_API vv_time_t cambtipo_unsigned_long_a_time_t(vv_ulong dato);
VV_API vv_long cambtipo_time_t_a_long(vv_time_t dato);
VV_API vv_time64_t cambtipo_time_t_a_time64_t(vv_time_t dato);
VV_API uint16_t cambtipo_time_t_a_unsigned_short(vv_time_t dato);
VV_API double cambtipo_ushort_a_double(uint16_t dato);
VV_API double cambtipo_ulong_a_double(vv_ulong dato);

VV_API vv_ulong cambtipo_double_a_ulong(double dato);
VV_API vantbool cambtipo_se_puede_double_a_ulong(double dato);
VV_API vv_int cambtipo_double_a_int(double dato);
VV_API vv_long cambtipo_double_a_long(double dato);
VV_API vantbool cambtipo_se_puede_double_a_long(double dato);
VV_API vv_ulong cambtipo_ceil_a_ulong(double dato);
VV_API uint16_t cambtipo_ceil_a_ushort(double dato);
VV_API vv_ulong cambtipo_floor_a_ulong(double dato);
VV_API uint16_t cambtipo_floor_a_ushort(double dato);
VV_API float cambtipo_double_a_float(double dato);

/* one entry point: */
VV_API vv_int cambtipo_bool_a_int(vantbool dato);
VV_API vv_ulong cambtipo_bool_a_ulong(vantbool dato);
VV_API vantbool cambtipo_int_a_bool(vv_int dato);
VV_API vantbool cambtipo_double_a_bool(double dato);
VV_API vantbool cambtipo_nousar_enum_a_vantbool(vv_int valor, vv_int valor_falso, vv_int valor_cierto);

VV_API vv_ulong cambtipo_mascara_desplaza_bit(vv_ulong num_desplazamiento);
VV_API unsigned char cambtipo_mascara_check_bit(unsigned char byte, vv_ulong bit_a_comprobar);
VV_API unsigned char cambtipo_desplaza_byte(unsigned char byte, vv_ulong desplazamiento);

/* ==== vantprec: decimal rounding and format masks ===================== */

VV_API double prec_redondea_decimales(double x, double prec);
VV_API double prec_redondea_decimales_por_defecto(double x, double prec);
VV_API double prec_redondea_decimales_por_exceso(double x, double prec);
VV_API double prec_redondea_numero_decimales(double x, unsigned char n);
VV_API double lc_Redondea5(double x);
VV_API double lc_Redondea6(double x);
VV_API double lc_Redondea8(double x);
VV_API const char *vantprec_mascara_numero_decimales(vv_int n);

/* ==== vovavavi: vectors, products and distances ======================= */

VV_API double mt_producto_vectorial_plano(double x1, double y1, double x2, double y2);
VV_API double mt_producto_vectorial_3ptos_plano(double x1, double y1, double x2, double y2,
                                                double x3, double y3);
VV_API double mt_producto_escalar_3ptos_plano(double x1, double y1, double x2, double y2,
                                              double x3, double y3);
VV_API double mt_producto_escalar_2D(double x1, double y1, double x2, double y2);
VV_API double mt_producto_escalar(double x1, double y1, double z1, double x2, double y2, double z2);
VV_API double mt_producto_escalar_3ptos(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3);
VV_API void mt_producto_vectorial(double x1, double y1, double z1, double x2, double y2, double z2,
                                  double *c1, double *c2, double *c3);
VV_API void mt_producto_vectorial_3ptos(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3, double *c1,
                                        double *c2, double *c3);
VV_API double mt_pseudoDistancia(double x1, double y1, double x2, double y2);
VV_API double mt_distancia(double x1, double y1, double x2, double y2);
VV_API double mt_pseudoDistancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
VV_API double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
VV_API double mt_modulo_vector_2D(double x, double y);
VV_API double mt_modulo_vector_3D(double x, double y, double z);
VV_API void mt_pasar_a_unitario_2D(double *Ux, double *Uy);
VV_API void mt_pasar_a_unitario_3D(double *x, double *y, double *z);
VV_API void mt_vector_director_de_dos_puntos_2D(double x1, double y1, double x2, double y2,
                                                double *Ux, double *Uy);
VV_API vantbool mt_puntos2D_iguales(double x1, double y1, double x2, double y2);
VV_API vantbool mt_puntos2D_iguales_con_tolerancia(double x1, double y1, double x2, double y2,
                                                   double prec);
VV_API vv_int vovavavi_compara_doubles(double a, double b, double tol);
VV_API vv_int vovavavi_compara_puntos2D_de_menor_a_mayor(double x1, double y1, double x2, double y2,
                                                         double tol);

/* ==== vovavavi: angles ================================================= */

VV_API double mt_lpDistancia(double x1, double y1, double x2, double y2);
VV_API void mt_filtra_lpDistancia(double *d);
VV_API double mt_angulo(double x1, double y1, double x2, double y2);
VV_API double mt_angulo_antihorario_con_signo(double x1, double y1, double x2, double y2);
VV_API void mt_filtra_angulo(double *d);
VV_API void mt_filtra_angulo_mayor_que_cero(double *d);
VV_API double mt_angulo_a_partir_de_seno_y_coseno(double seno, double coseno);
VV_API void mt_cos_y_sen_a_mas_b(double coseno_a, double seno_a, double coseno_b, double seno_b,
                                 double *cos_a_mas_b, double *sen_a_mas_b);
VV_API void mt_cos_y_sen_a_menos_b(double coseno_a, double seno_a, double coseno_b, double seno_b,
                                   double *cos_a_menos_b, double *sen_a_menos_b);
VV_API void mt_suma_angulos(double coseno_a, double seno_a, double coseno_b, double seno_b,
                            double *c_suma, double *s_suma);
VV_API void mt_bisectriz(double x1, double y1, double x2, double y2, double *coseno, double *seno);
VV_API vv_int mt_angulo_mayor(double x0, double y0, double x1, double y1, double x2, double y2,
                              double x3, double y3);
VV_API vantbool mt_angulo_dentro_de_rango(double angulo_inicial, double angulo_final, double angulo);
VV_API double vovavavi_angulo_rad_entre_dos_vectores_2D(double ux, double uy, double vx, double vy);
VV_API double vovavavi_angulo_rad_entre_dos_segmentos_2D(double x1, double y1, double x2, double y2,
                                                         double x3, double y3, double x4, double y4);

/* ==== vovavavi: lines and segment parameters ========================== */

VV_API void f_mt_parametros_segmento(double x1, double y1, double x2, double y2, double *l,
                                     double *Ux, double *Uy, const char *modulo, vv_int linea);
VV_API void mt_longitud_segmento(double x1, double y1, double x2, double y2, double *l);
VV_API void mt_punto_medio_segmento(double x1, double y1, double x2, double y2, double *xm,
                                    double *ym);
VV_API double mt_distancia_a_segmento(double x, double y, double x1, double y1, double x2, double y2,
                                      double *x3, double *y3);
VV_API double mt_distancia_a_recta(double x, double y, double x1, double y1, double x2, double y2,
                                   double *x3, double *y3);
VV_API void mt_distancias_tangente_y_normal_a_segmento(double x, double y, double x1, double y1,
                                                       double x2, double y2, double *l, double *t,
                                                       double *n, double *xp, double *yp);
VV_API void mt_posicion_relativa_a_segmento(double x, double y, double x1, double y1, double x2,
                                            double y2, double *t, double *n, double *x3, double *y3);
VV_API vantbool mt_punto_pertenece_a_segmento_prec(double x, double y, double x1, double y1,
                                                   double x2, double y2, double prec);
VV_API vantbool mt_punto_pertenece_a_segmento(double x, double y, double x1, double y1, double x2,
                                              double y2);
VV_API vantbool mt_son_paralelas_rectas(double xa1, double ya1, double xa2, double ya2, double xb1,
                                        double yb1, double xb2, double yb2);
VV_API void mt_punto_corte_rectas(double xa1, double ya1, double xa2, double ya2, double xb1,
                                  double yb1, double xb2, double yb2, double *x, double *y);
VV_API vantbool mt_existe_interseccion_entre_dos_rectas_2D(double px1, double py1, double Ux1,
                                                           double Uy1, double px2, double py2,
                                                           double Ux2, double Uy2,
                                                           double *x_punto_de_corte_si_existe,
                                                           double *y_punto_de_corte_si_existe);
VV_API vantbool mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(
    double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2, double yb2,
    double *x, double *y);
VV_API void mt_desplaza_puntos_de_recta_lateralmente(double *x1, double *y1, double *x2, double *y2,
                                                     double distancia);
VV_API void mt_dos_puntos_de_recta(double a, double b, double c, double *x1, double *y1, double *x2,
                                   double *y2);
VV_API double mt_interpola_X_recta(double x1, double y1, double x2, double y2, double x);
VV_API double mt_interpola_Y_recta(double x1, double y1, double x2, double y2, double y);

/* ==== vovavavi: segment intersection engine =========================== */

VV_API void mt_calcula_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2);
VV_API void mt_calcula_inter_segmentos_con_tolerancia(mt_segmento *seg1, mt_segmento *seg2,
                                                      double EPS);
VV_API void mt_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2);
VV_API void mt_inter_segmentos_con_precision_dada(mt_segmento *seg1, mt_segmento *seg2, double EPS);
VV_API void mt_inter_segmentos_con_extremos(mt_segmento *seg1, mt_segmento *seg2);
VV_API void mt_inter_segmentos_con_extremos_con_precision_dada(mt_segmento *seg1, mt_segmento *seg2,
                                                               double EPS);
VV_API void mt_elimina_cortes_en_extremos(mt_segmento *seg);
VV_API vantbool mt_existe_interseccion_entre_segmentos_prec(double xa1, double ya1, double xa2,
                                                            double ya2, double xb1, double yb1,
                                                            double xb2, double yb2, double prec,
                                                            double *x, double *y);
VV_API vantbool mt_existe_interseccion_entre_segmentos(double xa1, double ya1, double xa2, double ya2,
                                                       double xb1, double yb1, double xb2, double yb2,
                                                       double *x, double *y);

/* ==== vovavavi: segment subtraction =================================== */

VV_API int16_t mt_resta_segmentos(double tol, double xa1, double ya1, double xa2, double ya2,
                                  double xb1, double yb1, double xb2, double yb2, double *a1x,
                                  double *a1y, double *a2x, double *a2y, double *b1x, double *b1y,
                                  double *b2x, double *b2y);

/* ==== vovavavi: arcs =================================================== */

VV_API double mt_posicion_relativa_a_arco(double x, double y, double x1, double y1, double x2,
                                          double y2, double xc, double yc, vantbool sentido,
                                          double *dist, double *x3, double *y3);
VV_API vv_int mt_centro_arco_3ptos(double x1, double y1, double x2, double y2, double x3, double y3,
                                   double *xc, double *yc, vantbool *sentido_antihorario);
VV_API void mt_posicion_relativa_a_segmento_de_arco(double x, double y, double x1, double y1,
                                                    double x2, double y2, double xc, double yc,
                                                    double r, double *t, double *n, double *x3,
                                                    double *y3);
VV_API void mt_inter_arcos(double xc1, double yc1, double r1, double xc2, double yc2, double r2,
                           vantbool *hay_corte1, double *xcorte1, double *ycorte1,
                           vantbool *hay_corte2, double *xcorte2, double *ycorte2);
VV_API double vovavavi_area_segmento_circular(double radio, double calado);
VV_API double vovavavi_perimetro_segmento_circular(double radio, double calado);

/* ==== vovavavi: side widening and corner joints ======================= */

VV_API void mt_ensancha_lados_dir(double x, double y, double l1, double c1, double s1, double sep1,
                                  double l2, double c2, double s2, double sep2, double *xce1,
                                  double *yce1, double *xce2, double *yce2, double *x1e,
                                  double *y1e, double *x2e, double *y2e);
VV_API void mt_ensancha_lados(double x, double y, double x1, double y1, double sep1, double x2,
                              double y2, double sep2, double *xce1, double *yce1, double *xce2,
                              double *yce2, double *x1e, double *y1e, double *x2e, double *y2e);
VV_API void mt_ensancha_extremo(double x1, double y1, double x2, double y2, double a, double b,
                                double *x1e, double *y1e, double *x2e, double *y2e, double *x3e,
                                double *y3e, double *x4e, double *y4e);
VV_API void mt_puntos_acuerdo_dir(double x1, double y1, double c1, double s1, double x2, double y2,
                                  double c2, double s2, double radio_izquierda,
                                  double radio_derecha, double *xc, double *yc, double *xp1,
                                  double *yp1, double *xp2, double *yp2, vantbool *sentido);

/* ==== vovavavi: rays and reference lines ============================== */

VV_API vantbool mt_interseccion_rayo_segmento(double x0, double y0, double angulo, double x1,
                                              double y1, double x2, double y2, double *x, double *y);
VV_API vantbool mt_interseccion_lref_segmento_seno_coseno(double x0, double y0, double seno,
                                                          double coseno, double x1, double y1,
                                                          double x2, double y2, double *x,
                                                          double *y);
VV_API vantbool mt_interseccion_linea_referencia_segmento(double x0, double y0, double angulo,
                                                          double x1, double y1, double x2,
                                                          double y2, double *x, double *y);

/* ==== vovavavi: circles, common tangents and ellipse ================== */

VV_API void mt_calcula_tangente_comun_a_dos_circulos(double xc1, double yc1, double r1, double xc2,
                                                     double yc2, double r2, vantbool lado1,
                                                     double *x1, double *y1, vantbool lado2,
                                                     double *x2, double *y2);
VV_API int16_t mt_num_puntos_corte_recta_con_circ_en_plano_prec(
    double xc, double yc, double r, double x0, double y0, double dx, double dy, double precision,
    double *coord_x_punto1, double *coord_y_punto1, double *coord_x_punto2,
    double *coord_y_punto2);
VV_API int16_t mt_num_puntos_corte_recta_con_circulo_en_plano(
    double xc, double yc, double r, double x0, double y0, double dx, double dy,
    double *coord_x_punto1, double *coord_y_punto1, double *coord_x_punto2,
    double *coord_y_punto2);
VV_API int16_t mt_num_puntos_corte_recta_con_arco_en_plano(double xc, double yc, double xi,
                                                           double yi, double angulo, double x0,
                                                           double y0, double dx, double dy,
                                                           double *x1, double *y1, double *x2,
                                                           double *y2);
VV_API void mt_calcula_punto_perimetro_elipse(double ang, double xc, double yc, double rx, double ry,
                                              double ex, double ey, double giro, double *px,
                                              double *py);

/* ==== vovavavi: local axes and rotations ============================== */

VV_API void mt_gira_v1_sobre_v2(double seno, double coseno, double *x1, double *y1, double *z1,
                                double *x2, double *y2, double *z2);
VV_API void mt_calcular_ejes_segun_vector_x_local(double ux, double uy, double uz, double *x1,
                                                  double *y1, double *z1, double *x2, double *y2,
                                                  double *z2, double *x3, double *y3, double *z3,
                                                  vantbool interruptor);
VV_API void mt_calcular_ejes_3D_dados_2_puntos(double x1, double y1, double z1, double x2, double y2,
                                               double z2, double giro, double *ejex_x,
                                               double *ejex_y, double *ejex_z, double *ejey_x,
                                               double *ejey_y, double *ejey_z, double *ejez_x,
                                               double *ejez_y, double *ejez_z);
VV_API void mt_calcular_ejes_3D_dados_3_puntos(double xo, double yo, double zo, double xx, double yx,
                                               double zx, double xy, double yy, double zy,
                                               double *x1, double *y1, double *z1, double *x2,
                                               double *y2, double *z2, double *x3, double *y3,
                                               double *z3);
VV_API void mt_obtener_vectores_perpendiculares(double x1, double y1, double z1, double *x2,
                                                double *y2, double *z2, double *x3, double *y3,
                                                double *z3);
VV_API void vovavavi_calcula_matriz_transformacion_autocad(double Nx, double Ny, double Nz,
                                                           double *Ux, double *Uy, double *Uz,
                                                           double *Vx, double *Vy, double *Vz);

/* ==== vovavavi: planes, 3D lines and parallel vectors ================= */

VV_API void mt_plano_definido_por_3_puntos(double x1, double y1, double z1, double x2, double y2,
                                           double z2, double x3, double y3, double z3, double *A,
                                           double *B, double *C, double *D);
VV_API double mt_D_plano_posicionado_en_coordenada(double A, double B, double C, double x, double y,
                                                   double z);
VV_API double vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(
    double A, double B, double C, double D, double Ux, double Uy, double Uz, double distancia);
VV_API double mt_distancia_con_signo_punto_a_plano(double x, double y, double z, double A, double B,
                                                   double C, double D);
VV_API vantbool mt_existe_interseccion_recta_con_plano(double x0, double y0, double z0, double Ux,
                                                       double Uy, double Uz, double A, double B,
                                                       double C, double D,
                                                       double *x_punto_de_corte_si_existe,
                                                       double *y_punto_de_corte_si_existe,
                                                       double *z_punto_de_corte_si_existe);
VV_API double vovavavi_coord_z_interseccion_recta_vertical_con_plano(double Xo, double Yo, double A,
                                                                     double B, double C, double D);
VV_API vantbool mt_existe_interseccion_entre_dos_planos(double A1, double B1, double C1, double D1,
                                                        double A2, double B2, double C2, double D2,
                                                        double *Xo, double *Yo, double *Zo,
                                                        double *Ux, double *Uy, double *Uz);
VV_API vantbool mt_existe_interseccion_entre_tres_planos(double A1, double B1, double C1, double D1,
                                                         double A2, double B2, double C2, double D2,
                                                         double A3, double B3, double C3, double D3,
                                                         double *x, double *y, double *z);
VV_API void mt_proyecta_punto_sobre_recta_3D(double px, double py, double pz, double x1, double y1,
                                             double z1, double x2, double y2, double z2, double *xp,
                                             double *yp, double *zp);
VV_API void mt_interpola_x_recta3D(double x1, double y1, double z1, double x2, double y2, double z2,
                                   double xc, double *yc, double *zc);
VV_API void mt_vector_director_de_dos_puntos_3D(double x1, double y1, double z1, double x2,
                                                double y2, double z2, double *Ux, double *Uy,
                                                double *Uz);
VV_API void mt_desplaza_punto_3D(double *Xo, double *Yo, double *Zo, double Ux, double Uy, double Uz,
                                 double distancia);
VV_API vantbool mt_son_tres_puntos3D_en_linea(double x1, double y1, double z1, double x2, double y2,
                                              double z2, double x3, double y3, double z3);
VV_API vantbool mt_punto_intermedio_entre_dos(double x1, double y1, double z1, double x2, double y2,
                                              double z2, double x3, double y3, double z3);
VV_API vantbool vovavavi_son_vectores2D_unitarios_paralelos(double Ux1, double Uy1, double Ux2,
                                                            double Uy2);
VV_API vantbool vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido(double Ux1, double Uy1,
                                                                            double Ux2, double Uy2);
VV_API vantbool vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos(double Ux1, double Uy1,
                                                                             double Ux2,
                                                                             double Uy2);
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos(double Ux1, double Uy1, double Uz1,
                                                            double Ux2, double Uy2, double Uz2);
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);
VV_API vantbool vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);

/* ==== vovavavi: coordinate transforms ================================= */

VV_API void mt_real_a_proyectado(vv_int tipo, double x, double y, double z, double *u, double *v);
VV_API void mt_proyectado_a_real(vv_int tipo, double p, double q, double r, double *primero,
                                 double *segundo);
VV_API void mt_transforma_coords(double *x, double *y, double x0, double y0, double c, double s);
VV_API void mt_destransforma_coords(double *x, double *y, double x0, double y0, double c, double s);
VV_API void mt_desplaza_punto(double x0, double y0, double d_longitudinal, double d_transversal,
                              double c, double s, double *x, double *y);
VV_API void mt_transforma_coords_con_escala(double *x, double *y, double x0, double y0, double c,
                                            double s, double divEscala);
VV_API void mt_gira_coords_respecto_a_un_punto(double *x, double *y, double xc, double yc, double c,
                                               double s);
VV_API void mt_gira_xy_sentido_horario(double x, double y, double c, double s, double *xg,
                                       double *yg);
VV_API void mt_transforma_coords_con_origen_y_diferentes_escalas(double *x, double *y, double x0,
                                                                 double y0, double dx, double dy,
                                                                 double ex, double ey,
                                                                 double angulo);
VV_API void mt_transforma_coords_con_origen_escala_giro_y_desplazamiento(
    double *x, double *y, double x0, double y0, double giro1, double ex, double ey, double giro2,
    double dx, double dy);

/* ==== vovavavi: metric conversions and significant digits ============= */

VV_API void mt_redondea_a_cifras_significativas(double *x);
VV_API double mt_dist_en_metros_a_cm(double dist_en_m);
VV_API unsigned char mt_metros_a_cm_uchar(double metros);
VV_API void mt_convierte_metros_en_cm_con_precision(uint16_t num, double *distancias);

/* ==== vovavavi: quadratic and cubic roots ============================= */

VV_API double mt_raiz_positiva_ecuacion_segundo_grado(double a, double b, double c);
VV_API void mt_raices_ecuacion_segundo_grado(double a, double b, double c, double *r1, double *r2);
VV_API double mt_raiz_positiva_ecuacion_tercer_grado(double a, double b, double c, double d);
VV_API double mt_primera_raiz_positiva_ecuacion_tercer_grado(double a, double b, double c, double d);

/* ==== testvmat: self-test ============================================== */

VV_API void testvmat_test_vovavavi(void);

#ifdef __cplusplus
}
#endif

#endif /* VOVAVAVI_H */
