// NULL sorts above every value in Oracle: last in ascending order, first in descending order, unless NULLS
// FIRST or NULLS LAST says otherwise; the same in a window's and in a compound query's ORDER BY.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

std::vector<std::string> WithValues(std::string query) {
    return {"CREATE TABLE T (ID NUMBER(3), V NUMBER, S VARCHAR2(5))", "INSERT INTO T VALUES (1, 20, 'b')",
            "INSERT INTO T VALUES (2, NULL, NULL)", "INSERT INTO T VALUES (3, 10, 'a')", std::move(query)};
}

const DialectCase kCases[] = {
    {"ascendingPutsNullLast", WithValues("SELECT ID FROM T ORDER BY V"), {"ID", "3", "1", "2"}},
    {"descendingPutsNullFirst", WithValues("SELECT ID FROM T ORDER BY V DESC"), {"ID", "2", "1", "3"}},
    {"nullsFirstHonoured", WithValues("SELECT ID FROM T ORDER BY V ASC NULLS FIRST"), {"ID", "2", "3", "1"}},
    {"nullsLastHonoured", WithValues("SELECT ID FROM T ORDER BY V DESC NULLS LAST"), {"ID", "1", "3", "2"}},
    {"byPositionAndAlias",
     WithValues("SELECT S TEXTO, ID FROM T ORDER BY 1 DESC, TEXTO"),
     {"TEXTO\tID", "\t2", "b\t1", "a\t3"}},
    {"everyKeyOfSeveral", WithValues("SELECT ID FROM T ORDER BY S, V DESC, ID"), {"ID", "3", "1", "2"}},
    {"windowOrder",
     WithValues("SELECT ID, ROW_NUMBER() OVER (ORDER BY V) N FROM T ORDER BY ID"),
     {"ID\tN", "1\t2", "2\t3", "3\t1"}},
    {"compoundQuery",
     WithValues("SELECT V FROM T WHERE ID < 3 UNION ALL SELECT V FROM T WHERE ID = 3 ORDER BY 1"),
     {"V", "10", "20", ""}},
    {"subqueryOrder",
     WithValues("SELECT S FROM (SELECT S FROM T ORDER BY S DESC) WHERE ROWNUM = 1"),
     {"S", ""}},
};

VORTA_DIALECT_CASES(NullOrdering, kCases);

} // namespace
} // namespace vorta::db::dialect
