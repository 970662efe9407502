/*
 * Answers whether an upper-case word is one of a fixed set of keywords, by lookup in a sorted set
 * built once on the first call.
 */
#include "platform/db/OracleWords.h"

#include <set>

namespace vorta::db {

bool IsOracleKeyword(std::string_view word) {
    // The transparent std::less<> lets the set be searched with the string_view as given, and the
    // match is exact, so "select" in lower case is not found.
    static const std::set<std::string_view, std::less<>> keywords = {
        "ALL",     "AND",      "ANY",        "AS",         "ASC",    "BETWEEN", "BY",     "CASE",
        "CHECK",   "CONNECT",  "CONSTRAINT", "CREATE",     "CROSS",  "DEFAULT", "DELETE", "DESC",
        "DISABLE", "DISTINCT", "DROP",       "ELSE",       "ENABLE", "END",     "ESCAPE", "EXISTS",
        "FOR",     "FOREIGN",  "FROM",       "FULL",       "GROUP",  "HAVING",  "IN",     "INDEX",
        "INNER",   "INSERT",   "INTERSECT",  "INTO",       "IS",     "JOIN",    "LEFT",   "LIKE",
        "MINUS",   "NOT",      "NULL",       "NULLS",      "OF",     "ON",      "OR",     "ORDER",
        "OUTER",   "PRIMARY",  "PRIOR",      "REFERENCES", "RETURN", "RIGHT",   "SELECT", "SET",
        "START",   "TABLE",    "THEN",       "UNION",      "UNIQUE", "UPDATE",  "USING",  "VALUES",
        "VIEW",    "WHEN",     "WHERE",      "WITH",
    };
    return keywords.contains(word);
}

} // namespace vorta::db
