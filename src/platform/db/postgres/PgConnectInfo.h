#pragma once

// How a connection of the server engine is described. Connection parameters (NAME=VALUE, names without regard
// to case):
//   URL              postgresql://[user@]host[:port]/database[?sslmode=...]: the whole target at once; the
//                    parameters below override what it says
//   SERVER NAME      host[:port] (a name, an IPv4 address, [IPv6]:port, or a socket folder starting with '/')
//   DATABASE NAME    the database
//   USER NAME        the login; Oracle's rule applies (CONFERENTE logs in as conferente)
//   PASSWORD         the login's password (else libpq's own: PGPASSWORD, ~/.pgpass)
//   SSL MODE         disable, allow, prefer (the default), require, verify-ca, verify-full
//   SSL ROOT CERT    the certificate authority that verify-ca and verify-full check the server against
//   CONNECT TIMEOUT  seconds to wait for the server (10 by default)
// Any other parameter (the suite's BDE parameters) is no concern of this engine.

#include "platform/db/Driver.h"

#include <string>
#include <utility>
#include <vector>

namespace vorta::db::postgres {

struct ConnectInfo {
    // libpq's keywords and values, in order; the URL first, so that the other parameters override it.
    std::vector<std::pair<std::string, std::string>> keywords;
    // The target without secrets, for messages: "conferente@127.0.0.1:5433/vorta".
    std::string description;
    std::string database; // the database's name, as the server knows it
};

// Throws DatabaseError for a parameter that cannot be read (a port that is no number).
ConnectInfo ConnectInfoOf(const ConnectParams& params);

} // namespace vorta::db::postgres
