// Suite databases built by vorta-mkdb on a PostgreSQL server, read back as a station reads them.

#include "ConnectionRows.h"
#include "Mkdb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/postgres/SuiteDatabase.h"
#include "support/PgTestServer.h"
#include "support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace vorta::mkdb {
namespace {

namespace fs = std::filesystem;
using testing::PgAdminExecute;
using testing::TestPgServer;

// A database name of the test's own that does not exist yet: the build creates it, the test drops it.
class ServerBuild : public ::testing::Test {
protected:
    ServerBuild() {
        static std::atomic<int> count{0};
        name_ = "vorta_mkdb_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    }
    ~ServerBuild() override {
        try {
            PgAdminExecute("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    // The suite's scripts; `failingUnit`, when given, is the one unit script.
    fs::path Source(const std::string& failingUnit = {}) {
        const fs::path installed = InstalledScripts();
        for (const char* folder : {"schema", "postgres", "units"})
            if (folder != std::string("units") || failingUnit.empty())
                fs::copy(installed / folder, source_ / folder, fs::copy_options::recursive);
        if (!failingUnit.empty()) {
            fs::create_directories(source_ / "units");
            std::ofstream(source_ / "units" / "01_unit.sql") << failingUnit;
        }
        return source_.path();
    }

    // The build's target: the new database, reached as the server's administrator.
    db::DatabaseTarget Target() const {
        const testing::PgServerAddress& server = TestPgServer();
        db::DatabaseTarget target;
        target.driverName = "POSTGRESQL";
        target.params = {{"SERVER NAME", server.host + ":" + std::to_string(server.port)},
                         {"DATABASE NAME", name_},
                         {"USER NAME", "vorta_admin"},
                         {"PASSWORD", server.adminPassword}};
        target.description = name_;
        return target;
    }

    BuildOptions Options(const fs::path& source) const {
        BuildOptions options;
        options.server = Target();
        options.sourceDir = source;
        options.demo.seed = 11;
        options.demo.baseDate = core::EncodeDate(2024, 3, 5);
        options.demo.estacao = "ESTACAO-TESTE";
        return options;
    }

    // A station's connection: CONFERENTE, who owns nothing there.
    std::unique_ptr<db::DriverConnection> Station() const {
        const testing::PgServerAddress& server = TestPgServer();
        return db::OpenConnection("POSTGRESQL",
                                  {{"SERVER NAME", server.host + ":" + std::to_string(server.port)},
                                   {"DATABASE NAME", name_},
                                   {"USER NAME", "CONFERENTE"},
                                   {"PASSWORD", testing::kPgTestPassword}});
    }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    testing::TempFolder source_{"vorta-mkdb-source"};
};

TEST_F(ServerBuild, DemoDatabaseInANewServerDatabaseServesTheStations) {
    // CONFERENTE is made by the server's first test database.
    const testing::PgTestDatabase logins;
    const fs::path source = Source();
    const DemoSummary summary = BuildDatabase(Options(source));

    auto station = Station();
    EXPECT_TRUE(db::postgres::IsCompleteSuiteDatabase(*station));
    ASSERT_FALSE(summary.rows.empty());
    for (const auto& [table, rows] : summary.rows)
        EXPECT_EQ(Scalar(*station, "SELECT COUNT(*) FROM " + table).toInt64(), rows) << table;
    EXPECT_GT(Scalar(*station, "SELECT VORTA_MAT.SQ_CONFERENCIA_FISICA_OC.NEXTVAL FROM DUAL").toDouble(),
              Scalar(*station, "SELECT MAX(ID_CONFERENCIA_FISICA_OC) FROM VORTA_MAT.CONFERENCIA_FISICA_OC")
                  .toDouble());
    // The build vacuumed and analysed every table it made, rather than leave the lists' first plans and
    // index-only scans to the server's autovacuum.
    EXPECT_EQ(Scalar(*station,
                     "SELECT COUNT(*) FROM PG_CATALOG.PG_STAT_USER_TABLES WHERE SCHEMANAME LIKE 'vorta%'"
                     " AND (LAST_VACUUM IS NULL OR LAST_ANALYZE IS NULL)")
                  .toInt(),
              0);
    EXPECT_GT(
        Scalar(*station, "SELECT COUNT(*) FROM PG_CATALOG.PG_STAT_USER_TABLES WHERE SCHEMANAME = 'vorta_mat'")
            .toInt(),
        0);
    // Global temporary tables of the schema are each session's own; the units run in the server.
    EXPECT_EQ(Scalar(*station, "SELECT COUNT(*) FROM VORTA.VORTA_SESSION").toInt(), 0);
    const std::string wording =
        Scalar(*station, "SELECT MENSAGEM FROM VORTA.MENSAGEM_ERRO WHERE CODIGO_ERRO = 1").toString();
    ASSERT_FALSE(wording.empty());
    EXPECT_EQ(Scalar(*station, "SELECT VORTA.PKG_ERRO.MENSAGEM_ERRO('ORA-00001: unique constraint (VORTA.PK) "
                               "violated') FROM DUAL")
                  .toString(),
              wording);

    // A database that holds a suite already is kept, unless it is to be replaced.
    EXPECT_THROW(BuildDatabase(Options(source)), std::runtime_error);
    BuildOptions replace = Options(source);
    replace.replace = true;
    replace.withData = false;
    BuildDatabase(replace);
    station = Station();
    EXPECT_TRUE(db::postgres::IsCompleteSuiteDatabase(*station));
    EXPECT_EQ(Scalar(*station, "SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA").toInt(), 0);
}

TEST_F(ServerBuild, AFailedBuildLeavesNoSuiteBehind) {
    const testing::PgTestDatabase logins;
    try {
        BuildDatabase(
            Options(Source("CREATE TABLE VORTA.NOVA (N NUMBER);\nCREATE TABLE VORTA.NOVA (N NUMBER);\n")));
        ADD_FAILURE() << "the build did not fail";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.code(), 955);
        EXPECT_THAT(error.context(), ::testing::HasSubstr("01_unit.sql, statement 2"));
    }
    auto station = Station();
    EXPECT_FALSE(db::postgres::IsCompleteSuiteDatabase(*station));
    EXPECT_EQ(
        Scalar(*station, "SELECT COUNT(*) FROM PG_CATALOG.PG_NAMESPACE WHERE NSPNAME LIKE 'vorta%'").toInt(),
        0);
}

// With the suite's role, its objects are the role's: a station works on them once the role statement gave its
// password.
TEST_F(ServerBuild, TheSuitesRoleHoldsThePrivileges) {
    const testing::PgTestDatabase logins;
    BuildOptions options = Options(Source());
    options.withData = false;
    options.rolePassword = "Papel da Suite 1";
    BuildDatabase(options);
    PgAdminExecute(name(), "GRANT vorta_user TO conferente");

    auto station = Station();
    try {
        Scalar(*station, "SELECT COUNT(*) FROM VORTA_MAT.FORNECEDOR");
        ADD_FAILURE() << "read without the role";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.code(), 1031);
    }
    station->prepare("SET ROLE VORTA_USER IDENTIFIED BY \"Papel da Suite 1\"")->execute();
    EXPECT_EQ(Scalar(*station, "SELECT COUNT(*) FROM VORTA_MAT.FORNECEDOR").toInt(), 0);
}

} // namespace
} // namespace vorta::mkdb
