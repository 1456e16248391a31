/* A small host of libvovavavi: a few calls, the self-test, and one report so
 * that the error service is seen at work. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>

#include "vovavavi.h"

int main(void) {
    printf("SON_IGUALES(1.0, 1.00004) = %s\n", SON_IGUALES(1.0, 1.00004) == CIERTO ? "CIERTO" : "FALSO");
    printf("CUAD(-3) = %g, RAIZ(2) = %.17g\n", CUAD(-3.0), RAIZ(2.0));
    printf("FLOOR(2.99996) = %d, defmath_round(-2.5) = %d\n", (int)FLOOR(2.99996),
           (int)defmath_round(-2.5));

    /* Optional parts are looked up, so the host runs against any build. */
    double (*distancia)(double, double, double, double) =
        (double (*)(double, double, double, double))dlsym(RTLD_DEFAULT, "mt_distancia");
    if (distancia != NULL) {
        printf("mt_distancia(0, 0, 3, 4) = %g\n", distancia(0, 0, 3, 4));
    }
    void (*autotest)(void) = (void (*)(void))dlsym(RTLD_DEFAULT, "testvmat_test_vovavavi");
    if (autotest != NULL) {
        printf("running the self-test (no report means it passed)\n");
        autotest();
    }

    printf("RAIZ(-1) makes a report through the error service:\n");
    fflush(stdout);
    double r = RAIZ(-1.0);
    fflush(stderr);
    printf("RAIZ(-1) returned %g and the host went on\n", r);
    return 0;
}
