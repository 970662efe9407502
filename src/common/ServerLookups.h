#pragma once

// Small questions that only the database server can answer, and the scratch key table VORTA.CLAUSULA_IN
// through which a list of values is handed to server-side code. Each routine runs one statement through a
// query of its own on the module's database (alias Data_Base) and keeps no state; database failures reach
// the caller unchanged unless a routine says otherwise. A label job passes its own session, whose Data_Base
// is the job's own connection.

#include "platform/core/TDateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorta::common {

// The server's current date and time.
core::TDateTime DataHoraServidor(db::Session& sessao = db::Session::Default());

// The database user of the connection.
std::string UsuarioBanco();

// The current company kept by the suite's package, as a 32-bit integer variant.
core::Variant EmpresaAtual(db::Session& sessao = db::Session::Default());

// The next value of a sequence, named with or without its schema; blanks around the name are ignored.
// Any failure, a name that is not a plain (schema.)identifier included, throws std::runtime_error
// "Sequence <name> não existe!".
double ProximoSequencial(std::string_view sequencia, db::Session& sessao = db::Session::Default());

// The column's value in the first row of `tabela` whose `campoChave` equals `chave` (sent as text) and that
// meets `condicao` (a fixed comparison of the caller's; empty for none); Null when no row matches.
// Table and column names must be plain (schema.)identifiers, and the key column a column name or one of
// UPPER, LOWER, TRIM, LTRIM, RTRIM of a column name ("upper(ESTACAO)"): anything else throws
// std::invalid_argument before a statement is sent.
core::Variant ConsultaCampo(std::string_view tabela, std::string_view campo, std::string_view campoChave,
                            std::string_view condicao, const core::Variant& chave,
                            db::Session& sessao = db::Session::Default());

// The company's name in upper case (letters a to z), "" when the company does not exist, and "<Todas>" for a
// code of 0 or less (without asking the database).
std::string NomeEmpresa(double codigoEmpresa);

// The text in upper case as the database server writes it with UPPER (accented letters too), so that what a
// user typed compares with what the server upper-cases. An empty text gives "" without asking the server.
std::string MaiusculasServidor(std::string_view texto);

// True when the connected user may work for the company (VORTA.PERMISSAO_EMPRESA gives 1).
bool PermissaoEmpresa(double codigoEmpresa);

// Removes every row of the key from the scratch key table.
void LimpaClausulaIn(std::int32_t chave);

// Adds one value under the key: numbers go to NUMERO, dates to DATA, text to CARACTER, always sent as text
// under the module's format settings. Any other kind throws std::runtime_error "Tipo de dado inválido!"
// before anything is sent.
void InsereClausulaIn(std::int32_t chave, const core::Variant& valor);

// Text kept as the hexadecimal digits of its 16-bit code units (low byte first): "41004200" is "AB". An odd
// last digit and a trailing odd byte are ignored. Never fails.
std::string HexParaTexto(std::string_view hexadecimal);

// Stamps the layout's date of last use, on the database of the given alias.
void AtualizaDataUtilizacaoLayout(std::string_view nomeBanco, double idLayout,
                                  db::Session& sessao = db::Session::Default());

// The local clock against which the server's clock is compared. Tests replace it; an empty function puts the
// computer's clock back.
core::TDateTime DataHoraLocal();
void DefineRelogioLocal(std::function<core::TDateTime()> relogio);

} // namespace vorta::common
