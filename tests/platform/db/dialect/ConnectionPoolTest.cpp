// The pool of connections on every engine: a connection lent again is as a newly opened one would be, one
// that no longer serves its database is replaced, and borrowers at the same time never share one.

#include "platform/db/ConnectionPool.h"

#include "DialectSuite.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/PgTestServer.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <latch>
#include <set>
#include <thread>

namespace vorta::db::dialect {
namespace {

using core::Variant;

class Pool : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        fresh_ = GetParam().freshDatabase(folder_.path());
        for (const auto& [name, value] : fresh_.params)
            model_.Params().Add(name + "=" + value);
        model_.Open();
    }

    // A database of a job: its own session, its connection borrowed from the pool like the model's.
    struct Job {
        Job(Pool& test, const std::string& name)
            : session(name), database("JOB", test.GetParam().driver, session) {
            database.OpenLike(test.model_, test.pool_);
        }
        void Run(const std::string& sql) {
            Query query("JOB", session);
            query.SQL().SetText(sql);
            query.ExecSQL();
        }
        Variant Value(const std::string& sql) {
            Query query("JOB", session);
            query.SQL().SetText(sql);
            query.Open();
            return query.Fields(0).Value();
        }
        std::uint64_t ConnectionId() const { return database.Handle()->Id(); }

        Session session;
        Database database;
    };

    void RunOnModel(const std::string& sql) {
        Query query("POOL_MODEL");
        query.SQL().SetText(sql);
        query.ExecSQL();
    }

    testing::TempFolder folder_{"vorta-pool"};
    FreshDatabase fresh_;
    Database model_{"POOL_MODEL", GetParam().driver};
    ConnectionPool pool_{2};
};

// What a session shows of its state: a fresh connection's answers are the ones a reused connection must give.
constexpr const char* kState =
    "SELECT (SELECT COUNT(*) FROM VORTA.LINHA) || '/' || (SELECT COUNT(*) FROM "
    "VORTA.TEMPORARIA) || '/' || VORTA.PKG_ESTADO.VALOR || '/' || TO_CHAR(2.5) ESTADO "
    "FROM DUAL";

TEST_P(Pool, AConnectionLentAgainCarriesNothingOfTheJobBefore) {
    for (const char* sql :
         {"CREATE TABLE VORTA.LINHA (X NUMBER)",
          "CREATE GLOBAL TEMPORARY TABLE VORTA.TEMPORARIA (X NUMBER) ON COMMIT PRESERVE ROWS",
          "CREATE OR REPLACE PACKAGE VORTA.PKG_ESTADO IS V NUMBER := 1; FUNCTION VALOR RETURN NUMBER; END;",
          "CREATE OR REPLACE PACKAGE BODY VORTA.PKG_ESTADO IS FUNCTION VALOR RETURN NUMBER IS BEGIN RETURN "
          "V; "
          "END; END;"})
        RunOnModel(sql);

    std::uint64_t used = 0;
    Variant fresh;
    {
        Job job(*this, "job-1");
        used = job.ConnectionId();
        fresh = job.Value(kState);
        EXPECT_EQ(fresh.toString().substr(0, 6), "0/0/1/");
        job.Run("INSERT INTO VORTA.TEMPORARIA (X) VALUES (1)");
        job.Run("BEGIN VORTA.PKG_ESTADO.V := 2; END;");
        job.Run("ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'");
        job.database.StartTransaction();
        job.Run("INSERT INTO VORTA.LINHA (X) VALUES (1)");
        EXPECT_NE(job.Value(kState).toString(), fresh.toString()) << "the job changed nothing";
    }
    EXPECT_EQ(pool_.IdleCount(), 1u);

    Job next(*this, "job-2");
    EXPECT_EQ(next.ConnectionId(), used) << "the idle connection was not lent again";
    EXPECT_FALSE(next.database.InTransaction());
    EXPECT_EQ(next.Value(kState).toString(), fresh.toString());
    EXPECT_EQ(pool_.IdleCount(), 0u);
}

TEST_P(Pool, ResettingTheConnectionItselfRollsBackItsOpenTransaction) {
    auto connection = OpenConnection(GetParam().driver, fresh_.params);
    connection->prepare("CREATE TABLE VORTA.LINHA (X NUMBER)")->execute();
    connection->startTransaction();
    connection->prepare("INSERT INTO VORTA.LINHA (X) VALUES (1)")->execute();
    ASSERT_TRUE(connection->resetSession());
    EXPECT_FALSE(connection->inTransaction());
    auto count = connection->prepare("SELECT COUNT(*) FROM VORTA.LINHA");
    count->execute();
    ASSERT_TRUE(count->next());
    EXPECT_EQ(count->value(0).toInt(), 0);
}

// The server ends the idle connection's session; the embedded engine's file is replaced by another one.
TEST_P(Pool, AnIdleConnectionThatNoLongerServesItsDatabaseIsReplaced) {
    std::uint64_t used = 0;
    {
        Job job(*this, "job-1");
        used = job.ConnectionId();
    }
    ASSERT_EQ(pool_.IdleCount(), 1u);
    if (GetParam().server) {
        std::string name;
        for (const auto& [key, value] : fresh_.params)
            if (key == "DATABASE NAME")
                name = value;
        testing::PgAdminExecute("postgres", "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
                                            "WHERE datname = '" +
                                                name + "' AND pid <> pg_backend_pid()");
    } else {
        model_.Close();
        const std::filesystem::path file = fresh_.params.front().second;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
        auto other = OpenConnection(GetParam().driver, fresh_.params);
        other->prepare("CREATE TABLE VORTA.NOVA (X NUMBER)")->execute();
        model_.Open();
    }

    Job next(*this, "job-2");
    EXPECT_NE(next.ConnectionId(), used);
    EXPECT_EQ(next.Value("SELECT COUNT(*) FROM DUAL").toInt(), 1);
    if (!GetParam().server) {
        EXPECT_EQ(next.Value("SELECT COUNT(*) FROM VORTA.NOVA").toInt(), 0)
            << "the new file is not the one served";
    }
}

TEST_P(Pool, BorrowersAtTheSameTimeNeverShareAConnectionAndAFewWaitAfterwards) {
    constexpr int kJobs = 4;
    std::latch allBorrowed(kJobs);
    std::vector<std::uint64_t> ids(kJobs);
    std::vector<std::thread> threads;
    for (int k = 0; k < kJobs; ++k)
        threads.emplace_back([&, k] {
            Job job(*this, "job-" + std::to_string(k));
            ids[static_cast<std::size_t>(k)] = job.ConnectionId();
            allBorrowed.arrive_and_wait();
            job.Run("BEGIN NULL; END;");
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), static_cast<std::size_t>(kJobs));
    EXPECT_EQ(pool_.IdleCount(), 2u) << "at most two were asked to wait";

    Job next(*this, "job-next");
    EXPECT_NE(std::find(ids.begin(), ids.end(), next.ConnectionId()), ids.end());
    pool_.Close();
    EXPECT_EQ(pool_.IdleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Engines, Pool, ::testing::ValuesIn(Engines()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vorta::db::dialect
