#pragma once

// A fresh suite database for each test: built as vorta-mkdb builds it (schema and program units, no demo
// rows) in a folder of the test's own, or in a database of the test's own on the tests' PostgreSQL server,
// and opened as the user CONFERENTE under the module's alias Data_Base of the default session. The statements
// sent while the test runs are traced, from whichever thread sends them (label jobs run on threads of their
// own); the test's own are left out.

#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"
#include "support/PgTestServer.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorta::testing {

using Row = std::vector<core::Variant>;
using NamedValues = std::vector<std::pair<std::string, core::Variant>>;

struct SentStatement {
    std::string text;
    db::ParamValues params;
};

class SuiteDatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The role password the file is built with; empty (the default) builds a file without the role.
    virtual std::string RolePasswordOfFile() const { return {}; }
    // True: the suite database is on the tests' PostgreSQL server instead of in a file.
    virtual bool OnServer() const { return false; }

    std::filesystem::path file() const { return *folder_ / "suite.db"; }
    const TempFolder& folder() const { return *folder_; }
    // The connection of the alias Data_Base.
    db::Database& database() { return *databases_.front(); }
    // Opens another connection to the file, as `user`, under `alias` of the default session.
    db::Database& Connect(const std::string& alias, const std::string& user);
    // Another station: a connection of its own to the file, as the user OUTRO; `sql` runs there and is
    // committed at once, out of the trace.
    void OtherStation(const std::string& sql);

    // The test's own statements, on the connection of `alias`, left out of the trace.
    void Execute(const std::string& sql, const NamedValues& values = {},
                 const std::string& alias = "Data_Base");
    std::vector<Row> Rows(const std::string& sql, const NamedValues& values = {},
                          const std::string& alias = "Data_Base");
    // The first value of the first row; Null when there is no row.
    core::Variant Scalar(const std::string& sql, const NamedValues& values = {},
                         const std::string& alias = "Data_Base");

    // Runs work of the test's own on the database, leaving its statements out of the trace.
    template <typename Work> auto Untraced(Work work) {
        struct Forget {
            SuiteDatabaseFixture& fixture;
            std::size_t size;
            ~Forget() { fixture.KeepSent(size); }
        } forget{*this, SentCount()};
        return work();
    }

    // The statements sent since the test began or since ClearSent, with their parameters. Read it once the
    // threads that send statements (label jobs) have ended.
    const std::vector<SentStatement>& sent() const { return sent_; }
    void ClearSent() { KeepSent(0); }

private:
    std::size_t SentCount() const;
    // Forgets what was sent after the first `count` statements.
    void KeepSent(std::size_t count);

    std::optional<TempFolder> folder_;
    std::optional<PgTestDatabase> server_;
    std::vector<std::unique_ptr<db::Database>> databases_;
    std::unique_ptr<db::ScopedStatementTrace> trace_;
    mutable std::mutex sentMutex_;
    std::vector<SentStatement> sent_;
    bool otherStation_ = false;
};

// The engines a suite database can be on.
enum class Engine { Sqlite, Postgres };

// The fixture `Fixture` with each of its tests run on each engine, named after it (".../Sqlite",
// ".../Postgres"): TEST_P and then VORTA_ON_EACH_ENGINE(Fixture).
template <class Fixture> class OnEachEngine : public Fixture, public ::testing::WithParamInterface<Engine> {
protected:
    bool OnServer() const override { return this->GetParam() == Engine::Postgres; }
};

std::string EngineName(const ::testing::TestParamInfo<Engine>& info);

} // namespace vorta::testing

#define VORTA_ON_EACH_ENGINE(fixture)                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Engines, fixture,                                                                                    \
        ::testing::Values(vorta::testing::Engine::Sqlite, vorta::testing::Engine::Postgres),                 \
        vorta::testing::EngineName)
