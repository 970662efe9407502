// Oracle's own query constructs run as Oracle runs them: (+) outer joins, ROWNUM, OFFSET / FETCH FIRST,
// LISTAGG ... WITHIN GROUP, hierarchical queries, nested aggregates, TRIM ... FROM and MERGE.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

// Orders 1 to 4 (4 with no items, 3 under 2 under 1, 4 under 1); items of orders 1 and 9 (an order that
// does not exist).
std::vector<std::string> Orders(std::string statement, std::string query = {}) {
    // The item of order 9 has no order in P, so only an outer join from I's side shows it, with an
    // empty ID. Order 4 has no items. The chain 3 under 2 under 1 makes the tree three levels
    // deep, which connectByAggregated reads as MAX(LEVEL) 3 over 4 rows.
    std::vector<std::string> steps = {"CREATE TABLE P (ID NUMBER, NOME VARCHAR2(10), PAI NUMBER)",
                                      "CREATE TABLE I (ID NUMBER, P_ID NUMBER, V NUMBER)",
                                      "INSERT INTO P VALUES (1, 'um', NULL)",
                                      "INSERT INTO P VALUES (2, 'dois', 1)",
                                      "INSERT INTO P VALUES (3, 'tres', 2)",
                                      "INSERT INTO P VALUES (4, 'quatro', 1)",
                                      "INSERT INTO I VALUES (10, 1, 5)",
                                      "INSERT INTO I VALUES (11, 1, 7)",
                                      "INSERT INTO I VALUES (12, 9, 1)",
                                      std::move(statement)};
    // Without a second argument, the statement is the last step and its result is the one
    // compared. With one, the statement runs first, for example an UPDATE that puts 1 under 3 or a
    // MERGE, and the query reads what it left behind.
    if (!query.empty())
        steps.push_back(std::move(query));
    // Nine setup steps come before the statement, so a case has ten steps, or eleven with a query.
    return steps;
}

// In outerJoinOfBareColumns PAI meets P_ID, so dois and quatro, the children of 1, each get items
// 5 and 7, while tres and um get an empty V. In nestedAggregates order 1 has two items summing to
// 12 and order 9 has one summing to 1, giving 2 and 1. In listaggDistinct the added 10 and second
// 5 give 5,7,10, numeric order where text would give 10,5,7. In mergeDeleteWhere the UPDATE leaves
// 10 at 0 and 11 at 2, then 10 goes, while 12 keeps 1 because the UPDATE's WHERE left it out.
const DialectCase kCases[] = {
    // (+) marks the side whose rows may be missing.
    {"outerJoinRight",
     Orders("SELECT P.ID, I.V FROM P, I WHERE P.ID = I.P_ID(+) ORDER BY P.ID, I.V"),
     {"ID\tV", "1\t5", "1\t7", "2\t", "3\t", "4\t"}},
    {"outerJoinLeft",
     Orders("SELECT P.ID, I.V FROM P, I WHERE P.ID(+) = I.P_ID ORDER BY I.V"),
     {"ID\tV", "\t1", "1\t5", "1\t7"}},
    {"outerJoinConstantJoinsRatherThanFilters",
     Orders("SELECT P.ID, I.V FROM P, I WHERE P.ID = I.P_ID(+) AND I.V(+) = 7 ORDER BY P.ID"),
     {"ID\tV", "1\t7", "2\t", "3\t", "4\t"}},
    {"outerJoinThenFilterOnTheMissingSide",
     Orders("SELECT P.ID FROM P, I WHERE P.ID = I.P_ID(+) AND I.ID IS NULL ORDER BY P.ID"),
     {"ID", "2", "3", "4"}},
    {"outerJoinCounted",
     Orders("SELECT P.NOME, COUNT(I.ID) N FROM P, I WHERE I.P_ID(+) = P.ID GROUP BY P.NOME ORDER BY N DESC, "
            "P.NOME"),
     {"NOME\tN", "um\t2", "dois\t0", "quatro\t0", "tres\t0"}},
    // A bare column belongs to the one table that has it.
    {"outerJoinOfBareColumns",
     Orders("SELECT NOME, V FROM P, I WHERE PAI = P_ID(+) ORDER BY NOME, V"),
     {"NOME\tV", "dois\t5", "dois\t7", "quatro\t5", "quatro\t7", "tres\t", "um\t"}},
    // ROWNUM numbers the rows as FROM and WHERE give them, before ORDER BY.
    {"rownumLimits", Orders("SELECT ID, ROWNUM R FROM P WHERE ROWNUM <= 2"), {"ID\tR", "1\t1", "2\t2"}},
    {"rownumAboveOneGivesNoRow", Orders("SELECT ID FROM P WHERE ROWNUM > 1"), {"ID"}},
    {"rownumEqualsTwoGivesNoRow", Orders("SELECT ID FROM P WHERE ROWNUM = 2"), {"ID"}},
    {"rownumBeforeOrderBy", Orders("SELECT ID FROM P WHERE ROWNUM = 1 ORDER BY ID DESC"), {"ID", "1"}},
    {"rownumNumbersBeforeOrderBy",
     Orders("SELECT ID, ROWNUM R FROM P WHERE ID > 2 ORDER BY ID DESC"),
     {"ID\tR", "4\t2", "3\t1"}},
    {"rownumOverAnOrderedSubquery",
     Orders("SELECT ID, ROWNUM R FROM (SELECT ID FROM P ORDER BY ID DESC) WHERE ROWNUM < 3"),
     {"ID\tR", "4\t1", "3\t2"}},
    {"offsetFetchNext",
     Orders("SELECT ID FROM P ORDER BY ID OFFSET 1 ROWS FETCH NEXT 2 ROWS ONLY"),
     {"ID", "2", "3"}},
    {"fetchFirstRowOnly", Orders("SELECT ID FROM P ORDER BY ID DESC FETCH FIRST 1 ROW ONLY"), {"ID", "4"}},
    {"listaggWithinGroup",
     Orders("SELECT P_ID, LISTAGG(V, '; ') WITHIN GROUP (ORDER BY V DESC) L FROM I GROUP BY "
            "P_ID ORDER BY P_ID"),
     {"P_ID\tL", "1\t7; 5", "9\t1"}},
    // Numbers are sorted as numbers before they become text.
    {"listaggDistinct",
     Orders("INSERT INTO I SELECT 13, 1, 10 FROM DUAL UNION ALL SELECT 14, 1, 5 FROM DUAL",
            "SELECT P_ID, LISTAGG(DISTINCT V, ',') WITHIN GROUP (ORDER BY V) L FROM I GROUP BY P_ID ORDER BY "
            "P_ID"),
     {"P_ID\tL", "1\t5,7,10", "9\t1"}},
    {"listaggOverAPartition",
     Orders("SELECT ID, LISTAGG(V, ';') WITHIN GROUP (ORDER BY V DESC) OVER (PARTITION BY P_ID) L FROM I "
            "ORDER BY "
            "ID"),
     {"ID\tL", "10\t7;5", "11\t7;5", "12\t1"}},
    {"connectByLevel",
     {"SELECT LEVEL, LEVEL * 2 D FROM DUAL CONNECT BY LEVEL <= 3"},
     {"LEVEL\tD", "1\t2", "2\t4", "3\t6"}},
    // The tree is walked depth first, siblings in the order asked for; WHERE filters it afterwards.
    {"startWithConnectByPrior",
     Orders("SELECT NOME, LEVEL N FROM P START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI ORDER SIBLINGS BY "
            "NOME"),
     {"NOME\tN", "um\t1", "dois\t2", "tres\t3", "quatro\t2"}},
    {"orderSiblingsByDescending",
     Orders("SELECT NOME, LEVEL N FROM P START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI ORDER SIBLINGS BY "
            "NOME DESC"),
     {"NOME\tN", "um\t1", "quatro\t2", "dois\t2", "tres\t3"}},
    {"whereFiltersTheBuiltTree",
     Orders(
         "SELECT NOME FROM P WHERE ID <> 2 START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI ORDER SIBLINGS "
         "BY NOME"),
     {"NOME", "um", "tres", "quatro"}},
    {"connectByAggregated",
     Orders("SELECT COUNT(*) N, MAX(LEVEL) L FROM P START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI"),
     {"N\tL", "4\t3"}},
    {"startWithAChild",
     Orders("SELECT ID FROM P START WITH ID = 2 CONNECT BY PRIOR ID = PAI ORDER BY ID"),
     {"ID", "2", "3"}},
    // 1 under 3 closes a loop.
    {"connectByLoop",
     Orders("UPDATE P SET PAI = 3 WHERE ID = 1",
            "SELECT ID FROM P START WITH ID = 1 CONNECT BY PRIOR ID = PAI"),
     {},
     1436},
    {"connectByNocycleLeavesTheLoopOut",
     Orders("UPDATE P SET PAI = 3 WHERE ID = 1", "SELECT ID, LEVEL N FROM P START WITH ID = 1 CONNECT BY "
                                                 "NOCYCLE PRIOR ID = PAI ORDER SIBLINGS BY ID"),
     {"ID\tN", "1\t1", "2\t2", "3\t3", "4\t2"}},
    {"nestedAggregates",
     Orders("SELECT MAX(COUNT(*)) M, MIN(SUM(V)) S FROM I GROUP BY P_ID"),
     {"M\tS", "2\t1"}},
    {"decodeMatchesNullAndFallsBack",
     {"SELECT DECODE(NULL, NULL, 'nula', 'outra') A, DECODE(2, 1, 'um', 2, 'dois', 'outro') B, "
      "DECODE(3, 1, 'um', 'outro') C, DECODE(3, 1, 'um') D FROM DUAL"},
     {"A\tB\tC\tD", "nula\tdois\toutro\t"}},
    {"truncOfADate",
     {"SELECT TRUNC(TO_DATE('2024-02-29 10:30', 'YYYY-MM-DD HH24:MI')) D, "
      "TRUNC(TO_DATE('2024-02-29 10:30', 'YYYY-MM-DD HH24:MI'), 'MM') M, "
      "TRUNC(TO_DATE('2024-05-29', 'YYYY-MM-DD'), 'YYYY') Y FROM DUAL"},
     {"D\tM\tY", "2024-02-29 00:00:00\t2024-02-01 00:00:00\t2024-01-01 00:00:00"}},
    {"trimFrom",
     {"SELECT TRIM(LEADING '0' FROM '00120') A, TRIM(TRAILING 'x' FROM 'axx') B, TRIM(BOTH ' ' FROM '  c ') "
      "C, "
      "TRIM('  d ') D FROM DUAL"},
     {"A\tB\tC\tD", "120\ta\tc\td"}},
    {"trimSetOfTwoCharacters", {"SELECT TRIM('xy' FROM 'xxa') FROM DUAL"}, {}, 30001},
    {"mergeUpdatesAndInserts",
     Orders("MERGE INTO I USING (SELECT 10 K, 0 NV FROM DUAL UNION ALL SELECT 20, 3 FROM DUAL) S ON (I.ID = "
            "S.K) "
            "WHEN MATCHED THEN UPDATE SET I.V = S.NV WHEN NOT MATCHED THEN INSERT (ID, P_ID, V) VALUES "
            "(S.K, 2, "
            "S.NV)",
            "SELECT ID, P_ID, V FROM I ORDER BY ID"),
     {"ID\tP_ID\tV", "10\t1\t0", "11\t1\t7", "12\t9\t1", "20\t2\t3"}},
    // DELETE WHERE reads the updated values, of the rows the UPDATE's WHERE let through.
    {"mergeDeleteWhere",
     Orders("MERGE INTO I USING (SELECT ID K FROM I) S ON (I.ID = S.K) WHEN "
            "MATCHED THEN UPDATE SET V = V - 5 "
            "WHERE I.ID < 12 DELETE WHERE V <= 1",
            "SELECT ID, V FROM I ORDER BY ID"),
     {"ID\tV", "11\t2", "12\t1"}},
    {"mergeDeleteWhereWithInsert",
     Orders("MERGE INTO I USING DUAL ON (I.ID = 10) WHEN MATCHED THEN UPDATE "
            "SET V = 0 DELETE WHERE V = 0 WHEN "
            "NOT MATCHED THEN INSERT (ID) VALUES (10)"),
     {},
     3001},
};

// Instantiates both roads under the prefix QueryConstructs, so a test is named like
// QueryConstructs/DialectThroughShell.GivesOraclesAnswer/Sqlite_connectByLevel. Cases such as
// connectByLevel, decodeMatchesNullAndFallsBack and trimFrom run a single query on DUAL without
// Orders, and trimSetOfTwoCharacters must fail with 30001 because its trim set has two characters.
VORTA_DIALECT_CASES(QueryConstructs, kCases);

} // namespace
} // namespace vorta::db::dialect
