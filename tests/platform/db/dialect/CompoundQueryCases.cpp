// A compound query (UNION [ALL], INTERSECT, MINUS) takes each column's type from all its branches: a bare
// NULL in one branch is NULL of the type the column has in the others, whichever branches hold the NULLs.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

std::vector<std::string> WithChecks(std::string statement, std::string query = {}) {
    std::vector<std::string> steps = {"CREATE TABLE C (ID NUMBER, N NUMBER, D DATE, S VARCHAR2(5))",
                                      "INSERT INTO C VALUES (7, 12.5, DATE '2024-03-01', 'x')",
                                      std::move(statement)};
    if (!query.empty())
        steps.push_back(std::move(query));
    return steps;
}

const DialectCase kCases[] = {
    // The purchase list's shape: branches without a check before the branch that joins the checks.
    {"nullsOfTwoBranchesBeforeNumbers",
     WithChecks(
         "SELECT 1 ID, NULL N, NULL AS M FROM DUAL UNION ALL SELECT 2, NULL, NULL FROM DUAL UNION ALL "
         "SELECT C.ID, C.N, C2.ID * 2 FROM C INNER JOIN C C2 ON C2.ID = C.ID WHERE C.ID > 0 ORDER BY ID"),
     {"ID\tN\tM", "1\t\t", "2\t\t", "7\t12.5\t14"}},
    {"unnamedNullNamesTheColumnOfAUnion",
     WithChecks(
         "SELECT NULL, S FROM C UNION SELECT NULL, NULL FROM DUAL UNION SELECT N, 'y' FROM C ORDER BY 2"),
     {"NULL\tS", "\tx", "12.5\ty", "\t"}},
    {"compoundInsertedAndCountedInASubquery",
     WithChecks("INSERT INTO C (ID, N) SELECT 8, NULL FROM DUAL UNION ALL SELECT 9, NULL FROM DUAL UNION ALL "
                "SELECT ID + 2, N FROM C MINUS SELECT 9, N FROM C",
                "SELECT COUNT(*) C, SUM(N) N FROM (SELECT NULL N FROM DUAL UNION ALL SELECT NULL FROM DUAL "
                "UNION ALL SELECT N FROM C)"),
     {"C\tN", "5\t12.5"}},
    // Columns of joined tables, named through an alias, a table's name or bare: NULLs of their declared
    // types, a date's among them.
    {"nullsOfJoinedColumnsThroughAliasesAndNames",
     {"CREATE TABLE C (ID NUMBER(10), N NUMBER(10,2), D DATE, S VARCHAR2(5))",
      "CREATE TABLE P (ID NUMBER(10), CODE VARCHAR2(3))",
      "INSERT INTO C VALUES (7, 12.5, DATE '2024-03-01', 'x')", "INSERT INTO P VALUES (7, 'abc')",
      "SELECT ID, TO_CHAR(D, 'YYYY-MM-DD') D, S, CODE, N FROM (SELECT 1 ID, NULL D, NULL S, NULL CODE, NULL "
      "N "
      "FROM DUAL UNION ALL SELECT 2, NULL, NULL, NULL, NULL FROM DUAL UNION ALL SELECT X.ID, X.D, S, P.CODE, "
      "X.N FROM C X LEFT JOIN P ON P.ID = X.ID) ORDER BY ID"},
     {"ID\tD\tS\tCODE\tN", "1\t\t\t\t", "2\t\t\t\t", "7\t2024-03-01\tx\tabc\t12.5"}},
    // A date, plain or reckoned, under a bare NULL of the first branch is a date, not its number of days.
    {"nullsBeforeDatesAreDates",
     WithChecks("SELECT NULL D, NULL E, NULL N FROM DUAL UNION ALL SELECT D, D + 1, N FROM C ORDER BY 1"),
     {"D\tE\tN", "2024-03-01 00:00:00\t2024-03-02 00:00:00\t12.5", "\t\t"}},
    // Columns of a subquery in FROM, or of a table named in no FROM of the branch, are no table's columns.
    {"nullsOfSubqueryColumnsAndOuterReferences",
     WithChecks(
         "SELECT N, TO_CHAR(D, 'YYYY-MM-DD') D FROM (SELECT NULL N, NULL D FROM DUAL UNION ALL SELECT "
         "Q.N, (SELECT MAX(C2.D) FROM C C2 WHERE C2.ID = Q.ID) FROM (SELECT ID, N FROM C) Q) ORDER BY 1"),
     {"N\tD", "12.5\t2024-03-01", "\t"}},
};

VORTA_DIALECT_CASES(CompoundQuery, kCases);

} // namespace
} // namespace vorta::db::dialect
