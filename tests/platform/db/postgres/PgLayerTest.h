#pragma once

// Tests of the access layer on the tests' PostgreSQL server: a database of the test's own and connections to
// it under aliases, with short ways to run a statement and read a value or an error.

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/PgTestServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorta::testing {

using NamedValues = std::vector<std::pair<std::string, core::Variant>>;

class PgLayerTest : public ::testing::Test {
protected:
    db::Database& Open(const std::string& alias, const std::string& user = "CONFERENTE") {
        auto database = std::make_unique<db::Database>(alias, "PostgreSQL");
        for (const auto& [name, value] : server_.Params(user))
            database->Params().Add(name + "=" + value);
        database->Open();
        databases_.push_back(std::move(database));
        return *databases_.back();
    }

    void Execute(const std::string& sql, const NamedValues& values = {},
                 const std::string& alias = "PG_TESTE") {
        db::Query query(alias);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.ExecSQL();
    }

    // The first value of the first row.
    core::Variant Scalar(const std::string& sql, const NamedValues& values = {},
                         const std::string& alias = "PG_TESTE") {
        db::Query query(alias);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.Open();
        return query.Eof() ? core::Variant::Null() : query.Fields(0).Value();
    }

    // The error a statement raises; fails the test when it raises none.
    db::DatabaseError Failure(const std::string& sql, const std::string& alias = "PG_TESTE") {
        return Failure(sql, {}, alias);
    }

    // The error a statement raises; fails the test when it raises none.
    db::DatabaseError Failure(const std::string& sql, const NamedValues& values,
                              const std::string& alias = "PG_TESTE") {
        try {
            if (sql.starts_with("SELECT"))
                Scalar(sql, values, alias);
            else
                Execute(sql, values, alias);
        } catch (const db::DatabaseError& error) {
            return error;
        }
        ADD_FAILURE() << "no error from: " << sql;
        return db::DatabaseError("");
    }

    PgTestDatabase server_;
    std::vector<std::unique_ptr<db::Database>> databases_;
};

} // namespace vorta::testing
