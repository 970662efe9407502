// NVL, NVL2, DECODE, GREATEST, LEAST: the server's NULL rules and its comparison by the type of one argument.
#include "platform/db/sqlite/functions/FunctionSupport.h"

namespace vorta::db::sqlite::ora {

namespace {

// The argument unchanged (a date keeps its tag), or NULL for ''.
void ResultArgument(Args& args, int i) {
    if (args.IsNull(i)) {
        sqlite3_result_null(args.context());
    } else {
        ResultValue(args.context(), args.value(i));
    }
}

int CompareNumbers(const Args& args, int a, int b) {
    if (sqlite3_value_type(args.value(a)) == SQLITE_INTEGER &&
        sqlite3_value_type(args.value(b)) == SQLITE_INTEGER) {
        const long long x = sqlite3_value_int64(args.value(a));
        const long long y = sqlite3_value_int64(args.value(b));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = args.Double(a);
    const double y = args.Double(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareTexts(const Args& args, int a, int b) {
    const int order = args.Text(a).compare(args.Text(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// NVL(a, b): b when a is NULL.
void Nvl(Args& args) {
    ResultArgument(args, args.IsNull(0) ? 1 : 0);
}

// NVL2(a, b, c): b when a is not NULL, else c.
void Nvl2(Args& args) {
    ResultArgument(args, args.IsNull(0) ? 2 : 1);
}

// DECODE(expr, search1, result1, ..., [default]): NULL matches NULL; the first search decides whether the
// comparison is numeric or textual.
void Decode(Args& args) {
    const bool numeric = args.IsNumeric(1);
    for (int i = 1; i + 1 < args.size(); i += 2) {
        bool equal = false;
        if (args.IsNull(0) || args.IsNull(i)) {
            equal = args.IsNull(0) && args.IsNull(i);
        } else {
            equal = (numeric ? CompareNumbers(args, 0, i) : CompareTexts(args, 0, i)) == 0;
        }
        if (equal) {
            ResultArgument(args, i + 1);
            return;
        }
    }
    if (args.size() % 2 == 0) {
        ResultArgument(args, args.size() - 1);
    } else {
        sqlite3_result_null(args.context());
    }
}

// GREATEST / LEAST: NULL when any argument is; the first argument decides numeric or text comparison, and a
// date as first argument makes the result a date.
void Extreme(Args& args, int wanted) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return;
    }
    const bool numeric = args.IsNumeric(0);
    int best = 0;
    for (int i = 1; i < args.size(); ++i) {
        const int order = numeric ? CompareNumbers(args, i, best) : CompareTexts(args, i, best);
        if (order == wanted) {
            best = i;
        }
    }
    if (!numeric) {
        ResultText(args.context(), args.Text(best));
    } else if (args.IsDate(0)) {
        ResultDate(args.context(), args.Double(best));
    } else if (args.IsNumeric(best)) {
        ResultValue(args.context(), args.value(best));
    } else {
        ResultNumber(args.context(), args.Number(best));
    }
}

void Greatest(Args& args) {
    Extreme(args, 1);
}
void Least(Args& args) {
    Extreme(args, -1);
}

constexpr FunctionDef kFunctions[] = {
    {"NVL", 2, 2, Nvl},      {"NVL2", 3, 3, Nvl2}, {"DECODE", 3, -1, Decode}, {"GREATEST", 1, -1, Greatest},
    {"LEAST", 1, -1, Least},
};

} // namespace

std::span<const FunctionDef> NullFunctions() {
    return kFunctions;
}

} // namespace vorta::db::sqlite::ora
