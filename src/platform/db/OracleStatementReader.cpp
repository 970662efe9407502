/*
 * Reads a statement in Oracle's dialect once, when constructed. The constructor tokenizes it and
 * numbers its parameters: the given names first, then the statement's own in order of first
 * appearance. It records which tokens are neither blanks nor comments, so that sig(n) can address
 * the n-th of them, and collects the sequences whose NEXTVAL is drawn. The other methods parse
 * small, fixed statement shapes by walking those significant indices, and report bad input through
 * fail, which throws OracleError with an ORA code. nested and enterLevel share depth_, which
 * bounds how deep parentheses may be read.
 */
#include "platform/db/OracleStatementReader.h"

#include "platform/db/DatabaseError.h"

#include <charconv>
#include <limits>
#include <optional>
#include <utility>

namespace vorta::db {
namespace {

// The deepest nesting of parentheses a statement may have; Oracle allows 255 levels of subqueries.
constexpr int kMaxNesting = 255;

bool isName(const SqlToken& t) {
    return t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier;
}

} // namespace

OracleStatementReader::OracleStatementReader(std::string_view text,
                                             const std::vector<std::string>& parameters)
    : tokens_(TokenizeSql(text)) {
    for (const auto& name : parameters) {
        parameterIndex_.emplace(name, parameterIndex_.size() + 1);
        parameterNames_.push_back(name);
    }
    // Each name gets one number however often it appears: with {"A"} given and a text naming :B,
    // :A, :B, A is 1 and B is 2.
    for (const auto& t : tokens_)
        if (t.kind == TokenKind::Parameter && !parameterIndex_.contains(t.parameterName())) {
            parameterIndex_.emplace(t.parameterName(), parameterIndex_.size() + 1);
            parameterNames_.push_back(t.parameterName());
        }
    for (std::size_t i = 0; i < tokens_.size(); ++i)
        if (!tokens_[i].isTrivia())
            significant_.push_back(i);
    // Must run after tokens_ is filled, since it scans them.
    findDrawnSequences();
}

void OracleStatementReader::fail(int code, std::string_view text) {
    throw OracleError(code, text);
}

const SqlToken* OracleStatementReader::sig(std::size_t n) const {
    return n < significant_.size() ? &tokens_[significant_[n]] : nullptr;
}

bool OracleStatementReader::sigWord(std::size_t n, std::string_view word) const {
    const auto* t = sig(n);
    return t && t->isWord(word);
}

std::size_t OracleStatementReader::skipBlanks(std::size_t i) const {
    while (i < tokens_.size() && tokens_[i].kind == TokenKind::Whitespace)
        ++i;
    return i;
}

// A read already at depth 255 fails with ORA-03095 before the count rises; nested lowers depth_
// again once its read returns.
void OracleStatementReader::enterLevel() {
    if (depth_ >= kMaxNesting)
        fail(3095, "expression level is too deep, maximum " + std::to_string(kMaxNesting));
    ++depth_;
}

// Expects sig(0) to be the verb. Traced on ROLLBACK WORK TO SAVEPOINT s1: WORK moves n to 2, TO is
// found there, SAVEPOINT at 3 moves n to 4, and the name gives {"ROLLBACK TO", the folded name}.
std::vector<std::string> OracleStatementReader::transactionSteps() const {
    std::vector<std::string> steps;
    std::size_t n = 1;
    const std::string verb = sig(0)->folded();
    if (sigWord(n, "WORK"))
        ++n;
    if (verb == "SAVEPOINT" || (verb == "ROLLBACK" && sigWord(n, "TO"))) {
        if (verb == "ROLLBACK" && sigWord(++n, "SAVEPOINT"))
            ++n;
        const SqlToken* name = sig(n);
        if (!name || !isName(*name))
            fail(verb == "SAVEPOINT" ? 905 : 933,
                 verb == "SAVEPOINT" ? "missing keyword" : "SQL command not properly ended");
        steps = {verb == "SAVEPOINT" ? "SAVEPOINT" : "ROLLBACK TO", name->folded()};
        ++n;
    } else {
        steps = {verb};
    }
    // Only a ";" may follow the last word read; anything else is ORA-00933.
    if (sig(n) && !sig(n)->isOperator(";"))
        fail(933, "SQL command not properly ended");
    return steps;
}

// Traced on CREATE OR REPLACE FORCE VIEW v: n starts at 3, FORCE moves it to 4, object is VIEW and
// next is 5. With GLOBAL TEMPORARY TABLE the first two words are stepped over, so object is TABLE.
OracleStatementReader::DdlHead OracleStatementReader::ddlHead() const {
    DdlHead head;
    head.verb = sig(0)->folded();
    std::size_t n = 1;
    if (head.verb == "CREATE" && sigWord(1, "OR") && sigWord(2, "REPLACE")) {
        head.orReplace = true;
        n = 3;
    }
    while (sigWord(n, "FORCE") || sigWord(n, "NOFORCE") || sigWord(n, "UNIQUE"))
        ++n;
    head.temporary = head.verb == "CREATE" && sigWord(n, "GLOBAL") && sigWord(n + 1, "TEMPORARY") &&
                     sigWord(n + 2, "TABLE");
    if (head.temporary)
        n += 2;
    if (const auto* object = sig(n))
        head.object = object->folded();
    head.next = n + 1;
    return head;
}

// Takes an optional sign, then a Number token read as a long long. No token, another kind of
// token, or a value a long long cannot hold gives ORA-02200; n ends past the number.
long long OracleStatementReader::signedNumber(std::size_t& n) const {
    bool negative = false;
    if (sig(n) && (sig(n)->isOperator("-") || sig(n)->isOperator("+"))) {
        negative = sig(n)->isOperator("-");
        ++n;
    }
    const auto* t = sig(n);
    long long value = 0;
    if (!t || t->kind != TokenKind::Number ||
        std::from_chars(t->text.data(), t->text.data() + t->text.size(), value).ec != std::errc())
        fail(2200, "invalid sequence option value");
    ++n;
    return negative ? -value : value;
}

OracleStatementReader::SequenceOptions OracleStatementReader::sequenceOptions(std::size_t n) const {
    std::optional<long long> start, minValue, maxValue;
    SequenceOptions options;
    // Each word is consumed before its value is read. The CACHE size is read only to step over it.
    // Any word not listed, START without WITH included, is ORA-00933.
    while (const auto* t = sig(n)) {
        const std::string w = t->folded();
        ++n;
        if (w == "START" && sigWord(n, "WITH")) {
            ++n;
            start = signedNumber(n);
        } else if (w == "INCREMENT" && sigWord(n, "BY")) {
            ++n;
            options.increment = signedNumber(n);
        } else if (w == "MINVALUE") {
            minValue = signedNumber(n);
        } else if (w == "MAXVALUE") {
            maxValue = signedNumber(n);
        } else if (w == "CACHE") {
            signedNumber(n);
        } else if (w == "CYCLE" || w == "NOCYCLE") {
            options.cycle = w == "CYCLE";
        } else if (w != "NOCACHE" && w != "NOMINVALUE" && w != "NOMAXVALUE" && w != "ORDER" &&
                   w != "NOORDER" && w != ";") {
            fail(933, "SQL command not properly ended");
        }
    }
    const long long increment = options.increment;
    if (increment == 0)
        fail(4002, "INCREMENT must be a non-zero integer");
    // Defaults follow the sign of the increment. With INCREMENT BY -2 alone, minValue becomes the
    // least long long, maxValue -1, and start takes maxValue, -1. With a positive increment, start
    // defaults to minValue, 1.
    options.minValue = minValue.value_or(increment > 0 ? 1 : std::numeric_limits<long long>::min());
    options.maxValue = maxValue.value_or(increment > 0 ? std::numeric_limits<long long>::max() : -1);
    options.start = start.value_or(increment > 0 ? options.minValue : options.maxValue);
    if (options.start < options.minValue)
        fail(4006, "START WITH cannot be less than MINVALUE");
    if (options.start > options.maxValue)
        fail(4008, "START WITH cannot be more than MAXVALUE");
    return options;
}

const SqlToken& OracleStatementReader::userName(std::size_t n) const {
    const auto* user = sig(n);
    if (!user || !isName(*user))
        fail(1935, "missing user or role name");
    return *user;
}

void OracleStatementReader::findDrawnSequences() {
    // Scans all tokens, blanks included, so only names written right against their dots count.
    // Traced on s.q.NEXTVAL: at k = 4 the walk back moves first from 2 to 0, and the folded parts
    // of s and q are joined by a dot. The set keeps one entry however often the sequence is drawn.
    for (std::size_t k = 2; k < tokens_.size(); ++k) {
        if (!tokens_[k].isWord("NEXTVAL") || !tokens_[k - 1].isOperator(".") || !isName(tokens_[k - 2]))
            continue;
        std::size_t first = k - 2;
        while (first >= 2 && tokens_[first - 1].isOperator(".") && isName(tokens_[first - 2]))
            first -= 2;
        std::string sequence;
        for (std::size_t p = first; p < k - 1; p += 2)
            sequence += (p == first ? "" : ".") + tokens_[p].folded();
        drawnSequences_.insert(std::move(sequence));
    }
}

} // namespace vorta::db
