#include "ScriptReader.h"

#include "platform/db/SqlTokenizer.h"

namespace vorta::sql {

namespace {

std::vector<std::string> significantWords(std::string_view text, std::size_t count) {
    std::vector<std::string> words;
    for (const auto& token : db::TokenizeSql(text)) {
        if (token.isTrivia())
            continue;
        if (token.kind != db::TokenKind::Identifier || words.size() == count)
            break;
        words.push_back(token.folded());
    }
    return words;
}

// The text from its first token that is neither blank nor comment, without trailing blanks; "" when none.
std::string statementText(std::string_view text) {
    for (const auto& token : db::TokenizeSql(text)) {
        if (!token.isTrivia()) {
            auto body = text.substr(token.offset);
            return std::string(body.substr(0, body.find_last_not_of(" \t\r\n") + 1));
        }
    }
    return {};
}

std::string_view trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::string FirstWord(std::string_view statement) {
    auto words = significantWords(statement, 1);
    return words.empty() ? std::string() : words.front();
}

bool StartsBlock(std::string_view statement) {
    auto words = significantWords(statement, 5);
    if (words.empty())
        return false;
    if (words[0] == "BEGIN" || words[0] == "DECLARE")
        return true;
    if (words[0] != "CREATE")
        return false;
    std::size_t next = 1;
    if (next + 1 < words.size() && words[next] == "OR" && words[next + 1] == "REPLACE")
        next += 2;
    if (next >= words.size())
        return false;
    const auto& kind = words[next];
    return kind == "PROCEDURE" || kind == "FUNCTION" || kind == "PACKAGE" || kind == "TRIGGER";
}

std::vector<std::string> SplitScript(std::string_view script) {
    std::vector<std::string> statements;
    std::string buffer;
    bool inBlock = false;
    auto emit = [&](std::string_view text) {
        if (auto statement = statementText(text); !statement.empty())
            statements.push_back(std::move(statement));
    };

    // Cuts complete statements off the front of the buffer, up to the first unfinished one.
    auto cutStatements = [&] {
        while (!(inBlock = StartsBlock(buffer))) {
            std::size_t end = std::string::npos;
            for (const auto& token : db::TokenizeSql(buffer)) {
                if (token.isOperator(";")) {
                    end = token.offset;
                    break;
                }
            }
            if (end == std::string::npos)
                return;
            emit(std::string_view(buffer).substr(0, end));
            buffer.erase(0, end + 1);
        }
    };

    while (!script.empty()) {
        auto lineEnd = script.find('\n');
        auto line = script.substr(0, lineEnd);
        script.remove_prefix(lineEnd == std::string_view::npos ? script.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        if (trimmed(line) == "/") {
            emit(buffer);
            buffer.clear();
            inBlock = false;
            continue;
        }
        if (!buffer.empty())
            buffer += '\n';
        buffer += line;
        if (!inBlock)
            cutStatements();
    }
    emit(buffer);
    return statements;
}

} // namespace vorta::sql
