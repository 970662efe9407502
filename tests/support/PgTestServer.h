#pragma once

// The tests' PostgreSQL server: the private cluster that the test run started (CTest starts one for the whole
// run and names its state file in VORTA_TEST_PG), or, for a test program run by hand, one of the process's
// own, started on first use and stopped when the process ends. Every test gets a database of its own on it.

#include "platform/db/Driver.h"

#include <string>

namespace vorta::testing {

// The logins the tests connect as, besides the administrator: CONFERENTE and OUTRO, both with this password;
// they inherit the privileges of no role they are members of (as the stations' logins).
inline constexpr const char* kPgTestPassword = "vorta-teste";

struct PgServerAddress {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string adminPassword;
    std::string certificate; // the server's own (self-signed) TLS certificate
};

const PgServerAddress& TestPgServer();

// A new database of the test's own, owned by CONFERENTE, with the dialect's support objects (db/postgres),
// made from the database `templateName` when one is given; dropped when the object goes.
class PgTestDatabase {
public:
    explicit PgTestDatabase(const std::string& templateName = {});
    ~PgTestDatabase();
    PgTestDatabase(const PgTestDatabase&) = delete;
    PgTestDatabase& operator=(const PgTestDatabase&) = delete;

    const std::string& Name() const { return name_; }
    // The parameters of a connection to it as `user` (CONFERENTE, OUTRO or vorta_admin).
    db::ConnectParams Params(const std::string& user = "CONFERENTE") const;
    // The postgresql:// URL of a connection to it as CONFERENTE or OUTRO, password included.
    std::string Url(const std::string& user = "CONFERENTE") const;
    // Runs PostgreSQL's own SQL in it as the administrator.
    void AdminExecute(const std::string& sql) const;

private:
    std::string name_;
};

// Runs PostgreSQL's own SQL as the administrator in `database`; throws std::runtime_error with the server's
// words when it fails.
void PgAdminExecute(const std::string& database, const std::string& sql);

} // namespace vorta::testing
