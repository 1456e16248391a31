/*
 * Stand-in string service (libvantstr.so).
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

#ifdef __cplusplus
extern "C" {
#endif

uint16_t *copiaforu_nousar_formatea(const uint16_t *formato, ...);

#ifdef __cplusplus
}
#endif

#endif
