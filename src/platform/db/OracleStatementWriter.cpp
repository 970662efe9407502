/*
 * Turns a statement in Oracle's dialect into output text. write classifies it and dispatches:
 * queries and DML are rebuilt from pieces, transaction statements and blocks go through their
 * helpers, and DDL through writeDdl. piece turns each token, dotted name or parenthesised group
 * into a Piece that carries its output text and its offsets in text_. level then applies the
 * rewrites of one parenthesis level in a fixed order. A group's inside is rewritten before the
 * group becomes one operand of the level around it. The offsets let select items be named from
 * their source text, and write sets kind_ and ddl_, which the rewrites read.
 */
#include "platform/db/OracleStatementWriter.h"

#include "platform/core/Text.h"
#include "platform/db/SqlTokenizer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>

namespace vorta::db {

OracleStatementWriter::OracleStatementWriter(std::string_view text,
                                             const std::vector<std::string>& parameters)
    : OracleStatementReader(text, parameters), text_(text) {}

// kind_ is set first because renderTop reads it, and ddl_ is set before writeDdl so that level
// applies fixColumnDefinitions. Units, triggers and role statements leave steps as they were; a
// statement of no known kind is ORA-00900.
StatementKind OracleStatementWriter::write(std::vector<std::string>& steps) {
    kind_ = ClassifyStatement(tokens_).kind;
    switch (kind_) {
    case StatementKind::Query:
    case StatementKind::Dml:
        steps.push_back(renderTop());
        break;
    case StatementKind::Transaction:
        steps = transactionSteps();
        break;
    case StatementKind::Ddl:
        ddl_ = true;
        writeDdl(steps);
        break;
    case StatementKind::Block:
        steps = blockSteps();
        break;
    case StatementKind::Unit:
    case StatementKind::Trigger:
    case StatementKind::Role:
        break;
    case StatementKind::None:
    case StatementKind::Unknown:
        fail(900, "invalid SQL statement");
    }
    return kind_;
}

// Copies each token's text as written, except that a "::" directly followed by an operator
// starting with '=' is written ":". A "::" then "=" thus come out as ":=". The block comes back as
// one step.
std::vector<std::string> OracleStatementWriter::blockSteps() {
    std::string text;
    text.reserve(text_.size());
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        const bool assignment = tokens_[i].isOperator("::") && i + 1 < tokens_.size() &&
                                tokens_[i + 1].kind == TokenKind::Operator &&
                                tokens_[i + 1].text.starts_with('=');
        text += assignment ? std::string_view(":") : tokens_[i].text;
    }
    return {text};
}

OracleStatementWriter::Piece OracleStatementWriter::makePiece(Kind kind, std::string out, std::size_t begin,
                                                              std::size_t end) {
    Piece p;
    p.kind = kind;
    p.out = std::move(out);
    p.begin = begin;
    p.end = end;
    return p;
}

std::size_t OracleStatementWriter::firstSignificant(const std::vector<Piece>& pieces) {
    std::size_t k = 0;
    while (k < pieces.size() && pieces[k].kind == Kind::Trivia)
        ++k;
    return k;
}

std::size_t OracleStatementWriter::nextSignificant(const std::vector<Piece>& pieces, std::size_t k) {
    ++k;
    while (k < pieces.size() && pieces[k].kind == Kind::Trivia)
        ++k;
    return k;
}

// Returns pieces.size() when nothing significant lies before k, the same sentinel nextSignificant
// gives past the end, so callers test either with < pieces.size().
std::size_t OracleStatementWriter::previousSignificant(const std::vector<Piece>& pieces, std::size_t k) {
    while (k > 0) {
        --k;
        if (pieces[k].kind != Kind::Trivia)
            return k;
    }
    return pieces.size();
}

std::string OracleStatementWriter::render(const std::vector<Piece>& pieces, std::size_t from,
                                          std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < std::min(to, pieces.size()); ++k)
        out += pieces[k].out;
    return out;
}

std::string OracleStatementWriter::dotted(const std::vector<NamePart>& parts, std::size_t from,
                                          std::size_t to) {
    std::string out;
    for (std::size_t p = from; p < to; ++p)
        out += (p > from ? "." : "") + parts[p].value;
    return out;
}

// Pieces of one parenthesis level.

std::vector<OracleStatementWriter::Piece> OracleStatementWriter::level(std::size_t& i) {
    // Stops at a ")" without taking it; group or topLevel consumes it. The order matters. CASE ...
    // END must be one operand before || chains are found. Text operands must be wrapped while
    // their + - * / neighbours are still separate pieces. Select items are named only after chains
    // have collapsed into single operands.
    std::vector<Piece> pieces;
    while (i < tokens_.size() && !tokens_[i].isOperator(")"))
        pieces.push_back(piece(i));
    mergeCase(pieces);
    textOperandsAsNumbers(pieces);
    beforeConcat(pieces);
    if (ddl_)
        fixColumnDefinitions(pieces);
    pieces = applyConcat(std::move(pieces));
    fixSelects(pieces);
    afterSelects(pieces);
    return pieces;
}

// begin and end are offsets into text_ spanning both parentheses. When the text ends before a ")",
// end is the text's length and the group is still written closed. A group whose first significant
// piece is SELECT or WITH is marked as a subquery for fixSelects.
OracleStatementWriter::Piece OracleStatementWriter::group(std::size_t& i) {
    const std::size_t begin = tokens_[i].offset;
    ++i;
    auto inner = nested([&] { return level(i); });
    std::size_t end = text_.size();
    if (i < tokens_.size()) {
        end = tokens_[i].offset + 1;
        ++i;
    }
    Piece p = makePiece(Kind::Operand, "(" + render(inner) + ")", begin, end);
    const std::size_t first = firstSignificant(inner);
    p.subquery =
        first < inner.size() && (isKeyword(inner[first], "SELECT") || isKeyword(inner[first], "WITH"));
    return p;
}

OracleStatementWriter::Piece OracleStatementWriter::piece(std::size_t& i) {
    const SqlToken& t = tokens_[i];
    Piece p;
    p.begin = t.offset;
    p.end = t.offset + t.text.size();
    switch (t.kind) {
    case TokenKind::Whitespace:
    case TokenKind::Comment:
        p.kind = Kind::Trivia;
        p.out = t.text;
        ++i;
        return p;
    case TokenKind::Parameter:
        p.kind = Kind::Operand;
        p.out = parameterMarker(parameterIndex_.at(t.parameterName()));
        p.parameter = true;
        ++i;
        return p;
    case TokenKind::String:
        if (!t.terminated)
            fail(1756, "quoted string not properly terminated");
        p.kind = Kind::Operand;
        // Oracle keeps no empty strings: '' is NULL.
        p.out = t.stringValue().empty() ? keyword("NULL") : StringLiteral(t.stringValue());
        // An empty literal has become NULL and so is not text: it is never wrapped in TO_NUMBER.
        p.isText = !t.stringValue().empty();
        ++i;
        return p;
    case TokenKind::Number:
        p.kind = Kind::Operand;
        p.isNumber = true;
        p.out = t.text;
        ++i;
        return p;
    case TokenKind::Identifier:
    case TokenKind::QuotedIdentifier:
        if (!t.terminated)
            fail(1740, "missing double quote in identifier");
        return name(i);
    case TokenKind::Operator:
        break;
    }
    if (t.isOperator("("))
        return group(i);
    ++i;
    // A || piece has no output of its own; concatenation writes the call that joins its operands.
    if (t.text == "||") {
        p.kind = Kind::Concat;
    } else if (t.text == "+" || t.text == "-" || t.text == "*") {
        p.kind = Kind::Arith;
        p.out = t.text;
    } else if (t.text == "/") {
        p.kind = Kind::Arith;
        p.out = kDivision;
    } else if (t.text == "::") {
        p.out = ":";
    } else {
        p.out = spellOperator(t.text);
    }
    return p;
}

// name := part { "." part } [ "(" args ")" ]   with part := identifier | "quoted" | "*"
OracleStatementWriter::Piece OracleStatementWriter::name(std::size_t& i) {
    // Dots join following identifiers, quoted or not, or "*" as in t.*. A dot followed by anything
    // else is left for the next piece, since i stops on it. p.end is the end of the last part
    // taken.
    Piece p;
    p.begin = tokens_[i].offset;
    std::vector<NamePart> parts;
    parts.push_back({tokens_[i].folded(), tokens_[i].kind == TokenKind::QuotedIdentifier, false});
    std::size_t j = i + 1;
    while (j + 1 < tokens_.size() && tokens_[j].isOperator(".")) {
        const SqlToken& next = tokens_[j + 1];
        if (next.kind == TokenKind::Identifier || next.kind == TokenKind::QuotedIdentifier)
            parts.push_back({next.folded(), next.kind == TokenKind::QuotedIdentifier, false});
        else if (next.isOperator("*"))
            parts.push_back({"*", false, true});
        else
            break;
        j += 2;
    }
    i = j;
    p.end = tokens_[j - 1].offset + tokens_[j - 1].text.size();

    const NamePart& head = parts.front();
    // A lone unquoted keyword becomes a Keyword piece, except NULL, which is an operand so that it
    // joins arithmetic and || chains like any value.
    if (parts.size() == 1 && !head.quoted && IsSqlKeyword(head.value)) {
        p.kind = head.value == "NULL" ? Kind::Operand : Kind::Keyword;
        p.word = head.value;
        p.out = keyword(head.value);
        return p;
    }
    return nameOrCall(parts, i, std::move(p));
}

std::optional<std::string> OracleStatementWriter::dateLiteral(std::size_t& i, Piece& p) const {
    // Only blanks may lie between i and the string; a comment or any other token gives nullopt and
    // leaves i unchanged. A string that is not a valid year-month-day is ORA-01861.
    const std::size_t k = skipBlanks(i);
    if (k >= tokens_.size() || tokens_[k].kind != TokenKind::String)
        return std::nullopt;
    std::string value = tokens_[k].stringValue();
    if (!DateLiteralDays(value))
        fail(1861, "literal does not match format string");
    i = k + 1;
    p.end = tokens_[k].offset + tokens_[k].text.size();
    return value;
}

// Rewrites within a level.

// A text literal operand of + - * / is a number, read as TO_NUMBER reads it (under NLS_NUMERIC_CHARACTERS).
void OracleStatementWriter::textOperandsAsNumbers(std::vector<Piece>& pieces) {
    // Traced on '3' * 2: the literal's next significant neighbour is Arith, so it becomes
    // TO_NUMBER('3'). A unary minus before it counts too. '3' || x is left alone, because || is
    // Concat, not Arith.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].isText)
            continue;
        const std::size_t before = previousSignificant(pieces, k), after = nextSignificant(pieces, k);
        if ((before < pieces.size() && pieces[before].kind == Kind::Arith) ||
            (after < pieces.size() && pieces[after].kind == Kind::Arith)) {
            pieces[k].out = "TO_NUMBER(" + pieces[k].out + ")";
            pieces[k].isText = false;
        }
    }
}

// CASE ... END becomes one operand, so that "CASE ... END || x" finds its left side.
void OracleStatementWriter::mergeCase(std::vector<Piece>& pieces) const {
    // open is a stack of CASE positions in out, so each END closes the innermost CASE and nested
    // CASEs merge from the inside out. The merged operand spans CASE through END in the source and
    // gets its own || chains applied, since level's applyConcat will see it only as one operand.
    // An END with no open CASE stays a keyword.
    std::vector<Piece> out;
    std::vector<std::size_t> open;
    for (auto& piece : pieces) {
        out.push_back(std::move(piece));
        const Piece& last = out.back();
        if (isKeyword(last, "CASE")) {
            open.push_back(out.size() - 1);
        } else if (isKeyword(last, "END") && !open.empty()) {
            const std::size_t start = open.back();
            open.pop_back();
            std::vector<Piece> inner(
                std::make_move_iterator(out.begin() + static_cast<std::ptrdiff_t>(start)),
                std::make_move_iterator(out.end()));
            out.resize(start);
            const std::size_t begin = inner.front().begin, end = inner.back().end;
            inner = applyConcat(std::move(inner));
            out.push_back(makePiece(Kind::Operand, render(inner), begin, end));
        }
    }
    pieces = std::move(out);
}

// chain := [unary] operand { ("+" | "-" | "*" | "/" | "||") [unary] operand }
// The end (exclusive) of the longest chain from `start`, or start when there is none.
std::size_t OracleStatementWriter::chainEnd(const std::vector<Piece>& pieces, std::size_t start,
                                            bool& hasConcat) {
    // Blanks and comments between parts are skipped, and a unary + or - before an operand belongs
    // to it. Traced on a || b + c ,: the chain ends just past c with hasConcat true, and the comma
    // stops it. Trailing trivia stays outside the chain.
    hasConcat = false;
    std::size_t pos = start;
    auto operand = [&](std::size_t& at) {
        while (at < pieces.size() && pieces[at].kind == Kind::Arith &&
               (pieces[at].out == "-" || pieces[at].out == "+"))
            at = nextSignificant(pieces, at);
        return at < pieces.size() && isOperand(pieces[at].kind);
    };
    if (!operand(pos))
        return start;
    std::size_t end = pos + 1;
    for (;;) {
        const std::size_t op = nextSignificant(pieces, end - 1);
        if (op >= pieces.size() || (pieces[op].kind != Kind::Arith && pieces[op].kind != Kind::Concat))
            break;
        std::size_t next = nextSignificant(pieces, op);
        if (!operand(next))
            break;
        hasConcat = hasConcat || pieces[op].kind == Kind::Concat;
        end = next + 1;
    }
    return end;
}

// a || b, where || binds like + and - (left to right) and below * and /.
OracleStatementWriter::Piece OracleStatementWriter::concatenation(const std::vector<Piece>& pieces,
                                                                  std::size_t start, std::size_t end) const {
    // Operands, * and / stay inside a term, while +, - and || end one, so || binds like + and -.
    // Traced on a + b || c * d: acc becomes "a + b", then || gathers the terms "a + b" and "c *
    // d". The final flushConcat writes them as one concatCall call, with concatSeparator between
    // terms. Further || add terms to the same call, and a later + or - flushes it first.
    std::string acc, term, pendingOp;
    std::vector<std::string> terms;
    bool first = true, expectOperand = true;
    auto flushConcat = [&] {
        if (terms.empty())
            return;
        const auto [open, close] = concatCall();
        acc = open;
        for (std::size_t k = 0; k < terms.size(); ++k)
            acc += (k ? std::string(concatSeparator()) : std::string()) + concatTerm(terms[k]);
        acc += close;
        terms.clear();
    };
    auto takeTerm = [&] {
        if (first) {
            acc = term;
            first = false;
        } else if (pendingOp == "||") {
            if (terms.empty())
                terms.push_back(acc);
            terms.push_back(term);
        } else {
            flushConcat();
            acc += " " + pendingOp + " " + term;
        }
        term.clear();
    };
    for (std::size_t k = start; k < end; ++k) {
        const Piece& piece = pieces[k];
        const bool additive =
            !expectOperand && (piece.kind == Kind::Concat ||
                               (piece.kind == Kind::Arith && (piece.out == "+" || piece.out == "-")));
        if (additive) {
            while (!term.empty() && term.back() == ' ')
                term.pop_back();
            takeTerm();
            pendingOp = piece.kind == Kind::Concat ? "||" : piece.out;
            expectOperand = true;
            continue;
        }
        // Trivia at the start of a term is dropped; a -- comment is dropped too but leaves a
        // newline in its place.
        if (piece.kind == Kind::Trivia && (term.empty() || piece.out.starts_with("--"))) {
            if (piece.out.starts_with("--"))
                term += "\n";
            continue;
        }
        if (isOperand(piece.kind))
            expectOperand = false;
        else if (piece.kind == Kind::Arith)
            expectOperand = true;
        term += piece.out;
    }
    takeTerm();
    flushConcat();
    return makePiece(Kind::Operand, acc, pieces[start].begin, pieces[end - 1].end);
}

std::vector<OracleStatementWriter::Piece>
OracleStatementWriter::applyConcat(std::vector<Piece> pieces) const {
    // A level without any || comes back unchanged. Only chains containing one are rebuilt, and
    // pieces that start no chain are copied one at a time.
    if (std::none_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == Kind::Concat; }))
        return pieces;
    std::vector<Piece> out;
    std::size_t k = 0;
    while (k < pieces.size()) {
        bool hasConcat = false;
        const std::size_t end = chainEnd(pieces, k, hasConcat);
        if (end == k) {
            out.push_back(std::move(pieces[k++]));
            continue;
        }
        if (hasConcat) {
            out.push_back(concatenation(pieces, k, end));
        } else {
            for (; k < end; ++k)
                out.push_back(std::move(pieces[k]));
        }
        k = end;
    }
    return out;
}

// Clauses of queries: MINUS, UNIQUE, FROM DUAL, names of expression columns, subqueries in FROM.
void OracleStatementWriter::fixSelects(std::vector<Piece>& pieces) {
    // inFrom is true from FROM or JOIN until a keyword that starts another clause, so only
    // subqueries in a FROM list reach fromSubquery. MINUS becomes EXCEPT, and UNIQUE after SELECT
    // becomes DISTINCT, before the select list is named.
    bool inFrom = false;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        if (p.kind == Kind::Operand && p.subquery && inFrom)
            fromSubquery(pieces, k);
        if (p.kind != Kind::Keyword)
            continue;
        if (p.word == "FROM") {
            inFrom = true;
            dropDual(pieces, k);
        } else if (p.word == "MINUS") {
            p.out = keyword("EXCEPT");
            inFrom = false;
        } else if (p.word == "SELECT") {
            inFrom = false;
            std::size_t at = nextSignificant(pieces, k);
            while (
                at < pieces.size() && pieces[at].kind == Kind::Keyword &&
                (pieces[at].word == "DISTINCT" || pieces[at].word == "UNIQUE" || pieces[at].word == "ALL")) {
                if (pieces[at].word == "UNIQUE")
                    pieces[at].out = keyword("DISTINCT");
                at = nextSignificant(pieces, at);
            }
            nameSelectItems(pieces, at);
        } else if (p.word == "WHERE" || p.word == "GROUP" || p.word == "HAVING" || p.word == "ORDER" ||
                   p.word == "UNION" || p.word == "INTERSECT" || p.word == "CONNECT" || p.word == "START" ||
                   p.word == "FOR" || p.word == "ON" || p.word == "SET" || p.word == "VALUES") {
            inFrom = false;
        } else if (p.word == "JOIN") {
            inFrom = true;
        }
    }
}

// Items split at this level's commas only, since commas inside parentheses belong to group
// operands. The list ends at FROM, INTO or a set operator, and item holds indices of significant
// pieces only.
void OracleStatementWriter::nameSelectItems(std::vector<Piece>& pieces, std::size_t at) const {
    std::vector<std::size_t> item;
    auto finish = [&] {
        if (!item.empty())
            nameSelectItem(pieces, item);
        item.clear();
    };
    for (; at < pieces.size(); at = nextSignificant(pieces, at)) {
        const Piece& p = pieces[at];
        if (p.kind == Kind::Keyword && (p.word == "FROM" || p.word == "INTO" || p.word == "UNION" ||
                                        p.word == "MINUS" || p.word == "INTERSECT"))
            break;
        if (p.kind == Kind::Other && p.out == ",") {
            finish();
            continue;
        }
        item.push_back(at);
    }
    finish();
}

// Oracle names an expression without alias by its text; the other dialect would name it otherwise (by the
// function, by our rewrite of it).
void OracleStatementWriter::nameSelectItem(std::vector<Piece>& pieces,
                                           const std::vector<std::size_t>& item) const {
    // Traced on SELECT sal * 12 FROM t: the item has three pieces and no alias, so " AS " is
    // appended to the last piece, followed by QuotedName of SAL*12. ExpressionColumnName builds
    // SAL*12 from the source span running from the first piece to the last.
    const Piece& last = pieces[item.back()];
    if (item.size() == 1 && (last.kind == Kind::Name || last.out == "*"))
        return; // a plain column keeps its own name
    if (item.size() >= 2 && last.singleName) {
        const Piece& before = pieces[item[item.size() - 2]];
        if (isOperand(before.kind) || isKeyword(before, "AS"))
            return; // already has an alias
    }
    const Piece& first = pieces[item.front()];
    pieces[item.back()].out +=
        " AS " + QuotedName(ExpressionColumnName(text_.substr(first.begin, last.end - first.begin)));
}

// Column definitions: VARCHAR2(10 BYTE | CHAR) sizes, ENABLE / DISABLE of constraints.
void OracleStatementWriter::fixColumnDefinitions(std::vector<Piece>& pieces) {
    // Traced on VARCHAR2(10 BYTE): inside the group the pieces are 10, a blank and BYTE. The
    // number precedes BYTE, so the blank and BYTE are emptied and 10 stays. BYTE or CHAR after
    // anything other than a number is kept.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& p = pieces[k];
        if ((p.word == "BYTE" || p.word == "CHAR") && k > 0) {
            const std::size_t prev = previousSignificant(pieces, k);
            if (prev < pieces.size() && pieces[prev].isNumber)
                for (std::size_t k2 = prev + 1; k2 <= k; ++k2)
                    pieces[k2].out.clear();
        } else if (isKeyword(p, "ENABLE") || isKeyword(p, "DISABLE")) {
            p.out.clear();
        }
    }
}

// Whole statements.

std::vector<OracleStatementWriter::Piece> OracleStatementWriter::topLevel() {
    // level returns at each ")" it meets. At the top a ")" has no group to close, so it is kept as
    // an Other piece and reading goes on after it.
    std::size_t i = 0;
    std::vector<Piece> pieces;
    while (i < tokens_.size()) {
        auto more = level(i);
        pieces.insert(pieces.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
        if (i < tokens_.size()) { // a stray ")"
            pieces.push_back(makePiece(Kind::Other, ")", tokens_[i].offset, tokens_[i].offset + 1));
            ++i;
        }
    }
    // A statement sent with its closing ";" (as a script line would be) runs without it.
    while (!pieces.empty() && (pieces.back().kind == Kind::Trivia || pieces.back().out == ";"))
        pieces.pop_back();
    return pieces;
}

// A FOR in a query is passed to lockRows; once that returns true, the scan stops.
std::string OracleStatementWriter::renderTop() {
    auto pieces = topLevel();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Piece& p = pieces[k];
        if (isKeyword(p, "DELETE")) {
            // DELETE table WHERE ... -> DELETE FROM table WHERE ...
            const std::size_t t = nextSignificant(pieces, k);
            if (t < pieces.size() && !isKeyword(pieces[t], "FROM"))
                pieces[t].out = keyword("FROM") + " " + pieces[t].out;
        } else if (isKeyword(p, "FOR") && kind_ == StatementKind::Query) {
            if (lockRows(pieces, k))
                break;
        }
    }
    return render(pieces);
}

// DDL.

OracleStatementWriter::DdlObject OracleStatementWriter::ddlObject(std::vector<Piece>& pieces,
                                                                  std::size_t n) const {
    // object is the n-th significant piece, counting from 1. With CREATE OR REPLACE FORCE VIEW v
    // and n = 5 it is VIEW, and OR, REPLACE and FORCE before it are blanked. UNIQUE, as in CREATE
    // UNIQUE INDEX, is kept. The piece after object is the name; if there is none, the result is
    // ORA-00903.
    DdlObject object;
    object.object = firstSignificant(pieces);
    for (std::size_t skip = 0; skip + 1 < n; ++skip)
        object.object = nextSignificant(pieces, object.object);
    for (std::size_t k = nextSignificant(pieces, firstSignificant(pieces)); k < object.object;
         k = nextSignificant(pieces, k))
        if (!isKeyword(pieces[k], "UNIQUE"))
            pieces[k].out.clear();
    object.name = nextSignificant(pieces, object.object);
    if (object.name >= pieces.size())
        fail(903, "invalid table name");
    return object;
}

// Reads dot-joined names from the n-th significant token: s.q NOCACHE gives the parts of s and q
// and leaves n at NOCACHE. A part that is not an identifier, or no part at all, is ORA-02277.
std::vector<OracleStatementWriter::NamePart> OracleStatementWriter::sequenceName(std::size_t& n) const {
    std::vector<NamePart> parts;
    while (const auto* t = sig(n)) {
        if (t->kind != TokenKind::Identifier && t->kind != TokenKind::QuotedIdentifier)
            fail(2277, "invalid sequence name");
        parts.push_back({t->folded(), t->kind == TokenKind::QuotedIdentifier, false});
        ++n;
        if (!sig(n) || !sig(n)->isOperator("."))
            break;
        ++n;
    }
    if (parts.empty())
        fail(2277, "invalid sequence name");
    return parts;
}

// Expects SET at n, then name = 'value' triples one after another with no separator. Each is read
// as the folded name and the string's value; a triple of any other shape is ORA-00922.
std::vector<std::pair<std::string, std::string>> OracleStatementWriter::sessionSettings(std::size_t n) const {
    if (!sigWord(n, "SET"))
        fail(922, "missing or invalid option");
    std::vector<std::pair<std::string, std::string>> settings;
    for (++n; sig(n); n += 3) {
        const auto* value = sig(n + 2);
        if (!sig(n + 1) || !sig(n + 1)->isOperator("=") || !value || value->kind != TokenKind::String)
            fail(922, "missing or invalid option");
        settings.emplace_back(sig(n)->folded(), value->stringValue());
    }
    return settings;
}

// Returns the index of the piece after ON and cuts every piece after it. pieces.size() means ON
// was not found or was the last piece, and then nothing is cut.
std::size_t OracleStatementWriter::indexedTable(std::vector<Piece>& pieces, std::size_t namePiece) {
    for (std::size_t k = namePiece; k < pieces.size(); k = nextSignificant(pieces, k))
        if (isKeyword(pieces[k], "ON")) {
            const std::size_t table = nextSignificant(pieces, k);
            if (table < pieces.size())
                pieces.resize(table + 1);
            return table;
        }
    return pieces.size();
}

// WITH READ ONLY or WITH CHECK OPTION, and all that follows it, is cut. For OR REPLACE, a DROP
// VIEW IF EXISTS step is added first. The view name for that step is the name piece's output up to
// any "(" of a column list, without trailing blanks.
void OracleStatementWriter::createView(std::vector<Piece>& pieces, std::size_t namePiece, bool orReplace,
                                       std::vector<std::string>& steps) const {
    for (std::size_t k = namePiece; k < pieces.size(); k = nextSignificant(pieces, k)) {
        const std::size_t next = nextSignificant(pieces, k);
        if (isKeyword(pieces[k], "WITH") && next < pieces.size() &&
            (pieces[next].word == "READ" || isKeyword(pieces[next], "CHECK"))) {
            pieces.resize(k);
            break;
        }
    }
    if (orReplace) {
        std::string viewName = pieces[namePiece].out;
        if (const auto paren = viewName.find('('); paren != std::string::npos)
            viewName.resize(paren);
        while (!viewName.empty() && viewName.back() == ' ')
            viewName.pop_back();
        steps.push_back(keyword("DROP VIEW IF EXISTS") + " " + viewName);
    }
}

// Drops blanks and comments and joins the rest, upper-casing each token except quoted identifiers,
// which keep their quotes and case: sal * 12 gives SAL*12.
std::string ExpressionColumnName(std::string_view expressionText) {
    std::string out;
    for (const auto& t : TokenizeSql(expressionText)) {
        if (t.isTrivia())
            continue;
        out += t.kind == TokenKind::QuotedIdentifier ? std::string(t.text) : core::UpperCase(t.text);
    }
    return out;
}

// Accepts only year-month-day in digits with nothing after it; the year may carry a minus sign,
// but month and day may not. A day the calendar lacks, such as month 13, gives nullopt. The result
// counts days from the epoch below, which itself gives 0.
std::optional<double> DateLiteralDays(std::string_view text) {
    int y = 0;
    unsigned m = 0, d = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    auto r = std::from_chars(p, end, y);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '-')
        return std::nullopt;
    r = std::from_chars(r.ptr + 1, end, m);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '-')
        return std::nullopt;
    r = std::from_chars(r.ptr + 1, end, d);
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{m}, day{d}};
    if (!date.ok())
        return std::nullopt;
    constexpr sys_days epoch = year{1899} / December / 30;
    return static_cast<double>((sys_days(date) - epoch).count());
}

} // namespace vorta::db
