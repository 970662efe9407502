// Global temporary tables: the definition is the database's, the rows the connection's. ON COMMIT DELETE
// ROWS (the default) empties them at each commit, and every statement outside a transaction commits on its
// own; ON COMMIT PRESERVE ROWS keeps them until the connection ends.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

const char* const kDeleteRows =
    "CREATE GLOBAL TEMPORARY TABLE VORTA.TMP (K NUMBER(3), V VARCHAR2(10)) ON COMMIT DELETE ROWS";
const char* const kPreserveRows =
    "CREATE GLOBAL TEMPORARY TABLE VORTA.TMP (K NUMBER(3), V VARCHAR2(10)) ON COMMIT PRESERVE ROWS";

const DialectCase kCases[] = {
    {"deleteRowsGoAtCommit",
     {kDeleteRows, "INSERT INTO VORTA.TMP VALUES (1, 'a')", "SELECT COUNT(*) N FROM VORTA.TMP"},
     {"N", "0"}},
    {"deleteRowsIsTheDefault",
     {"CREATE GLOBAL TEMPORARY TABLE T (K NUMBER)", "INSERT INTO T VALUES (1)", "SELECT COUNT(*) N FROM T"},
     {"N", "0"}},
    // Made without a schema: its rows are the session's too, the name must be free, and DROP drops it.
    {"withoutASchemaKeepsItsRowsAndIndex",
     {"CREATE GLOBAL TEMPORARY TABLE T (K NUMBER) ON COMMIT PRESERVE ROWS", "CREATE INDEX T_K ON T (K)",
      "INSERT INTO T VALUES (1)", "SELECT K FROM T WHERE K = 1"},
     {"K", "1"}},
    {"withoutASchemaNameTaken",
     {"CREATE TABLE T (X NUMBER)", "CREATE GLOBAL TEMPORARY TABLE T (K NUMBER)"},
     {},
     955},
    {"tableNamedAsATemporaryTable",
     {"CREATE GLOBAL TEMPORARY TABLE T (K NUMBER)", "CREATE TABLE T (X NUMBER)"},
     {},
     955},
    {"withoutASchemaDropped",
     {"CREATE GLOBAL TEMPORARY TABLE T (K NUMBER)", "DROP TABLE T", "CREATE TABLE T (X NUMBER)",
      "INSERT INTO T VALUES (5)", "SELECT X FROM T"},
     {"X", "5"}},
    {"deleteRowsSeenWithinTheTransaction",
     {kDeleteRows, "CREATE TABLE R (N NUMBER)",
      "DECLARE n NUMBER; BEGIN INSERT INTO VORTA.TMP VALUES (1, 'a'); SELECT "
      "COUNT(*) INTO n FROM VORTA.TMP; "
      "INSERT INTO R VALUES (n); END;",
      "SELECT N, (SELECT COUNT(*) FROM VORTA.TMP) LEFT_AFTER FROM R"},
     {"N\tLEFT_AFTER", "1\t0"}},
    {"preserveRowsStay",
     {kPreserveRows, "INSERT INTO VORTA.TMP VALUES (2, 'b')", "INSERT INTO VORTA.TMP VALUES (1, 'a')",
      "SELECT K, V FROM VORTA.TMP ORDER BY K"},
     {"K\tV", "1\ta", "2\tb"}},
    {"valuesConvertedAsInAnyTable",
     {kPreserveRows, "INSERT INTO VORTA.TMP VALUES ('7', 'c')", "SELECT K + 1 K FROM VORTA.TMP"},
     {"K", "8"}},
    {"indexAndTruncate",
     {kPreserveRows, "CREATE INDEX VORTA.TMP_K ON VORTA.TMP (K)", "INSERT INTO VORTA.TMP VALUES (1, 'a')",
      "TRUNCATE TABLE VORTA.TMP", "INSERT INTO VORTA.TMP VALUES (3, 'c')",
      "SELECT V FROM VORTA.TMP WHERE K = 3"},
     {"V", "c"}},
    {"definedTwice", {kPreserveRows, kDeleteRows}, {}, 955},
    {"nameOfATable", {"CREATE TABLE VORTA.TMP (K NUMBER)", kPreserveRows}, {}, 955},
    {"tableOfItsName", {kPreserveRows, "CREATE TABLE VORTA.TMP (K NUMBER)"}, {}, 955},
    {"droppedIsGone", {kPreserveRows, "DROP TABLE VORTA.TMP", "SELECT * FROM VORTA.TMP"}, {}, 942},
};

VORTA_DIALECT_CASES(TemporaryTables, kCases);

} // namespace
} // namespace vorta::db::dialect
