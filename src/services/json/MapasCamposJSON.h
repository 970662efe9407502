#pragma once

#include "services/json/UDeDadosParaJSON.h"

#include <string>
#include <vector>

namespace vorta::json {

// One keyed entry of a field map. Keys need not be unique.
struct TItemMapaCampos {
    std::string Chave;
    TDeDadosParaJSON Dados;
};

// An ordered field map: entries stay in insertion order and the map owns them.
using TMapaCamposJSON = std::vector<TItemMapaCampos>;

// Builds the five boleto field maps; called at module load. A repeated call does nothing.
void InicializaMapasCamposJSON();

// Releases the maps; called at module unload. Without built maps it does nothing.
void LiberaMapasCamposJSON();

// The module-wide maps. Each throws std::logic_error while the maps are not built.
const TMapaCamposJSON& MapaCamposTitulo();
const TMapaCamposJSON& MapaCamposImpressao();
const TMapaCamposJSON& MapaCamposCedente();
const TMapaCamposJSON& MapaCamposConta();
const TMapaCamposJSON& MapaCamposConvenio();

} // namespace vorta::json
