#include "platform/db/SqlScript.h"

#include "platform/db/StatementClass.h"

#include <gtest/gtest.h>

namespace vorta::db {
namespace {

struct SplitCase {
    const char* name;
    const char* script;
    std::vector<std::string> statements;
};

class ScriptSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptSplitting, CutsStatementsAsTheCommandLineToolsDo) {
    EXPECT_EQ(SplitSqlScript(GetParam().script), GetParam().statements);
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
        SplitCase{"semicolonInQuotesAndComments",
                  "INSERT INTO A VALUES ('a;b') /* c;d */;\n-- e;f\n",
                  {"INSERT INTO A VALUES ('a;b') /* c;d */"}},
        SplitCase{"leadingCommentDropped",
                  "-- owners\n/* x */ CREATE USER V IDENTIFIED EXTERNALLY;",
                  {"CREATE USER V IDENTIFIED EXTERNALLY"}},
        SplitCase{"statementOverLines", "select 1\n  from dual\n;", {"select 1\n  from dual"}},
        SplitCase{"blockUntilSlash",
                  "BEGIN\n  x := 1 / 2;\nEND;\n/\nselect 1 from dual;",
                  {"BEGIN\n  x := 1 / 2;\nEND;", "select 1 from dual"}},
        SplitCase{"declareBlock",
                  "DECLARE\n v NUMBER;\nBEGIN\n v := 1;\nEND;\n/\n",
                  {"DECLARE\n v NUMBER;\nBEGIN\n v := 1;\nEND;"}},
        SplitCase{
            "labelledBlock", "<<outer>>\nBEGIN\n  NULL;\nEND;\n/\n", {"<<outer>>\nBEGIN\n  NULL;\nEND;"}},
        SplitCase{"packageBody",
                  "create or replace package body P as\n procedure a is begin null; end;\nend P;\n  /  \n",
                  {"create or replace package body P as\n procedure a is begin null; end;\nend P;"}},
        SplitCase{"editionableUnit",
                  "CREATE OR REPLACE EDITIONABLE FUNCTION F RETURN NUMBER IS\nBEGIN\n  RETURN 1;\nEND;\n/\n"
                  "CREATE OR REPLACE NONEDITIONABLE PROCEDURE P IS BEGIN NULL; END;\n/\n",
                  {"CREATE OR REPLACE EDITIONABLE FUNCTION F RETURN NUMBER IS\nBEGIN\n  RETURN 1;\nEND;",
                   "CREATE OR REPLACE NONEDITIONABLE PROCEDURE P IS BEGIN NULL; END;"}},
        SplitCase{"typeBody",
                  "CREATE TYPE BODY T AS MEMBER FUNCTION F RETURN NUMBER IS BEGIN RETURN 1; END; END;\n/\n",
                  {"CREATE TYPE BODY T AS MEMBER FUNCTION F RETURN NUMBER IS BEGIN RETURN 1; END; END;"}},
        SplitCase{"createTableIsNoBlock",
                  "create table T (n number);\ncreate trigger X before insert on T\nbegin null; end;\n/",
                  {"create table T (n number)", "create trigger X before insert on T\nbegin null; end;"}},
        SplitCase{"dropOfAUnitEndsAtSemicolon",
                  "DROP PACKAGE BODY P;\nDROP TRIGGER X;\nselect 1 from dual;",
                  {"DROP PACKAGE BODY P", "DROP TRIGGER X", "select 1 from dual"}},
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
    const auto statements = SplitSqlScript(statement + ";\n" + block + "\n/\nselect 1 from dual;");
    ASSERT_EQ(statements.size(), 3u);
    EXPECT_EQ(statements[0], statement);
    EXPECT_EQ(statements[1], block);
    EXPECT_EQ(statements[2], "select 1 from dual");
}

struct ClassCase {
    const char* name;
    const char* text;
    StatementKind kind;
    bool plsqlSource = false;
    const char* owner = "";
    const char* unitName = "";
};

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, TellsWhatAStatementIsFromItsFirstWords) {
    const ClassCase& c = GetParam();
    const StatementClass got = ClassifyStatement(c.text);
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.isPlsqlSource(), c.plsqlSource);
    EXPECT_EQ(got.owner, c.owner);
    EXPECT_EQ(got.name, c.unitName);
}

using K = StatementKind;
INSTANTIATE_TEST_SUITE_P(
    Statements, Classification,
    ::testing::Values(
        ClassCase{"empty", " -- nothing\n/* at all */ ", K::None},
        ClassCase{"select", "/*PRG# 0000*/ select 1 from dual", K::Query},
        ClassCase{"with", "WITH x AS (SELECT 1 n FROM dual) SELECT n FROM x", K::Query},
        ClassCase{"parenthesisedQuery", "(select 1 from dual) union (select 2 from dual)", K::Query},
        ClassCase{"merge", "MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v",
                  K::Dml},
        ClassCase{"deleteWithoutFrom", "delete vorta.clausula_in where chave = :c", K::Dml},
        ClassCase{"anonymousBlock", "begin null; end;", K::Block, true},
        ClassCase{"declareBlock", "DECLARE v NUMBER; BEGIN NULL; END;", K::Block, true},
        ClassCase{"labelledBlock", "<<l>> BEGIN NULL; END;", K::Block, true},
        ClassCase{"procedure", "CREATE PROCEDURE vorta.p IS BEGIN NULL; END;", K::Unit, true, "VORTA", "P"},
        ClassCase{"editionableFunction",
                  "create or replace editionable function f return number is begin return 1; end;", K::Unit,
                  true, "", "F"},
        ClassCase{"packageBody", "CREATE OR REPLACE NONEDITIONABLE PACKAGE BODY \"Pkg\" AS END;", K::Unit,
                  true, "", "Pkg"},
        ClassCase{"dropPackage", "DROP PACKAGE VORTA.PKG_VORTA", K::Unit, false, "VORTA", "PKG_VORTA"},
        ClassCase{"trigger",
                  "CREATE OR REPLACE TRIGGER t_bi BEFORE INSERT ON t FOR EACH ROW BEGIN NULL; END;",
                  K::Trigger, true, "", "T_BI"},
        ClassCase{"dropTrigger", "drop trigger vorta_pec.t_bi", K::Trigger, false, "VORTA_PEC", "T_BI"},
        ClassCase{"createRole", "CREATE ROLE VORTA_USER IDENTIFIED BY x", K::Role},
        ClassCase{"setRole", "set role vorta_user identified by \"x\"", K::Role},
        ClassCase{"alterRole", "ALTER ROLE VORTA_USER IDENTIFIED BY y", K::Role},
        ClassCase{"createTable", "CREATE GLOBAL TEMPORARY TABLE t (n NUMBER) ON COMMIT DELETE ROWS", K::Ddl},
        ClassCase{"createView", "CREATE OR REPLACE FORCE VIEW v AS SELECT 1 n FROM dual", K::Ddl},
        ClassCase{"alterSession", "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'", K::Ddl},
        ClassCase{"dropTable", "DROP TABLE t PURGE", K::Ddl},
        ClassCase{"savepoint", "SAVEPOINT antes", K::Transaction},
        ClassCase{"rollbackTo", "ROLLBACK TO SAVEPOINT antes", K::Transaction},
        ClassCase{"notAStatement", "EXPLAIN PLAN FOR SELECT 1 FROM dual", K::Unknown}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorta::db
