// Self-test: stored cases of the common tangent of two circles.  Every
// mismatch is reported; nothing is returned.
#define VV_LABEL VV_LABEL_TESTVMAT
#include "report/check.h"
#include "vovavavi.h"

#include <cmath>

namespace {

void i_compara(double valor_calculado, double valor_test) {
    VV_REQUIRE(fabs(valor_calculado - valor_test) < .0001);
}

struct Caso {
    vantbool lado1, lado2;
    double x1, y1, x2, y2;
};

// Circles centred (0, 0) and (5, 0), both of radius 2: the two exterior
// tangents, then the two interior ones.
constexpr Caso kCasos[] = {
    {CIERTO, CIERTO, 0.0, 2.0, 5.0, 2.0},
    {FALSO, FALSO, 0.0, -2.0, 5.0, -2.0},
    {CIERTO, FALSO, 1.6, 1.2, 3.4, -1.2},
    {FALSO, CIERTO, 1.6, -1.2, 3.4, 1.2},
};

}  // namespace

extern "C" void testvmat_test_vovavavi(void) {
    double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
    for (const Caso &caso : kCasos) {
        mt_calcula_tangente_comun_a_dos_circulos(0., 0., 2., 5., 0., 2., caso.lado1, &x1, &y1,
                                                 caso.lado2, &x2, &y2);
        i_compara(x1, caso.x1);
        i_compara(y1, caso.y1);
        i_compara(x2, caso.x2);
        i_compara(y2, caso.y2);
    }
}
