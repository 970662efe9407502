// Statements written to hurt: hidden text after a NUL, nesting deep enough to exhaust the stack, recursion
// that never ends, results too large to build, passwords that must not reach an error's details.

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/plsql/Interpreter.h"

#include <gtest/gtest.h>
#include <string>

namespace vorta::db::sqlite {
namespace {

using namespace std::string_literals;

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        Run("CREATE TABLE T (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20))");
        for (int id = 1; id <= 6; ++id)
            Run("INSERT INTO T VALUES (" + std::to_string(id) + ", 'N" + std::to_string(id) + "')");
    }

    void Run(std::string_view sql) {
        auto statement = db_->prepare(sql);
        statement->execute();
        while (statement->next()) {
        }
    }

    // The error the statement ends in; fails the test when it runs.
    DatabaseError Failure(std::string_view sql) {
        try {
            Run(sql);
        } catch (const DatabaseError& error) {
            return error;
        }
        ADD_FAILURE() << "ran: " << sql.substr(0, 200);
        return DatabaseError("");
    }

    long long Count(std::string_view sql = "SELECT COUNT(*) FROM T") {
        auto statement = db_->prepare(sql);
        statement->execute();
        EXPECT_TRUE(statement->next());
        return statement->value(0).toInt64();
    }

    std::unique_ptr<DriverConnection> db_ =
        OpenConnection("SQLITE", {{"PATH", ":memory:"}, {"USER NAME", "CONFERENTE"}});
};

TEST_F(HostileInput, TextHiddenBehindANulByteIsRefusedAndChangesNothing) {
    for (const std::string& sql :
         {"DELETE FROM T /* \0 */ WHERE ID = 5"s, "UPDATE T SET NOME = 'X' -- \0\n WHERE ID = 5"s,
          "SELECT 1 FROM DUAL\0"s}) {
        const auto error = Failure(sql);
        EXPECT_STREQ(error.what(), "ORA-00911: invalid character");
    }
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM T WHERE NOME = 'X'"), 0);
}

struct DeepCase {
    const char* name;
    std::string text;
    const char* message; // part of the error's text
};

constexpr const char* kTooDeep =
    "PLS-00102: parser stack overflow because nesting is too deep (more than 255 levels)";

class DeepNesting : public HostileInput, public ::testing::WithParamInterface<DeepCase> {};

// Nesting that used to overflow the stack ends in an error naming the limit; nesting the engine itself cannot
// parse ends in Oracle's error for it.
TEST_P(DeepNesting, EndsInAnOracleErrorInsteadOfACrash) {
    const auto error = Failure(GetParam().text);
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
}

INSTANTIATE_TEST_SUITE_P(
    Statements, DeepNesting,
    ::testing::Values(
        DeepCase{"Parentheses", "SELECT " + Repeat("(", 6400) + "1" + Repeat(")", 6400) + " FROM DUAL",
                 "ORA-03095: expression level is too deep, maximum 255"},
        DeepCase{"FunctionCalls", "SELECT " + Repeat("ABS(", 6400) + "1" + Repeat(")", 6400) + " FROM DUAL",
                 "ORA-03095: expression level is too deep, maximum 255"},
        DeepCase{"Subqueries", "SELECT " + Repeat("(SELECT ", 6400) + "1" + Repeat(" FROM DUAL)", 6400),
                 "ORA-03095: expression level is too deep, maximum 255"},
        DeepCase{"WithinTheLimitButPastTheEngines",
                 "SELECT " + Repeat("(", 200) + "1" + Repeat(")", 200) + " FROM DUAL",
                 "ORA-03095: expression level is too deep"},
        DeepCase{"Blocks", Repeat("BEGIN ", 4700) + "NULL;" + Repeat(" END;", 4700), kTooDeep},
        DeepCase{"Ifs",
                 "BEGIN " + Repeat("IF 1 = 1 THEN ", 5500) + "NULL;" + Repeat(" END IF;", 5500) + " END;",
                 kTooDeep},
        DeepCase{"Loops", "BEGIN " + Repeat("LOOP ", 4900) + "EXIT;" + Repeat(" END LOOP;", 4900) + " END;",
                 kTooDeep},
        DeepCase{"CallsInAnExpression",
                 "DECLARE X NUMBER; BEGIN X := " + Repeat("NVL(", 6000) + "1" + Repeat(", 0)", 6000) +
                     "; END;",
                 kTooDeep},
        DeepCase{"NestedSubprograms",
                 "DECLARE " + Repeat("PROCEDURE P IS ", 3000) + "BEGIN NULL; END; BEGIN NULL; END;",
                 kTooDeep}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileInput, TriggerInsertingIntoItsOwnTableStopsAtTheRecursionLimitAndChangesNothing) {
    Run("CREATE TABLE VORTA.ECO (ID NUMBER(9))");
    Run("INSERT INTO VORTA.ECO VALUES (1)");
    Run("CREATE TRIGGER VORTA.ECO_I AFTER INSERT ON VORTA.ECO FOR EACH ROW BEGIN INSERT INTO VORTA.ECO "
        "VALUES "
        "(:NEW.ID + 1); END;");
    const auto error = Failure("INSERT INTO VORTA.ECO VALUES (2)");
    EXPECT_STREQ(error.what(), "ORA-00036: maximum number of recursive SQL levels (50) exceeded");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA.ECO"), 1);
}

TEST_F(HostileInput, ForLoopBoundsOutsideAPlsIntegerOverflow) {
    for (const char* bounds : {"9223372036854775807..9223372036854775807", "2147483648..2147483648",
                               "-2147483649..0", "1..1E30"}) {
        const auto error = Failure("BEGIN FOR I IN "s + bounds + " LOOP NULL; END LOOP; END;");
        EXPECT_STREQ(error.what(), "ORA-01426: numeric overflow") << bounds;
    }
    Run("CREATE TABLE L (N NUMBER(10))");
    Run("BEGIN FOR I IN 2147483646..2147483647 LOOP INSERT INTO L (N) VALUES (I); END LOOP; END;");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM L WHERE N > 2147483645"), 2);
}

TEST_F(HostileInput, NumbersTooLargeForAnIntegerVariableOverflow) {
    const auto error = Failure("DECLARE N INTEGER; BEGIN N := 1E30; END;");
    EXPECT_STREQ(error.what(), "ORA-01426: numeric overflow");
}

TEST_F(HostileInput, ReplaceRefusesAResultPastTheLengthLimitBeforeBuildingIt) {
    const auto error = Failure(
        "SELECT REPLACE(REPLACE(RPAD('a', 1000000, 'a'), 'a', RPAD('b', 2000, 'b')), 'b', 'cc') FROM DUAL");
    EXPECT_STREQ(error.what(), "ORA-01489: result of string concatenation is too long");
}

TEST_F(HostileInput, ExceptionNumbersOutsideOraclesRangeAreRefused) {
    for (const char* number : {"-2147483648", "-99999999999999999999", "-1000000", "0", "20001"}) {
        const auto error =
            Failure("DECLARE E EXCEPTION; PRAGMA EXCEPTION_INIT(E, "s + number + "); BEGIN NULL; END;");
        EXPECT_NE(std::string(error.what()).find("PLS-00701: illegal ORACLE error number"), std::string::npos)
            << error.what();
    }
    Run("DECLARE E EXCEPTION; PRAGMA EXCEPTION_INIT(E, -999999); BEGIN NULL; END;");
}

TEST_F(HostileInput, PasswordsNeverReachAnErrorsContext) {
    for (const char* sql : {"ALTER USER APP IDENTIFIED BY \"segredo1\"",
                            "ALTER USER APP IDENTIFIED BY segredo1 REPLACE segredo2"}) {
        const auto error = Failure(sql);
        EXPECT_EQ(error.context().find("segredo"), std::string::npos) << error.context();
        EXPECT_NE(error.context().find("IDENTIFIED BY ***"), std::string::npos) << error.context();
    }
}

TEST_F(HostileInput, TranslationsAndParsedBlocksOfEverNewTextsAreForgottenOldestFirst) {
    auto& sqlite = dynamic_cast<SqliteConnection&>(*db_);
    const auto text = [](int i) { return "SELECT " + std::to_string(i) + " FROM DUAL"; };
    const auto block = [](int i) { return "DECLARE X NUMBER; BEGIN X := " + std::to_string(i) + "; END;"; };
    const auto firstTranslation = sqlite.translate(text(0));
    const auto firstBlock = plsql::CompiledBlock(block(0));
    for (int i = 1; i <= 5000; ++i) {
        sqlite.translate(text(i));
        plsql::CompiledBlock(block(i));
    }
    EXPECT_NE(sqlite.translate(text(0)), firstTranslation) << "translated again: it had been forgotten";
    EXPECT_NE(plsql::CompiledBlock(block(0)), firstBlock);
    const auto recent = sqlite.translate(text(5000));
    EXPECT_EQ(sqlite.translate(text(5000)), recent);
    EXPECT_EQ(plsql::CompiledBlock(block(4999)), plsql::CompiledBlock(block(4999)));
}

} // namespace
} // namespace vorta::db::sqlite
