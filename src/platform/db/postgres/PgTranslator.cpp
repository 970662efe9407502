#include "platform/db/postgres/PgTranslator.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementReader.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/OracleTranslator.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

namespace vorta::db::postgres {
namespace {

// PostgreSQL's reserved words: a name spelled like one is quoted.
bool isPgReserved(std::string_view word) {
    static const std::set<std::string_view, std::less<>> reserved = {
        "all",
        "analyse",
        "analyze",
        "and",
        "any",
        "array",
        "as",
        "asc",
        "asymmetric",
        "authorization",
        "binary",
        "both",
        "case",
        "cast",
        "check",
        "collate",
        "collation",
        "column",
        "concurrently",
        "constraint",
        "create",
        "cross",
        "current_catalog",
        "current_date",
        "current_role",
        "current_schema",
        "current_time",
        "current_timestamp",
        "current_user",
        "default",
        "deferrable",
        "desc",
        "distinct",
        "do",
        "else",
        "end",
        "except",
        "false",
        "fetch",
        "for",
        "foreign",
        "freeze",
        "from",
        "full",
        "grant",
        "group",
        "having",
        "ilike",
        "in",
        "initially",
        "inner",
        "intersect",
        "into",
        "is",
        "isnull",
        "join",
        "lateral",
        "leading",
        "left",
        "like",
        "limit",
        "localtime",
        "localtimestamp",
        "natural",
        "not",
        "notnull",
        "null",
        "offset",
        "on",
        "only",
        "or",
        "order",
        "outer",
        "overlaps",
        "placing",
        "primary",
        "references",
        "returning",
        "right",
        "select",
        "session_user",
        "similar",
        "some",
        "symmetric",
        "table",
        "tablesample",
        "then",
        "to",
        "trailing",
        "true",
        "union",
        "unique",
        "user",
        "using",
        "variadic",
        "verbose",
        "when",
        "where",
        "window",
        "with",
    };
    return reserved.contains(word);
}

bool hasLower(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// A lower-case name PostgreSQL reads as written without quotes.
bool isPlainName(std::string_view name) {
    if (name.empty() || !((name[0] >= 'a' && name[0] <= 'z') || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    });
}

[[noreturn]] void fail(int code, const std::string& text) {
    throw OracleError(code, text);
}

// Oracle's types as PostgreSQL spells them; the size in parentheses, if any, follows as written unless
// `dropsSize`.
struct TypeName {
    std::string_view pg;
    bool dropsSize = false;
};

const TypeName* oracleType(std::string_view word) {
    static const std::map<std::string_view, TypeName, std::less<>> types = {
        {"NUMBER", {"numeric"}},
        {"INTEGER", {"numeric(38)"}},
        {"INT", {"numeric(38)"}},
        {"SMALLINT", {"numeric(38)"}},
        {"FLOAT", {"double precision", true}},
        {"BINARY_DOUBLE", {"double precision"}},
        {"BINARY_FLOAT", {"real"}},
        {"VARCHAR2", {"varchar"}},
        {"NVARCHAR2", {"varchar"}},
        {"VARCHAR", {"varchar"}},
        {"NCHAR", {"char"}},
        {"DATE", {"timestamp(0)"}},
        {"CLOB", {"text"}},
        {"NCLOB", {"text"}},
        {"LONG", {"text"}},
        {"BLOB", {"bytea"}},
        {"RAW", {"bytea", true}},
    };
    const auto it = types.find(word);
    return it == types.end() ? nullptr : &it->second;
}

enum class Kind {
    Trivia,  // blanks and comments
    Operand, // literal, parameter, call, parenthesised group, CASE ... END
    Name,    // a name standing for a column or a table
    Arith,   // + - * /
    Concat,  // ||
    Keyword,
    Other, // , ; = < and the rest
};

// One unit of a statement at one parenthesis level, already in PostgreSQL's dialect.
struct Piece {
    Kind kind = Kind::Other;
    std::string out;
    std::size_t begin = 0, end = 0; // where it came from in the Oracle text
    std::string word;               // Keyword: the word; Name of one part: the name
    bool singleName = false;        // a Name of one part: may be an alias
    bool isNumber = false;
    bool subquery = false; // a parenthesised SELECT
    std::string temporary; // a Name of a global temporary table: its Oracle name (SCHEMA.TABLE)
};

Piece makePiece(Kind kind, std::string out, std::size_t begin, std::size_t end) {
    Piece p;
    p.kind = kind;
    p.out = std::move(out);
    p.begin = begin;
    p.end = end;
    return p;
}

bool isOperand(Kind k) {
    return k == Kind::Operand || k == Kind::Name;
}

bool isKeyword(const Piece& p, std::string_view word) {
    return p.kind == Kind::Keyword && p.word == word;
}

struct NamePart {
    std::string value; // folded
    bool quoted = false;
    bool star = false;
};

// A part of a dotted name: lower case unless quoted with lower case in it; quoted where PostgreSQL needs it.
std::string renderPart(const NamePart& part, bool qualified) {
    if (part.star)
        return "*";
    if (part.quoted)
        return quoted(PgFolded(part.value));
    const std::string name = core::LowerCase(part.value);
    return qualified && isPgReserved(name) ? quoted(name) : name;
}

std::string renderName(const std::vector<NamePart>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t p = from; p < to; ++p)
        out += (p > from ? "." : "") + renderPart(parts[p], p > 0);
    return out;
}

std::string dotted(const std::vector<NamePart>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t p = from; p < to; ++p)
        out += (p > from ? "." : "") + parts[p].value;
    return out;
}

class Translator : OracleStatementReader {
public:
    Translator(std::string_view text, const TranslatorContext& context)
        : OracleStatementReader(text), text_(text), context_(context) {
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
            result_.verb = sig(0)->folded();
            ddl_ = true;
            translateDdl();
            break;
        case StatementKind::Block:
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
    // Pieces of one parenthesis level.

    // level := { piece } up to the ")" that closes it (left for the caller) or the end of the text
    std::vector<Piece> level(std::size_t& i) {
        std::vector<Piece> pieces;
        while (i < tokens_.size() && !tokens_[i].isOperator(")"))
            pieces.push_back(piece(i));
        mergeCase(pieces);
        if (ddl_)
            fixColumnDefinitions(pieces);
        pieces = applyConcat(std::move(pieces));
        fixSelects(pieces);
        return pieces;
    }

    // group := "(" level ")"
    Piece group(std::size_t& i) {
        const std::size_t begin = tokens_[i].offset;
        ++i;
        auto inner = nested([&] { return level(i); });
        std::size_t end = text_.size();
        if (i < tokens_.size()) {
            end = tokens_[i].offset + 1;
            ++i;
        }
        Piece p = makePiece(Kind::Operand, "(" + render(inner) + ")", begin, end);
        const std::size_t first = nextSignificant(inner, static_cast<std::size_t>(-1));
        p.subquery =
            first < inner.size() && (isKeyword(inner[first], "SELECT") || isKeyword(inner[first], "WITH"));
        return p;
    }

    Piece piece(std::size_t& i) {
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
            p.out = "$" + std::to_string(parameterIndex_.at(t.parameterName()));
            ++i;
            return p;
        case TokenKind::String:
            if (!t.terminated)
                fail(1756, "quoted string not properly terminated");
            p.kind = Kind::Operand;
            // Oracle keeps no empty strings: '' is NULL.
            p.out = t.stringValue().empty() ? "null" : PgString(t.stringValue());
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
        if (t.text == "||") {
            p.kind = Kind::Concat;
        } else if (t.text == "+" || t.text == "-" || t.text == "*") {
            p.kind = Kind::Arith;
            p.out = t.text;
        } else if (t.text == "/") {
            // Oracle divides numbers exactly: 5/2 is 2.5, not PostgreSQL's integer 2.
            p.kind = Kind::Arith;
            p.out = "* 1.0 /";
        } else if (t.text == "::") {
            p.out = ":";
        } else if (t.text == "!=" || t.text == "^=" || t.text == "~=") {
            p.out = "<>";
        } else {
            p.out = t.text;
        }
        return p;
    }

    // name := part { "." part } [ "(" args ")" ]   with part := identifier | "quoted" | "*"
    Piece name(std::size_t& i) {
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
        const std::size_t k = skipBlanks(i);
        const bool call = k < tokens_.size() && tokens_[k].isOperator("(");
        if (parts.size() == 1 && !head.quoted) {
            if (auto special = singleWord(head.value, i, p, call))
                return *special;
        }

        const std::string& last = parts.back().value;
        if (parts.size() >= 2 && !parts.back().quoted && (last == "NEXTVAL" || last == "CURRVAL")) {
            p.kind = Kind::Operand;
            const std::string sequence = dotted(parts, 0, parts.size() - 1);
            const std::string pgSequence = renderName(parts, 0, parts.size() - 1);
            if (std::find(result_.sequences.begin(), result_.sequences.end(), pgSequence) ==
                result_.sequences.end())
                result_.sequences.push_back(pgSequence);
            // The row's first reference to a sequence it draws from takes the number; the others read it.
            const bool draws = drawnSequences_.contains(sequence) && drawing_.insert(sequence).second;
            p.out = std::string(draws ? "nextval(" : "currval(") + PgString(pgSequence) + ")";
            return p;
        }

        if (parts.size() >= 2 && isTemporaryTable(dotted(parts, 0, 2)))
            p.temporary = dotted(parts, 0, 2);
        if (call) {
            // A call (or, in DDL, a type with its size or a table with its columns; in INSERT, a table with
            // its columns).
            i = k;
            Piece args = group(i);
            p.kind = Kind::Operand;
            p.end = args.end;
            if (parts.size() == 1)
                p.out = renderPart(head, false) + args.out;
            else if (parts.size() == 2 && !p.temporary.empty())
                p.out = TemporaryTableName(parts[0].value, parts[1].value) + args.out;
            else
                p.out = resolve(dotted(parts, 0, parts.size())).value_or(renderName(parts, 0, parts.size())) +
                        args.out;
            return p;
        }
        if (!p.temporary.empty()) {
            p.kind = Kind::Name;
            p.out = TemporaryTableName(parts[0].value, parts[1].value);
            for (std::size_t k = 2; k < parts.size(); ++k)
                p.out += "." + renderPart(parts[k], true);
            return p;
        }
        if (parts.size() >= 2 && parts.size() <= 3 && !parts.back().star)
            if (auto routine = resolve(dotted(parts, 0, parts.size()))) {
                p.kind = Kind::Operand;
                p.out = *routine + "()";
                return p;
            }
        p.kind = Kind::Name;
        p.out = renderName(parts, 0, parts.size());
        if (parts.size() == 1) {
            p.singleName = true;
            p.word = head.value;
        }
        return p;
    }

    // Words of one unquoted part that are no plain names: keywords, SYSDATE and its kin, USER, DATE
    // literals, Oracle's type names and the functions PostgreSQL spells otherwise.
    std::optional<Piece> singleWord(const std::string& word, std::size_t& i, Piece p, bool call) {
        if (IsSqlKeyword(word)) {
            p.kind = word == "NULL" ? Kind::Operand : Kind::Keyword;
            p.word = word;
            p.out = core::LowerCase(word);
            return p;
        }
        p.kind = Kind::Operand;
        if (word == "SYSDATE" || word == "CURRENT_DATE") {
            p.out = std::string(kSupportSchema) + ".sysdate()";
            return p;
        }
        if (word == "SYSTIMESTAMP" || word == "CURRENT_TIMESTAMP") {
            p.out = "statement_timestamp()";
            return p;
        }
        if (word == "USER") {
            p.out = "upper(session_user)";
            return p;
        }
        if (word == "DATE") {
            const std::size_t k = skipBlanks(i);
            if (k < tokens_.size() && tokens_[k].kind == TokenKind::String) {
                const std::string value = tokens_[k].stringValue();
                if (!sqlite::DateLiteralDays(value))
                    fail(1861, "literal does not match format string");
                i = k + 1;
                p.out = "timestamp(0) " + PgString(value);
                p.end = tokens_[k].offset + tokens_[k].text.size();
                return p;
            }
        }
        if (const TypeName* type = oracleType(word)) {
            p.out = type->pg;
            if (call) {
                i = skipBlanks(i);
                Piece size = group(i);
                p.end = size.end;
                if (!type->dropsSize)
                    p.out = typeWithSize(word, size.out);
            }
            return p;
        }
        if (word == "NVL" && call) {
            i = skipBlanks(i);
            Piece args = group(i);
            p.end = args.end;
            p.out = "coalesce" + args.out;
            return p;
        }
        return std::nullopt;
    }

    // NUMBER(*, s) is NUMBER(38, s); other sizes stay as written.
    static std::string typeWithSize(std::string_view word, const std::string& size) {
        std::string pg(oracleType(word)->pg);
        if (word == "NUMBER" && size.size() > 2 && size[1] == '*')
            return pg + "(38" + size.substr(2);
        return pg + size;
    }

    bool isTemporaryTable(const std::string& dottedName) const {
        return context_.temporaryTables && context_.temporaryTables->contains(dottedName);
    }

    std::optional<std::string> resolve(const std::string& dottedName) const {
        if (!context_.resolveRoutine)
            return std::nullopt;
        return context_.resolveRoutine(dottedName);
    }

    // Rewrites within a level.

    static std::size_t nextSignificant(const std::vector<Piece>& pieces, std::size_t k) {
        ++k;
        while (k < pieces.size() && pieces[k].kind == Kind::Trivia)
            ++k;
        return k;
    }

    static std::size_t previousSignificant(const std::vector<Piece>& pieces, std::size_t k) {
        while (k > 0) {
            --k;
            if (pieces[k].kind != Kind::Trivia)
                return k;
        }
        return pieces.size();
    }

    static std::string render(const std::vector<Piece>& pieces, std::size_t from = 0,
                              std::size_t to = std::numeric_limits<std::size_t>::max()) {
        std::string out;
        for (std::size_t k = from; k < std::min(to, pieces.size()); ++k)
            out += pieces[k].out;
        return out;
    }

    // CASE ... END becomes one operand, so that "CASE ... END || x" finds its left side.
    static void mergeCase(std::vector<Piece>& pieces) {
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
    static std::size_t chainEnd(const std::vector<Piece>& pieces, std::size_t start, bool& hasConcat) {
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

    // Oracle's a || b: NULL counts as empty text, an empty result is NULL.
    static std::string concatCall(const std::vector<std::string>& terms) {
        std::string out = "nullif(concat(";
        for (std::size_t k = 0; k < terms.size(); ++k)
            out += (k ? ", " : "") + terms[k];
        return out + "), '')";
    }

    // a || b, where || binds like + and - (left to right) and below * and /.
    static Piece concatenation(const std::vector<Piece>& pieces, std::size_t start, std::size_t end) {
        std::string acc, term, pendingOp;
        std::vector<std::string> terms;
        bool first = true, expectOperand = true;
        auto flushConcat = [&] {
            if (terms.empty())
                return;
            acc = concatCall(terms);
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

    static std::vector<Piece> applyConcat(std::vector<Piece> pieces) {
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

    // Clauses of queries: MINUS, UNIQUE, FROM DUAL, names of expression columns, aliases of subqueries.
    void fixSelects(std::vector<Piece>& pieces) {
        bool inFrom = false;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            Piece& p = pieces[k];
            if (p.kind == Kind::Operand && p.subquery && inFrom)
                aliasSubquery(pieces, k);
            if (p.kind != Kind::Keyword)
                continue;
            if (p.word == "FROM") {
                inFrom = true;
                dropDual(pieces, k);
            } else if (p.word == "MINUS") {
                p.out = "except";
                inFrom = false;
            } else if (p.word == "SELECT") {
                inFrom = false;
                std::size_t at = nextSignificant(pieces, k);
                while (at < pieces.size() && pieces[at].kind == Kind::Keyword &&
                       (pieces[at].word == "DISTINCT" || pieces[at].word == "UNIQUE" ||
                        pieces[at].word == "ALL")) {
                    if (pieces[at].word == "UNIQUE")
                        pieces[at].out = "distinct";
                    at = nextSignificant(pieces, at);
                }
                nameSelectItems(pieces, at);
            } else if (p.word == "WHERE" || p.word == "GROUP" || p.word == "HAVING" || p.word == "ORDER" ||
                       p.word == "UNION" || p.word == "INTERSECT" || p.word == "CONNECT" ||
                       p.word == "START" || p.word == "FOR" || p.word == "ON" || p.word == "SET" ||
                       p.word == "VALUES") {
                inFrom = false;
            } else if (p.word == "JOIN") {
                inFrom = true;
            }
        }
    }

    // PostgreSQL wants a name for every subquery in FROM; Oracle lets it go without.
    void aliasSubquery(std::vector<Piece>& pieces, std::size_t k) {
        const std::size_t before = previousSignificant(pieces, k);
        if (before >= pieces.size() || !(isKeyword(pieces[before], "FROM") ||
                                         isKeyword(pieces[before], "JOIN") || pieces[before].out == ","))
            return;
        const std::size_t after = nextSignificant(pieces, k);
        if (after < pieces.size() && (pieces[after].singleName || isKeyword(pieces[after], "AS")))
            return;
        pieces[k].out += " vorta_subquery" + std::to_string(++subqueries_);
    }

    void nameSelectItems(std::vector<Piece>& pieces, std::size_t at) const {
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

    // Oracle names an expression without alias by its text; PostgreSQL would name it by the function.
    void nameSelectItem(std::vector<Piece>& pieces, const std::vector<std::size_t>& item) const {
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
            " AS " + quoted(sqlite::ExpressionColumnName(text_.substr(first.begin, last.end - first.begin)));
    }

    // FROM DUAL -> nothing, where PostgreSQL needs no table; aliased or joined, DUAL stays a table (the
    // support schema's).
    static void dropDual(std::vector<Piece>& pieces, std::size_t from) {
        const std::size_t table = nextSignificant(pieces, from);
        if (table >= pieces.size() || !pieces[table].singleName || pieces[table].word != "DUAL")
            return;
        const std::size_t after = nextSignificant(pieces, table);
        if (after < pieces.size() && (pieces[after].kind == Kind::Name || pieces[after].out == "," ||
                                      isKeyword(pieces[after], "JOIN") || isKeyword(pieces[after], "CROSS") ||
                                      isKeyword(pieces[after], "INNER") || isKeyword(pieces[after], "LEFT") ||
                                      isKeyword(pieces[after], "RIGHT") || isKeyword(pieces[after], "FULL")))
            return;
        for (std::size_t k = from; k <= table; ++k)
            pieces[k].out.clear();
    }

    // Column definitions: VARCHAR2(10 BYTE | CHAR) sizes, ENABLE / DISABLE of constraints.
    static void fixColumnDefinitions(std::vector<Piece>& pieces) {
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

    std::vector<Piece> topLevel() {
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

    std::string renderTop() {
        auto pieces = topLevel();
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const Piece& p = pieces[k];
            if (isKeyword(p, "DELETE")) {
                // DELETE table WHERE ... -> DELETE FROM table WHERE ...
                const std::size_t t = nextSignificant(pieces, k);
                if (t < pieces.size() && !isKeyword(pieces[t], "FROM"))
                    pieces[t].out = "from " + pieces[t].out;
            } else if (isKeyword(p, "FOR") && result_.kind == StatementKind::Query) {
                lockClause(pieces, k);
            }
        }
        return render(pieces);
    }

    // FOR UPDATE [OF column, ...] [NOWAIT | WAIT n | SKIP LOCKED]: PostgreSQL locks the rows of the tables
    // the query reads (OF names tables there, columns in Oracle) and knows no WAIT n.
    static void lockClause(std::vector<Piece>& pieces, std::size_t k) {
        const std::size_t update = nextSignificant(pieces, k);
        if (update >= pieces.size() || !isKeyword(pieces[update], "UPDATE"))
            return;
        bool dropping = false;
        for (std::size_t at = nextSignificant(pieces, update); at < pieces.size(); ++at) {
            Piece& p = pieces[at];
            if (p.kind == Kind::Trivia)
                continue;
            if (isKeyword(p, "OF") || p.word == "WAIT")
                dropping = true;
            else if (p.word == "NOWAIT" || p.word == "SKIP")
                dropping = false;
            if (dropping)
                p.out.clear();
        }
    }

    std::string sequenceName(std::size_t& n, std::string& oracleName) const {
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
        oracleName = dotted(parts, 0, parts.size());
        return renderName(parts, 0, parts.size());
    }

    // CREATE SEQUENCE name [START WITH n] [INCREMENT BY n] [MINVALUE n | NOMINVALUE] [MAXVALUE n |
    // NOMAXVALUE]
    //                      [CACHE n | NOCACHE] [CYCLE | NOCYCLE] [ORDER | NOORDER]
    // Every number is drawn from the sequence itself (no numbers kept aside per session): stations draw in
    // order.
    void createSequence(std::size_t n) {
        std::string oracleName;
        const std::string name = sequenceName(n, oracleName);
        const SequenceOptions o = sequenceOptions(n);
        result_.steps.push_back("create sequence " + name + " increment by " + std::to_string(o.increment) +
                                " minvalue " + std::to_string(o.minValue) + " maxvalue " +
                                std::to_string(o.maxValue) + " start with " + std::to_string(o.start) +
                                (o.cycle ? " cycle" : " no cycle"));
    }

    void translateDdl() {
        const std::string verb = sig(0)->folded();
        if (verb == "GRANT" || verb == "REVOKE")
            return; // the suite's privileges are the server's own (granted when the database is built)
        bool orReplace = false;
        std::size_t n = ddlObjectPosition(orReplace);
        const auto* objectToken = sig(n);
        const std::string object = objectToken ? objectToken->folded() : std::string();
        ++n;

        if (object == "SEQUENCE") {
            if (verb == "CREATE") {
                createSequence(n);
            } else if (verb == "DROP") {
                std::string oracleName;
                const std::string name = sequenceName(n, oracleName);
                result_.sequences.push_back(name);
                result_.steps.push_back("drop sequence " + name);
            } else {
                fail(900, "invalid SQL statement");
            }
            return;
        }
        if (object == "USER" && verb == "CREATE") {
            const SqlToken& user = userName(n);
            // An Oracle user is the owner of a schema: here the schema alone (logins are the server's).
            result_.steps.push_back("create schema if not exists " + PgName(user.folded()));
            return;
        }
        if (verb == "ALTER" && object == "SESSION") {
            // ALTER SESSION SET NLS_x = 'value' [NLS_y = 'value' ...]: the support functions keep them.
            if (!sigWord(n, "SET"))
                fail(922, "missing or invalid option");
            for (++n; sig(n); n += 3) {
                const auto* value = sig(n + 2);
                if (!sig(n + 1) || !sig(n + 1)->isOperator("=") || !value || value->kind != TokenKind::String)
                    fail(922, "missing or invalid option");
                result_.steps.push_back("select " + std::string(kSupportSchema) + ".set_nls(" +
                                        PgString(sig(n)->folded()) + ", " + PgString(value->stringValue()) +
                                        ")");
            }
            return;
        }

        if (verb == "CREATE" && object == "GLOBAL" && sigWord(n, "TEMPORARY") && sigWord(n + 1, "TABLE")) {
            createTemporaryTable(n + 2);
            return;
        }

        auto pieces = topLevel();
        const std::size_t objectPiece = [&] {
            std::size_t k = nextSignificant(pieces, static_cast<std::size_t>(-1));
            for (std::size_t skip = 0; skip + 1 < n; ++skip)
                k = nextSignificant(pieces, k);
            return k;
        }();
        // OR REPLACE / FORCE / NOFORCE between the verb and the object word go.
        for (std::size_t k = nextSignificant(pieces, nextSignificant(pieces, static_cast<std::size_t>(-1)));
             k < objectPiece; k = nextSignificant(pieces, k))
            if (!isKeyword(pieces[k], "UNIQUE"))
                pieces[k].out.clear();
        const std::size_t namePiece = nextSignificant(pieces, objectPiece);
        if (namePiece >= pieces.size())
            fail(903, "invalid table name");

        if (verb == "DROP" && object == "TABLE" && !pieces[namePiece].temporary.empty()) {
            result_.changesTemporaryTables = true;
            result_.steps.push_back("select " + std::string(kSupportSchema) + ".drop_temporary_table(" +
                                    PgString(pieces[namePiece].temporary) + ")");
            return;
        }
        if (verb == "DROP") {
            // CASCADE CONSTRAINTS drops the foreign keys that refer to the table; PURGE is the recycle bin's.
            bool cascade = false;
            for (std::size_t k = nextSignificant(pieces, namePiece); k < pieces.size();
                 k = nextSignificant(pieces, k))
                cascade = cascade || pieces[k].word == "CASCADE";
            pieces.resize(namePiece + 1);
            if (cascade)
                pieces.push_back(makePiece(Kind::Other, " cascade", 0, 0));
        } else if (verb == "CREATE" && object == "TABLE") {
            if (pieces[namePiece].kind == Kind::Operand)
                pieces.resize(namePiece + 1); // TABLESPACE, STORAGE and the like
        } else if (verb == "CREATE" && object == "INDEX") {
            // An index lives in its table's schema: PostgreSQL takes its name without one.
            std::string& indexName = pieces[namePiece].out;
            if (const auto dot = indexName.rfind('.'); dot != std::string::npos)
                indexName.erase(0, dot + 1);
            for (std::size_t k = namePiece; k < pieces.size(); k = nextSignificant(pieces, k))
                if (isKeyword(pieces[k], "ON")) {
                    const std::size_t table = nextSignificant(pieces, k);
                    if (table < pieces.size())
                        pieces.resize(table + 1);
                    // An index of a global temporary table: every session makes it on its own table.
                    if (table < pieces.size() && !pieces[table].temporary.empty()) {
                        pieces[namePiece].out = "if not exists " + pieces[namePiece].out;
                        result_.changesTemporaryTables = true;
                        result_.steps.push_back("select " + std::string(kSupportSchema) +
                                                ".add_temporary_index(" + PgString(pieces[table].temporary) +
                                                ", " + PgString(render(pieces)) + ")");
                        return;
                    }
                    break;
                }
        } else if (verb == "CREATE" && object == "VIEW") {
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
                result_.steps.push_back("drop view if exists " + viewName);
            }
        }
        result_.steps.push_back(render(pieces));
    }

    // CREATE GLOBAL TEMPORARY TABLE schema.table (columns) [ON COMMIT { DELETE | PRESERVE } ROWS]
    void createTemporaryTable(std::size_t n) {
        std::string oracleName;
        sequenceName(n, oracleName);
        const auto dot = oracleName.find('.');
        if (dot == std::string::npos)
            fail(903, "invalid table name");
        if (!sig(n) || !sig(n)->isOperator("("))
            fail(906, "missing left parenthesis");
        std::size_t i = significant_[n];
        const std::string columns = group(i).out;
        std::string onCommit = "delete";
        std::size_t k = n;
        while (sig(k) && sig(k)->offset < tokens_[i - 1].offset + 1)
            ++k;
        if (sigWord(k, "ON") && sigWord(k + 1, "COMMIT") &&
            (sigWord(k + 2, "DELETE") || sigWord(k + 2, "PRESERVE")) && sigWord(k + 3, "ROWS")) {
            onCommit = sigWord(k + 2, "DELETE") ? "delete" : "preserve";
            k += 4;
        }
        if (sig(k) && !sig(k)->isOperator(";"))
            fail(933, "SQL command not properly ended");
        const std::string table = TemporaryTableName(oracleName.substr(0, dot), oracleName.substr(dot + 1));
        const std::string definition =
            "create temp table if not exists " + table + " " + columns + " on commit " + onCommit + " rows";
        result_.changesTemporaryTables = true;
        result_.steps.push_back("select " + std::string(kSupportSchema) + ".create_temporary_table(" +
                                PgString(oracleName) + ", " + PgString(table) + ", " + PgString(definition) +
                                ")");
    }

    std::string_view text_;
    const TranslatorContext& context_;
    Translation result_;
    bool ddl_ = false;
    int subqueries_ = 0;
    std::set<std::string> drawing_; // drawn sequences whose first reference has been rendered
};

} // namespace

Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context) {
    return Translator(oracleText, context).run();
}

std::string TemporaryTableName(std::string_view schema, std::string_view table) {
    return "pg_temp." + PgName(std::string(schema) + "$" + std::string(table));
}

std::string PgFolded(std::string_view folded) {
    return hasLower(folded) ? std::string(folded) : core::LowerCase(folded);
}

std::string PgName(std::string_view folded) {
    const std::string name = PgFolded(folded);
    return isPlainName(name) && !isPgReserved(name) ? name : quoted(name);
}

std::string PgString(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string OracleColumnName(std::string_view name) {
    if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::string(name);
    return core::UpperCase(name);
}

} // namespace vorta::db::postgres
