/*
 * Infers the result-column types of an Oracle query by reading its tokens through SqlSyntax.
 * ResultColumnTypes parses the text and hands the query to a Typer, which types each select block.
 * For each block it first builds a Scope of the columns its FROM items offer: tables through
 * columnsOf and FieldTypeOfDeclared, inline views by typing them in turn. It then types each
 * select item by splitting it into operator-separated terms and typing each operand: literals,
 * parameters, columns, function calls and CASE. Scopes chain outward, so a scalar subquery can
 * resolve columns of the blocks around it. The Typer also records whether a bare parameter was
 * typed, which the result reports as followBoundDates.
 */
#include "platform/db/sqlite/ResultTypes.h"

#include "platform/core/Text.h"
#include "platform/db/SqlSyntax.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

namespace vorta::db::sqlite {

// Judges only the base name, the upper-cased text before any parenthesis with trailing spaces
// dropped. Precision and scale matter only for NUMBER, NUMERIC and DECIMAL. Names not listed give
// Unknown.
FieldType FieldTypeOfDeclared(std::string_view declared) {
    const std::string decl = core::UpperCase(declared);
    const auto paren = decl.find('(');
    // With no parenthesis, substr(0, npos) keeps the whole text, so "CLOB" stays "CLOB" and
    // "TIMESTAMP WITH TIME ZONE" still starts with TIMESTAMP.
    std::string base = decl.substr(0, paren);
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    if (base == "DATE" || base.starts_with("TIMESTAMP"))
        return FieldType::DateTime;
    if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
        // A bare NUMBER has no precision to go by, so it may hold fractions and counts as Float.
        if (paren == std::string::npos)
            return FieldType::Float;
        int precision = 0, scale = 0;
        const char* p = decl.c_str() + paren + 1;
        const char* end = decl.c_str() + decl.size();
        auto r = std::from_chars(p, end, precision);
        // The text is null-terminated, so reading *r.ptr is in range even when the digits run to
        // the end. A scale is read only when a comma follows the precision directly.
        if (r.ec == std::errc() && *r.ptr == ',')
            std::from_chars(r.ptr + 1, end, scale);
        // Integer needs a parsed precision of at most 9 and a scale of zero. For example
        // "NUMBER(9)" gives Integer, while "NUMBER(10)", "NUMBER(9,2)" and "NUMBER(*,0)" (whose
        // precision does not parse) give Float.
        return r.ec == std::errc() && scale == 0 && precision <= 9 ? FieldType::Integer : FieldType::Float;
    }
    if (base == "INTEGER" || base == "INT" || base == "SMALLINT")
        return FieldType::Integer;
    if (base == "FLOAT" || base == "REAL" || base == "DOUBLE PRECISION" || base == "BINARY_DOUBLE" ||
        base == "BINARY_FLOAT")
        return FieldType::Float;
    if (base == "VARCHAR2" || base == "VARCHAR" || base == "CHAR" || base == "NCHAR" || base == "NVARCHAR2" ||
        base == "TEXT")
        return FieldType::String;
    if (base == "CLOB" || base == "NCLOB" || base == "LONG")
        return FieldType::Memo;
    if (base == "BLOB" || base == "RAW" || base == "LONG RAW")
        return FieldType::Blob;
    return FieldType::Unknown;
}

namespace {

// How a function's result type is found: a fixed type (Text, Number, Date), or a type taken from
// its arguments by one of the other rules.
enum class Rule { Text, Number, Date, FirstArgument, FirstKnown, Decode, Nvl2 };

// Built once, on the first call, as a function-local static. It is keyed by upper-case name, and
// call gives Unknown for any name missing from it.
const std::map<std::string, Rule, std::less<>>& FunctionRules() {
    static const std::map<std::string, Rule, std::less<>> rules = [] {
        std::map<std::string, Rule, std::less<>> r;
        for (const char* name :
             {"TO_CHAR",       "SUBSTR",         "UPPER",     "LOWER",         "INITCAP",
              "TRIM",          "LTRIM",          "RTRIM",     "LPAD",          "RPAD",
              "REPLACE",       "TRANSLATE",      "CHR",       "CONCAT",        "LISTAGG",
              "RAWTOHEX",      "TO_NCHAR",       "NLS_UPPER", "NLS_LOWER",     "SOUNDEX",
              "REGEXP_SUBSTR", "REGEXP_REPLACE", "DUMP",      "ORA_TRIM_FROM", "ORA_LISTAGG"})
            r[name] = Rule::Text;
        for (const char* name : {"TO_NUMBER",
                                 "LENGTH",
                                 "INSTR",
                                 "COUNT",
                                 "SUM",
                                 "AVG",
                                 "ABS",
                                 "SIGN",
                                 "MOD",
                                 "POWER",
                                 "FLOOR",
                                 "CEIL",
                                 "MONTHS_BETWEEN",
                                 "ASCII",
                                 "ROW_NUMBER",
                                 "RANK",
                                 "DENSE_RANK",
                                 "STDDEV",
                                 "VARIANCE",
                                 "MEDIAN",
                                 "SQRT",
                                 "EXP",
                                 "LN",
                                 "LOG",
                                 "REMAINDER",
                                 "BITAND",
                                 "NTILE",
                                 "CUME_DIST",
                                 "PERCENT_RANK",
                                 "REGEXP_INSTR",
                                 "REGEXP_COUNT",
                                 "VSIZE",
                                 "EXTRACT"})
            r[name] = Rule::Number;
        for (const char* name : {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY", "NEW_TIME", "TO_TIMESTAMP"})
            r[name] = Rule::Date;
        for (const char* name : {"MAX", "MIN", "ROUND", "TRUNC", "GREATEST", "LEAST", "FIRST_VALUE",
                                 "LAST_VALUE", "LAG", "LEAD", "NTH_VALUE", "NULLIF", "ANY_VALUE"})
            r[name] = Rule::FirstArgument;
        for (const char* name : {"NVL", "COALESCE"})
            r[name] = Rule::FirstKnown;
        r["DECODE"] = Rule::Decode;
        r["NVL2"] = Rule::Nvl2;
        return r;
    }();
    return rules;
}

bool IsNumeric(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Float;
}

// The columns a block's FROM items offer, by the names they go by.
struct Scope {
    // The scope of the enclosing block, searched when this one has no match; nullptr at the
    // outermost query.
    const Scope* outer = nullptr;
    struct Source {
        std::vector<std::string> names; // alias, or the table's name and its dotted name
        std::vector<std::pair<std::string, FieldType>> columns;
    };
    // Kept in FROM order. A reference takes the first source whose names and columns match.
    std::vector<Source> sources;

    // All parts but the last, joined with dots, form the qualifier, and only sources going by that
    // name are searched. For example {"E","SAL"} searches only sources named E, while {"SAL"}
    // searches every source and takes the first column called SAL.
    std::optional<FieldType> column(const std::vector<std::string>& reference) const {
        std::string qualifier;
        for (std::size_t k = 0; k + 1 < reference.size(); ++k)
            qualifier += (k ? "." : "") + reference[k];
        for (const Source& source : sources) {
            if (!qualifier.empty() &&
                std::find(source.names.begin(), source.names.end(), qualifier) == source.names.end())
                continue;
            for (const auto& [name, type] : source.columns)
                if (name == reference.back())
                    return type;
        }
        return outer ? outer->column(reference) : std::nullopt;
    }
};

// Holds references to the syntax, the column lookup and the set of date parameters, so all of them
// must outlive it. Its only mutable state is metParameter_.
class Typer {
public:
    Typer(const SqlSyntax& syntax, const std::set<std::string>* schemas, const TableColumns& columnsOf,
          const std::set<std::string>& boundAsDates)
        : s_(syntax), schemas_(schemas), columnsOf_(columnsOf), boundAsDates_(boundAsDates) {}

    // True once any primary made of a single parameter has been typed, whether or not that
    // parameter is bound as a date.
    bool metParameter() const { return metParameter_; }

    // A compound query's column that its first branch does not type (a bare NULL) has the type the later
    // branches give it.
    std::vector<FieldType> queryTypes(const QueryExpression& q, const Scope* outer) {
        // The first block decides every column's type; later blocks only fill columns still
        // Unknown. For example, SELECT NULL FROM DUAL UNION SELECT SYSDATE FROM DUAL gives
        // DateTime.
        std::vector<FieldType> types = blockTypes(q.blocks.front(), outer);
        for (std::size_t k = 1; k < q.blocks.size(); ++k) {
            // Stops as soon as nothing is Unknown, so later blocks are then not typed and their
            // parameters do not set metParameter_.
            if (std::find(types.begin(), types.end(), FieldType::Unknown) == types.end())
                break;
            const std::vector<FieldType> later = blockTypes(q.blocks[k], outer);
            // When branches differ in column count, only the columns they share are filled.
            for (std::size_t c = 0; c < types.size() && c < later.size(); ++c)
                if (types[c] == FieldType::Unknown)
                    types[c] = later[c];
        }
        return types;
    }

private:
    std::vector<FieldType> blockTypes(const SelectBlock& block, const Scope* outer) {
        // A block with no SELECT word is a parenthesised query: its inner query is typed against
        // the same outer scope. If it is not a subquery, the block has no column types.
        if (block.selectWord == kNoToken) {
            const auto inner = s_.subquery(block.whole.begin);
            return inner ? queryTypes(*inner, outer) : std::vector<FieldType>{};
        }
        // The scope is built before any item is typed, so items can name the columns of every FROM
        // item.
        const Scope scope = scopeOf(block, outer);
        std::vector<FieldType> types;
        for (const TokenSpan& item : block.items) {
            const std::size_t last = s_.last(item);
            // A star item ends the list: neither it nor any later item gets a type. For example,
            // SELECT A, T.*, B yields only A's type.
            if (s_.isOperator(last, "*"))
                break;
            types.push_back(type(s_.expressionOf(item), scope));
        }
        return types;
    }

    // The names of a query's columns: aliases, or the names of plain columns.
    std::vector<std::string> columnNames(const QueryExpression& q) const {
        std::vector<std::string> names;
        const SelectBlock& first = q.blocks.front();
        if (first.selectWord == kNoToken)
            return names;
        for (const TokenSpan& item : first.items) {
            const std::size_t alias = s_.aliasOf(item);
            const std::size_t last = s_.last(item);
            // An item's name is its alias if it has one, else its last token if that is a name
            // (T.COL gives COL), else an empty string.
            names.push_back(alias != kNoToken ? s_.token(alias).folded()
                            : s_.isName(last) ? s_.token(last).folded()
                                              : std::string());
        }
        return names;
    }

    // Turns one table reference of a FROM item into a Source. A source is pushed even when none of
    // its columns can be found.
    void addSource(Scope& scope, TokenSpan item, const Scope* outer) {
        Scope::Source source;
        const std::size_t head = s_.first(item);
        const std::size_t last = s_.last(item);
        const std::size_t before = s_.previous(last, item.begin);
        // A trailing name counts as an alias only if some token comes before it and that token is
        // not a dot. So "EMP E" is aliased E, while "VORTA.EMP" and a lone "EMP" have no alias.
        const bool aliased = s_.isName(last) && before != kNoToken && !s_.isOperator(before, ".");
        if (aliased)
            source.names.push_back(s_.token(last).folded());
        // An inline view takes its column names from its first block and its types from the whole
        // query. The view is typed against the outer scope, not against its sibling FROM items.
        if (s_.isOperator(head, "(")) {
            if (const auto q = s_.subquery(head)) {
                const auto names = columnNames(*q);
                const auto types = queryTypes(*q, outer);
                for (std::size_t k = 0; k < names.size() && k < types.size(); ++k)
                    source.columns.emplace_back(names[k], types[k]);
            }
        } else if (s_.isName(head)) {
            std::vector<std::string> parts;
            // Walks name, dot, name, stepping two tokens at a time, and stops at the first name
            // that no dot follows.
            for (std::size_t p = head; s_.isName(p); p = s_.next(s_.next(p, item.end), item.end)) {
                parts.push_back(s_.token(p).folded());
                if (!s_.isOperator(s_.next(p, item.end), "."))
                    break;
            }
            // Without an alias, a table goes by its last part and by its full dotted name;
            // VORTA.EMP answers to both EMP and VORTA.EMP. With an alias, it answers to the alias
            // only.
            if (!aliased) {
                source.names.push_back(parts.back());
                std::string dotted;
                for (const auto& part : parts)
                    dotted += (dotted.empty() ? "" : ".") + part;
                source.names.push_back(dotted);
            }
            // Columns are listed only when the parts map to a SQLite table and a column lookup was
            // given.
            if (const auto table = SqliteTableName(parts, schemas_); table && columnsOf_)
                if (const auto columns = columnsOf_(*table))
                    for (const auto& column : *columns)
                        source.columns.emplace_back(column.name, FieldTypeOfDeclared(column.declaredType));
        }
        scope.sources.push_back(std::move(source));
    }

    // Each FROM item may hold several table references (joins), and each becomes its own source in
    // this scope.
    Scope scopeOf(const SelectBlock& b, const Scope* outer) {
        Scope scope;
        scope.outer = outer;
        for (const TokenSpan& item : b.fromItems)
            for (const TokenSpan& reference : s_.tableReferences(item))
                addSource(scope, reference, outer);
        return scope;
    }

    // expr := term { ( '+' | '-' | '*' | '/' | '||' ) term }
    FieldType type(TokenSpan span, const Scope& scope) {
        std::vector<std::pair<std::string, TokenSpan>> terms; // operator before, term
        std::string op;
        std::size_t start = span.begin;
        int cases = 0;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const SqlToken& t = s_.token(i);
            if (t.isTrivia())
                continue;
            if (t.isOperator("(")) {
                // Jumps to the matching close parenthesis, clamped to the span, so operators
                // inside a group or a call never split the expression.
                i = std::min(s_.closing(i), span.end - 1);
            } else if (t.isWord("CASE")) {
                ++cases;
            } else if (t.isWord("END") && cases > 0) {
                --cases;
            } else if (cases == 0 && t.kind == TokenKind::Operator &&
                       (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" || t.text == "||")) {
                const TokenSpan term = s_.trimmed({start, i});
                start = i + 1;
                // An operator with nothing before it is a unary sign. It is dropped and the
                // operator list is left unchanged, so "-SAL" becomes a single term that does not
                // start the span.
                if (term.empty()) // a sign
                    continue;
                terms.emplace_back(op, term);
                op = std::string(t.text);
            }
        }
        const TokenSpan rest = s_.trimmed({start, span.end});
        if (!rest.empty())
            terms.emplace_back(op, rest);
        if (terms.empty())
            return FieldType::Unknown;
        if (terms.size() == 1 && terms.front().second.begin == s_.first(span))
            return primary(terms.front().second, scope);
        if (terms.size() == 1)
            return FieldType::Float; // a signed operand
        FieldType acc = primary(terms.front().second, scope);
        for (std::size_t k = 1; k < terms.size(); ++k) {
            const std::string& o = terms[k].first;
            if (o == "||")
                return FieldType::String;
            const FieldType right = primary(terms[k].second, scope);
            if (o == "+" || o == "-") {
                // Date arithmetic. DATE - DATE gives Float, DATE plus or minus n gives DateTime,
                // and n + DATE gives DateTime. For example, :D + 1 is DateTime when :D is bound as
                // a date, and Unknown + Float gives Unknown otherwise.
                if (acc == FieldType::DateTime && right == FieldType::DateTime && o == "-")
                    acc = FieldType::Float;
                else if (acc == FieldType::DateTime || (right == FieldType::DateTime && o == "+"))
                    acc = FieldType::DateTime;
                else if (acc == FieldType::Unknown || right == FieldType::Unknown)
                    acc = FieldType::Unknown;
                else
                    acc = FieldType::Float;
            } else {
                // Multiplication and division always give Float, even Integer * Integer.
                acc = FieldType::Float;
            }
        }
        for (const auto& term : terms)
            if (term.first == "||")
                return FieldType::String;
        return acc;
    }

    FieldType primary(TokenSpan span, const Scope& scope) {
        const std::size_t i = s_.first(span);
        const std::size_t last = s_.last(span);
        const SqlToken& t = s_.token(i);
        switch (t.kind) {
        case TokenKind::Number:
            // A lone numeric literal is Float even when it is whole, like 1. A literal followed by
            // further tokens gives Unknown.
            return i == last ? FieldType::Float : FieldType::Unknown;
        case TokenKind::String:
            return i == last ? FieldType::String : FieldType::Unknown;
        case TokenKind::Parameter:
            if (i != last)
                return FieldType::Unknown;
            metParameter_ = true;
            // A parameter is DateTime only if it is named in boundAsDates; any other is Unknown.
            return boundAsDates_.contains(t.parameterName()) ? FieldType::DateTime : FieldType::Unknown;
        default:
            break;
        }
        if (t.isOperator("(")) {
            if (const auto q = s_.subquery(i)) {
                // A scalar subquery takes its first column's type. It is typed with this scope as
                // its outer one, so correlated references resolve.
                const auto types = queryTypes(*q, &scope);
                return types.empty() ? FieldType::Unknown : types.front();
            }
            // Only a group whose close parenthesis ends the span is typed by its contents; a group
            // with tokens after it gives Unknown.
            return s_.closing(i) == last ? type({i + 1, last}, scope) : FieldType::Unknown;
        }
        if (t.isWord("CASE"))
            return caseType({i, last + 1}, scope);
        if (t.isWord("NULL"))
            return FieldType::Unknown;
        // DATE '...' and TIMESTAMP '...' literals.
        if ((t.isWord("DATE") || t.isWord("TIMESTAMP")) &&
            s_.token(s_.next(i, span.end)).kind == TokenKind::String)
            return FieldType::DateTime;
        if (!s_.isName(i))
            return FieldType::Unknown;
        std::vector<std::string> parts;
        std::size_t p = i;
        for (;;) {
            parts.push_back(s_.token(p).folded());
            const std::size_t dot = s_.next(p, span.end);
            if (!s_.isOperator(dot, ".") || !s_.isName(s_.next(dot, span.end)))
                break;
            p = s_.next(dot, span.end);
        }
        const std::size_t after = s_.next(p, span.end);
        // A name followed by a parenthesis is a function call, typed by its whole dotted name.
        if (s_.isOperator(after, "("))
            return call(parts, after, scope);
        // A name followed by anything other than a call's parenthesis is not a plain operand, so
        // its type is Unknown.
        if (p != last)
            return FieldType::Unknown;
        if (parts.size() >= 2 && (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL"))
            return FieldType::Float;
        if (parts.size() == 1) {
            const std::string& word = parts.front();
            if (word == "SYSDATE" || word == "SYSTIMESTAMP" || word == "CURRENT_DATE")
                return FieldType::DateTime;
            if (word == "USER")
                return FieldType::String;
            if (word == "ROWNUM" || word == "LEVEL")
                return FieldType::Float;
        }
        // Anything else is a column reference, looked up in this scope and then in the enclosing
        // ones.
        return scope.column(parts).value_or(FieldType::Unknown);
    }

    FieldType call(const std::vector<std::string>& name, std::size_t open, const Scope& scope) {
        if (name.size() != 1)
            return FieldType::Unknown; // a stored function: its type is its own
        const std::size_t close = s_.closing(open);
        if (name.front() == "CAST") {
            // CAST takes its type from the declared text after AS; for example, CAST(X AS
            // NUMBER(5)) gives Integer.
            for (std::size_t k = s_.next(open, close); k < close; k = s_.next(k, close))
                if (s_.isWord(k, "AS"))
                    return FieldTypeOfDeclared(s_.spanText(s_.trimmed({k + 1, close})));
            return FieldType::Unknown;
        }
        const auto rule = FunctionRules().find(name.front());
        if (rule == FunctionRules().end())
            return FieldType::Unknown;
        std::vector<TokenSpan> args = s_.split({open + 1, close});
        // DISTINCT or ALL is dropped from the first argument, so MAX(DISTINCT D) is typed by D.
        if (!args.empty() &&
            (s_.isWord(s_.first(args[0]), "DISTINCT") || s_.isWord(s_.first(args[0]), "ALL")))
            args[0] = s_.trimmed({s_.first(args[0]) + 1, args[0].end});
        // Arguments are typed only when a rule asks for them; a missing argument is Unknown.
        const auto arg = [&](std::size_t k) {
            return k < args.size() ? type(args[k], scope) : FieldType::Unknown;
        };
        switch (rule->second) {
        case Rule::Text:
            return FieldType::String;
        case Rule::Number:
            return FieldType::Float;
        case Rule::Date:
            return FieldType::DateTime;
        case Rule::FirstArgument: {
            const FieldType first = arg(0);
            // ROUND and TRUNC of a number always give Float. Of a date they give the date's
            // DateTime.
            if ((name.front() == "ROUND" || name.front() == "TRUNC") && IsNumeric(first))
                return FieldType::Float;
            return first;
        }
        case Rule::FirstKnown:
            for (std::size_t k = 0; k < args.size(); ++k)
                if (const FieldType t = arg(k); t != FieldType::Unknown)
                    return t;
            return FieldType::Unknown;
        case Rule::Nvl2:
            // NVL2 returns its second or its third argument, whichever is known first.
            return arg(1) != FieldType::Unknown ? arg(1) : arg(2);
        case Rule::Decode:
            // Results sit at argument positions 2, 4, 6... With an even count of at least 4, the
            // last argument is the default. For example, in DECODE(X,1,'A',2,'B','C') the six
            // arguments make 'C' the default at index 5.
            for (std::size_t k = 2; k < args.size(); k += 2)
                if (const FieldType t = arg(k); t != FieldType::Unknown)
                    return t;
            return args.size() >= 4 && args.size() % 2 == 0 ? arg(args.size() - 1) : FieldType::Unknown;
        }
        return FieldType::Unknown;
    }

    // CASE ... WHEN ... THEN result ... [ELSE result] END: the first result that tells its type.
    FieldType caseType(TokenSpan span, const Scope& scope) {
        int depth = 0;
        std::size_t resultStart = kNoToken;
        // Starts after the CASE word. A parenthesised group is skipped whole, so words inside a
        // subquery are never taken as this CASE's keywords.
        for (std::size_t i = s_.next(span.begin, span.end); i < span.end; i = s_.next(i, span.end)) {
            if (s_.isOperator(i, "(")) {
                i = s_.closing(i);
                continue;
            }
            // A nested CASE is skipped up to its own END, so its WHEN, THEN and ELSE do not end
            // the current result. It stays inside the result being collected.
            if (s_.isWord(i, "CASE")) {
                ++depth;
                continue;
            }
            if (depth > 0) {
                if (s_.isWord(i, "END"))
                    --depth;
                continue;
            }
            // A result runs up to the next WHEN, ELSE or END of this CASE. The first result with a
            // known type wins: CASE WHEN A THEN NULL ELSE SYSDATE END gives DateTime.
            if (resultStart != kNoToken &&
                (s_.isWord(i, "WHEN") || s_.isWord(i, "ELSE") || s_.isWord(i, "END"))) {
                if (const FieldType t = type(s_.trimmed({resultStart, i}), scope); t != FieldType::Unknown)
                    return t;
                resultStart = kNoToken;
            }
            // ELSE both closes the previous result and opens the default one.
            if (s_.isWord(i, "THEN") || s_.isWord(i, "ELSE"))
                resultStart = i + 1;
            if (s_.isWord(i, "END"))
                break;
        }
        return FieldType::Unknown;
    }

    const SqlSyntax& s_;
    const std::set<std::string>* schemas_;
    const TableColumns& columnsOf_;
    const std::set<std::string>& boundAsDates_;
    bool metParameter_ = false;
};

} // namespace

// Parses the whole text. If it is not a query, the result is empty: no columns and
// followBoundDates false.
ResultTypes ResultColumnTypes(std::string_view query, const std::set<std::string>* schemas,
                              const TableColumns& columnsOf, const std::set<std::string>& boundAsDates) {
    const SqlSyntax syntax(query);
    const auto q = syntax.query({0, syntax.size()});
    if (!q)
        return {};
    Typer typer(syntax, schemas, columnsOf, boundAsDates);
    ResultTypes result;
    result.columns = typer.queryTypes(*q, nullptr);
    // A bare parameter means some column's type could change with what is bound, so the caller is
    // told to type the query again once it knows which values are dates.
    result.followBoundDates = typer.metParameter();
    return result;
}

} // namespace vorta::db::sqlite
