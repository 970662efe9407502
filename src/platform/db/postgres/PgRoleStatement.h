#pragma once

// Password-protected roles (platform/db/RoleCommand.h) on the server. A role is a login of its own whose
// password the server keeps as a SCRAM verifier, made on this side: the password never reaches the server in
// the clear. SET ROLE ... IDENTIFIED BY checks the password by logging in as the role, then takes the role
// for the session: the stations' logins are members that inherit nothing, so they work on the suite's objects
// only after the role statement. (A program that sends the server's own SET ROLE without the password, not
// through this layer, is not stopped: PostgreSQL 15 cannot tie a role's use to a password.)

#include "platform/db/Driver.h"

#include <memory>
#include <string_view>

typedef struct pg_conn PGconn;

namespace vorta::db::postgres {

std::unique_ptr<DriverStatement> PrepareRoleStatement(PGconn* conn, std::string_view text);

} // namespace vorta::db::postgres
