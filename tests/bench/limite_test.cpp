// The benchmark's check-free forms (lim_libre_*) give the library's results
// bit for bit: on a few thousand fixed-seed inputs per primitive, ordinary
// and degenerate (equal coordinates, zeros, axis-parallel segments, large and
// tiny values), every result and every output is compared by its bits, a NaN
// by its class.  Inputs on which the library reports are skipped: there the
// library may take steps that only a failed check takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "limite/limite.h"
#include "support/azar.h"
#include "support/reports.h"
#include "vovavavi.h"

namespace {

constexpr int kCasos = 4000;

uint64_t bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

bool mismo(double a, double b) { return std::isnan(a) ? std::isnan(b) : bits(a) == bits(b); }

// One coordinate or coefficient: mostly ordinary, sometimes one already drawn
// for the same case (equal points, axis-parallel segments), a zero, an
// integer, or a value far from 1.
class Valores {
public:
    explicit Valores(uint64_t semilla) : azar_(semilla) {}

    void nuevo_caso() { previos_.clear(); }

    double siguiente() {
        double v;
        const uint64_t k = azar_.menor_que(100);
        if (k < 70 || previos_.empty()) {
            v = azar_.entre(-100., 100.);
        } else if (k < 82) {
            v = previos_[static_cast<std::size_t>(azar_.menor_que(previos_.size()))];
        } else if (k < 87) {
            v = azar_.signo() * 0.;
        } else if (k < 94) {
            v = static_cast<double>(static_cast<int>(azar_.menor_que(21)) - 10);
        } else {
            v = azar_.signo() * azar_.log_entre(1e-9, 1e12);
        }
        previos_.push_back(v);
        return v;
    }

    double positivo() { return azar_.log_entre(1e-3, 1e3); }
    double angulo() { return azar_.entre(-4., 4.); }
    Azar &azar() { return azar_; }

private:
    Azar azar_;
    std::vector<double> previos_;
};

// Collects the differences of one primitive, with the case's arguments.
class Comparacion {
public:
    explicit Comparacion(const char *nombre) : nombre_(nombre) {}

    void empieza(std::initializer_list<double> args) {
        args_ = args;
        vvtest::clear_reports();
    }
    // False when the library reported on this case (then it is not compared).
    bool sin_reportes() {
        if (!vvtest::take_reports().empty()) {
            ++con_reportes_;
            return false;
        }
        ++comparados_;
        return true;
    }
    void compara(const char *que, double lib, double libre) {
        if (!mismo(lib, libre)) falla(que, bits(lib), bits(libre));
    }
    void compara_entero(const char *que, long lib, long libre) {
        if (lib != libre) falla(que, static_cast<uint64_t>(lib), static_cast<uint64_t>(libre));
    }
    void termina() {
        EXPECT_EQ(diferencias_, 0) << nombre_;
        // Most cases must be compared, or the test proves little.
        EXPECT_GE(comparados_, kCasos / 2) << nombre_ << ": " << con_reportes_ << " cases reported";
    }

private:
    void falla(const char *que, uint64_t lib, uint64_t libre) {
        if (++diferencias_ > 5) return;
        std::string a;
        char buf[32];
        for (double x : args_) {
            std::snprintf(buf, sizeof buf, " %a", x);
            a += buf;
        }
        ADD_FAILURE() << nombre_ << ": " << que << " library 0x" << std::hex << lib
                      << ", check-free 0x" << libre << ", arguments" << a;
    }

    const char *nombre_;
    std::vector<double> args_;
    int diferencias_ = 0, comparados_ = 0, con_reportes_ = 0;
};

constexpr double kCentinela = -12345.678;

TEST(bench, limite_same_as_library) {
    {
        Comparacion c("SON_IGUALES / CUAD / RAIZ");
        Valores v(101);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            const double a = v.siguiente();
            const double b = (i % 2) ? a + v.azar().entre(-1e-4, 1e-4) : v.siguiente();
            c.empieza({a, b});
            const long ig = SON_IGUALES(a, b);
            const double cu = CUAD(a), ra = RAIZ(std::fabs(b));
            if (!c.sin_reportes()) continue;
            c.compara_entero("SON_IGUALES", ig, lim_libre_SON_IGUALES(a, b));
            c.compara("CUAD", cu, lim_libre_CUAD(a));
            c.compara("RAIZ", ra, lim_libre_RAIZ(std::fabs(b)));
        }
        c.termina();
    }
    {
        Comparacion c("two points");
        Valores v(102);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            const double x1 = v.siguiente(), y1 = v.siguiente(), x2 = v.siguiente(), y2 = v.siguiente();
            const double x3 = v.siguiente(), y3 = v.siguiente();
            c.empieza({x1, y1, x2, y2, x3, y3});
            const double d = mt_distancia(x1, y1, x2, y2);
            const double lp = mt_lpDistancia(x1, y1, x2, y2);
            const double an = mt_angulo(x1, y1, x2, y2);
            const double pv = mt_producto_vectorial_3ptos_plano(x1, y1, x2, y2, x3, y3);
            if (!c.sin_reportes()) continue;
            c.compara("mt_distancia", d, lim_libre_mt_distancia(x1, y1, x2, y2));
            c.compara("mt_lpDistancia", lp, lim_libre_mt_lpDistancia(x1, y1, x2, y2));
            c.compara("mt_angulo", an, lim_libre_mt_angulo(x1, y1, x2, y2));
            c.compara("mt_producto_vectorial_3ptos_plano", pv,
                      lim_libre_mt_producto_vectorial_3ptos_plano(x1, y1, x2, y2, x3, y3));
        }
        c.termina();
    }
    {
        Comparacion c("point and segment");
        Valores v(103);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            const double x = v.siguiente(), y = v.siguiente(), x1 = v.siguiente(), y1 = v.siguiente();
            const double x2 = v.siguiente(), y2 = v.siguiente();
            c.empieza({x, y, x1, y1, x2, y2});
            double t[2] = {kCentinela, kCentinela}, n[2] = {kCentinela, kCentinela};
            double px[2] = {kCentinela, kCentinela}, py[2] = {kCentinela, kCentinela};
            double dx[2] = {kCentinela, kCentinela}, dy[2] = {kCentinela, kCentinela};
            mt_posicion_relativa_a_segmento(x, y, x1, y1, x2, y2, &t[0], &n[0], &px[0], &py[0]);
            const double d = mt_distancia_a_segmento(x, y, x1, y1, x2, y2, &dx[0], &dy[0]);
            if (!c.sin_reportes()) continue;
            lim_libre_mt_posicion_relativa_a_segmento(x, y, x1, y1, x2, y2, &t[1], &n[1], &px[1], &py[1]);
            c.compara("mt_posicion_relativa_a_segmento t", t[0], t[1]);
            c.compara("mt_posicion_relativa_a_segmento n", n[0], n[1]);
            c.compara("mt_posicion_relativa_a_segmento x3", px[0], px[1]);
            c.compara("mt_posicion_relativa_a_segmento y3", py[0], py[1]);
            c.compara("mt_distancia_a_segmento", d,
                      lim_libre_mt_distancia_a_segmento(x, y, x1, y1, x2, y2, &dx[1], &dy[1]));
            c.compara("mt_distancia_a_segmento x3", dx[0], dx[1]);
            c.compara("mt_distancia_a_segmento y3", dy[0], dy[1]);
        }
        c.termina();
    }
    {
        // Ends shared or on the other segment's line now and then, so that
        // touching and collinear pairs are among them.
        Comparacion c("two segments");
        Valores v(104);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            double p[8];
            for (double &x : p) x = v.siguiente();
            if (i % 4 == 1) {
                const double s = v.azar().entre(-1., 2.);
                p[4] = p[0] + s * (p[2] - p[0]);
                p[5] = p[1] + s * (p[3] - p[1]);
            }
            c.empieza({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
            mt_segmento a[2], b[2];
            for (int k = 0; k < 2; ++k) {
                std::memset(&a[k], 0x5a, sizeof a[k]);
                std::memset(&b[k], 0xa5, sizeof b[k]);
                a[k].x1 = p[0], a[k].y1 = p[1], a[k].x2 = p[2], a[k].y2 = p[3];
                b[k].x1 = p[4], b[k].y1 = p[5], b[k].x2 = p[6], b[k].y2 = p[7];
            }
            double ex[2] = {kCentinela, kCentinela}, ey[2] = {kCentinela, kCentinela};
            mt_inter_segmentos(&a[0], &b[0]);
            const long hay = mt_existe_interseccion_entre_segmentos(p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                                                                    p[7], &ex[0], &ey[0]);
            if (!c.sin_reportes()) continue;
            lim_libre_mt_inter_segmentos(&a[1], &b[1]);
            // The records byte for byte (their cuts are numbers or absent).
            c.compara_entero("mt_inter_segmentos seg1", std::memcmp(&a[0], &a[1], sizeof a[0]), 0);
            c.compara_entero("mt_inter_segmentos seg2", std::memcmp(&b[0], &b[1], sizeof b[0]), 0);
            c.compara_entero("mt_existe_interseccion_entre_segmentos", hay,
                             lim_libre_mt_existe_interseccion_entre_segmentos(
                                 p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &ex[1], &ey[1]));
            c.compara("mt_existe_interseccion_entre_segmentos x", ex[0], ex[1]);
            c.compara("mt_existe_interseccion_entre_segmentos y", ey[0], ey[1]);
        }
        c.termina();
    }
    {
        Comparacion c("quadratic and cubic");
        Valores v(105);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            double a = v.siguiente(), b = v.siguiente(), cc = v.siguiente(), d = v.siguiente();
            if (i % 2 == 0) {
                // Real roots r, s, u: a (x - r)(x - s)(x - u), and a quadratic
                // with two of them.
                const double r = v.siguiente(), s = v.siguiente(), u = v.siguiente();
                b = -a * (r + s + u);
                cc = a * (r * s + r * u + s * u);
                d = -a * r * s * u;
            }
            c.empieza({a, b, cc, d});
            double r[2] = {kCentinela, kCentinela}, s[2] = {kCentinela, kCentinela};
            mt_raices_ecuacion_segundo_grado(a, b, cc, &r[0], &s[0]);
            const bool cuadratica = c.sin_reportes();
            if (cuadratica) {
                lim_libre_mt_raices_ecuacion_segundo_grado(a, b, cc, &r[1], &s[1]);
                c.compara("mt_raices_ecuacion_segundo_grado r1", r[0], r[1]);
                c.compara("mt_raices_ecuacion_segundo_grado r2", s[0], s[1]);
            }
            c.empieza({a, b, cc, d});
            const double z = mt_primera_raiz_positiva_ecuacion_tercer_grado(a, b, cc, d);
            if (!c.sin_reportes()) continue;
            c.compara("mt_primera_raiz_positiva_ecuacion_tercer_grado", z,
                      lim_libre_mt_primera_raiz_positiva_ecuacion_tercer_grado(a, b, cc, d));
        }
        c.termina();
    }
    {
        // Unit directions, exactly along an axis now and then.
        Comparacion c("line and circle, two circles");
        Valores v(106);
        for (int i = 0; i < kCasos; ++i) {
            v.nuevo_caso();
            const double xc = v.siguiente(), yc = v.siguiente(), r = v.positivo();
            const double x0 = v.siguiente(), y0 = v.siguiente(), ang = v.angulo();
            const double dx = (i % 8 == 3) ? 0. : std::cos(ang), dy = (i % 8 == 3) ? 1. : std::sin(ang);
            const double xc2 = (i % 3 == 0) ? xc + v.azar().entre(-2., 2.) * r : v.siguiente();
            const double yc2 = v.siguiente(), r2 = v.positivo();
            c.empieza({xc, yc, r, x0, y0, dx, dy, xc2, yc2, r2});
            double p[2][4];
            for (auto &q : p)
                for (double &x : q) x = kCentinela;
            const long n = mt_num_puntos_corte_recta_con_circulo_en_plano(xc, yc, r, x0, y0, dx, dy, &p[0][0],
                                                                          &p[0][1], &p[0][2], &p[0][3]);
            vantbool h[2][2] = {{7, 7}, {7, 7}};
            double q[2][4];
            for (auto &w : q)
                for (double &x : w) x = kCentinela;
            mt_inter_arcos(xc, yc, r, xc2, yc2, r2, &h[0][0], &q[0][0], &q[0][1], &h[0][1], &q[0][2], &q[0][3]);
            if (!c.sin_reportes()) continue;
            c.compara_entero("mt_num_puntos_corte_recta_con_circulo_en_plano", n,
                             lim_libre_mt_num_puntos_corte_recta_con_circulo_en_plano(
                                 xc, yc, r, x0, y0, dx, dy, &p[1][0], &p[1][1], &p[1][2], &p[1][3]));
            lim_libre_mt_inter_arcos(xc, yc, r, xc2, yc2, r2, &h[1][0], &q[1][0], &q[1][1], &h[1][1], &q[1][2],
                                     &q[1][3]);
            for (int k = 0; k < 4; ++k) {
                c.compara("mt_num_puntos_corte_recta_con_circulo_en_plano point", p[0][k], p[1][k]);
                c.compara("mt_inter_arcos cut", q[0][k], q[1][k]);
            }
            c.compara_entero("mt_inter_arcos hay_corte1", h[0][0], h[1][0]);
            c.compara_entero("mt_inter_arcos hay_corte2", h[0][1], h[1][1]);
        }
        c.termina();
    }
}

}  // namespace
