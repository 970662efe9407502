#include "common/Parametros.h"

namespace vorta::common {

void ValorOuNulo(db::Param& parametro, db::FieldType tipo, const core::Variant& valor) {
    parametro.SetDataType(tipo);
    if (valor.isEmptyOrNull()) {
        parametro.Clear();
        return;
    }
    switch (tipo) {
    case db::FieldType::String:
        parametro.SetAsString(valor.toString());
        break;
    case db::FieldType::Integer:
        parametro.SetAsInteger(valor.toInt());
        break;
    case db::FieldType::Float:
        parametro.SetAsFloat(valor.toDouble());
        break;
    case db::FieldType::Date:
        parametro.SetAsDate(valor.toDateTime());
        break;
    default:
        parametro.SetAsDateTime(valor.toDateTime());
        break;
    }
}

void NumeroOuNulo(db::Param& parametro, const core::Variant& valor) {
    ValorOuNulo(parametro, db::FieldType::Float, valor);
}

} // namespace vorta::common
