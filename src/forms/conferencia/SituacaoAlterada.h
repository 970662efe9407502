#pragma once

#include "platform/db/Query.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::forms::conferencia {

// Every state change and every save of a check screen is conditional on the state the screen read. When
// another station changed it meanwhile, the write stops with this exception, whose message tells the clerk
// what the state became, who changed it and when; the screen then shows the record as it is now, and
// nothing of the action is written.
class SituacaoAlterada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a state changed by another station. `registro` names what changed ("esta Conferência
// Física"); `consulta` is open on what the record is now: the caption of its state in the column
// `campoLegenda`, and the latest change recorded in USUARIO and DATA (null when none is known). No row means
// the record is gone.
std::string MensagemSituacaoAlterada(std::string_view registro, db::Query& consulta,
                                     std::string_view campoLegenda);

// Runs a write that is conditional on the state the screen read; when it touched no row, raises
// SituacaoAlterada with the message `mensagem` builds.
void EscreveSeInalterada(db::Query& escrita, const std::function<std::string()>& mensagem);

} // namespace vorta::forms::conferencia
