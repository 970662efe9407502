#include "platform/db/sqlite/TriggerStatement.h"

#include "platform/core/Text.h"
#include "platform/db/CommandStatement.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/TriggerDdl.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"
#include "platform/db/sqlite/plsql/Interpreter.h"
#include "platform/db/sqlite/plsql/Plsql.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace vorta::db::sqlite {
namespace {

constexpr const char* kFireFunction = "ORA_FIRE_TRIGGER";

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

[[noreturn]] void Fail(int code, const std::string& text, const std::string& context = {}) {
    throw OracleError(code, text, context);
}

// Null when SQLite refuses the text (the catalogue table does not exist yet).
StmtPtr Prepare(sqlite3* db, const std::string& sql, const std::vector<std::string>& values) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    StmtPtr stmt(raw);
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt.get(), static_cast<int>(i + 1), values[i].c_str(),
                          static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
    return stmt;
}

struct Column {
    std::string name;
    bool isDate = false;
};

// The table's columns in order; empty when there is no such table.
std::vector<Column> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<Column> columns;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, ("PRAGMA table_info(" + QuotedName(table) + ")").c_str(), -1, &raw, nullptr) !=
        SQLITE_OK)
        return columns;
    StmtPtr stmt(raw);
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 2));
        const std::string declared = core::UpperCase(type ? type : "");
        columns.push_back({name ? name : "", declared == "DATE" || declared.starts_with("TIMESTAMP")});
    }
    return columns;
}

class TriggerStatement final : public CommandStatement {
public:
    TriggerStatement(sqlite3* db, TriggerDdl ddl, std::string context)
        : CommandStatement(std::move(context)), db_(db), ddl_(std::move(ddl)) {}

    void execute() override {
        exec("SAVEPOINT VORTA_TRIGGER_DDL");
        try {
            ddl_.drop ? drop() : create();
            exec("RELEASE VORTA_TRIGGER_DDL");
        } catch (const DatabaseError&) {
            sqlite3_exec(db_, "ROLLBACK TO VORTA_TRIGGER_DDL; RELEASE VORTA_TRIGGER_DDL", nullptr, nullptr,
                         nullptr);
            throw;
        }
    }

private:
    void create() {
        std::vector<Column> columns = ColumnsOf(db_, ddl_.table);
        if (columns.empty() && !ddl_.bareTable.empty()) {
            // A table of the connected user created without an owner's name is known by its bare name.
            columns = ColumnsOf(db_, ddl_.bareTable);
            if (!columns.empty())
                ddl_.table = ddl_.bareTable;
        }
        if (columns.empty())
            Fail(942, "table or view does not exist", context());
        plsql::CompiledBlock(ddl_.body); // syntax errors surface now, with their line
        exec("CREATE TABLE IF NOT EXISTS " + QuotedName(kTriggerTable) +
             " (NAME TEXT PRIMARY KEY, TABLE_NAME TEXT NOT NULL, COLUMNS TEXT NOT NULL, BODY TEXT NOT NULL)");
        if (exists()) {
            if (!ddl_.replace)
                Fail(4081, "trigger '" + ddl_.name + "' already exists", context());
            dropNative();
        }
        std::string names;
        for (const Column& column : columns)
            names += (names.empty() ? "" : ",") + column.name;
        run("INSERT OR REPLACE INTO " + QuotedName(kTriggerTable) +
                " (NAME, TABLE_NAME, COLUMNS, BODY) VALUES (?1, ?2, ?3, ?4)",
            {ddl_.name, ddl_.table, names, ddl_.body});
        for (const TriggerEvent* event : ddl_.events) {
            std::string args = StringLiteral(ddl_.name) + ", '" + event->letter + "'";
            for (const char* row : {"OLD", "NEW"})
                if ((row[0] == 'O' && event->oldRow) || (row[0] == 'N' && event->newRow))
                    for (const Column& column : columns)
                        args += std::string(", ") + row + "." + QuotedName(column.name);
            exec("CREATE TRIGGER " + QuotedName(ddl_.name + "$" + event->letter) +
                 (ddl_.before ? " BEFORE " : " AFTER ") + event->word + " ON " + QuotedName(ddl_.table) +
                 " FOR EACH ROW BEGIN SELECT " + kFireFunction + "(" + args + "); END");
        }
    }

    void drop() {
        if (!exists())
            Fail(4080, "trigger '" + ddl_.name + "' does not exist", context());
        dropNative();
        run("DELETE FROM " + QuotedName(kTriggerTable) + " WHERE NAME = ?1", {ddl_.name});
    }

    void dropNative() {
        for (const TriggerEvent& event : kTriggerEvents)
            exec("DROP TRIGGER IF EXISTS " + QuotedName(ddl_.name + "$" + event.letter));
    }

    bool exists() {
        StmtPtr stmt =
            Prepare(db_, "SELECT 1 FROM " + QuotedName(kTriggerTable) + " WHERE NAME = ?1", {ddl_.name});
        return stmt && sqlite3_step(stmt.get()) == SQLITE_ROW; // no statement: no trigger was ever created
    }

    // Runs one statement of the catalogue with its text values bound.
    void run(const std::string& sql, const std::vector<std::string>& values) {
        StmtPtr stmt = Prepare(db_, sql, values);
        if (!stmt || sqlite3_step(stmt.get()) != SQLITE_DONE) {
            DatabaseError error =
                OracleErrorFor(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), "INSERT");
            error.addContext(context());
            throw error;
        }
    }

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            DatabaseError error =
                OracleErrorFor(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), "CREATE");
            error.addContext(context());
            throw error;
        }
    }

    sqlite3* db_;
    TriggerDdl ddl_;
};

// What ORA_FIRE_TRIGGER keeps per connection: the runner, and each trigger's columns.
struct Firing {
    plsql::PlsqlHost* host;
    struct Compiled {
        std::string source; // the catalogue's BODY it was made from
        std::vector<Column> columns;
    };
    std::map<std::string, Compiled> triggers;
};

const Firing::Compiled& CompiledTrigger(sqlite3* db, Firing& firing, const std::string& name) {
    StmtPtr stmt =
        Prepare(db, "SELECT TABLE_NAME, COLUMNS, BODY FROM " + QuotedName(kTriggerTable) + " WHERE NAME = ?1",
                {name});
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW)
        Fail(4098, "trigger '" + name + "' is invalid and failed re-validation");
    const auto text = [&](int i) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), i)));
    };
    const std::string source = text(2);
    auto& compiled = firing.triggers[name];
    if (compiled.source != source) {
        const std::vector<Column> tableColumns = ColumnsOf(db, text(0));
        compiled.columns.clear();
        const std::string names = text(1);
        for (std::size_t from = 0; from <= names.size();) {
            const std::size_t comma = std::min(names.find(',', from), names.size());
            const std::string column = names.substr(from, comma - from);
            const auto found = std::find_if(tableColumns.begin(), tableColumns.end(),
                                            [&](const Column& c) { return c.name == column; });
            compiled.columns.push_back({column, found != tableColumns.end() && found->isDate});
            from = comma + 1;
        }
        compiled.source = source;
    }
    return compiled;
}

// ORA_FIRE_TRIGGER(name, event, values...): the old row's values, then the new row's, as the event has them.
void FireTrigger(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto& firing = *static_cast<Firing*>(sqlite3_user_data(context));
    try {
        const std::string name = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        const TriggerEvent* event = TriggerEventOf(static_cast<char>(sqlite3_value_text(argv[1])[0]));
        const Firing::Compiled& trigger = CompiledTrigger(sqlite3_context_db_handle(context), firing, name);
        const std::size_t n = trigger.columns.size();
        if (!event || argc != static_cast<int>(2 + n * ((event->oldRow ? 1 : 0) + (event->newRow ? 1 : 0))))
            Fail(4098, "trigger '" + name + "' is invalid and failed re-validation");
        plsql::BindValues binds;
        int next = 2;
        for (const char* row : {"OLD", "NEW"}) {
            const bool present = row[0] == 'O' ? event->oldRow : event->newRow;
            for (std::size_t c = 0; c < n; ++c)
                binds.emplace_back(std::string(row) + "." + trigger.columns[c].name,
                                   present ? ora::VariantOfValue(argv[next++], trigger.columns[c].isDate)
                                           : core::Variant::Null());
        }
        plsql::RunNestedBlock(*firing.host, trigger.source, binds);
        sqlite3_result_null(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

} // namespace

std::unique_ptr<DriverStatement> PrepareTriggerStatement(sqlite3* db, std::string_view text,
                                                         const std::string& schema) {
    std::string context = "SQL: " + std::string(text);
    std::optional<TriggerDdl> ddl = ParseTriggerDdl(text, schema, context);
    if (!ddl)
        Fail(900, "invalid SQL statement", context);
    return std::make_unique<TriggerStatement>(db, std::move(*ddl), std::move(context));
}

void RegisterTriggerFunction(sqlite3* db, plsql::PlsqlHost& host) {
    // SQLite owns the state from here on and deletes it with the connection (or at once when it refuses).
    auto firing = std::make_unique<Firing>(Firing{&host, {}});
    if (sqlite3_create_function_v2(db, kFireFunction, -1, SQLITE_UTF8, firing.release(), &FireTrigger,
                                   nullptr, nullptr,
                                   [](void* data) { delete static_cast<Firing*>(data); }) != SQLITE_OK)
        throw DatabaseError(std::string("Cannot register ") + kFireFunction + ": " + sqlite3_errmsg(db));
}

} // namespace vorta::db::sqlite
