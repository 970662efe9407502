#pragma once

// The rewrites of a statement in Oracle's dialect that need its clause structure, done before the
// translation proper, into Oracle text that the translator then takes like any other:
//   - values written into NUMBER and DATE columns are converted as Oracle converts them (text read under the
//     session's NLS settings, NUMBER(p,s) rounded to its scale as a decimal, ORA-01438 past its precision);
//   - (+) outer joins become LEFT JOINs; ROWNUM limits and OFFSET / FETCH FIRST become LIMIT, ROWNUM in a
//     select list a row number; CONNECT BY becomes a recursive query; nested aggregates (MAX(SUM(x))) a
//     query over the grouped one; LISTAGG ... WITHIN GROUP and TRIM(LEADING | TRAILING | BOTH ... FROM ...)
//     calls of functions of ours; MERGE one UPDATE and one INSERT (and a DELETE for its DELETE WHERE).
// Constructs that cannot be rewritten fail with ORA-03001 naming them, or with the code Oracle gives.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::sqlite {

struct TableColumn {
    std::string name;         // upper case, as declared
    std::string declaredType; // "NUMBER(10,2)", "DATE", "VARCHAR2(40)"...
};

// The columns of a table by its SQLite name ("VORTA.CLAUSULA_IN", "T"); nullopt when there is no such table.
using TableColumns = std::function<std::optional<std::vector<TableColumn>>(const std::string& table)>;

struct RewriteContext {
    const std::set<std::string>* schemas = nullptr; // upper case
    TableColumns columnsOf;                         // may be empty
};

struct Rewrite {
    // The statements that do the work of the one given, in order (several for MERGE).
    std::vector<std::string> statements;
    // The rewrite looked for a table that does not exist (yet): it must be made again next time.
    bool provisional = false;
};

// nullopt when the statement needs none of the rewrites above (most statements). Throws DatabaseError.
std::optional<Rewrite> RewriteOracle(std::string_view text, const RewriteContext& context);

// The SQLite name of a table written as `parts` (folded): SCHEMA.TABLE names of the suite's schemas live in
// the main database as one name; nullopt for a name of another shape.
std::optional<std::string> SqliteTableName(const std::vector<std::string>& parts,
                                           const std::set<std::string>* schemas);

} // namespace vorta::db::sqlite
