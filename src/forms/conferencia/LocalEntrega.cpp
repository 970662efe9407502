#include "forms/conferencia/LocalEntrega.h"

#include "common/ServerLookups.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/MessageBox.h"

#include <string>

namespace vorta::forms::conferencia {

bool LocalEntregaPermitido(const core::Variant& codigoEmpresa) {
    if (codigoEmpresa.isEmptyOrNull() || codigoEmpresa.toDouble() <= 0) {
        // No site (a user who may work for none has no current company, read as 0): nothing to list.
        return false;
    }
    const double codigo = codigoEmpresa.toDouble();
    if (common::PermissaoEmpresa(codigo)) {
        return true;
    }
    const std::string nome = common::NomeEmpresa(codigo);
    ui::ShowWarning("Atenção! O usuário não tem permissão para o Local de Entrega " +
                    core::FloatToStr(codigo) + (nome.empty() ? std::string() : " - " + nome) + "!");
    return false;
}

} // namespace vorta::forms::conferencia
