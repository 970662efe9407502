#include "platform/db/sqlite/SqliteErrors.h"

#include <cctype>
#include <cstdio>
#include <sqlite3.h>
#include <string>

namespace vorta::db::sqlite {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// What follows "prefix" in SQLite's text ("UNIQUE constraint failed: T.C" -> "T.C").
std::string_view after(std::string_view message, std::string_view prefix) {
    const auto at = message.find(prefix);
    return at == std::string_view::npos ? std::string_view() : message.substr(at + prefix.size());
}

// "VORTA_MAT.T.C" (our one-file name of the table, then the column) -> "VORTA_MAT"."T"."C".
std::string oracleColumnPath(std::string_view column) {
    std::string out;
    std::size_t start = 0;
    while (start <= column.size()) {
        const auto dot = column.find('.', start);
        const auto part =
            column.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!out.empty())
            out += '.';
        out += '"' + std::string(part) + '"';
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return out;
}

DatabaseError ora(int code, const std::string& text) {
    return OracleError(code, text);
}

// "table T has 2 columns but 3 values were supplied", "3 values for 2 columns": too many or not enough
// values.
DatabaseError valueCountError(std::string_view message) {
    long long first = -1, second = -1;
    for (std::size_t i = 0; i < message.size();) {
        if (!std::isdigit(static_cast<unsigned char>(message[i]))) {
            ++i;
            continue;
        }
        long long n = 0;
        while (i < message.size() && std::isdigit(static_cast<unsigned char>(message[i])) && n < 1000000)
            n = n * 10 + (message[i++] - '0');
        (first < 0 ? first : second) = n;
    }
    const bool valuesFirst = message.find("values for") != std::string_view::npos;
    const long long values = valuesFirst ? first : second, columns = valuesFirst ? second : first;
    return values > columns ? ora(913, "too many values") : ora(947, "not enough values");
}

} // namespace

DatabaseError OracleErrorFor(int extendedCode, std::string_view message, std::string_view verb) {
    if (const int code = OracleCodeOf(message))
        return DatabaseError(std::string(message), code);

    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return ora(1, "unique constraint (" + std::string(after(message, "failed: ")) + ") violated");
    case SQLITE_CONSTRAINT_NOTNULL: {
        const auto path = oracleColumnPath(after(message, "failed: "));
        return verb == "UPDATE" ? ora(1407, "cannot update (" + path + ") to NULL")
                                : ora(1400, "cannot insert NULL into (" + path + ")");
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return verb == "DELETE" ? ora(2292, "integrity constraint violated - child record found")
                                : ora(2291, "integrity constraint violated - parent key not found");
    case SQLITE_CONSTRAINT_CHECK:
        return ora(2290, "check constraint (" + std::string(after(message, "failed: ")) + ") violated");
    default:
        break;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ora(54, "resource busy and acquire with NOWAIT specified or timeout expired");
    case SQLITE_READONLY:
        return ora(16000, "database or pluggable database open for read-only access");
    case SQLITE_INTERRUPT:
        return ora(1013, "user requested cancel of current operation");
    case SQLITE_NOMEM:
        return ora(4030, "out of process memory");
    case SQLITE_TOOBIG:
        return ora(1489, "result of string concatenation is too long");
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return ora(27072, "File I/O error (" + std::string(message) + ")");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ora(1578, "data block corrupted (" + std::string(message) + ")");
    case SQLITE_CANTOPEN:
        return ora(1157, "cannot identify/lock data file (" + std::string(message) + ")");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ora(1031, "insufficient privileges");
    case SQLITE_MISMATCH:
        return ora(932, "inconsistent datatypes");
    case SQLITE_RANGE:
        return ora(1006, "bind variable does not exist");
    default:
        break;
    }
    if (startsWith(message, "no such table") || startsWith(message, "no such view"))
        return ora(942, "table or view does not exist");
    if (auto name = after(message, "no such column: "); !name.empty())
        return ora(904, "\"" + std::string(name) + "\": invalid identifier");
    if (auto name = after(message, "no such function: "); !name.empty())
        return ora(904, "\"" + std::string(name) + "\": invalid identifier");
    if (startsWith(message, "ambiguous column name"))
        return ora(918, "column ambiguously defined");
    if (message.find("already exists") != std::string_view::npos)
        return ora(955, "name is already used by an existing object");
    if (startsWith(message, "no such index"))
        return ora(1418, "specified index does not exist");
    if (startsWith(message, "no such trigger"))
        return ora(4080, "trigger does not exist");
    if (startsWith(message, "wrong number of arguments"))
        return ora(909, "invalid number of arguments");
    if (startsWith(message, "too many arguments on function"))
        return ora(939, "too many arguments for function");
    if (message.find("syntax error") != std::string_view::npos || startsWith(message, "incomplete input") ||
        startsWith(message, "unrecognized token"))
        return ora(933, "SQL command not properly ended");
    if (startsWith(message, "parser stack overflow"))
        return ora(3095, "expression level is too deep");
    if (auto depth = after(message, "Expression tree is too large (maximum depth "); !depth.empty())
        return ora(3095,
                   "expression level is too deep, maximum " + std::string(depth.substr(0, depth.find(')'))));
    if (startsWith(message, "too many columns"))
        return ora(1792, "maximum number of columns in a table or view is 1000");
    if (startsWith(message, "duplicate column name"))
        return ora(957, "duplicate column name");
    if (message.find("columns but") != std::string_view::npos ||
        message.find("values for") != std::string_view::npos)
        return valueCountError(message);
    if (startsWith(message, "sub-select returns"))
        return ora(913, "too many values");
    if (startsWith(message, "misuse of aggregate") ||
        message.find("aggregate functions are not allowed") != std::string_view::npos)
        return ora(934, "group function is not allowed here");
    if (message.find("ORDER BY term out of range") != std::string_view::npos)
        return ora(1785, "ORDER BY item must be the number of a SELECT-list expression");
    if (startsWith(message, "SELECTs to the left and right of"))
        return ora(1789, "query block has incorrect number of result columns");
    if (startsWith(message, "integer overflow"))
        return ora(1426, "numeric overflow");
    if (startsWith(message, "foreign key mismatch"))
        return ora(2270, "no matching unique or primary key for this column-list");
    if (startsWith(message, "foreign key on") || startsWith(message, "number of columns in foreign key"))
        return ora(2256, "number of referencing columns must match referenced columns");
    // Anything else is a failure the dialect has no word for: Oracle's internal error, with SQLite's own
    // words as its arguments.
    return ora(600, "internal error code, arguments: [sqlite], [" + std::to_string(extendedCode) + "], [" +
                        std::string(message) + "]");
}

} // namespace vorta::db::sqlite
