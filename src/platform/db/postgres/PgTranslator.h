#pragma once

// Rewrites one statement in Oracle's dialect into the PostgreSQL statements that do the same work on a suite
// database kept on a server. Works on the tokens of the text, never on patterns of characters.
//
// Oracle folds unquoted names to upper case, PostgreSQL to lower case: a name is sent in lower case unless
// it was quoted with a lower-case letter in it ("Data" stays "Data"), and the driver reports a column name
// without upper-case letters in upper case. SCHEMA.OBJECT names are PostgreSQL schemas and their objects.
// The dialect's support objects (DUAL, SYSDATE, date arithmetic, the Oracle functions) live in the schema
// kSupportSchema, which the connection puts on its search path before pg_catalog.

#include "platform/db/OracleRewrite.h"
#include "platform/db/StatementClass.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::postgres {

inline constexpr std::string_view kSupportSchema = "vorta_ora";

// Given a dotted name in upper case ("VORTA.PKG_VORTA.GET_EMPRESA"), tells whether it is a stored function
// and under which PostgreSQL name (schema-qualified, ready to call) it runs.
using RoutineResolver = std::function<std::optional<std::string>(const std::string& dottedName)>;

struct Translation {
    // From ClassifyStatement. Blocks, units, triggers and role statements have no steps: other parts of the
    // driver run them.
    StatementKind kind = StatementKind::Query;
    // Run in order; parameter i is $(i+1) in every step. Transaction: COMMIT, ROLLBACK, or SAVEPOINT /
    // ROLLBACK TO and the savepoint's name. GRANT and REVOKE have none.
    std::vector<std::string> steps;
    std::vector<std::string> parameterNames; // upper case, each once, in order of first appearance
    // Per step, per parameter: whether the step takes it (a statement rewritten into several steps gives each
    // all of its values, some of which a step may not take).
    std::vector<std::vector<bool>> stepTakes;
    // The sequences the statement draws from or reads, as PostgreSQL names them ("vorta_mat.sq_x"): a missing
    // one is ORA-02289, not a missing table.
    std::vector<std::string> sequences;
    std::string verb; // the statement's first word in upper case (INSERT, UPDATE, DELETE, MERGE, CREATE...)
    // The rows the statement touched are those of all its steps (MERGE), not the last one's.
    bool countsAllSteps = false;
    // Made while a table it names did not exist: not to be kept for the next statement of this text.
    bool provisional = false;
    // Creates, indexes or drops a global temporary table: the set of them changed.
    bool changesTemporaryTables = false;
    // Calls a stored routine of the database (which may ask for a commit): set by the driver.
    bool callsRoutines = false;
};

struct TranslatorContext {
    RoutineResolver resolveRoutine; // may be empty
    // The global temporary tables ("VORTA.CLAUSULA_IN"; "T" for one made without a schema). Oracle shares
    // their definition and keeps each session's rows apart; here each session has a temporary table of its
    // own under the name TemporaryTableName gives, made from the definition the database keeps
    // (kSupportSchema.temporary_table).
    const std::set<std::string>* temporaryTables = nullptr;
    // The columns of a table, which (+) outer joins need to tell a bare column's table; may be empty.
    ColumnsOfTable columnsOf;
};

// The session's own table of a global temporary table: pg_temp.schema$table; pg_temp.table for one made
// without a schema, which PostgreSQL finds by its name before any other table.
std::string TemporaryTableName(std::string_view schema, std::string_view table);

// Throws DatabaseError for a statement that cannot be translated (unterminated literal, bad DDL).
Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context = {});

// The name PostgreSQL keeps for one part of an Oracle name, `folded` as Oracle folds it (upper case unless
// quoted): lower case when it has no lower-case letter (CONFERENTE is conferente), as written otherwise.
std::string PgFolded(std::string_view folded);
// PostgreSQL's spelling of one part of an Oracle name, `folded` as Oracle folds it (upper case unless
// quoted): lower case when it has no lower-case letter, quoted when PostgreSQL needs it so.
std::string PgName(std::string_view folded);
// The name Oracle gives a column that PostgreSQL reports as `name`: a name without upper-case letters (which
// PostgreSQL folded) comes back in upper case.
std::string OracleColumnName(std::string_view name);

} // namespace vorta::db::postgres
