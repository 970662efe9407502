// Date arithmetic on REAL days since 1899-12-30: ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, ORA_SYSDATE and the
// date side of TRUNC and ROUND.
#include "platform/core/TDateTime.h"
#include "platform/core/Text.h"
#include "platform/db/sqlite/functions/DateFormat.h"

#include <string>

namespace vorta::db::sqlite::ora {

namespace {

constexpr int kMillisecondsPerHour = 3'600'000;
constexpr int kMillisecondsPerMinute = 60'000;
constexpr int kMillisecondsPerDay = 86'400'000;

enum class Unit { Century, Year, Quarter, Month, WeekOfYear, IsoWeek, WeekOfMonth, Day, Week, Hour, Minute };

Unit UnitNamed(std::string_view name) {
    std::string key = core::UpperCase(name);
    std::erase(key, ' ');
    struct Entry {
        std::string_view name;
        Unit unit;
    };
    static constexpr Entry kUnits[] = {
        {"CC", Unit::Century},    {"SCC", Unit::Century}, {"SYYYY", Unit::Year},    {"YYYY", Unit::Year},
        {"YEAR", Unit::Year},     {"SYEAR", Unit::Year},  {"YYY", Unit::Year},      {"YY", Unit::Year},
        {"Y", Unit::Year},        {"Q", Unit::Quarter},   {"MONTH", Unit::Month},   {"MON", Unit::Month},
        {"MM", Unit::Month},      {"RM", Unit::Month},    {"WW", Unit::WeekOfYear}, {"IW", Unit::IsoWeek},
        {"W", Unit::WeekOfMonth}, {"DDD", Unit::Day},     {"DD", Unit::Day},        {"J", Unit::Day},
        {"DAY", Unit::Week},      {"DY", Unit::Week},     {"D", Unit::Week},        {"HH", Unit::Hour},
        {"HH12", Unit::Hour},     {"HH24", Unit::Hour},   {"MI", Unit::Minute},
    };
    for (const auto& entry : kUnits) {
        if (entry.name == key) {
            return entry.unit;
        }
    }
    throw OracleError("ORA-01821: date format not recognized");
}

long long FirstOfMonth(const CivilTime& t) {
    return t.serial - (t.day - 1);
}

double StartOfMonth(int year, int month) {
    if (month > 12) {
        ++year;
        month -= 12;
    }
    return JoinDate(year, month, 1);
}

double Truncate(const CivilTime& t, Unit unit) {
    switch (unit) {
    case Unit::Century:
        return JoinDate((t.year - 1) / 100 * 100 + 1, 1, 1);
    case Unit::Year:
        return JoinDate(t.year, 1, 1);
    case Unit::Quarter:
        return JoinDate(t.year, (t.month - 1) / 3 * 3 + 1, 1);
    case Unit::Month:
        return JoinDate(t.year, t.month, 1);
    case Unit::WeekOfYear: {
        const auto firstOfYear = static_cast<long long>(JoinDate(t.year, 1, 1));
        return JoinDate(t.serial - (t.serial - firstOfYear) % 7, 0);
    }
    case Unit::IsoWeek:
        return JoinDate(t.serial - (DayOfWeek(t.serial) + 5) % 7, 0);
    case Unit::WeekOfMonth:
        return JoinDate(t.serial - (t.serial - FirstOfMonth(t)) % 7, 0);
    case Unit::Day:
        return JoinDate(t.serial, 0);
    case Unit::Week:
        return JoinDate(t.serial - (DayOfWeek(t.serial) - 1), 0);
    case Unit::Hour:
        return JoinDate(t.serial, t.millisecond / kMillisecondsPerHour * kMillisecondsPerHour);
    case Unit::Minute:
        return JoinDate(t.serial, t.millisecond / kMillisecondsPerMinute * kMillisecondsPerMinute);
    }
    return 0.0;
}

// Rounds the time of day up at `half` milliseconds into a `step`, carrying into the next day.
double RoundTime(const CivilTime& t, int step) {
    const int rounded = (t.millisecond + step / 2) / step * step;
    return rounded >= kMillisecondsPerDay ? JoinDate(t.serial + 1, 0) : JoinDate(t.serial, rounded);
}

} // namespace

double TruncateDate(double days, std::string_view unit) {
    return Truncate(SplitDate(days), UnitNamed(unit));
}

double RoundDate(double days, std::string_view unit) {
    const CivilTime t = SplitDate(days);
    const Unit u = UnitNamed(unit);
    switch (u) {
    case Unit::Century: {
        const int first = (t.year - 1) / 100 * 100 + 1;
        return JoinDate((t.year - first) >= 50 ? first + 100 : first, 1, 1);
    }
    case Unit::Year:
        return JoinDate(t.month >= 7 ? t.year + 1 : t.year, 1, 1);
    case Unit::Quarter: {
        const int first = (t.month - 1) / 3 * 3 + 1;
        const bool later = t.month > first + 1 || (t.month == first + 1 && t.day >= 16);
        return StartOfMonth(t.year, later ? first + 3 : first);
    }
    case Unit::Month:
        return StartOfMonth(t.year, t.day >= 16 ? t.month + 1 : t.month);
    case Unit::WeekOfYear:
    case Unit::IsoWeek:
    case Unit::WeekOfMonth:
    case Unit::Week: {
        const double start = Truncate(t, u);
        return days - start >= 3.5 ? start + 7 : start;
    }
    case Unit::Day:
        return RoundTime(t, kMillisecondsPerDay);
    case Unit::Hour:
        return RoundTime(t, kMillisecondsPerHour);
    case Unit::Minute:
        return RoundTime(t, kMillisecondsPerMinute);
    }
    return days;
}

CivilTime Now() {
    return SplitDate(core::Now().value);
}

double DateArgument(const Args& args, int i) {
    if (args.IsText(i)) {
        const Session& session = args.session();
        return ParseDate(args.Text(i), ParseDateFormat(session.dateFormat), session.language, Now());
    }
    return args.Double(i);
}

namespace {

bool NullResult(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return true;
    }
    return false;
}

[[noreturn]] void YearOutOfRange() {
    throw OracleError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
}

// ADD_MONTHS(d, n): the same day n months on; the last day of a month, or a day the target month lacks, gives
// the last day of the target month. The time of day stays.
void AddMonths(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const CivilTime t = SplitDate(DateArgument(args, 0));
    const long long months = static_cast<long long>(t.year) * 12 + (t.month - 1) + args.Integer(1);
    if (months < 12 || months >= 120'000) {
        YearOutOfRange();
    }
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    int day = t.day;
    if (day == DaysInMonth(t.year, t.month) || day > DaysInMonth(year, month)) {
        day = DaysInMonth(year, month);
    }
    ResultDate(args.context(), JoinDate(year, month, day, t.millisecond));
}

void LastDay(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const CivilTime t = SplitDate(DateArgument(args, 0));
    ResultDate(args.context(), JoinDate(t.year, t.month, DaysInMonth(t.year, t.month), t.millisecond));
}

// MONTHS_BETWEEN(a, b): whole when both fall on the same day of the month or both on a last day; otherwise
// the rest counts in 31-day months, time of day included.
void MonthsBetween(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const CivilTime a = SplitDate(DateArgument(args, 0));
    const CivilTime b = SplitDate(DateArgument(args, 1));
    const double whole = (a.year - b.year) * 12.0 + (a.month - b.month);
    const bool bothLast = a.day == DaysInMonth(a.year, a.month) && b.day == DaysInMonth(b.year, b.month);
    if (a.day == b.day || bothLast) {
        ResultNumber(args.context(), whole);
        return;
    }
    const double rest =
        (a.day - b.day + static_cast<double>(a.millisecond - b.millisecond) / kMillisecondsPerDay) / 31.0;
    ResultNumber(args.context(), whole + rest);
}

// ORA_SYSDATE(): the local clock to the second, as the server's SYSDATE.
void SysDate(Args& args) {
    const CivilTime t = Now();
    ResultDate(args.context(), JoinDate(t.serial, t.millisecond / 1000 * 1000));
}

constexpr FunctionDef kFunctions[] = {
    {"ADD_MONTHS", 2, 2, AddMonths},
    {"LAST_DAY", 1, 1, LastDay},
    {"MONTHS_BETWEEN", 2, 2, MonthsBetween},
    {"ORA_SYSDATE", 0, 0, SysDate, Purity::Volatile},
};

} // namespace

std::span<const FunctionDef> DateFunctions() {
    return kFunctions;
}

} // namespace vorta::db::sqlite::ora
