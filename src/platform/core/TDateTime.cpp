#include "platform/core/TDateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace vorta::core {

namespace {

using namespace std::chrono;

constexpr sys_days Epoch = year{1899} / December / 30;
constexpr std::int64_t MinDay = -693'593;  // 01/01/0001
constexpr std::int64_t MaxDay = 2'958'465; // 31/12/9999

// A value split into whole days and milliseconds of the day, rounded to the millisecond first so that
// the carry of 23:59:59.9996 reaches the date. The time of day is counted forward also for negative days.
struct Stamp {
    std::int64_t day;
    std::int64_t msOfDay;
};

Stamp split(TDateTime dt) {
    const double total = std::nearbyint(dt.value * static_cast<double>(MSecsPerDay));
    if (!std::isfinite(total) || total < static_cast<double>((MinDay - 1) * MSecsPerDay) ||
        total > static_cast<double>((MaxDay + 1) * MSecsPerDay)) {
        throw std::invalid_argument("Invalid argument to date decode");
    }
    const auto ms = static_cast<std::int64_t>(total);
    const Stamp stamp{ms / MSecsPerDay, (ms < 0 ? -ms : ms) % MSecsPerDay};
    if (stamp.day < MinDay || stamp.day > MaxDay) {
        throw std::invalid_argument("Invalid argument to date decode");
    }
    return stamp;
}

} // namespace

bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) {
        return false;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) {
        return false;
    }
    out = TDateTime(static_cast<double>((sys_days{ymd} - Epoch).count()));
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return false;
    }
    const std::int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    out = TDateTime(static_cast<double>(ms) / static_cast<double>(MSecsPerDay));
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result)) {
        throw std::invalid_argument("Invalid argument to date encode");
    }
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, millisecond, result)) {
        throw std::invalid_argument("Invalid argument to time encode");
    }
    return result;
}

TDateTime EncodeDateTime(const DateParts& date, const TimeParts& time) {
    const double d = EncodeDate(date.year, date.month, date.day).value;
    const double t = EncodeTime(time.hour, time.minute, time.second, time.millisecond).value;
    return TDateTime(d < 0 ? d - t : d + t);
}

DateParts DecodeDate(TDateTime dt) {
    const year_month_day ymd{Epoch + days{split(dt).day}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TimeParts DecodeTime(TDateTime dt) {
    std::int64_t ms = split(dt).msOfDay;
    TimeParts parts;
    parts.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    parts.second = static_cast<int>(ms % 60);
    ms /= 60;
    parts.minute = static_cast<int>(ms % 60);
    parts.hour = static_cast<int>(ms / 60);
    return parts;
}

TDateTime DateOf(TDateTime dt) {
    return TDateTime(static_cast<double>(split(dt).day));
}

TDateTime TimeOf(TDateTime dt) {
    return TDateTime(static_cast<double>(split(dt).msOfDay) / static_cast<double>(MSecsPerDay));
}

int DayOfWeek(TDateTime dt) {
    // 30/12/1899 was a Saturday.
    const std::int64_t day = split(dt).day;
    return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

TDateTime Now() {
    const auto now = system_clock::now();
    const auto seconds = floor<std::chrono::seconds>(now);
    const std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now - seconds).count();
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                          {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)});
}

TDateTime Date() {
    return DateOf(Now());
}

} // namespace vorta::core
