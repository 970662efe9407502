#pragma once

// Lexical scanner for Oracle SQL and PL/SQL text. Every byte of the text belongs to exactly one token, so
// joining the tokens' texts gives the text back; comments and blanks are tokens too, which keeps program
// tags such as "/*PRG# 0000*/" in place for whoever rewrites the statement.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

enum class TokenKind {
    Identifier,       // NAME, name$1, nome_#  (unquoted: Oracle folds it to upper case)
    QuotedIdentifier, // "Data" (kept as written)
    Number,           // 10, 2.5, .5, 1e3
    String,           // 'it''s', N'x', q'[it's]'
    Parameter,        // :name, :1  (never :: nor :=)
    Operator,         // ( ) , ; . + - * / = < > <= >= <> != ^= || := => .. :: and any other single character
    Comment,          // -- to the end of the line, /* ... */
    Whitespace,
};

struct SqlToken {
    TokenKind kind = TokenKind::Whitespace;
    std::string_view text; // a slice of the scanned text, which must outlive the token
    std::size_t offset = 0;
    int line = 1;           // from 1
    bool terminated = true; // false for a string, quoted identifier or /* comment that runs off the end

    bool isTrivia() const { return kind == TokenKind::Whitespace || kind == TokenKind::Comment; }
    bool isOperator(std::string_view op) const { return kind == TokenKind::Operator && text == op; }
    // True for an unquoted identifier equal to word without regard to case (word given in upper case).
    bool isWord(std::string_view word) const;

    // Identifier: upper case; quoted identifier: the name between the quotes; anything else: the text.
    std::string folded() const;
    // Parameter: the name after the colon, upper case.
    std::string parameterName() const;
    // String: the value the literal stands for (quotes removed, '' made one quote).
    std::string stringValue() const;
};

std::vector<SqlToken> TokenizeSql(std::string_view sql);
// The tokens of the text up to and including its first `significant` tokens that are neither blank nor
// comment: enough to look at how a long text starts without scanning all of it.
std::vector<SqlToken> TokenizeSqlPrefix(std::string_view sql, std::size_t significant);

// Oracle's reserved words and the words that act only as keywords in the statements the module and the suite
// database run, in upper case. None of them is ever a name: not a column, an alias or a variable.
bool IsSqlKeyword(std::string_view upperWord);

// The statement's parameter names (":name"), upper case, each once, in order of first appearance. Quoted
// strings, quoted identifiers and comments are never scanned; "::" is a literal colon and ":=" an assignment.
std::vector<std::string> ParameterNames(std::string_view sql);

// A name written as a quoted identifier ("Data", inner quotes doubled) and a text as a string literal
// ('it''s'): the inverse of folded() and stringValue().
std::string QuotedName(std::string_view name);
std::string StringLiteral(std::string_view text);

} // namespace vorta::db
