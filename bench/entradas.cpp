/*
 * Builds, once per process, the inputs that the benchmarks walk over: plain numbers and points,
 * pairs of segments sorted by how they meet, polynomials, and lines and circles that cut. Apart
 * from the plain random sets, the inputs are worked out backwards from the wanted answer, such as
 * a crossing point or a root. The draws come from generators with constant seeds, so adding or
 * removing one shifts the later values from the same generator. entradas hands out the finished
 * whole, and pares finds one set of pairs by name.
 */
#include "entradas.h"

#include <cmath>
#include <stdexcept>

#include "azar.h"

namespace vvbench {
namespace {

constexpr double kPi = 3.141592653589793;

struct Dir {
    double c, s;
};

// A unit vector, so multiplying it by a length gives a step of that length.
Dir direccion(Azar &az) {
    const double t = az.entre(0., 2. * kPi);
    return {std::cos(t), std::sin(t)};
}

// Cross product of unit vectors: (1, 0) and (0, 1) give 1, equal or opposite directions give 0.
double seno_entre(Dir a, Dir b) { return a.c * b.s - a.s * b.c; }

// Two directions at least this far from parallel.
Dir direccion_no_paralela(Azar &az, Dir otra, double seno_min) {
    // Redraws until one passes, so seno_min must be below 1 for the loop to end. A value of 0.1
    // keeps the lines about 5.7 degrees or more apart.
    for (;;) {
        const Dir d = direccion(az);
        if (std::fabs(seno_entre(d, otra)) > seno_min) return d;
    }
}

// Both segments cross in their interiors.
Par cruzan(Azar &az) {
    // (px, py) is the crossing point, and both segments run at least 1 beyond it each way. With a
    // = 1 and b = 50 it lies 1/51 of the way along the first.
    const double px = az.entre(-100., 100.), py = az.entre(-100., 100.);
    const Dir d1 = direccion(az);
    const Dir d2 = direccion_no_paralela(az, d1, 0.1);
    const double a = az.entre(1., 50.), b = az.entre(1., 50.);
    const double c = az.entre(1., 50.), d = az.entre(1., 50.);
    return {px - a * d1.c, py - a * d1.s, px + b * d1.c, py + b * d1.s,
            px - c * d2.c, py - c * d2.s, px + d * d2.c, py + d * d2.s};
}

// The start of the second segment lies on the interior of the first.
Par tocan(Azar &az) {
    const double x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
    const Dir d1 = direccion(az);
    const double l1 = az.entre(2., 100.);
    const double x2 = x1 + l1 * d1.c, y2 = y1 + l1 * d1.s;
    // Keeps the contact away from the ends of the first segment; it is on the line up to rounding.
    const double t = az.entre(0.2, 0.8);
    const double bx = x1 + t * (x2 - x1), by = y1 + t * (y2 - y1);
    const Dir d2 = direccion_no_paralela(az, d1, 0.1);
    const double l2 = az.entre(2., 100.);
    return {x1, y1, x2, y2, bx, by, bx + l2 * d2.c, by + l2 * d2.s};
}

// Parallel segments on distinct lines.
Par paralelos(Azar &az) {
    const double x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
    const Dir d = direccion(az);
    const double l = az.entre(2., 100.);
    const double x2 = x1 + l * d.c, y2 = y1 + l * d.s;
    const double o = az.signo() * az.entre(0.5, 20.);
    const double ox = -d.s * o + d.c * az.entre(-50., 50.);
    const double oy = d.c * o + d.s * az.entre(-50., 50.);
    // Both ends move by the same (ox, oy), which keeps the direction and the length.
    return {x1, y1, x2, y2, x1 + ox, y1 + oy, x2 + ox, y2 + oy};
}

// Segments on one line that overlap, one inside the other or in part.
Par colineales(Azar &az) {
    const double x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
    const Dir d = direccion(az);
    const double l = az.entre(2., 100.);
    const double x2 = x1 + l * d.c, y2 = y1 + l * d.s;
    // The part from 0.45 to 0.55 of the first segment is always shared. ta = 0.2 with tb = 0.8
    // lies inside it, -0.3 with 1.2 covers it, and -0.3 with 0.7 overlaps in part.
    const double ta = az.entre(-0.5, 0.45), tb = az.entre(0.55, 1.5);
    const double bx1 = x1 + ta * (x2 - x1), by1 = y1 + ta * (y2 - y1);
    const double bx2 = x1 + tb * (x2 - x1), by2 = y1 + tb * (y2 - y1);
    // A random bit reverses the second segment, so both orientations occur.
    if (az.siguiente() & 1) return {x1, y1, x2, y2, bx2, by2, bx1, by1};
    return {x1, y1, x2, y2, bx1, by1, bx2, by2};
}

// Lines that cross outside both segments.
Par disjuntos(Azar &az) {
    const double px = az.entre(-100., 100.), py = az.entre(-100., 100.);
    const Dir d1 = direccion(az);
    const Dir d2 = direccion_no_paralela(az, d1, 0.1);
    // Both segments start at least 5 past the crossing point and lead away from it, so neither
    // reaches it.
    const double a = az.entre(5., 50.), b = a + az.entre(2., 50.);
    const double c = az.entre(5., 50.), e = c + az.entre(2., 50.);
    return {px + a * d1.c, py + a * d1.s, px + b * d1.c, py + b * d1.s,
            px + c * d2.c, py + c * d2.s, px + e * d2.c, py + e * d2.s};
}

template <class F>
std::vector<Par> genera(uint64_t semilla, F f) {
    // Each set has its own generator, so a change to one kind of pair leaves the others as they
    // were.
    Azar az(semilla);
    std::vector<Par> v;
    v.reserve(kN);
    for (std::size_t i = 0; i < kN; ++i) v.push_back(f(az));
    return v;
}

// Returns the four coefficients and then the last three divided by k. With k = 2 and roots 1, 2, 3
// that is 2, -12, 22, -12 and -6, 11, -6.
Cubica cubica_de_raices(double k, double r1, double r2, double r3) {
    // k (x - r1)(x - r2)(x - r3)
    const double b = -k * (r1 + r2 + r3);
    const double c = k * (r1 * r2 + r1 * r3 + r2 * r3);
    const double d = -k * (r1 * r2 * r3);
    return {k, b, c, d, b / k, c / k, d / k};
}

Entradas construye() {
    Entradas e;
    Azar az(20240611);
    for (std::size_t i = 0; i < kN; ++i) {
        const double a = az.entre(-100., 100.);
        // Half of the pairs equal within the tolerance, half not.
        const double b = a + ((i & 1) ? az.entre(-4e-5, 4e-5) : az.entre(1e-4, 1.));
        // No difference falls between 4e-5 and 1e-4, so no pair is a borderline case.
        e.iguales.push_back({a, b});
        e.cuad.push_back(az.entre(-1000., 1000.));
        e.raiz.push_back(az.entre(0., 1e6));
        e.puntos.push_back({az.entre(-100., 100.), az.entre(-100., 100.), az.entre(-100., 100.),
                            az.entre(-100., 100.)});
        e.tres_puntos.push_back({az.entre(-100., 100.), az.entre(-100., 100.),
                                 az.entre(-100., 100.), az.entre(-100., 100.),
                                 az.entre(-100., 100.), az.entre(-100., 100.)});
        e.punto_segmento.push_back({az.entre(-100., 100.), az.entre(-100., 100.),
                                    az.entre(-100., 100.), az.entre(-100., 100.),
                                    az.entre(-100., 100.), az.entre(-100., 100.)});
    }

    e.conjuntos.push_back({"crossing", genera(11, cruzan)});
    e.conjuntos.push_back({"touching", genera(12, tocan)});
    e.conjuntos.push_back({"parallel", genera(13, paralelos)});
    e.conjuntos.push_back({"collinear", genera(14, colineales)});
    e.conjuntos.push_back({"disjoint", genera(15, disjuntos)});
    {
        // One pair of each kind in turn, in a shuffled order.
        std::vector<Par> mezcla;
        // The 5 is the number of sets pushed above, and has to follow it; pair 7 comes from set 2,
        // "parallel".
        for (std::size_t i = 0; i < kN; ++i) mezcla.push_back(e.conjuntos[i % 5].pares[i]);
        Azar am(16);
        // Fisher-Yates shuffle from the end; without it the kinds would repeat in a fixed cycle.
        for (std::size_t i = kN - 1; i > 0; --i) std::swap(mezcla[i], mezcla[am.menor_que(i + 1)]);
        e.conjuntos.push_back({"mixed", mezcla});
    }

    Azar ar(17);
    for (std::size_t i = 0; i < kN; ++i) {
        // Two distinct real roots.
        const double k = ar.signo() * ar.entre(0.5, 10.);
        const double r1 = ar.entre(-100., 100.), r2 = ar.entre(-100., 100.);
        // For k = 2 and roots 3 and -1 this gives 2, -4, -6.
        e.cuadraticas.push_back({k, -k * (r1 + r2), k * (r1 * r2)});
    }
    for (std::size_t i = 0; i < kN; ++i) {
        const double k = ar.entre(0.5, 10.);
        // The first and third roots are positive, so there is a positive root to find.
        e.cubicas_tres.push_back(
            cubica_de_raices(k, ar.entre(0.1, 10.), ar.entre(-10., 10.), ar.entre(0.1, 10.)));
        // One real root r and a complex pair u +- iv: k (x - r)(x^2 - 2u x + u^2 + v^2).
        const double r = ar.entre(0.1, 10.), u = ar.entre(-10., 10.), v = ar.entre(0.5, 10.);
        // v is at least 0.5, which keeps the pair off the real axis. k = 1, r = 1, u = 2, v = 1
        // give m = 5 and the coefficients 1, -5, 9, -5.
        const double m = u * u + v * v;
        const double b = -k * (r + 2. * u), c = k * (m + 2. * u * r), d = -k * (r * m);
        e.cubicas_una.push_back({k, b, c, d, b / k, c / k, d / k});
    }
    for (std::size_t i = 0; i < kN; ++i) {
        // Lines that cut the circle twice; every eighth one close to vertical.
        const double xc = ar.entre(-100., 100.), yc = ar.entre(-100., 100.);
        const double r = ar.entre(1., 50.);
        // For every eighth line dx is exactly 0.
        const Dir d = (i % 8 == 0) ? Dir{0., ar.signo()} : direccion(ar);
        // Distance from the centre to the line; at no more than 0.9 r, the half chord is at least
        // about 0.43 r.
        const double dist = ar.entre(-0.9, 0.9) * r;
        const double along = ar.entre(-100., 100.);
        const double x0 = xc - d.s * dist + d.c * along, y0 = yc + d.c * dist + d.s * along;
        e.recta_circulo.push_back({xc, yc, r, x0, y0, d.c, d.s});
    }
    for (std::size_t i = 0; i < kN; ++i) {
        // Circles that cut each other twice.
        const double xc = ar.entre(-100., 100.), yc = ar.entre(-100., 100.);
        const double r1 = ar.entre(1., 50.), r2 = ar.entre(1., 50.);
        // Two circles cut twice when their centres are further apart than |r1 - r2| and nearer
        // than r1 + r2. Radii 10 and 4 allow 6 to 14, and the factor narrows that to 6.4 to 13.6.
        const double l = std::fabs(r1 - r2) + ar.entre(0.05, 0.95) * (r1 + r2 - std::fabs(r1 - r2));
        const Dir d = direccion(ar);
        e.dos_circulos.push_back({xc, yc, r1, xc + l * d.c, yc + l * d.s, r2});
    }
    return e;
}

}  // namespace

const Entradas &entradas() {
    // Built on the first call and never changed, so pointers into it may be kept.
    static const Entradas e = construye();
    return e;
}

// An unknown name throws, so a misspelt set cannot pass for an empty one.
const std::vector<Par> &pares(const std::string &nombre) {
    for (const auto &c : entradas().conjuntos)
        if (c.nombre == nombre) return c.pares;
    throw std::runtime_error("no set of pairs named " + nombre);
}

}  // namespace vvbench
