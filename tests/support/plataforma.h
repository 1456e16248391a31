/* What the tests need of the dynamic loader and the environment, on Linux
 * (dlopen, setenv) and on Windows (LoadLibrary, _putenv_s).  C and C++. */
#ifndef VV_TEST_PLATAFORMA_H
#define VV_TEST_PLATAFORMA_H

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <stdlib.h>
#include <string.h>
#else
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <stdlib.h>
#endif

/* The service files by their platform names. */
#ifdef _WIN32
#define VV_VANTASSERT_FILE "vantassert.dll"
#define VV_VANTSTR_FILE "vantstr.dll"
#define VV_LIBRARY_FILE "vovavavi.dll"
#else
#define VV_VANTASSERT_FILE "libvantassert.so"
#define VV_VANTSTR_FILE "libvantstr.so"
#define VV_LIBRARY_FILE "libvovavavi.so"
#endif

/* Loads a library by path or file name; NULL when it cannot be loaded. */
static inline void *vv_abre(const char *file) {
#ifdef _WIN32
    return (void *)LoadLibraryA(file);
#else
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
#endif
}

/* The library of that file name when the process has it loaded, else NULL;
 * loads nothing. */
static inline void *vv_cargada(const char *file) {
#ifdef _WIN32
    return (void *)GetModuleHandleA(file);
#else
    void *h = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (h != NULL) {
        dlclose(h); /* the process keeps it */
    }
    return h;
#endif
}

static inline void *vv_simbolo(void *lib, const char *name) {
    if (lib == NULL) {
        return NULL;
    }
#ifdef _WIN32
    /* A function's address as an object pointer, which ISO C has no cast for. */
    FARPROC f = GetProcAddress((HMODULE)lib, name);
    void *p;
    memcpy(&p, &f, sizeof p);
    return p;
#else
    return dlsym(lib, name);
#endif
}

/* Sets (value != NULL) or removes (value == NULL) an environment variable of
 * the C runtime that the library reads. */
static inline void vv_pon_entorno(const char *name, const char *value) {
#ifdef _WIN32
    _putenv_s(name, value != NULL ? value : "");
#else
    if (value != NULL) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

#endif
