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

// "ORA-01722: invalid number" -> 1722; 0 when the text is not in that form.
int oracleCode(std::string_view message) {
    if (!startsWith(message, "ORA-") || message.size() < 10 || message[9] != ':')
        return 0;
    int code = 0;
    for (std::size_t i = 4; i < 9; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(message[i])))
            return 0;
        code = code * 10 + (message[i] - '0');
    }
    return code;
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
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return DatabaseError(prefix + text, code);
}

} // namespace

DatabaseError OracleErrorFor(int extendedCode, std::string_view message, std::string_view verb) {
    if (const int code = oracleCode(message))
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
    if ((extendedCode & 0xff) == SQLITE_BUSY || (extendedCode & 0xff) == SQLITE_LOCKED)
        return ora(54, "resource busy and acquire with NOWAIT specified or timeout expired");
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
    if (startsWith(message, "wrong number of arguments"))
        return ora(909, "invalid number of arguments");
    if (message.find("syntax error") != std::string_view::npos || startsWith(message, "incomplete input") ||
        startsWith(message, "unrecognized token"))
        return ora(933, "SQL command not properly ended");
    return DatabaseError(std::string(message), extendedCode & 0xff);
}

} // namespace vorta::db::sqlite
