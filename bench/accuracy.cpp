// Accuracy of the segment intersection engine and of the cubic solver against
// exact arithmetic, over fixed-seed random and near-degenerate inputs.
//
// Segments: every pair is classified twice, by the library and exactly (GMP
// rationals on the doubles as given), as crossing (one point inside both),
// touching (a single common point that is an end of one of them), overlapping
// (a common stretch of positive length) or none.  For pairs that both call
// crossing, the library's cut is compared with the exact crossing point.
//
// Cubics: the library's root is compared with the root it is meant to give
// (the smallest positive root when there are three real roots, the real root
// when there is one), computed with 256-bit MPFR and polished by Newton's
// method on the coefficients as given.
#include <gmpxx.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "azar.h"
#include "vantassert.h"
#include "vovavavi.h"

namespace {

constexpr double kPi = 3.141592653589793;

// ---- classification -----------------------------------------------------------

enum Clase { kCruzan = 0, kTocan = 1, kSolapan = 2, kNada = 3 };
const char *const kNombreClase[] = {"crossing", "touching", "overlapping", "none"};

struct Par {
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
};

// Sign of the orientation of (a, b, c), exact: a floating-point evaluation
// whose error bound decides it, otherwise rationals.
int orientacion(double ax, double ay, double bx, double by, double cx, double cy) {
    const double l = (bx - ax) * (cy - ay);
    const double r = (by - ay) * (cx - ax);
    const double det = l - r;
    const double cota = (3.0 + 16.0 * 0x1p-53) * 0x1p-53 * (std::fabs(l) + std::fabs(r));
    if (det > cota) return 1;
    if (-det > cota) return -1;
    const mpq_class q = (mpq_class(bx) - ax) * (mpq_class(cy) - ay) -
                        (mpq_class(by) - ay) * (mpq_class(cx) - ax);
    return sgn(q);
}

bool en_caja(double px, double py, double x1, double y1, double x2, double y2) {
    return std::min(x1, x2) <= px && px <= std::max(x1, x2) && std::min(y1, y2) <= py &&
           py <= std::max(y1, y2);
}

Clase clase_exacta(const Par &p) {
    const int o1 = orientacion(p.ax1, p.ay1, p.ax2, p.ay2, p.bx1, p.by1);
    const int o2 = orientacion(p.ax1, p.ay1, p.ax2, p.ay2, p.bx2, p.by2);
    const int o3 = orientacion(p.bx1, p.by1, p.bx2, p.by2, p.ax1, p.ay1);
    const int o4 = orientacion(p.bx1, p.by1, p.bx2, p.by2, p.ax2, p.ay2);
    if (o1 == 0 && o2 == 0 && o3 == 0 && o4 == 0) {
        // One line: compare the extents along an axis the line is not
        // perpendicular to.
        const bool por_x = p.ax1 != p.ax2;
        const double a1 = por_x ? p.ax1 : p.ay1, a2 = por_x ? p.ax2 : p.ay2;
        const double b1 = por_x ? p.bx1 : p.by1, b2 = por_x ? p.bx2 : p.by2;
        const double lo = std::max(std::min(a1, a2), std::min(b1, b2));
        const double hi = std::min(std::max(a1, a2), std::max(b1, b2));
        if (lo < hi) return kSolapan;
        if (lo == hi) return kTocan;
        return kNada;
    }
    if (o1 * o2 < 0 && o3 * o4 < 0) return kCruzan;
    if ((o1 == 0 && en_caja(p.bx1, p.by1, p.ax1, p.ay1, p.ax2, p.ay2)) ||
        (o2 == 0 && en_caja(p.bx2, p.by2, p.ax1, p.ay1, p.ax2, p.ay2)) ||
        (o3 == 0 && en_caja(p.ax1, p.ay1, p.bx1, p.by1, p.bx2, p.by2)) ||
        (o4 == 0 && en_caja(p.ax2, p.ay2, p.bx1, p.by1, p.bx2, p.by2)))
        return kTocan;
    return kNada;
}

// The exact crossing point of the two lines.
void punto_exacto(const Par &p, mpq_class &x, mpq_class &y) {
    const mpq_class ux = mpq_class(p.ax2) - p.ax1, uy = mpq_class(p.ay2) - p.ay1;
    const mpq_class vx = mpq_class(p.bx2) - p.bx1, vy = mpq_class(p.by2) - p.by1;
    const mpq_class wx = mpq_class(p.bx1) - p.ax1, wy = mpq_class(p.by1) - p.ay1;
    const mpq_class t = (wx * vy - wy * vx) / (ux * vy - uy * vx);
    x = p.ax1 + t * ux;
    y = p.ay1 + t * uy;
}

double distancia_exacta(double x, double y, const mpq_class &ex, const mpq_class &ey) {
    const double dx = mpq_class(x - ex).get_d();
    const double dy = mpq_class(y - ey).get_d();
    return std::sqrt(dx * dx + dy * dy);
}

mt_segmento registro(double x1, double y1, double x2, double y2) {
    mt_segmento s{};
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

bool mismo_punto(const mt_punto_corte &a, const mt_punto_corte &b) {
    return a.x == b.x && a.y == b.y;
}

// The library's answer, read from the engine's records (mt_calcula_inter_segmentos)
// and from its end-contact test (ends within 1e-8 by mt_distancia, as in
// mt_inter_segmentos_con_extremos):
//   a record with 2 cuts, or one cut in each record at different points: overlapping;
//   one cut in each record at the same point: crossing;
//   one cut in one record only: touching, or overlapping when the other segment's
//     other end meets an end of this one (it then lies along it);
//   no cut: touching when two ends meet, overlapping when both ends meet pairwise,
//     none otherwise.
Clase clase_biblioteca(const Par &p, mt_segmento &s1, mt_segmento &s2) {
    s1 = registro(p.ax1, p.ay1, p.ax2, p.ay2);
    s2 = registro(p.bx1, p.by1, p.bx2, p.by2);
    mt_calcula_inter_segmentos(&s1, &s2);
    auto junto = [](double x1, double y1, double x2, double y2) {
        return mt_distancia(x1, y1, x2, y2) < 1e-8;
    };
    const bool a1b1 = junto(p.ax1, p.ay1, p.bx1, p.by1), a1b2 = junto(p.ax1, p.ay1, p.bx2, p.by2);
    const bool a2b1 = junto(p.ax2, p.ay2, p.bx1, p.by1), a2b2 = junto(p.ax2, p.ay2, p.bx2, p.by2);
    const bool extremos = a1b1 || a1b2 || a2b1 || a2b2;
    const int n1 = s1.numcortes, n2 = s2.numcortes;
    if (n1 == 2 || n2 == 2) return kSolapan;
    if (n1 == 1 && n2 == 1) return mismo_punto(s1.cortes[0], s2.cortes[0]) ? kCruzan : kSolapan;
    if (n1 == 1 || n2 == 1) return extremos ? kSolapan : kTocan;
    if ((a1b1 && a2b2) || (a1b2 && a2b1)) return kSolapan;
    return extremos ? kTocan : kNada;
}

// ---- the segment families -----------------------------------------------------------

struct Dir {
    double c, s;
};
Dir direccion(Azar &az) {
    const double t = az.entre(0., 2. * kPi);
    return {std::cos(t), std::sin(t)};
}

Par aleatorio(Azar &az, double lado) {
    return {az.entre(-lado, lado), az.entre(-lado, lado), az.entre(-lado, lado),
            az.entre(-lado, lado), az.entre(-lado, lado), az.entre(-lado, lado),
            az.entre(-lado, lado), az.entre(-lado, lado)};
}

// The second segment turned from the first by a tiny angle, near it.
Par casi_paralelos(Azar &az) {
    const double x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
    const double t = az.entre(0., 2. * kPi);
    const double l1 = az.entre(1., 100.);
    const double x2 = x1 + l1 * std::cos(t), y2 = y1 + l1 * std::sin(t);
    const double t2 = t + az.signo() * az.log_entre(1e-15, 1e-5);
    const double off = (az.menor_que(4) == 0) ? 0. : az.signo() * az.log_entre(1e-15, 1e-3);
    const double s = az.entre(-0.5, 1.) * l1;
    const double bx = x1 + s * std::cos(t) - off * std::sin(t);
    const double by = y1 + s * std::sin(t) + off * std::cos(t);
    const double l2 = az.entre(1., 100.);
    return {x1, y1, x2, y2, bx, by, bx + l2 * std::cos(t2), by + l2 * std::sin(t2)};
}

// An end of the second segment on the first: end to end (an exact copy of an
// end), on its interior at an exactly representable point, or at a point
// computed in floating point (off the line by a rounding).
Par tocan_extremo_comun(Azar &az) {
    Par p = aleatorio(az, 100.);
    switch (az.menor_que(4)) {
        case 0: p.bx1 = p.ax1; p.by1 = p.ay1; break;
        case 1: p.bx1 = p.ax2; p.by1 = p.ay2; break;
        case 2: p.bx2 = p.ax1; p.by2 = p.ay1; break;
        default: p.bx2 = p.ax2; p.by2 = p.ay2; break;
    }
    return p;
}

double entero(Azar &az) { return static_cast<double>(static_cast<int64_t>(az.menor_que(2001)) - 1000); }

Par tocan_interior_exacto(Azar &az) {
    // Integer ends; a point at k/16 of the way is exact.
    const double x1 = entero(az), y1 = entero(az), y2 = entero(az);
    double x2 = entero(az);
    if (x1 == x2 && y1 == y2) x2 += 1.;
    const double k = static_cast<double>(1 + az.menor_que(15)) / 16.;
    const double bx = x1 + k * (x2 - x1), by = y1 + k * (y2 - y1);
    const Dir d = direccion(az);
    const double l = az.entre(1., 100.);
    return {x1, y1, x2, y2, bx, by, bx + l * d.c, by + l * d.s};
}

Par tocan_interior_calculado(Azar &az) {
    const double x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
    const Dir d1 = direccion(az);
    const double l1 = az.entre(1., 100.);
    const double x2 = x1 + l1 * d1.c, y2 = y1 + l1 * d1.s;
    const double t = az.unidad();
    const double bx = x1 + t * (x2 - x1), by = y1 + t * (y2 - y1);
    const Dir d2 = direccion(az);
    const double l2 = az.entre(1., 100.);
    return {x1, y1, x2, y2, bx, by, bx + l2 * d2.c, by + l2 * d2.s};
}

// Two segments on one line, the second's ends at k/16 of the first, k in
// [-16, 32]: containment, partial overlap, a shared end, identical, reversed
// and apart.  Exactly on one line (integer ends, so the points are exact), or
// with ends computed in floating point along a random direction.
Par colineales(Azar &az, bool exactos) {
    double x1, y1, x2, y2;
    if (exactos) {
        x1 = entero(az), y1 = entero(az), x2 = entero(az), y2 = entero(az);
        if (x1 == x2 && y1 == y2) x2 += 1.;
    } else {
        x1 = az.entre(-100., 100.), y1 = az.entre(-100., 100.);
        const Dir d = direccion(az);
        const double l = az.entre(1., 100.);
        x2 = x1 + l * d.c, y2 = y1 + l * d.s;
    }
    const int64_t k1 = static_cast<int64_t>(az.menor_que(49)) - 16;
    int64_t k2 = static_cast<int64_t>(az.menor_que(49)) - 16;
    if (k1 == k2) k2 = k1 + 1 + static_cast<int64_t>(az.menor_que(8));
    const double t1 = static_cast<double>(k1) / 16., t2 = static_cast<double>(k2) / 16.;
    return {x1, y1, x2, y2, x1 + t1 * (x2 - x1), y1 + t1 * (y2 - y1), x1 + t2 * (x2 - x1),
            y1 + t2 * (y2 - y1)};
}

// Segments of length about 1e-6 near the origin.
Par diminutos(Azar &az) { return aleatorio(az, 1e-6); }

// Segments spanning up to 2e9.
Par enormes(Azar &az) { return aleatorio(az, 1e9); }

// Segments up to a few hundred long, about 1e7 from the origin.
Par lejanos(Azar &az) {
    const double cx = az.signo() * az.entre(1e7, 1e8), cy = az.signo() * az.entre(1e7, 1e8);
    Par p = aleatorio(az, 300.);
    p.ax1 += cx, p.ax2 += cx, p.bx1 += cx, p.bx2 += cx;
    p.ay1 += cy, p.ay2 += cy, p.by1 += cy, p.by2 += cy;
    return p;
}

// The second segment's ends at tiny distances from the first one's line, on
// one side or both, anywhere along it, at offsets up to 1e8 from the origin
// and spreads up to 1e7: around every tolerance of the engine.
Par junto_a_la_recta(Azar &az) {
    const double o = az.menor_que(2) ? 0. : az.signo() * az.log_entre(1e3, 1e8);
    const double lado = az.log_entre(1e-6, 1e7);
    const double x1 = o + az.entre(-lado, lado), y1 = o + az.entre(-lado, lado);
    const Dir d = direccion(az);
    const double l = az.entre(0.01, 1.) * lado;
    const double x2 = x1 + l * d.c, y2 = y1 + l * d.s;
    auto punto = [&]() {
        const double t = az.entre(-1., 2.) * l;
        const double n = az.signo() * az.log_entre(1e-12, 1e-2) * (az.menor_que(3) ? 1. : lado);
        return std::pair<double, double>{x1 + t * d.c - n * d.s, y1 + t * d.s + n * d.c};
    };
    const auto [bx1, by1] = punto();
    const auto [bx2, by2] = punto();
    return {x1, y1, x2, y2, bx1, by1, bx2, by2};
}

bool degenerado(const Par &p) {
    return (p.ax1 == p.ax2 && p.ay1 == p.ay2) || (p.bx1 == p.bx2 && p.by1 == p.by2);
}

struct Familia {
    const char *nombre;
    uint64_t semilla;
    std::size_t n;
    Par (*genera)(Azar &);
};

struct ResultadoSeg {
    std::size_t n = 0, acuerdo = 0, reportes = 0;
    std::array<std::array<std::size_t, 4>, 4> matriz{};  // [exact][library]
    std::vector<double> errores;                          // crossing cuts
};

ResultadoSeg mide_segmentos(const Familia &f) {
    ResultadoSeg r;
    Azar az(f.semilla);
    while (r.n < f.n) {
        const Par p = f.genera(az);
        if (degenerado(p)) continue;
        mt_segmento s1, s2;
        vantassert_borra_reportes();
        const Clase lib = clase_biblioteca(p, s1, s2);
        if (vantassert_num_reportes() > 0) ++r.reportes;
        const Clase ex = clase_exacta(p);
        ++r.n;
        ++r.matriz[ex][lib];
        if (lib == ex) ++r.acuerdo;
        if (lib == kCruzan && ex == kCruzan) {
            mpq_class x, y;
            punto_exacto(p, x, y);
            r.errores.push_back(distancia_exacta(s1.cortes[0].x, s1.cortes[0].y, x, y));
        }
    }
    return r;
}

// Digest of everything the engine's exports give for the family's pairs, and
// of the reports they make, to compare two builds of the library.
// The first digest leaves the reports' lines out, the second has them.
std::pair<uint64_t, uint64_t> huella_segmentos(const Familia &f) {
    uint64_t h = 0xcbf29ce484222325ull, hl = h;
    bool con_lineas = false;
    auto mezcla = [&](const void *p, std::size_t n) {
        const auto *b = static_cast<const unsigned char *>(p);
        for (std::size_t i = 0; i < n; ++i) {
            if (!con_lineas) h = (h ^ b[i]) * 0x100000001b3ull;
            hl = (hl ^ b[i]) * 0x100000001b3ull;
        }
    };
    auto registros = [&](const mt_segmento &s1, const mt_segmento &s2) {
        mezcla(&s1.numcortes, sizeof s1.numcortes);
        mezcla(&s2.numcortes, sizeof s2.numcortes);
        for (int i = 0; i < s1.numcortes && i < 2; ++i) mezcla(&s1.cortes[i], sizeof s1.cortes[i]);
        for (int i = 0; i < s2.numcortes && i < 2; ++i) mezcla(&s2.cortes[i], sizeof s2.cortes[i]);
    };
    auto reportes = [&]() {
        const int n = vantassert_num_reportes();
        for (int i = 0; i < n; ++i) {
            char t[512], m[128];
            int linea = 0, formateado = 0;
            vantassert_reporte(i, t, sizeof t, m, sizeof m, &linea, &formateado);
            mezcla(t, std::strlen(t) + 1);
            mezcla(m, std::strlen(m) + 1);
            con_lineas = true;
            mezcla(&linea, sizeof linea);
            con_lineas = false;
        }
        mezcla(&n, sizeof n);
        vantassert_borra_reportes();
    };
    Azar az(f.semilla);
    vantassert_borra_reportes();
    for (std::size_t k = 0; k < f.n; ++k) {
        const Par p = f.genera(az);
        mt_segmento s1 = registro(p.ax1, p.ay1, p.ax2, p.ay2), s2 = registro(p.bx1, p.by1, p.bx2, p.by2);
        mt_calcula_inter_segmentos(&s1, &s2);
        registros(s1, s2);
        mt_inter_segmentos(&s1, &s2);
        registros(s1, s2);
        mt_inter_segmentos_con_extremos(&s1, &s2);
        registros(s1, s2);
        double x = 0., y = 0.;
        const vantbool hay = mt_existe_interseccion_entre_segmentos(p.ax1, p.ay1, p.ax2, p.ay2, p.bx1,
                                                                    p.by1, p.bx2, p.by2, &x, &y);
        mezcla(&hay, sizeof hay);
        mezcla(&x, sizeof x);
        mezcla(&y, sizeof y);
        reportes();
    }
    return {h, hl};
}

// ---- cubics --------------------------------------------------------------------------

struct Cubica {
    double a, b, c, d;
};

class Mp {
public:
    Mp() { mpfr_init2(v, 256); }
    ~Mp() { mpfr_clear(v); }
    Mp(const Mp &) = delete;
    Mp &operator=(const Mp &) = delete;
    mpfr_t v;
};

// Value and derivative of the cubic at x, in 256 bits.
void evalua(const Cubica &q, const mpfr_t x, mpfr_t f, mpfr_t df) {
    Mp t;
    mpfr_set_d(f, q.a, MPFR_RNDN);
    mpfr_mul(f, f, x, MPFR_RNDN);
    mpfr_add_d(f, f, q.b, MPFR_RNDN);
    mpfr_mul(f, f, x, MPFR_RNDN);
    mpfr_add_d(f, f, q.c, MPFR_RNDN);
    mpfr_mul(f, f, x, MPFR_RNDN);
    mpfr_add_d(f, f, q.d, MPFR_RNDN);
    mpfr_set_d(df, 3. * q.a, MPFR_RNDN);  // 3a is exact unless it overflows
    mpfr_mul(df, df, x, MPFR_RNDN);
    mpfr_set_d(t.v, q.b, MPFR_RNDN);
    mpfr_mul_ui(t.v, t.v, 2, MPFR_RNDN);
    mpfr_add(df, df, t.v, MPFR_RNDN);
    mpfr_mul(df, df, x, MPFR_RNDN);
    mpfr_add_d(df, df, q.c, MPFR_RNDN);
}

void pule(const Cubica &q, mpfr_t x) {
    Mp f, df, paso, f0, abs0, abs1;
    evalua(q, x, f0.v, df.v);
    for (int i = 0; i < 8; ++i) {
        evalua(q, x, f.v, df.v);
        if (mpfr_zero_p(f.v) || mpfr_zero_p(df.v)) return;
        mpfr_div(paso.v, f.v, df.v, MPFR_RNDN);
        Mp y;
        mpfr_sub(y.v, x, paso.v, MPFR_RNDN);
        Mp fy, dfy;
        evalua(q, y.v, fy.v, dfy.v);
        mpfr_abs(abs0.v, f.v, MPFR_RNDN);
        mpfr_abs(abs1.v, fy.v, MPFR_RNDN);
        if (mpfr_cmp(abs1.v, abs0.v) >= 0) return;  // no longer improving
        mpfr_set(x, y.v, MPFR_RNDN);
    }
}

// The real roots of the cubic as given, ascending; tres tells whether there are three.
std::vector<double> raices_reales(const Cubica &q, bool &tres) {
    Mp a, nb, nc, nd, p, qq, D, t, u, r, fi, raiz, tercio;
    mpfr_set_d(a.v, q.a, MPFR_RNDN);
    mpfr_set_d(nb.v, q.b, MPFR_RNDN);
    mpfr_div(nb.v, nb.v, a.v, MPFR_RNDN);
    mpfr_set_d(nc.v, q.c, MPFR_RNDN);
    mpfr_div(nc.v, nc.v, a.v, MPFR_RNDN);
    mpfr_set_d(nd.v, q.d, MPFR_RNDN);
    mpfr_div(nd.v, nd.v, a.v, MPFR_RNDN);
    // p = nc/3 - nb^2/9, q = nb^3/27 - nb*nc/6 + nd/2, D = q^2 + p^3
    mpfr_div_ui(p.v, nc.v, 3, MPFR_RNDN);
    mpfr_sqr(t.v, nb.v, MPFR_RNDN);
    mpfr_div_ui(t.v, t.v, 9, MPFR_RNDN);
    mpfr_sub(p.v, p.v, t.v, MPFR_RNDN);
    mpfr_pow_ui(qq.v, nb.v, 3, MPFR_RNDN);
    mpfr_div_ui(qq.v, qq.v, 27, MPFR_RNDN);
    mpfr_mul(t.v, nb.v, nc.v, MPFR_RNDN);
    mpfr_div_ui(t.v, t.v, 6, MPFR_RNDN);
    mpfr_sub(qq.v, qq.v, t.v, MPFR_RNDN);
    mpfr_div_ui(t.v, nd.v, 2, MPFR_RNDN);
    mpfr_add(qq.v, qq.v, t.v, MPFR_RNDN);
    mpfr_sqr(D.v, qq.v, MPFR_RNDN);
    mpfr_pow_ui(t.v, p.v, 3, MPFR_RNDN);
    mpfr_add(D.v, D.v, t.v, MPFR_RNDN);
    mpfr_div_ui(tercio.v, nb.v, 3, MPFR_RNDN);

    std::vector<double> out;
    if (mpfr_sgn(D.v) >= 0) {
        tres = false;
        mpfr_sqrt(t.v, D.v, MPFR_RNDN);
        mpfr_neg(u.v, qq.v, MPFR_RNDN);
        mpfr_add(u.v, u.v, t.v, MPFR_RNDN);
        mpfr_cbrt(u.v, u.v, MPFR_RNDN);
        mpfr_neg(r.v, qq.v, MPFR_RNDN);
        mpfr_sub(r.v, r.v, t.v, MPFR_RNDN);
        mpfr_cbrt(r.v, r.v, MPFR_RNDN);
        mpfr_add(raiz.v, u.v, r.v, MPFR_RNDN);
        mpfr_sub(raiz.v, raiz.v, tercio.v, MPFR_RNDN);
        pule(q, raiz.v);
        out.push_back(mpfr_get_d(raiz.v, MPFR_RNDN));
        return out;
    }
    tres = true;
    // r = sqrt(-p); cos(fi) = -q / r^3
    mpfr_neg(r.v, p.v, MPFR_RNDN);
    mpfr_sqrt(r.v, r.v, MPFR_RNDN);
    mpfr_pow_ui(t.v, r.v, 3, MPFR_RNDN);
    mpfr_neg(fi.v, qq.v, MPFR_RNDN);
    mpfr_div(fi.v, fi.v, t.v, MPFR_RNDN);
    if (mpfr_cmp_si(fi.v, 1) > 0) mpfr_set_si(fi.v, 1, MPFR_RNDN);
    if (mpfr_cmp_si(fi.v, -1) < 0) mpfr_set_si(fi.v, -1, MPFR_RNDN);
    mpfr_acos(fi.v, fi.v, MPFR_RNDN);
    Mp dos_pi;
    mpfr_const_pi(dos_pi.v, MPFR_RNDN);
    mpfr_mul_ui(dos_pi.v, dos_pi.v, 2, MPFR_RNDN);
    for (int k = 0; k < 3; ++k) {
        // 2 r cos((fi + 2 pi k) / 3) - nb / 3
        mpfr_mul_ui(t.v, dos_pi.v, static_cast<unsigned long>(k), MPFR_RNDN);
        mpfr_add(t.v, t.v, fi.v, MPFR_RNDN);
        mpfr_div_ui(t.v, t.v, 3, MPFR_RNDN);
        mpfr_cos(t.v, t.v, MPFR_RNDN);
        mpfr_mul(t.v, t.v, r.v, MPFR_RNDN);
        mpfr_mul_ui(t.v, t.v, 2, MPFR_RNDN);
        mpfr_sub(raiz.v, t.v, tercio.v, MPFR_RNDN);
        pule(q, raiz.v);
        out.push_back(mpfr_get_d(raiz.v, MPFR_RNDN));
    }
    std::sort(out.begin(), out.end());
    return out;
}

Cubica de_raices(double k, double r1, double r2, double r3) {
    return {k, -k * (r1 + r2 + r3), k * (r1 * r2 + r1 * r3 + r2 * r3), -k * (r1 * r2 * r3)};
}

Cubica tres_reales(Azar &az) {
    return de_raices(az.signo() * az.entre(0.5, 10.), az.entre(-10., 10.), az.entre(-10., 10.),
                     az.entre(-10., 10.));
}

Cubica una_real(Azar &az) {
    const double k = az.signo() * az.entre(0.5, 10.);
    const double r = az.entre(-10., 10.), u = az.entre(-10., 10.), v = az.entre(0.01, 10.);
    const double m = u * u + v * v;
    return {k, -k * (r + 2. * u), k * (m + 2. * u * r), -k * (r * m)};
}

Cubica raices_proximas(Azar &az) {
    const double r = az.entre(0.1, 10.);
    return de_raices(az.signo() * az.entre(0.5, 10.), r, r + az.log_entre(1e-8, 1e-2),
                     az.entre(-10., 10.));
}

Cubica escalas(Azar &az) {
    return de_raices(az.signo() * az.log_entre(1e-3, 1e3), az.signo() * az.log_entre(1e-3, 1e3),
                     az.signo() * az.log_entre(1e-3, 1e3), az.signo() * az.log_entre(1e-3, 1e3));
}

Cubica coeficientes(Azar &az) {
    double a = az.entre(-10., 10.);
    if (a == 0.) a = 1.;
    return {a, az.entre(-10., 10.), az.entre(-10., 10.), az.entre(-10., 10.)};
}

struct FamiliaCub {
    const char *nombre;
    uint64_t semilla;
    std::size_t n;
    Cubica (*genera)(Azar &);
};

struct ResultadoCub {
    std::size_t n = 0, acuerdo = 0, reportes = 0;
    double max_abs = 0., max_rel = 0.;
    std::vector<double> rel;
};

ResultadoCub mide_cubicas(const FamiliaCub &f) {
    ResultadoCub r;
    Azar az(f.semilla);
    for (; r.n < f.n; ++r.n) {
        const Cubica q = f.genera(az);
        bool tres;
        const std::vector<double> raices = raices_reales(q, tres);
        // The root the function is meant to give.
        double meta = raices[0];
        if (tres) {
            meta = 0.;
            for (double z : raices)
                if (z > 0.) {
                    meta = z;
                    break;
                }
        }
        vantassert_borra_reportes();
        const double z = mt_primera_raiz_positiva_ecuacion_tercer_grado(q.a, q.b, q.c, q.d);
        if (vantassert_num_reportes() > 0) ++r.reportes;
        // The intended root is returned when z is nearer to it than to any
        // other real root and within 1e-6 of it (relative above 1).
        const double mejor = std::fabs(z - meta);
        bool es_esa = std::isfinite(z) && mejor <= 1e-6 * std::max(1., std::fabs(meta));
        for (double x : raices)
            if (x != meta && std::fabs(z - x) < mejor) es_esa = false;
        if (es_esa) {
            ++r.acuerdo;
            const double ea = std::fabs(z - meta);
            const double er = ea / std::max(std::fabs(meta), 1e-300);
            r.max_abs = std::max(r.max_abs, ea);
            if (meta != 0.) {
                r.max_rel = std::max(r.max_rel, er);
                r.rel.push_back(er);
            }
        }
    }
    return r;
}

// ---- printing --------------------------------------------------------------------------

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0.;
    const std::size_t k = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1)));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

std::string porcentaje(std::size_t a, std::size_t n) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f %%", n ? 100. * static_cast<double>(a) / static_cast<double>(n) : 0.);
    return b;
}

std::string miles(std::size_t n);

// The two commonest disagreements, "exact -> library: count".
std::string desacuerdos(const std::array<std::array<std::size_t, 4>, 4> &m) {
    std::vector<std::pair<std::size_t, std::string>> v;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (i != j && m[i][j] > 0)
                v.push_back({m[i][j], std::string(kNombreClase[i]) + " -> " + kNombreClase[j]});
    std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::string out;
    for (std::size_t k = 0; k < v.size() && k < 2; ++k)
        out += (k ? "; " : "") + v[k].second + ": " + miles(v[k].first);
    return out.empty() ? "-" : out;
}

std::string miles(std::size_t n) {
    const std::string d = std::to_string(n);
    std::string s;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) s += ',';
        s += d[i];
    }
    return s;
}

}  // namespace

int main(int argc, char **argv) {
    // --scale=F runs F times the stated number of inputs (for a quick look).
    // --digest prints, per family, a digest of the engine's outputs and reports
    // instead of the tables (two builds of the library agree when it is equal).
    double escala = 1.;
    bool digest = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scale=", 8) == 0) escala = std::atof(argv[i] + 8);
        if (std::strcmp(argv[i], "--digest") == 0) digest = true;
    }
    vantassert_silencio(1);
    auto cuantos = [escala](std::size_t n) {
        return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) * escala));
    };
    const auto t0 = std::chrono::steady_clock::now();

    const Familia familias[] = {
        {"random, coordinates in [-100, 100]", 101, cuantos(300000), [](Azar &a) { return aleatorio(a, 100.); }},
        {"nearly parallel (angle 1e-15 to 1e-5)", 102, cuantos(150000), casi_paralelos},
        {"touching: a shared end (copied)", 103, cuantos(50000), tocan_extremo_comun},
        {"touching: an end on the other's interior, exact", 108, cuantos(50000), tocan_interior_exacto},
        {"touching: an end on the other's interior, computed", 109, cuantos(50000), tocan_interior_calculado},
        {"collinear, exactly on one line", 104, cuantos(75000), [](Azar &a) { return colineales(a, true); }},
        {"collinear, ends computed along a direction", 110, cuantos(75000), [](Azar &a) { return colineales(a, false); }},
        {"tiny, coordinates in [-1e-6, 1e-6]", 105, cuantos(125000), diminutos},
        {"huge, coordinates in [-1e9, 1e9]", 106, cuantos(125000), enormes},
        {"short segments 1e7 to 1e8 from the origin", 107, cuantos(100000), lejanos},
    };
    if (digest) {
        const Familia margen = {"ends near the other's line", 111, cuantos(1000000), junto_a_la_recta};
        for (const Familia *f = familias; f <= familias + sizeof familias / sizeof familias[0]; ++f) {
            const Familia &g = f < familias + sizeof familias / sizeof familias[0] ? *f : margen;
            const auto [h, hl] = huella_segmentos(g);
            std::printf("%-55s %016llx %016llx\n", g.nombre, static_cast<unsigned long long>(h),
                        static_cast<unsigned long long>(hl));
        }
        return 0;
    }
    std::printf("Segment pairs: mt_calcula_inter_segmentos against exact rational arithmetic\n\n");
    std::printf("| family | pairs | classification agrees | commonest disagreements (exact -> library) | largest cut error | cut error, 99.9th percentile | pairs with a report |\n");
    std::printf("|---|---:|---:|---|---:|---:|---:|\n");
    ResultadoSeg total;
    for (const Familia &f : familias) {
        ResultadoSeg r = mide_segmentos(f);
        const double mx = r.errores.empty() ? 0. : *std::max_element(r.errores.begin(), r.errores.end());
        std::printf("| %s | %s | %s | %s | %.3g | %.3g | %s |\n", f.nombre, miles(r.n).c_str(),
                    porcentaje(r.acuerdo, r.n).c_str(), desacuerdos(r.matriz).c_str(), mx,
                    percentil(r.errores, 0.999), miles(r.reportes).c_str());
        total.n += r.n;
        total.acuerdo += r.acuerdo;
        total.reportes += r.reportes;
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = 0; j < 4; ++j) total.matriz[i][j] += r.matriz[i][j];
        total.errores.insert(total.errores.end(), r.errores.begin(), r.errores.end());
    }
    {
        const double mx = total.errores.empty() ? 0. : *std::max_element(total.errores.begin(), total.errores.end());
        std::printf("| **all** | %s | %s | %s | %.3g | %.3g | %s |\n", miles(total.n).c_str(),
                    porcentaje(total.acuerdo, total.n).c_str(), desacuerdos(total.matriz).c_str(), mx,
                    percentil(total.errores, 0.999), miles(total.reportes).c_str());
    }
    std::printf("\nAll pairs, exact classification (rows) against the library's (columns):\n\n");
    std::printf("| exact \\ library | crossing | touching | overlapping | none |\n|---|---:|---:|---:|---:|\n");
    for (std::size_t i = 0; i < 4; ++i)
        std::printf("| %s | %s | %s | %s | %s |\n", kNombreClase[i], miles(total.matriz[i][0]).c_str(),
                    miles(total.matriz[i][1]).c_str(), miles(total.matriz[i][2]).c_str(),
                    miles(total.matriz[i][3]).c_str());

    const FamiliaCub cubicas[] = {
        {"three real roots in [-10, 10]", 201, cuantos(200000), tres_reales},
        {"one real root, complex pair", 202, cuantos(200000), una_real},
        {"two roots 1e-8 to 1e-2 apart", 203, cuantos(200000), raices_proximas},
        {"roots of magnitude 1e-3 to 1e3", 204, cuantos(200000), escalas},
        {"random coefficients in [-10, 10]", 205, cuantos(200000), coeficientes},
    };
    std::printf("\nCubics: mt_primera_raiz_positiva_ecuacion_tercer_grado against 256-bit MPFR\n\n");
    std::printf("| family | equations | intended root returned | largest abs. error | largest rel. error | rel. error, 99.9th percentile | equations with a report |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const FamiliaCub &f : cubicas) {
        ResultadoCub r = mide_cubicas(f);
        std::printf("| %s | %s | %s | %.3g | %.3g | %.3g | %s |\n", f.nombre, miles(r.n).c_str(),
                    porcentaje(r.acuerdo, r.n).c_str(), r.max_abs, r.max_rel,
                    percentil(r.rel, 0.999), miles(r.reportes).c_str());
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("\n(%.1f s)\n", s);
    return 0;
}
