#pragma once

// Tables of the suite's database file by their SQLite names: a suite schema's SCHEMA.TABLE lives in the main
// database as one name.

#include "platform/db/OracleRewrite.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorta::db::sqlite {

// The columns of a table by its SQLite name ("VORTA.CLAUSULA_IN", "T"); nullopt when there is no such table.
using TableColumns = std::function<std::optional<std::vector<TableColumn>>(const std::string& table)>;

// The SQLite name of a table written as `parts` (folded); nullopt for a name of another shape.
std::optional<std::string> SqliteTableName(const std::vector<std::string>& parts,
                                           const std::set<std::string>* schemas);

} // namespace vorta::db::sqlite
