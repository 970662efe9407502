#pragma once

#include "platform/core/Variant.h"

namespace vorta::forms::conferencia {

// Whether the user may work at the delivery site: the lists and the check screens show and change only a
// site the user has permission for. False, after warning the user and naming the site, when the site is not
// permitted; false without a word when no site is given
// (null or 0).
bool LocalEntregaPermitido(const core::Variant& codigoEmpresa);

} // namespace vorta::forms::conferencia
