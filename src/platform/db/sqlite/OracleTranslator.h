#pragma once

// Rewrites one statement in Oracle's dialect into the SQLite statements that do the same work on the suite's
// database file. Works on the tokens of the text, never on patterns of characters.

#include "platform/db/Driver.h"
#include "platform/db/StatementClass.h"
#include "platform/db/sqlite/SqliteTables.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::sqlite {

// Catalogue tables kept in the database file beside the suite's objects.
inline constexpr std::string_view kSchemaTable = "ORA$SCHEMAS";
inline constexpr std::string_view kSequenceTable = "ORA$SEQUENCES";
// Global temporary tables: their definitions and those of their indexes, made again on each connection.
inline constexpr std::string_view kTemporaryTables = "ORA$TEMPORARY_TABLES";
inline constexpr std::string_view kTemporaryIndexes = "ORA$TEMPORARY_INDEXES";

// Given a dotted name in upper case ("VORTA.PKG_VORTA.GET_EMPRESA"), tells whether it is a stored function
// and under which name it is registered with SQLite.
using RoutineResolver = std::function<std::optional<std::string>(const std::string& dottedName)>;

struct Translation {
    // From ClassifyStatement. Blocks, units, triggers and role statements have no steps: other parts of the
    // driver run them (the PL/SQL runner, the trigger and role statements).
    StatementKind kind = StatementKind::Query;
    std::string verb;                        // Dml: INSERT, UPDATE, DELETE or MERGE
    std::vector<std::string> steps;          // SQLite statements, run in order (one for queries and DML);
                                             // Block: the block as the runner takes it
    std::vector<std::string> parameterNames; // upper case; parameter i is ?(i+1) in every step
    // Uses NEXTVAL: must run inside a write transaction. NEXTVAL draws one number per row and sequence
    // however often the row names it, CURRVAL beside it included, as in Oracle: each reference is
    // ORA_NEXTVAL(sequence, n), the statement's references numbered n = 1, 2...
    bool drawsSequence = false;
    bool changesSchemas = false; // CREATE USER: the set of schemas changed
    // When nonzero, the last step must change a row, otherwise ORA-<code> with this text is raised.
    int codeWhenUnchanged = 0;
    std::string textWhenUnchanged;
    // The rows the statement touched are those of all its steps (MERGE), not the last one's.
    bool countsAllSteps = false;
    // Made while a table it names did not exist: not to be kept for the next statement of this text.
    bool provisional = false;
    // Query: the types of its result columns as the statement tells them (see ResultColumnTypes).
    std::vector<FieldType> columnTypes;
    // Query: some column's type depends on whether a value bound to it is a date (:D + 1); the types above
    // are those when none is.
    bool columnTypesFollowBoundDates = false;
};

struct TranslatorContext {
    const std::set<std::string>* schemas = nullptr; // upper case
    RoutineResolver resolveRoutine;                 // may be empty
    TableColumns columnsOf;                         // may be empty
    // Tells whether a table (by its SQLite name) is a global temporary table; may be empty.
    std::function<bool(const std::string&)> isTemporaryTable;
};

// Throws DatabaseError for a statement that cannot be translated (unterminated literal, bad DDL).
Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context);

} // namespace vorta::db::sqlite
