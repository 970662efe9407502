/*
 * Turns PostgreSQL failures into Oracle errors. ServerErrorOf copies a failed result's diagnostic
 * fields, falling back on the connection's state and message when the result says nothing.
 * OracleErrorFor maps those fields to an ORA- code, trying these in order: a message already in
 * Oracle form, a PL/SQL variable failure, the fixed SQLSTATE table, and then the state-specific
 * branches that pull names out of the server's words; anything left becomes ORA-00600.
 * ConnectionErrorFor does the same for failed connections by matching libpq's text.
 */
#include "platform/db/postgres/PgErrors.h"

#include "platform/db/postgres/PgTranslator.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <libpq-fe.h>
#include <optional>

namespace vorta::db::postgres {
namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

DatabaseError ora(int code, const std::string& text) {
    return OracleError(code, text);
}

// The first name the server's words put in double quotes ("relation \"x\" does not exist" -> x).
std::string quotedWord(std::string_view message) {
    // With no opening quote the result is empty. With no closing quote it takes everything after
    // the opening one. For example, `relation "x" does not exist` gives open=9 and close=11, so
    // the length is 1 and the result is x.
    const auto open = message.find('"');
    if (open == std::string_view::npos)
        return {};
    const auto close = message.find('"', open + 1);
    return std::string(message.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
}

// An object's name as Oracle shows it: SCHEMA.NAME, upper case where the server folded it.
std::string objectName(const std::string& schema, const std::string& name) {
    // An empty schema gives the bare name with no leading dot.
    return (schema.empty() ? std::string() : OracleColumnName(schema) + ".") + OracleColumnName(name);
}

// "SCHEMA"."TABLE"."COLUMN", as ORA-01400 and ORA-01407 name a column.
std::string columnPath(const ServerError& e) {
    // Empty parts are skipped. Only the first part that is present opens without a dot, so a
    // column alone gives a single quoted name.
    std::string out;
    for (const std::string* part : {&e.schema, &e.table, &e.column})
        if (!part->empty())
            out += (out.empty() ? "\"" : ".\"") + OracleColumnName(*part) + "\"";
    return out;
}

// The name a "column ... does not exist" or "function ...(...) does not exist" message is about.
std::string missingName(std::string_view message, std::string_view kind) {
    // For `column "foo" does not exist` the rest is `"foo"` and the quoted word is foo. For
    // `function vorta.f(integer) does not exist` there are no quotes, so the text is cut at '(' to
    // vorta.f, and the schema is dropped after the last dot, leaving f.
    std::string_view rest = message.substr(kind.size());
    rest = rest.substr(0, rest.find(" does not exist"));
    std::string name = quotedWord(rest);
    if (name.empty()) {
        name = std::string(rest.substr(0, rest.find('(')));
        if (const auto dot = name.rfind('.'); dot != std::string::npos)
            name.erase(0, dot + 1);
    }
    return OracleColumnName(name);
}

DatabaseError sequenceLimit(const ServerError& e) {
    const std::string name = OracleColumnName(quotedWord(e.message));
    // The server's message names which limit was hit: "maximum" chooses the MAXVALUE wording, and
    // anything else the MINVALUE one.
    const bool maximum = contains(e.message, "maximum");
    return ora(8004, "sequence " + name + ".NEXTVAL " +
                         (maximum ? "exceeds MAXVALUE" : "goes below MINVALUE") +
                         " and cannot be instantiated");
}

DatabaseError invalidText(const ServerError& e) {
    // A 22P02 about a timestamp or date is a bad date literal; any other bad text is taken as a
    // failed number conversion.
    if (contains(e.message, "timestamp") || contains(e.message, "date"))
        return ora(1861, "literal does not match format string");
    return ora(1722, "invalid number");
}

DatabaseError undefinedObject(const ServerError& e) {
    // Checked in order, so the first word found in the message decides. Messages naming none of
    // these become ORA-04043 with the quoted name.
    if (contains(e.message, "index"))
        return ora(1418, "specified index does not exist");
    if (contains(e.message, "trigger"))
        return ora(4080, "trigger '" + OracleColumnName(quotedWord(e.message)) + "' does not exist");
    if (contains(e.message, "role"))
        return ora(1919, "role '" + OracleColumnName(quotedWord(e.message)) + "' does not exist");
    return ora(4043, "object " + OracleColumnName(quotedWord(e.message)) + " does not exist");
}

DatabaseError syntaxError(const ServerError& e) {
    // Only the column-count mismatches have their own codes. Every other 42601 becomes ORA-00933.
    if (contains(e.message, "more expressions than target columns"))
        return ora(913, "too many values");
    if (contains(e.message, "more target columns than expressions"))
        return ora(947, "not enough values");
    if (contains(e.message, "must have the same number of columns"))
        return ora(1789, "query block has incorrect number of result columns");
    return ora(933, "SQL command not properly ended");
}

// The states that always mean the same Oracle error.
struct StateError {
    std::string_view state;
    int code;
    std::string_view text;
};
// Scanned linearly by OracleErrorFor, and the first matching state wins. The table is consulted
// before the branches below, so adding a state here that also has a branch there would shadow that
// branch.
constexpr StateError kStateErrors[] = {
    {"22012", 1476, "divisor is equal to zero"},
    {"22007", 1861, "literal does not match format string"},
    {"22008", 1861, "literal does not match format string"},
    {"22001", 12899, "value too large for column"},
    {"21000", 1427, "single-row subquery returns more than one row"},
    {"22021", 29275, "partial multibyte character"},
    {"22P05", 29275, "partial multibyte character"},
    {"42804", 932, "inconsistent datatypes"},
    {"42846", 932, "inconsistent datatypes"},
    {"42P18", 932, "inconsistent datatypes"},
    {"42702", 918, "column ambiguously defined"},
    {"42P07", 955, "name is already used by an existing object"},
    {"42710", 955, "name is already used by an existing object"},
    {"42P06", 955, "name is already used by an existing object"},
    {"42723", 955, "name is already used by an existing object"},
    {"42P10", 1785, "ORDER BY item must be the number of a SELECT-list expression"},
    {"42P02", 1006, "bind variable does not exist"},
    {"42501", 1031, "insufficient privileges"},
    {"P0002", 1403, "no data found"},
    {"P0003", 1422, "exact fetch returns more than requested number of rows"},
    {"40P01", 60, "deadlock detected while waiting for resource"},
    {"40001", 8177, "can't serialize access for this transaction"},
    {"55P03", 54, "resource busy and acquire with NOWAIT specified or timeout expired"},
    {"57014", 1013, "user requested cancel of current operation"},
    {"25006", 16000, "database or pluggable database open for read-only access"},
    {"53300", 18, "maximum number of sessions exceeded"},
    {"54001", 3095, "expression level is too deep"},
    {"57P01", 3113, "end-of-file on communication channel"},
    {"0A000", 3001, "unimplemented feature"},
    {"20000", 6592, "CASE not found while executing CASE statement"},
};

// A value that does not fit a PL/SQL variable, or text that is no number for one: the server says so as it
// would of a column, the context tells that a block's assignment or declaration failed.
std::optional<DatabaseError> plsqlValueError(const ServerError& e) {
    // The context lists the innermost frame first, so only its first line is checked. A nullopt
    // return leaves the failure to the general mapping. A 22P02 about a timestamp or date is left
    // out here, so it falls through to ORA-01861.
    const std::string_view innermost = std::string_view(e.context).substr(0, e.context.find('\n'));
    if (!innermost.starts_with("PL/pgSQL assignment") && !contains(innermost, "at assignment") &&
        !contains(innermost, "local variable initialization"))
        return std::nullopt;
    if (e.sqlState == "22003")
        return ora(6502, "PL/SQL: numeric or value error: number precision too large");
    if (e.sqlState == "22P02" && !contains(e.message, "timestamp") && !contains(e.message, "date"))
        return ora(6502, "PL/SQL: numeric or value error: character to number conversion error");
    if (e.sqlState == "22001")
        return ora(6502, "PL/SQL: numeric or value error: character string buffer too small");
    return std::nullopt;
}

} // namespace

ServerError ServerErrorOf(const PGresult* result, PGconn* conn) {
    ServerError e;
    const auto field = [&](int code) {
        // A null result leaves every field empty, which sends control to the connection fallbacks
        // below.
        const char* value = result ? PQresultErrorField(result, code) : nullptr;
        return std::string(value ? value : "");
    };
    e.sqlState = field(PG_DIAG_SQLSTATE);
    e.message = field(PG_DIAG_MESSAGE_PRIMARY);
    e.detail = field(PG_DIAG_MESSAGE_DETAIL);
    e.context = field(PG_DIAG_CONTEXT);
    e.schema = field(PG_DIAG_SCHEMA_NAME);
    e.table = field(PG_DIAG_TABLE_NAME);
    e.column = field(PG_DIAG_COLUMN_NAME);
    e.constraint = field(PG_DIAG_CONSTRAINT_NAME);
    if (e.sqlState.empty()) // a failure of the client library or of the connection
        e.sqlState = PQstatus(conn) == CONNECTION_BAD ? "08006" : "XX000";
    if (e.message.empty())
        e.message = PQerrorMessage(conn);
    return e;
}

DatabaseError OracleErrorFor(const ServerError& e, std::string_view verb,
                             const std::vector<std::string>& sequences) {
    // A nonzero code from OracleCodeOf means the server relayed an Oracle-form message. It is kept
    // word for word and checked before anything else.
    if (const int code = OracleCodeOf(e.message))
        return DatabaseError(e.message, code);
    // This runs before the table so that 22001 and 22003 raised by a block's assignment become
    // ORA-06502 instead of the column errors.
    if (auto value = plsqlValueError(e))
        return *value;
    const std::string_view state = e.sqlState;
    const std::string& m = e.message;
    for (const StateError& known : kStateErrors)
        if (state == known.state)
            return ora(known.code, std::string(known.text));

    if (state == "23505")
        return ora(1, "unique constraint (" + objectName(e.schema, e.constraint) + ") violated");
    if (state == "23502")
        return verb == "UPDATE" ? ora(1407, "cannot update (" + columnPath(e) + ") to NULL")
                                : ora(1400, "cannot insert NULL into (" + columnPath(e) + ")");
    if (state == "23503")
        return m.starts_with("update or delete")
                   ? ora(2292, "integrity constraint (" + objectName(e.schema, e.constraint) +
                                   ") violated - child record found")
                   : ora(2291, "integrity constraint (" + objectName(e.schema, e.constraint) +
                                   ") violated - parent key not found");
    if (state == "23514")
        return ora(2290, "check constraint (" + objectName(e.schema, e.constraint) + ") violated");
    if (state == "22P02")
        return invalidText(e);
    if (state == "22003")
        return contains(m, "numeric field overflow")
                   ? ora(1438, "value larger than specified precision allowed for this column")
                   : ora(1426, "numeric overflow");
    if (state == "2200H")
        return sequenceLimit(e);
    if (state == "55000" && contains(m, "currval"))
        return ora(8002, "sequence " + OracleColumnName(quotedWord(m)) +
                             ".CURRVAL is not yet defined in this session");
    if (state == "42P01") {
        // A missing relation whose quoted name matches an entry of `sequences` exactly is reported
        // as a missing sequence. The match is case-sensitive.
        const std::string name = quotedWord(m);
        if (std::find(sequences.begin(), sequences.end(), name) != sequences.end())
            return ora(2289, "sequence does not exist");
        return ora(942, "table or view does not exist");
    }
    if (state == "42703")
        return ora(904, "\"" + missingName(m, "column ") + "\": invalid identifier");
    if (state == "42883") {
        // Only a missing function or procedure is named as an invalid identifier. Any other 42883
        // message becomes a datatype mismatch.
        for (const std::string_view kind : {"function ", "procedure "})
            if (m.starts_with(kind))
                return ora(904, "\"" + missingName(m, kind) + "\": invalid identifier");
        return ora(932, "inconsistent datatypes");
    }
    if (state == "42704")
        return undefinedObject(e);
    if (state == "42601")
        return syntaxError(e);
    if (state == "42803")
        return contains(m, "aggregate functions are not allowed")
                   ? ora(934, "group function is not allowed here")
                   : ora(979, "not a GROUP BY expression");
    // The whole class-53 resource errors end here, apart from 53300, which the table already
    // caught.
    if (state.starts_with("53"))
        return ora(4030, "out of process memory");
    if (state.starts_with("08"))
        return ora(3113, "end-of-file on communication channel");
    // Anything else is a failure the dialect has no word for: Oracle's internal error, with the server's own
    // words as its arguments.
    return ora(600, "internal error code, arguments: [postgresql], [" + e.sqlState + "], [" + m + "]");
}

DatabaseError ConnectionErrorFor(std::string_view libpqMessage) {
    std::string words(libpqMessage);
    // Trailing whitespace is trimmed and newlines are flattened, so the libpq text appended in
    // parentheses stays on one line.
    while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back())))
        words.pop_back();
    std::replace(words.begin(), words.end(), '\n', ' ');
    const auto with = [&](int code, const std::string& text) { return ora(code, text + " (" + words + ")"); };
    // The checks run in order and the first match wins. For example, a message mentioning both SSL
    // and "Connection refused" gives ORA-28860. A login role that does not exist is reported as a
    // bad username or password.
    if (contains(words, "password authentication failed") || contains(words, "no password supplied") ||
        contains(words, "pg_hba.conf") || (contains(words, "role \"") && contains(words, "does not exist")))
        return with(1017, "invalid username/password; logon denied");
    if (contains(words, "database \"") && contains(words, "does not exist"))
        return with(12514, "TNS:listener does not currently know of service requested in connect descriptor");
    if (contains(words, "timeout expired"))
        return with(12170, "TNS:Connect timeout occurred");
    if (contains(words, "could not translate host name"))
        return with(12545, "Connect failed because target host or object does not exist");
    if (contains(words, "SSL") || contains(words, "certificate"))
        return with(28860, "Fatal SSL error");
    if (contains(words, "Connection refused") || contains(words, "could not connect") ||
        contains(words, "No such file or directory"))
        return with(12541, "TNS:no listener");
    return with(12560, "TNS:protocol adapter error");
}

} // namespace vorta::db::postgres
