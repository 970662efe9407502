#include "forms/conferencia/SituacaoAlterada.h"

#include "platform/core/DateTimeFormat.h"

namespace vorta::forms::conferencia {

std::string MensagemSituacaoAlterada(std::string_view registro, db::Query& consulta,
                                     std::string_view campoLegenda) {
    const std::string legenda =
        consulta.IsEmpty() ? std::string() : consulta.FieldByName(campoLegenda).AsString();
    std::string mensagem = "Atenção! Outra estação ";
    mensagem += legenda.empty() ? "excluiu " : "alterou ";
    mensagem += registro;
    if (!legenda.empty()) {
        mensagem += " para \"" + legenda + "\"";
    }
    if (!consulta.IsEmpty() && !consulta.FieldByName("USUARIO").IsNull()) {
        const core::TDateTime data = consulta.FieldByName("DATA").AsDateTime();
        mensagem += " (" + consulta.FieldByName("USUARIO").AsString() + ", em " +
                    core::FormatDateTime("dd/mm/yyyy", data) + " às " + core::FormatDateTime("hh:nn", data) +
                    ")";
    }
    mensagem += ". Nada foi gravado.";
    return mensagem;
}

void EscreveSeInalterada(db::Query& escrita, const std::function<std::string()>& mensagem) {
    escrita.ExecSQL();
    if (escrita.RowsAffected() == 0) {
        throw SituacaoAlterada(mensagem());
    }
}

} // namespace vorta::forms::conferencia
