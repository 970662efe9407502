// Inputs found by fuzzing the dialect (tests/fuzz) and by probing it by hand, run the way the fuzz target
// runs them: every stage that refuses one must say so with an ORA- code, and the run ends in the error shown.

#include "DialectProbe.h"

#include <gtest/gtest.h>
#include <string>

namespace vorta::fuzz {
namespace {

using namespace std::string_literals;

std::string Repeat(std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

std::string List(std::string_view item, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? ", " : "") + std::string(item);
    return out;
}

struct Found {
    const char* name;
    std::string input;
    const char* run; // the start of the run's error
};

class FoundInputs : public ::testing::TestWithParam<Found> {};

TEST_P(FoundInputs, EndInAnOracleError) {
    const auto failures = ProbeDialect(GetParam().input);
    bool ran = false;
    for (const auto& failure : failures) {
        EXPECT_EQ(failure.message.rfind("ORA-", 0), 0u) << failure.stage << ": " << failure.message;
        if (std::string_view(failure.stage) == "run") {
            ran = true;
            EXPECT_EQ(failure.message.rfind(GetParam().run, 0), 0u) << failure.message;
        }
    }
    EXPECT_TRUE(ran) << "the run was expected to fail";
}

INSTANTIATE_TEST_SUITE_P(
    Regressions, FoundInputs,
    ::testing::Values(
        Found{"ColumnReferencingTwoColumns", "CREATE TABLE X (A NUMBER REFERENCES T (ID, NOME))",
              "ORA-02256: number of referencing columns must match referenced columns"},
        Found{"NulInAComment", "DELETE FROM T /* \0 */ WHERE ID = 5"s, "ORA-00911: invalid character"},
        Found{"ParenthesesPastTheEnginesParser",
              "SELECT " + Repeat("(", 120) + "1" + Repeat(")", 120) + " FROM DUAL",
              "ORA-03095: expression level is too deep"},
        Found{"ParenthesesPastTheLimit",
              "SELECT " + Repeat("(", 6400) + "1" + Repeat(")", 6400) + " FROM DUAL",
              "ORA-03095: expression level is too deep, maximum 255"},
        Found{"TooManyColumns", "SELECT " + List("1", 2001) + " FROM DUAL",
              "ORA-01792: maximum number of columns in a table or view is 1000"},
        Found{"TooManyArguments", "SELECT GREATEST(" + List("1", 1001) + ") FROM DUAL",
              "ORA-00939: too many arguments for function"},
        Found{"SubqueryOfTwoColumns", "SELECT ID FROM T WHERE ID IN (SELECT ID, NOME FROM T)",
              "ORA-00913: too many values"},
        Found{"NotEnoughValues", "INSERT INTO T VALUES (3, 'TRES')", "ORA-00947: not enough values"},
        Found{"TooManyValues", "INSERT INTO T VALUES (3, 'TRES', NULL, 4)", "ORA-00913: too many values"},
        Found{"SumPastTheIntegers",
              "SELECT SUM(X) FROM (SELECT 9223372036854775807 X FROM DUAL UNION ALL SELECT 1 FROM DUAL)",
              "ORA-01426: numeric overflow"},
        Found{"RecursionWithoutEnd",
              "WITH R (N) AS (SELECT 1 FROM DUAL UNION ALL SELECT N + 1 FROM R) SELECT COUNT(*) FROM R",
              "ORA-01013: user requested cancel of current operation"},
        Found{"UnknownCollation", "SELECT NOME FROM T ORDER BY NOME COLLATE NADA",
              "ORA-00600: internal error code, arguments: [sqlite]"},
        Found{"ExceptionNumberPastAnInt",
              "DECLARE E EXCEPTION; PRAGMA EXCEPTION_INIT(E, -2147483648); BEGIN NULL; END;",
              "ORA-06550: line 1, column 48:\nPLS-00701: illegal ORACLE error number -2147483648"},
        Found{"LoopPastPlsInteger",
              "BEGIN FOR I IN 9223372036854775807..9223372036854775807 LOOP NULL; END LOOP; END;",
              "ORA-01426: numeric overflow"},
        Found{"ReplaceGrowingPastTheLimit",
              "SELECT "
              "REPLACE(REPLACE(REPLACE(RPAD('x',1000,'x'),'x',RPAD('x',1000,'x')),'x',RPAD('x',1000,'x')),'x'"
              ",'xx')"
              " FROM DUAL",
              "ORA-01489: result of string concatenation is too long"},
        Found{"SequencePastItsMaximum",
              "BEGIN FOR I IN 1..6 LOOP INSERT INTO T (ID) VALUES (S.NEXTVAL + 10); END LOOP; END;",
              "ORA-08004: sequence S.NEXTVAL exceeds MAXVALUE and cannot be instantiated"},
        Found{
            "BlocksPastTheLimit", Repeat("BEGIN ", 4700) + "NULL;" + Repeat(" END;", 4700),
            "ORA-06550: line 1, column 1537:\nPLS-00102: parser stack overflow because nesting is too deep"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorta::fuzz
