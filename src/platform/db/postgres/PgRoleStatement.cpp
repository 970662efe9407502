/*
 * Runs password-protected role statements on PostgreSQL: PrepareRoleStatement parses the command
 * text and wraps it, with the session's connection, in a RoleStatement whose hooks this class
 * overrides. Creating and altering a role send a SCRAM verifier computed by libpq, so the server
 * never sees the password itself. Enabling issues SET ROLE, existence is a catalogue lookup, and
 * the password check opens a second connection as the role. Every failed result goes through
 * check, which converts the server's error and adds the statement's context.
 */
#include "platform/db/postgres/PgRoleStatement.h"

#include "platform/db/RoleCommand.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/postgres/PgErrors.h"
#include "platform/db/postgres/PgTranslator.h"

#include <libpq-fe.h>
#include <memory>
#include <string>
#include <vector>

namespace vorta::db::postgres {
namespace {

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultFree>;

struct ConnectionFinish {
    void operator()(PGconn* conn) const { PQfinish(conn); }
};

struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

class PgRoleStatement final : public RoleStatement {
public:
    PgRoleStatement(PGconn* conn, RoleCommand command)
        : RoleStatement(std::move(command)), conn_(conn), login_(PgFolded(this->command().role)) {}

private:
    void createRole() override {
        run("CREATE ROLE " + PgName(command().role) + " LOGIN NOINHERIT PASSWORD " +
            StringLiteral(verifier()));
    }

    void alterRole() override {
        run("ALTER ROLE " + PgName(command().role) + " PASSWORD " + StringLiteral(verifier()));
    }

    void enableRole() override {
        try {
            run("SET ROLE " + PgName(command().role));
        } catch (const DatabaseError& error) {
            // Only an error with code 1031 is recast as 1924 naming the role; any other failure
            // propagates unchanged.
            if (error.code() != 1031)
                throw;
            throw OracleError(1924, "role '" + command().role + "' not granted or does not exist", context());
        }
    }

    bool roleExists() override {
        const char* values[] = {login_.c_str()};
        // The name is bound as a parameter, so it needs no quoting and is compared exactly with
        // rolname.
        ResultPtr result(PQexecParams(conn_, "SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = $1", 1,
                                      nullptr, values, nullptr, nullptr, 0));
        check(result.get());
        return PQntuples(result.get()) > 0;
    }

    // The SCRAM verifier of the password, made by libpq on this side.
    std::string verifier() {
        // The buffer belongs to libpq and is freed with PQfreemem; the return copies it into a
        // std::string first.
        std::unique_ptr<char, decltype(&PQfreemem)> encrypted(
            PQencryptPasswordConn(conn_, command().password->c_str(), login_.c_str(), "scram-sha-256"),
            &PQfreemem);
        if (!encrypted)
            throw DatabaseError(
                "The role password could not be hashed: " + std::string(PQerrorMessage(conn_)), 0, context());
        return encrypted.get();
    }

    // Logs in as the role, with the password given, to the session's own server and database.
    bool passwordOpensRole() override {
        std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfo(conn_));
        std::vector<const char*> keys, values;
        // This copies every option of the current connection that has a value, except the
        // credentials, so the trial reaches the same server and database as the session.
        for (auto* o = options.get(); o && o->keyword; ++o) {
            const std::string_view key = o->keyword;
            if (!o->val || key == "user" || key == "password" || key == "passfile")
                continue;
            keys.push_back(o->keyword);
            values.push_back(o->val);
        }
        keys.push_back("user");
        values.push_back(login_.c_str());
        keys.push_back("password");
        values.push_back(command().password->c_str());
        // PQconnectdbParams reads both arrays up to this null pair.
        keys.push_back(nullptr);
        values.push_back(nullptr);
        std::unique_ptr<PGconn, ConnectionFinish> trial(PQconnectdbParams(keys.data(), values.data(), 0));
        if (PQstatus(trial.get()) == CONNECTION_OK)
            return true;
        DatabaseError error = ConnectionErrorFor(PQerrorMessage(trial.get()));
        // A login refused with code 1017 means the password does not open the role; other
        // connection failures are thrown. The trial connection is closed on every path.
        if (error.code() == 1017)
            return false;
        error.addContext(context());
        throw error;
    }

    void run(const std::string& sql) { check(ResultPtr(PQexec(conn_, sql.c_str())).get()); }

    void check(const PGresult* result) {
        // A null result is treated as a fatal error, so it is still reported.
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return;
        DatabaseError error = OracleErrorFor(ServerErrorOf(result, conn_), {});
        error.addContext(context());
        throw error;
    }

    PGconn* conn_;
    std::string login_;
};

} // namespace

std::unique_ptr<DriverStatement> PrepareRoleStatement(PGconn* conn, std::string_view text) {
    return std::make_unique<PgRoleStatement>(conn, ParseRoleCommand(text));
}

} // namespace vorta::db::postgres
