#pragma once

// The statement of the lookup dialogs that wrap a caller's statement (TF_PesquisaGlobal2, TF_PesquisaGlobal5,
// TF_PesquisaGlobal5Report): its layout with the two marker lines, the search condition kept right after the
// WHERE marker, and the sort order kept right after the ORDER BY marker.
//
// The only text these routines add to a statement is their own: a column name taken from the result's own
// columns, written as a quoted identifier, and an operator of their fixed list. The text the user typed
// always travels as the bound parameter PESQUISA.

#include "platform/db/Query.h"

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::forms {

inline constexpr std::string_view MarcadorWhere = "/* Clausula WHERE */";
inline constexpr std::string_view MarcadorOrderBy = "/* Clausula ORDER BY */";
// The parameter that carries the typed text.
inline constexpr std::string_view ParametroPesquisa = "PESQUISA";

// How the typed text meets the column: both in upper case, both in lower case (as the database converts
// them, accented letters included), or both as they are.
enum class ModoPesquisa { Maiusculas, Minusculas, Identico };

enum class OperadorPesquisa {
    Contendo,
    Iniciado,
    Finalizado,
    Igual,
    Menor,
    MenorIgual,
    Maior,
    MaiorIgual,
    Diferente
};

// The operator lists as the dialogs show them; a caller's default operator is a position, from 1, in its
// dialog's list.
std::span<const OperadorPesquisa> OperadoresPesquisaGlobal2(); // Contendo, Iniciado, Finalizado, =, ...
std::span<const OperadorPesquisa> OperadoresPesquisaGlobal5(); // Iniciado, Finalizado, Contendo, =, ...
QString NomeOperador(OperadorPesquisa operador);

// The name as a quoted identifier: NOME gives "NOME"; a double quote inside the name is doubled, so the
// name can never end the identifier.
std::string IdentificadorSql(std::string_view nome);

// A search condition, without the word that joins it to the statement, and the value of PESQUISA.
struct CondicaoPesquisa {
    std::string condicao; // empty: no condition, every row is listed
    std::string valor;
};

// The condition on `coluna` (a field name of the result) for the typed text, whose blanks at both ends are
// removed. Contendo, Iniciado and Finalizado compare with LIKE and the wildcard on both sides, after, or
// before the text; the others compare with their operator. An empty text gives no condition, whatever the
// operator: an empty search lists everything.
CondicaoPesquisa MontaCondicao(std::string_view coluna, OperadorPesquisa operador, ModoPesquisa modo,
                               std::string_view texto);

// The statement's lines: abertura, the caller's statement unchanged, fechamento, and the two markers.
std::vector<std::string> EnvolveConsulta(std::string_view abertura, std::string_view sql,
                                         std::string_view fechamento);

// Puts the condition right after the WHERE marker in place of the previous one (a line "WHERE <condição>",
// none for an empty condition) and binds PESQUISA. The query is closed, not opened.
void AplicaCondicao(db::Query& query, const CondicaoPesquisa& condicao);

// Replaces everything from the ORDER BY marker on by the marker and "ORDER BY" on the field, ascending. The
// query is closed, not opened.
void OrdenaPorCampo(db::Query& query, std::string_view campo);

// Replaces the query's statement by these lines in one change.
void DefineLinhas(db::Query& query, const std::vector<std::string>& linhas);

} // namespace vorta::forms
