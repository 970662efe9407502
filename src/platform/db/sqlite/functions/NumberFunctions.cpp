// Numeric functions, and TRUNC / ROUND, which serve numbers and dates alike.
#include "platform/db/sqlite/functions/DateFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorta::db::sqlite::ora {

namespace {

// Places beyond this make no difference to a double.
constexpr long long kMaxPlaces = 400;

bool NullResult(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return true;
    }
    return false;
}

// A double result trimmed to 15 significant digits, the precision a double carries, so that POWER(1.1, 2) is
// 1.21 as on the server and not 1.2100000000000002.
double Significant(double value) {
    if (!std::isfinite(value) || value == 0.0) {
        return value;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return std::strtod(buffer, nullptr);
}

// TRUNC(d[, unit]) and ROUND(d[, unit]) work on dates when the argument is a tagged date or the second
// argument is text; TRUNC(n[, places]) and ROUND(n[, places]) otherwise.
bool DateMode(const Args& args) {
    return args.IsDate(0) || (args.size() == 2 && args.IsText(1));
}

template <bool Round> void TruncOrRound(Args& args) {
    if (NullResult(args)) {
        return;
    }
    if (DateMode(args)) {
        const double days = DateArgument(args, 0);
        const std::string unit = args.size() == 2 ? args.Text(1) : std::string("DD");
        ResultDate(args.context(), Round ? RoundDate(days, unit) : TruncateDate(days, unit));
        return;
    }
    const long long places = args.size() == 2 ? std::clamp(args.Integer(1), -kMaxPlaces, kMaxPlaces) : 0;
    const Decimal number = args.Number(0);
    ResultNumber(args.context(), Round ? number.Rounded(static_cast<int>(places))
                                       : number.Truncated(static_cast<int>(places)));
}

void Abs(Args& args) {
    if (NullResult(args)) {
        return;
    }
    Decimal number = args.Number(0);
    number.negative = false;
    ResultNumber(args.context(), number);
}

void Sign(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const Decimal number = args.Number(0);
    sqlite3_result_int(args.context(), number.IsZero() ? 0 : (number.negative ? -1 : 1));
}

void Floor(Args& args) {
    if (NullResult(args)) {
        return;
    }
    if (sqlite3_value_type(args.value(0)) == SQLITE_INTEGER) {
        sqlite3_result_int64(args.context(), sqlite3_value_int64(args.value(0)));
        return;
    }
    ResultNumber(args.context(), std::floor(args.Double(0)));
}

void Ceil(Args& args) {
    if (NullResult(args)) {
        return;
    }
    if (sqlite3_value_type(args.value(0)) == SQLITE_INTEGER) {
        sqlite3_result_int64(args.context(), sqlite3_value_int64(args.value(0)));
        return;
    }
    ResultNumber(args.context(), std::ceil(args.Double(0)));
}

// MOD(m, n) = m - n * TRUNC(m / n): the sign of m, and m itself when n is 0.
void Mod(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const Decimal m = args.Number(0);
    const Decimal n = args.Number(1);
    if (n.IsZero()) {
        ResultNumber(args.context(), m);
        return;
    }
    // Exact on the decimal digits whenever both fit a long long at a common scale.
    const int scale = std::max(m.Scale(), n.Scale());
    const auto a = m.Shifted(scale).ToInteger();
    const auto b = n.Shifted(scale).ToInteger();
    if (a && b) {
        ResultNumber(args.context(), Decimal::FromInteger(*b == -1 ? 0 : *a % *b).Shifted(-scale));
        return;
    }
    ResultNumber(args.context(), Significant(std::fmod(m.ToDouble(), n.ToDouble())));
}

void Power(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const double base = args.Double(0);
    const double result = std::pow(base, args.Double(1));
    if (std::isnan(result)) {
        ThrowArgumentOutOfRange(args.Text(0));
    }
    if (std::isinf(result)) {
        throw OracleError(base == 0.0 ? "ORA-01476: divisor is equal to zero"
                                      : "ORA-01426: numeric overflow");
    }
    ResultNumber(args.context(), Significant(result));
}

// ORA_DIVISOR(n): the right side of every division, n itself unless it is zero (ORA-01476, where SQLite
// would give NULL); text is read as a number first.
void Divisor(Args& args) {
    if (NullResult(args)) {
        return;
    }
    if (args.IsText(0)) {
        const Decimal divisor = args.Number(0);
        if (divisor.IsZero()) {
            throw OracleError("ORA-01476: divisor is equal to zero");
        }
        ResultNumber(args.context(), divisor);
        return;
    }
    if (args.Double(0) == 0.0) {
        throw OracleError("ORA-01476: divisor is equal to zero");
    }
    ResultValue(args.context(), args.value(0));
}

constexpr FunctionDef kFunctions[] = {
    {"ORA_DIVISOR", 1, 1, Divisor},
    {"TRUNC", 1, 2, TruncOrRound<false>},
    {"ROUND", 1, 2, TruncOrRound<true>},
    {"ABS", 1, 1, Abs},
    {"SIGN", 1, 1, Sign},
    {"FLOOR", 1, 1, Floor},
    {"CEIL", 1, 1, Ceil},
    {"MOD", 2, 2, Mod},
    {"POWER", 2, 2, Power},
};

} // namespace

std::span<const FunctionDef> NumberFunctions() {
    return kFunctions;
}

} // namespace vorta::db::sqlite::ora
