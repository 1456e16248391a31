// Internal functions shared between areas of the geometry module.
#pragma once

#include <cmath>

#include "vovavavi/empaquetado.h"

// Reports when (Ux, Uy) is not of unit length within 1e-6.
void i_comprueba_vector_unitario_2D(double Ux, double Uy);

// Reports when (Ux, Uy, Uz) is not of unit length.
void i_comprueba_vector_unitario_3D(double Ux, double Uy, double Uz);

// Discriminant b*b - 4*a*c, with small negatives taken as 0.
double i_discriminante_ecuacion_segundo_grado(double a, double b, double c);

// Both roots as mt_raices_ecuacion_segundo_grado(a, b, c) writes them, and the
// discriminant as i_discriminante_ecuacion_segundo_grado gives it, inline,
// for a and b that are numbers (then neither makes a report) and a
// discriminant D >= 0 for the roots.
inline double i_discriminante_de_numeros(double a, double b, double c) {
    const double tol = a * a * 1e-6;
    double D = b * b - 4. * a * c;
    if ((D < 0. && fabs(D) < tol) || std::isnan(D)) D = 0.;
    return D;
}

inline void i_raices_de_numeros(double a, double b, double D, double &r1, double &r2) {
    const double s = i_raiz(D);
    i_divide2(-b + s, -b - s, 2. * a, 2. * a, r1, r2);
}
