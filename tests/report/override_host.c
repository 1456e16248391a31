/* Run with the host's own libvantassert.so first on LD_LIBRARY_PATH: the
 * reports reach that service, not the stand-in beside the library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>

#include "vovavavi.h"

int main(void) {
    (void)RAIZ(-1.0); /* two reports */
    void *svc = dlopen("libvantassert.so", RTLD_NOW | RTLD_NOLOAD);
    int (*count)(void) = svc != NULL ? (int (*)(void))dlsym(svc, "host_service_reports") : NULL;
    if (count == NULL) {
        fprintf(stderr, "the host's service was not the one loaded\n");
        return 1;
    }
    if (count() != 2) {
        fprintf(stderr, "the host's service received %d reports, expected 2\n", count());
        return 1;
    }
    printf("override host: the host's service received the reports\n");
    return 0;
}
