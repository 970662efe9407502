#pragma once

// Statements whose text carries a password (SET ROLE r IDENTIFIED BY p, CREATE USER u IDENTIFIED BY p...) are
// shown in traces and in an error's technical details with the password replaced.

#include "platform/db/SqlTokenizer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace vorta::db {

inline constexpr std::string_view kMaskedSecret = "***";

// The text with what follows each IDENTIFIED BY, up to the next blank, comma or semicolon, replaced by
// kMaskedSecret. Any other text comes back unchanged.
inline std::string MaskStatementSecrets(std::string_view text) {
    constexpr std::string_view keyword = "IDENTIFIED";
    const auto sameLetter = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    if (std::search(text.begin(), text.end(), keyword.begin(), keyword.end(), sameLetter) == text.end())
        return std::string(text);
    enum class State { Plain, AfterIdentified, Secret, InSecret } state = State::Plain;
    std::string masked;
    masked.reserve(text.size());
    for (const SqlToken& token : TokenizeSql(text)) {
        const bool ends =
            token.kind == TokenKind::Whitespace || token.isOperator(",") || token.isOperator(";");
        if (state == State::Secret && token.kind != TokenKind::Whitespace) {
            masked += kMaskedSecret;
            state = State::InSecret;
            continue;
        }
        if (state == State::InSecret) {
            if (!ends)
                continue;
            state = State::Plain;
        }
        masked += token.text;
        if (token.isTrivia())
            continue;
        if (token.isWord("IDENTIFIED"))
            state = State::AfterIdentified;
        else if (state == State::AfterIdentified && token.isWord("BY"))
            state = State::Secret;
        else
            state = State::Plain;
    }
    return masked;
}

} // namespace vorta::db
