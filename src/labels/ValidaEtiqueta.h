#pragma once

// The traced receiving item that a label's raw material came from, as the production checks read it.

#include "platform/core/TDateTime.h"
#include "platform/db/Session.h"

#include <string>

namespace vorta::labels {

struct TRastreioOrigem {
    double idOrdemRecebimento = 0;
    core::TDateTime dataRecebimento;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0; // kg received through the item
    double pesoProduzido = 0;    // kg already produced from it
    double saldoProduzir = 0;    // received minus produced
    std::string unidadeMedida;
};

// Fills the record from the traced item `idRastreioOrigem`, on the alias Data_Base of `sessao`. Without a
// matching row every number reads as 0 and every text as empty. Database failures reach the caller.
void CarregaRastreioOrigem(TRastreioOrigem& rastreio, double idRastreioOrigem, db::Session& sessao);

} // namespace vorta::labels
