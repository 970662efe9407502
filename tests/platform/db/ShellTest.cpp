#include "DbFixture.h"
#include "ResultFormat.h"
#include "ScriptReader.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/wait.h>

namespace vorta::sql {
namespace {

using ::testing::HasSubstr;

struct SplitCase {
    const char* name;
    const char* script;
    std::vector<std::string> statements;
};

class ScriptSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptSplitting, CutsStatementsAsTheCommandLineToolsDo) {
    EXPECT_EQ(SplitScript(GetParam().script), GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptSplitting,
    ::testing::Values(
        SplitCase{"semicolons",
                  "select 1 from dual; select 2 from dual;\n",
                  {"select 1 from dual", "select 2 from dual"}},
        SplitCase{"semicolonInStringOrComment",
                  "insert into t values ('a;b'); -- x;y\nselect 1 from dual;",
                  {"insert into t values ('a;b')", "select 1 from dual"}},
        SplitCase{"statementOverLines", "select 1\n  from dual\n;", {"select 1\n  from dual"}},
        SplitCase{"blockUntilSlash",
                  "BEGIN\n  x := 1;\nEND;\n/\nselect 1 from dual;",
                  {"BEGIN\n  x := 1;\nEND;", "select 1 from dual"}},
        SplitCase{"declareBlock",
                  "DECLARE\n v NUMBER;\nBEGIN\n v := 1;\nEND;\n/\n",
                  {"DECLARE\n v NUMBER;\nBEGIN\n v := 1;\nEND;"}},
        SplitCase{"packageBody",
                  "create or replace package body P as\n procedure a is begin null; end;\nend P;\n  /  \n",
                  {"create or replace package body P as\n procedure a is begin null; end;\nend P;"}},
        SplitCase{"createTableIsNoBlock",
                  "create table T (n number);\ncreate trigger X before insert on T\nbegin null; end;\n/",
                  {"create table T (n number)", "create trigger X before insert on T\nbegin null; end;"}},
        SplitCase{"slashEndsAStatementWithoutSemicolon", "select 1 from dual\n/\n", {"select 1 from dual"}},
        SplitCase{
            "slashInsideAnExpressionIsDivision", "select 4\n/ 2 from dual;", {"select 4\n/ 2 from dual"}},
        SplitCase{"onlyComments", "-- nada\n/* nada; */\n\n", {}},
        SplitCase{"leftoverAtTheEnd", "select 1 from dual", {"select 1 from dual"}},
        SplitCase{"windowsLineBreaks",
                  "select 1 from dual;\r\nselect 2\r\nfrom dual;\r\n",
                  {"select 1 from dual", "select 2\nfrom dual"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line used to re-scan everything read so far: a statement of 32,000 lines took minutes to split.
TEST(ScriptSplittingSize, LongStatementsAndLongScriptsSplitInOnePass) {
    std::string statement = "select 0";
    for (int line = 1; line < 32000; ++line)
        statement += "\n + " + std::to_string(line);
    statement += " from dual";
    std::string block = "BEGIN\n";
    for (int line = 0; line < 32000; ++line)
        block += "  x := " + std::to_string(line) + ";\n";
    block += "END;";
    const auto statements = SplitScript(statement + ";\n" + block + "\n/\nselect 1 from dual;");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], statement);
    EXPECT_EQ(statements[1], block);
    EXPECT_EQ(statements[2], "select 1 from dual");
}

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

struct ShellRun {
    int exitCode;
    std::string out, err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir_ / "out"), readFile(dir_ / "err")};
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
