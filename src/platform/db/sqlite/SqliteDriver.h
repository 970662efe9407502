#pragma once

// The embedded engine: one SQLite file holding every schema of the suite, spoken to in Oracle's dialect.
//
// Connection parameters: PATH (the database file, created when missing), USER NAME (what USER returns; the
// operating-system user in upper case by default), BUSY TIMEOUT (milliseconds to wait for another writer,
// 10000 by default). Every connection runs in WAL mode with foreign keys on.
//
// A connection and its statements serve one thread at a time (SQLite's multi-thread mode): a worker thread
// opens its own connection to the same file, or waits its turn for the shared one.

#include "platform/db/SessionConnection.h"
#include "platform/db/sqlite/OracleTranslator.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace vorta::db::sqlite {

namespace plsql {
class SqliteHost;
}

inline constexpr std::string_view kDriverName = "SQLITE";

// Registers the driver under kDriverName. Loading the library does it once already; calling again is
// harmless.
void RegisterSqliteDriver();

class ConnectionCore;

} // namespace vorta::db::sqlite

extern template class vorta::db::SessionConnection<vorta::db::sqlite::ConnectionCore>;

namespace vorta::db::sqlite {

class SqliteConnection : public SessionConnection<ConnectionCore> {
public:
    explicit SqliteConnection(const ConnectParams& params);
    ~SqliteConnection() override;

    std::unique_ptr<DriverStatement> prepare(std::string_view text) override;
    // Also throws when the file at PATH is no longer the one the connection opened (replaced or removed).
    bool resetSession() override;

    sqlite3* handle() const;
    const std::string& userName() const;

    // Stored program units register themselves as SQLite functions; the resolver tells the translator which
    // dotted names they answer to. Setting it forgets the translations made so far.
    void setRoutineResolver(RoutineResolver resolver);

    // The translation this connection runs for an Oracle text; each distinct text is translated once.
    std::shared_ptr<const Translation> translate(std::string_view text);

    // The PL/SQL runner of this connection: anonymous blocks, stored program units and package state.
    plsql::SqliteHost& plsql() { return *plsql_; }

private:
    std::unique_ptr<plsql::SqliteHost> plsql_;
};

} // namespace vorta::db::sqlite
