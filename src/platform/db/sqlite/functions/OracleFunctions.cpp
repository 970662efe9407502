/*
 * Registers every function family on a SQLite connection and routes each call to its body. Each
 * registration carries a Binding that pairs the connection's shared Session with one FunctionDef,
 * and Call checks the argument count, runs the body and turns C++ exceptions into SQLite errors.
 * IsBuiltinFunction answers from a name set built once from the same families plus SQLite's own
 * names.
 */
#include "platform/db/sqlite/functions/OracleFunctions.h"

#include "platform/db/sqlite/functions/FunctionSupport.h"

#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace vorta::db::sqlite {

namespace {

using ora::Args;
using ora::FunctionDef;
using ora::Session;

// The subtype announced in the header must be the one the function bodies tag their dates with.
static_assert(kOracleDateSubtype == ora::kDateSubtype);

// What SQLite keeps for each registered function: the connection's settings and the body to run.
struct Binding {
    // Every binding of a connection holds the same Session, so a setting changed through
    // ORA_SET_NLS is seen by every function on that connection.
    std::shared_ptr<Session> session;
    // Points into a static FunctionDef array, which outlives the binding.
    const FunctionDef* def;
};

void Call(sqlite3_context* context, int argc, sqlite3_value** argv) {
    const auto* binding = static_cast<const Binding*>(sqlite3_user_data(context));
    try {
        // Functions registered with -1 accept any count from SQLite, so the lower bound is checked
        // here; a fixed range is already matched by SQLite's per-count registration.
        if (argc < binding->def->minArguments) {
            throw ora::OracleError("ORA-00938: not enough arguments for function");
        }
        Args args(context, argc, argv, *binding->session);
        binding->def->body(args);
    } catch (const ora::TooBigError&) {
        sqlite3_result_error_toobig(context);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void DestroyBinding(void* binding) {
    delete static_cast<Binding*>(binding);
}

// ORA_SET_NLS(name, value): ALTER SESSION SET name = value for this connection.
void SetNls(Args& args) {
    if (!ora::SetNlsParameter(args.session(), args.Text(0), args.Text(1))) {
        throw ora::OracleError("ORA-02248: invalid option for ALTER SESSION");
    }
    sqlite3_result_null(args.context());
}

constexpr FunctionDef kSessionFunctions[] = {
    {"ORA_SET_NLS", 2, 2, SetNls, ora::Purity::SessionChange},
};

void Register(sqlite3* db, const std::shared_ptr<Session>& session, const FunctionDef& def,
              int argumentCount) {
    int flags = SQLITE_UTF8;
    // Deterministic functions may be used in indexes and generated columns. SQLITE_DIRECTONLY
    // keeps the session-changing function out of triggers and views.
    switch (def.purity) {
    case ora::Purity::Deterministic:
        flags |= SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
        break;
    case ora::Purity::Volatile:
        flags |= SQLITE_INNOCUOUS;
        break;
    case ora::Purity::SessionChange:
        flags |= SQLITE_DIRECTONLY;
        break;
    }
    auto binding = std::make_unique<Binding>(Binding{session, &def});
    // SQLite owns the binding from here on and frees it through DestroyBinding, also when registration fails.
    const int rc = sqlite3_create_function_v2(db, def.name, argumentCount, flags, binding.release(), Call,
                                              nullptr, nullptr, DestroyBinding);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register SQL function ") + def.name + ": " +
                                 sqlite3_errstr(rc));
    }
}

} // namespace

std::shared_ptr<ora::Session> RegisterOracleFunctions(sqlite3* db) {
    const auto session = std::make_shared<Session>();
    // A fresh Session per call gives each connection its own NLS settings.
    for (const auto family : {ora::NullFunctions(), ora::TextFunctions(), ora::NumberFunctions(),
                              ora::DateFunctions(), ora::ConversionFunctions(), ora::QueryFunctions(),
                              std::span<const FunctionDef>(kSessionFunctions)}) {
        for (const auto& def : family) {
            // A negative maximum means a variable count: ORA_CONCAT (1, -1) is registered once
            // with -1. SUBSTR (2, 3) is registered twice, for 2 and 3 arguments.
            if (def.maxArguments < 0) {
                Register(db, session, def, -1);
                continue;
            }
            for (int count = def.minArguments; count <= def.maxArguments; ++count) {
                Register(db, session, def, count);
            }
        }
    }
    // ORA_LISTAGG gets its own registration with the same session.
    ora::RegisterAggregates(db, session);
    return session;
}

bool IsBuiltinFunction(std::string_view name) {
    // Built on first use. std::less<> lets a string_view be looked up without building a
    // std::string.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> all = {
            "COUNT",      "SUM",       "AVG",        "MIN",          "MAX",      "TOTAL",  "GROUP_CONCAT",
            "ROW_NUMBER", "RANK",      "DENSE_RANK", "NTILE",        "LAG",      "LEAD",   "FIRST_VALUE",
            "LAST_VALUE", "NTH_VALUE", "CUME_DIST",  "PERCENT_RANK", "COALESCE", "IFNULL", "NULLIF",
            "CAST",       "EXISTS",    "TYPEOF",     "HEX",          "QUOTE",    "RANDOM", "PRINTF",
            "UNICODE",    "CHAR",      "LIKE",       "GLOB",         "DATE",     "TIME",   "DATETIME",
            "JULIANDAY",  "STRFTIME",  "ZEROBLOB",   "LIKELIHOOD",   "IIF",      "ROUND",  "LENGTH",
            "SUBSTR",     "UPPER",     "LOWER",      "TRIM",         "LTRIM",    "RTRIM",  "INSTR",
            "REPLACE",    "ABS",       "SIGN"};
        // kSessionFunctions is left out here; its name is still covered by the ORA_ prefix test
        // below.
        for (const auto family : {ora::NullFunctions(), ora::TextFunctions(), ora::NumberFunctions(),
                                  ora::DateFunctions(), ora::ConversionFunctions(), ora::QueryFunctions()})
            for (const auto& def : family)
                all.insert(def.name);
        return all;
    }();
    return names.contains(name) || name.starts_with("ORA_");
}

} // namespace vorta::db::sqlite
