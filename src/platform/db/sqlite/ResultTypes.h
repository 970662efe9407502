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

struct ResultTypes {
    // The type of each select item of the query's first block, in order; Unknown where the statement does
    // not tell (a stored function) and from a "*" on, whose columns SQLite describes itself. Empty for a
    // text that is no query.
    std::vector<FieldType> columns;
    // Some column's type depends on whether a value bound to the query is a date (:D, :D + 1).
    bool followBoundDates = false;
};

// `boundAsDates`: the parameters (upper case, without the colon) whose values are dates. A parameter bound
// otherwise has no type the statement tells.
ResultTypes ResultColumnTypes(std::string_view query, const std::set<std::string>* schemas,
                              const TableColumns& columnsOf, const std::set<std::string>& boundAsDates = {});

} // namespace vorta::db::sqlite
