// The fast paths change nothing: every segment call of the library is
// compared, on pairs built to sit at the edges of the engine's exit, with the
// same sources built without the exits, and so is the distance to a segment,
// on points around the ends, and so are the relative position and the
// pseudo-angle; so are the common cases taken inline by the cuts
// of two circles, of a line and a circle, and by the quadratic, on inputs at
// the edges of their branches.  Records (every byte, a NaN equal to any NaN),
// outputs and reports (text, label, line) must be the same.
//   vv_atajo_diff <libvovavavi.so> <the library built with VV_SIN_ATAJO: no fast path>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "support/azar.h"
#include "support/plataforma.h"
#include "vantassert.h"
#include "vovavavi.h"

namespace {

struct Motor {
    decltype(&mt_calcula_inter_segmentos_con_tolerancia) tolerancia;
    decltype(&mt_inter_segmentos) inter;
    decltype(&mt_inter_segmentos_con_precision_dada) precision;
    decltype(&mt_inter_segmentos_con_extremos_con_precision_dada) extremos;
    decltype(&mt_existe_interseccion_entre_segmentos_prec) existe;
    decltype(&mt_distancia_a_segmento) distancia;
    decltype(&mt_inter_arcos) arcos;
    decltype(&mt_num_puntos_corte_recta_con_circulo_en_plano) recta_circulo;
    decltype(&mt_num_puntos_corte_recta_con_circ_en_plano_prec) recta_circulo_prec;
    decltype(&mt_raices_ecuacion_segundo_grado) raices;
    decltype(&mt_posicion_relativa_a_segmento) posicion;
    decltype(&mt_lpDistancia) lp;
};

template <class F>
void liga(void *h, const char *nombre, F &f) {
    f = reinterpret_cast<F>(vv_simbolo(h, nombre));
    if (f == nullptr) {
        std::fprintf(stderr, "no %s\n", nombre);
        std::exit(2);
    }
}

Motor abre(const char *ruta) {
    void *h = vv_abre(ruta);
    if (h == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", ruta);
        std::exit(2);
    }
    Motor m{};
    liga(h, "mt_calcula_inter_segmentos_con_tolerancia", m.tolerancia);
    liga(h, "mt_inter_segmentos", m.inter);
    liga(h, "mt_inter_segmentos_con_precision_dada", m.precision);
    liga(h, "mt_inter_segmentos_con_extremos_con_precision_dada", m.extremos);
    liga(h, "mt_existe_interseccion_entre_segmentos_prec", m.existe);
    liga(h, "mt_distancia_a_segmento", m.distancia);
    liga(h, "mt_posicion_relativa_a_segmento", m.posicion);
    liga(h, "mt_lpDistancia", m.lp);
    liga(h, "mt_inter_arcos", m.arcos);
    liga(h, "mt_num_puntos_corte_recta_con_circulo_en_plano", m.recta_circulo);
    liga(h, "mt_num_puntos_corte_recta_con_circ_en_plano_prec", m.recta_circulo_prec);
    liga(h, "mt_raices_ecuacion_segundo_grado", m.raices);
    return m;
}

struct Par {
    double c[8];
};

// Everything a call leaves behind: both records, outputs, reports.
struct Huella {
    std::vector<double> numeros;
    std::vector<uint8_t> bytes;
    std::string reportes;
};

bool iguales(const Huella &x, const Huella &y) {
    if (x.bytes != y.bytes || x.reportes != y.reportes || x.numeros.size() != y.numeros.size())
        return false;
    for (std::size_t i = 0; i < x.numeros.size(); ++i) {
        const double a = x.numeros[i], b = y.numeros[i];
        if (std::isnan(a) != std::isnan(b)) return false;
        if (!std::isnan(a) && std::memcmp(&a, &b, sizeof a) != 0) return false;
    }
    return true;
}

void toma_reportes(Huella &h) {
    const int n = vantassert_num_reportes();
    for (int i = 0; i < n; ++i) {
        char texto[512], modulo[128];
        int linea = 0, formateado = 0;
        vantassert_reporte(i, texto, sizeof texto, modulo, sizeof modulo, &linea, &formateado);
        h.reportes += std::string(texto) + "|" + modulo + "|" + std::to_string(linea) + "\n";
    }
    vantassert_borra_reportes();
}

void registros(const Par &p, mt_segmento &a, mt_segmento &b) {
    std::memset(&a, 0xA5, sizeof a);
    std::memset(&b, 0x5A, sizeof b);
    a.x1 = p.c[0];
    a.y1 = p.c[1];
    a.x2 = p.c[2];
    a.y2 = p.c[3];
    b.x1 = p.c[4];
    b.y1 = p.c[5];
    b.x2 = p.c[6];
    b.y2 = p.c[7];
}

void guarda(Huella &h, const mt_segmento &a, const mt_segmento &b) {
    // Cut coordinates as numbers (a NaN's bits may differ between builds),
    // every other byte as it is.
    mt_segmento x = a, y = b;
    for (mt_segmento *s : {&x, &y}) {
        for (auto &c : s->cortes) {
            double v[2] = {c.x, c.y};
            h.numeros.insert(h.numeros.end(), v, v + 2);
            c.x = 0.;
            c.y = 0.;
        }
    }
    const auto *px = reinterpret_cast<const uint8_t *>(&x);
    const auto *py = reinterpret_cast<const uint8_t *>(&y);
    h.bytes.insert(h.bytes.end(), px, px + sizeof x);
    h.bytes.insert(h.bytes.end(), py, py + sizeof y);
}

Huella llama(const Motor &m, const Par &p, double eps) {
    Huella h;
    mt_segmento a, b;
    registros(p, a, b);
    m.tolerancia(&a, &b, eps);
    guarda(h, a, b);
    registros(p, a, b);
    m.inter(&a, &b);
    guarda(h, a, b);
    registros(p, a, b);
    m.precision(&a, &b, eps);
    guarda(h, a, b);
    registros(p, a, b);
    m.extremos(&a, &b, eps);
    guarda(h, a, b);
    double x = -7., y = -7.;
    h.numeros.push_back(m.existe(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], p.c[5], p.c[6], p.c[7],
                                 eps, &x, &y));
    h.numeros.push_back(x);
    h.numeros.push_back(y);
    toma_reportes(h);
    return h;
}

constexpr double kPi = 3.141592653589793;

// b at a chosen distance from a's line (or a from b's), the lines at a
// chosen angle, at a chosen place and scale: the edges of the quick exit.
Par al_borde(Azar &az, double eps) {
    const double escala = az.log_entre(1e-6, 4e5);
    const double lejania = az.siguiente() % 4 == 0 ? az.log_entre(1., 2e7) : 0.;
    const double ox = az.signo() * lejania, oy = az.signo() * az.entre(0., lejania);
    const double t = az.entre(0., 2. * kPi);
    const double l1 = escala * az.log_entre(1e-3, 1.);
    const double ux = std::cos(t), uy = std::sin(t);
    // Angle between the lines: parallel, near the engine's 1e-12, or wide.
    double ang;
    switch (az.siguiente() % 4) {
    case 0: ang = 0.; break;
    case 1: ang = az.signo() * az.log_entre(1e-14, 1e-10); break;
    case 2: ang = az.signo() * az.log_entre(1e-10, 1e-3); break;
    default: ang = az.entre(-kPi, kPi); break;
    }
    const double vx = std::cos(t + ang), vy = std::sin(t + ang);
    // Distance of b's nearer end from a's line, around the exit's margin.
    const double margen = 2. * eps + 1e-5;
    double h;
    switch (az.siguiente() % 4) {
    case 0: h = margen * az.entre(0.9, 1.1); break;
    case 1: h = margen * az.log_entre(1e-3, 1e3); break;
    case 2: h = escala * az.log_entre(1e-9, 1.); break;
    default: h = 0.; break;
    }
    const double s = az.entre(-1.5, 2.5) * l1;  // along a, from its start
    const double bx = ox + s * ux - az.signo() * h * uy, by = oy + s * uy + az.signo() * h * ux;
    const double l2 = escala * az.log_entre(1e-3, 1.) * az.signo();
    Par p{{ox, oy, ox + l1 * ux, oy + l1 * uy, bx, by, bx + l2 * vx, by + l2 * vy}};
    if (az.siguiente() % 2) {
        // Swap the segments, and maybe the ends of each.
        for (int i = 0; i < 4; ++i) std::swap(p.c[i], p.c[i + 4]);
    }
    if (az.siguiente() % 2) {
        std::swap(p.c[0], p.c[2]);
        std::swap(p.c[1], p.c[3]);
    }
    return p;
}

// Points on a small grid of awkward values: zero lengths, shared ends,
// infinities, NaN.
Par raro(Azar &az) {
    static const double v[] = {0., -0., 1., -1., 2., 1e-160, -1e-160, 1e-300, 3e5, -3e5, 6e6,
                               1e7, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 0.5, 1e-5, 1.00001};
    Par p;
    for (double &c : p.c) c = v[az.menor_que(sizeof v / sizeof v[0])];
    return p;
}

// A point and a segment: the foot of the point near an end, at 0.001 from
// it, or anywhere; segments from below the length the exit needs to huge
// ones, some parallel to an axis; now and then an awkward value.
Par punto_al_borde(Azar &az) {
    const double escala = az.log_entre(1e-4, 1e18);
    const double t = az.entre(0., 2. * kPi);
    double ux = std::cos(t), uy = std::sin(t);
    if (az.siguiente() % 8 == 0) {
        ux = az.signo() * static_cast<double>(az.siguiente() % 2);
        uy = ux == 0. ? az.signo() : 0.;
    }
    const double l = escala * az.log_entre(1e-3, 1.);
    const double ox = az.signo() * az.log_entre(1e-3, 1e6), oy = az.signo() * az.log_entre(1e-3, 1e6);
    double s;  // along the segment, from its start
    switch (az.siguiente() % 6) {
    case 0: s = az.signo() * az.log_entre(1e-300, 1e-2) * l; break;
    case 1: s = l + az.signo() * az.log_entre(1e-300, 1e-2) * l; break;
    case 2: s = 0.001 + az.signo() * az.log_entre(1e-20, 1e-3); break;
    case 3: s = l - 0.001 + az.signo() * az.log_entre(1e-20, 1e-3); break;
    default: s = az.entre(-1., 2.) * l; break;
    }
    const double h = az.signo() * escala * az.log_entre(1e-12, 1.);
    Par p{{ox + s * ux - h * uy, oy + s * uy + h * ux, ox, oy, ox + l * ux, oy + l * uy, 0., 0.}};
    if (az.siguiente() % 16 == 0) p.c[az.menor_que(6)] = raro(az).c[0];
    return p;
}

Huella distancia(const Motor &m, const Par &p, int salidas) {
    Huella h;
    double x3 = -7., y3 = -7.;
    double *px = (salidas & 1) ? &x3 : nullptr, *py = (salidas & 2) ? &y3 : nullptr;
    h.numeros.push_back(m.distancia(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], p.c[5], px, py));
    h.numeros.push_back(x3);
    h.numeros.push_back(y3);
    toma_reportes(h);
    return h;
}

// The relative position with each combination of its four outputs (bit 0 t,
// 1 n, 2 the point's x, 3 its y), and the pseudo-angle of the same segment.
Huella posicion(const Motor &m, const Par &p, int salidas) {
    Huella h;
    double t = -7., n = -7., x3 = -7., y3 = -7.;
    m.posicion(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], p.c[5], (salidas & 1) ? &t : nullptr,
               (salidas & 2) ? &n : nullptr, (salidas & 4) ? &x3 : nullptr,
               (salidas & 8) ? &y3 : nullptr);
    h.numeros.insert(h.numeros.end(), {t, n, x3, y3});
    h.numeros.push_back(m.lp(p.c[2], p.c[3], p.c[4], p.c[5]));
    toma_reportes(h);
    return h;
}

// ---- circles and the quadratic ----------------------------------------------------

// An awkward value now and then in place of a coordinate.
double quiza_raro(Azar &az, double v) { return az.siguiente() % 32 == 0 ? raro(az).c[0] : v; }

// Two circles off the origin, centres apart by about a chosen distance: beyond
// or at the sum of the radii, at their difference (one inside the other),
// within 1e-11 of the same centre, or anywhere between, or far apart; radii
// near 1e-11 too.
// Bit k of salidas gives output k.
Huella dos_circulos(const Motor &m, Azar &az) {
    const double escala = az.log_entre(1e-6, 1e5);
    const double xc1 = az.signo() * az.log_entre(1e-3, 1e5), yc1 = az.signo() * az.log_entre(1e-3, 1e5);
    double r1 = escala * az.log_entre(1e-2, 1.), r2 = escala * az.log_entre(1e-2, 1.);
    if (az.siguiente() % 16 == 0)
        (az.siguiente() % 2 ? r1 : r2) = az.siguiente() % 4 == 0 ? 1e-11 : 1e-11 * az.entre(0.5, 2.);
    if (az.siguiente() % 16 == 0) {  // a triangle of sides near 1e-11
        r1 = az.entre(1e-11, 8e-11);
        r2 = az.entre(1e-11, 8e-11);
    }
    const double cerca = az.signo() * az.log_entre(1e-17, 1e-9) * escala;
    double l;
    switch (az.siguiente() % 8) {
    case 0: l = r1 + r2 + 1e-11 + cerca; break;
    case 1: l = r1 + r2 - 1e-11 + cerca; break;
    case 2: l = std::fabs(r1 - r2) + cerca; break;
    case 3: l = std::fabs(r1 - r2) + az.entre(0., 3e-11); break;
    case 4: l = az.entre(0., 2e-11); break;
    case 5: l = r1 + r2 - az.entre(1e-11, 4e-11); break;
    case 6:  // a right angle at C1 or C2: the cuts' height is that radius
        l = escala * az.log_entre(1e-2, 1.);
        (az.siguiente() % 2 ? r2 : r1) = std::sqrt(l * l + r1 * r1) * (1. + az.signo() * az.entre(0., 4e-16));
        break;
    default: l = az.entre(0., 1.2) * (r1 + r2); break;
    }
    const double t = az.siguiente() % 8 == 0 ? static_cast<double>(az.menor_que(4)) * (kPi / 2.) : az.entre(0., 2. * kPi);
    // Now and then the second centre 2^240 to 2^270 away, where the scaled
    // form far out is tried first: no cut, the radii tiny beside the distance.
    if (az.siguiente() % 16 == 0)
        l = std::ldexp(az.entre(1., 2.), 240 + static_cast<int>(az.menor_que(31)));
    Par p{{xc1, yc1, r1, xc1 + l * std::cos(t), yc1 + l * std::sin(t), r2, 0., 0.}};
    if (az.siguiente() % 16 == 0) {
        const int k = static_cast<int>(az.menor_que(6));
        p.c[k] = quiza_raro(az, p.c[k]);
    }
    const int salidas = az.siguiente() % 8 == 0 ? static_cast<int>(az.menor_que(64)) : 63;
    Huella h;
    vantbool h1 = 7, h2 = 7;
    double x1 = -7., y1 = -7., x2 = -7., y2 = -7.;
    m.arcos(p.c[0], p.c[1], p.c[2], p.c[3], p.c[4], p.c[5], (salidas & 1) ? &h1 : nullptr,
            (salidas & 2) ? &x1 : nullptr, (salidas & 4) ? &y1 : nullptr,
            (salidas & 8) ? &h2 : nullptr, (salidas & 16) ? &x2 : nullptr,
            (salidas & 32) ? &y2 : nullptr);
    h.numeros = {static_cast<double>(h1), x1, y1, static_cast<double>(h2), x2, y2};
    toma_reportes(h);
    return h;
}

// A line and a circle off the origin: the line at about the radius from the
// centre (tangent within the cuts' tolerance or not), through it, or anywhere;
// directions of unit length or not, near vertical within the precision or
// just outside it, some along an axis.
Huella recta_y_circulo(const Motor &m, Azar &az) {
    static const double kPrec[] = {1e-5, 1e-5, 1e-7, 1e-3, 0.5, 3., 0., -1e-5,
                                   std::numeric_limits<double>::quiet_NaN()};
    const double precision = kPrec[az.menor_que(sizeof kPrec / sizeof kPrec[0])];
    const double escala = az.log_entre(1e-4, 1e6);
    const double xc = az.signo() * az.log_entre(1e-3, 1e6);
    // now and then a centre whose coefficients' squares overflow
    const double yc = az.signo() * (az.siguiente() % 32 == 0 ? az.log_entre(1e152, 1e155) : az.log_entre(1e-3, 1e6));
    const double r = escala * az.log_entre(1e-2, 1.);
    double dx, dy;
    switch (az.siguiente() % 7) {
    case 6:  // a component of exactly the precision
        dx = az.signo() * (precision == precision ? precision : 1e-5);
        dy = az.signo() * (az.siguiente() % 2 ? 1. : 1. + (precision == precision ? precision : 1e-5));
        break;
    case 0:  // near vertical
        dx = az.signo() * az.log_entre(1e-12, 1e-2);
        dy = az.signo() * (az.siguiente() % 2 ? 1. : 1. + az.signo() * az.log_entre(1e-12, 1e-2));
        break;
    case 1:
        dx = az.signo() * static_cast<double>(az.siguiente() % 2);
        dy = dx == 0. ? az.signo() : 0.;
        break;
    default: {
        const double t = az.entre(0., 2. * kPi);
        const double k = az.siguiente() % 4 == 0 ? az.log_entre(1e-3, 1e3) : 1.;
        dx = k * std::cos(t);
        dy = k * std::sin(t);
    }
    }
    double d;  // distance of the line from the centre
    switch (az.siguiente() % 4) {
    case 0: d = r * (1. + az.signo() * az.log_entre(1e-16, 1e-6)); break;
    case 1: d = r + az.signo() * az.log_entre(1e-16, 1e-3); break;
    case 2: d = 0.; break;
    default: d = r * az.entre(0., 1.5); break;
    }
    const double n = std::hypot(dx, dy);
    const double s = az.entre(-2., 2.) * escala;
    double c[7] = {xc, yc, r, xc - d * dy / n + s * dx / n, yc + d * dx / n + s * dy / n, dx, dy};
    if (az.siguiente() % 16 == 0) {
        const int k = static_cast<int>(az.menor_que(7));
        c[k] = quiza_raro(az, c[k]);
    }
    const int salidas = az.siguiente() % 8 == 0 ? static_cast<int>(az.menor_que(16)) : 15;
    Huella h;
    for (int vez = 0; vez < 2; ++vez) {
        double x1 = -7., y1 = -7., x2 = -7., y2 = -7.;
        double *p1 = (salidas & 1) ? &x1 : nullptr, *q1 = (salidas & 2) ? &y1 : nullptr;
        double *p2 = (salidas & 4) ? &x2 : nullptr, *q2 = (salidas & 8) ? &y2 : nullptr;
        const int16_t num =
            vez == 0 ? m.recta_circulo(c[0], c[1], c[2], c[3], c[4], c[5], c[6], p1, q1, p2, q2)
                     : m.recta_circulo_prec(c[0], c[1], c[2], c[3], c[4], c[5], c[6], precision, p1,
                                            q1, p2, q2);
        h.numeros.insert(h.numeros.end(), {static_cast<double>(num), x1, y1, x2, y2});
    }
    toma_reportes(h);
    return h;
}

// A quadratic whose discriminant is about 0 (within the tolerance a*a*1e-6
// of the common case or just outside it), negative, or anything; a now and
// then 0, NaN or infinite.
Huella cuadratica(const Motor &m, Azar &az) {
    const double a = az.signo() * az.log_entre(1e-6, 1e6);
    const double b = az.signo() * az.log_entre(1e-6, 1e6);
    double c;
    switch (az.siguiente() % 4) {
    case 0: c = b * b / (4. * a) + az.signo() * a * az.log_entre(1e-9, 1e-5); break;
    case 1: c = b * b / (4. * a) * (1. + az.signo() * az.log_entre(1e-17, 1e-10)); break;
    case 2: c = b * b / (4. * a); break;
    default: c = az.signo() * az.log_entre(1e-6, 1e6); break;
    }
    double k[3] = {a, b, c};
    if (az.siguiente() % 16 == 0) {
        const int i = static_cast<int>(az.menor_que(3));
        k[i] = az.siguiente() % 2 ? 0. : quiza_raro(az, k[i]);
    }
    const int salidas = az.siguiente() % 8 == 0 ? static_cast<int>(az.menor_que(4)) : 3;
    Huella h;
    double r1 = -7., r2 = -7.;
    m.raices(k[0], k[1], k[2], (salidas & 1) ? &r1 : nullptr, (salidas & 2) ? &r2 : nullptr);
    h.numeros = {r1, r2};
    toma_reportes(h);
    return h;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "use: %s <library> <the library without its fast paths>\n", argv[0]);
        return 2;
    }
    vantassert_silencio(1);
    const Motor con = abre(argv[1]);
    const Motor sin = abre(argv[2]);
    static const double kEps[] = {1e-7, 1e-7, 1e-7, 1e-9, 1e-4, 0.01, 0.5, 3., 1e-300, 0., -1e-7,
                                  -1., std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()};
    Azar az(20261222);
    long fallos = 0, sin_nada = 0;
    const long n = 400000;
    for (long i = 0; i < n; ++i) {
        const double eps = kEps[az.menor_que(sizeof kEps / sizeof kEps[0])];
        const Par p = (i % 16 == 15) ? raro(az) : al_borde(az, eps > 0. ? eps : 1e-7);
        const Huella x = llama(con, p, eps);
        const Huella y = llama(sin, p, eps);
        if (x.reportes.empty() && x.bytes == y.bytes) ++sin_nada;
        if (!iguales(x, y)) {
            if (++fallos <= 5) {
                std::printf("differs at case %ld, EPS %.17g:", i, eps);
                for (double c : p.c) std::printf(" %.17g", c);
                std::printf("\n  with:    %s  without: %s", x.reportes.c_str(), y.reportes.c_str());
            }
        }
    }
    std::printf("%ld cases, %ld without report, %ld differ\n", n, sin_nada, fallos);
    long fallos_d = 0;
    const long nd = 400000;
    for (long i = 0; i < nd; ++i) {
        const Par p = punto_al_borde(az);
        const int salidas = (i % 8 == 7) ? static_cast<int>(az.menor_que(3)) : 3;
        const Huella x = distancia(con, p, salidas);
        const Huella y = distancia(sin, p, salidas);
        if (!iguales(x, y) && ++fallos_d <= 5) {
            std::printf("distance differs at case %ld:", i);
            for (int k = 0; k < 6; ++k) std::printf(" %.17g", p.c[k]);
            std::printf("  %.17g %.17g %.17g / %.17g %.17g %.17g\n", x.numeros[0], x.numeros[1],
                        x.numeros[2], y.numeros[0], y.numeros[1], y.numeros[2]);
        }
    }
    std::printf("%ld distances, %ld differ\n", nd, fallos_d);
    fallos += fallos_d;
    long fallos_p = 0;
    for (long i = 0; i < nd; ++i) {
        Par p = punto_al_borde(az);
        // Now and then the pair at 1e-170 of its size, where the squares of the
        // differences underflow and their sum can be 0.
        if (i % 32 == 31)
            for (double &c : p.c) c *= 1e-170;
        const int salidas = (i % 4 == 3) ? static_cast<int>(az.menor_que(16)) : 15;
        const Huella x = posicion(con, p, salidas);
        const Huella y = posicion(sin, p, salidas);
        if (!iguales(x, y) && ++fallos_p <= 5) {
            std::printf("relative position differs at case %ld (outputs %d):", i, salidas);
            for (int k = 0; k < 6; ++k) std::printf(" %.17g", p.c[k]);
            std::printf("\n  with:    %s  without: %s", x.reportes.c_str(), y.reportes.c_str());
        }
    }
    std::printf("%ld relative positions, %ld differ\n", nd, fallos_p);
    fallos += fallos_p;
    // The common cases of the circles and the quadratic: each generator is
    // replayed from the same state for both libraries.
    struct Familia {
        const char *nombre;
        Huella (*llama)(const Motor &, Azar &);
    };
    static const Familia kFamilias[] = {{"cuts of two circles", dos_circulos},
                                        {"cuts of a line and a circle", recta_y_circulo},
                                        {"quadratic roots", cuadratica}};
    for (const Familia &f : kFamilias) {
        long fallos_f = 0;
        const long nf = 200000;
        for (long i = 0; i < nf; ++i) {
            Azar otra = az;
            const Huella x = f.llama(con, az);
            const Huella y = f.llama(sin, otra);
            if (!iguales(x, y) && ++fallos_f <= 5) {
                std::printf("%s differ at case %ld:", f.nombre, i);
                for (double v : x.numeros) std::printf(" %.17g", v);
                std::printf("  /");
                for (double v : y.numeros) std::printf(" %.17g", v);
                std::printf("\n  with:    %s  without: %s", x.reportes.c_str(), y.reportes.c_str());
            }
        }
        std::printf("%ld %s, %ld differ\n", nf, f.nombre, fallos_f);
        fallos += fallos_f;
    }
    return fallos == 0 ? 0 : 1;
}
