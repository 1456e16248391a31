// GSL's closed-form polynomial solvers on the same equations.  The cubic
// solver takes the monic form: the coefficients divided by a are prepared
// with the inputs.
#include <benchmark/benchmark.h>
#include <gsl/gsl_poly.h>

#include <string>
#include <vector>

#include "entradas.h"

namespace vvbench {

// Times GSL's quadratic and cubic solvers on the shared equations. The closures hold pointers into
// the object that entradas() returns, not copies, so that object must stay alive and its vectors
// unchanged until the benchmarks have run. Each loop solves one equation per iteration and starts
// again at the end, so the vectors need at least one element.
void registra_gsl() {
    const Entradas &e = entradas();
    const auto *cuad = &e.cuadraticas;
    agrega("GSL/mt_raices_ecuacion_segundo_grado",
                                 [cuad](benchmark::State &st) {
                                     std::size_t i = 0;
                                     for (auto _ : st) {
                                         const Cuadratica &q = (*cuad)[i];
                                         double x0, x1;
                                         benchmark::DoNotOptimize(
                                             gsl_poly_solve_quadratic(q.a, q.b, q.c, &x0, &x1));
                                         benchmark::DoNotOptimize(x0);
                                         benchmark::DoNotOptimize(x1);
                                         if (++i == cuad->size()) i = 0;
                                     }
                                 });
    const std::vector<Cubica> *cubicas[] = {&e.cubicas_tres, &e.cubicas_una};
    const char *nombres[] = {"three", "one"};
    for (int k = 0; k < 2; ++k) {
        const auto *v = cubicas[k];
        agrega(
            (std::string("GSL/mt_primera_raiz_positiva_ecuacion_tercer_grado/") + nombres[k]).c_str(),
            [v](benchmark::State &st) {
                std::size_t i = 0;
                for (auto _ : st) {
                    const Cubica &q = (*v)[i];
                    double x0, x1, x2;
                    // This finds all the real roots, not just the first positive one. The
                    // arguments are the coefficient of x squared, that of x, and the constant.
                    benchmark::DoNotOptimize(gsl_poly_solve_cubic(q.m2, q.m1, q.m0, &x0, &x1, &x2));
                    // x0 is written whether there is one real root or three; x1 and x2 are set
                    // only for three.
                    benchmark::DoNotOptimize(x0);
                    if (++i == v->size()) i = 0;
                }
            });
    }
}

}  // namespace vvbench
