#pragma once

// The PL/SQL runner on a server connection, for the anonymous blocks that a function of the server cannot
// run (see BlockNeedsRunner): the block's statements and expressions go to the server one by one through the
// driver's own translating prepare, and its savepoints, COMMIT and ROLLBACK are the connection's own.
//
// Stored units stay on the server, with their package state: the runner knows none of their sources. A
// stored procedure that the block calls is the server's own, called with the values of its arguments; what it
// leaves in its OUT and IN OUT parameters comes back to the block's variables. Stored functions and package
// variables are read through the SQL that evaluates the block's expressions, and an assignment to a package
// variable runs on the server as a block of its own.

#include "platform/db/postgres/PgUnits.h"
#include "platform/db/sqlite/plsql/PlsqlHost.h"
#include "platform/db/sqlite/plsql/PlsqlSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::postgres {

namespace plsql = sqlite::plsql;

class PgPlsqlHost final : public plsql::PlsqlHost {
public:
    // What the runner needs of the server session.
    struct Connection {
        std::function<std::unique_ptr<DriverStatement>(std::string_view oracleText)> prepare;
        std::function<void(const std::string& sql)> run; // PostgreSQL's own SQL
        std::function<bool()> inTransaction;
        std::function<void(bool commit)> endTransaction;
        std::function<void()> rolledBack; // after a return to a savepoint
        // The server's name of a stored routine, as PgUnits::resolve gives it.
        std::function<std::optional<std::string>(const std::string& dottedName)> resolveRoutine;
        // Its parameters (PgUnits::parameters).
        std::function<std::vector<PgUnits::Parameter>(const std::string& dottedName)> parameters;
        // Runs PostgreSQL's own SQL with the values bound to $1, $2..., a failure undoing its work alone, and
        // gives its first row (empty for none).
        std::function<std::vector<core::Variant>(const std::string& sql,
                                                 const std::vector<core::Variant>& values)>
            call;
        std::string schema; // the connected user, upper case
    };

    explicit PgPlsqlHost(Connection connection) : connection_(std::move(connection)) {}

    std::unique_ptr<DriverStatement> prepare(std::string_view oracleText) override;
    void savepoint(const std::string& name) override;
    void releaseSavepoint(const std::string& name) override;
    void rollbackToSavepoint(const std::string& name) override;
    void commit() override;
    void rollback() override;
    std::optional<std::string> loadSource(const std::string& owner, const std::string& name,
                                          plsql::UnitType type) override;
    void storeSource(const std::string& owner, const std::string& name, plsql::UnitType type,
                     const std::string& text) override;
    std::optional<std::vector<std::string>> sourceKeys() override { return std::vector<std::string>{}; }
    bool dropSource(const std::string& owner, const std::string& name, plsql::UnitType type) override;
    bool hostsProcedure(const std::vector<std::string>& name) override;
    // CALL of the server's procedure, given its arguments' values.
    std::vector<std::pair<std::size_t, core::Variant>>
    callHostedProcedure(const std::vector<std::string>& name,
                        const std::vector<std::pair<std::string, core::Variant>>& args) override;
    bool hostsVariable(const std::vector<std::string>& name) override;
    // Written on the server by a block of its own.
    void writeHostedVariable(const std::vector<std::string>& name, const core::Variant& value) override;
    std::string currentSchema() const override { return connection_.schema; }
    plsql::PlsqlSession& session() override { return session_; }

private:
    Connection connection_;
    plsql::PlsqlSession session_;
    std::set<std::string> ownTransactions_; // savepoints that had to open the transaction themselves
};

} // namespace vorta::db::postgres
