#pragma once

// A SQLite connection for the runner's tests that runs statements as written: the tests keep to SQL that
// Oracle and SQLite share, so the runner is tested without the dialect translator. Dotted calls of stored
// functions ("VORTA.F(x)") are renamed through the host's resolver, which is the one thing the translator
// adds for the runner.

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/plsql/SqliteHost.h"

#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vorta::db::sqlite::plsql::testing {

class RawStatement final : public DriverStatement {
public:
    RawStatement(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            throw DatabaseError(sqlite3_errmsg(db), sqlite3_errcode(db), "SQL: " + sql);
        }
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt_); ++i)
            names_.push_back(core::UpperCase(sqlite3_bind_parameter_name(stmt_, i) + 1));
        values_.resize(names_.size());
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i) {
            const char* declared = sqlite3_column_decltype(stmt_, i);
            const std::string type = declared ? core::UpperCase(declared) : "";
            FieldType t = FieldType::Unknown;
            if (type.find("CHAR") != std::string::npos || type == "TEXT")
                t = FieldType::String;
            else if (type == "INTEGER")
                t = FieldType::Integer;
            else if (type.find("NUMBER") != std::string::npos || type == "REAL")
                t = FieldType::Float;
            else if (type == "DATE")
                t = FieldType::DateTime;
            columns_.push_back({core::UpperCase(sqlite3_column_name(stmt_, i)), t});
        }
    }
    ~RawStatement() override { sqlite3_finalize(stmt_); }

    const std::vector<std::string>& parameterNames() const override { return names_; }
    void bind(std::size_t index, const core::Variant& value) override { values_.at(index) = value; }
    void execute() override {
        sqlite3_reset(stmt_);
        for (std::size_t i = 0; i < values_.size(); ++i) {
            const int n = static_cast<int>(i + 1);
            const auto& v = values_[i];
            if (v.isEmptyOrNull())
                sqlite3_bind_null(stmt_, n);
            else if (v.isInteger())
                sqlite3_bind_int64(stmt_, n, v.toInt64());
            else if (v.isNumeric() || v.type() == core::VarType::Date)
                sqlite3_bind_double(stmt_, n, v.toDouble());
            else
                sqlite3_bind_text(stmt_, n, v.toString().c_str(), -1, SQLITE_TRANSIENT);
        }
        pending_ = step();
        changes_ = sqlite3_changes(db_);
    }
    bool next() override {
        if (pending_) {
            pending_ = false;
            return true;
        }
        return !done_ && step();
    }
    std::size_t columnCount() const override { return columns_.size(); }
    const ColumnInfo& column(std::size_t index) const override { return columns_.at(index); }
    core::Variant value(std::size_t index) const override {
        const int i = static_cast<int>(index);
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            return core::Variant(static_cast<long long>(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT:
            return core::Variant(sqlite3_column_double(stmt_, i));
        case SQLITE_TEXT:
            return core::Variant(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i))));
        default:
            return core::Variant::Null();
        }
    }
    long long rowsAffected() const override { return changes_; }

private:
    bool step() {
        const int rc = sqlite3_step(stmt_);
        done_ = rc != SQLITE_ROW;
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE) {
            DatabaseError error(sqlite3_errmsg(db_), sqlite3_errcode(db_));
            sqlite3_reset(stmt_);
            throw error;
        }
        return false;
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::vector<std::string> names_;
    std::vector<core::Variant> values_;
    std::vector<ColumnInfo> columns_;
    bool pending_ = false;
    bool done_ = true;
    long long changes_ = 0;
};

// Renames "A.B(" and "A.B.C(" calls that the host resolves to stored functions.
inline std::string RenameStoredCalls(std::string_view sql, SqliteHost& host) {
    const auto tokens = TokenizeSql(sql);
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::size_t end = i;
        std::string name = tokens[i].folded();
        while (tokens[i].kind == TokenKind::Identifier && end + 2 < tokens.size() &&
               tokens[end + 1].isOperator(".") && tokens[end + 2].kind == TokenKind::Identifier) {
            name += "." + tokens[end + 2].folded();
            end += 2;
        }
        if (end > i && end + 1 < tokens.size() && tokens[end + 1].isOperator("(")) {
            if (auto registered = host.resolveRoutine(name)) {
                out += *registered;
                i = end;
                continue;
            }
        }
        out += tokens[i].text;
    }
    return out;
}

// One connection to a database file, with the runner on it.
class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file, const std::string& schema = "VORTA") {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw DatabaseError(sqlite3_errmsg(db_));
        sqlite3_busy_timeout(db_, 5000);
        host_ = std::make_unique<SqliteHost>(
            db_,
            [this](std::string_view text) {
                return std::make_unique<RawStatement>(db_, RenameStoredCalls(text, *host_));
            },
            schema);
        host_->registerStoredFunctions();
    }
    ~RawConnection() {
        host_.reset();
        sqlite3_close(db_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    SqliteHost& host() { return *host_; }
    sqlite3* db() { return db_; }

    void exec(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : "";
            sqlite3_free(message);
            throw DatabaseError(text);
        }
    }
    // The first column of the first row, as text ("" for NULL or no row).
    std::string scalar(const std::string& sql) {
        RawStatement s(db_, RenameStoredCalls(sql, *host_));
        s.execute();
        return s.next() && !s.value(0).isNull() ? s.value(0).toString() : std::string();
    }

private:
    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteHost> host_;
};

} // namespace vorta::db::sqlite::plsql::testing
