#pragma once

// The types of a query's result columns told from the statement, as the server describes them before any row
// is read: SQLite knows the declared type of a plain column only, and an expression would otherwise take the
// type of whatever value its first row holds (none for NULL or for no row at all).

#include "platform/db/Driver.h"
#include "platform/db/sqlite/SqliteTables.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::sqlite {

// The field type of a column declared as `declared` ("NUMBER(10,2)", "DATE", "VARCHAR2(40)").
FieldType FieldTypeOfDeclared(std::string_view declared);

// The type of each select item of the query's first block, in order; Unknown where the statement does not
// tell (a bind variable alone, a stored function) and from a "*" on, whose columns SQLite describes itself.
// Empty for a text that is no query.
std::vector<FieldType> ResultColumnTypes(std::string_view query, const std::set<std::string>* schemas,
                                         const TableColumns& columnsOf);

} // namespace vorta::db::sqlite
