// Host program for the significant-digit rounding, whose switch is fixed by
// the environment on the first call in the process.  Each run is one process:
//
//   redondear_host con     REDONDEAR is set (any value): values are rounded
//   redondear_host sin     REDONDEAR is not set: values are never changed
//   redondear_host tarde   REDONDEAR is set only after the first call
//
// Concurrent first calls: tools/tests/cifras_threads.cpp, which also runs
// under ThreadSanitizer.
//
// Exit status 0 when every expectation holds.
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "vantassert.h"
#include "support/plataforma.h"
#include "vovavavi.h"

namespace {

int g_fallos = 0;

bool mismos_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void espera(double entrada, double salida) {
    double x = entrada;
    mt_redondea_a_cifras_significativas(&x);
    if (!mismos_bits(x, salida)) {
        std::fprintf(stderr, "%.17g: got %.17g, want %.17g\n", entrada, x, salida);
        ++g_fallos;
    }
}

void espera_reportes(const std::vector<std::string> &textos) {
    std::vector<std::string> got;
    char texto[256], modulo[64];
    int linea = 0, formateado = 0;
    for (int i = 0; i < vantassert_num_reportes(); ++i) {
        if (vantassert_reporte(i, texto, sizeof texto, modulo, sizeof modulo, &linea,
                               &formateado) != 0) {
            got.emplace_back(texto);
            if (std::strcmp(modulo, "vovavavi (VOVAVAVI.DLL)") != 0 || linea <= 0) {
                std::fprintf(stderr, "report \"%s\" from %s, line %d\n", texto, modulo, linea);
                ++g_fallos;
            }
        }
    }
    vantassert_borra_reportes();
    if (got != textos) {
        std::fprintf(stderr, "got %zu reports, want %zu\n", got.size(), textos.size());
        ++g_fallos;
    }
}

const double kTercio = 1. / 3.;

// Values that the rounding changes, with their rounded values.
struct Caso {
    double entrada, salida;
};
const Caso kRedondeados[] = {
    {0.1 + 0.2, 0.3},
    {kTercio, 0.3333333333335},
    {-kTercio, -0.3333333333335},
    {0., 0.},
    {-0., 0.},  // -0 * 1e12 + 0.5 floors to +0
    {0.5, 0.5},
    {-2.5, -2.5},
    {0.5000000000015, 0.500000000002},
    {-0.5000000000015, -0.500000000001},  // halves go towards +infinity
    {1e300, 1.0000000000005691e300},
    {123456.78901234567, 123456.78901228339},  // a grid of 2^17 * 1e-12, not of decimals
    {5e-324, 5e-324},
    // Near the top: a mantissa that rounds up to 1 in the top binade would
    // overflow, so the value is kept; one binade lower it rounds as usual.
    {DBL_MAX, DBL_MAX},
    {-DBL_MAX, -DBL_MAX},
    {0x1.ffffffffffdp1023, 0x1.ffffffffffdp1023},
    {-0x1.ffffffffffdp1023, -0x1.ffffffffffdp1023},
    {0x1.fffffffffep1023, 0x1.fffffffffdcd1p1023},
    {0x1.ffffffffffep1022, 0x1p1023},
};

int modo_con() {
    if (std::getenv("REDONDEAR") == nullptr) {
        std::fprintf(stderr, "REDONDEAR must be set for this run\n");
        return 2;
    }
    for (const auto &c : kRedondeados) {
        espera(c.entrada, c.salida);
    }
    double inf = __builtin_inf();
    espera(inf, inf);
    double x = __builtin_nan("");
    mt_redondea_a_cifras_significativas(&x);
    if (x == x) {
        std::fprintf(stderr, "NaN came back as %.17g\n", x);
        ++g_fallos;
    }
    espera_reportes({});
    mt_redondea_a_cifras_significativas(nullptr);
    espera_reportes({"x != NULL"});
    return 0;
}

void nunca_cambia() {
    for (const auto &c : kRedondeados) {
        espera(c.entrada, c.entrada);
    }
    mt_redondea_a_cifras_significativas(nullptr);  // accepted silently
    espera_reportes({});
}

int modo_sin() {
    if (std::getenv("REDONDEAR") != nullptr) {
        std::fprintf(stderr, "REDONDEAR must not be set for this run\n");
        return 2;
    }
    nunca_cambia();
    return 0;
}

int modo_tarde() {
    if (std::getenv("REDONDEAR") != nullptr) {
        std::fprintf(stderr, "REDONDEAR must not be set for this run\n");
        return 2;
    }
    espera(0.1 + 0.2, 0.1 + 0.2);
    vv_pon_entorno("REDONDEAR", "1");
    nunca_cambia();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    vantassert_silencio(1);
    const std::string modo = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (modo == "con") {
        rc = modo_con();
    } else if (modo == "sin") {
        rc = modo_sin();
    } else if (modo == "tarde") {
        rc = modo_tarde();
    } else {
        std::fprintf(stderr, "usage: %s con|sin|tarde\n", argv[0]);
    }
    if (rc == 0 && g_fallos != 0) {
        rc = 1;
    }
    return rc;
}
