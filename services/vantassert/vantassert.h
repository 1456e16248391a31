/*
 * Stand-in internal-error service (libvantassert.so, vantassert.dll).
 *
 * The two service functions write every report as one line to stderr (unless
 * silenced) and keep a record of the reports that a host can read and clear.
 * Messages handed over by error_interno_liberando_mensaje_u were allocated
 * with malloc by the string service; this service frees them with free.
 */
#ifndef VANTASSERT_H
#define VANTASSERT_H

#include <stdint.h>

#if defined(_WIN32) && defined(VANTASSERT_BUILD)
#define VANTASSERT_API __declspec(dllexport)
#else
#define VANTASSERT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

VANTASSERT_API int error_interno(const char *expresion, const char *modulo, int linea);
VANTASSERT_API int error_interno_liberando_mensaje_u(uint16_t **mensaje, const char *modulo, int linea);

/* Record of the reports received, oldest first. */
VANTASSERT_API int vantassert_num_reportes(void);
/* Copies report i into the caller's buffers (UTF-8 text, always terminated).
 * Returns 1 when report i exists, 0 otherwise. */
VANTASSERT_API int vantassert_reporte(int i, char *texto, int tam_texto, char *modulo, int tam_modulo,
                       int *linea, int *formateado);
VANTASSERT_API void vantassert_borra_reportes(void);
/* 1: stop writing reports to stderr; 0: write them (the default, unless the
 * environment variable VANTASSERT_SILENCIO is set). */
VANTASSERT_API void vantassert_silencio(int silencio);

#ifdef __cplusplus
}
#endif

#endif
