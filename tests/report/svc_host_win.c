/* A Windows host that loads vovavavi.dll from the path it is given, makes one
 * failed check (RAIZ(-1), two reports) and tells which error service took
 * them: its file and the number of reports it holds.  Where the program and
 * the library lie decides what the library finds (see CMakeLists.extra.cmake). */
#include <math.h>
#include <stdio.h>
#include <windows.h>

typedef double (*raiz_fn)(double);
typedef int (*count_fn)(void);

int main(int argc, char **argv) {
    if (argc != 2) {
        return 2;
    }
    HMODULE lib = LoadLibraryA(argv[1]);
    if (lib == NULL) {
        fprintf(stderr, "cannot load %s (error %lu)\n", argv[1], (unsigned long)GetLastError());
        return 2;
    }
    if (GetModuleHandleA("vantassert.dll") != NULL) {
        printf("service loaded with the library\n");
        return 1;
    }
    raiz_fn raiz = (raiz_fn)(void (*)(void))GetProcAddress(lib, "RAIZ");
    if (raiz == NULL) {
        return 2;
    }
    double r = raiz(-1.0);
    fflush(stderr);
    HMODULE svc = GetModuleHandleA("vantassert.dll");
    if (svc == NULL) {
        printf("no service loaded\n");
    } else {
        char path[MAX_PATH];
        DWORD n = GetModuleFileNameA(svc, path, MAX_PATH);
        count_fn count = (count_fn)(void (*)(void))GetProcAddress(svc, "host_service_reports");
        if (count == NULL) {
            count = (count_fn)(void (*)(void))GetProcAddress(svc, "vantassert_num_reportes");
        }
        printf("service: %.*s\n", (int)n, path);
        printf("reports: %d\n", count != NULL ? count() : -1);
    }
    /* r != r: NaN (MinGW's isnan() takes a double through float) */
    printf("RAIZ(-1) returned %s and the host went on\n", r != r ? "NaN" : "a number");
    return r != r ? 0 : 1;
}
