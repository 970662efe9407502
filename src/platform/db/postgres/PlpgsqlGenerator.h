#pragma once

// PL/SQL program units, triggers and blocks as PL/pgSQL functions on the server, written from the PL/SQL
// runner's parse tree, so that a stored function called inside SQL runs inside the server.
//
// Names on the server (each part as PgName spells it):
//   procedure or function OWNER.NAME         owner.name (a procedure of the server, called with CALL)
//   package member OWNER.PKG.NAME            owner.pkg$name
//   package variable OWNER.PKG.VAR           owner.pkg$var() reads it, owner.pkg$var$set(value) writes it
//   package initialisation                   owner.pkg$$init(), run by every reader and writer of a variable
//   local procedure or function L of one     owner.name$l, owner.pkg$name$l, owner.name$l$m (M local to L)
// Package variables live in the session's settings (vorta_pkg.owner$pkg$var), so each connection has its own
// and every function of the session sees the same ones; the package's initialisation (its variables'
// defaults and its BEGIN part) runs once per session, on first use. Settings are undone with the work of a
// rollback, package state is not (in Oracle): every write is told to the client's driver with a notice of
// state kPackageState (the setting's name as message, its value as detail), which writes them again after
// a rollback. A handler inside a unit or block still undoes the writes of the part it protects.
//
// A local procedure or function is a routine of its own. The variables and parameters of the routines that
// declare it that it uses are parameters of its own, of the same names, after its declared ones; its callers
// pass them by name, IN OUT when a procedure writes them (which CALL gives back). One declared before its
// body is called as its body turns out to need.
//
// Inside a unit, SQL and expressions go through the dialect's translation; variables win over columns of the
// same name, as in the embedded runner. EXECUTE IMMEDIATE of a constant text is translated when the unit is
// created (a query with INTO, or one DML statement). Not supported (ORA-03001 when the unit is created, the
// reason in the error's context): EXECUTE IMMEDIATE of a text made when the unit runs, SAVEPOINT and
// ROLLBACK TO, ROLLBACK, overloaded local procedures and functions. A procedure's OUT and IN OUT parameters
// are the server's own, written back by CALL.
//
// A function with OUT or IN OUT parameters (or a local function that writes a variable of a routine that
// declares it) gives them back as IN OUT parameters of the server's function, with what it returns as the
// OUT parameter kReturnParameter; an OUT parameter starts NULL. PL/SQL calls one as the whole value of an
// assignment (`v := f(a, b)`), which writes the variables passed for them and then the target; SQL cannot
// call one (ORA-06572, as in Oracle), nor can other PL/SQL expressions (ORA-03001).
//
// A function of the server cannot end or mark its transaction. An anonymous block that does (or uses what
// is not written as PL/pgSQL) runs through the PL/SQL runner in the client instead (see BlockNeedsRunner).
// A program unit's COMMIT asks the client's driver, with a notice of state kCommitRequest, to commit once
// the statement that called the unit has ended; called from a query or DML, that statement fails with
// ORA-14552 instead, as in Oracle. A trigger's COMMIT fails with ORA-04092.

#include "platform/db/postgres/PgTranslator.h"
#include "platform/db/sqlite/plsql/Ast.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorta::db::postgres {

namespace plsql = sqlite::plsql;

// The SQLSTATE of the notice by which a program unit's COMMIT asks for a commit.
inline constexpr const char* kCommitRequest = "VC000";
// The SQLSTATE of the notice that tells a write of package state.
inline constexpr const char* kPackageState = "VC001";

// The name under which a function with OUT or IN OUT parameters gives back what it returns (an OUT
// parameter of the server's function, after the others).
inline constexpr const char* kReturnParameter = "vorta$return";

struct RoutineParameter {
    std::string name;     // as the server keeps it
    bool writes = false;  // OUT or IN OUT
    bool outOnly = false; // OUT
    std::string pgType;   // the server's type
};

struct PlpgsqlContext {
    std::string schema; // upper case: the owner of units and blocks that name none
    // Stored routines and package variables on the server (the translator's resolver). A function with OUT
    // parameters fails with ORA-06572, as it does when SQL calls it.
    RoutineResolver resolveRoutine;
    // Of a stored function with OUT parameters named so (as resolveRoutine takes it): its name on the server
    // and its parameters, kReturnParameter last; nullopt for any other name.
    std::function<std::optional<std::pair<std::string, std::vector<RoutineParameter>>>(const std::string&)>
        outFunction;
    // The parameters of the stored routine named so (as resolveRoutine takes it), in order; none for no
    // routine. May be empty.
    std::function<std::vector<RoutineParameter>(const std::string&)> routineParameters;
    const std::set<std::string>* temporaryTables = nullptr;
};

// owner.name or owner.package$name, as the server names it; `package` empty for a standalone unit.
std::string PgRoutineName(const std::string& owner, const std::string& package, const std::string& name);

// PostgreSQL's statements that create a procedure, function, package or package body. A package body needs
// the package it belongs to (null when there is none yet).
std::vector<std::string> GenerateUnit(const plsql::Unit& unit, const plsql::Unit* package,
                                      const PlpgsqlContext& context);

// A row trigger's block as a trigger function named `functionName` (schema-qualified).
std::string GenerateTriggerFunction(const plsql::Unit& block, const std::string& functionName,
                                    const PlpgsqlContext& context);

// Whether the anonymous block needs the PL/SQL runner: it uses EXECUTE IMMEDIATE (whose text is known only
// when it runs, and goes through the dialect's translation then), SAVEPOINT or ROLLBACK [TO], COMMIT before
// its last statement, or local procedures and functions.
bool BlockNeedsRunner(const plsql::Unit& block);

struct BlockBind {
    std::string name;   // upper case, no colon
    std::string pgType; // the parameter's type on the server; empty for a NULL, which the block reads as NULL
};

// An anonymous block as a function of its binds that have a type, in that order, returning true when the
// block ended with COMMIT (the caller commits) and false otherwise.
std::string GenerateBlockFunction(const plsql::Unit& block, const std::string& functionName,
                                  const std::vector<BlockBind>& binds, const PlpgsqlContext& context);

} // namespace vorta::db::postgres
