#pragma once

// The clause structure of Oracle SQL statements, found on their tokens: the select blocks of a query (their
// select list, FROM items, WHERE conjuncts and the other clauses), set operators, subqueries, and the parts
// of INSERT, UPDATE and MERGE. A rewriter reads a statement's structure here and puts a new text together
// from the spans; nothing here changes a statement or knows an engine.

#include "platform/db/SqlTokenizer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

// Tokens [begin, end) of the statement's token list (blanks and comments included).
struct TokenSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin >= end; }
};

inline constexpr std::size_t kNoToken = static_cast<std::size_t>(-1);

// One query block:
//   SELECT [DISTINCT | UNIQUE | ALL] items [FROM items] [WHERE cond] [START WITH cond] [CONNECT BY [NOCYCLE]
//   cond] [GROUP BY ...] [HAVING cond] [ORDER [SIBLINGS] BY items] [OFFSET ...] [FETCH ...] [FOR UPDATE ...]
// Each clause's span holds what follows its keywords; an absent clause has an empty span and kNoToken as its
// keyword.
struct SelectBlock {
    TokenSpan whole;
    std::size_t selectWord = kNoToken;
    bool distinct = false;
    std::vector<TokenSpan> items;
    std::size_t fromWord = kNoToken;
    std::vector<TokenSpan> fromItems;
    std::size_t whereWord = kNoToken;
    TokenSpan where;
    std::size_t startWithWord = kNoToken;
    TokenSpan startWith;
    std::size_t connectByWord = kNoToken;
    TokenSpan connectBy;
    bool noCycle = false;
    std::size_t groupByWord = kNoToken;
    TokenSpan groupBy;
    std::size_t havingWord = kNoToken;
    TokenSpan having;
    std::size_t orderByWord = kNoToken;
    TokenSpan orderBy;
    bool orderSiblings = false;
    TokenSpan rowLimit; // from OFFSET or FETCH to the end of the block's limiting clauses
    TokenSpan forUpdate;

    // Where the clauses after WHERE start (the end of the WHERE condition or of the FROM list).
    std::size_t tailBegin() const;
};

// A query: [WITH ...] term { (UNION [ALL] | INTERSECT | MINUS | EXCEPT) term } [ORDER BY ...] [OFFSET /
// FETCH] A term is a select block or a parenthesised query (`blocks[i].selectWord` is kNoToken then, and
// `whole` covers the parentheses). For one term, ORDER BY and the limit stay in its block; for several they
// belong to the compound and are found in `orderBy` / `rowLimit`.
struct QueryExpression {
    TokenSpan whole;
    TokenSpan with; // WITH ... up to the first term
    std::vector<SelectBlock> blocks;
    std::size_t orderByWord = kNoToken;
    TokenSpan orderBy;
    TokenSpan rowLimit;
};

class SqlSyntax {
public:
    explicit SqlSyntax(std::string_view text);

    std::string_view text() const { return text_; }
    const std::vector<SqlToken>& tokens() const { return tokens_; }
    const SqlToken& token(std::size_t i) const { return tokens_[i]; }
    std::size_t size() const { return tokens_.size(); }

    // The next (previous) token after (before) i that is neither blank nor comment; size() (kNoToken) when
    // there is none within `limit`.
    std::size_t next(std::size_t i, std::size_t limit = kNoToken) const;
    std::size_t previous(std::size_t i, std::size_t floor = 0) const;
    // The first / last significant token of the span; kNoToken when it holds none.
    std::size_t first(TokenSpan span) const;
    std::size_t last(TokenSpan span) const;
    // The ")" matching the "(" at i.
    std::size_t closing(std::size_t open) const { return match_[open]; }

    bool isWord(std::size_t i, std::string_view word) const { return i < size() && tokens_[i].isWord(word); }
    bool isOperator(std::size_t i, std::string_view op) const {
        return i < size() && tokens_[i].isOperator(op);
    }
    bool isName(std::size_t i) const;

    // The text of the span, as written.
    std::string_view spanText(TokenSpan span) const;

    // The span split at the commas (or at the word AND: `atAnd`) that stand at its own level: outside
    // parentheses and CASE ... END, and, for AND, not the one of BETWEEN ... AND. Blank parts are dropped;
    // each part is trimmed of blanks and comments at its ends.
    std::vector<TokenSpan> split(TokenSpan span, bool atAnd = false) const;
    TokenSpan trimmed(TokenSpan span) const;
    // The table references of a FROM item: the item, or each table (or subquery) of its ANSI joins, without
    // its ON or USING condition.
    std::vector<TokenSpan> tableReferences(TokenSpan fromItem) const;

    // A query standing in the span (WITH, SELECT or a parenthesised query first); nullopt for anything else.
    std::optional<QueryExpression> query(TokenSpan span) const;
    // The query of a parenthesised subquery "( SELECT ... )" opening at `open`; nullopt when the parentheses
    // hold no query.
    std::optional<QueryExpression> subquery(std::size_t open) const;

    // A select item's alias: the trailing name of "expr [AS] alias"; kNoToken when it has none.
    std::size_t aliasOf(TokenSpan item) const;
    // The item without its alias.
    TokenSpan expressionOf(TokenSpan item) const;

    // Significant tokens from the span's start that read as (+): "(" "+" ")".
    bool outerJoinMarkAt(std::size_t i) const;

private:
    SelectBlock block(std::size_t selectWord, std::size_t end) const;
    std::size_t clauseEnd(std::size_t from, std::size_t end) const;
    std::size_t skipGroup(std::size_t i) const;

    std::string_view text_;
    std::vector<SqlToken> tokens_;
    std::vector<std::size_t> match_; // for each "(": its ")" (size() when unclosed)
};

} // namespace vorta::db
