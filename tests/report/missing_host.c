/* Loads a copy of the library that has no service beside it and none on the
 * loader's path: a failed check is written to stderr and the host goes on. */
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
    double r = raiz(-1.0);
    fflush(stderr);
    printf("missing host: RAIZ(-1) returned %s and the host went on\n", isnan(r) ? "NaN" : "a number");
    return isnan(r) ? 0 : 1;
}
