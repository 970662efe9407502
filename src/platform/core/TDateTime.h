#pragma once

#include <cstdint>
#include <string>

namespace vorta::core {

// A point in time as the suite keeps it: days since 30 December 1899, the fraction being the time of day.
// 1.0 is 31/12/1899 00:00, 0.5 is noon of 30/12/1899; negative values reach back before 1899.
struct TDateTime {
    double value = 0.0;

    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : value(days) {}

    friend constexpr auto operator<=>(TDateTime, TDateTime) = default;
};

struct DateParts {
    int year = 1899, month = 12, day = 30;
};

struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

inline constexpr std::int64_t MSecsPerDay = 86'400'000;

// Years 1 to 9999 are valid. Throws std::invalid_argument on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
// Before 1899 the time of day still counts forward from midnight: 29/12/1899 06:00 is -1.25.
TDateTime EncodeDateTime(const DateParts& date, const TimeParts& time);
// A value is read to the nearest millisecond, so 23:59:59.9996 belongs to the next day.
// Throws std::invalid_argument for a value outside the years 1 to 9999.
DateParts DecodeDate(TDateTime dt);
TimeParts DecodeTime(TDateTime dt);

// The same checks without throwing; `out` is left untouched on failure.
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& out);

// The date alone (midnight) and the time of day alone (a value in [0, 1)).
TDateTime DateOf(TDateTime dt);
TDateTime TimeOf(TDateTime dt);
// 1 is Sunday, 7 is Saturday.
int DayOfWeek(TDateTime dt);

// Local clock.
TDateTime Now();
TDateTime Date();

} // namespace vorta::core
