/* A C99 host linked with libvovavavi only.  While every check holds neither
 * service is loaded; the first failed check loads libvantassert.so
 * (vantassert.dll), whose record then holds the exact reports. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "support/plataforma.h"
#include "vovavavi.h"

static int failures = 0;

#define EXPECT(cond)                                                  \
    do {                                                              \
        if (!(cond)) {                                                \
            fprintf(stderr, "line %d: expected %s\n", __LINE__, #cond); \
            ++failures;                                               \
        }                                                             \
    } while (0)

static int loaded(const char *file) { return vv_cargada(file) != NULL; }

typedef int (*num_fn)(void);
typedef int (*reporte_fn)(int, char *, int, char *, int, int *, int *);

int main(void) {
    /* Passing checks only. */
    EXPECT(SON_IGUALES(1.0, 1.00004) == CIERTO);
    EXPECT(ES_MAYOR_PREC(2.0, 1.0, 0.5) == CIERTO);
    EXPECT(CUAD(-3.0) == 9.0);
    EXPECT(RAIZ(16.0) == 4.0);
    EXPECT(FLOOR(2.99996) == 3);
    EXPECT(roundtul(-0.00004) == 0);
    EXPECT(ES_DBL_MAX(1.0) == FALSO);
    EXPECT(!loaded(VV_VANTASSERT_FILE));
    EXPECT(!loaded(VV_VANTSTR_FILE));

    /* The first failed check loads the error service, not the string service. */
    const double raiz = RAIZ(-1.0);
    EXPECT(raiz != raiz); /* NaN; MinGW's isnan() takes a double through float */
    EXPECT(loaded(VV_VANTASSERT_FILE));
    EXPECT(!loaded(VV_VANTSTR_FILE));

    void *svc = vv_cargada(VV_VANTASSERT_FILE);
    EXPECT(svc != NULL);
    if (svc != NULL) {
        num_fn num;
        reporte_fn rep;
        /* POSIX way of turning a dlsym result into a function pointer. */
        *(void **)(&num) = vv_simbolo(svc, "vantassert_num_reportes");
        *(void **)(&rep) = vv_simbolo(svc, "vantassert_reporte");
        EXPECT(num != NULL && rep != NULL);
        if (num != NULL && rep != NULL) {
            char text[256], label[64];
            int line = 0, formatted = 1;
            EXPECT(num() == 2);
            EXPECT(rep(0, text, sizeof text, label, sizeof label, &line, &formatted) == 1);
            EXPECT(strcmp(text, "x >= 0.") == 0);
            EXPECT(strcmp(label, "defmath (VOVAVAVI.DLL)") == 0);
            EXPECT(line > 0 && formatted == 0);
            EXPECT(rep(1, text, sizeof text, label, sizeof label, &line, &formatted) == 1);
            EXPECT(strcmp(text, "_isnan(raiz) == 0") == 0);
        }
    }
    /* The first formatted report loads the string service. */
    {
        double l = -1.0;
        f_mt_parametros_segmento(1.5, -2.25, 1.5, -2.25, &l, NULL, NULL, "host (HOST.EXE)", 77);
        EXPECT(l == 0.0);
        EXPECT(loaded(VV_VANTSTR_FILE));
        if (svc != NULL) {
            num_fn num;
            reporte_fn rep;
            *(void **)(&num) = vv_simbolo(svc, "vantassert_num_reportes");
            *(void **)(&rep) = vv_simbolo(svc, "vantassert_reporte");
            char text[256], label[64];
            int line = 0, formatted = 0;
            EXPECT(num != NULL && num() == 3);
            EXPECT(rep != NULL && rep(2, text, sizeof text, label, sizeof label, &line, &formatted) == 1);
            EXPECT(strcmp(text, "dy != 0. (mt_parametros_segmento): (1.500000, -2.250000)") == 0);
            EXPECT(strcmp(label, "host (HOST.EXE)") == 0);
            EXPECT(line == 77 && formatted == 1);
        }
    }
    if (failures == 0) {
        printf("noload host: all checks passed\n");
    }
    return failures == 0 ? 0 : 1;
}
