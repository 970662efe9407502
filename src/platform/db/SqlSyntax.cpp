#include "platform/db/SqlSyntax.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vorta::db {

SqlSyntax::SqlSyntax(std::string_view text) : text_(text), tokens_(TokenizeSql(text)) {
    match_.assign(tokens_.size(), tokens_.size());
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].isOperator("(")) {
            open.push_back(i);
        } else if (tokens_[i].isOperator(")") && !open.empty()) {
            match_[open.back()] = i;
            open.pop_back();
        }
    }
}

std::size_t SelectBlock::tailBegin() const {
    std::size_t begin = whole.end;
    for (std::size_t word : {startWithWord, connectByWord, groupByWord, havingWord, orderByWord})
        if (word != kNoToken)
            begin = std::min(begin, word);
    if (!rowLimit.empty())
        begin = std::min(begin, rowLimit.begin);
    if (!forUpdate.empty())
        begin = std::min(begin, forUpdate.begin);
    return begin;
}

std::size_t SqlSyntax::next(std::size_t i, std::size_t limit) const {
    limit = std::min(limit, size());
    for (++i; i < limit; ++i)
        if (!tokens_[i].isTrivia())
            return i;
    return limit == size() ? size() : limit;
}

std::size_t SqlSyntax::previous(std::size_t i, std::size_t floor) const {
    while (i > floor) {
        --i;
        if (!tokens_[i].isTrivia())
            return i;
    }
    return kNoToken;
}

std::size_t SqlSyntax::first(TokenSpan span) const {
    for (std::size_t i = span.begin; i < span.end; ++i)
        if (!tokens_[i].isTrivia())
            return i;
    return kNoToken;
}

std::size_t SqlSyntax::last(TokenSpan span) const {
    for (std::size_t i = span.end; i > span.begin; --i)
        if (!tokens_[i - 1].isTrivia())
            return i - 1;
    return kNoToken;
}

bool SqlSyntax::isName(std::size_t i) const {
    return i < size() &&
           (tokens_[i].kind == TokenKind::Identifier || tokens_[i].kind == TokenKind::QuotedIdentifier);
}

std::string_view SqlSyntax::spanText(TokenSpan span) const {
    if (span.empty())
        return {};
    const std::size_t from = tokens_[span.begin].offset;
    const std::size_t to = tokens_[span.end - 1].offset + tokens_[span.end - 1].text.size();
    return text_.substr(from, to - from);
}

TokenSpan SqlSyntax::trimmed(TokenSpan span) const {
    const std::size_t a = first(span);
    if (a == kNoToken)
        return {span.begin, span.begin};
    return {a, last(span) + 1};
}

// The token after the group opening at i, or after i itself when it opens none.
std::size_t SqlSyntax::skipGroup(std::size_t i) const {
    if (tokens_[i].isOperator("(") && match_[i] < size())
        return match_[i];
    return i;
}

std::vector<TokenSpan> SqlSyntax::tableReferences(TokenSpan fromItem) const {
    // The reference that opens the span, up to ON, USING or a join word.
    const auto reference = [&](TokenSpan span) {
        std::size_t end = span.begin;
        for (std::size_t i = first(span); i < span.end && i != kNoToken; i = next(i, span.end)) {
            bool stop = false;
            for (const std::string_view word :
                 {"ON", "USING", "LEFT", "RIGHT", "INNER", "FULL", "CROSS", "NATURAL", "OUTER"})
                stop = stop || isWord(i, word);
            if (stop)
                break;
            if (isOperator(i, "("))
                i = closing(i);
            end = i + 1;
        }
        return trimmed({span.begin, end});
    };
    std::vector<TokenSpan> references;
    std::size_t start = fromItem.begin;
    for (std::size_t i = fromItem.begin; i < fromItem.end; ++i) {
        if (isOperator(i, "(")) {
            i = closing(i);
        } else if (isWord(i, "JOIN")) {
            references.push_back(reference({start, i}));
            start = i + 1;
        }
    }
    references.push_back(reference({start, fromItem.end}));
    return references;
}

std::vector<TokenSpan> SqlSyntax::split(TokenSpan span, bool atAnd) const {
    std::vector<TokenSpan> parts;
    std::size_t start = span.begin;
    int cases = 0;
    bool between = false;
    const auto cut = [&](std::size_t at) {
        const TokenSpan part = trimmed({start, at});
        if (!part.empty())
            parts.push_back(part);
        start = at + 1;
    };
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const SqlToken& t = tokens_[i];
        if (t.isTrivia())
            continue;
        if (t.isOperator("(")) {
            i = std::min(skipGroup(i), span.end - 1);
        } else if (t.isWord("CASE")) {
            ++cases;
        } else if (t.isWord("END") && cases > 0) {
            --cases;
        } else if (cases == 0 && atAnd && t.isWord("BETWEEN")) {
            between = true;
        } else if (cases == 0 && atAnd && t.isWord("AND")) {
            if (between)
                between = false;
            else
                cut(i);
        } else if (cases == 0 && !atAnd && t.isOperator(",")) {
            cut(i);
        }
    }
    cut(span.end);
    return parts;
}

bool SqlSyntax::outerJoinMarkAt(std::size_t i) const {
    if (!isOperator(i, "("))
        return false;
    const std::size_t plus = next(i);
    return isOperator(plus, "+") && isOperator(next(plus), ")");
}

std::size_t SqlSyntax::aliasOf(TokenSpan item) const {
    const std::size_t l = last(item);
    const std::size_t f = first(item);
    if (l == kNoToken || l == f || !isName(l) || isWord(l, "END") || isWord(l, "NULL"))
        return kNoToken;
    const std::size_t p = previous(l, item.begin);
    const SqlToken& before = tokens_[p];
    if (before.isWord("AS"))
        return l;
    if (before.kind == TokenKind::Operator && !before.isOperator(")"))
        return kNoToken;
    if (before.kind == TokenKind::Identifier && !before.isWord("END")) {
        // A name after a name: an alias, unless the first is a word that takes an operand (NOT x, PRIOR x).
        for (std::string_view word : {"NOT", "PRIOR", "DISTINCT", "ALL", "AND", "OR", "IS", "IN", "LIKE",
                                      "THEN", "ELSE", "WHEN", "CASE", "BY", "DATE", "TIMESTAMP"})
            if (before.isWord(word))
                return kNoToken;
    }
    return l;
}

TokenSpan SqlSyntax::expressionOf(TokenSpan item) const {
    const std::size_t alias = aliasOf(item);
    if (alias == kNoToken)
        return trimmed(item);
    std::size_t end = previous(alias, item.begin);
    if (isWord(end, "AS"))
        end = previous(end, item.begin);
    return trimmed({item.begin, end + 1});
}

std::optional<QueryExpression> SqlSyntax::subquery(std::size_t open) const {
    if (!isOperator(open, "(") || match_[open] >= size())
        return std::nullopt;
    return query({open + 1, match_[open]});
}

// Where the clause starting after `from` ends: at the next clause keyword, set operator, unmatched ")" or
// ";" standing at the block's own level.
std::size_t SqlSyntax::clauseEnd(std::size_t from, std::size_t end) const {
    for (std::size_t i = from; i < end; ++i) {
        const SqlToken& t = tokens_[i];
        if (t.isTrivia())
            continue;
        if (t.isOperator("(")) {
            i = std::min(skipGroup(i), end - 1);
            continue;
        }
        if (t.isOperator(")") || t.isOperator(";"))
            return i;
        if (t.kind != TokenKind::Identifier)
            continue;
        const std::size_t n = next(i, end);
        if (t.isWord("FROM") || t.isWord("WHERE") || t.isWord("HAVING") || t.isWord("UNION") ||
            t.isWord("INTERSECT") || t.isWord("MINUS") || t.isWord("EXCEPT") || t.isWord("OFFSET") ||
            (t.isWord("FETCH") && (isWord(n, "FIRST") || isWord(n, "NEXT"))) ||
            (t.isWord("START") && isWord(n, "WITH")) || (t.isWord("CONNECT") && isWord(n, "BY")) ||
            (t.isWord("GROUP") && isWord(n, "BY")) ||
            (t.isWord("ORDER") && (isWord(n, "BY") || isWord(n, "SIBLINGS"))) ||
            (t.isWord("FOR") && isWord(n, "UPDATE")))
            return i;
    }
    return end;
}

SelectBlock SqlSyntax::block(std::size_t selectWord, std::size_t end) const {
    SelectBlock b;
    b.selectWord = selectWord;
    std::size_t i = next(selectWord, end);
    if (isWord(i, "DISTINCT") || isWord(i, "UNIQUE")) {
        b.distinct = true;
        i = next(i, end);
    } else if (isWord(i, "ALL")) {
        i = next(i, end);
    }
    std::size_t clause = clauseEnd(i, end);
    b.items = split({i, clause});
    while (clause < end) {
        const SqlToken& t = tokens_[clause];
        if (!t.isWord("FROM") && !t.isWord("WHERE") && !t.isWord("HAVING") && !t.isWord("START") &&
            !t.isWord("CONNECT") && !t.isWord("GROUP") && !t.isWord("ORDER") && !t.isWord("OFFSET") &&
            !t.isWord("FETCH") && !t.isWord("FOR"))
            break; // a set operator, ")" or ";": the block ends
        const std::size_t word = clause;
        std::size_t body = next(word, end);
        if (t.isWord("START") || t.isWord("CONNECT") || t.isWord("GROUP") ||
            (t.isWord("ORDER") && isWord(body, "BY")))
            body = next(body, end); // WITH / BY
        if (t.isWord("ORDER") && isWord(body, "SIBLINGS")) {
            b.orderSiblings = true;
            body = next(next(body, end), end);
        }
        if (t.isWord("CONNECT") && isWord(body, "NOCYCLE")) {
            b.noCycle = true;
            body = next(body, end);
        }
        if (t.isWord("OFFSET") || t.isWord("FETCH")) {
            // OFFSET n ROWS FETCH FIRST n ROWS ONLY: the limiting clauses go together.
            std::size_t stop = body;
            while (stop < end && !isOperator(stop, ")") && !isOperator(stop, ";") &&
                   !(isWord(stop, "FOR") && isWord(next(stop, end), "UPDATE")))
                stop = next(skipGroup(stop), end);
            b.rowLimit = {word, stop};
            clause = stop;
            continue;
        }
        clause = clauseEnd(body, end);
        const TokenSpan span{body, clause};
        // The clauses kept as their keyword and a span.
        struct Clause {
            std::string_view word;
            std::size_t SelectBlock::*keyword;
            TokenSpan SelectBlock::*span;
        };
        static constexpr Clause kClauses[] = {
            {"WHERE", &SelectBlock::whereWord, &SelectBlock::where},
            {"START", &SelectBlock::startWithWord, &SelectBlock::startWith},
            {"CONNECT", &SelectBlock::connectByWord, &SelectBlock::connectBy},
            {"GROUP", &SelectBlock::groupByWord, &SelectBlock::groupBy},
            {"HAVING", &SelectBlock::havingWord, &SelectBlock::having},
            {"ORDER", &SelectBlock::orderByWord, &SelectBlock::orderBy},
        };
        const auto* kept = std::find_if(std::begin(kClauses), std::end(kClauses),
                                        [&](const Clause& c) { return t.isWord(c.word); });
        if (t.isWord("FROM")) {
            b.fromWord = word;
            b.fromItems = split(span);
        } else if (kept != std::end(kClauses)) {
            b.*kept->keyword = word;
            b.*kept->span = span;
        } else {
            b.forUpdate = {word, clause};
        }
    }
    b.whole = {selectWord, clause};
    return b;
}

std::optional<QueryExpression> SqlSyntax::query(TokenSpan span) const {
    QueryExpression q;
    std::size_t i = first(span);
    if (i == kNoToken)
        return std::nullopt;
    q.whole = trimmed(span);
    if (isWord(i, "WITH")) {
        // WITH name [( columns )] AS ( query ) { , name ... }
        std::size_t p = next(i, span.end);
        while (p < span.end) {
            p = next(p, span.end); // the name
            if (isOperator(p, "("))
                p = next(skipGroup(p), span.end);
            if (!isWord(p, "AS"))
                return std::nullopt;
            p = next(p, span.end);
            if (!isOperator(p, "(") || closing(p) >= span.end)
                return std::nullopt;
            p = next(closing(p), span.end);
            if (!isOperator(p, ","))
                break;
        }
        q.with = {i, p};
        i = p;
    }
    for (;;) {
        if (i >= span.end)
            return std::nullopt;
        if (isWord(i, "SELECT")) {
            q.blocks.push_back(block(i, span.end));
            i = q.blocks.back().whole.end;
        } else if (isOperator(i, "(") && subquery(i)) {
            SelectBlock term;
            term.whole = {i, closing(i) + 1};
            q.blocks.push_back(term);
            i = next(closing(i), span.end);
        } else {
            return std::nullopt;
        }
        if (!(isWord(i, "UNION") || isWord(i, "INTERSECT") || isWord(i, "MINUS") || isWord(i, "EXCEPT")))
            break;
        i = next(i, span.end);
        if (isWord(i, "ALL"))
            i = next(i, span.end);
    }
    if (q.blocks.size() > 1) {
        // What the last select block took for its own closes the compound.
        SelectBlock& tail = q.blocks.back();
        if (tail.selectWord != kNoToken) {
            q.orderByWord = tail.orderByWord;
            q.orderBy = tail.orderBy;
            q.rowLimit = tail.rowLimit;
            if (tail.orderByWord != kNoToken)
                tail.whole.end = tail.orderByWord;
            else if (!tail.rowLimit.empty())
                tail.whole.end = tail.rowLimit.begin;
            tail.orderByWord = kNoToken;
            tail.orderBy = {};
            tail.rowLimit = {};
        } else {
            std::size_t p = i;
            if (isWord(p, "ORDER") && isWord(next(p, span.end), "BY")) {
                q.orderByWord = p;
                const std::size_t body = next(next(p, span.end), span.end);
                p = clauseEnd(body, span.end);
                q.orderBy = {body, p};
            }
            if (isWord(p, "OFFSET") || isWord(p, "FETCH"))
                q.rowLimit = trimmed({p, span.end});
        }
    }
    return q;
}

} // namespace vorta::db
