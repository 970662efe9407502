#pragma once

// The module's boundary: the three functions a host program finds by name in libconferencia_fisica.so.
//
//   DBSync(ignored, handle, ignored)   binds the module to the host's open database connection (a handle of
//                                      the process-wide default session) and reads the parameter rows that
//                                      the host left in vorta.vorta_session
//   Ex_F_ConferenciaFisicaRedespacho(ignored, modal)
//                                      opens the physical-check console, modally when `modal` is nonzero
//   LibExit()                          releases the module-wide objects; call it before unloading
//
// They run on the host's user-interface thread. Failures leave them as C++ exceptions derived from
// std::exception, carrying the message for the user.

#include <cstdint>

#if defined(VORTA_MODULE_BUILD)
#define VORTA_MODULE_EXPORT __attribute__((visibility("default")))
#else
#define VORTA_MODULE_EXPORT
#endif

extern "C" {

VORTA_MODULE_EXPORT void DBSync(void* ignorado1, void* handle, void* ignorado2);
VORTA_MODULE_EXPORT void Ex_F_ConferenciaFisicaRedespacho(void* ignorado, std::uint8_t modal);
VORTA_MODULE_EXPORT void LibExit();

using DBSyncFunc = void (*)(void*, void*, void*);
using Ex_F_ConferenciaFisicaRedespachoFunc = void (*)(void*, std::uint8_t);
using LibExitFunc = void (*)();
}

#define VORTA_MODULE_FILE "libconferencia_fisica.so"
