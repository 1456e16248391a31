#!/usr/bin/env python3
"""Puts a one- or two-line comment above every export of include/vovavavi.h
that has none yet.  Run once after adding exports; the texts live here."""
import re
import sys

D = {}
def d(name, text):
    D[name] = text

# comparisons
for n, w in [("ES_CERO", "|x| <= 5e-5"), ("ES_MAYOR_CERO", "x > 5e-5"),
             ("ES_MAYOR_IGUAL_CERO", "x >= -5e-5"), ("ES_MENOR_CERO", "x < -5e-5"),
             ("ES_MENOR_IGUAL_CERO", "x <= 5e-5")]:
    d(n, f"CIERTO when {w}. No reports.")
    d(n + "_PREC", f"As {n} with the absolute tolerance prec instead of 5e-5. No reports.")
for n, w in [("SON_IGUALES", "|a - b| <= 5e-5"), ("ES_MAYOR", "a - b > 5e-5"),
             ("ES_MAYOR_IGUAL", "a - b >= -5e-5"), ("ES_MENOR", "a - b < -5e-5"),
             ("ES_MENOR_IGUAL", "a - b <= 5e-5")]:
    d(n, f"CIERTO when {w} (absolute tolerance). Reports an operand that is +-DBL_MAX or NaN.")
    d(n + "_PREC", f"As {n} with tolerance prec; reports a negative or NaN prec, then sentinels.")
d("IGUALES", "CIERTO when a == b exactly (NaN counts as equal). No tolerance, no reports.")
d("ES_DBL_MAX", "CIERTO when d is DBL_MAX (or NaN); reports other values from 0.9 * DBL_MAX up.")
d("ES_MENOS_DBL_MAX", "CIERTO when d is -DBL_MAX (or NaN); reports other values from -0.9 * DBL_MAX down.")
d("ES_FLT_MAX", "CIERTO when d is FLT_MAX (or NaN); reports other values from 0.9 * FLT_MAX up.")
d("ES_DBL_MIN", "CIERTO when d is DBL_MIN (or NaN); reports zero, negatives and values up to 0.9 * DBL_MIN.")
d("defmath_es_numero_valido", "CIERTO for a normal number or a zero; FALSO for NaN, infinities and subnormals.")
# elementary
d("CUAD", "x * x; reports a NaN argument or result.")
d("CUBO", "(x * x) * x; reports a NaN argument or result.")
d("RAIZ", "Square root; reports x < 0 (or NaN) and a NaN result, and returns it all the same.")
d("LOG", "Natural logarithm; reports x <= 0 (or NaN) and a NaN result.")
d("LOG10", "Base-10 logarithm; reports x <= 0 (or NaN) and a NaN result.")
d("defmath_raiz_cubica", "Real cube root of either sign; reports a NaN argument or result.")
d("mt_exp", "e to the power x; reports |x| >= 200 (the result is still computed).")
# integer rounding
d("FLOOR", "floor(x + 5e-5) as a 32-bit int (2.99996 gives 3); reports a value outside int.")
d("FLOOR_ulong", "floor(x + 5e-5) as a 32-bit unsigned; reports a value outside its range.")
d("CEIL", "ceil(x - 5e-5) as a 32-bit int (3.00004 gives 3); reports a value outside int.")
d("CEIL_ulong", "ceil(x - 5e-5) as a 32-bit unsigned; reports a value outside its range.")
d("FLOOR_DOUBLE", "floor(x + 5e-5) as a double. No checks.")
d("CEIL_DOUBLE", "ceil(x - 5e-5) as a double. No checks.")
d("defmath_round", "Rounds half away from zero to a 32-bit int; reports x +- 0.5 outside int.")
d("roundtol", "Rounds half away from zero to a 32-bit long; reports x +- 0.5 outside long.")
d("roundtul", "Rounds half up to a 32-bit unsigned long; reports x < -5e-5 and x + 0.5 above range.")
d("roundu", "Rounds half up to a 32-bit unsigned int; reports x < -5e-5 and x + 0.5 above range.")
d("roundus", "Rounds half up to a 16-bit unsigned short; reports x < -5e-5 and x + 0.5 above 65535.")
d("defmath_trunc", "Truncates toward zero to a 32-bit int; reports a value outside int.")
# 3.1
d("prec_redondea_decimales", "x rounded to the nearest multiple of prec (halves up), as n / (1 / prec); reports prec <= 0.")
d("prec_redondea_decimales_por_defecto", "x rounded down to a multiple of prec (within 1e-7 of a step counts as it).")
d("prec_redondea_decimales_por_exceso", "x rounded up to a multiple of prec; never -0.0. Reports prec > 1 and prec <= 0.")
d("prec_redondea_numero_decimales", "x rounded to n decimals (n may exceed 8: 10 gives 1e-10).")
d("lc_Redondea5", "floor(x * 1e5 + 0.5) / 1e5.")
d("lc_Redondea6", "floor(x * 1e6 + 0.5) / 1e6.")
d("lc_Redondea8", "floor(x * 1e8 + 0.5) / 1e8.")
d("vantprec_mascara_numero_decimales", "The printf mask \"%.nf\" for n in 0..9 (a library constant); reports any other n.")
# 4.1
d("mt_producto_vectorial_plano", "z of the cross product: x1*y2 - y1*x2.")
d("mt_producto_vectorial_3ptos_plano", "Cross product of u = P2 - P1 and v = P3 - P2 (positive for a left turn).")
d("mt_producto_escalar_3ptos_plano", "Dot product of u = P2 - P1 and v = P3 - P2.")
d("mt_producto_escalar_2D", "x1*x2 + y1*y2.")
d("mt_producto_escalar", "x1*x2 + y1*y2 + z1*z2.")
d("mt_producto_escalar_3ptos", "Dot product of u = P2 - P1 and v = P3 - P2 in space.")
d("mt_producto_vectorial", "Writes the cross product (c1, c2, c3) of the two vectors; all outputs required.")
d("mt_producto_vectorial_3ptos", "Writes the cross product of u = P2 - P1 and v = P3 - P2; all outputs required.")
d("mt_pseudoDistancia", "Squared distance between two points (through CUAD).")
d("mt_distancia", "Distance between two points.")
d("mt_pseudoDistancia_3D", "Squared distance between two points in space.")
d("mt_distancia_3D", "Distance between two points in space.")
d("mt_modulo_vector_2D", "Length of a vector.")
d("mt_modulo_vector_3D", "Length of a vector in space.")
d("mt_pasar_a_unitario_2D", "Scales the vector in place to unit length; reports null pointers and a length <= 1e-16.")
d("mt_pasar_a_unitario_3D", "Scales the vector in place to unit length; reports null pointers and a length <= 1e-16.")
d("mt_vector_director_de_dos_puntos_2D", "Writes the unit vector from P1 towards P2; outputs required.")
d("mt_puntos2D_iguales", "CIERTO when both coordinates agree within 5e-5 (a square, not a circle).")
d("mt_puntos2D_iguales_con_tolerancia", "CIERTO when both coordinates agree within prec.")
d("vovavavi_compara_doubles", "-1, 0 or +1 ordering a and b ascending; 0 when |a - b| < tol (strict).")
d("vovavavi_compara_puntos2D_de_menor_a_mayor", "-1, 0 or +1 ordering points by x, then by y on an x tie within tol.")
# 4.2
d("mt_lpDistancia", "Pseudo-angle in [0, 8) of the direction P1 -> P2: ordered like the angle, 0 at 225 degrees.")
d("mt_filtra_lpDistancia", "Adds one span of 8 to a negative pseudo-angle in place; d required.")
d("mt_angulo", "Direction angle of P1 -> P2 in radians, in [0, 2pi).")
d("mt_angulo_antihorario_con_signo", "Minus the direction angle of P1 -> P2, brought into (-pi, pi].")
d("mt_filtra_angulo", "Adds one turn to a negative angle in place (reports if still outside [0, 2pi)).")
d("mt_filtra_angulo_mayor_que_cero", "Adds one turn to an angle <= 0 in place, so 0 becomes 2pi.")
d("mt_angulo_a_partir_de_seno_y_coseno", "Angle in [0, 2pi] from its sine and cosine (sine first).")
d("mt_cos_y_sen_a_mas_b", "Cosine and sine of a + b from those of a and b; both outputs required.")
d("mt_cos_y_sen_a_menos_b", "Cosine and sine of a - b; each output optional (null is not written).")
d("mt_suma_angulos", "Cosine and sine of a + b, no unit checks; both outputs required.")
d("mt_bisectriz", "Cosine and sine of the bisector of two directions; both outputs required.")
d("mt_angulo_mayor", "Compares the ccw angles from P0->P1 to P0->P2 and to P0->P3: -1, 0 or 1.")
d("mt_angulo_dentro_de_rango", "CIERTO when angulo lies in the ccw range from angulo_inicial to angulo_final (1e-5 at the ends).")
d("vovavavi_angulo_rad_entre_dos_vectores_2D", "Unsigned angle between two vectors, in [0, pi] (exactly 0 and pi at the ends).")
d("vovavavi_angulo_rad_entre_dos_segmentos_2D", "Unsigned angle between the directions of two segments, in [0, pi].")
# 4.3
d("f_mt_parametros_segmento", "Length and unit direction of a segment (exact on the axes); each output optional.\n   A zero-length segment is reported with the caller's modulo label and linea.")
d("mt_longitud_segmento", "Writes the length of the segment; l required.")
d("mt_punto_medio_segmento", "Writes the midpoint of the segment; outputs required.")
d("mt_distancia_a_segmento", "Distance from (x, y) to the segment (ends within 0.001 measured to the end point);\n   nearest point in (x3, y3), both given or both null.")
d("mt_distancia_a_recta", "Distance from (x, y) to the line; foot in (x3, y3), both given or both null.")
d("mt_distancias_tangente_y_normal_a_segmento", "Length l, along-distance t and normal distance n (left positive) of a point;\n   l, t, n required, foot (xp, yp) optional.")
d("mt_posicion_relativa_a_segmento", "Normalised position t (0 at the start, 1 at the end) and signed normal n of a point;\n   t, n optional, foot (x3, y3) both given or both null.")
d("mt_punto_pertenece_a_segmento_prec", "CIERTO when the point lies closer than prec to the segment.")
d("mt_punto_pertenece_a_segmento", "CIERTO when the point lies closer than 0.01 to the segment.")
d("mt_son_paralelas_rectas", "CIERTO when the sine of the angle between the two lines is below 1e-6.")
d("mt_punto_corte_rectas", "Writes the crossing point of two lines given by two points each; outputs required.")
d("mt_existe_interseccion_entre_dos_rectas_2D", "Crossing of two lines given by point and unit direction; FALSO (nothing written) when parallel.")
d("mt_existe_interseccion_entre_dos_rectas_2D_dados_por_puntos", "Crossing of two lines given by two points each; FALSO (nothing written) when parallel.")
d("mt_desplaza_puntos_de_recta_lateralmente", "Moves both points of a line sideways in place (positive: to the right of its direction).")
d("mt_dos_puntos_de_recta", "Writes two points of the line a*x + b*y + c = 0; outputs required.")
d("mt_interpola_X_recta", "y of the line through two points at x (extrapolates); reports x1 == x2.")
d("mt_interpola_Y_recta", "x of the line through two points at y (extrapolates); reports y1 == y2.")
# 4.4
d("mt_calcula_inter_segmentos", "Cuts of two segment records against each other, tolerance 1e-7 (records required).")
d("mt_calcula_inter_segmentos_con_tolerancia", "As mt_calcula_inter_segmentos with tolerance EPS; reports EPS <= 0.")
d("mt_inter_segmentos", "Cuts with tolerance 1e-7, then the cuts on each record's own ends removed.")
d("mt_inter_segmentos_con_precision_dada", "As mt_inter_segmentos with tolerance EPS; reports EPS <= 0.")
d("mt_inter_segmentos_con_extremos", "Cuts with tolerance 1e-7, plus an end-to-end contact as a cut of both records.")
d("mt_inter_segmentos_con_extremos_con_precision_dada", "As mt_inter_segmentos_con_extremos with tolerance EPS.")
d("mt_elimina_cortes_en_extremos", "Removes the cuts of a record that equal its own end points exactly.")
d("mt_existe_interseccion_entre_segmentos_prec", "CIERTO when two segments meet (ends within prec count); the point in x, y, each optional.")
d("mt_existe_interseccion_entre_segmentos", "As mt_existe_interseccion_entre_segmentos_prec with prec 0.01.")
# 4.5
d("mt_resta_segmentos", "What is left of segment A after removing collinear segment B: 0, 1 or 2 remnants\n   (a1-a2, then b1-b2), ends closer than tol coincide; all outputs required.")
# 4.6
d("mt_posicion_relativa_a_arco", "Position along an arc (P1 to P2 about C, sense given) of a point's projection;\n   distance and foot on the arc optional.")
d("mt_centro_arco_3ptos", "Centre and sense of the arc through three points: returns 0, 1 or 2 as documented; outputs required.")
d("mt_posicion_relativa_a_segmento_de_arco", "t, n and foot of a point relative to a curved segment (radius r), like the straight one.")
d("mt_inter_arcos", "Cut points of two circles with a flag for each; all six outputs required.")
d("vovavavi_area_segmento_circular", "Area of the circular segment of depth calado in a circle of radius radio.")
d("vovavavi_perimetro_segmento_circular", "Arc length of the circular segment of depth calado in a circle of radius radio.")
# 4.7
d("mt_ensancha_lados_dir", "Corner points where two sides (length, cosine, sine, offset) widened at vertex (x, y) meet,\n   and the offset far ends; xce1, yce1 required, other pairs both given or both null.")
d("mt_ensancha_lados", "As mt_ensancha_lados_dir with the sides given by their far end points.")
d("mt_ensancha_extremo", "The four corners of the segment P1-P2 widened by a to the right and b to the left.")
d("mt_puntos_acuerdo_dir", "Fillet between two lines (point and unit direction): centre, tangent points and sense.")
# 4.8
d("mt_interseccion_rayo_segmento", "CIERTO when the ray from (x0, y0) at angulo (radians) cuts the segment; cut in x, y.")
d("mt_interseccion_lref_segmento_seno_coseno", "CIERTO when the line through (x0, y0) with the given sine and cosine cuts the segment.")
d("mt_interseccion_linea_referencia_segmento", "CIERTO when the line through (x0, y0) at angulo (radians) cuts the segment.")
# 4.9
d("mt_calcula_tangente_comun_a_dos_circulos", "Tangent points of the common tangent of two circles on the sides lado1 and lado2.")
d("mt_num_puntos_corte_recta_con_circ_en_plano_prec", "Cut points (0, 1 or 2) of a line (point, unit direction) with a circle; tangency within precision.")
d("mt_num_puntos_corte_recta_con_circulo_en_plano", "As the _prec variant with precision 1e-5.")
d("mt_num_puntos_corte_recta_con_arco_en_plano", "Cut points (0, 1 or 2) of a line with the arc from (xi, yi) sweeping angulo DEGREES about (xc, yc);\n   outputs optional.")
d("mt_calcula_punto_perimetro_elipse", "Point of the scaled, rotated ellipse in direction ang (radians) from its centre.")
# 5.1
d("mt_gira_v1_sobre_v2", "Turns two vectors in their plane by the angle of sine seno and cosine coseno (in place).")
d("mt_calcular_ejes_segun_vector_x_local", "Right-handed local axes from a local x direction (unit vector); interruptor picks the construction.")
d("mt_calcular_ejes_3D_dados_2_puntos", "Local axes with x from the first point to the second, turned by giro radians about it.")
d("mt_calcular_ejes_3D_dados_3_puntos", "Local axes from an origin, a point on local x and a point in the local xy plane.")
d("mt_obtener_vectores_perpendiculares", "Two unit vectors perpendicular to the unit direction and to each other.")
d("vovavavi_calcula_matriz_transformacion_autocad", "x and y axes of the arbitrary-axis frame of the extrusion direction N (unit vector).")
# 5.2
d("mt_plano_definido_por_3_puntos", "Plane A*x + B*y + C*z + D = 0 through three points; outputs required.")
d("mt_D_plano_posicionado_en_coordenada", "D of the plane with normal (A, B, C) through (x, y, z).")
d("vovavavi_parametro_D_plano_paralelo_a_distancia_en_direccion_dada", "D of the parallel plane moved distancia along U.")
d("mt_distancia_con_signo_punto_a_plano", "x*A + y*B + z*C + D: signed distance for a unit normal.")
d("mt_existe_interseccion_recta_con_plano", "CIERTO when the line (point, direction) meets the plane; the point is written only then.")
d("vovavavi_coord_z_interseccion_recta_vertical_con_plano", "z of the plane above the plan point (Xo, Yo).")
d("mt_existe_interseccion_entre_dos_planos", "CIERTO when two planes meet; a point and the unit direction of the line written only then.")
d("mt_existe_interseccion_entre_tres_planos", "CIERTO when three planes meet in one point, written only then.")
d("mt_proyecta_punto_sobre_recta_3D", "Foot of the perpendicular from P to the line through P1 and P2.")
d("mt_interpola_x_recta3D", "y and z of the line through P1 and P2 at x = xc.")
d("mt_vector_director_de_dos_puntos_3D", "Unit vector from P1 towards P2 in space.")
d("mt_desplaza_punto_3D", "Moves the point in place by distancia along U.")
d("mt_son_tres_puntos3D_en_linea", "CIERTO when the three points are collinear.")
d("mt_punto_intermedio_entre_dos", "CIERTO when P3 lies on the segment from P1 to P2.")
d("vovavavi_son_vectores2D_unitarios_paralelos", "CIERTO when two unit vectors are parallel (| |dot| - 1 | < 1e-5).")
d("vovavavi_son_vectores2D_unitarios_paralelos_y_mismo_sentido", "CIERTO when two unit vectors are parallel with the same sense.")
d("vovavavi_tienen_mismo_sentido_vectores2D_unitarios_paralelos", "For parallel unit vectors (reported otherwise): CIERTO when of the same sense.")
d("vovavavi_son_vectores3D_unitarios_paralelos", "CIERTO when two unit vectors in space are parallel.")
d("vovavavi_son_vectores3D_unitarios_paralelos_y_mismo_sentido", "CIERTO when two unit vectors in space are parallel with the same sense.")
d("vovavavi_son_vectores3D_unitarios_paralelos_y_distinto_sentido", "CIERTO when two unit vectors in space are parallel with opposite senses.")
d("vovavavi_tienen_mismo_sentido_vectores3D_unitarios_paralelos", "For parallel unit vectors in space (reported otherwise): CIERTO when of the same sense.")
# 6.1
d("mt_real_a_proyectado", "Projects (x, y, z) onto the drawing plane with projection tipo 0..5; writes u, v.")
d("mt_proyectado_a_real", "Inverse of mt_real_a_proyectado for tipo 0..5; writes two values.")
d("mt_transforma_coords", "Local to global in place: rotate by (c, s), then translate by (x0, y0).")
d("mt_destransforma_coords", "Global to local in place: the inverse of mt_transforma_coords.")
d("mt_desplaza_punto", "Point moved from (x0, y0) along direction (c, s) and across it.")
d("mt_transforma_coords_con_escala", "As mt_transforma_coords with the local point divided by divEscala.")
d("mt_gira_coords_respecto_a_un_punto", "Rotates the point in place counter-clockwise by (c, s) about (xc, yc).")
d("mt_gira_xy_sentido_horario", "Writes (x, y) rotated clockwise by the angle of cosine c and sine s.")
d("mt_transforma_coords_con_origen_y_diferentes_escalas", "P' = O + D + R(angulo) S (P - O) in place, S = diag(ex, ey).")
d("mt_transforma_coords_con_origen_escala_giro_y_desplazamiento", "P' = O + R(giro1) (D + R(giro2) S R(-giro1) (P - O)) in place.")
# 6.2
d("mt_redondea_a_cifras_significativas", "Rounds *x to about twelve significant digits when REDONDEAR is set (read once per process).")
d("mt_dist_en_metros_a_cm", "Metres to whole centimetres.")
d("mt_metros_a_cm_uchar", "Metres to whole centimetres in 8 bits; reports a negative value or one above 255 cm.")
d("mt_convierte_metros_en_cm_con_precision", "Converts num distances in place to whole centimetres, carrying the rounding remainder.")
# 7.1
d("mt_raiz_positiva_ecuacion_segundo_grado", "The positive root of a*x^2 + b*x + c = 0.")
d("mt_raices_ecuacion_segundo_grado", "Both roots of a*x^2 + b*x + c = 0: r1 = (-b + sqrt(D)) / 2a, r2 = (-b - sqrt(D)) / 2a.")
d("mt_raiz_positiva_ecuacion_tercer_grado", "The positive root of a*x^3 + b*x^2 + c*x + d = 0.")
d("mt_primera_raiz_positiva_ecuacion_tercer_grado", "The smallest positive root of a*x^3 + b*x^2 + c*x + d = 0.")
# 8.1
d("testvmat_test_vovavavi", "Runs the stored self-test cases; every mismatch is an internal-error report.")
# 2.1 conversions: generated from the name
KIND = {"char": "char", "unsigned_char": "unsigned char", "short": "short", "unsigned_short": "unsigned short",
        "int": "int", "unsigned_int": "unsigned int", "long": "long", "unsigned_long": "unsigned long",
        "time_t": "time_t", "size_t": "size_t", "int64": "int64", "unsigned_int64": "unsigned int64"}
SPECIAL = {
    "cambtipo_ulong_a_ushort_max": "unsigned long to unsigned short; 4294967295 gives 65535, others checked (low 16 bits).",
    "cambtipo_ushort_a_ulong_max": "unsigned short to unsigned long; 65535 gives 4294967295. No checks.",
    "cambtipo_tipo_max_num_bytes_a_unsigned_long": "64-bit byte count to unsigned long; reports values above 4294967295 (low 32 bits).",
    "cambtipo_nousar_ptr_a_unsigned_long": "Do not use: the pointer's value as a 32-bit unsigned number.",
    "cambtipo_nousar_unsigned_long_a_ptr": "Do not use: the 32-bit value as a pointer (zero-extended); one entry with cambtipo_long_a_time_t.",
    "cambtipo_ushort_a_double": "unsigned short to double, exact.",
    "cambtipo_ulong_a_double": "unsigned long to double, exact (4294967295 gives 4294967295.0).",
    "cambtipo_double_a_ulong": "Whole double to unsigned long; reports a negative value or one not within 1e-8 of a whole number.",
    "cambtipo_se_puede_double_a_ulong": "CIERTO when cambtipo_double_a_ulong would convert exactly. No report of its own.",
    "cambtipo_double_a_int": "Whole double to int (half away from zero); reports a value outside int or not whole.",
    "cambtipo_double_a_long": "Whole double to long; reports a value outside long or not within 1e-8 of a whole number.",
    "cambtipo_se_puede_double_a_long": "CIERTO when cambtipo_double_a_long would convert exactly. No report of its own.",
    "cambtipo_ceil_a_ulong": "CEIL(x) (through int) to unsigned long; reports what CEIL and the conversion report.",
    "cambtipo_ceil_a_ushort": "CEIL(x) (through int) to unsigned short.",
    "cambtipo_floor_a_ulong": "FLOOR(x) (through int) to unsigned long.",
    "cambtipo_floor_a_ushort": "FLOOR(x) (through int) to unsigned short.",
    "cambtipo_double_a_float": "double to float; reports values above FLT_MAX; tiny values and NaN give +0.0.",
    "cambtipo_bool_a_int": "1 when dato equals CIERTO, else 0; one entry with cambtipo_bool_a_ulong.",
    "cambtipo_bool_a_ulong": "1 when dato equals CIERTO, else 0; one entry with cambtipo_bool_a_int.",
    "cambtipo_int_a_bool": "0 gives FALSO, 1 CIERTO; any other value is reported and gives CIERTO.",
    "cambtipo_double_a_bool": "|dato| < 1e-14 (or NaN) gives FALSO; otherwise CIERTO, reported unless within 1e-14 of 1.",
    "cambtipo_nousar_enum_a_vantbool": "Do not use: FALSO when valor is valor_falso, otherwise CIERTO (reported unless valor_cierto).",
    "cambtipo_mascara_desplaza_bit": "1 shifted left by num_desplazamiento (modulo 32); reports a count >= 32.",
    "cambtipo_mascara_check_bit": "The bit bit_a_comprobar of byte (its value, or 0); reports a bit number >= 8.",
    "cambtipo_desplaza_byte": "Low 8 bits of byte shifted left (modulo 32); reports a shift >= 8.",
    "cambtipo_size_t_a_int64": "Zero-extends a 32-bit size to 64 bits; one entry with the two below.",
    "cambtipo_size_t_a_unsigned_int64": "Zero-extends a 32-bit size to 64 bits.",
    "cambtipo_unsigned_long_a_int64": "Zero-extends a 32-bit unsigned long to 64 bits.",
    "cambtipo_size_t_a_unsigned_long": "Passes a 32-bit size through unchanged; one entry with cambtipo_time_t_a_unsigned_long.",
    "cambtipo_time_t_a_unsigned_long": "Passes a 32-bit time through unchanged (a negative time gives its low bits).",
    "cambtipo_long_a_time_t": "Returns the 32-bit value unchanged; one entry with cambtipo_nousar_unsigned_long_a_ptr.",
    "cambtipo_unsigned_long_a_time_t": "Returns the 32-bit value unchanged.",
    "cambtipo_time_t_a_long": "Returns the 32-bit time unchanged.",
    "cambtipo_time_t_a_time64_t": "Sign-extends a 32-bit time to 64 bits.",
    "cambtipo_time_t_a_unsigned_short": "A 32-bit time to unsigned short; reports a negative time or one above 65535.",
    "cambtipo_unsigned_int64_a_int64": "Same 64 bits as signed; reports values above the int64 maximum.",
}

def conv_doc(name):
    if name in SPECIAL:
        return SPECIAL[name]
    m = re.match(r"cambtipo_(.+)_a_(.+)$", name)
    src, dst = m.group(1), m.group(2)
    return (f"{KIND.get(src, src)} to {KIND.get(dst, dst)}; reports a value outside the target's range "
            f"(the result keeps the low bits).")

def main(path):
    lines = open(path).read().split("\n")
    out = []
    for i, line in enumerate(lines):
        m = re.match(r"VV_API [^(]*?\b(\w+)\(", line)
        if m:
            name = m.group(1)
            prev = out[-1] if out else ""
            if not prev.strip().endswith("*/"):
                text = D.get(name) or (conv_doc(name) if name.startswith("cambtipo_") else None)
                if text is None:
                    sys.exit(f"no documentation for {name}")
                parts = text.split("\n")
                if len(parts) == 1:
                    out.append(f"/* {parts[0]} */")
                else:
                    out.append(f"/* {parts[0]}")
                    for p in parts[1:-1]:
                        out.append(f" {p}")
                    out.append(f" {parts[-1]} */")
        out.append(line)
    open(path, "w").write("\n".join(out))

main(sys.argv[1] if len(sys.argv) > 1 else "include/vovavavi.h")
