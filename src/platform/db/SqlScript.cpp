#include "platform/db/SqlScript.h"

#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementClass.h"

namespace vorta::db {
namespace {

// The text from its first token that is neither blank nor comment, without trailing blanks; "" when none.
std::string statementText(std::string_view text, const std::vector<SqlToken>& tokens, std::size_t first,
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
// that is PL/SQL source, which takes the rest of the run.
void splitRun(std::string_view run, std::vector<std::string>& statements) {
    const std::vector<SqlToken> tokens = TokenizeSql(run);
    std::size_t first = 0;
    while (first < tokens.size()) {
        std::size_t end = first;
        if (!ClassifyStatement(tokens, first).isPlsqlSource())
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

std::vector<std::string> SplitSqlScript(std::string_view script) {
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

} // namespace vorta::db
