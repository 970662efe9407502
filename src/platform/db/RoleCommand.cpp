#include "platform/db/RoleCommand.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementSecrets.h"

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

} // namespace vorta::db
