/* A host's own libvantassert.so (vantassert.dll): counts what it receives. */
#include <stdint.h>
#include <stdlib.h>

#ifdef _WIN32
#define EXPORTA __declspec(dllexport)
#else
#define EXPORTA
#endif

static int count = 0;

EXPORTA int error_interno(const char *expresion, const char *modulo, int linea) {
    (void)expresion;
    (void)modulo;
    (void)linea;
    /* Expression, label and line are ignored: the count is all this service keeps. */
    ++count;
    return 0;
}

EXPORTA int error_interno_liberando_mensaje_u(uint16_t **mensaje, const char *modulo, int linea) {
    (void)modulo;
    (void)linea;
    /* The block belongs to the callee once passed, so it is freed here or leaks. */
    free(*mensaje);
    ++count;
    return 0;
}

EXPORTA int host_service_reports(void) { return count; }
