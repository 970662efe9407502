#pragma once

// The server engine: a PostgreSQL 15 database holding every schema of the suite, spoken to in Oracle's
// dialect through libpq. Connection parameters: see PgConnectInfo.h.
//
// Values travel as bound parameters, never in the statement's text. Each distinct statement is translated
// and prepared on the server once per connection. Inside a transaction every statement runs under a
// savepoint, so that a failed statement undoes its own work only and the transaction goes on, as in Oracle
// (sent with the statement in one round trip); outside one, each statement commits on its own.
//
// A connection and its statements serve one thread at a time: a worker thread opens its own connection, or
// waits its turn for the shared one.

#include "platform/db/SessionConnection.h"

#include <memory>
#include <string>
#include <string_view>

namespace vorta::db::postgres {

inline constexpr std::string_view kDriverName = "POSTGRESQL";

// Registers the driver under kDriverName. Loading the library does it once already; calling again is
// harmless.
void RegisterPostgresDriver();

class PgSession;

} // namespace vorta::db::postgres

extern template class vorta::db::SessionConnection<vorta::db::postgres::PgSession>;

namespace vorta::db::postgres {

class PgConnection : public SessionConnection<PgSession> {
public:
    explicit PgConnection(const ConnectParams& params);
    ~PgConnection() override;

    std::unique_ptr<DriverStatement> prepare(std::string_view text) override;
    void executeBatch(std::span<const BatchStep> steps) override;
    bool resetSession() override;

    // Runs PostgreSQL's own SQL as it is (several statements at once, no parameters): the dialect's support
    // objects and the server's own administration, never the suite's statements.
    void executeNative(const std::string& sql);

    // The login, upper case as Oracle's USER gives it.
    std::string userName() const;
    // The target without secrets: "conferente@127.0.0.1:5433/vorta".
    const std::string& description() const;
};

} // namespace vorta::db::postgres
