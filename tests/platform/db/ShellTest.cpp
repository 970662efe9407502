#include "DbFixture.h"
#include "ResultFormat.h"
#include "platform/core/Files.h"
#include "platform/db/DatabaseError.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace vorta::sql {
namespace {

using ::testing::HasSubstr;

TEST(ResultFormat, PrintsValuesAsTheServerWritesThem) {
    EXPECT_EQ(FormatValue(core::Variant::Null()), "");
    EXPECT_EQ(FormatValue(core::Variant("a b\tc")), "a b\tc");
    EXPECT_EQ(FormatValue(core::Variant(0.5)), ".5");
    EXPECT_EQ(FormatValue(core::Variant(-0.5)), "-.5");
    EXPECT_EQ(FormatValue(core::Variant(10.0)), "10");
    EXPECT_EQ(FormatValue(core::Variant(std::int64_t{-42})), "-42");
    EXPECT_EQ(FormatValue(core::Variant(core::EncodeDateTime({2024, 3, 5}, {7, 8, 9}))),
              "2024-03-05 07:08:09");
}

TEST(ResultFormat, PrintsAFailureWithTheRestOfItsMessageAndItsReasonIndented) {
    EXPECT_EQ(FormatFailure(std::runtime_error("cannot read x")), "cannot read x\n");
    EXPECT_EQ(
        FormatFailure(db::OracleError(3001, "unimplemented feature",
                                      "PL/SQL on the server: EXECUTE IMMEDIATE\nSQL: CREATE PROCEDURE P "
                                      "IS\nBEGIN NULL; END;\nPostgreSQL: CREATE FUNCTION p()")),
        "ORA-03001: unimplemented feature\n  PL/SQL on the server: EXECUTE IMMEDIATE\n");
    db::DatabaseError nested(
        "ORA-06550: line 1, column 7:\nPLS-00363: expression '1' cannot be used as an assignment target",
        6550);
    nested.addContext("SQL: BEGIN p(1); END;");
    EXPECT_EQ(
        FormatFailure(nested),
        "ORA-06550: line 1, column 7:\n  PLS-00363: expression '1' cannot be used as an assignment target\n");
}

struct ShellRun {
    int exitCode;
    std::string out, err;
};

class Shell : public ::testing::Test {
protected:
    void SetUp() override { dir_ = db::testing::MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the shell on the database with the script as a file argument, or on standard input.
    ShellRun Run(const std::string& script, bool fromStdin = false) {
        const auto scriptPath = dir_ / "script.sql";
        std::ofstream(scriptPath) << script;
        std::string command = std::string("'") + VORTA_SQL_PATH + "' '" + (dir_ / "new.db").string() + "' ";
        command += fromStdin ? "< '" + scriptPath.string() + "'" : "'" + scriptPath.string() + "'";
        command += " > '" + (dir_ / "out").string() + "' 2> '" + (dir_ / "err").string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, core::ReadFile(dir_ / "out"),
                core::ReadFile(dir_ / "err")};
    }

    std::filesystem::path dir_;
};

TEST_F(Shell, PrintsQueriesReportsFailuresOnStderrAndGoesOn) {
    auto run = Run("-- a new database\n"
                   "CREATE TABLE T (ID NUMBER(9), NOME VARCHAR2(20), VALOR NUMBER(10,2), DATA DATE);\n"
                   "INSERT INTO T VALUES (1, 'a;b', 0.5,\n"
                   "  TO_DATE('2024-03-15 10:30:00', 'YYYY-MM-DD HH24:MI:SS'));\n"
                   "INSERT INTO T VALUES (2, NULL, -12.25, NULL);\n"
                   "SELECT * FROM NAO_EXISTE;\n"
                   "SELECT ID, NOME, VALOR, DATA FROM T ORDER BY ID;\n"
                   "COMMIT;\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "ID\tNOME\tVALOR\tDATA\n"
                       "1\ta;b\t.5\t2024-03-15 10:30:00\n"
                       "2\t\t-12.25\t\n");
    EXPECT_THAT(run.err, HasSubstr("ORA-00942"));

    auto again = Run("SELECT COUNT(*) N FROM T;\nSELECT ID FROM T WHERE ID > 5;\n", true);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "N\n2\nID\n");
    EXPECT_EQ(again.err, "");
}

} // namespace
} // namespace vorta::sql
