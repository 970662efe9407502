#pragma once

#include "platform/db/DatabaseError.h"

#include <string>
#include <string_view>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace vorta::db::postgres {

// What the server said of a failure: its SQLSTATE, its words and the objects it names.
struct ServerError {
    std::string sqlState;
    std::string message; // the primary message
    std::string detail;
    std::string context; // where in a server function it failed, innermost first
    std::string schema, table, column, constraint;
};

// What the server (or libpq, for a result that is missing or says nothing) said of a failed statement.
ServerError ServerErrorOf(const PGresult* result, PGconn* conn);

// The Oracle error that stands for a server failure: "ORA-00001: unique constraint (VORTA.USUARIO_PK)
// violated" for a duplicate key and so on. A message already in Oracle's form (raised by the suite's units or
// the support functions) keeps its text and takes its number as code; a failure without an Oracle counterpart
// becomes ORA-00600 with the SQLSTATE and the server's words as arguments, so that every failure carries an
// ORA- code. `verb` is the statement's first word, which tells apart failures the server reports alike;
// `sequences` the sequences the statement names (a missing one is no missing table).
DatabaseError OracleErrorFor(const ServerError& error, std::string_view verb,
                             const std::vector<std::string>& sequences = {});

// A connection that could not be made, from libpq's words: "ORA-01017: invalid username/password; logon
// denied", "ORA-12541: TNS:no listener (...)" and the like.
DatabaseError ConnectionErrorFor(std::string_view libpqMessage);

} // namespace vorta::db::postgres
