#include "platform/db/postgres/PgRoleStatement.h"

#include "platform/db/CommandStatement.h"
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

class PgRoleStatement final : public CommandStatement {
public:
    PgRoleStatement(PGconn* conn, RoleCommand command)
        : CommandStatement(command.context), conn_(conn), command_(std::move(command)),
          login_(PgFolded(command_.role)) {}

    void execute() override {
        switch (command_.verb) {
        case RoleVerb::Create:
            if (exists())
                throw OracleError(
                    1921, "role name '" + command_.role + "' conflicts with another user or role name",
                    context());
            run("CREATE ROLE " + PgName(command_.role) + " LOGIN NOINHERIT PASSWORD " +
                StringLiteral(verifier()));
            break;
        case RoleVerb::Alter:
            if (!exists())
                throw OracleError(1919, "role '" + command_.role + "' does not exist", context());
            run("ALTER ROLE " + PgName(command_.role) + " PASSWORD " + StringLiteral(verifier()));
            break;
        case RoleVerb::Set:
            if (!exists())
                throw OracleError(1919, "role '" + command_.role + "' does not exist", context());
            if (!command_.password || !passwordOpensTheRole())
                throw OracleError(1979, "missing or invalid password for role '" + command_.role + "'",
                                  context());
            try {
                run("SET ROLE " + PgName(command_.role));
            } catch (const DatabaseError& error) {
                if (error.code() != 1031)
                    throw;
                throw OracleError(1924, "role '" + command_.role + "' not granted or does not exist",
                                  context());
            }
            break;
        }
    }

private:
    bool exists() {
        const char* values[] = {login_.c_str()};
        ResultPtr result(PQexecParams(conn_, "SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = $1", 1,
                                      nullptr, values, nullptr, nullptr, 0));
        check(result.get());
        return PQntuples(result.get()) > 0;
    }

    // The SCRAM verifier of the password, made by libpq on this side.
    std::string verifier() {
        std::unique_ptr<char, decltype(&PQfreemem)> encrypted(
            PQencryptPasswordConn(conn_, command_.password->c_str(), login_.c_str(), "scram-sha-256"),
            &PQfreemem);
        if (!encrypted)
            throw DatabaseError(
                "The role password could not be hashed: " + std::string(PQerrorMessage(conn_)), 0, context());
        return encrypted.get();
    }

    // Logs in as the role, with the password given, to the session's own server and database.
    bool passwordOpensTheRole() {
        std::unique_ptr<PQconninfoOption, OptionsFree> options(PQconninfo(conn_));
        std::vector<const char*> keys, values;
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
        values.push_back(command_.password->c_str());
        keys.push_back(nullptr);
        values.push_back(nullptr);
        std::unique_ptr<PGconn, ConnectionFinish> trial(PQconnectdbParams(keys.data(), values.data(), 0));
        if (PQstatus(trial.get()) == CONNECTION_OK)
            return true;
        DatabaseError error = ConnectionErrorFor(PQerrorMessage(trial.get()));
        if (error.code() == 1017)
            return false;
        error.addContext(context());
        throw error;
    }

    void run(const std::string& sql) { check(ResultPtr(PQexec(conn_, sql.c_str())).get()); }

    void check(const PGresult* result) {
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            return;
        DatabaseError error = OracleErrorFor(ServerErrorOf(result, conn_), {});
        error.addContext(context());
        throw error;
    }

    PGconn* conn_;
    RoleCommand command_;
    std::string login_;
};

} // namespace

std::unique_ptr<DriverStatement> PrepareRoleStatement(PGconn* conn, std::string_view text) {
    return std::make_unique<PgRoleStatement>(conn, ParseRoleCommand(text));
}

} // namespace vorta::db::postgres
