#include "platform/db/sqlite/OracleTranslator.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementReader.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/ResultTypes.h"
#include "platform/db/sqlite/functions/OracleFunctions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>

namespace vorta::db::sqlite {
namespace {

enum class AtomKind {
    Trivia,  // blanks and comments
    Operand, // literal, parameter, call, parenthesised group, CASE ... END
    Column,  // a name standing for a column (or a table)
    Arith,   // + - * /
    Concat,  // ||
    Keyword,
    Other, // , ; = < and the rest
};

// One unit of a statement at one parenthesis level, already in SQLite's dialect.
struct Atom {
    AtomKind kind = AtomKind::Other;
    std::string out;
    std::size_t begin = 0, end = 0; // where it came from in the Oracle text
    std::string word;               // Keyword: the word; Column of one part: the name
    bool singleName = false;        // a Column of one part: may be an alias
    bool isNumber = false;
};

Atom makeAtom(AtomKind kind, std::string out, std::size_t begin, std::size_t end) {
    Atom a;
    a.kind = kind;
    a.out = std::move(out);
    a.begin = begin;
    a.end = end;
    return a;
}

bool isOperandKind(AtomKind k) {
    return k == AtomKind::Operand || k == AtomKind::Column;
}

struct NamePart {
    std::string value; // folded
    bool quoted = false;
    bool star = false;
};

std::string joinParts(const std::vector<NamePart>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            out += '.';
        out += parts[i].value;
    }
    return out;
}

std::string renderPart(const NamePart& p) {
    if (p.star)
        return "*";
    return p.quoted ? QuotedName(p.value) : p.value;
}

// Oracle divides numbers exactly: 5/2 is 2.5, not SQLite's integer 2.
constexpr std::string_view kDivision = "* 1.0 /";

[[noreturn]] void fail(int code, const std::string& text) {
    throw OracleError(code, text);
}

class Translator : OracleStatementReader {
public:
    // `parameters`, when given, numbers the parameters (those of the statement this text was rewritten from).
    Translator(std::string_view text, const TranslatorContext& context,
               const std::vector<std::string>& parameters = {})
        : OracleStatementReader(text, parameters), text_(text), context_(context) {
        result_.parameterNames = parameterNames_;
    }

    Translation run() {
        const StatementClass statement = ClassifyStatement(tokens_);
        result_.kind = statement.kind;
        switch (statement.kind) {
        case StatementKind::Query:
            result_.steps.push_back(renderTop());
            break;
        case StatementKind::Dml:
            result_.verb = sig(0)->folded();
            result_.steps.push_back(renderTop());
            break;
        case StatementKind::Transaction:
            result_.steps = transactionSteps();
            break;
        case StatementKind::Ddl:
            ddl_ = true;
            translateDdl();
            break;
        case StatementKind::Block:
            result_.steps.push_back(doubledColonAssignments());
            break;
        case StatementKind::Unit:
        case StatementKind::Trigger:
        case StatementKind::Role:
            break;
        case StatementKind::None:
        case StatementKind::Unknown:
            fail(900, "invalid SQL statement");
        }
        return std::move(result_);
    }

private:
    // The block as the server receives it from a client that sends "::" as one colon: the assignment written
    // "::=" becomes ":=". Strings, quoted names and comments are left as they are.
    std::string doubledColonAssignments() const {
        std::string text;
        text.reserve(text_.size());
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            const bool assignment = tokens_[i].isOperator("::") && i + 1 < tokens_.size() &&
                                    tokens_[i + 1].kind == TokenKind::Operator &&
                                    tokens_[i + 1].text.starts_with('=');
            text += assignment ? std::string_view(":") : tokens_[i].text;
        }
        return text;
    }

    // Atoms of one parenthesis level.

    // level := { atom } up to the ")" that closes it (left for the caller) or the end of the text
    std::vector<Atom> level(std::size_t& i) {
        std::vector<Atom> atoms;
        while (i < tokens_.size() && !tokens_[i].isOperator(")"))
            atoms.push_back(atom(i));
        mergeCase(atoms);
        checkDivisors(atoms);
        if (ddl_)
            fixColumnDefinitions(atoms);
        atoms = applyConcat(std::move(atoms));
        fixSelects(atoms);
        orderNulls(atoms);
        return atoms;
    }

    // group := "(" level ")"
    Atom group(std::size_t& i) {
        const std::size_t begin = tokens_[i].offset;
        ++i;
        auto inner = nested([&] { return level(i); });
        std::size_t end = text_.size();
        if (i < tokens_.size()) {
            end = tokens_[i].offset + 1;
            ++i;
        }
        Atom a = makeAtom(AtomKind::Operand, "(" + render(inner) + ")", begin, end);
        return a;
    }

    Atom atom(std::size_t& i) {
        const SqlToken& t = tokens_[i];
        Atom a;
        a.begin = t.offset;
        a.end = t.offset + t.text.size();
        switch (t.kind) {
        case TokenKind::Whitespace:
        case TokenKind::Comment:
            a.kind = AtomKind::Trivia;
            a.out = t.text;
            ++i;
            return a;
        case TokenKind::Parameter:
            a.kind = AtomKind::Operand;
            a.out = "?" + std::to_string(parameterIndex_.at(t.parameterName()));
            ++i;
            return a;
        case TokenKind::String:
            if (!t.terminated)
                fail(1756, "quoted string not properly terminated");
            a.kind = AtomKind::Operand;
            a.out = t.stringValue().empty() ? "NULL" : StringLiteral(t.stringValue());
            ++i;
            return a;
        case TokenKind::Number:
            a.kind = AtomKind::Operand;
            a.isNumber = true;
            a.out = t.text;
            ++i;
            return a;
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
        if (t.text == "||") {
            a.kind = AtomKind::Concat;
        } else if (t.text == "+" || t.text == "-" || t.text == "*") {
            a.kind = AtomKind::Arith;
            a.out = t.text;
        } else if (t.text == "/") {
            a.kind = AtomKind::Arith;
            a.out = kDivision;
        } else if (t.text == "::") {
            a.out = ":";
        } else {
            a.out = t.text;
        }
        return a;
    }

    // name := part { "." part } [ "(" args ")" ]   with part := identifier | "quoted" | "*"
    Atom name(std::size_t& i) {
        Atom a;
        a.begin = tokens_[i].offset;
        std::vector<NamePart> parts;
        parts.push_back({tokens_[i].folded(), tokens_[i].kind == TokenKind::QuotedIdentifier, false});
        std::size_t j = i + 1;
        while (j + 1 < tokens_.size() && tokens_[j].isOperator(".")) {
            const SqlToken& p = tokens_[j + 1];
            if (p.kind == TokenKind::Identifier || p.kind == TokenKind::QuotedIdentifier)
                parts.push_back({p.folded(), p.kind == TokenKind::QuotedIdentifier, false});
            else if (p.isOperator("*"))
                parts.push_back({"*", false, true});
            else
                break;
            j += 2;
        }
        i = j;
        a.end = tokens_[j - 1].offset + tokens_[j - 1].text.size();

        const NamePart& head = parts.front();
        if (parts.size() == 1 && !head.quoted) {
            if (IsSqlKeyword(head.value)) {
                a.kind = head.value == "NULL" ? AtomKind::Operand : AtomKind::Keyword;
                a.word = head.value;
                a.out = head.value;
                return a;
            }
            if (head.value == "SYSDATE" || head.value == "SYSTIMESTAMP" || head.value == "CURRENT_DATE") {
                a.kind = AtomKind::Operand;
                a.out = "ORA_SYSDATE()";
                return a;
            }
            if (head.value == "USER") {
                a.kind = AtomKind::Operand;
                a.out = "ORA_USER()";
                return a;
            }
            if (head.value == "DATE") {
                const std::size_t k = skipBlanks(i);
                if (k < tokens_.size() && tokens_[k].kind == TokenKind::String) {
                    const auto days = DateLiteralDays(tokens_[k].stringValue());
                    if (!days)
                        fail(1861, "literal does not match format string");
                    i = k + 1;
                    a.kind = AtomKind::Operand;
                    a.out = std::to_string(*days);
                    a.end = tokens_[k].offset + tokens_[k].text.size();
                    return a;
                }
            }
        }

        const std::string& last = parts.back().value;
        if (parts.size() >= 2 && !parts.back().quoted && (last == "NEXTVAL" || last == "CURRVAL")) {
            a.kind = AtomKind::Operand;
            const std::string sequence = joinParts(parts, 0, parts.size() - 1);
            if (last == "CURRVAL" && !drawnSequences_.contains(sequence)) {
                a.out = "ORA_CURRVAL(" + StringLiteral(sequence) + ")";
                return a;
            }
            a.out =
                "ORA_NEXTVAL(" + StringLiteral(sequence) + ", " + std::to_string(++sequenceReferences_) + ")";
            result_.drawsSequence = true;
            return a;
        }

        const bool schemaQualified =
            parts.size() >= 2 && context_.schemas && context_.schemas->contains(head.value);
        const std::size_t k = skipBlanks(i);
        if (k < tokens_.size() && tokens_[k].isOperator("(")) {
            // A call (or, in DDL, a type with its size or a table with its columns).
            i = k;
            Atom args = group(i);
            a.kind = AtomKind::Operand;
            a.end = args.end;
            if (parts.size() == 1) {
                // A function of the connected user's own schema, unless SQL has one of that name.
                const auto routine =
                    head.quoted || IsBuiltinFunction(head.value) ? std::nullopt : resolve(head.value);
                a.out = (routine ? QuotedName(*routine) : renderPart(head)) + args.out;
            } else {
                a.out = QuotedName(routineName(joinParts(parts, 0, parts.size()))) + args.out;
            }
            return a;
        }
        if (schemaQualified) {
            const std::string dotted = joinParts(parts, 0, parts.size());
            if (parts.size() <= 3 && !parts.back().star)
                if (auto routine = resolve(dotted)) {
                    a.kind = AtomKind::Operand;
                    a.out = QuotedName(*routine) + "()";
                    return a;
                }
            // SCHEMA.OBJECT[.COLUMN]: every schema's objects live in the one main database.
            a.kind = AtomKind::Column;
            a.out = QuotedName(joinParts(parts, 0, 2));
            for (std::size_t p = 2; p < parts.size(); ++p)
                a.out += "." + renderPart(parts[p]);
            return a;
        }
        if (parts.size() == 2 && !parts.back().star)
            if (auto routine = resolve(joinParts(parts, 0, 2))) {
                // PKG.FUNCTION of the connected user's own schema, called without parentheses.
                a.kind = AtomKind::Operand;
                a.out = QuotedName(*routine) + "()";
                return a;
            }
        a.kind = AtomKind::Column;
        for (std::size_t p = 0; p < parts.size(); ++p)
            a.out += (p ? "." : "") + renderPart(parts[p]);
        if (parts.size() == 1) {
            a.singleName = true;
            a.word = head.value;
        }
        return a;
    }

    std::optional<std::string> resolve(const std::string& dotted) const {
        if (!context_.resolveRoutine)
            return std::nullopt;
        return context_.resolveRoutine(dotted);
    }

    std::string routineName(const std::string& dotted) const { return resolve(dotted).value_or(dotted); }

    // Rewrites within a level.

    static std::size_t nextSignificant(const std::vector<Atom>& atoms, std::size_t k) {
        ++k;
        while (k < atoms.size() && atoms[k].kind == AtomKind::Trivia)
            ++k;
        return k;
    }

    static std::string render(const std::vector<Atom>& atoms, std::size_t from = 0,
                              std::size_t to = std::numeric_limits<std::size_t>::max()) {
        std::string out;
        for (std::size_t k = from; k < std::min(to, atoms.size()); ++k)
            out += atoms[k].out;
        return out;
    }

    // CASE ... END becomes one operand, so that "CASE ... END || x" finds its left side.
    void mergeCase(std::vector<Atom>& atoms) {
        std::vector<Atom> out;
        std::vector<std::size_t> open;
        for (auto& a : atoms) {
            out.push_back(std::move(a));
            const Atom& last = out.back();
            if (last.kind != AtomKind::Keyword)
                continue;
            if (last.word == "CASE") {
                open.push_back(out.size() - 1);
            } else if (last.word == "END" && !open.empty()) {
                const std::size_t start = open.back();
                open.pop_back();
                std::vector<Atom> inner(
                    std::make_move_iterator(out.begin() + static_cast<std::ptrdiff_t>(start)),
                    std::make_move_iterator(out.end()));
                out.resize(start);
                const std::size_t begin = inner.front().begin, end = inner.back().end;
                inner = applyConcat(std::move(inner));
                out.push_back(makeAtom(AtomKind::Operand, render(inner), begin, end));
            }
        }
        atoms = std::move(out);
    }

    // a / b -> a * 1.0 / ORA_DIVISOR(b): dividing by zero is an error (ORA-01476) where SQLite gives NULL.
    static void checkDivisors(std::vector<Atom>& atoms) {
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            if (atoms[k].kind != AtomKind::Arith || atoms[k].out != kDivision)
                continue;
            std::size_t p = nextSignificant(atoms, k);
            while (p < atoms.size() && atoms[p].kind == AtomKind::Arith &&
                   (atoms[p].out == "-" || atoms[p].out == "+"))
                p = nextSignificant(atoms, p);
            if (p < atoms.size() && isOperandKind(atoms[p].kind)) {
                atoms[p].out = "ORA_DIVISOR(" + atoms[p].out + ")";
                atoms[p].kind = AtomKind::Operand;
                atoms[p].singleName = false;
            }
        }
    }

    // chain := [unary] operand { ("+" | "-" | "*" | "/" | "||") [unary] operand }
    // Returns the end (exclusive) of the longest chain from `start`, or start when there is none.
    static std::size_t chainEnd(const std::vector<Atom>& atoms, std::size_t start, bool& hasConcat) {
        hasConcat = false;
        std::size_t pos = start;
        auto operand = [&](std::size_t& p) {
            while (p < atoms.size() && atoms[p].kind == AtomKind::Arith &&
                   (atoms[p].out == "-" || atoms[p].out == "+"))
                p = nextSignificant(atoms, p);
            return p < atoms.size() && isOperandKind(atoms[p].kind);
        };
        if (!operand(pos))
            return start;
        std::size_t end = pos + 1;
        for (;;) {
            std::size_t op = nextSignificant(atoms, end - 1);
            if (op >= atoms.size() ||
                (atoms[op].kind != AtomKind::Arith && atoms[op].kind != AtomKind::Concat))
                break;
            std::size_t p = nextSignificant(atoms, op);
            if (!operand(p))
                break;
            hasConcat = hasConcat || atoms[op].kind == AtomKind::Concat;
            end = p + 1;
        }
        return end;
    }

    // a || b -> ORA_CONCAT(a, b), where || binds like + and - (left to right) and below * and /.
    static Atom concatenation(const std::vector<Atom>& atoms, std::size_t start, std::size_t end) {
        std::string acc;
        std::vector<std::string> pieces;
        std::string term, pendingOp;
        bool first = true, expectOperand = true;
        auto flushConcat = [&] {
            if (pieces.empty())
                return;
            acc = "ORA_CONCAT(";
            for (std::size_t k = 0; k < pieces.size(); ++k)
                acc += (k ? ", " : "") + pieces[k];
            acc += ")";
            pieces.clear();
        };
        auto takeTerm = [&] {
            if (first) {
                acc = term;
                first = false;
            } else if (pendingOp == "||") {
                if (pieces.empty())
                    pieces.push_back(acc);
                pieces.push_back(term);
            } else {
                flushConcat();
                acc += " " + pendingOp + " " + term;
            }
            term.clear();
        };
        for (std::size_t k = start; k < end; ++k) {
            const Atom& a = atoms[k];
            const bool additive =
                !expectOperand &&
                (a.kind == AtomKind::Concat || (a.kind == AtomKind::Arith && (a.out == "+" || a.out == "-")));
            if (additive) {
                while (!term.empty() && term.back() == ' ')
                    term.pop_back();
                takeTerm();
                pendingOp = a.kind == AtomKind::Concat ? "||" : a.out;
                expectOperand = true;
                continue;
            }
            if (a.kind == AtomKind::Trivia && (term.empty() || a.out.find("--") == 0)) {
                if (a.out.find("--") == 0)
                    term += "\n";
                continue;
            }
            if (isOperandKind(a.kind))
                expectOperand = false;
            else if (a.kind == AtomKind::Arith)
                expectOperand = true;
            term += a.out;
        }
        takeTerm();
        flushConcat();
        return makeAtom(AtomKind::Operand, acc, atoms[start].begin, atoms[end - 1].end);
    }

    static std::vector<Atom> applyConcat(std::vector<Atom> atoms) {
        if (std::none_of(atoms.begin(), atoms.end(),
                         [](const Atom& a) { return a.kind == AtomKind::Concat; }))
            return atoms;
        std::vector<Atom> out;
        std::size_t k = 0;
        while (k < atoms.size()) {
            bool hasConcat = false;
            const std::size_t end = chainEnd(atoms, k, hasConcat);
            if (end == k) {
                out.push_back(std::move(atoms[k++]));
                continue;
            }
            if (hasConcat) {
                out.push_back(concatenation(atoms, k, end));
            } else {
                for (; k < end; ++k)
                    out.push_back(std::move(atoms[k]));
            }
            k = end;
        }
        return out;
    }

    // Select lists: Oracle names an expression without alias by its text; SQLite would name it by ours.
    void fixSelects(std::vector<Atom>& atoms) const {
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            Atom& a = atoms[k];
            if (a.kind != AtomKind::Keyword)
                continue;
            if (a.word == "MINUS") {
                a.out = "EXCEPT";
            } else if (a.word == "FROM") {
                dropDual(atoms, k);
            } else if (a.word == "SELECT") {
                std::size_t p = nextSignificant(atoms, k);
                while (p < atoms.size() && atoms[p].kind == AtomKind::Keyword &&
                       (atoms[p].word == "DISTINCT" || atoms[p].word == "UNIQUE" || atoms[p].word == "ALL")) {
                    if (atoms[p].word == "UNIQUE")
                        atoms[p].out = "DISTINCT";
                    p = nextSignificant(atoms, p);
                }
                nameSelectItems(atoms, p);
            }
        }
    }

    void nameSelectItems(std::vector<Atom>& atoms, std::size_t p) const {
        std::vector<std::size_t> item;
        auto finish = [&] {
            if (!item.empty())
                nameSelectItem(atoms, item);
            item.clear();
        };
        for (; p < atoms.size(); p = nextSignificant(atoms, p)) {
            const Atom& a = atoms[p];
            if (a.kind == AtomKind::Keyword && (a.word == "FROM" || a.word == "INTO" || a.word == "UNION" ||
                                                a.word == "MINUS" || a.word == "INTERSECT"))
                break;
            if (a.kind == AtomKind::Other && a.out == ",") {
                finish();
                continue;
            }
            item.push_back(p);
        }
        finish();
    }

    void nameSelectItem(std::vector<Atom>& atoms, const std::vector<std::size_t>& item) const {
        const Atom& last = atoms[item.back()];
        if (item.size() == 1 && (last.kind == AtomKind::Column || last.out == "*"))
            return; // a plain column keeps its own name
        if (item.size() >= 2 && last.singleName) {
            const Atom& before = atoms[item[item.size() - 2]];
            if (isOperandKind(before.kind) || (before.kind == AtomKind::Keyword && before.word == "AS"))
                return; // already has an alias
        }
        const Atom& first = atoms[item.front()];
        atoms[item.back()].out +=
            " AS " + QuotedName(ExpressionColumnName(text_.substr(first.begin, last.end - first.begin)));
    }

    // Oracle sorts NULL above every value: last in ascending order, first in descending order. SQLite sorts
    // it below; each ORDER BY item (of a query, a window or a WITHIN GROUP) without NULLS FIRST or NULLS LAST
    // gets Oracle's.
    static void orderNulls(std::vector<Atom>& atoms) {
        static const std::set<std::string_view> ends = {"FOR",    "UNION", "INTERSECT", "MINUS",
                                                        "EXCEPT", "FETCH", "OFFSET",    "LIMIT",
                                                        "ROWS",   "RANGE", "GROUPS"};
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            if (atoms[k].kind != AtomKind::Keyword || atoms[k].word != "ORDER")
                continue;
            std::size_t p = nextSignificant(atoms, k);
            if (p >= atoms.size() || atoms[p].word != "BY")
                continue;
            std::size_t last = atoms.size(); // the item's last significant atom
            bool explicitNulls = false;
            const auto finishItem = [&] {
                if (last < atoms.size() && !explicitNulls)
                    atoms[last].out += atoms[last].word == "DESC" ? " NULLS FIRST" : " NULLS LAST";
                last = atoms.size();
                explicitNulls = false;
            };
            for (p = nextSignificant(atoms, p); p < atoms.size(); p = nextSignificant(atoms, p)) {
                const Atom& a = atoms[p];
                if (a.out == ";" || ends.contains(a.word))
                    break;
                if (a.kind == AtomKind::Other && a.out == ",") {
                    finishItem();
                    continue;
                }
                explicitNulls = explicitNulls || (a.kind == AtomKind::Keyword && a.word == "NULLS");
                last = p;
            }
            finishItem();
            k = p;
        }
    }

    // FROM DUAL -> nothing, where SQLite needs no table; aliased or joined, DUAL stays a table.
    static void dropDual(std::vector<Atom>& atoms, std::size_t from) {
        const std::size_t d = nextSignificant(atoms, from);
        if (d >= atoms.size() || !atoms[d].singleName || atoms[d].word != "DUAL" || atoms[d].out != "DUAL")
            return;
        const std::size_t after = nextSignificant(atoms, d);
        if (after < atoms.size() && atoms[after].kind != AtomKind::Keyword && atoms[after].out != ";")
            return;
        if (after < atoms.size() && (atoms[after].word == "JOIN" || atoms[after].word == "INNER" ||
                                     atoms[after].word == "LEFT" || atoms[after].word == "CROSS"))
            return;
        for (std::size_t k = from; k <= d; ++k) {
            atoms[k].kind = AtomKind::Trivia;
            atoms[k].out = k == from ? " " : "";
        }
    }

    // Column definitions: VARCHAR2(10 BYTE) -> VARCHAR2(10); DEFAULT expr -> DEFAULT (expr); ENABLE dropped.
    static void fixColumnDefinitions(std::vector<Atom>& atoms) {
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            Atom& a = atoms[k];
            if ((a.word == "BYTE" || a.word == "CHAR") && k > 0) {
                std::size_t prev = k - 1;
                while (prev > 0 && atoms[prev].kind == AtomKind::Trivia)
                    --prev;
                if (atoms[prev].isNumber)
                    for (std::size_t k2 = prev + 1; k2 <= k; ++k2)
                        atoms[k2].out.clear();
            } else if (a.kind == AtomKind::Keyword && (a.word == "ENABLE" || a.word == "DISABLE")) {
                a.out.clear();
            }
        }
        static const std::set<std::string_view> stops = {"NOT",    "NULL",       "CONSTRAINT", "PRIMARY",
                                                         "UNIQUE", "REFERENCES", "CHECK",      "ENABLE"};
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            if (atoms[k].kind != AtomKind::Keyword || atoms[k].word != "DEFAULT")
                continue;
            const std::size_t first = nextSignificant(atoms, k);
            if (first >= atoms.size())
                break;
            std::size_t last = first;
            for (std::size_t p = nextSignificant(atoms, first); p < atoms.size();
                 p = nextSignificant(atoms, p)) {
                if ((atoms[p].kind == AtomKind::Keyword && stops.contains(atoms[p].word)) ||
                    atoms[p].out == ",")
                    break;
                last = p;
            }
            std::vector<Atom> expr(atoms.begin() + static_cast<std::ptrdiff_t>(first),
                                   atoms.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            expr = applyConcat(std::move(expr));
            Atom wrapped =
                makeAtom(AtomKind::Operand, "(" + render(expr) + ")", atoms[first].begin, atoms[last].end);
            atoms.erase(atoms.begin() + static_cast<std::ptrdiff_t>(first),
                        atoms.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            atoms.insert(atoms.begin() + static_cast<std::ptrdiff_t>(first), std::move(wrapped));
        }
    }

    // Whole statements.

    std::vector<Atom> topLevel() {
        std::size_t i = 0;
        std::vector<Atom> atoms;
        while (i < tokens_.size()) {
            auto more = level(i);
            atoms.insert(atoms.end(), std::make_move_iterator(more.begin()),
                         std::make_move_iterator(more.end()));
            if (i < tokens_.size()) { // a stray ")"
                atoms.push_back(makeAtom(AtomKind::Other, ")", tokens_[i].offset, tokens_[i].offset + 1));
                ++i;
            }
        }
        // A statement sent with its closing ";" (as a script line would be) runs without it.
        while (!atoms.empty() && (atoms.back().kind == AtomKind::Trivia || atoms.back().out == ";"))
            atoms.pop_back();
        return atoms;
    }

    std::string renderTop() {
        auto atoms = topLevel();
        for (std::size_t k = 0; k < atoms.size(); ++k) {
            const Atom& a = atoms[k];
            if (a.kind != AtomKind::Keyword)
                continue;
            if (a.word == "DELETE") {
                // DELETE table WHERE ... -> DELETE FROM table WHERE ...
                const std::size_t t = nextSignificant(atoms, k);
                if (t < atoms.size() && !(atoms[t].kind == AtomKind::Keyword && atoms[t].word == "FROM"))
                    atoms[t].out = "FROM " + atoms[t].out;
            } else if (a.word == "FOR" && result_.kind == StatementKind::Query) {
                // Row locks: SQLite's writer lock already covers them.
                const std::size_t u = nextSignificant(atoms, k);
                if (u < atoms.size() && atoms[u].word == "UPDATE") {
                    atoms.resize(k);
                    break;
                }
            }
        }
        return render(atoms);
    }

    std::string sequenceName(std::size_t& n) const {
        std::string out;
        while (const auto* t = sig(n)) {
            if (t->kind != TokenKind::Identifier && t->kind != TokenKind::QuotedIdentifier)
                fail(2277, "invalid sequence name");
            out += t->folded();
            ++n;
            if (!sig(n) || !sig(n)->isOperator("."))
                break;
            out += '.';
            ++n;
        }
        if (out.empty())
            fail(2277, "invalid sequence name");
        return out;
    }

    // CREATE SEQUENCE name [START WITH n] [INCREMENT BY n] [MINVALUE n | NOMINVALUE] [MAXVALUE n |
    // NOMAXVALUE]
    //                      [CACHE n | NOCACHE] [CYCLE | NOCYCLE] [ORDER | NOORDER]
    void createSequence(std::size_t n) {
        const std::string name = sequenceName(n);
        const SequenceOptions o = sequenceOptions(n);
        result_.steps.push_back("INSERT INTO \"" + std::string(kSequenceTable) +
                                "\" (NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE) VALUES (" +
                                StringLiteral(name) + ", " + std::to_string(o.start) + ", " +
                                std::to_string(o.increment) + ", " + std::to_string(o.minValue) + ", " +
                                std::to_string(o.maxValue) + ", " + (o.cycle ? "1" : "0") + ")");
    }

    void translateDdl() {
        const std::string verb = sig(0)->folded();
        if (verb == "COMMENT" || verb == "GRANT" || verb == "REVOKE")
            return; // no remarks nor privileges in the one-file database
        bool orReplace = false;
        std::size_t n = ddlObjectPosition(orReplace);
        const bool temporary = verb == "CREATE" && sigWord(n, "GLOBAL") && sigWord(n + 1, "TEMPORARY");
        if (temporary)
            n += 2;
        const auto* objectToken = sig(n);
        const std::string object = objectToken ? objectToken->folded() : std::string();
        ++n;

        if (object == "SEQUENCE") {
            if (verb == "CREATE") {
                createSequence(n);
            } else if (verb == "DROP") {
                const std::string name = sequenceName(n);
                result_.steps.push_back("DELETE FROM \"" + std::string(kSequenceTable) +
                                        "\" WHERE NAME = " + StringLiteral(name));
                result_.codeWhenUnchanged = 2289;
                result_.textWhenUnchanged = "ORA-02289: sequence does not exist";
            } else {
                fail(900, "invalid SQL statement");
            }
            return;
        }
        if (object == "USER" && verb == "CREATE") {
            const SqlToken& user = userName(n);
            // The password clause, if any, is not kept: the file has no logins. Creating a schema that exists
            // is accepted, so that the schema scripts can run again on a file.
            result_.steps.push_back("INSERT OR IGNORE INTO \"" + std::string(kSchemaTable) +
                                    "\" (NAME) VALUES (" + StringLiteral(user.folded()) + ")");
            result_.changesSchemas = true;
            return;
        }
        if (verb == "ALTER" && object == "SESSION") {
            // ALTER SESSION SET NLS_x = 'value' [NLS_y = 'value' ...]: the functions keep the NLS settings.
            if (!sigWord(n, "SET"))
                fail(922, "missing or invalid option");
            for (++n; sig(n); n += 3) {
                const auto* value = sig(n + 2);
                if (!sig(n + 1) || !sig(n + 1)->isOperator("=") || !value || value->kind != TokenKind::String)
                    fail(922, "missing or invalid option");
                result_.steps.push_back("SELECT ORA_SET_NLS(" + StringLiteral(sig(n)->folded()) + ", " +
                                        StringLiteral(value->stringValue()) + ")");
            }
            return;
        }
        if (verb == "TRUNCATE" && object == "TABLE") {
            auto atoms = topLevel();
            const std::size_t table = nextSignificant(atoms, nextSignificant(atoms, firstSignificant(atoms)));
            if (table >= atoms.size())
                fail(903, "invalid table name");
            result_.steps.push_back("DELETE FROM " + atoms[table].out);
            return;
        }

        auto atoms = topLevel();
        const std::size_t objectAtom = [&] {
            std::size_t k = firstSignificant(atoms);
            for (std::size_t skip = 0; skip + 1 < n; ++skip)
                k = nextSignificant(atoms, k);
            return k;
        }();
        // Remove OR REPLACE / FORCE / NOFORCE between the verb and the object word.
        for (std::size_t k = nextSignificant(atoms, firstSignificant(atoms)); k < objectAtom;
             k = nextSignificant(atoms, k))
            if (atoms[k].kind != AtomKind::Keyword || atoms[k].word != "UNIQUE")
                atoms[k].out.clear();
        const std::size_t nameAtom = nextSignificant(atoms, objectAtom);
        if (nameAtom >= atoms.size())
            fail(903, "invalid table name");

        if (verb == "DROP") {
            atoms.resize(nameAtom + 1); // CASCADE CONSTRAINTS, PURGE
            const std::string name = objectName(n);
            if ((object == "TABLE" && isTemporary(name)) || object == "INDEX") {
                // A global temporary table's definition, or one of its indexes, leaves the catalogue too.
                result_.steps.push_back(render(atoms));
                const std::string column = object == "TABLE" ? "TABLE_NAME" : "NAME";
                if (object == "TABLE")
                    result_.steps.push_back("DELETE FROM \"" + std::string(kTemporaryTables) +
                                            "\" WHERE NAME = " + StringLiteral(name));
                result_.steps.push_back("DELETE FROM \"" + std::string(kTemporaryIndexes) + "\" WHERE " +
                                        column + " = " + StringLiteral(name));
                return;
            }
        } else if (verb == "CREATE" && object == "TABLE") {
            if (atoms[nameAtom].kind == AtomKind::Operand)
                atoms.resize(nameAtom + 1); // TABLESPACE, STORAGE and the like
            if (temporary) {
                createTemporaryTable(atoms, objectAtom, objectName(n));
                return;
            }
        } else if (verb == "CREATE" && object == "INDEX") {
            for (std::size_t k = nameAtom; k < atoms.size(); k = nextSignificant(atoms, k))
                if (atoms[k].kind == AtomKind::Keyword && atoms[k].word == "ON") {
                    const std::size_t table = nextSignificant(atoms, k);
                    if (table < atoms.size())
                        atoms.resize(table + 1);
                    break;
                }
            std::size_t on = n;
            while (sig(on) && !sig(on)->isWord("ON"))
                ++on;
            if (const std::string table = objectName(on + 1); isTemporary(table)) {
                // An index of a global temporary table is made on each connection's rows, as the table is.
                const std::string ddl = render(atoms);
                result_.steps.push_back(ddl);
                result_.steps.push_back("INSERT INTO \"" + std::string(kTemporaryIndexes) +
                                        "\" (NAME, TABLE_NAME, DDL) VALUES (" + StringLiteral(objectName(n)) +
                                        ", " + StringLiteral(table) + ", " + StringLiteral(ddl) + ")");
                return;
            }
        } else if (verb == "CREATE" && object == "VIEW") {
            for (std::size_t k = nameAtom; k < atoms.size(); k = nextSignificant(atoms, k)) {
                const std::size_t next = nextSignificant(atoms, k);
                if (atoms[k].kind == AtomKind::Keyword && atoms[k].word == "WITH" && next < atoms.size() &&
                    (atoms[next].word == "READ" || atoms[next].word == "CHECK")) {
                    atoms.resize(k);
                    break;
                }
            }
            if (orReplace) {
                std::string viewName = atoms[nameAtom].out;
                if (const auto paren = viewName.find('('); paren != std::string::npos)
                    viewName.resize(paren);
                while (!viewName.empty() && viewName.back() == ' ')
                    viewName.pop_back();
                result_.steps.push_back("DROP VIEW IF EXISTS " + viewName);
            }
        }
        result_.steps.push_back(render(atoms));
    }

    // The SQLite name of the object named from significant token n on ("" when none is).
    std::string objectName(std::size_t n) const {
        std::vector<std::string> parts;
        while (const auto* t = sig(n)) {
            if (t->kind != TokenKind::Identifier && t->kind != TokenKind::QuotedIdentifier)
                break;
            parts.push_back(t->folded());
            if (!sig(n + 1) || !sig(n + 1)->isOperator("."))
                break;
            n += 2;
        }
        return SqliteTableName(parts, context_.schemas).value_or(std::string());
    }

    bool isTemporary(const std::string& table) const {
        return context_.isTemporaryTable && !table.empty() && context_.isTemporaryTable(table);
    }

    // CREATE GLOBAL TEMPORARY TABLE name (...) [ON COMMIT DELETE ROWS | ON COMMIT PRESERVE ROWS]: the
    // definition goes to the catalogue, from which every connection makes a TEMP table of its own; the rows
    // are the connection's. Rows go at each commit unless ON COMMIT PRESERVE ROWS keeps them for the session.
    void createTemporaryTable(std::vector<Atom>& atoms, std::size_t objectAtom, const std::string& name) {
        std::size_t k = firstSignificant(atoms);
        while (k < objectAtom && atoms[k].word != "TEMPORARY")
            k = nextSignificant(atoms, k);
        atoms[k].out = "TEMP";
        bool preserve = false;
        for (std::size_t n = 0; sig(n); ++n)
            if (sig(n)->isWord("COMMIT") && n > 0 && sig(n - 1)->isWord("ON"))
                preserve = sigWord(n + 1, "PRESERVE");
        const std::string ddl = render(atoms);
        result_.steps.push_back(ddl);
        result_.steps.push_back(
            "INSERT INTO \"" + std::string(kTemporaryTables) + "\" (NAME, PRESERVE_ROWS, DDL) SELECT " +
            StringLiteral(name) + ", " + (preserve ? "1" : "0") + ", " + StringLiteral(ddl) +
            " WHERE NOT EXISTS (SELECT 1 FROM \"" + std::string(kTemporaryTables) +
            "\" WHERE NAME = " + StringLiteral(name) +
            ") AND NOT EXISTS (SELECT 1 FROM main.sqlite_master WHERE name = " + StringLiteral(name) + ")");
        result_.codeWhenUnchanged = 955;
        result_.textWhenUnchanged = "ORA-00955: name is already used by an existing object";
    }

    static std::size_t firstSignificant(const std::vector<Atom>& atoms) {
        std::size_t k = 0;
        while (k < atoms.size() && atoms[k].kind == AtomKind::Trivia)
            ++k;
        return k;
    }

    std::string_view text_;
    const TranslatorContext& context_;
    Translation result_;
    bool ddl_ = false;
    int sequenceReferences_ = 0;
};

Translation TranslateStatement(std::string_view oracleText, const TranslatorContext& context) {
    const auto rewritten = RewriteOracle(oracleText, RewriteContext{context.schemas, context.columnsOf});
    if (!rewritten)
        return Translator(oracleText, context).run();
    // The statement as written gives its class and parameters; the statements it was rewritten into, the
    // steps.
    Translation result;
    const StatementClass statement = ClassifyStatement(oracleText);
    result.kind = statement.kind;
    result.parameterNames = ParameterNames(oracleText);
    for (const std::string& text : rewritten->statements) {
        Translation part = Translator(text, context, result.parameterNames).run();
        if (part.parameterNames.size() != result.parameterNames.size())
            throw DatabaseError("ORA-00600: internal error code, arguments: [rewrite], [" + text + "]", 600);
        result.drawsSequence = result.drawsSequence || part.drawsSequence;
        result.steps.insert(result.steps.end(), part.steps.begin(), part.steps.end());
    }
    if (statement.kind == StatementKind::Dml)
        for (const auto& t : TokenizeSqlPrefix(oracleText, 1))
            if (!t.isTrivia())
                result.verb = t.folded();
    result.countsAllSteps = rewritten->statements.size() > 1;
    result.provisional = rewritten->provisional;
    return result;
}

} // namespace

Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context) {
    Translation result = TranslateStatement(oracleText, context);
    if (result.kind == StatementKind::Query)
        result.columnTypes = ResultColumnTypes(oracleText, context.schemas, context.columnsOf);
    return result;
}

std::string ExpressionColumnName(std::string_view expressionText) {
    std::string out;
    for (const auto& t : TokenizeSql(expressionText)) {
        if (t.isTrivia())
            continue;
        out += t.kind == TokenKind::QuotedIdentifier ? std::string(t.text) : core::UpperCase(t.text);
    }
    return out;
}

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

} // namespace vorta::db::sqlite
