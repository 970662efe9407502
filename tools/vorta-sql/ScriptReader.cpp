#include "ScriptReader.h"

#include "platform/db/SqlTokenizer.h"

namespace vorta::sql {

namespace {

// The first `count` words of the tokens from `first`, comments and blanks skipped, up to the first token that
// is not a word.
std::vector<std::string> significantWords(const std::vector<db::SqlToken>& tokens, std::size_t first,
                                          std::size_t count) {
    std::vector<std::string> words;
    for (std::size_t i = first; i < tokens.size() && words.size() < count; ++i) {
        if (tokens[i].isTrivia())
            continue;
        if (tokens[i].kind != db::TokenKind::Identifier)
            break;
        words.push_back(tokens[i].folded());
    }
    return words;
}

bool startsBlock(const std::vector<db::SqlToken>& tokens, std::size_t first) {
    const auto words = significantWords(tokens, first, 5);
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

// The text from its first token that is neither blank nor comment, without trailing blanks; "" when none.
std::string statementText(std::string_view text, const std::vector<db::SqlToken>& tokens, std::size_t first,
                          std::size_t end) {
    for (std::size_t i = first; i < tokens.size() && tokens[i].offset < end; ++i) {
        if (!tokens[i].isTrivia()) {
            auto body = text.substr(tokens[i].offset, end - tokens[i].offset);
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

// The statements of a run of lines between two "/" lines, scanned once: ";" ends each statement until one
// that opens a block, which takes the rest of the run.
void splitRun(std::string_view run, std::vector<std::string>& statements) {
    const std::vector<db::SqlToken> tokens = db::TokenizeSql(run);
    std::size_t first = 0;
    while (first < tokens.size()) {
        std::size_t end = first;
        if (!startsBlock(tokens, first))
            while (end < tokens.size() && !tokens[end].isOperator(";"))
                ++end;
        else
            end = tokens.size();
        const std::size_t endOffset = end < tokens.size() ? tokens[end].offset : run.size();
        if (auto statement = statementText(run, tokens, first, endOffset); !statement.empty())
            statements.push_back(std::move(statement));
        first = end + 1;
    }
}

} // namespace

std::string FirstWord(std::string_view statement) {
    auto words = significantWords(db::TokenizeSql(statement), 0, 1);
    return words.empty() ? std::string() : words.front();
}

bool StartsBlock(std::string_view statement) {
    return startsBlock(db::TokenizeSql(statement), 0);
}

std::vector<std::string> SplitScript(std::string_view script) {
    std::vector<std::string> statements;
    // A line holding only "/" ends whatever came before it, block or not: the runs between such lines are
    // split on their own, each scanned once, so that the work grows with the script's length.
    std::string run;
    while (!script.empty()) {
        const auto lineEnd = script.find('\n');
        auto line = script.substr(0, lineEnd);
        script.remove_prefix(lineEnd == std::string_view::npos ? script.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line) == "/") {
            splitRun(run, statements);
            run.clear();
            continue;
        }
        if (!run.empty())
            run += '\n';
        run += line;
    }
    splitRun(run, statements);
    return statements;
}

} // namespace vorta::sql
