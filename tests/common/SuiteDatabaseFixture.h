#pragma once

// A fresh suite database (schema and program units, no demo rows) in a folder of its own, open under the
// module's alias Data_Base, and a trace of the statements sent while the test runs.

#include "Mkdb.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorta::testing {

struct SentStatement {
    std::string text;
    db::ParamValues params;
};

class SuiteDatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vorta-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        mkdb::BuildOptions options;
        options.database = folder_ / "suite.db";
        options.withData = false;
        mkdb::BuildDatabase(options);

        database_ = std::make_unique<db::Database>("Data_Base", "SQLITE");
        database_->Params().Add("PATH=" + options.database.string());
        database_->Params().Add("USER NAME=CONFERENTE");
        database_->Open();
        trace_ = std::make_unique<db::ScopedStatementTrace>([this](const db::TracedStatement& statement) {
            sent_.push_back({statement.text, statement.params});
        });
    }

    void TearDown() override {
        trace_.reset();
        otherStation_.reset();
        database_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Runs work of the test's own on the database, leaving its statements out of the trace.
    template <typename Work> auto Untraced(Work work) {
        const std::size_t before = sent_.size();
        struct Forget {
            std::vector<SentStatement>& sent;
            std::size_t size;
            ~Forget() { sent.resize(size); }
        } forget{sent_, before};
        return work();
    }
    void Execute(const std::string& text) {
        Untraced([&] {
            db::Query query("Data_Base");
            query.SQL().Add(text);
            query.ExecSQL();
        });
    }

    // Another station: a connection of its own to the same database file, as the user OUTRO; `sql` runs
    // there and is committed at once.
    void OtherStation(const std::string& sql) {
        Untraced([&] {
            if (!otherStation_) {
                otherStation_ = std::make_unique<db::Database>("Outra_Estacao", "SQLITE");
                otherStation_->Params().Add("PATH=" + database_->Params().Value("PATH"));
                otherStation_->Params().Add("USER NAME=OUTRO");
                otherStation_->Open();
            }
            db::Query query("Outra_Estacao");
            query.SQL().Add(sql);
            query.ExecSQL();
        });
    }

    db::Database& database() { return *database_; }
    const std::vector<SentStatement>& sent() const { return sent_; }
    void ClearSent() { sent_.clear(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<db::Database> database_;
    std::unique_ptr<db::Database> otherStation_;
    std::unique_ptr<db::ScopedStatementTrace> trace_;
    std::vector<SentStatement> sent_;
};

} // namespace vorta::testing
