#include "platform/db/postgres/PgTranslator.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementWriter.h"
#include "platform/db/SqlTokenizer.h"

#include <algorithm>
#include <cctype>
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

// A lower-case name PostgreSQL reads as written without quotes.
bool isPlainName(std::string_view name) {
    if (name.empty() || !((name[0] >= 'a' && name[0] <= 'z') || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    });
}

// How PostgreSQL spells one of Oracle's types; the size in parentheses, if any, follows as written unless
// `dropsSize`.
struct TypeName {
    std::string_view pg;
    bool dropsSize = false;
};

// Oracle's types as PostgreSQL spells them; nullptr for a word that names no type.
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

using Kind = OracleStatementWriter::Kind;
using NamePart = OracleStatementWriter::NamePart;

// A part of a dotted name: lower case unless quoted with lower case in it; quoted where PostgreSQL needs it.
std::string renderPart(const NamePart& part, bool qualified) {
    if (part.star)
        return "*";
    if (part.quoted)
        return QuotedName(PgFolded(part.value));
    const std::string name = core::LowerCase(part.value);
    return qualified && isPgReserved(name) ? QuotedName(name) : name;
}

std::string renderName(const std::vector<NamePart>& parts, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t p = from; p < to; ++p)
        out += (p > from ? "." : "") + renderPart(parts[p], p > 0);
    return out;
}

class Translator : OracleStatementWriter {
public:
    Translator(std::string_view text, const TranslatorContext& context,
               const std::vector<std::string>& parameters = {})
        : OracleStatementWriter(text, parameters), context_(context) {
        result_.parameterNames = parameterNames_;
    }

    Translation run() {
        result_.kind = write(result_.steps);
        if (result_.kind == StatementKind::Dml || result_.kind == StatementKind::Ddl)
            result_.verb = sig(0)->folded();
        // A trigger's :NEW and :OLD are no parameters of the statement.
        if (result_.kind == StatementKind::Unit || result_.kind == StatementKind::Trigger)
            result_.parameterNames.clear();
        std::vector<bool> takes(result_.parameterNames.size());
        for (const SqlToken& t : tokens_)
            if (t.kind == TokenKind::Parameter && parameterIndex_.contains(t.parameterName()) &&
                parameterIndex_.at(t.parameterName()) <= takes.size())
                takes[parameterIndex_.at(t.parameterName()) - 1] = true;
        result_.stepTakes.assign(result_.steps.size(), takes);
        return std::move(result_);
    }

private:
    std::string parameterMarker(std::size_t number) const override { return "$" + std::to_string(number); }
    std::string keyword(std::string_view upperWords) const override { return core::LowerCase(upperWords); }

    // Oracle's a || b: NULL counts as empty text, an empty result is NULL. The server's || of text terms,
    // each that may be NULL in coalesce(): concat() of the same terms looks up how to write each of them for
    // every row.
    std::pair<std::string_view, std::string_view> concatCall() const override { return {"nullif(", ", '')"}; }
    std::string_view concatSeparator() const override { return " || "; }

    // A value bound as an operand of || is text, as Oracle converts it (the server would otherwise leave its
    // type to be guessed, which it refuses). One bound as an operand of + - * / is a number, text read as
    // TO_NUMBER reads it (the server would take it for the other operand's type, text that is no integer
    // refused); a number or a date stays as it is.
    void beforeConcat(std::vector<Piece>& pieces) override {
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].kind != Kind::Concat && pieces[k].kind != Kind::Arith)
                continue;
            for (const std::size_t at : {previousSignificant(pieces, k), nextSignificant(pieces, k)})
                if (at < pieces.size() && isParameterMarker(pieces[at].out))
                    pieces[at].out =
                        pieces[k].kind == Kind::Concat
                            ? pieces[at].out + "::text"
                            : std::string(kSupportSchema) + ".ora_number_operand(" + pieces[at].out + ")";
        }
    }

    static bool isParameterMarker(const std::string& out) {
        return out.size() > 1 && out[0] == '$' &&
               std::all_of(out.begin() + 1, out.end(), [](unsigned char c) { return std::isdigit(c); });
    }

    // A term of a || b is text as Oracle converts it: a number under NLS_NUMERIC_CHARACTERS, a date under
    // NLS_DATE_FORMAT (the server would write its own forms). Text literals and values bound as text are text
    // already; a literal is never NULL.
    std::string concatTerm(const std::string& term) const override {
        if (isStringLiteral(term))
            return term;
        const bool text = term.ends_with("::text") || term == keyword("NULL");
        return "coalesce(" + (text ? term : std::string(kSupportSchema) + ".to_char(" + term + ")") + ", '')";
    }

    static bool isStringLiteral(std::string_view term) {
        if (term.size() < 2 || term.front() != '\'' || term.back() != '\'')
            return false;
        for (std::size_t k = 1; k + 1 < term.size(); ++k)
            if (term[k] == '\'' && term[++k] != '\'')
                return false;
        return true;
    }

    std::string spellOperator(std::string_view op) const override {
        return op == "!=" || op == "^=" || op == "~=" ? "<>" : std::string(op);
    }

    Piece nameOrCall(const std::vector<NamePart>& parts, std::size_t& i, Piece p) override {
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
            p.out = std::string(draws ? "nextval(" : "currval(") + StringLiteral(pgSequence) + ")";
            return p;
        }

        if (parts.size() >= 2 && isTemporaryTable(dotted(parts, 0, 2)))
            p.temporary = dotted(parts, 0, 2);
        else if (parts.size() == 1 && isTemporaryTable(head.value))
            p.temporary =
                head.value; // made without a schema: PostgreSQL finds the session's table by its name
        if (call) {
            // A call (or, in DDL, a type with its size or a table with its columns; in INSERT, a table with
            // its columns).
            i = k;
            Piece args = group(i);
            p.kind = Kind::Operand;
            p.end = args.end;
            // A call of one name is left to the server's search path, where SQL's own functions come
            // first; the resolver is asked all the same, as it refuses what SQL cannot call.
            if (parts.size() == 1 && !resolve(head.value))
                p.out = renderPart(head, false) + args.out;
            else if (parts.size() == 2 && !p.temporary.empty())
                p.out = TemporaryTableName(parts[0].value, parts[1].value) + args.out;
            else
                p.out = resolve(dotted(parts, 0, parts.size())).value_or(renderName(parts, 0, parts.size())) +
                        args.out;
            return p;
        }
        if (parts.size() >= 2 && !p.temporary.empty()) {
            p.kind = Kind::Name;
            p.out = TemporaryTableName(parts[0].value, parts[1].value);
            for (std::size_t part = 2; part < parts.size(); ++part)
                p.out += "." + renderPart(parts[part], true);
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

    // Words of one unquoted part that are no plain names (the keywords taken): SYSDATE and its kin, USER,
    // DATE literals, Oracle's type names and the functions PostgreSQL spells otherwise.
    std::optional<Piece> singleWord(const std::string& word, std::size_t& i, Piece p, bool call) {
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
        if (word == "DATE")
            if (const auto value = dateLiteral(i, p)) {
                p.out = "timestamp(0) " + StringLiteral(*value);
                return p;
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
        if (word == "DECODE" && call) {
            i = skipBlanks(i) + 1;
            const std::vector<Piece> inner = nested([&] { return level(i); });
            if (i < tokens_.size()) {
                p.end = tokens_[i].offset + 1;
                ++i;
            }
            p.out = decodeCase(inner);
            return p;
        }
        return std::nullopt;
    }

    // DECODE(e, s1, r1 [, s2, r2 ...] [, default]) as a CASE: the r of the first s that e equals, a NULL
    // equal to a NULL, as Oracle compares them here.
    static std::string decodeCase(const std::vector<Piece>& inner) {
        std::vector<std::string> args(1);
        for (const Piece& piece : inner) {
            if (piece.kind == Kind::Other && piece.out == ",")
                args.emplace_back();
            else
                args.back() += piece.out;
        }
        if (args.size() < 3)
            fail(938, "not enough arguments for function");
        std::string out = "(CASE";
        std::size_t k = 1;
        for (; k + 1 < args.size(); k += 2)
            out += " WHEN (" + args[0] + ") IS NOT DISTINCT FROM (" + args[k] + ") THEN " + args[k + 1];
        if (k < args.size())
            out += " ELSE " + args[k];
        return out + " END)";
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

    void afterSelects(std::vector<Piece>& pieces) override { typeFirstBranchNulls(pieces); }

    // One plain branch of a compound query (SELECT ... FROM ..., not a parenthesised query): the pieces of
    // each select-list item (significant ones only) and where its FROM clause starts and ends.
    struct Branch {
        std::vector<std::vector<std::size_t>> items;
        std::size_t from = 0, fromEnd = 0; // from == fromEnd: no FROM
        bool star = false;                 // its columns are not counted by its items
    };

    static bool isSetOperator(const Piece& p) {
        return isKeyword(p, "UNION") || isKeyword(p, "INTERSECT") || isKeyword(p, "MINUS");
    }

    // The branch whose SELECT is piece `select`, up to `end`.
    static Branch readBranch(const std::vector<Piece>& pieces, std::size_t select, std::size_t end) {
        static const std::set<std::string_view> clauses = {"WHERE",   "GROUP", "HAVING", "ORDER",
                                                           "CONNECT", "START", "FOR",    "WINDOW"};
        Branch branch;
        std::size_t k = nextSignificant(pieces, select);
        while (k < end && (isKeyword(pieces[k], "DISTINCT") || isKeyword(pieces[k], "UNIQUE") ||
                           isKeyword(pieces[k], "ALL")))
            k = nextSignificant(pieces, k);
        branch.items.emplace_back();
        for (; k < end && !isKeyword(pieces[k], "FROM") && !isKeyword(pieces[k], "INTO");
             k = nextSignificant(pieces, k)) {
            if (pieces[k].kind == Kind::Other && pieces[k].out == ",")
                branch.items.emplace_back();
            else
                branch.items.back().push_back(k);
        }
        for (const auto& item : branch.items)
            branch.star =
                branch.star ||
                (item.size() == 1 && (pieces[item[0]].out == "*" || pieces[item[0]].out.ends_with(".*")));
        branch.from = branch.fromEnd = std::min(k, end);
        if (branch.from < end && isKeyword(pieces[branch.from], "FROM")) {
            branch.fromEnd = nextSignificant(pieces, branch.from);
            while (branch.fromEnd < end && !(pieces[branch.fromEnd].kind == Kind::Keyword &&
                                             clauses.contains(pieces[branch.fromEnd].word)))
                ++branch.fromEnd;
        }
        return branch;
    }

    // The plain branches of a compound query at this level, in order; empty when there is no compound query
    // or one of its branches is no plain one or has a * item.
    static std::vector<Branch> compoundBranches(const std::vector<Piece>& pieces) {
        std::vector<std::size_t> operators;
        for (std::size_t k = 0; k < pieces.size(); ++k)
            if (isSetOperator(pieces[k]))
                operators.push_back(k);
        if (operators.empty())
            return {};
        std::size_t select = pieces.size();
        for (std::size_t k = 0; k < operators.front(); ++k)
            if (isKeyword(pieces[k], "SELECT"))
                select = k;
        std::vector<Branch> branches;
        for (std::size_t b = 0; b <= operators.size(); ++b) {
            if (b > 0) {
                select = nextSignificant(pieces, operators[b - 1]);
                if (select < pieces.size() &&
                    (isKeyword(pieces[select], "ALL") || isKeyword(pieces[select], "DISTINCT")))
                    select = nextSignificant(pieces, select);
            }
            if (select >= pieces.size() || !isKeyword(pieces[select], "SELECT"))
                return {};
            branches.push_back(
                readBranch(pieces, select, b < operators.size() ? operators[b] : pieces.size()));
            if (branches.back().star)
                return {};
        }
        return branches;
    }

    // One piece, with or without its alias.
    static bool isSinglePiece(const std::vector<Piece>& pieces, const std::vector<std::size_t>& item) {
        return item.size() == 1 || (item.size() == 2 && pieces[item[1]].singleName) ||
               (item.size() == 3 && isKeyword(pieces[item[1]], "AS") && pieces[item[2]].singleName);
    }

    // NULL, with or without its alias.
    static bool isBareNull(const std::vector<Piece>& pieces, const std::vector<std::size_t>& item) {
        return !item.empty() && pieces[item[0]].kind == Kind::Operand && pieces[item[0]].word == "NULL" &&
               isSinglePiece(pieces, item);
    }

    // The parts of a name piece as Oracle folds them ({"VORTA_MAT", "ORDEM_COMPRA"}).
    std::vector<std::string> nameParts(const Piece& name) const {
        std::vector<std::string> parts;
        for (const SqlToken& t : tokens_)
            if (t.offset >= name.begin && t.offset < name.end &&
                (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier))
                parts.push_back(t.folded());
        return parts;
    }

    // A table of a branch's FROM clause: its name's parts and what its columns are qualified by (its alias,
    // or its name and the name's last part).
    struct FromTable {
        std::vector<std::string> parts;
        std::vector<std::string> qualifiers;
    };

    // The tables named in the FROM clause from..fromEnd (subqueries and calls are no tables).
    std::vector<FromTable> fromTables(const std::vector<Piece>& pieces, std::size_t from,
                                      std::size_t fromEnd) const {
        std::vector<FromTable> tables;
        bool expectTable = false;
        for (std::size_t k = from; k < fromEnd; k = nextSignificant(pieces, k)) {
            const Piece& p = pieces[k];
            if (isKeyword(p, "FROM") || isKeyword(p, "JOIN") || (p.kind == Kind::Other && p.out == ",")) {
                expectTable = true;
                continue;
            }
            if (!expectTable)
                continue;
            expectTable = false;
            if (p.kind != Kind::Name)
                continue;
            FromTable table{nameParts(p), {}};
            std::size_t alias = nextSignificant(pieces, k);
            if (alias < fromEnd && isKeyword(pieces[alias], "AS"))
                alias = nextSignificant(pieces, alias);
            if (alias < fromEnd && pieces[alias].singleName) {
                table.qualifiers.push_back(pieces[alias].word);
            } else if (!table.parts.empty()) {
                std::string dotted;
                for (const std::string& part : table.parts)
                    dotted += (dotted.empty() ? "" : ".") + part;
                table.qualifiers = {table.parts.back(), dotted};
            }
            tables.push_back(std::move(table));
        }
        return tables;
    }

    // The declared type of a select-list item that is a column of a table of its branch's FROM clause, as
    // the server spells it ("numeric(10,0)"); nullopt for anything else, or when the catalogue cannot tell.
    std::optional<std::string> columnType(const std::vector<Piece>& pieces, const Branch& branch,
                                          const std::vector<std::size_t>& item) const {
        if (!context_.columnsOf || item.empty() || pieces[item[0]].kind != Kind::Name ||
            !isSinglePiece(pieces, item))
            return std::nullopt;
        const std::vector<std::string> reference = nameParts(pieces[item[0]]);
        if (reference.empty() || reference.size() > 3)
            return std::nullopt;
        std::string qualifier;
        for (std::size_t k = 0; k + 1 < reference.size(); ++k)
            qualifier += (k ? "." : "") + reference[k];
        std::optional<std::string> found;
        for (const FromTable& table : fromTables(pieces, branch.from, branch.fromEnd)) {
            if (!qualifier.empty() && std::find(table.qualifiers.begin(), table.qualifiers.end(),
                                                qualifier) == table.qualifiers.end())
                continue;
            const auto columns = context_.columnsOf(table.parts);
            if (!columns)
                return std::nullopt; // a table the catalogue does not know may have the column
            for (const TableColumn& column : *columns) {
                if (column.name != reference.back())
                    continue;
                if (found)
                    return std::nullopt; // ambiguous
                found = column.declaredType;
            }
        }
        return found;
    }

    // The pieces from..to on one line: blanks and comments become one blank, so that nothing written after
    // them falls into a comment.
    static std::string renderFlat(const std::vector<Piece>& pieces, std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t k = from; k < to; ++k)
            out += pieces[k].kind == Kind::Trivia ? " " : pieces[k].out;
        return out;
    }

    // A compound query's column types. PostgreSQL resolves them a pair of branches at a time from the left
    // and reads two bare NULLs as text, which a number or a date in a later branch then fails to match
    // ("UNION types text and numeric cannot be matched"); Oracle gives a bare NULL the type the column has
    // in the other branches. So a bare NULL of the first branch takes the type of the first later branch
    // whose item there is something else: NULL cast to the column's declared type when that item is a column
    // of a table there, else that item as a subquery over that branch's FROM that finds no row, which is NULL
    // of the item's type (and costs the server the planning of that FROM at every plan of the statement).
    void typeFirstBranchNulls(std::vector<Piece>& pieces) const {
        const std::vector<Branch> branches = compoundBranches(pieces);
        if (branches.empty())
            return;
        const Branch& first = branches.front();
        for (std::size_t column = 0; column < first.items.size(); ++column) {
            if (!isBareNull(pieces, first.items[column]))
                continue;
            const auto donor = std::find_if(branches.begin() + 1, branches.end(), [&](const Branch& b) {
                return column < b.items.size() && !b.items[column].empty() &&
                       !isBareNull(pieces, b.items[column]);
            });
            if (donor == branches.end())
                continue;
            const std::vector<std::size_t>& item = donor->items[column];
            Piece& null = pieces[first.items[column].front()];
            const std::string rest = null.out.substr(keyword("NULL").size());
            if (const auto type = columnType(pieces, *donor, item))
                null.out =
                    keyword("CAST") + "(" + keyword("NULL") + " " + keyword("AS") + " " + *type + ")" + rest;
            else
                null.out = "(" + keyword("SELECT") + " " + renderFlat(pieces, item.front(), item.back() + 1) +
                           " " + renderFlat(pieces, donor->from, donor->fromEnd) + " " + keyword("WHERE") +
                           " false)" + rest;
        }
    }

    // PostgreSQL wants a name for every subquery in FROM; Oracle lets it go without. LIMIT and OFFSET (of a
    // rewritten ROWNUM) are no names.
    void fromSubquery(std::vector<Piece>& pieces, std::size_t k) override {
        const std::size_t before = previousSignificant(pieces, k);
        if (before >= pieces.size() || !(isKeyword(pieces[before], "FROM") ||
                                         isKeyword(pieces[before], "JOIN") || pieces[before].out == ","))
            return;
        const std::size_t after = nextSignificant(pieces, k);
        if (after < pieces.size() &&
            ((pieces[after].singleName && pieces[after].word != "LIMIT" && pieces[after].word != "OFFSET") ||
             isKeyword(pieces[after], "AS")))
            return;
        pieces[k].out += " vorta_subquery" + std::to_string(++subqueries_);
    }

    // FROM DUAL -> nothing, where PostgreSQL needs no table; aliased or joined, DUAL stays a table (the
    // support schema's).
    void dropDual(std::vector<Piece>& pieces, std::size_t from) override {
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

    // FOR UPDATE [OF column, ...] [NOWAIT | WAIT n | SKIP LOCKED]: PostgreSQL locks the rows of the tables
    // the query reads (OF names tables there, columns in Oracle) and knows no WAIT n.
    bool lockRows(std::vector<Piece>& pieces, std::size_t k) override {
        const std::size_t update = nextSignificant(pieces, k);
        if (update >= pieces.size() || !isKeyword(pieces[update], "UPDATE"))
            return false;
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
        return false;
    }

    std::string pgSequenceName(std::size_t& n, std::string& oracleName) const {
        const std::vector<NamePart> parts = sequenceName(n);
        oracleName = dotted(parts, 0, parts.size());
        return renderName(parts, 0, parts.size());
    }

    // CREATE SEQUENCE name [START WITH n] [INCREMENT BY n] [MINVALUE n | NOMINVALUE] [MAXVALUE n |
    // NOMAXVALUE]
    //                      [CACHE n | NOCACHE] [CYCLE | NOCYCLE] [ORDER | NOORDER]
    // Every number is drawn from the sequence itself (no numbers kept aside per session): stations draw in
    // order.
    void createSequence(std::size_t n, std::vector<std::string>& steps) const {
        std::string oracleName;
        const std::string name = pgSequenceName(n, oracleName);
        const SequenceOptions o = sequenceOptions(n);
        steps.push_back("create sequence " + name + " increment by " + std::to_string(o.increment) +
                        " minvalue " + std::to_string(o.minValue) + " maxvalue " +
                        std::to_string(o.maxValue) + " start with " + std::to_string(o.start) +
                        (o.cycle ? " cycle" : " no cycle"));
    }

    void writeDdl(std::vector<std::string>& steps) override {
        const DdlHead head = ddlHead();
        const std::string& verb = head.verb;
        const std::string& object = head.object;
        if (verb == "GRANT" || verb == "REVOKE")
            return; // the suite's privileges are the server's own (granted when the database is built)
        std::size_t n = head.next;

        if (object == "SEQUENCE") {
            if (verb == "CREATE") {
                createSequence(n, steps);
            } else if (verb == "DROP") {
                std::string oracleName;
                const std::string name = pgSequenceName(n, oracleName);
                result_.sequences.push_back(name);
                steps.push_back("drop sequence " + name);
            } else {
                fail(900, "invalid SQL statement");
            }
            return;
        }
        if (object == "USER" && verb == "CREATE") {
            const SqlToken& user = userName(n);
            // An Oracle user is the owner of a schema: here the schema alone (logins are the server's).
            steps.push_back("create schema if not exists " + PgName(user.folded()));
            return;
        }
        if (verb == "ALTER" && object == "SESSION") {
            // The support functions keep the NLS settings.
            for (const auto& [name, value] : sessionSettings(n))
                steps.push_back("select " + std::string(kSupportSchema) + ".set_nls(" + StringLiteral(name) +
                                ", " + StringLiteral(value) + ")");
            return;
        }

        if (head.temporary) {
            createTemporaryTable(n, steps);
            return;
        }

        auto pieces = topLevel();
        const std::size_t namePiece = ddlObject(pieces, n).name;

        if (verb == "DROP" && object == "TABLE" && !pieces[namePiece].temporary.empty()) {
            result_.changesTemporaryTables = true;
            steps.push_back("select " + std::string(kSupportSchema) + ".drop_temporary_table(" +
                            StringLiteral(pieces[namePiece].temporary) + ")");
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
            if (!pieces[namePiece].temporary.empty())
                fail(955, "name is already used by an existing object");
            if (pieces[namePiece].kind == Kind::Operand)
                pieces.resize(namePiece + 1); // TABLESPACE, STORAGE and the like
        } else if (verb == "CREATE" && object == "INDEX") {
            // An index lives in its table's schema: PostgreSQL takes its name without one.
            std::string& indexName = pieces[namePiece].out;
            if (const auto dot = indexName.rfind('.'); dot != std::string::npos)
                indexName.erase(0, dot + 1);
            // An index of a global temporary table: every session makes it on its own table.
            if (const std::size_t table = indexedTable(pieces, namePiece);
                table < pieces.size() && !pieces[table].temporary.empty()) {
                pieces[namePiece].out = "if not exists " + pieces[namePiece].out;
                result_.changesTemporaryTables = true;
                steps.push_back("select " + std::string(kSupportSchema) + ".add_temporary_index(" +
                                StringLiteral(pieces[table].temporary) + ", " +
                                StringLiteral(render(pieces)) + ")");
                return;
            }
        } else if (verb == "CREATE" && object == "VIEW") {
            createView(pieces, namePiece, head.orReplace, steps);
        }
        steps.push_back(render(pieces));
    }

    // CREATE GLOBAL TEMPORARY TABLE schema.table (columns) [ON COMMIT { DELETE | PRESERVE } ROWS]
    void createTemporaryTable(std::size_t n, std::vector<std::string>& steps) {
        std::string oracleName;
        pgSequenceName(n, oracleName);
        const auto dot = oracleName.find('.');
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
        const std::string table = dot == std::string::npos ? TemporaryTableName({}, oracleName)
                                                           : TemporaryTableName(oracleName.substr(0, dot),
                                                                                oracleName.substr(dot + 1));
        const std::string definition =
            "create temp table if not exists " + table + " " + columns + " on commit " + onCommit + " rows";
        result_.changesTemporaryTables = true;
        steps.push_back("select " + std::string(kSupportSchema) + ".create_temporary_table(" +
                        StringLiteral(oracleName) + ", " + StringLiteral(table) + ", " +
                        StringLiteral(definition) + ")");
    }

    const TranslatorContext& context_;
    Translation result_;
    int subqueries_ = 0;
    std::set<std::string> drawing_; // drawn sequences whose first reference has been rendered
};

// What the server has where engines differ: values written into NUMBER columns go through
// vorta_ora.ora_number_column (text read under NLS_NUMERIC_CHARACTERS; the column's type rounds and checks
// the precision), into DATE columns through vorta_ora.ora_date_column (text read under NLS_DATE_FORMAT); it
// tells rows apart by CTID, keeps every row under LIMIT NULL, has STRING_AGG and no ordered recursion.
constexpr RewriteEngine kServerEngine{true, true, "CTID", "NULL", true, false};

} // namespace

Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context) {
    return TranslateRewritten<Translation>(
        oracleText, RewriteContext{context.columnsOf, kServerEngine},
        [&](std::string_view text, const std::vector<std::string>& parameters) {
            return Translator(text, context, parameters).run();
        },
        [](Translation& result, const Translation& part) {
            result.stepTakes.insert(result.stepTakes.end(), part.stepTakes.begin(), part.stepTakes.end());
            for (const std::string& sequence : part.sequences)
                if (std::find(result.sequences.begin(), result.sequences.end(), sequence) ==
                    result.sequences.end())
                    result.sequences.push_back(sequence);
        });
}

std::string TemporaryTableName(std::string_view schema, std::string_view table) {
    if (schema.empty())
        return "pg_temp." + PgName(table);
    return "pg_temp." + PgName(std::string(schema) + "$" + std::string(table));
}

std::string PgFolded(std::string_view folded) {
    return hasLower(folded) ? std::string(folded) : core::LowerCase(folded);
}

std::string PgName(std::string_view folded) {
    const std::string name = PgFolded(folded);
    return isPlainName(name) && !isPgReserved(name) ? name : QuotedName(name);
}

std::string OracleColumnName(std::string_view name) {
    if (std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::string(name);
    return core::UpperCase(name);
}

} // namespace vorta::db::postgres
