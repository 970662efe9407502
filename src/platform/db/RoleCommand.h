#pragma once

// Password-protected roles, as Oracle has them. The suite's programs enable their role after they open a
// connection (SET ROLE VORTA_USER IDENTIFIED BY <password>); the database accepts the statement only with the
// password configured for it. Each engine keeps the password its own way, never in the clear.
//
//   CREATE ROLE name IDENTIFIED BY password    ORA-01921 when the role exists
//   ALTER ROLE name IDENTIFIED BY password     ORA-01919 when it does not
//   SET ROLE name [IDENTIFIED BY password]     ORA-01919 for an unknown role, ORA-01979 for a wrong password
//
// A password is a word (kept as written, case included) or a quoted identifier. The statements carry no
// parameters and yield no rows; their error details show the text with the password masked.

#include "platform/db/CommandStatement.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorta::db {

enum class RoleVerb { Create, Alter, Set };

struct RoleCommand {
    RoleVerb verb = RoleVerb::Set;
    std::string role; // as Oracle folds it
    std::optional<std::string> password;
    std::string context; // "SQL: " and the text, its password masked
};

// Throws DatabaseError (ORA-01937, ORA-00922, ORA-00988) for a statement of the wrong form.
RoleCommand ParseRoleCommand(std::string_view text);

// A role statement as a driver carries it out: the checks and Oracle's errors are the same on every engine,
// the driver keeps the roles and their passwords.
class RoleStatement : public CommandStatement {
public:
    explicit RoleStatement(RoleCommand command);

    void execute() final;

protected:
    const RoleCommand& command() const { return command_; }

    virtual bool roleExists() = 0;
    // The role made, or its password changed, to command().password.
    virtual void createRole() = 0;
    virtual void alterRole() = 0;
    // Whether command().password is the existing role's password.
    virtual bool passwordOpensRole() = 0;
    // The role taken for the session, its password checked.
    virtual void enableRole() = 0;

private:
    RoleCommand command_;
};

} // namespace vorta::db
