// PL/SQL statements run as Oracle runs them: CASE statements, EXECUTE IMMEDIATE with INTO and USING,
// RETURNING ... INTO, SAVEPOINT / ROLLBACK TO, COMMIT and ROLLBACK inside a block, and a block's own
// procedures and functions with OUT parameters.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

// The block runs after an empty table R(N, S) exists; the case reads R back.
std::vector<std::string> Block(std::string block) {
    // The block is the middle step, so every case built with Block ends in the read-back and
    // expects "N\tS" as its header, followed by R's rows in order of N. Cases that must fail list
    // their steps directly with the failing block last, since Block would put the read-back after
    // it.
    return {"CREATE TABLE R (N NUMBER, S VARCHAR2(20))", std::move(block), "SELECT N, S FROM R ORDER BY N"};
}

// Each entry gives the name, the steps, the expected lines and, for a failing case, the ORA code
// after empty rows. In simpleCase i * 2 gives 2, 4 and 6, hence dois, quatro and outro. In
// returningInto 1.5 * 2.005 = 3.0075 is kept in NUMBER(10,2) as 3.01, and the deletion's
// SQL%ROWCOUNT of 1 goes with 'dois'. In localFunctionInsideExpressions y becomes 10 * 2 + 1 = 21,
// then dez(210 - 10) / 100 = 20, and dez(20) = 200 > 150 gives 'maior'. The sqlcodeInHandlers rows
// sort as -20005, -1476, 100.
const DialectCase kCases[] = {
    {"simpleCase",
     Block("DECLARE n NUMBER := 2; BEGIN FOR i IN 1..3 LOOP CASE i * n WHEN 2 "
           "THEN INSERT INTO R VALUES (i, "
           "'dois'); WHEN 4 THEN INSERT INTO R VALUES (i, 'quatro'); ELSE "
           "INSERT INTO R VALUES (i, 'outro'); "
           "END "
           "CASE; END LOOP; END;"),
     {"N\tS", "1\tdois", "2\tquatro", "3\toutro"}},
    {"searchedCaseTakesTheFirstThatHolds",
     Block("DECLARE n NUMBER := 5; BEGIN CASE WHEN n > 1 THEN INSERT INTO R "
           "VALUES (1, 'maior que 1'); WHEN "
           "n > 3 "
           "THEN INSERT INTO R VALUES (2, 'maior que 3'); END CASE; END;"),
     {"N\tS", "1\tmaior que 1"}},
    {"caseNullSelectorMatchesNoWhen",
     Block("DECLARE n NUMBER; BEGIN CASE n WHEN NULL THEN INSERT INTO R VALUES (1, 'null'); END CASE; "
           "EXCEPTION "
           "WHEN CASE_NOT_FOUND THEN INSERT INTO R VALUES (2, 'nenhum'); END;"),
     {"N\tS", "2\tnenhum"}},
    {"caseNotFound", {"BEGIN CASE 'a' WHEN 'b' THEN NULL; END CASE; END;"}, {}, 6592},
    {"executeImmediateUsingAndInto",
     Block("DECLARE c NUMBER; s VARCHAR2(20); BEGIN EXECUTE IMMEDIATE 'INSERT "
           "INTO R VALUES (:1, :2)' USING 1, "
           "'um'; EXECUTE IMMEDIATE 'SELECT COUNT(*), MAX(S) FROM R WHERE N = "
           ":n' INTO c, s USING IN 1; INSERT "
           "INTO R VALUES (c + 10, s || '!'); END;"),
     {"N\tS", "1\tum", "11\tum!"}},
    {"executeImmediateDdlAndBlock",
     {"CREATE TABLE R (N NUMBER, S VARCHAR2(20))",
      "DECLARE t VARCHAR2(30) := 'D'; BEGIN EXECUTE IMMEDIATE 'CREATE TABLE ' "
      "|| t || ' (X NUMBER)'; EXECUTE "
      "IMMEDIATE 'BEGIN INSERT INTO D VALUES (:a); END;' USING 7; END;",
      "SELECT X FROM D"},
     {"X", "7"}},
    {"executeImmediateRowCount",
     Block("BEGIN INSERT INTO R VALUES (1, 'a'); INSERT INTO R VALUES (2, 'b'); EXECUTE "
           "IMMEDIATE 'DELETE FROM "
           "R WHERE N > :1' USING 0; INSERT INTO R VALUES (SQL%ROWCOUNT, 'apagadas'); END;"),
     {"N\tS", "2\tapagadas"}},
    {"executeImmediateMissingBind", {"BEGIN EXECUTE IMMEDIATE 'SELECT :a FROM DUAL'; END;"}, {}, 1008},
    {"executeImmediateExtraBind", {"BEGIN EXECUTE IMMEDIATE 'SELECT 1 FROM DUAL' USING 1; END;"}, {}, 1006},
    {"executeImmediateNoRow",
     {"DECLARE n NUMBER; BEGIN EXECUTE IMMEDIATE 'SELECT 1 FROM DUAL WHERE 1 = 0' INTO n; END;"},
     {},
     1403},
    {"executeImmediateNullText", {"DECLARE t VARCHAR2(10); BEGIN EXECUTE IMMEDIATE t; END;"}, {}, 6535},
    // RETURNING gives the values as the statement left them: rounded to the column's scale, or deleted.
    {"returningInto",
     {"CREATE TABLE T (ID NUMBER, S VARCHAR2(20), P NUMBER(10,2))", "INSERT INTO T VALUES (1, 'um', 1.5)",
      "INSERT INTO T VALUES (2, 'dois', 2.5)", "CREATE TABLE R (N NUMBER, S VARCHAR2(20))",
      "DECLARE v VARCHAR2(20); x NUMBER; BEGIN UPDATE T SET S = 'x', P = P * 2.005 WHERE ID = 1 "
      "RETURNING S, "
      "P "
      "INTO v, x; INSERT INTO R VALUES (x, v); INSERT INTO T (ID, S) VALUES (3, 'tres') RETURNING ID "
      "INTO x; "
      "INSERT INTO R VALUES (x, 'inserida'); DELETE FROM T WHERE ID = 2 RETURNING S INTO v; INSERT INTO "
      "R "
      "VALUES "
      "(SQL%ROWCOUNT, v); END;",
      "SELECT N, S FROM R ORDER BY N"},
     {"N\tS", "1\tdois", "3\tinserida", "3.01\tx"}},
    {"returningIntoWithNoRowGivesNull",
     Block("DECLARE v VARCHAR2(20) := 'antes'; BEGIN UPDATE R SET S = 'y' WHERE N = 99 RETURNING S INTO v; "
           "INSERT "
           "INTO R VALUES (SQL%ROWCOUNT, NVL(v, 'nula')); END;"),
     {"N\tS", "0\tnula"}},
    {"returningIntoFromSeveralRows",
     {"CREATE TABLE R (N NUMBER, S VARCHAR2(20))", "INSERT INTO R VALUES (1, 'a')",
      "INSERT INTO R VALUES (2, 'b')",
      "DECLARE v VARCHAR2(20); BEGIN UPDATE R SET S = 'z' RETURNING S INTO v; END;"},
     {},
     1422},
    {"savepointInABlock",
     Block("BEGIN INSERT INTO R VALUES (1, 'a'); SAVEPOINT A; INSERT INTO R VALUES (2, 'b'); ROLLBACK TO "
           "SAVEPOINT A; INSERT INTO R VALUES (3, 'c'); ROLLBACK WORK TO A; INSERT INTO R VALUES (4, 'd'); "
           "END;"),
     {"N\tS", "1\ta", "4\td"}},
    {"blockThatFailsAfterARollbackToUndoesItAll",
     {"CREATE TABLE R (N NUMBER, S VARCHAR2(20))",
      "BEGIN INSERT INTO R VALUES (1, 'a'); SAVEPOINT A; INSERT INTO R VALUES "
      "(2, 'b'); ROLLBACK TO A; RAISE "
      "NO_DATA_FOUND; END;"},
     {},
     1403},
    // SQLCODE is read into a variable: Oracle allows it in no SQL statement.
    {"sqlcodeInHandlers",
     Block("DECLARE n NUMBER; c NUMBER; BEGIN BEGIN SELECT 1 INTO n FROM DUAL WHERE 1 = 0; EXCEPTION WHEN "
           "OTHERS THEN c := SQLCODE; INSERT INTO R VALUES (c, 'nenhuma'); END; BEGIN n := 1 / 0; EXCEPTION "
           "WHEN OTHERS THEN c := SQLCODE; INSERT INTO R VALUES (c, 'zero'); END; BEGIN "
           "RAISE_APPLICATION_ERROR(-20005, 'x'); EXCEPTION WHEN OTHERS THEN c := SQLCODE; INSERT INTO R "
           "VALUES (c, 'aplicacao'); END; END;"),
     {"N\tS", "-20005\taplicacao", "-1476\tzero", "100\tnenhuma"}},
    {"sqlerrmInHandlers",
     {"CREATE TABLE R (N NUMBER, S VARCHAR2(100))",
      "DECLARE n NUMBER; m VARCHAR2(100); e EXCEPTION; BEGIN BEGIN SELECT 1 INTO n FROM DUAL WHERE 1 = 0; "
      "EXCEPTION WHEN OTHERS THEN m := SQLERRM; INSERT INTO R VALUES (1, m); END; BEGIN RAISE e; EXCEPTION "
      "WHEN e THEN n := SQLCODE; m := n || ' ' || SQLERRM; INSERT INTO R VALUES (2, m); END; BEGIN n := 1 / "
      "0; "
      "EXCEPTION WHEN ZERO_DIVIDE THEN m := SQLERRM; INSERT INTO R VALUES (3, m); END; END;",
      "SELECT N, S FROM R ORDER BY N"},
     {"N\tS", "1\tORA-01403: no data found", "2\t1 User-Defined Exception",
      "3\tORA-01476: divisor is equal to zero"}},
    {"commitAndRollbackInsideABlock",
     Block("BEGIN INSERT INTO R VALUES (1, 'a'); COMMIT; INSERT INTO R VALUES (2, 'b'); ROLLBACK; INSERT "
           "INTO R "
           "VALUES (3, 'c'); END;"),
     {"N\tS", "1\ta", "3\tc"}},
    {"localProcedureWithOutParameters",
     Block(
         "DECLARE x NUMBER := 1; y NUMBER; PROCEDURE dobra(a IN OUT NUMBER, b OUT NUMBER) IS BEGIN a := a * "
         "2; b := a + 1; END; FUNCTION dez(n NUMBER) RETURN NUMBER IS BEGIN RETURN n * 10; END; BEGIN "
         "dobra(x, y); INSERT INTO R VALUES (x, 'x'); INSERT INTO R VALUES (y, 'y'); y := dez(y); INSERT "
         "INTO R VALUES (y, 'dez'); END;"),
     {"N\tS", "2\tx", "3\ty", "30\tdez"}},
    // A block's function inside a larger expression, nested in its own argument, and in a condition.
    {"localFunctionInsideExpressions",
     Block("DECLARE y NUMBER := 2; s VARCHAR2(20); FUNCTION dez(n NUMBER) RETURN NUMBER IS BEGIN RETURN n * "
           "10; "
           "END; BEGIN y := dez(y) + 1; INSERT INTO R VALUES (y, 'soma'); y := dez(dez(y) - 10) / 100; IF "
           "dez(y) > 150 THEN s := 'maior'; END IF; INSERT INTO R VALUES (y, s); END;"),
     {"N\tS", "20\tmaior", "21\tsoma"}},
    {"outArgumentThatIsNoVariable",
     {"DECLARE PROCEDURE p(a OUT NUMBER) IS BEGIN a := 1; END; BEGIN p(1); END;"},
     {},
     6550},
    // A name where a table goes is the table even when a variable has its name; elsewhere the variable
    // still binds, also after the FROM of TRIM.
    {"tableNamedLikeAVariable",
     Block("DECLARE r NUMBER := 5; c NUMBER; z VARCHAR2(20) := '00sem zeros'; BEGIN INSERT INTO r VALUES (r, "
           "'um'); "
           "UPDATE r SET S = 'dois' WHERE N = r; SELECT COUNT(*) INTO c FROM DUAL, r x JOIN r y ON x.N = y.N "
           "WHERE x.N = r; INSERT INTO r (N, S) SELECT c + 10, 'contadas' FROM r; INSERT INTO r VALUES (99, "
           "'apagar'); DELETE FROM r WHERE N > r * 10; INSERT INTO r VALUES (7, TRIM(LEADING '0' "
           "FROM z)); END;"),
     {"N\tS", "5\tdois", "7\tsem zeros", "11\tcontadas"}},
    {"rollbackToAnUnknownSavepoint", {"BEGIN ROLLBACK TO NAO_HA; END;"}, {}, 1086},
};

// Instantiates both DialectThroughLayer and DialectThroughShell under the prefix PlsqlStatements,
// for every engine and case pair, with names such as Postgres_simpleCase. No case here binds
// values, so each also passes the shell road's check. In tableNamedLikeAVariable, the count over
// DUAL and the self-join of r at N = 5 is 1, giving the row 11, and the row 99 is deleted because
// 99 > 5 * 10.
VORTA_DIALECT_CASES(PlsqlStatements, kCases);

} // namespace
} // namespace vorta::db::dialect
