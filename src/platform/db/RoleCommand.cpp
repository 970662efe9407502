#include "platform/db/RoleCommand.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementSecrets.h"

#include <utility>
#include <vector>

namespace vorta::db {

// statement := ( CREATE | ALTER ) ROLE name IDENTIFIED BY password
//            | SET ROLE name [ IDENTIFIED BY password ]
RoleCommand ParseRoleCommand(std::string_view text) {
    std::vector<SqlToken> words;
    for (const SqlToken& token : TokenizeSql(text))
        if (!token.isTrivia())
            words.push_back(token);
    RoleCommand command;
    command.context = "SQL: " + MaskStatementSecrets(text);
    const auto fail = [&](int code, std::string_view message) {
        throw OracleError(code, message, command.context);
    };
    if (!words.empty() && words[0].isWord("CREATE"))
        command.verb = RoleVerb::Create;
    else if (!words.empty() && words[0].isWord("ALTER"))
        command.verb = RoleVerb::Alter;
    else
        command.verb = RoleVerb::Set;

    if (words.size() < 3 ||
        (words[2].kind != TokenKind::Identifier && words[2].kind != TokenKind::QuotedIdentifier))
        fail(1937, "missing or invalid role name");
    command.role = words[2].folded();
    std::size_t next = 3;
    if (next < words.size() && words[next].isWord("IDENTIFIED")) {
        if (next + 1 >= words.size() || !words[next + 1].isWord("BY"))
            fail(922, "missing or invalid option");
        const std::size_t secret = next + 2;
        if (secret >= words.size() ||
            (words[secret].kind != TokenKind::Identifier &&
             words[secret].kind != TokenKind::QuotedIdentifier) ||
            !words[secret].terminated)
            fail(988, "missing or invalid password(s)");
        command.password = words[secret].kind == TokenKind::Identifier ? std::string(words[secret].text)
                                                                       : words[secret].folded();
        next = secret + 1;
    }
    if (next < words.size())
        fail(922, "missing or invalid option");
    if (command.verb != RoleVerb::Set && !command.password)
        fail(988, "missing or invalid password(s)");
    return command;
}

RoleStatement::RoleStatement(RoleCommand command)
    : CommandStatement(command.context), command_(std::move(command)) {}

void RoleStatement::execute() {
    const bool exists = roleExists();
    if (command_.verb == RoleVerb::Create && exists)
        throw OracleError(1921, "role name '" + command_.role + "' conflicts with another user or role name",
                          context());
    if (command_.verb != RoleVerb::Create && !exists)
        throw OracleError(1919, "role '" + command_.role + "' does not exist", context());
    switch (command_.verb) {
    case RoleVerb::Create:
        createRole();
        break;
    case RoleVerb::Alter:
        alterRole();
        break;
    case RoleVerb::Set:
        if (!command_.password || !passwordOpensRole())
            throw OracleError(1979, "missing or invalid password for role '" + command_.role + "'",
                              context());
        enableRole();
        break;
    }
}

} // namespace vorta::db
