// Delivery of internal-error reports to the sibling services.
//
// Each service library is loaded on the first report that needs it, first by
// its file name through the dynamic loader's ordinary search (so a library of
// that name already loaded by the host, or one on LD_LIBRARY_PATH, is used),
// then from the directory that holds this library.  Each function is looked
// up once; the function-local statics make the first binding thread-safe.
// When a service or function cannot be found the report is written to stderr
// as one line instead.
#include "report/check.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace vv {
namespace {

using ErrorInternoFn = int (*)(const char *, const char *, int);
using LiberandoFn = int (*)(char16_t **, const char *, int);
using FormateaFn = char16_t *(*)(const char16_t *, ...);

void *open_service(const char *file) noexcept {
    if (void *h = dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        return h;
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&open_service), &info) != 0 && info.dli_fname != nullptr) {
        std::string path(info.dli_fname);
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos) {
            path.resize(slash + 1);
            path += file;
            return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
    }
    return nullptr;
}

void *vantassert_handle() noexcept {
    static void *const handle = open_service("libvantassert.so");
    return handle;
}

void *vantstr_handle() noexcept {
    static void *const handle = open_service("libvantstr.so");
    return handle;
}

template <typename Fn>
Fn bind(void *handle, const char *name) noexcept {
    if (handle == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

ErrorInternoFn error_interno_fn() noexcept {
    static const ErrorInternoFn fn = bind<ErrorInternoFn>(vantassert_handle(), "error_interno");
    return fn;
}

LiberandoFn liberando_fn() noexcept {
    static const LiberandoFn fn =
        bind<LiberandoFn>(vantassert_handle(), "error_interno_liberando_mensaje_u");
    return fn;
}

FormateaFn formatea_fn() noexcept {
    static const FormateaFn fn = bind<FormateaFn>(vantstr_handle(), "copiaforu_nousar_formatea");
    return fn;
}

void write_fallback(const char *text, const char *label, int line) noexcept {
    std::fprintf(stderr, "vovavavi: internal error (no error service): \"%s\" %s, line %d\n",
                 text != nullptr ? text : "", label != nullptr ? label : "", line);
}

}  // namespace

void report(const char *text, const char *label, int line) noexcept {
    if (ErrorInternoFn fn = error_interno_fn()) {
        (void)fn(text, label, line);
        return;
    }
    write_fallback(text, label, line);
}

void report_formatted(const char16_t *format, double a, double b, const char *label,
                      int line) noexcept {
    LiberandoFn hand_over = liberando_fn();
    FormateaFn formatea = hand_over != nullptr ? formatea_fn() : nullptr;
    if (hand_over != nullptr && formatea != nullptr) {
        char16_t *mensaje = formatea(format, a, b);
        (void)hand_over(&mensaje, label, line);
        return;
    }
    // No service to format or take the message: format it here for stderr.
    // The formats are plain ASCII around two "%.6f".
    const double values[] = {a, b};
    std::size_t next = 0;
    char text[512];
    std::size_t n = 0;
    for (std::size_t i = 0; format[i] != 0 && n + 1 < sizeof text; ++i) {
        if (next < 2 && format[i] == u'%' && format[i + 1] == u'.' && format[i + 2] == u'6' &&
            format[i + 3] == u'f') {
            const int w = std::snprintf(text + n, sizeof text - n, "%.6f", values[next++]);
            n = w < 0 ? n : std::min(n + static_cast<std::size_t>(w), sizeof text - 1);
            i += 3;
        } else {
            text[n++] = static_cast<char>(format[i]);
        }
    }
    text[n] = '\0';
    write_fallback(text, label, line);
}

}  // namespace vv
