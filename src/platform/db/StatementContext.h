#pragma once

// The details a driver attaches to a failed statement's error: "SQL: " and the text as given, the values
// bound (text quoted as a literal, so that the details read as SQL whatever the text holds) and each
// statement the engine ran for it, after the engine's name ("SQLite: ...", "PostgreSQL: ...").

#include "platform/core/Variant.h"
#include "platform/db/DatabaseError.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

std::string StatementContext(std::string_view text, const std::vector<std::string>& parameterNames,
                             const std::vector<core::Variant>& values, std::string_view engine,
                             const std::vector<std::string>& steps);

// What an error's context tells before the statement it names (its lines up to the first "SQL: "): the reason
// the failure gives beyond its message ("PL/SQL on the server: EXECUTE IMMEDIATE"); empty when there is none.
std::string_view ContextReason(std::string_view context);

// Refuses a statement's text that holds a NUL character (ORA-00911): an engine would stop reading there, and
// what follows would silently not run.
void RefuseNulCharacter(std::string_view text);

// The driver's translation of a statement's text, made by `translate()`: the text refused as
// RefuseNulCharacter refuses it, and a failure given "SQL: " and the text as its context.
template <typename Translate> auto TranslateStatementText(std::string_view text, Translate translate) {
    RefuseNulCharacter(text);
    try {
        return translate();
    } catch (DatabaseError& error) {
        error.addContext("SQL: " + std::string(text));
        throw;
    }
}

} // namespace vorta::db
