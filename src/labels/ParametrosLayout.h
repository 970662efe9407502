#pragma once

// The values that a layout's data statement takes from a label request, by parameter name.

#include "labels/TEtiqueta.h"
#include "labels/U_EtiquetaZPL.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <cstdint>

namespace vorta::labels {

// Opens the row of the layout `idLayout` (identifier, description, statement, active flag and style) on the
// query's database.
void AbreLayout(db::Query& layout, double idLayout);

// Gives the statement's parameter the entry's type and value (null when the entry holds none). Throws for a
// type the engine does not use or a value that does not convert.
void AtribuiParametro(db::Param& parametro, const TParametrosEtiqueta& entrada);

// A template layout's values: one entry for each name of the engine's table that the statement uses (names
// compared without regard to case), in the table's order, then the additional parameters of an internal
// label (Q_ParametrosAdicionais), which the caller must leave alone meanwhile. Lookups (the line's company,
// the station's scale parameters, the connection's company) run on the alias Data_Base of `sessao`; one
// that fails gives null.
TParametrosEtiquetaList ParametrosModelo(const TEtiqueta& etiqueta, std::int32_t quantidadeEtiquetasInternas,
                                         const db::ParamList& usados, db::Session& sessao);

// A field-table layout's values: the statement's parameters that the engine's table names get their types and
// values; the others are left as they are.
void DefineParametrosCampos(db::ParamList& parametros, const TEtiqueta& etiqueta, db::Session& sessao);

} // namespace vorta::labels
