#include "module/Exports.h"

#include "module/Modulo.h"

namespace {

// Loading the library runs the module's start-up; unloading it releases whatever is left.
struct CargaModulo {
    CargaModulo() { vorta::modulo::IniciaModulo(); }
    ~CargaModulo() { vorta::modulo::FinalizaModulo(); }
    CargaModulo(const CargaModulo&) = delete;
    CargaModulo& operator=(const CargaModulo&) = delete;
};

CargaModulo carga;

} // namespace

extern "C" {

void DBSync(void*, void* handle, void*) {
    vorta::modulo::SincronizaBanco(static_cast<vorta::db::DatabaseHandle>(handle));
}

void Ex_F_ConferenciaFisicaRedespacho(void*, std::uint8_t modal) {
    vorta::modulo::AbreConferencia(modal != 0);
}

void LibExit() {
    vorta::modulo::Libera();
}
}
