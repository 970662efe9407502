#pragma once

// Password-protected roles (platform/db/RoleCommand.h) of the embedded database: the file keeps a salted
// SHA-512 crypt hash of each role's password, never the password itself.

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
