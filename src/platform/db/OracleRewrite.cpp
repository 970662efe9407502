#include "platform/db/OracleRewrite.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementWriter.h"
#include "platform/db/SqlSyntax.h"
#include "platform/db/StatementClass.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace vorta::db {
namespace {

[[noreturn]] void Fail(int code, const std::string& text) {
    throw OracleError(code, text);
}

[[noreturn]] void Unimplemented(const std::string& what) {
    Fail(3001, "unimplemented feature: " + what);
}

bool IsAggregateName(std::string_view upper) {
    static const std::set<std::string_view> names = {"COUNT",  "SUM",      "AVG",    "MIN",    "MAX",
                                                     "STDDEV", "VARIANCE", "MEDIAN", "LISTAGG"};
    return names.contains(upper);
}

constexpr std::string_view kNumberColumn = "ORA_NUMBER_COLUMN";
constexpr std::string_view kDateColumn = "ORA_DATE_COLUMN";

// How a value written into a column of this declared type is converted on the way in; empty for none.
struct ColumnConversion {
    std::string_view function; // kNumberColumn or kDateColumn
    std::string arguments;
};

std::optional<ColumnConversion> ConversionFor(const std::string& declared) {
    std::string upper = core::UpperCase(declared);
    const auto paren = upper.find('(');
    std::string base = upper.substr(0, paren);
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    if (base == "DATE" || base.starts_with("TIMESTAMP"))
        return ColumnConversion{kDateColumn, ""};
    if (base == "FLOAT" || base == "REAL" || base == "DOUBLE PRECISION" || base == "BINARY_DOUBLE" ||
        base == "BINARY_FLOAT")
        return ColumnConversion{kNumberColumn, ", NULL, NULL"};
    if (base == "INTEGER" || base == "INT" || base == "SMALLINT")
        return ColumnConversion{kNumberColumn, ", NULL, 0"};
    if (base != "NUMBER" && base != "NUMERIC" && base != "DECIMAL")
        return std::nullopt;
    if (paren == std::string::npos)
        return ColumnConversion{kNumberColumn, ", NULL, NULL"};
    // NUMBER(p), NUMBER(p, s), NUMBER(*, s)
    std::string precision = "NULL";
    std::string scale = "0";
    const std::string inside = upper.substr(paren + 1, upper.find(')', paren) - paren - 1);
    const auto comma = inside.find(',');
    const auto number = [](std::string_view text) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        int value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        return r.ec == std::errc() && r.ptr == text.data() + text.size() ? std::optional<int>(value)
                                                                         : std::nullopt;
    };
    if (auto p = number(std::string_view(inside).substr(0, comma)))
        precision = std::to_string(*p);
    if (comma != std::string::npos)
        if (auto s = number(std::string_view(inside).substr(comma + 1)))
            scale = std::to_string(*s);
    return ColumnConversion{kNumberColumn, ", " + precision + ", " + scale};
}

bool IsComparison(const SqlSyntax& s, std::size_t i) {
    for (const std::string_view op : {"=", "<", ">", "<=", ">=", "<>", "!=", "^="})
        if (s.isOperator(i, op))
            return true;
    return false;
}

bool IsText(const SqlSyntax& s, std::size_t i) {
    return i < s.size() && s.token(i).kind == TokenKind::String;
}

// {"VORTA", "T"} -> "VORTA.T"
std::string Dotted(const std::vector<std::string>& parts) {
    std::string dotted;
    for (const auto& part : parts)
        dotted += (dotted.empty() ? "" : ".") + part;
    return dotted;
}

// A text literal or a bound value: what Oracle reads as a date when a DATE column is compared with it.
bool IsTextOrBound(const SqlSyntax& s, std::size_t i) {
    return IsText(s, i) || (i < s.size() && s.token(i).kind == TokenKind::Parameter);
}

bool IsArithmetic(const SqlSyntax& s, std::size_t i) {
    for (const std::string_view op : {"+", "-", "*", "/", "||"})
        if (s.isOperator(i, op))
            return true;
    return false;
}

class Rewriter {
public:
    Rewriter(const SqlSyntax& syntax, const RewriteContext& context) : s_(syntax), c_(context) {}

    Rewrite run(const StatementClass& statement) {
        Rewrite result;
        const TokenSpan all{0, s_.size()};
        const std::size_t head = s_.first(all);
        if (statement.kind == StatementKind::Query) {
            const auto q = s_.query(all);
            result.statements.push_back(q ? render({0, q->whole.begin}) + renderQuery(*q) +
                                                render({q->whole.end, s_.size()})
                                          : render(all));
        } else if (s_.isWord(head, "INSERT")) {
            result.statements.push_back(insert(head));
        } else if (s_.isWord(head, "UPDATE") || s_.isWord(head, "DELETE")) {
            result.statements.push_back(updateOrDelete(head));
        } else if (s_.isWord(head, "MERGE")) {
            result.statements = merge(head);
        } else {
            result.statements.push_back(render(all));
        }
        result.provisional = provisional_;
        return result;
    }

private:
    // ---- rendering --------------------------------------------------------------------------------------

    // The span's text with the registered changes made and every subquery and function call rewritten.
    std::string render(TokenSpan span) {
        std::string out;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            if (auto p = prefix_.find(i); p != prefix_.end())
                out += p->second;
            std::size_t last = i;
            if (drop_.contains(i)) {
                // left out
            } else if (auto r = replace_.find(i); r != replace_.end()) {
                out += r->second;
            } else if (s_.isOperator(i, "(") && s_.closing(i) < span.end && s_.subquery(i)) {
                last = s_.closing(i);
                out += "(" + renderQuery(*s_.subquery(i)) + ")";
            } else if (auto call = functionCall(i, span.end)) {
                out += call->text;
                last = call->last;
            } else {
                out += s_.token(i).text;
            }
            if (auto sfx = suffix_.find(last); sfx != suffix_.end())
                out += sfx->second;
            i = last;
        }
        return out;
    }

    std::string renderQuery(const QueryExpression& q) {
        std::string out = render({q.whole.begin, q.blocks.front().whole.begin});
        for (std::size_t k = 0; k < q.blocks.size(); ++k) {
            const SelectBlock& b = q.blocks[k];
            out += b.selectWord != kNoToken ? renderBlock(b) : render(b.whole);
            const std::size_t gapEnd = k + 1 < q.blocks.size() ? q.blocks[k + 1].whole.begin
                                       : !q.rowLimit.empty()   ? q.rowLimit.begin
                                                               : q.whole.end;
            out += render({b.whole.end, gapEnd});
        }
        if (!q.rowLimit.empty())
            out += " " + limitClause(q.rowLimit) + render({q.rowLimit.end, q.whole.end});
        return out;
    }

    // ---- calls of LISTAGG and TRIM ----------------------------------------------------------------------

    struct Call {
        std::string text;
        std::size_t last; // the call's last token
    };

    std::optional<Call> functionCall(std::size_t i, std::size_t end) {
        if (s_.token(i).kind != TokenKind::Identifier)
            return std::nullopt;
        const std::size_t open = s_.next(i, end);
        if (!s_.isOperator(open, "(") || s_.closing(open) >= end)
            return std::nullopt;
        if (i > 0 && s_.previous(i) != kNoToken && s_.isOperator(s_.previous(i), "."))
            return std::nullopt;
        if (s_.token(i).isWord("LISTAGG"))
            return listagg(open, end);
        if (s_.token(i).isWord("TRIM"))
            return trimFrom(open);
        return std::nullopt;
    }

    // LISTAGG ( [ALL | DISTINCT] expr [, delimiter] ) [WITHIN GROUP ( ORDER BY key [ASC | DESC]
    //         [NULLS FIRST | LAST] {, ...} )] [OVER ( [PARTITION BY ...] )]
    // -> ORA_LISTAGG(expr, delimiter, 'flags', key...), flags: 'U' for DISTINCT, then per key 'A' or 'D'
    //    and 'F' or 'L' for where NULL goes; or STRING_AGG(TO_CHAR(expr), delimiter ORDER BY key...) with the
    //    place of NULL made explicit. There, the list of a window is the aggregate over the window's rows
    //    taken in the keys' order, and DISTINCT (ordered by expr alone) sorts the values before they become
    //    text: ORA_LIST(ARRAY_AGG(DISTINCT expr ORDER BY expr), delimiter).
    Call listagg(std::size_t open, std::size_t end) {
        const std::size_t close = s_.closing(open);
        std::vector<TokenSpan> args = s_.split({open + 1, close});
        if (args.empty() || args.size() > 2)
            Fail(909, "invalid number of arguments");
        std::string flags;
        TokenSpan value = args[0];
        const std::size_t head = s_.first(value);
        if (s_.isWord(head, "DISTINCT") || s_.isWord(head, "ALL")) {
            if (s_.isWord(head, "DISTINCT"))
                flags = "U";
            value.begin = head + 1;
        }
        if (args.size() == 2) {
            for (std::size_t k = args[1].begin; k < args[1].end; ++k)
                if (s_.isWord(k, "ON") && s_.isWord(s_.next(k), "OVERFLOW"))
                    Unimplemented("LISTAGG ... ON OVERFLOW");
        }
        const std::string delimiter = args.size() == 2 ? render(args[1]) : std::string("NULL");
        std::string keys, orderBy;
        bool orderedByValue = true;
        const std::string measure = render(s_.trimmed(value));
        std::size_t last = close;
        std::size_t p = s_.next(close, end);
        if (s_.isWord(p, "WITHIN") && s_.isWord(s_.next(p, end), "GROUP")) {
            const std::size_t group = s_.next(s_.next(p, end), end);
            if (!s_.isOperator(group, "(") || s_.closing(group) >= end)
                Fail(906, "missing left parenthesis");
            const std::size_t order = s_.next(group);
            if (!s_.isWord(order, "ORDER") || !s_.isWord(s_.next(order), "BY"))
                Fail(924, "missing BY keyword");
            for (const TokenSpan& key : s_.split({s_.next(s_.next(order)), s_.closing(group)})) {
                const OrderKey k = orderKey(key);
                flags += k.descending ? "D" : "A";
                flags += k.nullsFirst ? "F" : "L";
                keys += ", " + render(k.expression);
                orderedByValue = orderedByValue && render(k.expression) == measure;
                orderBy += (orderBy.empty() ? " ORDER BY " : ", ") + render(k.expression) +
                           (k.descending ? " DESC" : "") + (k.nullsFirst ? " NULLS FIRST" : " NULLS LAST");
            }
            last = s_.closing(group);
            p = s_.next(last, end);
        }
        const std::size_t window = s_.isWord(p, "OVER") ? s_.next(p, end) : kNoToken;
        const bool over = window != kNoToken && s_.isOperator(window, "(") && s_.closing(window) < end;
        std::string text;
        if (!c_.engine.stringAgg) {
            text = "ORA_LISTAGG(" + measure + ", " + delimiter + ", " + StringLiteral(flags) + keys + ")" +
                   (over ? " " + render({p, s_.closing(window) + 1}) : std::string());
        } else if (flags.starts_with('U')) {
            if (over)
                Unimplemented("LISTAGG (DISTINCT ...) OVER (...) on this engine");
            if (!orderedByValue)
                Unimplemented("LISTAGG (DISTINCT ...) ordered by other than its value on this engine");
            text = "ORA_LIST(ARRAY_AGG(DISTINCT " + measure +
                   (orderBy.empty() ? " ORDER BY " + measure : orderBy) + "), " + delimiter + ")";
        } else if (over) {
            text = "STRING_AGG(TO_CHAR(" + measure + "), " + delimiter + ") OVER (" +
                   render({window + 1, s_.closing(window)}) + orderBy +
                   (orderBy.empty() ? "" : " ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING") + ")";
        } else {
            text = "STRING_AGG(TO_CHAR(" + measure + "), " + delimiter + orderBy + ")";
        }
        if (over)
            last = s_.closing(window);
        return {text, last};
    }

    struct OrderKey {
        TokenSpan expression;
        bool descending = false;
        bool nullsFirst = false;
    };

    // key := expr [ASC | DESC] [NULLS FIRST | NULLS LAST]; NULL sorts above every value by default.
    OrderKey orderKey(TokenSpan key) {
        OrderKey k;
        std::size_t end = s_.last(key);
        std::optional<bool> nullsFirst;
        const std::size_t before = s_.previous(end, key.begin);
        if (s_.isWord(before, "NULLS") && (s_.isWord(end, "FIRST") || s_.isWord(end, "LAST"))) {
            nullsFirst = s_.isWord(end, "FIRST");
            end = s_.previous(before, key.begin);
        }
        if (s_.isWord(end, "DESC") || s_.isWord(end, "ASC")) {
            k.descending = s_.isWord(end, "DESC");
            end = s_.previous(end, key.begin);
        }
        k.nullsFirst = nullsFirst.value_or(k.descending);
        k.expression = s_.trimmed({key.begin, end + 1});
        return k;
    }

    // TRIM ( [LEADING | TRAILING | BOTH] [character] FROM source ) -> ORA_TRIM_FROM('L' | 'T' | 'B',
    // character, source); TRIM(x) stays as it is.
    std::optional<Call> trimFrom(std::size_t open) {
        const std::size_t close = s_.closing(open);
        std::size_t from = kNoToken;
        for (std::size_t k = s_.next(open, close); k < close; k = s_.next(k, close)) {
            if (s_.isWord(k, "FROM")) {
                from = k;
                break;
            }
            if (s_.isOperator(k, "("))
                k = s_.closing(k);
        }
        if (from == kNoToken)
            return std::nullopt;
        std::string mode = "B";
        std::size_t first = s_.next(open, close);
        if (s_.isWord(first, "LEADING") || s_.isWord(first, "TRAILING") || s_.isWord(first, "BOTH")) {
            mode = s_.token(first).folded().substr(0, 1);
            first = s_.next(first, close);
        }
        const TokenSpan character = s_.trimmed({first, from});
        const TokenSpan source = s_.trimmed({from + 1, close});
        if (source.empty())
            Fail(936, "missing expression");
        return Call{"ORA_TRIM_FROM('" + mode + "', " +
                        (character.empty() ? std::string("' '") : render(character)) + ", " + render(source) +
                        ")",
                    close};
    }

    // ---- select blocks ----------------------------------------------------------------------------------

    std::string renderBlock(const SelectBlock& b) {
        textComparedWithDates(b);
        if (b.connectByWord != kNoToken)
            return connectBy(b);
        if (hasNestedAggregates(b))
            return nestedAggregates(b);
        const OuterJoins joins = outerJoins(b);
        const RowLimit rownum = rownumLimit(b);
        const bool rownumItems = markRownumItems(b);
        if (!joins.any && !rownum.any && !rownumItems && b.rowLimit.empty())
            return render(b.whole);

        const std::size_t whereBegin = b.whereWord != kNoToken ? b.whereWord : b.tailBegin();
        const std::string head = render({b.selectWord, b.fromWord != kNoToken ? b.fromWord : whereBegin});
        std::string from = joins.any                ? "FROM " + joins.from + " "
                           : b.fromWord != kNoToken ? render({b.fromWord, whereBegin})
                                                    : std::string();
        std::string condition;
        if (b.whereWord != kNoToken) {
            if (!joins.any && !rownum.any) {
                condition = render({b.whereWord, b.tailBegin()});
            } else {
                std::string kept;
                for (const TokenSpan& c : joins.remaining)
                    if (!rownum.conjuncts.contains(c.begin))
                        kept += (kept.empty() ? "" : " AND ") + render(c);
                if (!kept.empty())
                    condition = "WHERE " + kept + " ";
            }
        }
        const std::size_t limitAt = !b.rowLimit.empty()    ? b.rowLimit.begin
                                    : !b.forUpdate.empty() ? b.forUpdate.begin
                                                           : b.whole.end;
        const std::string tail = render({b.tailBegin(), limitAt});
        std::string limit = !b.rowLimit.empty() ? limitClause(b.rowLimit)
                            : rownum.any        ? "LIMIT " + rownum.count
                                                : std::string();
        const bool grouped = b.distinct || b.groupByWord != kNoToken || hasAggregates(b);
        if (rownum.any && (grouped || rownumItems || b.orderByWord != kNoToken || !b.rowLimit.empty())) {
            // ROWNUM counts the rows as FROM and WHERE give them, before they are grouped, numbered, sorted
            // or paged.
            if (b.fromItems.size() != 1)
                Unimplemented("ROWNUM limiting a join that is grouped, sorted, numbered or paged");
            // OFFSET 0 keeps SQLite from merging the limited rows into the outer query, whose ORDER BY would
            // then choose them.
            from = "FROM (SELECT * " + from + condition + "LIMIT " + rownum.count + " OFFSET 0) " +
                   sourceAlias(b.fromItems.front()) + " ";
            condition.clear();
            if (b.rowLimit.empty())
                limit.clear();
        }
        std::string out = head + from + condition + tail;
        if (!limit.empty())
            out += (out.empty() || out.back() == ' ' ? "" : " ") + limit + " ";
        return out + render({b.rowLimit.empty() ? limitAt : b.rowLimit.end, b.whole.end});
    }

    // The name a FROM item's rows go by: its alias, or its table's name.
    std::string sourceAlias(TokenSpan item) {
        const std::size_t alias = fromAlias(item);
        if (alias != kNoToken)
            return std::string(s_.token(alias).text);
        // A subquery without alias: its columns are named without one, which the rows keep.
        const std::size_t last = s_.last(item);
        return s_.isName(last) ? std::string(s_.token(last).text) : std::string();
    }

    // The alias of a FROM item "table [alias]" or "( subquery ) [alias]"; kNoToken when it has none.
    std::size_t fromAlias(TokenSpan item) const {
        const std::size_t last = s_.last(item);
        const std::size_t before = s_.previous(last, item.begin);
        if (!s_.isName(last) || before == kNoToken || s_.isOperator(before, "."))
            return kNoToken;
        return last;
    }

    // ---- OFFSET / FETCH ---------------------------------------------------------------------------------

    // [OFFSET n ROW | ROWS] [FETCH FIRST | NEXT [n [PERCENT]] ROW | ROWS ONLY | WITH TIES] -> LIMIT ...
    std::string limitClause(TokenSpan span) {
        std::string offset, count;
        std::size_t p = s_.first(span);
        const auto expressionUntil = [&](std::initializer_list<std::string_view> words) {
            const std::size_t begin = p;
            while (p < span.end) {
                bool stop = false;
                for (auto w : words)
                    stop = stop || s_.isWord(p, w);
                if (stop)
                    break;
                p = s_.next(s_.isOperator(p, "(") ? s_.closing(p) : p, span.end);
            }
            return s_.trimmed({begin, p});
        };
        if (s_.isWord(p, "OFFSET")) {
            p = s_.next(p, span.end);
            offset = render(expressionUntil({"ROW", "ROWS"}));
            p = s_.next(p, span.end);
        }
        if (s_.isWord(p, "FETCH")) {
            p = s_.next(s_.next(p, span.end), span.end); // FIRST | NEXT
            const TokenSpan n = expressionUntil({"ROW", "ROWS", "PERCENT"});
            if (s_.isWord(p, "PERCENT"))
                Unimplemented("FETCH ... PERCENT");
            count = n.empty() ? "1" : render(n);
            p = s_.next(p, span.end);
            if (s_.isWord(p, "WITH"))
                Unimplemented("FETCH ... WITH TIES");
        }
        const auto rows = [](const std::string& n) {
            const bool whole =
                !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
            return whole ? n : "GREATEST(TRUNC(" + n + "), 0)";
        };
        return "LIMIT " + (count.empty() ? std::string(c_.engine.allRows) : rows(count)) +
               (offset.empty() ? std::string() : " OFFSET " + rows(offset));
    }

    // ---- ROWNUM -----------------------------------------------------------------------------------------

    struct RowLimit {
        bool any = false;
        std::string count;               // how many rows: -1 for all
        std::set<std::size_t> conjuncts; // first tokens of the WHERE conjuncts that were ROWNUM conditions
    };

    static bool isRownum(const SqlSyntax& s, std::size_t i) {
        return s.isWord(i, "ROWNUM") && !(s.previous(i) != kNoToken && s.isOperator(s.previous(i), "."));
    }

    // Whether the span mentions ROWNUM at its own level (outside subqueries).
    bool mentionsRownum(TokenSpan span) const {
        for (std::size_t i = span.begin; i < span.end; ++i) {
            if (s_.isOperator(i, "(") && s_.subquery(i))
                i = s_.closing(i);
            else if (isRownum(s_, i))
                return true;
        }
        return false;
    }

    // The WHERE conjuncts of the forms ROWNUM op n, n op ROWNUM and ROWNUM BETWEEN a AND b give how many rows
    // the block may keep, n being free of ROWNUM.
    RowLimit rownumLimit(const SelectBlock& b) {
        RowLimit limit;
        if (b.whereWord == kNoToken || !mentionsRownum(b.where))
            return limit;
        limit.count = c_.engine.allRows;
        for (const TokenSpan& c : s_.split(b.where, true)) {
            if (!mentionsRownum(c))
                continue;
            limit.count = rownumCondition(c, limit.count);
            limit.conjuncts.insert(c.begin);
            limit.any = true;
        }
        return limit;
    }

    std::string rownumCondition(TokenSpan c, const std::string& previous) {
        // The comparison as ROWNUM op n reads it, whichever side ROWNUM stands on.
        static const std::map<std::string_view, std::pair<std::string_view, std::string_view>> operators = {
            {"<", {"<", ">"}}, {"<=", {"<=", ">="}}, {">", {">", "<"}},    {">=", {">=", "<="}},
            {"=", {"=", "="}}, {"<>", {"<>", "<>"}}, {"!=", {"<>", "<>"}}, {"^=", {"<>", "<>"}}};
        const std::size_t first = s_.first(c);
        const std::size_t last = s_.last(c);
        const auto value = [&](TokenSpan span) {
            if (mentionsRownum(span) || s_.trimmed(span).empty())
                Unimplemented("ROWNUM in this condition");
            return render(s_.trimmed(span));
        };
        const auto limit = [&](std::string_view op, TokenSpan n, const std::string& before) {
            return "ORA_ROWNUM_LIMIT('" + std::string(op) + "', " + value(n) + ", " + before + ")";
        };
        if (isRownum(s_, first)) {
            const std::size_t op = s_.next(first, c.end);
            if (s_.isWord(op, "BETWEEN")) {
                std::size_t andWord = kNoToken;
                for (std::size_t k = s_.next(op, c.end); k < c.end && andWord == kNoToken;
                     k = s_.next(k, c.end))
                    if (s_.isWord(k, "AND"))
                        andWord = k;
                if (andWord == kNoToken)
                    Unimplemented("ROWNUM in this condition");
                return limit(">=", {op + 1, andWord}, limit("<=", {andWord + 1, c.end}, previous));
            }
            if (op < c.end && operators.contains(s_.token(op).text))
                return limit(operators.at(s_.token(op).text).first, {op + 1, c.end}, previous);
        } else if (isRownum(s_, last)) {
            const std::size_t op = s_.previous(last, c.begin);
            if (op != kNoToken && operators.contains(s_.token(op).text))
                return limit(operators.at(s_.token(op).text).second, {c.begin, op}, previous);
        }
        Unimplemented("ROWNUM in this condition");
    }

    // ROWNUM in the select list numbers the rows as they come, before they are sorted.
    bool markRownumItems(const SelectBlock& b) {
        bool any = false;
        for (const TokenSpan& item : b.items) {
            if (!mentionsRownum(item))
                continue;
            for (std::size_t i = item.begin; i < item.end; ++i) {
                if (s_.isOperator(i, "(") && s_.subquery(i))
                    i = s_.closing(i);
                else if (isRownum(s_, i))
                    replace_[i] = "ROW_NUMBER() OVER ()";
            }
            nameAsWritten(item);
            any = true;
        }
        for (TokenSpan span : {b.groupBy, b.having, b.orderBy})
            if (mentionsRownum(span))
                Unimplemented("ROWNUM in GROUP BY, HAVING or ORDER BY");
        return any;
    }

    // A select item whose text is rewritten keeps the column name Oracle gives its text as written.
    void nameAsWritten(TokenSpan item) {
        if (s_.aliasOf(item) != kNoToken)
            return;
        const TokenSpan expression = s_.trimmed(item);
        const std::size_t last = s_.last(expression);
        if (last == kNoToken)
            return;
        // A plain column keeps its own name; only expressions and pseudocolumns are named by their text.
        if (expression.begin == last && s_.isName(last) && !isRownum(s_, last) && !isPseudo(last, "LEVEL"))
            return;
        suffix_[last] += " " + QuotedName(ExpressionColumnName(s_.spanText(expression)));
    }

    // ---- aggregates -------------------------------------------------------------------------------------

    // The aggregate calls standing at the span's own level (not in subqueries, not analytic).
    std::vector<TokenSpan> aggregateCalls(TokenSpan span) const {
        std::vector<TokenSpan> calls;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            if (s_.isOperator(i, "(") && s_.subquery(i)) {
                i = s_.closing(i);
                continue;
            }
            if (s_.token(i).kind != TokenKind::Identifier || !IsAggregateName(s_.token(i).folded()))
                continue;
            const std::size_t open = s_.next(i, span.end);
            if (!s_.isOperator(open, "(") || s_.closing(open) >= span.end)
                continue;
            std::size_t end = s_.closing(open);
            const std::size_t after = s_.next(end, span.end);
            if (s_.isWord(after, "WITHIN")) {
                const std::size_t group = s_.next(s_.next(after, span.end), span.end);
                if (s_.isOperator(group, "("))
                    end = s_.closing(group);
            }
            if (s_.isWord(s_.next(end, span.end), "OVER"))
                continue; // analytic
            calls.push_back({i, end + 1});
        }
        return calls;
    }

    bool hasAggregates(const SelectBlock& b) const {
        for (const TokenSpan& item : b.items)
            if (!aggregateCalls(item).empty())
                return true;
        return !aggregateCalls(b.having).empty();
    }

    bool hasNestedAggregates(const SelectBlock& b) const {
        for (const TokenSpan& item : b.items)
            for (const TokenSpan& call : aggregateCalls(item))
                if (!aggregateCalls({call.begin + 1, call.end}).empty())
                    return true;
        return false;
    }

    // SELECT MAX(SUM(x)) FROM t GROUP BY g -> SELECT MAX("ORA$A1") "MAX(SUM(X))" FROM (SELECT SUM(x) "ORA$A1"
    // FROM t GROUP BY g): the inner aggregates per group, the outer ones over the groups.
    std::string nestedAggregates(const SelectBlock& b) {
        std::vector<std::string> inner;
        std::map<std::string, std::string> names; // inner call text -> its column
        for (const TokenSpan& item : b.items) {
            for (const TokenSpan& outer : aggregateCalls(item)) {
                for (const TokenSpan& call : aggregateCalls({outer.begin + 1, outer.end})) {
                    const std::string text = render(call);
                    auto [it, added] = names.try_emplace(text, "ORA$A" + std::to_string(names.size() + 1));
                    if (added)
                        inner.push_back(text + " " + QuotedName(it->second));
                    replace_[call.begin] = QuotedName(it->second);
                    for (std::size_t k = call.begin + 1; k < call.end; ++k)
                        drop_.insert(k);
                }
            }
            nameAsWritten(item);
        }
        std::string innerList;
        for (const auto& column : inner)
            innerList += (innerList.empty() ? "" : ", ") + column;
        const std::size_t innerEnd = b.orderByWord != kNoToken ? b.orderByWord
                                     : !b.rowLimit.empty()     ? b.rowLimit.begin
                                                               : b.whole.end;
        const std::size_t fromWord = b.fromWord != kNoToken ? b.fromWord : innerEnd;
        return render({b.selectWord, fromWord}) + " FROM (SELECT " + innerList + " " +
               render({fromWord, innerEnd}) + ") " +
               render({innerEnd, b.rowLimit.empty() ? b.whole.end : b.rowLimit.begin}) +
               (b.rowLimit.empty() ? std::string()
                                   : limitClause(b.rowLimit) + render({b.rowLimit.end, b.whole.end}));
    }

    // ---- (+) outer joins --------------------------------------------------------------------------------

    struct OuterJoins {
        bool any = false;
        std::string from;                 // the FROM list with its LEFT JOINs
        std::vector<TokenSpan> remaining; // the WHERE conjuncts left (all of them when `any` is false)
    };

    struct Source {
        TokenSpan span;
        std::vector<std::string> names; // what its columns are qualified by: its alias, or its table name
        std::optional<std::vector<TableColumn>> columns;
    };

    // The block's sources: each FROM item, and each table reference of an item's ANSI joins.
    std::vector<Source> sources(const SelectBlock& b) {
        std::vector<Source> list;
        for (const TokenSpan& fromItem : b.fromItems)
            for (const TokenSpan& item : s_.tableReferences(fromItem))
                list.push_back(source(item));
        return list;
    }

    Source source(TokenSpan item) {
        Source source{item, {}, std::nullopt};
        const std::size_t alias = fromAlias(item);
        const std::size_t head = s_.first(item);
        if (alias != kNoToken)
            source.names.push_back(s_.token(alias).folded());
        if (s_.isName(head)) {
            std::vector<std::string> parts;
            std::size_t p = head;
            while (s_.isName(p)) {
                parts.push_back(s_.token(p).folded());
                if (!s_.isOperator(s_.next(p, item.end), "."))
                    break;
                p = s_.next(s_.next(p, item.end), item.end);
            }
            if (alias == kNoToken)
                source.names = {parts.back(), Dotted(parts)};
            source.columns = columnsOf(parts);
        }
        return source;
    }

    // The source a column reference (qualifier.column, or a bare column found in one source) belongs to;
    // kNoToken when none can be told.
    std::size_t sourceOf(const std::vector<Source>& list, const std::vector<std::string>& reference) const {
        if (reference.size() >= 2) {
            std::string qualifier;
            for (std::size_t k = 0; k + 1 < reference.size(); ++k)
                qualifier += (k ? "." : "") + reference[k];
            for (std::size_t k = 0; k < list.size(); ++k)
                if (std::find(list[k].names.begin(), list[k].names.end(), qualifier) != list[k].names.end())
                    return k;
            return kNoToken;
        }
        std::size_t found = kNoToken;
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k].columns)
                continue;
            for (const auto& column : *list[k].columns)
                if (column.name == reference.front())
                    found = found == kNoToken ? k : kNoToken - 1;
        }
        return found == kNoToken - 1 ? kNoToken : found;
    }

    // The dotted name that ends at token `last` (folded parts).
    std::vector<std::string> referenceEndingAt(std::size_t last, std::size_t floor) const {
        std::vector<std::string> parts{s_.token(last).folded()};
        std::size_t p = last;
        for (;;) {
            const std::size_t dot = s_.previous(p, floor);
            if (dot == kNoToken || !s_.isOperator(dot, "."))
                break;
            const std::size_t name = s_.previous(dot, floor);
            if (name == kNoToken || !s_.isName(name))
                break;
            parts.insert(parts.begin(), s_.token(name).folded());
            p = name;
        }
        return parts;
    }

    // Every column reference standing at the span's own level: its parts and its last token.
    std::vector<std::pair<std::vector<std::string>, std::size_t>> references(TokenSpan span) const {
        std::vector<std::pair<std::vector<std::string>, std::size_t>> refs;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            if (s_.isOperator(i, "(") && s_.subquery(i)) {
                i = s_.closing(i);
                continue;
            }
            if (!s_.isName(i))
                continue;
            const std::size_t after = s_.next(i, span.end);
            if (s_.isOperator(after, ".") || s_.isOperator(after, "("))
                continue;
            refs.emplace_back(referenceEndingAt(i, span.begin), i);
        }
        return refs;
    }

    OuterJoins outerJoins(const SelectBlock& b) {
        OuterJoins joins;
        if (b.whereWord == kNoToken)
            return joins;
        joins.remaining = s_.split(b.where, true);
        bool marked = false;
        for (std::size_t i = b.where.begin; i < b.where.end && !marked; ++i)
            marked = s_.outerJoinMarkAt(i);
        if (!marked)
            return joins;
        for (const TokenSpan& item : b.fromItems)
            for (std::size_t k = item.begin; k < item.end; ++k)
                if (s_.isWord(k, "JOIN"))
                    Fail(25156, "old style outer join (+) cannot be used with ANSI joins");
        const std::vector<Source> list = sources(b);
        struct Outer {
            std::vector<TokenSpan> on;
            std::set<std::size_t> partners;
        };
        std::map<std::size_t, Outer> outer;
        std::vector<TokenSpan> remaining;
        for (const TokenSpan& c : joins.remaining) {
            std::set<std::size_t> markedSources;
            std::set<std::size_t> others;
            bool hasMark = false;
            for (std::size_t i = c.begin; i < c.end; ++i) {
                if (s_.isOperator(i, "(") && s_.subquery(i)) {
                    if (hasMark)
                        Fail(1799, "a column may not be outer-joined to a subquery");
                    i = s_.closing(i);
                    continue;
                }
                if (!s_.outerJoinMarkAt(i))
                    continue;
                hasMark = true;
                const std::size_t columnEnd = s_.previous(i, c.begin);
                if (columnEnd == kNoToken || !s_.isName(columnEnd))
                    Fail(936, "missing expression");
                const std::size_t source = sourceOf(list, referenceEndingAt(columnEnd, c.begin));
                if (source == kNoToken)
                    Fail(918, "column ambiguously defined");
                markedSources.insert(source);
                const std::size_t plus = s_.next(i);
                drop_.insert({i, plus, s_.next(plus)});
                i = s_.next(plus);
            }
            if (!hasMark) {
                remaining.push_back(c);
                continue;
            }
            for (std::size_t i = c.begin; i < c.end; ++i) {
                if (s_.isOperator(i, "(") && !s_.outerJoinMarkAt(i))
                    i = s_.closing(i);
                else if (s_.isWord(i, "OR") || s_.isWord(i, "IN"))
                    Fail(1719, "outer join operator (+) not allowed in operand of OR or IN");
            }
            if (markedSources.size() > 1)
                Fail(1468, "a predicate may reference only one outer-joined table");
            const std::size_t target = *markedSources.begin();
            for (const auto& [reference, last] : references(c)) {
                const std::size_t source = sourceOf(list, reference);
                if (source != kNoToken && source != target && !s_.outerJoinMarkAt(s_.next(last, c.end)))
                    others.insert(source);
            }
            outer[target].on.push_back(c);
            outer[target].partners.insert(others.begin(), others.end());
        }
        // A table marked in conditions that name no other table is no outer join: they filter it.
        for (auto it = outer.begin(); it != outer.end();) {
            if (it->second.partners.empty()) {
                remaining.insert(remaining.end(), it->second.on.begin(), it->second.on.end());
                it = outer.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [target, join] : outer)
            if (join.partners.contains(target))
                Fail(1416, "two tables cannot be outer-joined to each other");
        // Each outer-joined table comes after the tables its conditions name, the others keep their order.
        std::vector<std::size_t> order;
        std::set<std::size_t> placed;
        while (order.size() < list.size()) {
            bool progress = false;
            for (std::size_t k = 0; k < list.size(); ++k) {
                if (placed.contains(k))
                    continue;
                const auto it = outer.find(k);
                const bool ready = it == outer.end()
                                       ? true
                                       : std::all_of(it->second.partners.begin(), it->second.partners.end(),
                                                     [&](std::size_t p) { return placed.contains(p); }) &&
                                             !order.empty();
                if (!ready)
                    continue;
                order.push_back(k);
                placed.insert(k);
                progress = true;
            }
            if (!progress)
                Fail(1416, "two tables cannot be outer-joined to each other");
        }
        for (std::size_t n = 0; n < order.size(); ++n) {
            const std::size_t k = order[n];
            const auto it = outer.find(k);
            if (it == outer.end()) {
                joins.from += (n ? ", " : "") + render(list[k].span);
                continue;
            }
            std::string on;
            for (const TokenSpan& c : it->second.on)
                on += (on.empty() ? "" : " AND ") + render(c);
            joins.from += " LEFT JOIN " + render(list[k].span) + " ON " + on;
        }
        std::sort(remaining.begin(), remaining.end(),
                  [](const TokenSpan& a, const TokenSpan& b) { return a.begin < b.begin; });
        joins.remaining = remaining;
        joins.any = true;
        return joins;
    }

    // ---- CONNECT BY -------------------------------------------------------------------------------------

    bool isPseudo(std::size_t i, std::string_view word) const {
        return s_.isWord(i, word) && !(s_.previous(i) != kNoToken && s_.isOperator(s_.previous(i), ".")) &&
               !s_.isOperator(s_.next(i), "(");
    }

    // A name in an expression that stands for a column of the row (no keyword, function, qualifier or
    // qualified name).
    bool isBareColumn(std::size_t i) const {
        static const std::set<std::string_view> words = {
            "AND",     "OR",      "NOT",  "IS",   "NULL",  "IN",   "LIKE",
            "BETWEEN", "EXISTS",  "CASE", "WHEN", "THEN",  "ELSE", "END",
            "ESCAPE",  "SYSDATE", "USER", "TRUE", "FALSE", "DATE", "TIMESTAMP"};
        return s_.token(i).kind == TokenKind::Identifier && !words.contains(s_.token(i).folded()) &&
               !(s_.previous(i) != kNoToken && s_.isOperator(s_.previous(i), ".")) &&
               !s_.isOperator(s_.next(i), ".") && !s_.isOperator(s_.next(i), "(");
    }

    // SELECT items FROM source [WHERE w] [START WITH s] CONNECT BY [NOCYCLE] c [ORDER [SIBLINGS] BY o]
    // -> a recursive query: the rows of START WITH, then depth first the rows whose condition c holds with
    //    the parent's values for PRIOR, LEVEL counting from 1; WHERE filters the tree afterwards. A row that
    //    is its own ancestor is ORA-01436, or under NOCYCLE left out with what would descend from it.
    //    An engine that orders the recursion's work queue walks the tree in Oracle's order as it goes; for
    //    another, each row carries its place in that order (its ancestors' places among their siblings and
    //    its own), by which the rows are sorted.
    std::string connectBy(const SelectBlock& b) {
        if (b.fromItems.size() != 1)
            Unimplemented("CONNECT BY over a join");
        const TokenSpan item = b.fromItems.front();
        const std::size_t alias = fromAlias(item);
        const TokenSpan sourceSpan = alias == kNoToken ? item : s_.trimmed({item.begin, alias});
        const std::size_t head = s_.first(sourceSpan);
        const bool table = s_.isName(head);
        std::vector<std::string> parts;
        if (table)
            for (std::size_t p = head; p < sourceSpan.end; p = s_.next(p, sourceSpan.end))
                if (s_.isName(p))
                    parts.push_back(s_.token(p).folded());
        std::string name = alias != kNoToken ? std::string(s_.token(alias).text)
                           : table           ? parts.back()
                                             : "\"ORA$SOURCE\"";
        const std::string source = render(sourceSpan);
        const std::string parent = "\"ORA$PARENT\"";
        const bool ordered = c_.engine.orderedRecursion;

        // The condition on each child row: PRIOR x is the parent's x, LEVEL the child's level, and a bare
        // column the child's.
        bool prior = false;
        for (std::size_t i = b.connectBy.begin; i < b.connectBy.end; ++i) {
            if (s_.isOperator(i, "(") && s_.subquery(i)) {
                i = s_.closing(i);
            } else if (s_.isWord(i, "PRIOR")) {
                prior = true;
                drop_.insert(i);
                std::size_t p = s_.next(i, b.connectBy.end);
                std::size_t last = p;
                while (s_.isName(last) && s_.isOperator(s_.next(last, b.connectBy.end), "."))
                    last = s_.next(s_.next(last, b.connectBy.end), b.connectBy.end);
                if (!s_.isName(last) || s_.isOperator(s_.next(last, b.connectBy.end), "("))
                    Unimplemented("PRIOR before anything but a column");
                replace_[p] = parent + "." + std::string(s_.token(last).text);
                for (std::size_t k = p + 1; k <= last; ++k)
                    drop_.insert(k);
                i = last;
            } else if (isPseudo(i, "LEVEL")) {
                replace_[i] = "(" + parent + ".\"ORA$LEVEL\" + 1)";
            } else if (isBareColumn(i)) {
                prefix_[i] += name + ".";
            }
        }
        const std::string condition = render(b.connectBy);
        const bool path = prior && table;
        const std::string rowId = name + "." + std::string(c_.engine.rowId);

        // How siblings follow one another: as ORDER SIBLINGS BY says, over the work queue's columns or the
        // row's own.
        std::string siblings;
        if (b.orderSiblings)
            for (std::size_t i = b.orderBy.begin; i < b.orderBy.end; ++i) {
                if (s_.isOperator(i, "(") && s_.subquery(i))
                    i = s_.closing(i);
                else if (ordered && s_.isOperator(i, ".") && s_.isName(s_.previous(i)) &&
                         s_.token(s_.previous(i)).folded() == core::UpperCase(name))
                    drop_.insert({s_.previous(i), i});
                else if (!ordered && isBareColumn(i))
                    prefix_[i] += name + ".";
            }
        if (b.orderSiblings)
            siblings = orderKeys(b.orderBy);

        // The tree's own columns: the source's, its level, for a table the row path that tells loops and
        // (where the recursion is not ordered) whether the row is no loop, and the row's place in the order.
        const auto place = [&](const std::string& window) {
            return "TO_CHAR(ROW_NUMBER() OVER (" + window + "), 'FM0000000000')";
        };
        const std::string orderBySiblings = siblings.empty() ? std::string() : "ORDER BY " + siblings;
        const std::string anchor =
            "SELECT " + name + ".*, 1 \"ORA$LEVEL\"" +
            (path ? ", '/' || " + rowId + " || '/' \"ORA$PATH\"" : std::string()) +
            (path && !ordered ? ", 1 \"ORA$FRESH\"" : std::string()) +
            (ordered ? std::string() : ", " + place(orderBySiblings) + " \"ORA$ORDER\"") + " FROM " + source +
            " " + name + (b.startWithWord != kNoToken ? " WHERE " + render(b.startWith) : std::string());
        const std::string loop = "ORA_CONNECT_BY_LOOP(" + parent + ".\"ORA$PATH\", " + rowId + ", " +
                                 (b.noCycle ? "1" : "0") + ")";
        std::string step =
            "SELECT " + name + ".*, " + parent + ".\"ORA$LEVEL\" + 1 \"ORA$LEVEL\"" +
            (path ? ", " + parent + ".\"ORA$PATH\" || " + rowId + " || '/' \"ORA$PATH\"" : std::string());
        if (ordered) {
            step += " FROM \"ORA$TREE\" " + parent + " JOIN " + source + " " + name + " ON (" + condition +
                    ")" + (path ? " AND " + loop : std::string());
        } else {
            // The loop is told in the select list, which sees only the rows that the condition joined.
            step += (path ? ", " + loop + " \"ORA$FRESH\"" : std::string()) + ", " + parent +
                    ".\"ORA$ORDER\" || " +
                    place("PARTITION BY " + parent + ".\"ORA$ORDER\" " + orderBySiblings) +
                    " \"ORA$ORDER\" FROM \"ORA$TREE\" " + parent + " JOIN " + source + " " + name + " ON (" +
                    condition + ")" + (path ? " AND " + parent + ".\"ORA$FRESH\" = 1" : std::string());
        }
        step += " AND ORA_CONNECT_BY_DEPTH(" + parent + ".\"ORA$LEVEL\")";

        // The outer query reads the tree under the source's name.
        for (TokenSpan span :
             {TokenSpan{b.selectWord, b.fromWord}, b.where, b.orderSiblings ? TokenSpan{} : b.orderBy})
            for (std::size_t i = span.begin; i < span.end; ++i) {
                if (s_.isOperator(i, "(") && s_.subquery(i))
                    i = s_.closing(i);
                else if (isPseudo(i, "LEVEL"))
                    replace_[i] = name + ".\"ORA$LEVEL\"";
                else if (isPseudo(i, "CONNECT_BY_ISLEAF") || s_.isWord(i, "SYS_CONNECT_BY_PATH") ||
                         s_.isWord(i, "CONNECT_BY_ROOT") || isPseudo(i, "CONNECT_BY_ISCYCLE"))
                    Unimplemented(std::string(s_.token(i).folded()));
            }
        for (const TokenSpan& it : b.items) {
            const std::size_t first = s_.first(it);
            const std::size_t last = s_.last(it);
            const bool star =
                s_.isOperator(last, "*") && (first == last || s_.isOperator(s_.previous(last), "."));
            if (star) {
                const auto columns = table ? columnsOf(parts) : std::nullopt;
                if (!columns)
                    Unimplemented("SELECT * of a CONNECT BY query over this source");
                std::string list;
                for (const auto& column : *columns)
                    list += (list.empty() ? "" : ", ") + name + "." + QuotedName(column.name);
                replace_[first] = list;
                for (std::size_t k = first + 1; k <= last; ++k)
                    drop_.insert(k);
            } else {
                for (std::size_t k = it.begin; k < it.end; ++k)
                    if (isPseudo(k, "LEVEL")) {
                        nameAsWritten(it);
                        break;
                    }
            }
        }
        std::string outer = render({b.selectWord, b.fromWord}) + " FROM \"ORA$TREE\" " + name;
        std::string where = b.whereWord != kNoToken ? render(b.where) : std::string();
        if (path && !ordered)
            where = (where.empty() ? "" : "(" + where + ") AND ") + name + ".\"ORA$FRESH\" = 1";
        if (!where.empty())
            outer += " WHERE " + where;
        if (b.groupByWord != kNoToken)
            outer += " " + render({b.groupByWord, b.havingWord != kNoToken ? b.having.end : b.groupBy.end});
        else if (b.havingWord != kNoToken)
            outer += " " + render({b.havingWord, b.having.end});
        if (b.orderByWord != kNoToken && !b.orderSiblings)
            outer += " ORDER BY " + render(b.orderBy);
        else if (!ordered && !b.distinct && b.groupByWord == kNoToken && !hasAggregates(b))
            outer += " ORDER BY " + name + ".\"ORA$ORDER\"";
        if (!b.rowLimit.empty())
            outer += " " + limitClause(b.rowLimit);
        const std::string queue =
            ordered ? " ORDER BY \"ORA$LEVEL\" DESC" + (siblings.empty() ? "" : ", " + siblings)
                    : std::string();
        return "SELECT * FROM (WITH RECURSIVE \"ORA$TREE\" AS (" + anchor + " UNION ALL " + step + queue +
               ") " + outer + ")";
    }

    // ORDER BY items with Oracle's place for NULL made explicit.
    std::string orderKeys(TokenSpan span) {
        std::string out;
        for (const TokenSpan& key : s_.split(span)) {
            const OrderKey k = orderKey(key);
            out += (out.empty() ? "" : ", ") + render(k.expression) + (k.descending ? " DESC" : "") +
                   (k.nullsFirst ? " NULLS FIRST" : " NULLS LAST");
        }
        return out;
    }

    // ---- writes -----------------------------------------------------------------------------------------

    std::optional<std::vector<TableColumn>> columnsOf(const std::vector<std::string>& parts) {
        if (parts.empty() || !c_.columnsOf)
            return std::nullopt;
        auto columns = c_.columnsOf(parts);
        if (!columns)
            provisional_ = true;
        return columns;
    }

    // name := identifier { '.' identifier }, read from p (left after it).
    std::vector<std::string> dottedName(std::size_t& p, std::size_t end) const {
        std::vector<std::string> parts;
        while (s_.isName(p)) {
            parts.push_back(s_.token(p).folded());
            p = s_.next(p, end);
            if (!s_.isOperator(p, "."))
                break;
            p = s_.next(p, end);
        }
        return parts;
    }

    // Wraps the value written into `column` in its conversion.
    void convert(TokenSpan value, const TableColumn* column) {
        if (!column || value.empty())
            return;
        const auto conversion = ConversionFor(column->declaredType);
        if (!conversion ||
            !(conversion->function == kNumberColumn ? c_.engine.convertsNumbers : c_.engine.convertsDates))
            return;
        const std::size_t first = s_.first(value);
        const std::size_t last = s_.last(value);
        if (s_.isWord(first, "DEFAULT") && first == last)
            return;
        prefix_[first] = std::string(conversion->function) + "(" + prefix_[first];
        suffix_[last] += conversion->arguments + ")";
    }

    // A text literal or a bound value compared with a DATE column (D >= '10/12/2024', '16/12/2024' > T.D,
    // D BETWEEN :A AND :B) is a date read under NLS_DATE_FORMAT, as Oracle converts text; a value bound as a
    // date stays as it is. So in a block's select list (CASE WHEN), JOIN conditions, WHERE and HAVING.
    using Compared = std::vector<std::pair<std::size_t, std::vector<std::string>>>; // value, column reference

    void textComparedWithDates(const SelectBlock& b) {
        if (!c_.engine.convertsDates)
            return;
        Compared compared;
        for (const TokenSpan& item : b.items)
            comparedIn(item, compared);
        for (const TokenSpan& item : b.fromItems)
            comparedIn(item, compared);
        comparedIn(b.where, compared);
        comparedIn(b.having, compared);
        if (!compared.empty())
            convertCompared(compared, sources(b));
    }

    // The text literals and bound values that the span (outside its subqueries) compares with columns.
    void comparedIn(TokenSpan span, Compared& compared) const {
        // A value standing alone as an operand, not a term of a longer expression.
        const auto alone = [&](std::size_t k) {
            return IsTextOrBound(s_, k) && !IsArithmetic(s_, s_.next(k, span.end)) &&
                   !IsArithmetic(s_, s_.previous(k, span.begin));
        };
        for (std::size_t i = span.begin; i < span.end && i != kNoToken; i = s_.next(i, span.end)) {
            if (s_.isOperator(i, "(") && s_.subquery(i))
                i = s_.closing(i);
            const std::size_t before = s_.previous(i, span.begin);
            const std::size_t after = s_.next(i, span.end);
            if (s_.isWord(i, "BETWEEN")) {
                // column [NOT] BETWEEN low AND high
                const std::size_t column =
                    s_.isWord(before, "NOT") ? s_.previous(before, span.begin) : before;
                if (column == kNoToken || !s_.isName(column))
                    continue;
                const std::size_t high = s_.next(s_.next(after, span.end), span.end);
                for (const std::size_t value : {after, high})
                    if (alone(value))
                        compared.emplace_back(value, referenceEndingAt(column, span.begin));
                continue;
            }
            if (!IsComparison(s_, i))
                continue;
            if (alone(after) && before != kNoToken && s_.isName(before))
                compared.emplace_back(after, referenceEndingAt(before, span.begin));
            else if (before != kNoToken && alone(before) && s_.isName(after)) {
                std::size_t last = after;
                while (s_.isOperator(s_.next(last, span.end), ".") &&
                       s_.isName(s_.next(s_.next(last, span.end), span.end)))
                    last = s_.next(s_.next(last, span.end), span.end);
                if (!s_.isOperator(s_.next(last, span.end), "("))
                    compared.emplace_back(before, referenceEndingAt(last, span.begin));
            }
        }
    }

    void convertCompared(const Compared& compared, const std::vector<Source>& list) {
        for (const auto& [value, reference] : compared) {
            const std::size_t source = sourceOf(list, reference);
            if (source == kNoToken)
                continue;
            const TableColumn* column = columnNamed(list[source].columns, reference.back());
            const auto conversion = column ? ConversionFor(column->declaredType) : std::nullopt;
            if (conversion && conversion->function == kDateColumn)
                convert({value, value + 1}, column);
        }
    }

    const TableColumn* columnNamed(const std::optional<std::vector<TableColumn>>& columns,
                                   const std::string& name) {
        if (!columns)
            return nullptr;
        for (const auto& column : *columns)
            if (column.name == name)
                return &column;
        return nullptr;
    }

    // Converts the select items of a query written into `targets`, term by term.
    void convertQuery(const QueryExpression& q, const std::vector<const TableColumn*>& targets) {
        for (const SelectBlock& b : q.blocks) {
            if (b.selectWord == kNoToken) {
                if (auto inner = s_.subquery(b.whole.begin))
                    convertQuery(*inner, targets);
                continue;
            }
            if (b.items.size() != targets.size())
                continue; // SQLite tells the mismatch
            for (std::size_t k = 0; k < b.items.size(); ++k)
                convert(s_.expressionOf(b.items[k]), targets[k]);
        }
    }

    // The target columns of an INSERT: its column list, or every column of the table.
    std::vector<const TableColumn*> targets(const std::optional<std::vector<TableColumn>>& columns,
                                            const std::vector<TokenSpan>& list) {
        std::vector<const TableColumn*> out;
        if (!list.empty()) {
            for (const TokenSpan& named : list)
                out.push_back(columnNamed(columns, s_.token(s_.last(named)).folded()));
        } else if (columns) {
            for (const auto& column : *columns)
                out.push_back(&column);
        }
        return out;
    }

    // INSERT INTO table [alias] [( columns )] ( VALUES ( values ) | query ) [RETURNING ...]
    std::string insert(std::size_t head) {
        const std::size_t end = s_.size();
        std::size_t p = s_.next(head);
        if (!s_.isWord(p, "INTO"))
            Unimplemented("multi-table INSERT");
        p = s_.next(p);
        const auto columns = columnsOf(dottedName(p, end));
        if (s_.isName(p) && !s_.isWord(p, "VALUES") && !s_.isWord(p, "SELECT") && !s_.isWord(p, "WITH"))
            p = s_.next(p);
        std::vector<TokenSpan> list;
        if (s_.isOperator(p, "(") && !s_.subquery(p)) {
            list = s_.split({p + 1, s_.closing(p)});
            p = s_.next(s_.closing(p));
        }
        const auto columnsWritten = targets(columns, list);
        if (s_.isWord(p, "VALUES")) {
            const std::size_t open = s_.next(p);
            if (s_.isOperator(open, "(")) {
                const std::vector<TokenSpan> values = s_.split({open + 1, s_.closing(open)});
                if (values.size() == columnsWritten.size())
                    for (std::size_t k = 0; k < values.size(); ++k)
                        convert(values[k], columnsWritten[k]);
            }
            return render({0, end});
        }
        std::size_t queryEnd = end;
        for (std::size_t k = p; k < end; k = s_.next(k))
            if (s_.isWord(k, "RETURNING") || s_.isOperator(k, ";")) {
                queryEnd = k;
                break;
            } else if (s_.isOperator(k, "(")) {
                k = s_.closing(k);
            }
        const auto q = s_.query({p, queryEnd});
        if (!q)
            return render({0, end});
        convertQuery(*q, columnsWritten);
        return render({0, q->whole.begin}) + renderQuery(*q) + render({q->whole.end, end});
    }

    // UPDATE table [alias] SET column = value {, ...} [WHERE ...] [RETURNING ...];  DELETE [FROM] table
    // [alias] [WHERE ...]. A ROWNUM limit in WHERE picks the rows by ROWID.
    std::string updateOrDelete(std::size_t head) {
        const std::size_t end = s_.size();
        const bool update = s_.isWord(head, "UPDATE");
        std::size_t p = s_.next(head);
        if (!update && s_.isWord(p, "FROM"))
            p = s_.next(p);
        const std::size_t tableBegin = p;
        const std::vector<std::string> parts = dottedName(p, end);
        const std::size_t tableEnd = p;
        std::size_t alias = kNoToken;
        if (s_.isName(p) && !s_.isWord(p, "SET") && !s_.isWord(p, "WHERE") && !s_.isWord(p, "RETURNING")) {
            alias = p;
            p = s_.next(p);
        }
        const auto columns = update ? columnsOf(parts) : std::nullopt;
        std::size_t where = kNoToken, whereEnd = end;
        std::size_t set = s_.isWord(p, "SET") ? p : kNoToken;
        for (std::size_t k = p; k < end; k = s_.next(k)) {
            if (s_.isOperator(k, "(")) {
                k = s_.closing(k);
            } else if (s_.isWord(k, "WHERE") && where == kNoToken) {
                where = k;
            } else if (s_.isWord(k, "RETURNING") || s_.isOperator(k, ";")) {
                whereEnd = k;
                break;
            }
        }
        if (set != kNoToken) {
            for (const TokenSpan& assignment :
                 s_.split({s_.next(set), where != kNoToken ? where : whereEnd})) {
                std::size_t q = s_.first(assignment);
                if (s_.isOperator(q, "("))
                    continue; // (a, b) = (SELECT ...): converted by nobody
                const std::vector<std::string> target = dottedName(q, assignment.end);
                if (!s_.isOperator(q, "=") || target.empty())
                    continue;
                convert(s_.trimmed({q + 1, assignment.end}), columnNamed(columns, target.back()));
            }
        }
        if (where != kNoToken && c_.engine.convertsDates) {
            Compared compared;
            comparedIn({where + 1, whereEnd}, compared);
            if (!compared.empty()) {
                Source target{{tableBegin, p}, {}, columns ? columns : columnsOf(parts)};
                if (alias != kNoToken)
                    target.names.push_back(s_.token(alias).folded());
                else
                    target.names = {parts.back(), Dotted(parts)};
                convertCompared(compared, {target});
            }
        }
        if (where == kNoToken || !mentionsRownum({where + 1, whereEnd}))
            return render({0, end});
        // ... WHERE ROWID IN (SELECT ROWID FROM table [alias] WHERE other conditions LIMIT n), ROWID being
        // the engine's pseudocolumn
        std::string count(c_.engine.allRows);
        std::string others;
        for (const TokenSpan& c : s_.split({where + 1, whereEnd}, true)) {
            if (mentionsRownum(c))
                count = rownumCondition(c, count);
            else
                others += (others.empty() ? "" : " AND ") + render(c);
        }
        const std::string table =
            render({tableBegin, tableEnd}) + (alias != kNoToken ? " " + render({alias, alias + 1}) : "");
        const std::string rowId(c_.engine.rowId);
        return render({0, where}) + "WHERE " + rowId + " IN (SELECT " +
               (alias != kNoToken ? render({alias, alias + 1}) + "." : std::string()) + rowId + " FROM " +
               table + (others.empty() ? std::string() : " WHERE " + others) + " LIMIT " + count + ") " +
               render({whereEnd, end});
    }

    // MERGE INTO target [alias] USING source [alias] ON ( condition )
    //   [WHEN MATCHED THEN UPDATE SET ... [WHERE ...] [DELETE WHERE ...]]
    //   [WHEN NOT MATCHED THEN INSERT [( columns )] VALUES ( values ) [WHERE ...]]
    // -> UPDATE target SET ... FROM source WHERE condition; DELETE ...; INSERT INTO target SELECT values FROM
    //    source WHERE NOT EXISTS (the target row the condition names).
    std::vector<std::string> merge(std::size_t head) {
        const std::size_t end = s_.size();
        std::size_t p = s_.next(head);
        if (!s_.isWord(p, "INTO"))
            Fail(925, "missing INTO keyword");
        p = s_.next(p);
        const std::size_t targetBegin = p;
        const std::vector<std::string> targetParts = dottedName(p, end);
        const std::string target = render(s_.trimmed({targetBegin, p}));
        std::string targetAlias;
        if (s_.isName(p) && !s_.isWord(p, "USING")) {
            targetAlias = std::string(s_.token(p).text);
            p = s_.next(p);
        }
        if (!s_.isWord(p, "USING"))
            Fail(969, "missing ON keyword");
        p = s_.next(p);
        const std::size_t sourceBegin = p;
        if (s_.isOperator(p, "("))
            p = s_.next(s_.closing(p));
        else
            dottedName(p, end);
        const std::string source = render({sourceBegin, p});
        std::string sourceAlias;
        if (s_.isName(p) && !s_.isWord(p, "ON")) {
            sourceAlias = std::string(s_.token(p).text);
            p = s_.next(p);
        }
        if (!s_.isWord(p, "ON") || !s_.isOperator(s_.next(p), "("))
            Fail(969, "missing ON keyword");
        const std::size_t onOpen = s_.next(p);
        const std::string condition = render({onOpen, s_.closing(onOpen) + 1});
        p = s_.next(s_.closing(onOpen));
        const auto columns = columnsOf(targetParts);
        const std::string targetRow = target + (targetAlias.empty() ? "" : " " + targetAlias);
        const std::string sourceRows = source + (sourceAlias.empty() ? "" : " " + sourceAlias);

        std::vector<std::string> statements;
        std::string insertStatement;
        bool deleting = false;
        while (s_.isWord(p, "WHEN")) {
            std::size_t q = s_.next(p);
            const bool matched = !s_.isWord(q, "NOT");
            if (!matched)
                q = s_.next(q);
            if (!s_.isWord(q, "MATCHED") || !s_.isWord(s_.next(q), "THEN"))
                Fail(905, "missing keyword");
            q = s_.next(s_.next(q));
            std::size_t clauseEnd = q;
            for (int cases = 0; clauseEnd < end; clauseEnd = s_.next(clauseEnd)) {
                if (s_.isOperator(clauseEnd, "("))
                    clauseEnd = s_.closing(clauseEnd);
                else if (s_.isOperator(clauseEnd, ";"))
                    break;
                else if (s_.isWord(clauseEnd, "CASE"))
                    ++cases;
                else if (s_.isWord(clauseEnd, "END") && cases > 0)
                    --cases;
                else if (s_.isWord(clauseEnd, "WHEN") && cases == 0)
                    break;
            }
            if (matched) {
                if (!s_.isWord(q, "UPDATE") || !s_.isWord(s_.next(q), "SET"))
                    Fail(905, "missing keyword");
                const std::size_t setBegin = s_.next(s_.next(q));
                std::size_t where = kNoToken, deleteWord = kNoToken;
                for (std::size_t k = setBegin; k < clauseEnd; k = s_.next(k)) {
                    if (s_.isOperator(k, "("))
                        k = s_.closing(k);
                    else if (s_.isWord(k, "WHERE") && where == kNoToken && deleteWord == kNoToken)
                        where = k;
                    else if (s_.isWord(k, "DELETE"))
                        deleteWord = k;
                }
                const std::size_t setEnd = where != kNoToken        ? where
                                           : deleteWord != kNoToken ? deleteWord
                                                                    : clauseEnd;
                std::string assignments;
                for (const TokenSpan& assignment : s_.split({setBegin, setEnd})) {
                    std::size_t a = s_.first(assignment);
                    const std::vector<std::string> column = dottedName(a, assignment.end);
                    if (column.empty() || !s_.isOperator(a, "="))
                        Fail(927, "missing equal sign");
                    const TokenSpan value = s_.trimmed({a + 1, assignment.end});
                    convert(value, columnNamed(columns, column.back()));
                    assignments +=
                        (assignments.empty() ? "" : ", ") + QuotedName(column.back()) + " = " + render(value);
                }
                std::string filter = condition;
                if (where != kNoToken)
                    filter +=
                        " AND (" + render({where + 1, deleteWord != kNoToken ? deleteWord : clauseEnd}) + ")";
                deleting = deleteWord != kNoToken;
                statements.push_back("UPDATE " + target + (targetAlias.empty() ? "" : " AS " + targetAlias) +
                                     " SET " + assignments + " FROM " + sourceRows + " WHERE " + filter);
                if (deleteWord != kNoToken) {
                    const std::size_t deleteWhere = s_.next(deleteWord);
                    if (!s_.isWord(deleteWhere, "WHERE"))
                        Fail(905, "missing keyword");
                    const std::string qualifier = targetAlias.empty() ? target : targetAlias;
                    // Only the rows just updated: those the UPDATE's own WHERE left alone stay.
                    const std::string rowId(c_.engine.rowId);
                    statements.push_back("DELETE FROM " + target + " WHERE " + rowId + " IN (SELECT " +
                                         qualifier + "." + rowId + " FROM " + targetRow + ", " + sourceRows +
                                         " WHERE " + filter + " AND (" +
                                         render({deleteWhere + 1, clauseEnd}) + "))");
                }
            } else {
                if (!s_.isWord(q, "INSERT"))
                    Fail(905, "missing keyword");
                std::size_t a = s_.next(q);
                std::vector<TokenSpan> list;
                std::string columnList;
                if (s_.isOperator(a, "(")) {
                    list = s_.split({a + 1, s_.closing(a)});
                    columnList = " (" + render({a + 1, s_.closing(a)}) + ")";
                    a = s_.next(s_.closing(a));
                }
                if (!s_.isWord(a, "VALUES") || !s_.isOperator(s_.next(a), "("))
                    Fail(926, "missing VALUES keyword");
                const std::size_t open = s_.next(a);
                const std::vector<TokenSpan> values = s_.split({open + 1, s_.closing(open)});
                const auto written = targets(columns, list);
                std::string selected;
                for (std::size_t k = 0; k < values.size(); ++k) {
                    convert(values[k], k < written.size() ? written[k] : nullptr);
                    selected += (k ? ", " : "") + render(values[k]);
                }
                const std::size_t where = s_.next(s_.closing(open));
                insertStatement = "INSERT INTO " + target + columnList + " SELECT " + selected + " FROM " +
                                  sourceRows + " WHERE NOT EXISTS (SELECT 1 FROM " + targetRow + " WHERE " +
                                  condition + ")" +
                                  (s_.isWord(where, "WHERE") && where < clauseEnd
                                       ? " AND (" + render({where + 1, clauseEnd}) + ")"
                                       : std::string());
            }
            p = clauseEnd;
        }
        // Oracle tells matched from not matched once, before any change; a row deleted by DELETE WHERE
        // would count as not matched for the INSERT that follows.
        if (deleting && !insertStatement.empty())
            Unimplemented("MERGE with both DELETE WHERE and WHEN NOT MATCHED");
        if (!insertStatement.empty())
            statements.push_back(insertStatement);
        if (statements.empty())
            Fail(905, "missing keyword");
        return statements;
    }

    const SqlSyntax& s_;
    const RewriteContext& c_;
    std::map<std::size_t, std::string> replace_; // tokens written otherwise
    std::set<std::size_t> drop_;                 // tokens left out
    std::map<std::size_t, std::string> prefix_;  // text before a token
    std::map<std::size_t, std::string> suffix_;  // text after a token
    bool provisional_ = false;
};

// Whether anything in the statement asks for a rewrite; cheap, on the tokens alone.
bool NeedsRewrite(const SqlSyntax& s, const StatementClass& statement, const RewriteEngine& engine) {
    if (statement.kind == StatementKind::Dml) {
        const std::size_t head = s.first({0, s.size()});
        if (s.isWord(head, "MERGE") ||
            ((engine.convertsNumbers || engine.convertsDates) && !s.isWord(head, "DELETE")))
            return true;
    } else if (statement.kind != StatementKind::Query) {
        return false;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const SqlToken& t = s.token(i);
        if (t.kind == TokenKind::Operator) {
            if (s.outerJoinMarkAt(i))
                return true;
            if (engine.convertsDates && IsComparison(s, i) &&
                (IsTextOrBound(s, s.next(i)) || (i > 0 && IsTextOrBound(s, s.previous(i)))))
                return true;
            continue;
        }
        if (t.kind != TokenKind::Identifier)
            continue;
        if (engine.convertsDates && t.isWord("BETWEEN"))
            return true;
        if (t.isWord("ROWNUM") || t.isWord("CONNECT") || t.isWord("FETCH") || t.isWord("OFFSET") ||
            t.isWord("LISTAGG") || t.isWord("TRIM"))
            return true;
        if (IsAggregateName(t.folded())) {
            const std::size_t open = s.next(i);
            if (!s.isOperator(open, "(") || s.closing(open) >= s.size())
                continue;
            for (std::size_t k = open + 1; k < s.closing(open); ++k)
                if (s.token(k).kind == TokenKind::Identifier && IsAggregateName(s.token(k).folded()) &&
                    s.isOperator(s.next(k), "("))
                    return true;
        }
    }
    return false;
}

} // namespace

std::optional<Rewrite> RewriteOracle(std::string_view text, const RewriteContext& context) {
    const SqlSyntax syntax(text);
    const StatementClass statement = ClassifyStatement(syntax.tokens());
    if (!NeedsRewrite(syntax, statement, context.engine))
        return std::nullopt;
    return Rewriter(syntax, context).run(statement);
}

} // namespace vorta::db
