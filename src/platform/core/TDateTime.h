#pragma once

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

// Throws std::invalid_argument on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(const DateParts& date, const TimeParts& time);
DateParts DecodeDate(TDateTime dt);
TimeParts DecodeTime(TDateTime dt);

// Local clock.
TDateTime Now();
TDateTime Date();

} // namespace vorta::core
