/*
 * vovavavi - plane and space geometry and careful numeric primitives.
 *
 * A flat C interface (usable from C99 and C++): plain functions on doubles,
 * pointers to scalars and one packed record.  No objects, callbacks, error
 * codes or exceptions; the library allocates nothing and keeps no state
 * between calls (apart from the REDONDEAR switch of
 * mt_redondea_a_cifras_significativas), so every function may run in several
 * threads at once.  A segment record must not be passed to two calls at once.
 *
 * Boundary types.  The widths are those of the library's home platform:
 * int, long, unsigned int, unsigned long, size_t and time_t are 32 bits
 * (vv_int, vv_long, vv_uint, vv_ulong, vv_size_t, vv_time_t below), time64_t
 * and int64 are 64 bits.  Never pass the Linux long, size_t or time_t.
 * vantbool is a 16-bit signed integer; results are always exactly CIERTO (1)
 * or FALSO (0).
 *
 * Units.  Lengths are in the caller's unit; every tolerance is absolute.
 * Angles are radians, counter-clockwise, unless a comment says degrees.
 * Points pass as separate doubles, x before y before z; several results come
 * back through one pointer per scalar.  Unless a comment says an output is
 * optional, its pointer must be valid (a null one is reported, not written).
 *
 * Reports.  Every export checks its preconditions.  A failed check calls
 * error_interno(expression text, module label, source line) in the error
 * service libvantassert.so and the function goes on with the values it has;
 * an empty text marks an unreachable branch.  The module labels are
 * "defmath (VOVAVAVI.DLL)", "cambtipo (VOVAVAVI.DLL)", "vantprec (VOVAVAVI.DLL)",
 * "vovavavi (VOVAVAVI.DLL)" and "testvmat (VOVAVAVI.DLL)".  A zero-length
 * segment in f_mt_parametros_segmento is reported with a formatted wide
 * message built by copiaforu_nousar_formatea (libvantstr.so) and handed to
 * error_interno_liberando_mensaje_u.  Both services are loaded on the first
 * report that needs them, by file name through the dynamic loader's search
 * (LD_LIBRARY_PATH, a library of that name already loaded), then from the
 * directory of libvovavavi.so; without a service the report goes to stderr.
 * On Windows the services are vantassert.dll and vantstr.dll, looked for by
 * file name through the ordinary DLL search (a copy the host has loaded, the
 * application's directory, ...), then beside vovavavi.dll; a missing service
 * or function gives the same one line on stderr, and the call goes on.  The
 * exports are cdecl and undecorated (vovavavi.def).
 */
#ifndef VOVAVAVI_H
#define VOVAVAVI_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32) && defined(VOVAVAVI_BUILD)
#define VV_API __declspec(dllexport)
#elif defined(_WIN32)
#define VV_API
#elif defined(__GNUC__)
#define VV_API __attribute__((visibility("default")))
#else
#define VV_API
#endif

/* VV_ALIAS_OF(f) before a declaration: the function declared there is one
 * more name of f's entry point (one function, one address, the same
 * behaviour; call either).  It expands to nothing. */
#define VV_ALIAS_OF(f)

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

/* CIERTO when |x| <= 5e-5. No reports. */
VV_API vantbool ES_CERO(double x);
/* As ES_CERO with the absolute tolerance prec instead of 5e-5. No reports. */
VV_API vantbool ES_CERO_PREC(double x, double prec);
/* CIERTO when x > 5e-5. No reports. */
VV_API vantbool ES_MAYOR_CERO(double x);
/* As ES_MAYOR_CERO with the absolute tolerance prec instead of 5e-5. No reports. */
VV_API vantbool ES_MAYOR_CERO_PREC(double x, double prec);
/* CIERTO when x >= -5e-5. No reports. */
VV_API vantbool ES_MAYOR_IGUAL_CERO(double x);
/* As ES_MAYOR_IGUAL_CERO with the absolute tolerance prec instead of 5e-5. No reports. */
VV_API vantbool ES_MAYOR_IGUAL_CERO_PREC(double x, double prec);
/* CIERTO when x < -5e-5. No reports. */
VV_API vantbool ES_MENOR_CERO(double x);
/* As ES_MENOR_CERO with the absolute tolerance prec instead of 5e-5. No reports. */
VV_API vantbool ES_MENOR_CERO_PREC(double x, double prec);
/* CIERTO when x <= 5e-5. No reports. */
VV_API vantbool ES_MENOR_IGUAL_CERO(double x);
/* As ES_MENOR_IGUAL_CERO with the absolute tolerance prec instead of 5e-5. No reports. */
VV_API vantbool ES_MENOR_IGUAL_CERO_PREC(double x, double prec);
/* CIERTO when |a - b| <= 5e-5 (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN. */
VV_API vantbool SON_IGUALES(double a, double b);
/* As SON_IGUALES with tolerance prec; reports a negative or NaN prec, then sentinels. */
VV_API vantbool SON_IGUALES_PREC(double a, double b, double prec);
/* CIERTO when a - b > 5e-5 (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN. */
VV_API vantbool ES_MAYOR(double a, double b);
/* As ES_MAYOR with tolerance prec; reports a negative or NaN prec, then sentinels. */
VV_API vantbool ES_MAYOR_PREC(double a, double b, double prec);
/* CIERTO when a - b >= -5e-5 (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN. */
VV_API vantbool ES_MAYOR_IGUAL(double a, double b);
/* As ES_MAYOR_IGUAL with tolerance prec; reports a negative or NaN prec, then sentinels. */
VV_API vantbool ES_MAYOR_IGUAL_PREC(double a, double b, double prec);
/* CIERTO when a - b < -5e-5 (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN. */
VV_API vantbool ES_MENOR(double a, double b);
/* As ES_MENOR with tolerance prec; reports a negative or NaN prec, then sentinels. */
VV_API vantbool ES_MENOR_PREC(double a, double b, double prec);
/* CIERTO when a - b <= 5e-5 (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN. */
VV_API vantbool ES_MENOR_IGUAL(double a, double b);
/* As ES_MENOR_IGUAL with tolerance prec; reports a negative or NaN prec, then sentinels. */
VV_API vantbool ES_MENOR_IGUAL_PREC(double a, double b, double prec);
/* CIERTO when a == b exactly (NaN counts as equal). No tolerance, no reports. */
VV_API vantbool IGUALES(double a, double b);
/* CIERTO when d is DBL_MAX (or NaN); reports other values from 0.9 * DBL_MAX up. */
VV_API vantbool ES_DBL_MAX(double d);
/* CIERTO when d is -DBL_MAX (or NaN); reports other values from -0.9 * DBL_MAX down. */
VV_API vantbool ES_MENOS_DBL_MAX(double d);
/* CIERTO when d is FLT_MAX (or NaN); reports other values from 0.9 * FLT_MAX up. */
VV_API vantbool ES_FLT_MAX(double d);
/* CIERTO when d is DBL_MIN (or NaN); reports zero, negatives and values up to 0.9 * DBL_MIN. */
VV_API vantbool ES_DBL_MIN(double d);
/* CIERTO for a normal number or a zero; FALSO for NaN, infinities and subnormals. */
VV_API vantbool defmath_es_numero_valido(double x);

/* ==== defmath: guarded elementary functions =========================== */

/* x * x; reports a NaN argument or result. */
VV_API double CUAD(double x);
/* (x * x) * x; reports a NaN argument or result. */
VV_API double CUBO(double x);
/* Square root; reports x < 0 (or NaN) and a NaN result, and returns it all the same. */
VV_API double RAIZ(double x);
/* Natural logarithm; reports x <= 0 (or NaN) and a NaN result. */
VV_API double LOG(double x);
/* Base-10 logarithm; reports x <= 0 (or NaN) and a NaN result. */
VV_API double LOG10(double x);
/* Real cube root of either sign; reports a NaN argument or result. */
VV_API double defmath_raiz_cubica(double x);
/* e to the power x; reports |x| >= 200 (the result is still computed). */
VV_API double mt_exp(double x);

/* ==== defmath: integer rounding ======================================= */

/* floor(x + 5e-5) as a 32-bit int (2.99996 gives 3); reports a value outside int. */
VV_API vv_int FLOOR(double x);
/* floor(x + 5e-5) as a 32-bit unsigned; reports a value outside its range. */
VV_API vv_ulong FLOOR_ulong(double x);
/* ceil(x - 5e-5) as a 32-bit int (3.00004 gives 3); reports a value outside int. */
VV_API vv_int CEIL(double x);
/* ceil(x - 5e-5) as a 32-bit unsigned; reports a value outside its range. */
VV_API vv_ulong CEIL_ulong(double x);
/* floor(x + 5e-5) as a double. No checks. */
VV_API double FLOOR_DOUBLE(double x);
/* ceil(x - 5e-5) as a double. No checks. */
VV_API double CEIL_DOUBLE(double x);
/* Rounds half away from zero to a 32-bit int; reports x +- 0.5 outside int. */
VV_API vv_int defmath_round(double x);
/* Rounds half away from zero to a 32-bit long; reports x +- 0.5 outside long. */
VV_API vv_long roundtol(double x);
/* Rounds half up to a 32-bit unsigned long; reports x < -5e-5 and x + 0.5 above range. */
VV_API vv_ulong roundtul(double x);
/* Rounds half up to a 32-bit unsigned int; reports x < -5e-5 and x + 0.5 above range. */
VV_API vv_uint roundu(double x);
/* Rounds half up to a 16-bit unsigned short; reports x < -5e-5 and x + 0.5 above 65535. */
VV_API uint16_t roundus(double x);
/* Truncates toward zero to a 32-bit int; reports a value outside int. */
VV_API vv_int defmath_trunc(double x);

/* ==== cambtipo: checked type conversions ============================== */

/* char to unsigned long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_ulong cambtipo_char_a_unsigned_long(signed char dato);
/* short to unsigned long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_ulong cambtipo_short_a_unsigned_long(int16_t dato);
/* short to unsigned int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_uint cambtipo_short_a_unsigned_int(int16_t dato);
/* int to unsigned long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_ulong cambtipo_int_a_unsigned_long(vv_int dato);
/* int to unsigned int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_uint cambtipo_int_a_unsigned_int(vv_int dato);
/* long to unsigned int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_uint cambtipo_long_a_unsigned_int(vv_long dato);
/* long to unsigned long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_ulong cambtipo_long_a_unsigned_long(vv_long dato);
/* char to unsigned char; reports a value outside the target's range (the result keeps the low bits). */
VV_API unsigned char cambtipo_char_a_unsigned_char(signed char dato);
/* unsigned int to int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_int cambtipo_unsigned_int_a_int(vv_uint dato);
/* unsigned long to int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_int cambtipo_unsigned_long_a_int(vv_ulong dato);
/* unsigned long to unsigned int; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_uint cambtipo_unsigned_long_a_unsigned_int(vv_ulong dato);
/* unsigned long to long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_long cambtipo_unsigned_long_a_long(vv_ulong dato);
/* unsigned int to long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_long cambtipo_unsigned_int_a_long(vv_uint dato);
/* unsigned long to short; reports a value outside the target's range (the result keeps the low bits). */
VV_API int16_t cambtipo_unsigned_long_a_short(vv_ulong dato);
/* long to short; reports a value outside the target's range (the result keeps the low bits). */
VV_API int16_t cambtipo_long_a_short(vv_long dato);
/* unsigned short to short; reports a value outside the target's range (the result keeps the low bits). */
VV_API int16_t cambtipo_unsigned_short_a_short(uint16_t dato);
/* int to unsigned short; reports a value outside the target's range (the result keeps the low bits). */
VV_API uint16_t cambtipo_int_a_unsigned_short(vv_int dato);
/* unsigned long to unsigned short; reports a value outside the target's range (the result keeps the low bits). */
VV_API uint16_t cambtipo_unsigned_long_a_unsigned_short(vv_ulong dato);
/* int to char; reports a value outside the target's range (the result keeps the low bits). */
VV_API signed char cambtipo_int_a_char(vv_int dato);
/* int to unsigned char; reports a value outside the target's range (the result keeps the low bits). */
VV_API unsigned char cambtipo_int_a_unsigned_char(vv_int dato);
/* unsigned long to unsigned char; reports a value outside the target's range (the result keeps the low bits). */
VV_API unsigned char cambtipo_unsigned_long_a_unsigned_char(vv_ulong dato);

/* unsigned long to unsigned short; 4294967295 gives 65535, others checked (low 16 bits). */
VV_API uint16_t cambtipo_ulong_a_ushort_max(vv_ulong dato);
/* unsigned short to unsigned long; 65535 gives 4294967295. No checks. */
VV_API vv_ulong cambtipo_ushort_a_ulong_max(uint16_t dato);

/* int64 to size_t; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_size_t cambtipo_int64_a_size_t(vv_int64 dato);
/* unsigned int64 to size_t; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_size_t cambtipo_unsigned_int64_a_size_t(vv_uint64 dato);
/* int64 to unsigned long; reports a value outside the target's range (the result keeps the low bits). */
VV_API vv_ulong cambtipo_int64_a_unsigned_long(vv_int64 dato);
/* Same 64 bits as signed; reports values above the int64 maximum. */
VV_API vv_int64 cambtipo_unsigned_int64_a_int64(vv_uint64 dato);
/* 64-bit byte count to unsigned long; reports values above 4294967295 (low 32 bits). */
VV_API vv_ulong cambtipo_tipo_max_num_bytes_a_unsigned_long(vv_uint64 dato);
/* Zero-extends a 32-bit size to 64 bits. */
VV_ALIAS_OF(cambtipo_size_t_a_unsigned_int64)
VV_API vv_int64 cambtipo_size_t_a_int64(vv_size_t dato);
/* Zero-extends a 32-bit size to 64 bits. */
VV_API vv_uint64 cambtipo_size_t_a_unsigned_int64(vv_size_t dato);
/* Zero-extends a 32-bit unsigned long to 64 bits. */
VV_ALIAS_OF(cambtipo_size_t_a_unsigned_int64)
VV_API vv_int64 cambtipo_unsigned_long_a_int64(vv_ulong dato);

/* Do not use: the pointer's value as a 32-bit unsigned number. */
VV_API vv_ulong cambtipo_nousar_ptr_a_unsigned_long(const void *dato);
/* Passes a 32-bit size through unchanged. */
VV_API vv_ulong cambtipo_size_t_a_unsigned_long(vv_size_t dato);
/* Passes a 32-bit time through unchanged (a negative time gives its low bits). */
VV_ALIAS_OF(cambtipo_size_t_a_unsigned_long)
VV_API vv_ulong cambtipo_time_t_a_unsigned_long(vv_time_t dato);
/* Returns the 32-bit value unchanged. */
VV_ALIAS_OF(cambtipo_nousar_unsigned_long_a_ptr)
VV_API vv_time_t cambtipo_long_a_time_t(vv_long dato);
/* Do not use: the 32-bit value as a pointer (zero-extended). */
VV_API void *cambtipo_nousar_unsigned_long_a_ptr(vv_ulong dato);
/* Returns the 32-bit value unchanged. */
VV_API vv_time_t cambtipo_unsigned_long_a_time_t(vv_ulong dato);
/* Returns the 32-bit time unchanged. */
VV_API vv_long cambtipo_time_t_a_long(vv_time_t dato);
/* Sign-extends a 32-bit time to 64 bits. */
VV_API vv_time64_t cambtipo_time_t_a_time64_t(vv_time_t dato);
/* A 32-bit time to unsigned short; reports a negative time or one above 65535. */
VV_API uint16_t cambtipo_time_t_a_unsigned_short(vv_time_t dato);
/* unsigned short to double, exact. */
VV_API double cambtipo_ushort_a_double(uint16_t dato);
/* unsigned long to double, exact (4294967295 gives 4294967295.0). */
VV_API double cambtipo_ulong_a_double(vv_ulong dato);

/* Whole double to unsigned long; reports a negative value or one not within 1e-8 of a whole number. */
VV_API vv_ulong cambtipo_double_a_ulong(double dato);
/* CIERTO when cambtipo_double_a_ulong would convert exactly. No report of its own. */
VV_API vantbool cambtipo_se_puede_double_a_ulong(double dato);
/* Whole double to int (half away from zero); reports a value outside int or not whole. */
VV_API vv_int cambtipo_double_a_int(double dato);
/* Whole double to long; reports a value outside long or not within 1e-8 of a whole number. */
VV_API vv_long cambtipo_double_a_long(double dato);
/* CIERTO when cambtipo_double_a_long would convert exactly. No report of its own. */
VV_API vantbool cambtipo_se_puede_double_a_long(double dato);
/* CEIL(x) (through int) to unsigned long; reports what CEIL and the conversion report. */
VV_API vv_ulong cambtipo_ceil_a_ulong(double dato);
/* CEIL(x) (through int) to unsigned short. */
VV_API uint16_t cambtipo_ceil_a_ushort(double dato);
/* FLOOR(x) (through int) to unsigned long. */
VV_API vv_ulong cambtipo_floor_a_ulong(double dato);
/* FLOOR(x) (through int) to unsigned short. */
VV_API uint16_t cambtipo_floor_a_ushort(double dato);
/* double to float; reports values above FLT_MAX; tiny values and NaN give +0.0. */
VV_API float cambtipo_double_a_float(double dato);

/* 1 when dato equals CIERTO, else 0. */
VV_API vv_int cambtipo_bool_a_int(vantbool dato);
/* 1 when dato equals CIERTO, else 0. */
VV_ALIAS_OF(cambtipo_bool_a_int)
VV_API vv_ulong cambtipo_bool_a_ulong(vantbool dato);
/* 0 gives FALSO, 1 CIERTO; any other value is reported and gives CIERTO. */
VV_API vantbool cambtipo_int_a_bool(vv_int dato);
/* |dato| < 1e-14 (or NaN) gives FALSO; otherwise CIERTO, reported unless within 1e-14 of 1. */
VV_API vantbool cambtipo_double_a_bool(double dato);
/* Do not use: FALSO when valor is valor_falso, otherwise CIERTO (reported unless valor_cierto). */
VV_API vantbool cambtipo_nousar_enum_a_vantbool(vv_int valor, vv_int valor_falso, vv_int valor_cierto);

/* 1 shifted left by num_desplazamiento (modulo 32); reports a count >= 32. */
VV_API vv_ulong cambtipo_mascara_desplaza_bit(vv_ulong num_desplazamiento);
/* The bit bit_a_comprobar of byte (its value, or 0); reports a bit number >= 8. */
VV_API unsigned char cambtipo_mascara_check_bit(unsigned char byte, vv_ulong bit_a_comprobar);
/* Low 8 bits of byte shifted left (modulo 32); reports a shift >= 8. */
VV_API unsigned char cambtipo_desplaza_byte(unsigned char byte, vv_ulong desplazamiento);

/* ==== vantprec: decimal rounding and format masks ===================== */

/* x rounded to the nearest multiple of prec (halves up), as n / (1 / prec); reports prec <= 0. */
VV_API double prec_redondea_decimales(double x, double prec);
/* x rounded down to a multiple of prec (within 1e-7 of a step counts as it). */
VV_API double prec_redondea_decimales_por_defecto(double x, double prec);
/* x rounded up to a multiple of prec; never -0.0. Reports prec > 1 and prec <= 0. */
VV_API double prec_redondea_decimales_por_exceso(double x, double prec);
/* x rounded to n decimals (n may exceed 8: 10 gives 1e-10). */
VV_API double prec_redondea_numero_decimales(double x, unsigned char n);
/* floor(x * 1e5 + 0.5) / 1e5. */
VV_API double lc_Redondea5(double x);
/* floor(x * 1e6 + 0.5) / 1e6. */
VV_API double lc_Redondea6(double x);
/* floor(x * 1e8 + 0.5) / 1e8. */
VV_API double lc_Redondea8(double x);
/* The printf mask "%.nf" for n in 0..9 (a library constant); reports any other n. */
VV_API const char *vantprec_mascara_numero_decimales(vv_int n);

/* ==== vovavavi: vectors, products and distances ======================= */

/* z of the cross product: x1*y2 - y1*x2. */
VV_API double mt_producto_vectorial_plano(double x1, double y1, double x2, double y2);
/* Cross product of u = P2 - P1 and v = P3 - P2 (positive for a left turn). */
VV_API double mt_producto_vectorial_3ptos_plano(double x1, double y1, double x2, double y2,
                                                double x3, double y3);
/* Dot product of u = P2 - P1 and v = P3 - P2. */
VV_API double mt_producto_escalar_3ptos_plano(double x1, double y1, double x2, double y2,
                                              double x3, double y3);
/* x1*x2 + y1*y2. */
VV_API double mt_producto_escalar_2D(double x1, double y1, double x2, double y2);
/* x1*x2 + y1*y2 + z1*z2. */
VV_API double mt_producto_escalar(double x1, double y1, double z1, double x2, double y2, double z2);
/* Dot product of u = P2 - P1 and v = P3 - P2 in space. */
VV_API double mt_producto_escalar_3ptos(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3);
/* Writes the cross product (c1, c2, c3) of the two vectors; all outputs required. */
VV_API void mt_producto_vectorial(double x1, double y1, double z1, double x2, double y2, double z2,
                                  double *c1, double *c2, double *c3);
/* Writes the cross product of u = P2 - P1 and v = P3 - P2; all outputs required. */
VV_API void mt_producto_vectorial_3ptos(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double x3, double y3, double z3, double *c1,
                                        double *c2, double *c3);
/* Squared distance between two points (through CUAD). */
VV_API double mt_pseudoDistancia(double x1, double y1, double x2, double y2);
/* Distance between two points. */
VV_API double mt_distancia(double x1, double y1, double x2, double y2);
/* Squared distance between two points in space. */
VV_API double mt_pseudoDistancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
/* Distance between two points in space. */
VV_API double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2);
/* Length of a vector. */
VV_API double mt_modulo_vector_2D(double x, double y);
/* Length of a vector in space. */
VV_API double mt_modulo_vector_3D(double x, double y, double z);
/* Scales the vector in place to unit length; reports null pointers and a length <= 1e-16. */
VV_API void mt_pasar_a_unitario_2D(double *Ux, double *Uy);
/* Scales the vector in place to unit length; reports null pointers and a length <= 1e-16. */
VV_API void mt_pasar_a_unitario_3D(double *x, double *y, double *z);
/* Writes the unit vector from P1 towards P2; outputs required. */
VV_API void mt_vector_director_de_dos_puntos_2D(double x1, double y1, double x2, double y2,
                                                double *Ux, double *Uy);
/* CIERTO when both coordinates agree within 5e-5 (a square, not a circle). */
VV_API vantbool mt_puntos2D_iguales(double x1, double y1, double x2, double y2);
/* CIERTO when both coordinates agree within prec. */
VV_API vantbool mt_puntos2D_iguales_con_tolerancia(double x1, double y1, double x2, double y2,
                                                   double prec);
/* -1, 0 or +1 ordering a and b ascending; 0 when |a - b| < tol (strict). */
VV_API vv_int vovavavi_compara_doubles(double a, double b, double tol);
/* -1, 0 or +1 ordering points by x, then by y on an x tie within tol. */
VV_API vv_int vovavavi_compara_puntos2D_de_menor_a_mayor(double x1, double y1, double x2, double y2,
                                                         double tol);

/* ==== vovavavi: angles ================================================= */

/* Pseudo-angle in [0, 8) of the direction P1 -> P2: ordered like the angle, 0 at 225 degrees. */
VV_API double mt_lpDistancia(double x1, double y1, double x2, double y2);
/* Adds one span of 8 to a negative pseudo-angle in place; d required. */
VV_API void mt_filtra_lpDistancia(double *d);
/* Direction angle of P1 -> P2 in radians, in [0, 2pi). */
VV_API double mt_angulo(double x1, double y1, double x2, double y2);
/* Minus the direction angle of P1 -> P2, brought into (-pi, pi]. */
VV_API double mt_angulo_antihorario_con_signo(double x1, double y1, double x2, double y2);
/* Adds one turn to a negative angle in place (reports if still outside [0, 2pi)). */
VV_API void mt_filtra_angulo(double *d);
/* Adds one turn to an angle <= 0 in place, so 0 becomes 2pi. */
VV_API void mt_filtra_angulo_mayor_que_cero(double *d);
/* Angle in [0, 2pi] from its sine and cosine (sine first). */
VV_API double mt_angulo_a_partir_de_seno_y_coseno(double seno, double coseno);
/* Cosine and sine of a + b from those of a and b; both outputs required. */
VV_API void mt_cos_y_sen_a_mas_b(double coseno_a, double seno_a, double coseno_b, double seno_b,
                                 double *cos_a_mas_b, double *sen_a_mas_b);
/* Cosine and sine of a - b; each output optional (null is not written). */
VV_API void mt_cos_y_sen_a_menos_b(double coseno_a, double seno_a, double coseno_b, double seno_b,
                                   double *cos_a_menos_b, double *sen_a_menos_b);
/* Cosine and sine of a + b, no unit checks; both outputs required. */
VV_API void mt_suma_angulos(double coseno_a, double seno_a, double coseno_b, double seno_b,
                            double *c_suma, double *s_suma);
/* Cosine and sine of the bisector of two directions; both outputs required. */
VV_API void mt_bisectriz(double x1, double y1, double x2, double y2, double *coseno, double *seno);
/* Compares the ccw angles from P0->P1 to P0->P2 and to P0->P3: -1, 0 or 1. */
VV_API vv_int mt_angulo_mayor(double x0, double y0, double x1, double y1, double x2, double y2,
                              double x3, double y3);
/* CIERTO when angulo lies in the ccw range from angulo_inicial to angulo_final (1e-5 at the ends). */
VV_API vantbool mt_angulo_dentro_de_rango(double angulo_inicial, double angulo_final, double angulo);
/* Unsigned angle between two vectors, in [0, pi] (exactly 0 and pi at the ends). */
VV_API double vovavavi_angulo_rad_entre_dos_vectores_2D(double ux, double uy, double vx, double vy);
/* Unsigned angle between the directions of two segments, in [0, pi]. */
VV_API double vovavavi_angulo_rad_entre_dos_segmentos_2D(double x1, double y1, double x2, double y2,
                                                         double x3, double y3, double x4, double y4);

/* ==== vovavavi: lines and segment parameters ========================== */

/* Length and unit direction of a segment (exact on the axes); each output optional.
    A zero-length segment is reported with the caller's modulo label and linea. */
VV_API void f_mt_parametros_segmento(double x1, double y1, double x2, double y2, double *l,
                                     double *Ux, double *Uy, const char *modulo, vv_int linea);
/* Writes the length of the segment; l required. */
VV_API void mt_longitud_segmento(double x1, double y1, double x2, double y2, double *l);
/* Writes the midpoint of the segment; outputs required. */
VV_API void mt_punto_medio_segmento(double x1, double y1, double x2, double y2, double *xm,
                                    double *ym);
/* Distance from (x, y) to the segment (ends within 0.001 measured to the end point);
    nearest point in (x3, y3), both given or both null. */
VV_API double mt_distancia_a_segmento(double x, double y, double x1, double y1, double x2, double y2,
                                      double *x3, double *y3);
/* Distance from (x, y) to the line; foot in (x3, y3), both given or both null. */
VV_API double mt_distancia_a_recta(double x, double y, double x1, double y1, double x2, double y2,
                                   double *x3, double *y3);
/* Length l, along-distance t and normal distance n (left positive) of a point;
    l, t, n required, foot (xp, yp) optional. */
VV_API void mt_distancias_tangente_y_normal_a_segmento(double x, double y, double x1, double y1,
                                                       double x2, double y2, double *l, double *t,
                                                       double *n, double *xp, double *yp);
/* Normalised position t (0 at the start, 1 at the end) and signed normal n of a point;
    t, n optional, foot (x3, y3) both given or both null. */
VV_API void mt_posicion_relativa_a_segmento(double x, double y, double x1, double y1, double x2,
                                            double y2, double *t, double *n, double *x3, double *y3);
/* CIERTO when the point lies closer than prec to the segment. */
VV_API vantbool mt_punto_pertenece_a_segmento_prec(double x, double y, double x1, double y1,
                                                   double x2, double y2, double prec);
/* CIERTO when the point lies closer than 0.01 to the segment. */
VV_API vantbool mt_punto_pertenece_a_segmento(double x, double y, double x1, double y1, double x2,
                                              double y2);
/* CIERTO when the sine of the angle between the two lines is below 1e-6. */
VV_API vantbool mt_son_paralelas_rectas(double xa1, double ya1, double xa2, double ya2, double xb1,
                                        double yb1, double xb2, double yb2);
/* Writes the crossing point of two lines given by two points each; outputs required. */
VV_API void mt_punto_corte_rectas(double xa1, double ya1, double xa2, double ya2, double xb1,
                                  double yb1, double xb2, double yb2, double *x, double *y);
/* Crossing of two lines given by point and unit direction; FALSO (nothing written) when parallel. */
VV_API vantbool mt_existe_interseccion_entre_dos_rectas_2D(double px1, double py1, double Ux1,
                                                           double Uy1, double px2, double py2,
                                                           double Ux2, double Uy2,
                                                           double *x_punto_de_corte_si_existe,
                                                           double *y_punto_de_corte_si_existe);
/* Crossing of two lines given by two points each; FALSO (nothing written) when parallel. */
VV_API vantbool mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos(
    double xa1, double ya1, double xa2, double ya2, double xb1, double yb1, double xb2, double yb2,
    double *x, double *y);
/* Moves both points of a line sideways in place (positive: to the right of its direction). */
VV_API void mt_desplaza_puntos_de_recta_lateralmente(double *x1, double *y1, double *x2, double *y2,
                                                     double distancia);
/* Writes two points of the line a*x + b*y + c = 0; outputs required. */
VV_API void mt_dos_puntos_de_recta(double a, double b, double c, double *x1, double *y1, double *x2,
                                   double *y2);
/* y of the line through two points at x (extrapolates); reports x1 == x2. */
VV_API double mt_interpola_X_recta(double x1, double y1, double x2, double y2, double x);
/* x of the line through two points at y (extrapolates); reports y1 == y2. */
VV_API double mt_interpola_Y_recta(double x1, double y1, double x2, double y2, double y);

/* ==== vovavavi: segment intersection engine =========================== */

/* Cuts of two segment records against each other, tolerance 1e-7 (records required). */
VV_API void mt_calcula_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2);
/* As mt_calcula_inter_segmentos with tolerance EPS; reports EPS <= 0. */
VV_API void mt_calcula_inter_segmentos_con_tolerancia(mt_segmento *seg1, mt_segmento *seg2,
                                                      double EPS);
/* Cuts with tolerance 1e-7, then the cuts on each record's own ends removed. */
VV_API void mt_inter_segmentos(mt_segmento *seg1, mt_segmento *seg2);
/* As mt_inter_segmentos with tolerance EPS; reports EPS <= 0. */
VV_API void mt_inter_segmentos_con_precision_dada(mt_segmento *seg1, mt_segmento *seg2, double EPS);
/* Cuts with tolerance 1e-7, plus an end-to-end contact as a cut of both records. */
VV_API void mt_inter_segmentos_con_extremos(mt_segmento *seg1, mt_segmento *seg2);
/* As mt_inter_segmentos_con_extremos with tolerance EPS. */
VV_API void mt_inter_segmentos_con_extremos_con_precision_dada(mt_segmento *seg1, mt_segmento *seg2,
                                                               double EPS);
/* Removes the cuts of a record that equal its own end points exactly. */
VV_API void mt_elimina_cortes_en_extremos(mt_segmento *seg);
/* CIERTO when two segments meet (ends within prec count); the point in x, y, each optional. */
VV_API vantbool mt_existe_interseccion_entre_segmentos_prec(double xa1, double ya1, double xa2,
                                                            double ya2, double xb1, double yb1,
                                                            double xb2, double yb2, double prec,
                                                            double *x, double *y);
/* As mt_existe_interseccion_entre_segmentos_prec with prec 0.01. */
VV_API vantbool mt_existe_interseccion_entre_segmentos(double xa1, double ya1, double xa2, double ya2,
                                                       double xb1, double yb1, double xb2, double yb2,
                                                       double *x, double *y);

/* ==== vovavavi: segment subtraction =================================== */

/* What is left of segment A after removing collinear segment B: 0, 1 or 2 remnants
    (a1-a2, then b1-b2), ends closer than tol coincide; all outputs required. */
VV_API int16_t mt_resta_segmentos(double tol, double xa1, double ya1, double xa2, double ya2,
                                  double xb1, double yb1, double xb2, double yb2, double *a1x,
                                  double *a1y, double *a2x, double *a2y, double *b1x, double *b1y,
                                  double *b2x, double *b2y);

/* ==== vovavavi: arcs =================================================== */

/* Position along an arc (P1 to P2 about C, sense given) of a point's projection;
    distance and foot on the arc optional. */
VV_API double mt_posicion_relativa_a_arco(double x, double y, double x1, double y1, double x2,
                                          double y2, double xc, double yc, vantbool sentido,
                                          double *dist, double *x3, double *y3);
/* Centre and sense of the arc through three points: returns 0, 1 or 2 as documented; outputs required. */
VV_API vv_int mt_centro_arco_3ptos(double x1, double y1, double x2, double y2, double x3, double y3,
                                   double *xc, double *yc, vantbool *sentido_antihorario);
/* t, n and foot of a point relative to a curved segment (radius r), like the straight one. */
VV_API void mt_posicion_relativa_a_segmento_de_arco(double x, double y, double x1, double y1,
                                                    double x2, double y2, double xc, double yc,
                                                    double r, double *t, double *n, double *x3,
                                                    double *y3);
/* Cut points of two circles with a flag for each; all six outputs required. */
VV_API void mt_inter_arcos(double xc1, double yc1, double r1, double xc2, double yc2, double r2,
                           vantbool *hay_corte1, double *xcorte1, double *ycorte1,
                           vantbool *hay_corte2, double *xcorte2, double *ycorte2);
/* Area of the circular segment of depth calado in a circle of radius radio. */
VV_API double vovavavi_area_segmento_circular(double radio, double calado);
/* Arc length of the circular segment of depth calado in a circle of radius radio. */
VV_API double vovavavi_perimetro_segmento_circular(double radio, double calado);

/* ==== vovavavi: side widening and corner joints ======================= */

/* Corner points where two sides (length, cosine, sine, offset) widened at vertex (x, y) meet,
    and the offset far ends; xce1, yce1 required, other pairs both given or both null. */
VV_API void mt_ensancha_lados_dir(double x, double y, double l1, double c1, double s1, double sep1,
                                  double l2, double c2, double s2, double sep2, double *xce1,
                                  double *yce1, double *xce2, double *yce2, double *x1e,
                                  double *y1e, double *x2e, double *y2e);
/* As mt_ensancha_lados_dir with the sides given by their far end points. */
VV_API void mt_ensancha_lados(double x, double y, double x1, double y1, double sep1, double x2,
                              double y2, double sep2, double *xce1, double *yce1, double *xce2,
                              double *yce2, double *x1e, double *y1e, double *x2e, double *y2e);
/* The four corners of the segment P1-P2 widened by a to the right and b to the left. */
VV_API void mt_ensancha_extremo(double x1, double y1, double x2, double y2, double a, double b,
                                double *x1e, double *y1e, double *x2e, double *y2e, double *x3e,
                                double *y3e, double *x4e, double *y4e);
/* Fillet between two lines (point and unit direction): centre, tangent points and sense. */
VV_API void mt_puntos_acuerdo_dir(double x1, double y1, double c1, double s1, double x2, double y2,
                                  double c2, double s2, double radio_izquierda,
                                  double radio_derecha, double *xc, double *yc, double *xp1,
                                  double *yp1, double *xp2, double *yp2, vantbool *sentido);

/* ==== vovavavi: rays and reference lines ============================== */

/* CIERTO when the ray from (x0, y0) at angulo (radians) cuts the segment; cut in x, y. */
VV_API vantbool mt_interseccion_rayo_segmento(double x0, double y0, double angulo, double x1,
                                              double y1, double x2, double y2, double *x, double *y);
/* CIERTO when the line through (x0, y0) with the given sine and cosine cuts the segment. */
VV_API vantbool mt_interseccion_lref_segmento_seno_coseno(double x0, double y0, double seno,
                                                          double coseno, double x1, double y1,
                                                          double x2, double y2, double *x,
                                                          double *y);
/* CIERTO when the line through (x0, y0) at angulo (radians) cuts the segment. */
VV_API vantbool mt_interseccion_linea_referencia_segmento(double x0, double y0, double angulo,
                                                          double x1, double y1, double x2,
                                                          double y2, double *x, double *y);

/* ==== vovavavi: circles, common tangents and ellipse ================== */

/* Tangent points of the common tangent of two circles on the sides lado1 and lado2. */
VV_API void mt_calcula_tangente_comun_a_dos_circulos(double xc1, double yc1, double r1, double xc2,
                                                     double yc2, double r2, vantbool lado1,
                                                     double *x1, double *y1, vantbool lado2,
                                                     double *x2, double *y2);
/* Cut points (0, 1 or 2) of a line (point, unit direction) with a circle; tangency within precision. */
VV_API int16_t mt_num_puntos_corte_recta_con_circ_en_plano_prec(
    double xc, double yc, double r, double x0, double y0, double dx, double dy, double precision,
    double *coord_x_punto1, double *coord_y_punto1, double *coord_x_punto2,
    double *coord_y_punto2);
/* As the _prec variant with precision 1e-5. */
VV_API int16_t mt_num_puntos_corte_recta_con_circulo_en_plano(
    double xc, double yc, double r, double x0, double y0, double dx, double dy,
    double *coord_x_punto1, double *coord_y_punto1, double *coord_x_punto2,
    double *coord_y_punto2);
/* Cut points (0, 1 or 2) of a line with the arc from (xi, yi) sweeping angulo DEGREES about (xc, yc);
    outputs optional. */
VV_API int16_t mt_num_puntos_corte_recta_con_arco_en_plano(double xc, double yc, double xi,
                                                           double yi, double angulo, double x0,
                                                           double y0, double dx, double dy,
                                                           double *x1, double *y1, double *x2,
                                                           double *y2);
/* Point of the scaled, rotated ellipse in direction ang (radians) from its centre. */
VV_API void mt_calcula_punto_perimetro_elipse(double ang, double xc, double yc, double rx, double ry,
                                              double ex, double ey, double giro, double *px,
                                              double *py);

/* ==== vovavavi: local axes and rotations ============================== */

/* Turns two vectors in their plane by the angle of sine seno and cosine coseno (in place). */
VV_API void mt_gira_v1_sobre_v2(double seno, double coseno, double *x1, double *y1, double *z1,
                                double *x2, double *y2, double *z2);
/* Right-handed local axes from a local x direction (unit vector); interruptor picks the construction. */
VV_API void mt_calcular_ejes_segun_vector_x_local(double ux, double uy, double uz, double *x1,
                                                  double *y1, double *z1, double *x2, double *y2,
                                                  double *z2, double *x3, double *y3, double *z3,
                                                  vantbool interruptor);
/* Local axes with x from the first point to the second, turned by giro radians about it. */
VV_API void mt_calcular_ejes_3D_dados_2_puntos(double x1, double y1, double z1, double x2, double y2,
                                               double z2, double giro, double *ejex_x,
                                               double *ejex_y, double *ejex_z, double *ejey_x,
                                               double *ejey_y, double *ejey_z, double *ejez_x,
                                               double *ejez_y, double *ejez_z);
/* Local axes from an origin, a point on local x and a point in the local xy plane. */
VV_API void mt_calcular_ejes_3D_dados_3_puntos(double xo, double yo, double zo, double xx, double yx,
                                               double zx, double xy, double yy, double zy,
                                               double *x1, double *y1, double *z1, double *x2,
                                               double *y2, double *z2, double *x3, double *y3,
                                               double *z3);
/* Two unit vectors perpendicular to the unit direction and to each other. */
VV_API void mt_obtener_vectores_perpendiculares(double x1, double y1, double z1, double *x2,
                                                double *y2, double *z2, double *x3, double *y3,
                                                double *z3);
/* x and y axes of the arbitrary-axis frame of the extrusion direction N (unit vector). */
VV_API void vovavavi_calcula_matriz_transformacion_autocad(double Nx, double Ny, double Nz,
                                                           double *Ux, double *Uy, double *Uz,
                                                           double *Vx, double *Vy, double *Vz);

/* ==== vovavavi: planes, 3D lines and parallel vectors ================= */

/* Plane A*x + B*y + C*z + D = 0 through three points; outputs required. */
VV_API void mt_plano_definido_por_3_puntos(double x1, double y1, double z1, double x2, double y2,
                                           double z2, double x3, double y3, double z3, double *A,
                                           double *B, double *C, double *D);
/* D of the plane with normal (A, B, C) through (x, y, z). */
VV_API double mt_D_plano_posicionado_en_coordenada(double A, double B, double C, double x, double y,
                                                   double z);
/* D of the parallel plane moved distancia along U. */
VV_API double vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada(
    double A, double B, double C, double D, double Ux, double Uy, double Uz, double distancia);
/* x*A + y*B + z*C + D: signed distance for a unit normal. */
VV_API double mt_distancia_con_signo_punto_a_plano(double x, double y, double z, double A, double B,
                                                   double C, double D);
/* CIERTO when the line (point, direction) meets the plane; the point is written only then. */
VV_API vantbool mt_existe_interseccion_recta_con_plano(double x0, double y0, double z0, double Ux,
                                                       double Uy, double Uz, double A, double B,
                                                       double C, double D,
                                                       double *x_punto_de_corte_si_existe,
                                                       double *y_punto_de_corte_si_existe,
                                                       double *z_punto_de_corte_si_existe);
/* z of the plane above the plan point (Xo, Yo). */
VV_API double vovavavi_coord_z_interseccion_recta_vertical_con_plano(double Xo, double Yo, double A,
                                                                     double B, double C, double D);
/* CIERTO when two planes meet; a point and the unit direction of the line written only then. */
VV_API vantbool mt_existe_interseccion_entre_dos_planos(double A1, double B1, double C1, double D1,
                                                        double A2, double B2, double C2, double D2,
                                                        double *Xo, double *Yo, double *Zo,
                                                        double *Ux, double *Uy, double *Uz);
/* CIERTO when three planes meet in one point, written only then. */
VV_API vantbool mt_existe_interseccion_entre_tres_planos(double A1, double B1, double C1, double D1,
                                                         double A2, double B2, double C2, double D2,
                                                         double A3, double B3, double C3, double D3,
                                                         double *x, double *y, double *z);
/* Foot of the perpendicular from P to the line through P1 and P2. */
VV_API void mt_proyecta_punto_sobre_recta_3D(double px, double py, double pz, double x1, double y1,
                                             double z1, double x2, double y2, double z2, double *xp,
                                             double *yp, double *zp);
/* y and z of the line through P1 and P2 at x = xc. */
VV_API void mt_interpola_x_recta3D(double x1, double y1, double z1, double x2, double y2, double z2,
                                   double xc, double *yc, double *zc);
/* Unit vector from P1 towards P2 in space. */
VV_API void mt_vector_director_de_dos_puntos_3D(double x1, double y1, double z1, double x2,
                                                double y2, double z2, double *Ux, double *Uy,
                                                double *Uz);
/* Moves the point in place by distancia along U. */
VV_API void mt_desplaza_punto_3D(double *Xo, double *Yo, double *Zo, double Ux, double Uy, double Uz,
                                 double distancia);
/* CIERTO when the three points are collinear. */
VV_API vantbool mt_son_tres_puntos3D_en_linea(double x1, double y1, double z1, double x2, double y2,
                                              double z2, double x3, double y3, double z3);
/* CIERTO when P3 lies on the segment from P1 to P2. */
VV_API vantbool mt_punto_intermedio_entre_dos(double x1, double y1, double z1, double x2, double y2,
                                              double z2, double x3, double y3, double z3);
/* CIERTO when two unit vectors are parallel (| |dot| - 1 | < 1e-5). */
VV_API vantbool vovavavi_son_vectores2D_unitarios_paralelos(double Ux1, double Uy1, double Ux2,
                                                            double Uy2);
/* CIERTO when two unit vectors are parallel with the same sense. */
VV_API vantbool vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido(double Ux1, double Uy1,
                                                                            double Ux2, double Uy2);
/* For parallel unit vectors (reported otherwise): CIERTO when of the same sense. */
VV_API vantbool vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos(double Ux1, double Uy1,
                                                                             double Ux2,
                                                                             double Uy2);
/* CIERTO when two unit vectors in space are parallel. */
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos(double Ux1, double Uy1, double Uz1,
                                                            double Ux2, double Uy2, double Uz2);
/* CIERTO when two unit vectors in space are parallel with the same sense. */
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);
/* CIERTO when two unit vectors in space are parallel with opposite senses. */
VV_API vantbool vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);
/* For parallel unit vectors in space (reported otherwise): CIERTO when of the same sense. */
VV_API vantbool vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos(
    double Ux1, double Uy1, double Uz1, double Ux2, double Uy2, double Uz2);

/* ==== vovavavi: coordinate transforms ================================= */

/* Projects (x, y, z) onto the drawing plane with projection tipo 0..5; writes u, v. */
VV_API void mt_real_a_proyectado(vv_int tipo, double x, double y, double z, double *u, double *v);
/* Inverse of mt_real_a_proyectado for tipo 0..5; writes two values. */
VV_API void mt_proyectado_a_real(vv_int tipo, double p, double q, double r, double *primero,
                                 double *segundo);
/* Local to global in place: rotate by (c, s), then translate by (x0, y0). */
VV_API void mt_transforma_coords(double *x, double *y, double x0, double y0, double c, double s);
/* Global to local in place: the inverse of mt_transforma_coords. */
VV_API void mt_destransforma_coords(double *x, double *y, double x0, double y0, double c, double s);
/* Point moved from (x0, y0) along direction (c, s) and across it. */
VV_API void mt_desplaza_punto(double x0, double y0, double d_longitudinal, double d_transversal,
                              double c, double s, double *x, double *y);
/* As mt_transforma_coords with the local point divided by divEscala. */
VV_API void mt_transforma_coords_con_escala(double *x, double *y, double x0, double y0, double c,
                                            double s, double divEscala);
/* Rotates the point in place counter-clockwise by (c, s) about (xc, yc). */
VV_API void mt_gira_coords_respecto_a_un_punto(double *x, double *y, double xc, double yc, double c,
                                               double s);
/* Writes (x, y) rotated clockwise by the angle of cosine c and sine s. */
VV_API void mt_gira_xy_sentido_horario(double x, double y, double c, double s, double *xg,
                                       double *yg);
/* P' = O + D + R(angulo) S (P - O) in place, S = diag(ex, ey). */
VV_API void mt_transforma_coords_con_origen_y_diferentes_escalas(double *x, double *y, double x0,
                                                                 double y0, double dx, double dy,
                                                                 double ex, double ey,
                                                                 double angulo);
/* P' = O + R(giro1) (D + R(giro2) S R(-giro1) (P - O)) in place. */
VV_API void mt_transforma_coords_con_origen_escala_giro_y_desplazamiento(
    double *x, double *y, double x0, double y0, double giro1, double ex, double ey, double giro2,
    double dx, double dy);

/* ==== vovavavi: metric conversions and significant digits ============= */

/* Rounds *x to about twelve significant digits when REDONDEAR is set (read once per process). */
VV_API void mt_redondea_a_cifras_significativas(double *x);
/* Metres to whole centimetres. */
VV_API double mt_dist_en_metros_a_cm(double dist_en_m);
/* Metres to whole centimetres in 8 bits; reports a negative value or one above 255 cm. */
VV_API unsigned char mt_metros_a_cm_uchar(double metros);
/* Converts num distances in place to whole centimetres, carrying the rounding remainder. */
VV_API void mt_convierte_metros_en_cm_con_precision(uint16_t num, double *distancias);

/* ==== vovavavi: quadratic and cubic roots ============================= */

/* The positive root of a*x^2 + b*x + c = 0. */
VV_API double mt_raiz_positiva_ecuacion_segundo_grado(double a, double b, double c);
/* Both roots of a*x^2 + b*x + c = 0: r1 = (-b + sqrt(D)) / 2a, r2 = (-b - sqrt(D)) / 2a. */
VV_API void mt_raices_ecuacion_segundo_grado(double a, double b, double c, double *r1, double *r2);
/* The positive root of a*x^3 + b*x^2 + c*x + d = 0. */
VV_API double mt_raiz_positiva_ecuacion_tercer_grado(double a, double b, double c, double d);
/* The smallest positive root of a*x^3 + b*x^2 + c*x + d = 0. */
VV_API double mt_primera_raiz_positiva_ecuacion_tercer_grado(double a, double b, double c, double d);

/* ==== testvmat: self-test ============================================== */

/* Runs the stored self-test cases; every mismatch is an internal-error report. */
VV_API void testvmat_test_vovavavi(void);

#ifdef __cplusplus
}
#endif

#endif /* VOVAVAVI_H */
