#pragma once

// The rewrites of a statement in Oracle's dialect that need its clause structure, done before the
// translation proper, into Oracle text that a driver's translator then takes like any other:
//   - values written into NUMBER and DATE columns are converted as Oracle converts them (text read under the
//     session's NLS settings, NUMBER(p,s) rounded to its scale as a decimal, ORA-01438 past its precision),
//     as far as the engine asks for it;
//   - (+) outer joins become LEFT JOINs; ROWNUM limits and OFFSET / FETCH FIRST become LIMIT, ROWNUM in a
//     select list a row number; CONNECT BY becomes a recursive query; nested aggregates (MAX(SUM(x))) a
//     query over the grouped one; LISTAGG ... WITHIN GROUP and TRIM(LEADING | TRAILING | BOTH ... FROM ...)
//     calls of functions the engine has; MERGE one UPDATE and one INSERT (and a DELETE for its DELETE WHERE).
// Constructs that cannot be rewritten fail with ORA-03001 naming them, or with the code Oracle gives.

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementClass.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

struct TableColumn {
    std::string name;         // upper case, as declared
    std::string declaredType; // "NUMBER(10,2)", "DATE", "VARCHAR2(40)"...
};

// The columns of a table written as `parts` (folded: {"VORTA", "CLAUSULA_IN"}, {"T"}); nullopt when there is
// no such table.
using ColumnsOfTable =
    std::function<std::optional<std::vector<TableColumn>>(const std::vector<std::string>&)>;

// What the engine the rewritten text is for has, where engines differ.
struct RewriteEngine {
    // Values written into NUMBER columns go through ORA_NUMBER_COLUMN(value, precision, scale), those written
    // into DATE columns through ORA_DATE_COLUMN(value).
    bool convertsNumbers = true;
    bool convertsDates = true;
    // The pseudocolumn that tells a table's rows apart.
    std::string_view rowId = "ROWID";
    // A LIMIT that keeps every row; ORA_ROWNUM_LIMIT takes and gives it for "all of them".
    std::string_view allRows = "-1";
    // LISTAGG as the engine's own STRING_AGG(TO_CHAR(value), delimiter ORDER BY keys), rather than
    // ORA_LISTAGG(value, delimiter, flags, keys...).
    bool stringAgg = false;
    // The recursive query of CONNECT BY orders its work queue (depth first, siblings in order); otherwise its
    // rows carry their place in the tree's order and are sorted by it.
    bool orderedRecursion = true;
};

struct RewriteContext {
    ColumnsOfTable columnsOf; // may be empty
    RewriteEngine engine;
};

struct Rewrite {
    // The statements that do the work of the one given, in order (several for MERGE).
    std::vector<std::string> statements;
    // The rewrite looked for a table that does not exist (yet): it must be made again next time.
    bool provisional = false;
};

// nullopt when the statement needs none of the rewrites above (most statements). Throws DatabaseError.
std::optional<Rewrite> RewriteOracle(std::string_view text, const RewriteContext& context);

// A driver's translation of the statement `oracleText`, made by translate(text, parameterNames), which
// numbers the parameters of `text` from those given on. A statement that needs no rewrite is translated as it
// is. One that does: the statement as written gives its class, verb (DML: MERGE...) and parameters; the
// statements it was rewritten into give the steps, each translated with the parameters numbered as written,
// and absorb(result, part) takes what else a part's translation tells.
template <typename Translation, typename Translate, typename Absorb>
Translation TranslateRewritten(std::string_view oracleText, const RewriteContext& context,
                               Translate translate, Absorb absorb) {
    const auto rewrite = RewriteOracle(oracleText, context);
    if (!rewrite)
        return translate(oracleText, {});
    Translation result;
    result.kind = ClassifyStatement(oracleText).kind;
    result.parameterNames = ParameterNames(oracleText);
    for (const std::string& text : rewrite->statements) {
        Translation part = translate(text, result.parameterNames);
        if (part.parameterNames.size() != result.parameterNames.size())
            throw DatabaseError("ORA-00600: internal error code, arguments: [rewrite], [" + text + "]", 600);
        absorb(result, part);
        result.steps.insert(result.steps.end(), part.steps.begin(), part.steps.end());
    }
    if (result.kind == StatementKind::Dml)
        for (const auto& t : TokenizeSqlPrefix(oracleText, 1))
            if (!t.isTrivia())
                result.verb = t.folded();
    result.countsAllSteps = rewrite->statements.size() > 1;
    result.provisional = rewrite->provisional;
    return result;
}

} // namespace vorta::db
