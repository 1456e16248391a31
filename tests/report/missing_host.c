/* Loads a copy of the library that has no service beside it and none on the
 * loader's path: a failed check, and a formatted report, are each written to
 * stderr as one line and the host goes on. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <math.h>
#include <stdio.h>

int main(int argc, char **argv) {
    if (argc != 2) {
        return 2;
    }
    void *lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    double (*raiz)(double) = (double (*)(double))dlsym(lib, "RAIZ");
    if (raiz == NULL) {
        return 2;
    }
    void (*parametros)(double, double, double, double, double *, double *, double *, const char *,
                       int) =
        (void (*)(double, double, double, double, double *, double *, double *, const char *,
                  int))dlsym(lib, "f_mt_parametros_segmento");
    if (parametros == NULL) {
        return 2;
    }
    double r = raiz(-1.0);
    /* A formatted report is formatted here, with the caller's label and line. */
    double l = -1.0;
    parametros(1.5, -2.25, 1.5, -2.25, &l, NULL, NULL, "llamador (OTRO.DLL)", 77);
    fflush(stderr);
    printf("missing host: RAIZ(-1) returned %s and the host went on\n", isnan(r) ? "NaN" : "a number");
    return isnan(r) && l == 0.0 ? 0 : 1;
}
