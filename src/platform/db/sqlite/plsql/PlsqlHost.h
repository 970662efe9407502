#pragma once

// What the PL/SQL runner needs from a database connection. The runner never talks to an engine directly: the
// SQLite driver gives it an adapter (SqliteHost), tests may give it anything that runs Oracle-dialect SQL.

#include "platform/core/Variant.h"
#include "platform/db/Driver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::db::sqlite::ora {
struct NumericCharacters;
struct Session;
} // namespace vorta::db::sqlite::ora

namespace vorta::db::sqlite::plsql {

class PlsqlSession;

enum class UnitType { Procedure, Function, Package, PackageBody };

// The catalogue's name of a unit type: "PROCEDURE", "FUNCTION", "PACKAGE", "PACKAGE BODY".
const char* UnitTypeName(UnitType type);

class PlsqlHost {
public:
    virtual ~PlsqlHost() = default;

    // Prepares one statement in Oracle's dialect (":name" parameters). Errors are DatabaseError with the
    // database's text. The runner keeps and reuses what this returns.
    virtual std::unique_ptr<DriverStatement> prepare(std::string_view oracleText) = 0;

    // Statement-level atomicity of a block. savepoint() opens a transaction when none is open.
    virtual void savepoint(const std::string& name) = 0;
    virtual void releaseSavepoint(const std::string& name) = 0;
    virtual void rollbackToSavepoint(const std::string& name) = 0;
    // COMMIT / ROLLBACK inside a block: end the connection's transaction whoever opened it.
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // Stored program units, by owner and name in upper case. The text is the whole CREATE statement.
    virtual std::optional<std::string> loadSource(const std::string& owner, const std::string& name,
                                                  UnitType type) = 0;
    virtual void storeSource(const std::string& owner, const std::string& name, UnitType type,
                             const std::string& text) = 0;
    // "OWNER.NAME.TYPE" of every stored unit (TYPE as UnitTypeName gives it), so that names that are no unit
    // (table aliases, SQL functions) cost no catalogue query; nullopt makes the runner ask loadSource
    // instead.
    virtual std::optional<std::vector<std::string>> sourceKeys() { return std::nullopt; }
    // Removes a unit; false when there was none.
    virtual bool dropSource(const std::string& owner, const std::string& name, UnitType type) = 0;

    // Stored procedures that the host runs itself, apart from the catalogue's units (a server's own
    // routines): whether it has one by that name (as the call writes it, upper case), and calling it with
    // the arguments' values (a name for a named argument, empty for a positional one), which gives what the
    // procedure left in its OUT and IN OUT parameters, each with the place of its argument in `args`. None by
    // default.
    virtual bool hostsProcedure(const std::vector<std::string>& name);
    virtual std::vector<std::pair<std::size_t, core::Variant>>
    callHostedProcedure(const std::vector<std::string>& name,
                        const std::vector<std::pair<std::string, core::Variant>>& args);
    // Package variables that the host keeps itself (a server's own package state), written by assignment;
    // they are read through SQL. None by default.
    virtual bool hostsVariable(const std::vector<std::string>& name);
    virtual void writeHostedVariable(const std::vector<std::string>& name, const core::Variant& value);

    // DBMS_SESSION.SET_NLS: ALTER SESSION SET name = value (the value as a literal would give it). Hosts
    // without session settings refuse it.
    virtual void setSessionParameter(const std::string& name, const std::string& value);

    // NLS_NUMERIC_CHARACTERS of the connection: how PL/SQL turns numbers into text and back ('.,' when the
    // host has no NLS settings).
    virtual ora::NumericCharacters numericCharacters() const;

    // The schema of unqualified names in anonymous blocks and CREATE statements (the connected user).
    virtual std::string currentSchema() const = 0;

    // This connection's PL/SQL state: package variables, compiled units, prepared statements.
    virtual PlsqlSession& session() = 0;
};

} // namespace vorta::db::sqlite::plsql
