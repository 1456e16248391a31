// Windows entry point: loading and unloading do nothing of the library's own
// beyond turning off the per-thread notifications.  The services are bound on
// the first report, never here under the loader lock.
#ifdef _WIN32
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE dll, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(dll);
    }
    return TRUE;
}
#endif
