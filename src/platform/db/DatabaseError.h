#pragma once

#include "platform/db/StatementSecrets.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::db {

// A failure reported by the database or the access layer. what() is the text the database gave
// (for the Oracle dialect "ORA-01403: no data found"); code() is the engine's error number (1403, 20001,
// 2289, ...) or 0 when the layer itself refused; context() names the statement and its parameters and
// belongs in technical information, never in the message shown to the user. Every piece of context is kept
// with its passwords masked (MaskStatementSecrets), whoever builds it.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, int code = 0, std::string context = {})
        : std::runtime_error(message), code_(code), context_(MaskStatementSecrets(context)) {}

    int code() const { return code_; }
    const std::string& context() const { return context_; }
    void addContext(const std::string& more) {
        if (!context_.empty())
            context_ += '\n';
        context_ += MaskStatementSecrets(more);
    }

private:
    int code_;
    std::string context_;
};

// An error in Oracle's words: OracleError(1403, "no data found") is "ORA-01403: no data found", code 1403.
inline DatabaseError OracleError(int code, std::string_view text, std::string context = {}) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return DatabaseError(prefix + std::string(text), code, std::move(context));
}

// The code of a text in Oracle's form: "ORA-01722: invalid number" is 1722; 0 for any other text.
inline int OracleCodeOf(std::string_view message) {
    if (!message.starts_with("ORA-") || message.size() < 10 || message[9] != ':')
        return 0;
    int code = 0;
    for (std::size_t i = 4; i < 9; ++i) {
        if (message[i] < '0' || message[i] > '9')
            return 0;
        code = code * 10 + (message[i] - '0');
    }
    return code;
}

} // namespace vorta::db
