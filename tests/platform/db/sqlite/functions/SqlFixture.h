#pragma once

#include "platform/db/sqlite/functions/OracleFunctions.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <sqlite3.h>
#include <string>

namespace vorta::db::sqlite::testing {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DatabasePtr = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

inline DatabasePtr OpenMemoryDatabase() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open(":memory:", &raw);
    DatabasePtr db(raw);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("cannot open an in-memory database");
    }
    RegisterOracleFunctions(db.get());
    return db;
}

// What the first column of the first row came back as.
struct Outcome {
    std::optional<std::string> text; // nullopt for NULL
    int type = SQLITE_NULL;
    unsigned int subtype = 0;
    std::string error; // the engine's message when the statement failed
};

inline Outcome RunSql(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    Outcome outcome;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        outcome.error = sqlite3_errmsg(db);
        return outcome;
    }
    StatementPtr statement(raw);
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        outcome.type = sqlite3_column_type(raw, 0);
        outcome.subtype = sqlite3_value_subtype(sqlite3_column_value(raw, 0));
        if (outcome.type != SQLITE_NULL) {
            outcome.text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        }
    } else if (rc != SQLITE_DONE) {
        outcome.error = sqlite3_errmsg(db);
    }
    return outcome;
}

class SqlFixture : public ::testing::Test {
protected:
    // The first column as text; fails the test when the statement fails.
    std::optional<std::string> Value(const std::string& sql) {
        const Outcome outcome = RunSql(db_.get(), sql);
        EXPECT_EQ(outcome.error, "") << sql;
        return outcome.text;
    }
    std::string Error(const std::string& sql) { return RunSql(db_.get(), sql).error; }
    void Execute(const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &message);
        const std::string text = message != nullptr ? message : "";
        sqlite3_free(message);
        ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << text;
    }

    DatabasePtr db_ = OpenMemoryDatabase();
};

// One row of a table of cases: an expression and the text it must give (nullopt: NULL).
struct ValueCase {
    const char* name;
    const char* expression;
    std::optional<std::string> expected;
};

// An expression and the exact message it must fail with.
struct ErrorCase {
    const char* name;
    const char* expression;
    const char* message;
};

inline std::ostream& operator<<(std::ostream& out, const ValueCase& c) {
    return out << c.expression;
}
inline std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << c.expression;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class ValueTable : public SqlFixture, public ::testing::WithParamInterface<ValueCase> {};
class ErrorTable : public SqlFixture, public ::testing::WithParamInterface<ErrorCase> {};

} // namespace vorta::db::sqlite::testing
