#pragma once

#include "platform/db/sqlite/functions/FunctionSupport.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db::sqlite::ora {

enum class DateField {
    Literal,
    FillMode,
    ExactMode,
    Year4,
    Year3,
    Year2,
    Year1,
    YearWithComma,
    RoundYear4,
    RoundYear2,
    Month,
    MonthAbbreviation,
    MonthName,
    RomanMonth,
    Quarter,
    Day,
    DayOfWeek,
    DayAbbreviation,
    DayName,
    DayOfYear,
    Julian,
    Hour12,
    Hour24,
    Minute,
    Second,
    SecondOfDay,
    Meridian,
    MeridianWithDots,
    IsoYear4,
    IsoYear3,
    IsoYear2,
    IsoYear1,
    IsoWeek,
    WeekOfYear,
    WeekOfMonth,
    Century,
};

enum class LetterCase { Upper, Capital, Lower };

// What follows a number element: TH its ordinal ending (3rd), SP the number spelled (THREE), both the ordinal
// spelled (THIRD).
enum class NumberSuffix { None, Ordinal, Spelled, SpelledOrdinal };

struct DateElement {
    DateField field = DateField::Literal;
    LetterCase letters = LetterCase::Upper;
    std::string literal; // Literal: the text to write or match
    bool quoted = false; // Literal: came from "double quotes"
    NumberSuffix suffix = NumberSuffix::None;
    LetterCase suffixLetters = LetterCase::Upper; // of TH: 3rd or 3RD
};

using DateFormat = std::vector<DateElement>;

// nullopt when the text is no date format model.
std::optional<DateFormat> TryParseDateFormat(std::string_view model);
// Raises "ORA-01821: date format not recognized".
DateFormat ParseDateFormat(std::string_view model);
bool HasDateElements(const DateFormat& format);

// A date value broken into its calendar parts; `serial` is the whole day, `millisecond` the time of day.
struct CivilTime {
    long long serial = 0;
    int year = 1899, month = 12, day = 30;
    int millisecond = 0;

    int Hour() const { return millisecond / 3'600'000; }
    int Minute() const { return millisecond / 60'000 % 60; }
    int Second() const { return millisecond / 1000 % 60; }
};

CivilTime SplitDate(double days);
double JoinDate(int year, int month, int day, int millisecond = 0);
double JoinDate(long long serial, int millisecond);
int DaysInMonth(int year, int month);
// 1 = Sunday ... 7 = Saturday
int DayOfWeek(long long serial);

std::string FormatDate(double days, const DateFormat& format, DateLanguage language);
// TO_DATE. Fields the text lacks come from `today` (year, month) or default to the first day and midnight.
double ParseDate(std::string_view text, const DateFormat& format, DateLanguage language,
                 const CivilTime& today);

// TRUNC and ROUND of a date to a unit: 'YYYY', 'Q', 'MM', 'WW', 'IW', 'W', 'DD', 'DAY', 'HH', 'MI', 'CC' and
// their synonyms; raise ORA-01821 for another text.
double TruncateDate(double days, std::string_view unit);
double RoundDate(double days, std::string_view unit);

// Today's date and time on the local clock.
CivilTime Now();
// The argument as a date: numbers are days, text is read with NLS_DATE_FORMAT.
double DateArgument(const Args& args, int i);

} // namespace vorta::db::sqlite::ora
