#pragma once

// A fresh suite database file (schema and program units, no demo rows) in a folder of its own, and
// connections to it through the access layer under aliases of a session of the test's own.

#include "Mkdb.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vorta::testing {

using Row = std::vector<core::Variant>;
using NamedValues = std::vector<std::pair<std::string, core::Variant>>;

class SuiteFile : public ::testing::Test {
protected:
    // The password the fixture's databases give the suite's role.
    static constexpr const char* kRolePassword = "Senha2024Teste";

    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        folder_ = std::filesystem::temp_directory_path() /
                  ("vorta-units-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        mkdb::BuildOptions options;
        options.database = file();
        options.withData = false;
        options.rolePassword = RolePasswordOfFile();
        mkdb::BuildDatabase(options);
        Connect("DATA_BASE", "CONFERENTE");
    }

    void TearDown() override {
        databases_.clear();
        std::filesystem::remove_all(folder_);
    }

    // The role password the file is built with; empty builds a file without the role.
    virtual std::string RolePasswordOfFile() const { return kRolePassword; }

    std::filesystem::path file() const { return folder_ / "suite.db"; }

    // Opens a connection of its own as the given database user under the alias.
    db::Database& Connect(const std::string& alias, const std::string& user) {
        auto database = std::make_unique<db::Database>(alias, "SQLITE", session_);
        database->Params().Add("PATH=" + file().string());
        database->Params().Add("USER NAME=" + user);
        database->Open();
        databases_.push_back(std::move(database));
        return *databases_.back();
    }

    void Execute(const std::string& sql, const NamedValues& values = {},
                 const std::string& alias = "DATA_BASE") {
        db::Query query(alias, session_);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.ExecSQL();
    }

    std::vector<Row> Rows(const std::string& sql, const NamedValues& values = {},
                          const std::string& alias = "DATA_BASE") {
        db::Query query(alias, session_);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.Open();
        std::vector<Row> rows;
        for (query.First(); !query.Eof(); query.Next()) {
            rows.emplace_back();
            for (std::size_t c = 0; c < query.FieldCount(); ++c)
                rows.back().push_back(query.Fields(c).Value());
        }
        return rows;
    }

    core::Variant Scalar(const std::string& sql, const NamedValues& values = {},
                         const std::string& alias = "DATA_BASE") {
        const auto rows = Rows(sql, values, alias);
        return rows.empty() || rows[0].empty() ? core::Variant::Null() : rows[0][0];
    }

    db::Session& session() { return session_; }
    // The connection of the alias DATA_BASE, as the user CONFERENTE.
    db::Database& database() { return *databases_.front(); }

private:
    std::filesystem::path folder_;
    db::Session session_{"units-test"};
    std::vector<std::unique_ptr<db::Database>> databases_;
};

} // namespace vorta::testing
