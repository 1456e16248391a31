/* A plain C host of the Windows distribution folder: built with the folder's
 * header and one of its import libraries, run beside its DLLs.  It calls the
 * library, makes failed checks and finds their reports in the stand-in
 * vantassert.dll. */
#include <math.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "vovavavi.h"

static int failures = 0;

#define EXPECT(cond)                                                    \
    do {                                                                \
        if (!(cond)) {                                                  \
            fprintf(stderr, "line %d: expected %s\n", __LINE__, #cond); \
            ++failures;                                                 \
        }                                                               \
    } while (0)

typedef int (*num_fn)(void);
typedef int (*reporte_fn)(int, char *, int, char *, int, int *, int *);
typedef void (*silencio_fn)(int);

int main(void) {
    mt_segmento a, b;
    char text[256], label[64];
    int line = 0, formatted = 0;
    double l = -1.0;

    EXPECT(mt_distancia(0.0, 0.0, 3.0, 4.0) == 5.0);
    EXPECT(cambtipo_bool_a_ulong(CIERTO) == 1u && cambtipo_bool_a_int(2) == 0);
    EXPECT(cambtipo_size_t_a_int64(4294967295u) == 4294967295LL);
    memset(&a, 0, sizeof a);
    memset(&b, 0, sizeof b);
    a.x2 = 10.0;
    b.x1 = 5.0;
    b.y1 = -5.0;
    b.x2 = 5.0;
    b.y2 = 5.0;
    mt_inter_segmentos(&a, &b);
    EXPECT(a.numcortes == 1 && a.cortes[0].x == 5.0 && a.cortes[0].y == 0.0);
    EXPECT(GetModuleHandleA("vantassert.dll") == NULL);

    /* Failed checks: the service is loaded then, and holds the reports. */
    EXPECT(isnan(RAIZ(-1.0)));
    f_mt_parametros_segmento(1.5, -2.25, 1.5, -2.25, &l, NULL, NULL, "host (HOST.EXE)", 77);
    EXPECT(l == 0.0);
    HMODULE svc = GetModuleHandleA("vantassert.dll");
    EXPECT(svc != NULL);
    if (svc != NULL) {
        num_fn num = (num_fn)(void (*)(void))GetProcAddress(svc, "vantassert_num_reportes");
        reporte_fn rep = (reporte_fn)(void (*)(void))GetProcAddress(svc, "vantassert_reporte");
        EXPECT(num != NULL && rep != NULL);
        if (num != NULL && rep != NULL) {
            EXPECT(num() == 3);
            EXPECT(rep(0, text, sizeof text, label, sizeof label, &line, &formatted) == 1);
            EXPECT(strcmp(text, "x >= 0.") == 0 && strcmp(label, "defmath (VOVAVAVI.DLL)") == 0);
            EXPECT(line > 0 && formatted == 0);
            EXPECT(rep(2, text, sizeof text, label, sizeof label, &line, &formatted) == 1);
            EXPECT(strcmp(text, "dy != 0. (mt_parametros_segmento): (1.500000, -2.250000)") == 0);
            EXPECT(strcmp(label, "host (HOST.EXE)") == 0 && line == 77 && formatted == 1);
        }
    }
    if (failures == 0) {
        printf("dist host: all checks passed\n");
    }
    return failures == 0 ? 0 : 1;
}
