// Internal functions shared between areas of the geometry module.
#pragma once

// Reports when (Ux, Uy) is not of unit length within 1e-6.
void i_comprueba_vector_unitario_2D(double Ux, double Uy);

// Reports when (Ux, Uy, Uz) is not of unit length.
void i_comprueba_vector_unitario_3D(double Ux, double Uy, double Uz);

// Discriminant b*b - 4*a*c, with small negatives taken as 0.
double i_discriminante_ecuacion_segundo_grado(double a, double b, double c);
