#include "support/PgTestServer.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <libpq-fe.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace vorta::testing {
namespace {

namespace fs = std::filesystem;

struct ConnectionFinish {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};
using ConnectionPtr = std::unique_ptr<PGconn, ConnectionFinish>;

struct ResultClear {
    void operator()(PGresult* result) const { PQclear(result); }
};

PgServerAddress ReadState(const fs::path& state) {
    std::ifstream in(state);
    if (!in)
        throw std::runtime_error("cannot read the test server's state " + state.string());
    PgServerAddress address;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("PORT="))
            address.port = std::stoi(line.substr(5));
        else if (line.starts_with("PASSWORD="))
            address.adminPassword = line.substr(9);
        else if (line.starts_with("DIR="))
            address.certificate = line.substr(4) + "/data/server.crt";
    }
    if (address.port == 0 || address.adminPassword.empty())
        throw std::runtime_error("the test server's state " + state.string() + " is incomplete");
    return address;
}

// A cluster of this process's own: started on first use, stopped when the process ends (and by the script's
// watchdog if the process dies first).
fs::path& OwnState() {
    static fs::path state;
    return state;
}

void StopOwnCluster() {
    const std::string command =
        std::string("'") + VORTA_PG_TEST_CLUSTER + "' stop '" + OwnState().string() + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "the test server did not stop cleanly\n");
    fs::remove(OwnState().parent_path());
}

PgServerAddress StartOwnCluster() {
    char folder[] = "/tmp/vorta-pg-state-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for the test server's state");
    OwnState() = fs::path(folder) / "state";
    const std::string command = std::string("'") + VORTA_PG_TEST_CLUSTER + "' start '" + OwnState().string() +
                                "' " + std::to_string(::getpid());
    if (std::system(command.c_str()) != 0) {
        fs::remove_all(folder);
        throw std::runtime_error("the test server did not start");
    }
    std::atexit(StopOwnCluster);
    return ReadState(OwnState());
}

ConnectionPtr AdminConnection(const std::string& database) {
    const PgServerAddress& server = TestPgServer();
    const std::string port = std::to_string(server.port);
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {server.host.c_str(),          port.c_str(), database.c_str(), "vorta_admin",
                            server.adminPassword.c_str(), nullptr};
    ConnectionPtr conn(PQconnectdbParams(keys, values, 0));
    if (PQstatus(conn.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot reach the test server: " + std::string(PQerrorMessage(conn.get())));
    return conn;
}

// The logins of the tests; made once per server (by whichever test program comes first).
void EnsureLogins() {
    static std::once_flag once;
    std::call_once(once, [] {
        PgAdminExecute("postgres",
                       std::string("DO $$ BEGIN\n") + "  CREATE ROLE conferente LOGIN NOINHERIT PASSWORD '" +
                           kPgTestPassword + "';\n" +
                           "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;\n" +
                           "DO $$ BEGIN\n" + "  CREATE ROLE outro LOGIN NOINHERIT PASSWORD '" +
                           kPgTestPassword + "';\n" +
                           "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$;");
    });
}

} // namespace

const PgServerAddress& TestPgServer() {
    static const PgServerAddress address = [] {
        const char* state = std::getenv("VORTA_TEST_PG");
        return state && *state ? ReadState(state) : StartOwnCluster();
    }();
    return address;
}

void PgAdminExecute(const std::string& database, const std::string& sql) {
    const ConnectionPtr conn = AdminConnection(database);
    std::unique_ptr<PGresult, ResultClear> result(PQexec(conn.get(), sql.c_str()));
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("test server: " + std::string(PQerrorMessage(conn.get())) + "\n" + sql);
}

PgTestDatabase::PgTestDatabase(const std::string& templateName) {
    static std::atomic<int> count{0};
    EnsureLogins();
    name_ = "vorta_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    PgAdminExecute("postgres", "CREATE DATABASE " + name_ + " OWNER conferente" +
                                   (templateName.empty() ? std::string() : " TEMPLATE " + templateName) +
                                   " STRATEGY file_copy");
    if (templateName.empty())
        AdminExecute(core::ReadFile(core::DataFolder() / "db" / "postgres" / "support.sql"));
}

PgTestDatabase::~PgTestDatabase() {
    try {
        PgAdminExecute("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

db::ConnectParams PgTestDatabase::Params(const std::string& user) const {
    const PgServerAddress& server = TestPgServer();
    return {{"SERVER NAME", server.host + ":" + std::to_string(server.port)},
            {"DATABASE NAME", name_},
            {"USER NAME", user},
            {"PASSWORD", user == "vorta_admin" ? server.adminPassword : std::string(kPgTestPassword)}};
}

std::string PgTestDatabase::Url(const std::string& user) const {
    const PgServerAddress& server = TestPgServer();
    return "postgresql://" + core::LowerCase(user) + ":" + kPgTestPassword + "@" + server.host + ":" +
           std::to_string(server.port) + "/" + name_;
}

void PgTestDatabase::AdminExecute(const std::string& sql) const {
    PgAdminExecute(name_, sql);
}

} // namespace vorta::testing
