/* A host built against an installed vovavavi. */
#include <math.h>
#include <stdio.h>

#include <vovavavi.h>

int main(void) {
    int failures = 0;
    if (SON_IGUALES(1.0, 1.00004) != CIERTO) ++failures;
    if (SON_IGUALES(1e9, 1e9 + 1) != FALSO) ++failures;
    if (CUAD(-3.0) != 9.0) ++failures;
    if (FLOOR(2.99996) != 3) ++failures;
    if (defmath_round(-2.5) != -3) ++failures;
    if (mt_distancia(0, 0, 3, 4) != 5.0) ++failures;
    if (!isnan(RAIZ(-1.0))) ++failures; /* reported through the installed service */
    printf("consumer host: %s\n", failures == 0 ? "ok" : "FAILED");
    return failures == 0 ? 0 : 1;
}
