#include "platform/db/sqlite/plsql/SqliteHost.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"
#include "platform/db/sqlite/plsql/Parser.h"
#include "platform/db/sqlite/plsql/Plsql.h"

#include <sqlite3.h>

namespace vorta::db::sqlite::plsql {
namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string SourceTable() {
    return "\"" + std::string(kSourceTable) + "\"";
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SetResult(sqlite3_context* context, const core::Variant& v) {
    switch (v.type()) {
    case core::VarType::Empty:
    case core::VarType::Null:
        sqlite3_result_null(context);
        break;
    case core::VarType::Single:
    case core::VarType::Double:
    case core::VarType::Currency:
        sqlite3_result_double(context, v.toDouble());
        break;
    case core::VarType::Date:
        sqlite3_result_double(context, v.toDateTime().value);
        sqlite3_result_subtype(context, ora::kDateSubtype);
        break;
    case core::VarType::AnsiString:
    case core::VarType::UnicodeString:
    case core::VarType::OleStr: {
        const std::string text = v.toString();
        if (text.empty())
            sqlite3_result_null(context);
        else
            sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        sqlite3_result_int64(context, v.toInt64());
        break;
    }
}

// The connection's last failure in Oracle's words ("database is locked" stays SQLite's), with the statement.
DatabaseError LastError(sqlite3* db, const std::string& sql) {
    DatabaseError error = OracleErrorFor(sqlite3_extended_errcode(db), sqlite3_errmsg(db), {});
    error.addContext("SQL: " + sql);
    return error;
}

struct FunctionTarget {
    SqliteHost* host;
    std::string fullName;
};

void CallStored(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto* target = static_cast<FunctionTarget*>(sqlite3_user_data(context));
    std::vector<core::Variant> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(ora::VariantOfValue(argv[i], sqlite3_value_subtype(argv[i]) == ora::kDateSubtype));
    try {
        SetResult(context, CallStoredFunction(*target->host, target->fullName, args));
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

// A block or a unit's DDL, run when the statement is executed.
class ProgramStatement final : public DriverStatement {
public:
    ProgramStatement(SqliteHost& host, std::string text, std::vector<std::string> names, bool block)
        : host_(host), text_(std::move(text)), block_(block), names_(std::move(names)),
          values_(names_.size()) {}

    const std::vector<std::string>& parameterNames() const override { return names_; }
    void bind(std::size_t index, const core::Variant& value) override {
        if (index >= values_.size())
            throw DatabaseError("Parameter index " + std::to_string(index) + " out of range");
        values_[index] = value;
    }
    void execute() override {
        try {
            if (block_) {
                BindValues binds;
                for (std::size_t i = 0; i < names_.size(); ++i)
                    binds.emplace_back(names_[i], values_[i]);
                RunBlock(host_, text_, binds);
            } else {
                host_.runUnitDdl(text_);
            }
        } catch (DatabaseError& e) {
            e.addContext("SQL: " + text_);
            throw;
        }
    }
    bool next() override { return false; }
    std::size_t columnCount() const override { return 0; }
    const ColumnInfo& column(std::size_t index) const override {
        throw DatabaseError("Column index " + std::to_string(index) + " out of range");
    }
    core::Variant value(std::size_t) const override { return core::Variant::Null(); }
    long long rowsAffected() const override { return 0; }

private:
    SqliteHost& host_;
    std::string text_;
    bool block_;
    std::vector<std::string> names_;
    std::vector<core::Variant> values_;
};

} // namespace

SqliteHost::SqliteHost(sqlite3* db, Preparer prepare, std::string schema,
                       std::shared_ptr<const ora::Session> nls)
    : db_(db), prepare_(std::move(prepare)), schema_(std::move(schema)), nls_(std::move(nls)) {}

ora::NumericCharacters SqliteHost::numericCharacters() const {
    return nls_ ? nls_->numeric : ora::NumericCharacters{};
}

SqliteHost::~SqliteHost() = default;

std::string SqliteHost::RegisteredName(const std::string& fullName) {
    std::string name = "PLSQL__";
    for (char c : fullName)
        name += c == '.' ? std::string("__") : std::string(1, c);
    return name;
}

void SqliteHost::exec(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw LastError(db_, sql);
}

std::unique_ptr<DriverStatement> SqliteHost::prepare(std::string_view oracleText) {
    return prepare_(oracleText);
}

void SqliteHost::savepoint(const std::string& name) {
    if (sqlite3_get_autocommit(db_)) {
        // Take the writer lock now, as the driver's transactions do, rather than fail half-way.
        exec("BEGIN IMMEDIATE");
        ownTransactions_.insert(name);
    }
    exec("SAVEPOINT " + name);
}

void SqliteHost::releaseSavepoint(const std::string& name) {
    exec("RELEASE " + name);
    if (ownTransactions_.erase(name) && !sqlite3_get_autocommit(db_)) {
        exec("COMMIT");
        if (committed_)
            committed_();
    }
}

void SqliteHost::rollbackToSavepoint(const std::string& name) {
    exec("ROLLBACK TO " + name);
    if (rolledBack_)
        rolledBack_();
}

void SqliteHost::commit() {
    if (!sqlite3_get_autocommit(db_))
        exec("COMMIT");
    ownTransactions_.clear();
    if (committed_)
        committed_();
}

void SqliteHost::rollback() {
    if (!sqlite3_get_autocommit(db_))
        exec("ROLLBACK");
    ownTransactions_.clear();
    if (rolledBack_)
        rolledBack_();
}

std::optional<std::string> SqliteHost::loadSource(const std::string& owner, const std::string& name,
                                                  UnitType type) {
    const std::string sql =
        "SELECT TEXT FROM " + SourceTable() + " WHERE OWNER = ?1 AND NAME = ?2 AND TYPE = ?3";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::nullopt; // no catalogue yet: no units
    }
    StmtPtr s(raw);
    BindText(raw, 1, owner);
    BindText(raw, 2, name);
    BindText(raw, 3, UnitTypeName(type));
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW)
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                           static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    if (rc != SQLITE_DONE)
        throw LastError(db_, sql);
    return std::nullopt;
}

void SqliteHost::storeSource(const std::string& owner, const std::string& name, UnitType type,
                             const std::string& text) {
    exec("CREATE TABLE IF NOT EXISTS " + SourceTable() +
         " (OWNER TEXT NOT NULL, NAME TEXT NOT NULL, TYPE TEXT NOT NULL, TEXT TEXT NOT NULL,"
         " PRIMARY KEY (OWNER, NAME, TYPE))");
    const std::string sql =
        "INSERT OR REPLACE INTO " + SourceTable() + " (OWNER, NAME, TYPE, TEXT) VALUES (?1, ?2, ?3, ?4)";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw LastError(db_, sql);
    }
    StmtPtr s(raw);
    BindText(raw, 1, owner);
    BindText(raw, 2, name);
    BindText(raw, 3, UnitTypeName(type));
    BindText(raw, 4, text);
    if (sqlite3_step(raw) != SQLITE_DONE)
        throw LastError(db_, sql);
}

bool SqliteHost::dropSource(const std::string& owner, const std::string& name, UnitType type) {
    const std::string sql = "DELETE FROM " + SourceTable() + " WHERE OWNER = ?1 AND NAME = ?2 AND TYPE = ?3";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    StmtPtr s(raw);
    BindText(raw, 1, owner);
    BindText(raw, 2, name);
    BindText(raw, 3, UnitTypeName(type));
    if (sqlite3_step(raw) != SQLITE_DONE)
        throw LastError(db_, sql);
    return sqlite3_changes(db_) > 0;
}

std::optional<std::vector<std::string>> SqliteHost::sourceKeys() {
    const std::string sql = "SELECT OWNER || '.' || NAME || '.' || TYPE FROM " + SourceTable();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::vector<std::string>(); // no catalogue yet: no units
    }
    StmtPtr s(raw);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
    if (rc != SQLITE_DONE)
        throw LastError(db_, sql);
    return keys;
}

void SqliteHost::setSessionParameter(const std::string& name, const std::string& value) {
    // The connection's NLS settings live with the Oracle functions, which change them through ORA_SET_NLS.
    const std::string sql = "SELECT ORA_SET_NLS(?1, ?2)";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        throw LastError(db_, sql);
    }
    StmtPtr s(raw);
    BindText(raw, 1, name);
    BindText(raw, 2, value);
    if (sqlite3_step(raw) != SQLITE_ROW)
        throw LastError(db_, sql);
}

void SqliteHost::registerFunction(const std::string& fullName) {
    if (registered_.count(fullName))
        return;
    int flags = SQLITE_UTF8;
#ifdef SQLITE_SUBTYPE
    flags |= SQLITE_SUBTYPE;
#endif
#ifdef SQLITE_RESULT_SUBTYPE
    flags |= SQLITE_RESULT_SUBTYPE;
#endif
    const std::string name = RegisteredName(fullName);
    // SQLite hands the target to the destructor, also when registering fails.
    const int rc = sqlite3_create_function_v2(
        db_, name.c_str(), -1, flags, new FunctionTarget{this, fullName}, &CallStored, nullptr, nullptr,
        [](void* p) { delete static_cast<FunctionTarget*>(p); });
    if (rc != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_), rc);
    registered_.insert(fullName);
}

void SqliteHost::registerStoredFunctions() {
    const std::string sql = "SELECT OWNER, NAME, TYPE FROM " + SourceTable() + " WHERE TYPE <> 'PROCEDURE'";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return;
    }
    StmtPtr s(raw);
    std::vector<std::string> functions;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const std::string owner = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
        for (UnitType t : {UnitType::Function, UnitType::Package, UnitType::PackageBody})
            if (type == UnitTypeName(t))
                for (auto& f : StoredFunctions(*this, owner, name, t))
                    functions.push_back(std::move(f));
    }
    s.reset();
    for (const auto& f : functions)
        registerFunction(f);
}

std::optional<std::string> SqliteHost::resolveRoutine(const std::string& dottedName) {
    auto full = ResolveStoredFunction(*this, dottedName);
    if (!full)
        return std::nullopt;
    registerFunction(*full);
    return RegisteredName(*full);
}

void SqliteHost::runUnitDdl(std::string_view text) {
    const UnitChange change = RunUnitDdl(*this, text);
    for (const auto& f : change.functions)
        registerFunction(f);
    if (unitsChanged_)
        unitsChanged_();
}

std::unique_ptr<DriverStatement> SqliteHost::prepareBlock(std::string text, std::vector<std::string> names) {
    return std::make_unique<ProgramStatement>(*this, std::move(text), std::move(names), true);
}

std::unique_ptr<DriverStatement> SqliteHost::prepareUnitDdl(std::string_view text) {
    return std::make_unique<ProgramStatement>(*this, std::string(text), std::vector<std::string>(), false);
}

} // namespace vorta::db::sqlite::plsql
