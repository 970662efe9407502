// The production checks a request asks for with validaTesteira.

#include "labels/U_GeraEtiquetaProducao.h"

namespace vorta::labels {

// The production checks (pieces, weights, dates, production order, traceability) belong to the production
// screens' labels; this engine's callers do not ask for them yet, and a label that asks is not produced
// unchecked.
void TGeraEtiquetaTesteira::ValidaEtiqueta() {
    Mensagem("Validação de produção não disponível nesta versão: a etiqueta não foi impressa.", 20, true);
    validouEtq = false;
}

} // namespace vorta::labels
