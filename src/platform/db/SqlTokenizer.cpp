#include "platform/db/SqlTokenizer.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <set>

namespace vorta::db {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isIdentChar(char c) {
    return isLetter(c) || isDigit(c) || c == '_' || c == '$' || c == '#';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The closing delimiter of a q'<open>...<close>' literal.
char closingOf(char open) {
    switch (open) {
    case '[':
        return ']';
    case '{':
        return '}';
    case '(':
        return ')';
    case '<':
        return '>';
    default:
        return open;
    }
}

class Scanner {
public:
    explicit Scanner(std::string_view sql) : s_(sql) {}

    std::vector<SqlToken> run() {
        std::vector<SqlToken> tokens;
        tokens.reserve(s_.size() / 3 + 1);
        while (pos_ < s_.size())
            tokens.push_back(next());
        return tokens;
    }

    std::vector<SqlToken> prefix(std::size_t significant) {
        std::vector<SqlToken> tokens;
        while (pos_ < s_.size() && significant > 0) {
            tokens.push_back(next());
            if (!tokens.back().isTrivia())
                --significant;
        }
        return tokens;
    }

private:
    char at(std::size_t i) const { return i < s_.size() ? s_[i] : '\0'; }

    SqlToken make(TokenKind kind, std::size_t start, bool terminated = true) {
        SqlToken t;
        t.kind = kind;
        t.text = s_.substr(start, pos_ - start);
        t.offset = start;
        t.line = line_;
        t.terminated = terminated;
        line_ += static_cast<int>(std::count(t.text.begin(), t.text.end(), '\n'));
        return t;
    }

    // Scans a quoted run starting at the opening quote; a doubled quote stands for one.
    bool quoted(char quote) {
        ++pos_;
        while (pos_ < s_.size()) {
            if (s_[pos_] == quote) {
                if (at(pos_ + 1) == quote) {
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return true;
            }
            ++pos_;
        }
        return false;
    }

    // q'<d>...<d>' with pos_ at the quote after q.
    bool qQuoted() {
        const char close = closingOf(at(pos_ + 1));
        pos_ += 2;
        while (pos_ < s_.size()) {
            if (s_[pos_] == close && at(pos_ + 1) == '\'') {
                pos_ += 2;
                return true;
            }
            ++pos_;
        }
        return false;
    }

    SqlToken next() {
        const std::size_t start = pos_;
        const char c = s_[pos_];

        if (isBlank(c)) {
            while (pos_ < s_.size() && isBlank(s_[pos_]))
                ++pos_;
            return make(TokenKind::Whitespace, start);
        }
        if (c == '-' && at(pos_ + 1) == '-') {
            while (pos_ < s_.size() && s_[pos_] != '\n')
                ++pos_;
            return make(TokenKind::Comment, start);
        }
        if (c == '/' && at(pos_ + 1) == '*') {
            const auto end = s_.find("*/", pos_ + 2);
            pos_ = end == std::string_view::npos ? s_.size() : end + 2;
            return make(TokenKind::Comment, start, end != std::string_view::npos);
        }
        if (c == '\'') {
            const bool ok = quoted('\'');
            return make(TokenKind::String, start, ok);
        }
        if (c == '"') {
            const bool ok = quoted('"');
            return make(TokenKind::QuotedIdentifier, start, ok);
        }
        // Prefixed literals: N'..', Q'..', NQ'..'.
        if (c == 'n' || c == 'N' || c == 'q' || c == 'Q') {
            std::size_t p = pos_;
            if ((c == 'n' || c == 'N') && (at(p + 1) == 'q' || at(p + 1) == 'Q'))
                ++p;
            const bool isQ = at(p) == 'q' || at(p) == 'Q';
            if (at(p + 1) == '\'' && (!isQ || p + 2 < s_.size())) {
                pos_ = p + 1;
                const bool ok = isQ ? qQuoted() : quoted('\'');
                return make(TokenKind::String, start, ok);
            }
        }
        if (isLetter(c)) {
            while (pos_ < s_.size() && isIdentChar(s_[pos_]))
                ++pos_;
            return make(TokenKind::Identifier, start);
        }
        if (isDigit(c) || (c == '.' && isDigit(at(pos_ + 1)))) {
            while (isDigit(at(pos_)))
                ++pos_;
            if (at(pos_) == '.' && at(pos_ + 1) != '.') {
                ++pos_;
                while (isDigit(at(pos_)))
                    ++pos_;
            }
            if ((at(pos_) == 'e' || at(pos_) == 'E') &&
                (isDigit(at(pos_ + 1)) ||
                 ((at(pos_ + 1) == '+' || at(pos_ + 1) == '-') && isDigit(at(pos_ + 2))))) {
                pos_ += 2;
                while (isDigit(at(pos_)))
                    ++pos_;
            }
            return make(TokenKind::Number, start);
        }
        if (c == ':') {
            const char d = at(pos_ + 1);
            if (isIdentChar(d)) {
                pos_ += 2;
                while (pos_ < s_.size() && isIdentChar(s_[pos_]))
                    ++pos_;
                return make(TokenKind::Parameter, start);
            }
            pos_ += (d == ':' || d == '=') ? 2 : 1;
            return make(TokenKind::Operator, start);
        }
        static constexpr std::string_view twoCharOperators[] = {
            "||", "<=", ">=", "<>", "!=", "^=", "=>", "..", "**"};
        const std::string_view two = s_.substr(pos_, 2);
        pos_ += std::find(std::begin(twoCharOperators), std::end(twoCharOperators), two) !=
                        std::end(twoCharOperators)
                    ? 2
                    : 1;
        return make(TokenKind::Operator, start);
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

std::string unquote(std::string_view body, char quote) {
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        out += body[i];
        if (body[i] == quote && i + 1 < body.size() && body[i + 1] == quote)
            ++i;
    }
    return out;
}

} // namespace

bool SqlToken::isWord(std::string_view word) const {
    if (kind != TokenKind::Identifier || text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (core::UpperAscii(text[i]) != word[i])
            return false;
    return true;
}

std::string SqlToken::folded() const {
    switch (kind) {
    case TokenKind::Identifier:
        return core::UpperCase(text);
    case TokenKind::QuotedIdentifier:
        return unquote(text.substr(1, text.size() - (terminated ? 2 : 1)), '"');
    default:
        return std::string(text);
    }
}

std::string SqlToken::parameterName() const {
    return core::UpperCase(text.substr(1));
}

std::string SqlToken::stringValue() const {
    std::string_view t = text;
    if (!t.empty() && (t[0] == 'n' || t[0] == 'N'))
        t.remove_prefix(1); // N'..' and NQ'..'
    if (!t.empty() && (t[0] == 'q' || t[0] == 'Q')) {
        // q'<d>...<d>': drop q, the quotes and both delimiters.
        const std::size_t drop = terminated ? 2 : 0;
        return t.size() >= 3 + drop ? std::string(t.substr(3, t.size() - 3 - drop)) : std::string();
    }
    if (t.size() < 2)
        return {};
    return unquote(t.substr(1, t.size() - (terminated ? 2 : 1)), '\'');
}

bool IsSqlKeyword(std::string_view upperWord) {
    static const std::set<std::string_view, std::less<>> keywords = {
        "ALL",     "AND",       "ANY",        "AS",      "ASC",       "BETWEEN", "BY",     "CASE",
        "CHECK",   "CONNECT",   "CONSTRAINT", "CREATE",  "CROSS",     "DEFAULT", "DELETE", "DESC",
        "DISABLE", "DISTINCT",  "DROP",       "ELSE",    "ENABLE",    "END",     "ESCAPE", "EXISTS",
        "FETCH",   "FIRST",     "FOR",        "FOREIGN", "FROM",      "FULL",    "GROUP",  "HAVING",
        "IN",      "INDEX",     "INNER",      "INSERT",  "INTERSECT", "INTO",    "IS",     "JOIN",
        "LAST",    "LEFT",      "LIKE",       "LOCK",    "MATCHED",   "MERGE",   "MINUS",  "MODE",
        "NOT",     "NOWAIT",    "NULL",       "NULLS",   "OF",        "OFFSET",  "ON",     "ONLY",
        "OR",      "ORDER",     "OUTER",      "OVER",    "PARTITION", "PRIMARY", "PRIOR",  "REFERENCES",
        "RETURN",  "RETURNING", "RIGHT",      "ROWS",    "SELECT",    "SET",     "SOME",   "START",
        "TABLE",   "THEN",      "UNION",      "UNIQUE",  "UPDATE",    "USING",   "VALUES", "VIEW",
        "WAIT",    "WHEN",      "WHERE",      "WITH"};
    return keywords.contains(upperWord);
}

std::vector<SqlToken> TokenizeSql(std::string_view sql) {
    return Scanner(sql).run();
}

std::vector<SqlToken> TokenizeSqlPrefix(std::string_view sql, std::size_t significant) {
    return Scanner(sql).prefix(significant);
}

std::vector<std::string> ParameterNames(std::string_view sql) {
    std::vector<std::string> names;
    for (const auto& token : TokenizeSql(sql)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        auto name = token.parameterName();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

std::string QuotedName(std::string_view name) {
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

std::string StringLiteral(std::string_view text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + '\'';
}

} // namespace vorta::db
