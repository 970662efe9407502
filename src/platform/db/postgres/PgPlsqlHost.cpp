/*
 * Runs a PL/SQL block's host callbacks over the Connection function set. Statements go through the
 * connection's translating prepare. Savepoints open a transaction when none is active and record
 * it in ownTransactions_, so that releasing that savepoint commits it. Unit sources are never
 * stored here. Hosted procedures and variables are resolved through resolveRoutine, procedures are
 * called with CALL and bound values, and their written parameters are mapped back to argument
 * indices.
 */
#include "platform/db/postgres/PgPlsqlHost.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/postgres/PgTranslator.h"
#include "platform/db/sqlite/plsql/Ast.h"

namespace vorta::db::postgres {

using plsql::Joined;

std::unique_ptr<DriverStatement> PgPlsqlHost::prepare(std::string_view oracleText) {
    return connection_.prepare(oracleText);
}

void PgPlsqlHost::savepoint(const std::string& name) {
    // SAVEPOINT needs an open transaction on the server, so one is begun here and remembered under
    // the savepoint's name.
    if (!connection_.inTransaction()) {
        connection_.run("BEGIN");
        ownTransactions_.insert(name);
    }
    connection_.run("SAVEPOINT " + PgName(name));
}

void PgPlsqlHost::releaseSavepoint(const std::string& name) {
    connection_.run("RELEASE SAVEPOINT " + PgName(name));
    // Only the savepoint that began the transaction commits it on release. A nested savepoint's
    // release leaves the transaction open.
    if (ownTransactions_.erase(name))
        connection_.endTransaction(true);
}

void PgPlsqlHost::rollbackToSavepoint(const std::string& name) {
    connection_.run("ROLLBACK TO SAVEPOINT " + PgName(name));
    connection_.rolledBack();
}

void PgPlsqlHost::commit() {
    // Clearing the set keeps a later release of those names from ending some newer transaction.
    ownTransactions_.clear();
    if (connection_.inTransaction())
        connection_.endTransaction(true);
}

void PgPlsqlHost::rollback() {
    ownTransactions_.clear();
    if (connection_.inTransaction())
        connection_.endTransaction(false);
}

std::optional<std::string> PgPlsqlHost::loadSource(const std::string&, const std::string&, plsql::UnitType) {
    return std::nullopt;
}

void PgPlsqlHost::storeSource(const std::string&, const std::string&, plsql::UnitType, const std::string&) {
    // loadSource always reports no source and dropSource always returns false. Creating a unit
    // through the runner always fails with ORA-03001.
    throw OracleError(3001, "unimplemented feature", "program units are created on the server");
}

bool PgPlsqlHost::dropSource(const std::string&, const std::string&, plsql::UnitType) {
    return false;
}

namespace {

// A procedure's name as the catalogue is asked for it: with the user's schema when it names none.
std::string Qualified(const std::vector<std::string>& name, const std::string& schema) {
    // A one-part name gets the user's schema in front, so {"P"} with schema VORTA becomes VORTA.P.
    // Longer names pass through Joined with no prefix.
    return (name.size() == 1 ? schema + "." : "") + Joined(name);
}

} // namespace

bool PgPlsqlHost::hostsProcedure(const std::vector<std::string>& name) {
    // Empty names, or names of more than three parts, are refused without asking the server.
    if (name.empty() || name.size() > 3)
        return false;
    return connection_.resolveRoutine(Qualified(name, connection_.schema)).has_value();
}

std::vector<std::pair<std::size_t, core::Variant>>
PgPlsqlHost::callHostedProcedure(const std::vector<std::string>& name,
                                 const std::vector<std::pair<std::string, core::Variant>>& args) {
    const std::string qualified = Qualified(name, connection_.schema);
    const auto routine = connection_.resolveRoutine(qualified);
    if (!routine)
        throw OracleError(6508, "PL/SQL: could not find program unit being called: \"" + Joined(name) + "\"");
    std::string call = "CALL " + *routine + "(";
    std::vector<core::Variant> values;
    for (std::size_t k = 0; k < args.size(); ++k) {
        // A named argument becomes `PgName(name) => $n` and a positional one just `$n`, with n =
        // k+1. Empty values are bound as Null.
        call += (k ? ", " : "") + (args[k].first.empty() ? "" : PgName(args[k].first) + " => ") + "$" +
                std::to_string(k + 1);
        values.push_back(args[k].second.isEmpty() ? core::Variant::Null() : args[k].second);
    }
    const std::vector<core::Variant> row = connection_.call(call + ")", values);
    if (row.empty())
        return {};
    // The row holds the OUT and IN OUT parameters, in their order.
    const std::vector<PgUnits::Parameter> parameters = connection_.parameters(qualified);
    std::vector<std::pair<std::size_t, core::Variant>> written;
    // The row holds only the writing parameters, so `column` counts those that come before the
    // match. With parameters (a IN, b OUT, c IN OUT), positional argument 2 matches c, and column
    // 1 gives row[1]. A named argument with no matching parameter writes nothing back.
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string parameter = PgFolded(args[k].first);
        std::size_t column = 0;
        for (std::size_t p = 0; p < parameters.size(); ++p) {
            if (args[k].first.empty() ? p == k : parameters[p].name == parameter) {
                if (parameters[p].writes && column < row.size())
                    written.emplace_back(k, row[column]);
                break;
            }
            column += parameters[p].writes ? 1 : 0;
        }
    }
    return written;
}

bool PgPlsqlHost::hostsVariable(const std::vector<std::string>& name) {
    // A package variable needs two or three parts, and it counts as hosted only if resolveRoutine
    // resolves the whole name.
    return (name.size() == 2 || name.size() == 3) && connection_.resolveRoutine(Joined(name)).has_value();
}

void PgPlsqlHost::writeHostedVariable(const std::vector<std::string>& name, const core::Variant& value) {
    // The assignment goes through the translating prepare as an anonymous block, with the value
    // bound to :1 at index 0.
    const auto statement = connection_.prepare("BEGIN " + Joined(name) + " := :1; END;");
    statement->bind(0, value);
    statement->execute();
}

} // namespace vorta::db::postgres
