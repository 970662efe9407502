#pragma once

// A session's PL/SQL on the server: the stored routines it can call from SQL, the DDL of program units
// (written as PL/pgSQL, see PlpgsqlGenerator.h; their PL/SQL text kept in kSupportSchema.plsql_source) and
// anonymous blocks, each run as a function of the session's own (pg_temp) made once per text and types.

#include "platform/db/postgres/PlpgsqlGenerator.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::postgres {

// The rows of a statement in PostgreSQL's own SQL, each value as text (NULL as nullopt). Throws the Oracle
// error of a failure.
using NativeRows = std::vector<std::vector<std::optional<std::string>>>;
using NativeQuery = std::function<NativeRows(const std::string& sql)>;

class PgUnits {
public:
    PgUnits(NativeQuery query, std::string user) : query_(std::move(query)), user_(std::move(user)) {}

    // The translator's resolver: "OWNER.NAME", "OWNER.PKG.NAME", "PKG.NAME" (the user's schema) as the
    // server calls the function or reads the package variable.
    std::optional<std::string> resolve(const std::string& dottedName);

    using Parameter = RoutineParameter;
    // The parameters of the routine named so (as resolve() takes it), in order; none for no routine.
    std::vector<Parameter> parameters(const std::string& dottedName);

    // Of a function with OUT parameters named so, its name on the server and its parameters; nullopt for any
    // other name. resolve() refuses such a function with ORA-06572, as SQL cannot call it.
    std::optional<std::pair<std::string, std::vector<Parameter>>> outFunction(const std::string& dottedName);

    // CREATE [OR REPLACE] PROCEDURE | FUNCTION | PACKAGE [BODY], or DROP of one. Runs inside the caller's
    // statement (its savepoint or transaction).
    void runUnitDdl(std::string_view text, const std::set<std::string>* temporaryTables);

    // CREATE [OR REPLACE] TRIGGER ... FOR EACH ROW block, or DROP TRIGGER: a trigger of the server running a
    // trigger function (owner.name) written from the block.
    void runTriggerDdl(std::string_view text, const std::set<std::string>* temporaryTables);

    // The function that runs the block with binds of these types (see GenerateBlockFunction), made when this
    // session has none yet.
    std::string blockFunction(std::string_view text, const std::vector<BlockBind>& binds,
                              const std::set<std::string>* temporaryTables);

    // Forgets what it knows of the server's routines and functions (after a failed statement, which may
    // have undone their creation).
    void forget();

private:
    struct Routine {
        std::string schema, function; // as the server's catalogue spells them
        std::string sqlName;          // as SQL calls it
    };
    std::optional<Routine> find(const std::string& dottedName);
    // "schema.function" as the server keeps them -> whether it is a function with OUT parameters.
    const std::map<std::string, bool>& routines();
    std::optional<std::string> source(const std::string& owner, const std::string& name, const char* type);
    void createUnit(const std::string& text, const std::set<std::string>* temporaryTables);
    // The table ("schema.table") of the trigger owner.name; nullopt when there is none.
    std::optional<std::string> triggerTable(const std::string& owner, const std::string& name);
    void dropRoutines(const std::string& owner, const std::string& prefix, bool exact);
    PlpgsqlContext context(const std::string& schema, const std::set<std::string>* temporaryTables);

    NativeQuery query_;
    std::string user_;
    std::optional<std::map<std::string, bool>> routines_;
    std::map<std::string, std::string> blocks_; // text and types -> function
    long long blockCount_ = 0;
};

} // namespace vorta::db::postgres
