#pragma once

// The PL/SQL runner on one SQLite connection. The driver owns one per connection: statements go through
// the driver's own (translating) prepare, savepoints and the catalogue of program units go straight to
// SQLite, and stored functions are registered with SQLite so that SQL can call them.

#include "platform/db/sqlite/plsql/PlsqlHost.h"
#include "platform/db/sqlite/plsql/PlsqlSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vorta::db::sqlite::plsql {

// The catalogue table of program unit sources, in the database file.
inline constexpr std::string_view kSourceTable = "ORA$SOURCE";

class SqliteHost final : public PlsqlHost {
public:
    using Preparer = std::function<std::unique_ptr<DriverStatement>(std::string_view oracleText)>;

    // `prepare` runs Oracle-dialect text on `db`; `schema` is the connected user; `nls` the connection's NLS
    // settings.
    SqliteHost(sqlite3* db, Preparer prepare, std::string schema,
               std::shared_ptr<const ora::Session> nls = {});
    ~SqliteHost() override;
    SqliteHost(const SqliteHost&) = delete;
    SqliteHost& operator=(const SqliteHost&) = delete;

    // Registers every stored function of the catalogue with the connection; call once after opening it.
    void registerStoredFunctions();

    // The translator's RoutineResolver: the SQLite name of the stored function that a dotted SQL name
    // stands for, registered with this connection.
    std::optional<std::string> resolveRoutine(const std::string& dottedName);

    // Called after a unit's DDL, so that translations made before it are made again.
    void setUnitsChanged(std::function<void()> callback) { unitsChanged_ = std::move(callback); }
    // Called after a block's work was rolled back (the block failed, or ran ROLLBACK), and after a block
    // ended a transaction by committing it.
    void setRolledBack(std::function<void()> callback) { rolledBack_ = std::move(callback); }
    void setCommitted(std::function<void()> callback) { committed_ = std::move(callback); }

    // Runs CREATE [OR REPLACE] / DROP of a program unit and registers the functions it declares.
    void runUnitDdl(std::string_view text);

    // A statement that runs an anonymous block (as the translator hands it over, with its parameter names).
    std::unique_ptr<DriverStatement> prepareBlock(std::string text, std::vector<std::string> names);
    // A statement that runs a program unit's CREATE or DROP.
    std::unique_ptr<DriverStatement> prepareUnitDdl(std::string_view text);

    // PlsqlHost
    std::unique_ptr<DriverStatement> prepare(std::string_view oracleText) override;
    void savepoint(const std::string& name) override;
    void releaseSavepoint(const std::string& name) override;
    void rollbackToSavepoint(const std::string& name) override;
    void commit() override;
    void rollback() override;
    std::optional<std::string> loadSource(const std::string& owner, const std::string& name,
                                          UnitType type) override;
    void storeSource(const std::string& owner, const std::string& name, UnitType type,
                     const std::string& text) override;
    bool dropSource(const std::string& owner, const std::string& name, UnitType type) override;
    std::optional<std::vector<std::string>> sourceKeys() override;
    void setSessionParameter(const std::string& name, const std::string& value) override;
    std::string currentSchema() const override { return schema_; }
    ora::NumericCharacters numericCharacters() const override;
    PlsqlSession& session() override { return session_; }

    // The SQLite function name a stored function is registered under.
    static std::string RegisteredName(const std::string& fullName);

private:
    void exec(const std::string& sql);
    void registerFunction(const std::string& fullName);

    sqlite3* db_;
    Preparer prepare_;
    std::string schema_;
    std::shared_ptr<const ora::Session> nls_;
    PlsqlSession session_;
    std::set<std::string> registered_;
    std::set<std::string> ownTransactions_; // savepoints that had to open the transaction themselves
    std::function<void()> unitsChanged_;
    std::function<void()> rolledBack_;
    std::function<void()> committed_;
};

} // namespace vorta::db::sqlite::plsql
