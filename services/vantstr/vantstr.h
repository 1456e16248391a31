/*
 * Stand-in string service (libvantstr.so, vantstr.dll).
 *
 * copiaforu_nousar_formatea formats a 16-bit wide printf-style format into a
 * newly allocated, zero-terminated 16-bit string (malloc; the error service
 * frees it with free).  Conversions: d i u x X o c f F e E g G a A p with
 * flags, width, precision and the length modifiers h hh l ll z; %s takes a
 * 16-bit wide string, %hs a narrow one; %% prints a percent sign.  Returns
 * NULL when memory runs out.
 */
#ifndef VANTSTR_H
#define VANTSTR_H

#include <stdint.h>

#if defined(_WIN32) && defined(VANTSTR_BUILD)
#define VANTSTR_API __declspec(dllexport)
#else
#define VANTSTR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

VANTSTR_API uint16_t *copiaforu_nousar_formatea(const uint16_t *formato, ...);

#ifdef __cplusplus
}
#endif

#endif
