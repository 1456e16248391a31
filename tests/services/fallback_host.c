/* Loads a copy of the library (argv[1]) that finds no string service, or no
 * service at all, and makes both formatted reports of
 * f_mt_parametros_segmento: each is written to stderr with the caller's label
 * and line (none for a null label), and the host goes on with the results. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>

typedef void (*parametros_fn)(double, double, double, double, double *, double *, double *,
                              const char *, int32_t);

int main(int argc, char **argv) {
    if (argc != 2) {
        return 2;
    }
    void *lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (lib == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    parametros_fn parametros = (parametros_fn)dlsym(lib, "f_mt_parametros_segmento");
    if (parametros == NULL) {
        return 2;
    }
    double l = -1.0;
    /* A point: dx and dy are both 0. */
    parametros(-1.25, 2.5, -1.25, 2.5, &l, NULL, NULL, "host (HOST.EXE)", 77);
    fflush(stderr);
    const int first = l == 0.0;
    /* dx and dy are not 0 but the length underflows to 0. */
    parametros(1e-200, 0.0, 2e-200, 1e-200, &l, NULL, NULL, "otro", -4);
    fflush(stderr);
    const int second = l == 0.0;
    /* No label: an empty one, not a placeholder. */
    parametros(3.0, -0.5, 3.0, -0.5, &l, NULL, NULL, NULL, 5);
    fflush(stderr);
    const int third = l == 0.0;
    printf("fallback host: lengths %s and the host went on\n", first && second && third ? "0" : "wrong");
    return first && second && third ? 0 : 1;
}
