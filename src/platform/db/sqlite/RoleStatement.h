#pragma once

// Password-protected roles of the embedded database. The suite's programs enable their role after they open
// a connection (SET ROLE VORTA_USER IDENTIFIED BY <password>); the database accepts the statement only with
// the password configured for it. The file keeps a salted SHA-512 crypt hash of each role's password, never
// the password itself.
//
//   CREATE ROLE name IDENTIFIED BY password    ORA-01921 when the role exists
//   ALTER ROLE name IDENTIFIED BY password     ORA-01919 when it does not
//   SET ROLE name [IDENTIFIED BY password]     ORA-01919 for an unknown role, ORA-01979 for a wrong password
//
// A password is a word (kept as written, case included) or a quoted identifier. The statements carry no
// parameters and yield no rows; their error details show the text with the password masked.

#include "platform/db/Driver.h"

#include <memory>
#include <string_view>

struct sqlite3;

namespace vorta::db::sqlite {

// The catalogue table of roles and their password hashes, in the database file.
inline constexpr std::string_view kRoleTable = "ORA$ROLES";

// A statement that runs one of the role statements above (ClassifyStatement tells them).
std::unique_ptr<DriverStatement> PrepareRoleStatement(sqlite3* db, std::string_view text);

} // namespace vorta::db::sqlite
