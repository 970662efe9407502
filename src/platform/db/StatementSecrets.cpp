#include "platform/db/StatementSecrets.h"

#include "platform/core/Text.h"
#include "platform/db/SqlTokenizer.h"

#include <algorithm>
#include <vector>

namespace vorta::db {

std::string MaskStatementSecrets(std::string_view text) {
    if (!core::ContainsText(text, "IDENTIFIED"))
        return std::string(text);

    const std::vector<SqlToken> tokens = TokenizeSql(text);
    std::vector<std::size_t> significant;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!tokens[i].isTrivia())
            significant.push_back(i);
    const auto word = [&](std::size_t s, std::string_view w) {
        return s < significant.size() && tokens[significant[s]].isWord(w);
    };
    const auto op = [&](std::size_t s, std::string_view o) {
        return s < significant.size() && tokens[significant[s]].isOperator(o);
    };

    // A secret runs from a significant token up to the next blank, comma or semicolon; `secret` marks its
    // tokens. Returns the first significant token after it.
    std::vector<bool> secret(tokens.size(), false);
    const auto markSecret = [&](std::size_t s) {
        std::size_t t = significant[s];
        do
            secret[t++] = true;
        while (t < tokens.size() && tokens[t].kind != TokenKind::Whitespace && !tokens[t].isOperator(",") &&
               !tokens[t].isOperator(";"));
        return static_cast<std::size_t>(std::lower_bound(significant.begin(), significant.end(), t) -
                                        significant.begin());
    };
    for (std::size_t s = 0; s < significant.size(); ++s) {
        if (!word(s, "IDENTIFIED") || !word(s + 1, "BY"))
            continue;
        std::size_t p = word(s + 2, "VALUES") ? s + 3 : s + 2;
        while (p < significant.size()) {
            const std::size_t after = markSecret(p);
            s = after - 1;
            // Another password of the list, unless the name of the next role or user (it has its own
            // IDENTIFIED BY); or the old password that REPLACE names.
            if (op(after, ",") && after + 1 < significant.size() && !word(after + 2, "IDENTIFIED"))
                p = after + 1;
            else if (word(after, "REPLACE"))
                p = after + 1;
            else
                break;
        }
    }

    std::string masked;
    masked.reserve(text.size());
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (!secret[t])
            masked += tokens[t].text;
        else if (t == 0 || !secret[t - 1])
            masked += kMaskedSecret;
    }
    return masked;
}

} // namespace vorta::db
