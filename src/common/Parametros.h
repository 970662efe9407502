#pragma once

#include "platform/core/Variant.h"
#include "platform/db/Params.h"

namespace vorta::common {

// Binds `valor` to a statement's parameter as a value of type `tipo` (text, whole number, number, date
// without time, or date and time), or as the database's NULL of that type when `valor` is empty or null: the
// optional keys, dates and filters that a screen or a label request may lack.
void ValorOuNulo(db::Param& parametro, db::FieldType tipo, const core::Variant& valor);

// A key, quantity or company that may be missing, bound as a number (floating point) or a numeric NULL.
void NumeroOuNulo(db::Param& parametro, const core::Variant& valor);

} // namespace vorta::common
