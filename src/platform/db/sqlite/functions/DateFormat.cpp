/*
 * Converts between day-count doubles and text under a date format model. TryParseDateFormat and
 * ParseDateFormat split a model string into elements: keywords with their letter case and TH/SP
 * suffix, unquoted punctuation runs, and quoted literals. FormatDate renders a day count through
 * those elements, and ParseDate feeds text through a one-shot DateReader that fills optional
 * fields and combines them with defaults. A date's whole part counts days from day 0 (30/12/1899)
 * and its fraction is the time of day. SplitDate and JoinDate convert between that form and civil
 * parts, keeping the time as a positive fraction on negative days.
 */
#include "platform/db/sqlite/functions/DateFormat.h"

#include "platform/core/TDateTime.h"
#include "platform/core/Text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <set>

namespace vorta::db::sqlite::ora {

namespace {

// 24 * 60 * 60 * 1000; scales the day fraction to whole milliseconds in SplitDate and back in
// JoinDate.
constexpr long long kMillisecondsPerDay = 86'400'000;
// Julian day number of 30/12/1899, day 0 of our dates.
constexpr long long kJulianOfDayZero = 2'415'019;
// 01/01/0001 and 31/12/9999, the range of our dates.
constexpr double kFirstDay = -693'593;
// SplitDate accepts values below kLastDay + 1, so any time of day on 31/12/9999 is still in range.
constexpr double kLastDay = 2'958'465;

// One entry of the keyword table; TryParseDateFormat takes the first entry whose text
// core::StartsText finds at the current model position.
struct Keyword {
    std::string_view text;
    DateField field;
};

// Longest first, so that MONTH wins over MON and HH24 over HH.
constexpr Keyword kKeywords[] = {
    {"SSSSS", DateField::SecondOfDay},
    {"IYYY", DateField::IsoYear4},
    {"Y,YYY", DateField::YearWithComma},
    {"MONTH", DateField::MonthName},
    {"A.M.", DateField::MeridianWithDots},
    {"P.M.", DateField::MeridianWithDots},
    {"YYYY", DateField::Year4},
    {"RRRR", DateField::RoundYear4},
    {"HH24", DateField::Hour24},
    {"HH12", DateField::Hour12},
    {"YYY", DateField::Year3},
    {"IYY", DateField::IsoYear3},
    {"SCC", DateField::Century},
    {"MON", DateField::MonthAbbreviation},
    {"DDD", DateField::DayOfYear},
    {"DAY", DateField::DayName},
    {"YY", DateField::Year2},
    {"IY", DateField::IsoYear2},
    {"IW", DateField::IsoWeek},
    {"WW", DateField::WeekOfYear},
    {"CC", DateField::Century},
    {"RR", DateField::RoundYear2},
    {"MM", DateField::Month},
    {"MI", DateField::Minute},
    {"RM", DateField::RomanMonth},
    {"DD", DateField::Day},
    {"DY", DateField::DayAbbreviation},
    {"HH", DateField::Hour12},
    {"SS", DateField::Second},
    {"AM", DateField::Meridian},
    {"PM", DateField::Meridian},
    {"FM", DateField::FillMode},
    {"FX", DateField::ExactMode},
    {"Y", DateField::Year1},
    {"D", DateField::DayOfWeek},
    {"J", DateField::Julian},
    {"Q", DateField::Quarter},
    {"I", DateField::IsoYear1},
    {"W", DateField::WeekOfMonth},
};

// Longest first.
constexpr std::pair<std::string_view, NumberSuffix> kSuffixes[] = {
    {"SPTH", NumberSuffix::SpelledOrdinal},
    {"THSP", NumberSuffix::SpelledOrdinal},
    {"SP", NumberSuffix::Spelled},
    {"TH", NumberSuffix::Ordinal},
};

// Upper-case names per language; FormatDate indexes months by month - 1 and days by weekday - 1,
// and DateReader matches input against the same arrays.
struct LanguageNames {
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 12> monthAbbreviations;
    std::array<std::string_view, 7> days; // Sunday first
    std::array<std::string_view, 7> dayAbbreviations;
};

// Used for every language other than BrazilianPortuguese (see NamesOf).
constexpr LanguageNames kAmerican{
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER",
     "NOVEMBER", "DECEMBER"},
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
};

// Some names hold non-ASCII letters (Ç, Á), which is why widths are counted with CharacterCount
// and input is compared as code points rather than bytes.
constexpr LanguageNames kBrazilianPortuguese{
    {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO",
     "NOVEMBRO", "DEZEMBRO"},
    {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA", "SÁBADO"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
};

// Indexed by month - 1; reading goes through TakeName, whose longest-match rule makes VIII read as
// month 8 rather than V followed by III.
constexpr std::array<std::string_view, 12> kRomanMonths{"I",   "II",   "III", "IV", "V",  "VI",
                                                        "VII", "VIII", "IX",  "X",  "XI", "XII"};

const LanguageNames& NamesOf(DateLanguage language) {
    return language == DateLanguage::BrazilianPortuguese ? kBrazilianPortuguese : kAmerican;
}

// Never returns, so callers may use it as the last statement of a branch with nothing after it.
[[noreturn]] void Fail(const char* message) {
    throw OracleError(message);
}

// The cast to unsigned char keeps std::isalnum defined for bytes above 127, such as those of
// multi-byte UTF-8 letters in the model.
bool IsAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Derives the case from the first two letters as written, skipping dots and other non-letters:
// "mon" and "a.m." give Lower, "Mon" gives Capital, and "MON" gives Upper. A single-letter element
// such as "D" has no second letter and gives Upper, and so does text with no letter at all.
LetterCase CaseOf(std::string_view element) {
    char first = 0;
    char second = 0;
    for (const char c : element) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
            continue;
        }
        if (first == 0) {
            first = c;
        } else {
            second = c;
            break;
        }
    }
    if (std::islower(static_cast<unsigned char>(first)) != 0) {
        return LetterCase::Lower;
    }
    return second != 0 && std::islower(static_cast<unsigned char>(second)) != 0 ? LetterCase::Capital
                                                                                : LetterCase::Upper;
}

// Expects upper-case input. Lower lowers every code point, and Capital lowers all but the first.
// Working on code points keeps UTF-8 letters whole, so "MARÇO" becomes "Março", and
// "SEGUNDA-FEIRA" becomes "Segunda-feira" because only the very first letter stays upper.
std::string ApplyCase(std::string_view upper, LetterCase letters) {
    if (letters == LetterCase::Upper) {
        return std::string(upper);
    }
    std::u32string text = ToCodePoints(upper);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (letters == LetterCase::Lower || i > 0) {
            text[i] = ToLower(text[i]);
        }
    }
    return ToUtf8(text);
}

// Counts code points, not bytes, so a two-byte letter such as Ç counts once when padding names.
std::size_t CharacterCount(std::string_view text) {
    return ToCodePoints(text).size();
}

// Width that MONTH and DAY names are padded to; the American names give 9 for both (SEPTEMBER,
// WEDNESDAY).
template <std::size_t N> std::size_t LongestName(const std::array<std::string_view, N>& names) {
    std::size_t longest = 0;
    for (const auto name : names) {
        longest = std::max(longest, CharacterCount(name));
    }
    return longest;
}

// Appends blanks up to width characters unless fill (FM) is on; text already at least width long
// is returned as is. Example: "MAY" at width 9 gains six blanks.
std::string PadName(std::string text, std::size_t width, bool fill) {
    if (!fill) {
        const std::size_t count = CharacterCount(text);
        if (count < width) {
            text.append(width - count, ' ');
        }
    }
    return text;
}

// Left-pads with zeros to width unless fill is on, and never shortens: (7, 2, false) gives "07",
// (7, 2, true) gives "7", and (2024, 2, false) stays "2024".
std::string Digits(long long value, int width, bool fill) {
    std::string text = std::to_string(value);
    if (!fill && static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Adds the lengths of the months before t.month to t.day: 1 March 2024 is 31 + 29 + 1 = 61.
int DayOfYear(const CivilTime& t) {
    int days = t.day;
    for (int month = 1; month < t.month; ++month) {
        days += DaysInMonth(t.year, month);
    }
    return days;
}

// Groups fields that set the same part of a date. Read rejects a format in which two elements
// share a nonzero category, such as YYYY with RR or MM with MON, and HasDateElements treats any
// nonzero category as real date content. Literals, FM and FX fall to the default and give 0, so
// they may repeat.
int Category(DateField field) {
    switch (field) {
    case DateField::Year4:
    case DateField::Year3:
    case DateField::Year2:
    case DateField::Year1:
    case DateField::YearWithComma:
    case DateField::RoundYear4:
    case DateField::RoundYear2:
        return 1;
    case DateField::Month:
    case DateField::MonthAbbreviation:
    case DateField::MonthName:
    case DateField::RomanMonth:
        return 2;
    case DateField::Day:
        return 3;
    case DateField::DayOfWeek:
    case DateField::DayAbbreviation:
    case DateField::DayName:
        return 4;
    case DateField::DayOfYear:
        return 5;
    case DateField::Julian:
        return 6;
    case DateField::Hour12:
    case DateField::Hour24:
        return 7;
    case DateField::Minute:
        return 8;
    case DateField::Second:
        return 9;
    case DateField::SecondOfDay:
        return 10;
    case DateField::Meridian:
    case DateField::MeridianWithDots:
        return 11;
    case DateField::Quarter:
        return 12;
    case DateField::IsoYear4:
    case DateField::IsoYear3:
    case DateField::IsoYear2:
    case DateField::IsoYear1:
        return 13;
    case DateField::IsoWeek:
        return 14;
    case DateField::WeekOfYear:
        return 15;
    case DateField::WeekOfMonth:
        return 16;
    case DateField::Century:
        return 17;
    default:
        return 0;
    }
}

// Numeric elements are the only ones that take TH/SP suffixes and go through NumberOfElement in
// FormatDate. ReadLiteral also asks this of the element after a literal. YearWithComma counts as
// numeric here but is formatted separately.
bool IsNumeric(DateField field) {
    switch (field) {
    case DateField::Literal:
    case DateField::FillMode:
    case DateField::ExactMode:
    case DateField::MonthAbbreviation:
    case DateField::MonthName:
    case DateField::RomanMonth:
    case DateField::DayAbbreviation:
    case DateField::DayName:
    case DateField::Meridian:
    case DateField::MeridianWithDots:
        return false;
    default:
        return true;
    }
}

// Reads the text of TO_DATE against one format, element by element.
class DateReader {
public:
    // The input is decoded to code points once, so pos_ counts characters. names_ refers to one of
    // the static tables above, so it outlives the reader. today_ supplies the default year and
    // month and the century for short years.
    DateReader(std::string_view text, DateLanguage language, const CivilTime& today)
        : text_(ToCodePoints(text)), names_(NamesOf(language)), today_(today) {}

    double Read(const DateFormat& format);

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool IsAlnumAt(std::size_t at) const { return at < text_.size() && IsAlphanumeric(text_[at]); }
    // Only spaces and tabs count as blanks here; any other character stops the skip.
    void SkipBlanks() {
        while (!AtEnd() && (text_[pos_] == U' ' || text_[pos_] == U'\t')) {
            ++pos_;
        }
    }
    int ReadNumber(int width, bool exact);
    bool TakeWord(std::string_view upperWord);
    template <std::size_t N> std::optional<int> TakeName(const std::array<std::string_view, N>& names);
    void ReadLiteral(const DateElement& element, bool exact, bool numberFollows);
    void ReadField(const DateElement& element, bool fill, bool exact);
    int FullYear(int value, int digits, DateField field) const;

    std::u32string text_;
    std::size_t pos_ = 0;
    int lastDigits_ = 0; // digits taken by the last ReadNumber
    const LanguageNames& names_;
    CivilTime today_;

    // Each field is set only when the format holds its element and the input reached it; Read
    // fills the unset ones with defaults.
    std::optional<int> year_, month_, day_, dayOfYear_, hour12_, hour24_, minute_, second_, secondOfDay_;
    std::optional<long long> julian_;
    // Set by AM/PM input; Read consults it only when HH12 was read, and absent means morning.
    std::optional<bool> afternoon_;
};

// Takes up to width digits greedily, so "202401" under YYYYMM reads 2024 and then 01. No digits at
// all fails with 01858, and in exact mode a shorter run fails with 01862. No sign is accepted, so
// results are never negative. lastDigits_ records the count for FullYear and Y,YYY.
int DateReader::ReadNumber(int width, bool exact) {
    int value = 0;
    int count = 0;
    while (count < width && !AtEnd() && text_[pos_] >= U'0' && text_[pos_] <= U'9') {
        value = value * 10 + static_cast<int>(text_[pos_] - U'0');
        ++pos_;
        ++count;
    }
    if (count == 0) {
        Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    }
    if (exact && count != width) {
        Fail("ORA-01862: the numeric value does not match the length of the format item");
    }
    lastDigits_ = count;
    return value;
}

// Compares by upper-casing each input code point, so upperWord must already be upper case. pos_
// moves only on a full match, and input shorter than the word is rejected before any comparison.
bool DateReader::TakeWord(std::string_view upperWord) {
    const std::u32string word = ToCodePoints(upperWord);
    if (text_.size() - pos_ < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ToUpper(text_[pos_ + i]) != word[i]) {
            return false;
        }
    }
    pos_ += word.size();
    return true;
}

template <std::size_t N>
std::optional<int> DateReader::TakeName(const std::array<std::string_view, N>& names) {
    // The longest name that matches, so that MARÇO is not read as MAR followed by ÇO.
    int best = -1;
    // Each candidate is tried from the same start and pos_ is rewound after it. Only a strictly
    // longer match replaces the best, so on equal lengths the earlier name wins.
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t start = pos_;
        if (TakeWord(names[i])) {
            if (pos_ - start > bestLength) {
                bestLength = pos_ - start;
                best = static_cast<int>(i);
            }
            pos_ = start;
        }
    }
    // Nothing matched and pos_ is back at its start, so the caller can try another list.
    if (best < 0) {
        return std::nullopt;
    }
    pos_ += bestLength;
    return best;
}

// Quoted text and FX demand each literal character in order, compared case-insensitively.
// Otherwise the literal is loose: punctuation and blanks are skipped, and the next input character
// is checked against what the following element needs.
void DateReader::ReadLiteral(const DateElement& element, bool exact, bool numberFollows) {
    if (element.quoted || exact) {
        const std::u32string literal = ToCodePoints(element.literal);
        for (const char32_t c : literal) {
            if (AtEnd() || ToUpper(text_[pos_]) != ToUpper(c)) {
                Fail("ORA-01861: literal does not match format string");
            }
            ++pos_;
        }
        return;
    }
    // Any run of punctuation and blanks stands for the format's punctuation, and may be left out; a letter in
    // its place is wrong unless a name or quoted text comes next (01JAN2024 for DD-MON-YYYY).
    while (!AtEnd() && !IsAlphanumeric(text_[pos_])) {
        ++pos_;
    }
    // A letter after the skipped run is accepted only when the next element is not numeric (a
    // name, AM/PM or a literal); end of input is always accepted here.
    const bool digit = !AtEnd() && text_[pos_] >= U'0' && text_[pos_] <= U'9';
    if (!AtEnd() && !digit && numberFollows) {
        Fail("ORA-01861: literal does not match format string");
    }
}

// Completes a short year from today's year. Y, YY and YYY replace its low digits: with 2024, YY 5
// gives 2005, Y 7 gives 2027 and YYY 987 gives 2987. RR and RRRR with at most two digits use a
// sliding window: with 2024, 49 gives 2049 and 50 gives 1950; with 2075, 10 gives 2110 and 80
// gives 2080. Three or more digits are kept as written.
int DateReader::FullYear(int value, int digits, DateField field) const {
    const int year = today_.year;
    switch (field) {
    case DateField::Year3:
        return year / 1000 * 1000 + value;
    case DateField::Year2:
        return year / 100 * 100 + value;
    case DateField::Year1:
        return year / 10 * 10 + value;
    case DateField::RoundYear2:
    case DateField::RoundYear4:
        if (digits <= 2) {
            const int century = year / 100 * 100;
            const bool thisHalf = year % 100 < 50;
            if (value < 50) {
                return thisHalf ? century + value : century + 100 + value;
            }
            return thisHalf ? century - 100 + value : century + value;
        }
        return value;
    default:
        return value;
    }
}

void DateReader::ReadField(const DateElement& element, bool fill, bool exact) {
    // FM inside FX turns off the exact-width check for the following elements.
    const bool fixed = exact && !fill;
    switch (element.field) {
    case DateField::Year4:
    case DateField::Year3:
    case DateField::Year2:
    case DateField::Year1:
    case DateField::RoundYear4:
    case DateField::RoundYear2: {
        // RR falls into the width-4 default and is never held to exact width, so "2024" under RR
        // takes four digits and FullYear keeps it unchanged.
        const int width = element.field == DateField::Year3   ? 3
                          : element.field == DateField::Year2 ? 2
                          : element.field == DateField::Year1 ? 1
                                                              : 4;
        const int value = ReadNumber(width, fixed && element.field != DateField::RoundYear2);
        year_ = FullYear(value, lastDigits_, element.field);
        break;
    }
    // Reads one digit, an optional comma, then up to three digits: "2,024" gives 2 * 10^3 + 24 =
    // 2024, and "2,5" gives 2 * 10 + 5 = 25. The result is not passed through FullYear.
    case DateField::YearWithComma: {
        int value = ReadNumber(1, fixed);
        if (!AtEnd() && text_[pos_] == U',') {
            ++pos_;
        }
        if (!AtEnd() && text_[pos_] >= U'0' && text_[pos_] <= U'9') {
            const int rest = ReadNumber(3, fixed);
            value = value * static_cast<int>(std::pow(10, lastDigits_)) + rest;
        }
        year_ = value;
        break;
    }
    // Only 1 to 12 is checked here; ReadField checks a day only against 31, and Read checks the
    // day against the month's real length once year and month are known.
    case DateField::Month:
        month_ = ReadNumber(2, fixed);
        if (*month_ < 1 || *month_ > 12) {
            Fail("ORA-01843: not a valid month");
        }
        break;
    // MON and MONTH both accept either form; full names are tried first and abbreviations only
    // when none fits, and the result is stored as month index + 1.
    case DateField::MonthAbbreviation:
    case DateField::MonthName: {
        auto month = TakeName(names_.months);
        if (!month) {
            month = TakeName(names_.monthAbbreviations);
        }
        if (!month) {
            Fail("ORA-01843: not a valid month");
        }
        month_ = *month + 1;
        break;
    }
    case DateField::RomanMonth: {
        const auto month = TakeName(kRomanMonths);
        if (!month) {
            Fail("ORA-01843: not a valid month");
        }
        month_ = *month + 1;
        break;
    }
    case DateField::Day:
        day_ = ReadNumber(2, fixed);
        if (*day_ < 1 || *day_ > 31) {
            Fail("ORA-01847: day of month must be between 1 and last day of month");
        }
        break;
    // The weekday is range-checked and then dropped; it plays no part in the resulting date, and
    // neither does a day name below.
    case DateField::DayOfWeek:
        if (const int weekday = ReadNumber(1, fixed); weekday < 1 || weekday > 7) {
            Fail("ORA-01846: not a valid day of the week");
        }
        break;
    case DateField::DayAbbreviation:
    case DateField::DayName:
        if (!TakeName(names_.days) && !TakeName(names_.dayAbbreviations)) {
            Fail("ORA-01846: not a valid day of the week");
        }
        break;
    // Checked in Read, because the limit of 365 or 366 depends on the year.
    case DateField::DayOfYear:
        dayOfYear_ = ReadNumber(3, fixed);
        break;
    case DateField::Julian:
        julian_ = ReadNumber(7, fixed);
        if (*julian_ < 1 || *julian_ > 5'373'484) {
            Fail("ORA-01854: julian date must be between 1 and 5373484");
        }
        break;
    case DateField::Hour12:
        hour12_ = ReadNumber(2, fixed);
        if (*hour12_ < 1 || *hour12_ > 12) {
            Fail("ORA-01849: hour must be between 1 and 12");
        }
        break;
    case DateField::Hour24:
        hour24_ = ReadNumber(2, fixed);
        // No lower bound is needed; ReadNumber cannot return a negative value.
        if (*hour24_ > 23) {
            Fail("ORA-01850: hour must be between 0 and 23");
        }
        break;
    case DateField::Minute:
        minute_ = ReadNumber(2, fixed);
        if (*minute_ > 59) {
            Fail("ORA-01851: minutes must be between 0 and 59");
        }
        break;
    case DateField::Second:
        second_ = ReadNumber(2, fixed);
        if (*second_ > 59) {
            Fail("ORA-01852: seconds must be between 0 and 59");
        }
        break;
    case DateField::SecondOfDay:
        secondOfDay_ = ReadNumber(5, fixed);
        if (*secondOfDay_ > 86'399) {
            Fail("ORA-01853: seconds in day must be between 0 and 86399");
        }
        break;
    case DateField::Meridian:
    case DateField::MeridianWithDots:
        // Either spelling is accepted whatever the format used; the dotted form is tried first so
        // its dots are consumed as part of the word.
        if (TakeWord("A.M.") || TakeWord("AM")) {
            afternoon_ = false;
        } else if (TakeWord("P.M.") || TakeWord("PM")) {
            afternoon_ = true;
        } else {
            Fail("ORA-01855: AM/A.M. or PM/P.M. required");
        }
        break;
    // Output-only fields; Fail never returns, so there is no fall-through into default.
    case DateField::Quarter:
    case DateField::IsoYear4:
    case DateField::IsoYear3:
    case DateField::IsoYear2:
    case DateField::IsoYear1:
    case DateField::IsoWeek:
    case DateField::WeekOfYear:
    case DateField::WeekOfMonth:
    case DateField::Century:
        Fail("ORA-01820: format code cannot appear in date input format");
    default:
        break;
    }
}

// The first pass checks categories over the whole format before any input is consumed. The second
// pass walks the elements: FM toggles fill, FX stays on for the rest, and blanks before an element
// are skipped unless FX is on. Input running out early leaves the rest of the format at defaults;
// leftover non-blank input fails with 01830.
double DateReader::Read(const DateFormat& format) {
    std::set<int> seen;
    for (const auto& element : format) {
        const int category = Category(element.field);
        // set::insert reports false for a category already present; for example "YYYY-RR" fails
        // here because both are category 1.
        if (category != 0 && !seen.insert(category).second) {
            Fail("ORA-01810: format code appears twice");
        }
    }
    bool fill = false;
    bool exact = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const DateElement& element = format[i];
        if (element.field == DateField::FillMode) {
            fill = !fill;
            continue;
        }
        if (element.field == DateField::ExactMode) {
            exact = true;
            continue;
        }
        if (!exact) {
            SkipBlanks();
        }
        if (AtEnd()) {
            break; // the rest of the format takes its defaults
        }
        if (element.field == DateField::Literal) {
            // The literal needs to know whether a number comes next to decide whether a letter may
            // follow it.
            ReadLiteral(element, exact, i + 1 < format.size() && IsNumeric(format[i + 1].field));
        } else {
            ReadField(element, fill, exact);
        }
    }
    SkipBlanks();
    if (!AtEnd()) {
        Fail("ORA-01830: date format picture ends before converting entire input string");
    }

    // Missing year and month come from today, the day defaults to 1, and the time to midnight.
    // Example: "13:45" under HH24:MI with today in June 2024 gives 1 June 2024 13:45.
    int year = year_.value_or(today_.year);
    int month = month_.value_or(today_.month);
    int day = day_.value_or(1);
    if (year < 1 || year > 9999) {
        Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
    // J replaces year, month and day entirely: 2415021 - 2415019 = serial 2, which is 1/1/1900.
    if (julian_) {
        const auto date = core::DecodeDate(core::TDateTime(static_cast<double>(*julian_ - kJulianOfDayZero)));
        year = date.year;
        month = date.month;
        day = date.day;
    }
    // DDD replaces month and day by subtracting month lengths. With DDD 61 in 2024: 61 > 31 leaves
    // 30 in February, 30 > 29 leaves 1 in March, giving 1 March.
    if (dayOfYear_) {
        if (*dayOfYear_ < 1 || *dayOfYear_ > (IsLeapYear(year) ? 366 : 365)) {
            Fail("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
        }
        int remaining = *dayOfYear_;
        month = 1;
        while (remaining > DaysInMonth(year, month)) {
            remaining -= DaysInMonth(year, month++);
        }
        day = remaining;
    }
    // Catches days the per-field check let through, such as 31 in April or 29 February in a
    // non-leap year.
    if (day > DaysInMonth(year, month)) {
        Fail("ORA-01839: date not valid for month specified");
    }
    int hour = 0;
    int minute = minute_.value_or(0);
    int second = second_.value_or(0);
    // HH12 wins over HH24, which wins over SSSSS. 12 AM gives hour 0, 12 PM gives 12 and 3 PM
    // gives 15. SSSSS 45296 gives 12:34:56 and replaces any MI or SS read.
    if (hour12_) {
        hour = *hour12_ % 12 + (afternoon_.value_or(false) ? 12 : 0);
    } else if (hour24_) {
        hour = *hour24_;
    } else if (secondOfDay_) {
        hour = *secondOfDay_ / 3600;
        minute = *secondOfDay_ / 60 % 60;
        second = *secondOfDay_ % 60;
    }
    // At most 86,399,000 milliseconds, which fits in int.
    return JoinDate(year, month, day, ((hour * 60 + minute) * 60 + second) * 1000);
}

} // namespace

// Scans the model left to right. Double-quoted text becomes one quoted literal with the quotes
// removed, and an unclosed quote returns nullopt. Each run of other non-alphanumeric bytes becomes
// one unquoted literal. Alphanumeric text must start with a keyword, or nullopt is returned. An
// empty model gives an empty format.
std::optional<DateFormat> TryParseDateFormat(std::string_view model) {
    DateFormat format;
    std::size_t i = 0;
    while (i < model.size()) {
        const char c = model[i];
        if (c == '"') {
            const auto close = model.find('"', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            format.push_back({DateField::Literal, LetterCase::Upper,
                              std::string(model.substr(i + 1, close - i - 1)), true});
            i = close + 1;
            continue;
        }
        if (!IsAsciiAlnum(c)) {
            // A new literal starts after a quoted one, so punctuation is never merged into quoted
            // text and keeps its looser matching in ReadLiteral.
            if (format.empty() || format.back().field != DateField::Literal || format.back().quoted) {
                format.push_back({DateField::Literal, LetterCase::Upper, {}, false});
            }
            format.back().literal += c;
            ++i;
            continue;
        }
        const Keyword* match = nullptr;
        for (const auto& keyword : kKeywords) {
            // The first hit in table order wins, and the table is longest first: "HH24MI" splits
            // into HH24 and MI, and "MONTH" is not read as MON plus TH.
            if (core::StartsText(model.substr(i), keyword.text)) {
                match = &keyword;
                break;
            }
        }
        if (match == nullptr) {
            return std::nullopt;
        }
        // Letter case comes from the keyword exactly as written in the model, for example "Month"
        // gives Capital.
        format.push_back({match->field, CaseOf(model.substr(i, match->text.size())), {}, false});
        i += match->text.size();
        if (IsNumeric(match->field)) {
            DateElement& element = format.back();
            // SPTH and THSP are tried before SP and TH so a combined suffix is taken whole. The
            // suffix's own case is kept apart from the keyword's: "DDth" is an upper-case DD with
            // a lower-case ending.
            for (const auto& [text, suffix] : kSuffixes)
                if (core::StartsText(model.substr(i), text)) {
                    element.suffix = suffix;
                    element.suffixLetters = CaseOf(model.substr(i, text.size()));
                    i += text.size();
                    break;
                }
        }
    }
    return format;
}

// Throwing form of TryParseDateFormat for callers that need a format or an error.
DateFormat ParseDateFormat(std::string_view model) {
    auto format = TryParseDateFormat(model);
    if (!format) {
        Fail("ORA-01821: date format not recognized");
    }
    return *format;
}

// False when the format holds only literals, FM and FX.
bool HasDateElements(const DateFormat& format) {
    for (const auto& element : format) {
        if (Category(element.field) != 0) {
            return true;
        }
    }
    return false;
}

// The range test is negated so that NaN, which fails every comparison, is rejected too. modf
// splits off the whole days, and the fraction's magnitude is rounded to milliseconds to match
// JoinDate's convention for negative days. A positive fraction such as 0.9999999999 rounds to a
// full day and is carried into the next serial with a millisecond value of 0.
CivilTime SplitDate(double days) {
    if (!(days >= kFirstDay && days < kLastDay + 1)) {
        Fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    }
    double whole = 0.0;
    const double fraction = std::modf(days, &whole);
    CivilTime t;
    t.serial = static_cast<long long>(whole);
    long long milliseconds = std::llround(std::fabs(fraction) * kMillisecondsPerDay);
    if (milliseconds >= kMillisecondsPerDay) {
        milliseconds -= kMillisecondsPerDay;
        ++t.serial;
    }
    t.millisecond = static_cast<int>(milliseconds);
    const auto date = core::DecodeDate(core::TDateTime(static_cast<double>(t.serial)));
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    return t;
}

// The time always moves away from zero: serial 5 at 06:00 gives 5.25 and serial -1 at 06:00 gives
// -1.25, which SplitDate undoes through fabs.
double JoinDate(long long serial, int millisecond) {
    const double time = static_cast<double>(millisecond) / kMillisecondsPerDay;
    return serial >= 0 ? static_cast<double>(serial) + time : static_cast<double>(serial) - time;
}

// Turns a civil date into its day serial through core::EncodeDate, then adds the time as in the
// overload above.
double JoinDate(int year, int month, int day, int millisecond) {
    return JoinDate(static_cast<long long>(core::EncodeDate(year, month, day).value), millisecond);
}

// month must be 1 to 12 because it indexes kDays directly; February gets 29 in leap years.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// 1 is Sunday and 7 is Saturday, matching the Sunday-first name arrays. Serial 0 (30/12/1899)
// gives ((-1 % 7) + 7) % 7 + 1 = 7, a Saturday. The + 7 keeps the remainder non-negative for
// negative serials.
int DayOfWeek(long long serial) {
    return static_cast<int>(((serial - 1) % 7 + 7) % 7) + 1;
}

namespace {

// ISO 8601: weeks start on Monday, and week 1 is the one holding the year's first Thursday.
struct IsoWeekDate {
    int year = 0;
    int week = 0;
};

// Moves to the Thursday of t's Monday-to-Sunday week; that Thursday's year is the ISO year and its
// day of year gives the week. Sunday 1 Jan 2023 has weekday 1, so fromMonday is 6 and the Thursday
// is 29 Dec 2022, day 363, giving ISO week (362 / 7) + 1 = 52 of 2022.
IsoWeekDate IsoWeekOf(const CivilTime& t, int weekday) {
    const int fromMonday = (weekday + 5) % 7; // 0 = Monday ... 6 = Sunday
    const CivilTime thursday = SplitDate(static_cast<double>(t.serial - fromMonday + 3));
    return {thursday.year, (DayOfYear(thursday) - 1) / 7 + 1};
}

// The value of a number element and how many digits it shows with leading zeros.
std::pair<long long, int> NumberOfElement(DateField field, const CivilTime& t, int weekday) {
    // RR and RRRR print like YY and YYYY. WW and W count seven-day blocks from 1 January and from
    // the 1st of the month, so day 8 is W 2. CC gives 20 for 2000 and 21 for 2001. HH12 maps hour
    // 0 to 12 and 13 to 1. SSSSS is taken from t.millisecond, the time of day.
    switch (field) {
    case DateField::Year4:
    case DateField::RoundYear4:
        return {t.year, 4};
    case DateField::Year3:
        return {t.year % 1000, 3};
    case DateField::Year2:
    case DateField::RoundYear2:
        return {t.year % 100, 2};
    case DateField::Year1:
        return {t.year % 10, 1};
    case DateField::IsoYear4:
        return {IsoWeekOf(t, weekday).year, 4};
    case DateField::IsoYear3:
        return {IsoWeekOf(t, weekday).year % 1000, 3};
    case DateField::IsoYear2:
        return {IsoWeekOf(t, weekday).year % 100, 2};
    case DateField::IsoYear1:
        return {IsoWeekOf(t, weekday).year % 10, 1};
    case DateField::IsoWeek:
        return {IsoWeekOf(t, weekday).week, 2};
    case DateField::WeekOfYear:
        return {(DayOfYear(t) - 1) / 7 + 1, 2};
    case DateField::WeekOfMonth:
        return {(t.day - 1) / 7 + 1, 1};
    case DateField::Century:
        return {(t.year + 99) / 100, 2};
    case DateField::Month:
        return {t.month, 2};
    case DateField::Quarter:
        return {(t.month - 1) / 3 + 1, 1};
    case DateField::Day:
        return {t.day, 2};
    case DateField::DayOfWeek:
        return {weekday, 1};
    case DateField::DayOfYear:
        return {DayOfYear(t), 3};
    case DateField::Julian:
        return {t.serial + kJulianOfDayZero, 7};
    case DateField::Hour12:
        return {t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, 2};
    case DateField::Hour24:
        return {t.Hour(), 2};
    case DateField::Minute:
        return {t.Minute(), 2};
    case DateField::Second:
        return {t.Second(), 2};
    case DateField::SecondOfDay:
        return {t.millisecond / 1000, 5};
    default:
        return {0, 0};
    }
}

// English words of a whole number, in capitals: 24 is TWENTY-FOUR, 2024 TWO THOUSAND TWENTY-FOUR.
std::string SpelledNumber(long long n) {
    // Expects a non-negative n. Below 20 it reads the table. Otherwise it uses the largest scale
    // not above n, spelling the quotient, the scale name and any remainder recursively: 115 gives
    // ONE HUNDRED FIFTEEN. Below 100 it joins tens and units with a hyphen.
    static constexpr std::array<std::string_view, 20> kUnits{
        "ZERO",     "ONE",     "TWO",     "THREE",     "FOUR",     "FIVE",    "SIX",
        "SEVEN",    "EIGHT",   "NINE",    "TEN",       "ELEVEN",   "TWELVE",  "THIRTEEN",
        "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
    static constexpr std::array<std::string_view, 10> kTens{"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                                            "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
    static constexpr std::pair<long long, std::string_view> kScales[] = {
        {1'000'000'000, "BILLION"}, {1'000'000, "MILLION"}, {1'000, "THOUSAND"}, {100, "HUNDRED"}};
    if (n < 20)
        return std::string(kUnits[static_cast<std::size_t>(n)]);
    for (const auto& [scale, name] : kScales)
        if (n >= scale)
            return SpelledNumber(n / scale) + " " + std::string(name) +
                   (n % scale != 0 ? " " + SpelledNumber(n % scale) : std::string());
    return std::string(kTens[static_cast<std::size_t>(n / 10)]) +
           (n % 10 != 0 ? "-" + std::string(kUnits[static_cast<std::size_t>(n % 10)]) : std::string());
}

// The ordinal of spelled words: its last word changes (THREE -> THIRD, TWENTY -> TWENTIETH).
std::string SpelledOrdinal(std::string words) {
    // Only the part after the last space or hyphen changes: TWENTY-ONE gives TWENTY-FIRST and FOUR
    // gives FOURTH. Words outside the irregular table that do not end in Y just gain TH.
    static constexpr std::pair<std::string_view, std::string_view> kIrregular[] = {
        {"ONE", "FIRST"},    {"TWO", "SECOND"}, {"THREE", "THIRD"},   {"FIVE", "FIFTH"},
        {"EIGHT", "EIGHTH"}, {"NINE", "NINTH"}, {"TWELVE", "TWELFTH"}};
    const std::size_t start =
        words.find_last_of(" -") == std::string::npos ? 0 : words.find_last_of(" -") + 1;
    const std::string_view last = std::string_view(words).substr(start);
    for (const auto& [cardinal, ordinal] : kIrregular)
        if (last == cardinal)
            return words.substr(0, start) + std::string(ordinal);
    if (words.back() == 'Y')
        return words.substr(0, words.size() - 1) + "IETH";
    return words + "TH";
}

// English ordinal ending of a number: ST, ND, RD or TH.
std::string_view OrdinalEnding(long long n) {
    // 11, 12 and 13, and likewise 111 to 113, take TH; otherwise the last digit decides, so 21
    // gives ST and 22 gives ND.
    if (n % 100 >= 11 && n % 100 <= 13)
        return "TH";
    switch (n % 10) {
    case 1:
        return "ST";
    case 2:
        return "ND";
    case 3:
        return "RD";
    default:
        return "TH";
    }
}

// Spelled words in the element's letter case; capitalised, each word is (Twenty-First).
std::string SpelledInCase(const std::string& words, LetterCase letters) {
    // Differs from ApplyCase only for Capital, which here raises the first letter of every word
    // after a space or hyphen. Byte-wise ASCII handling is enough because spelled words are plain
    // English letters.
    if (letters != LetterCase::Capital)
        return ApplyCase(words, letters);
    std::string out = core::LowerCase(words);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ' || out[i - 1] == '-')
            out[i] = core::UpperAscii(out[i]);
    return out;
}

// TH keeps the zero-padded digits and adds the ending in the suffix's own case: day 1 under "DDth"
// gives "01st". Spelled forms ignore width and fill and use the keyword's case instead.
std::string NumberElementText(const DateElement& element, long long value, int width, bool fill) {
    switch (element.suffix) {
    case NumberSuffix::None:
        return Digits(value, width, fill);
    case NumberSuffix::Ordinal:
        return Digits(value, width, fill) + ApplyCase(OrdinalEnding(value), element.suffixLetters);
    case NumberSuffix::Spelled:
        return SpelledInCase(SpelledNumber(value), element.letters);
    case NumberSuffix::SpelledOrdinal:
        return SpelledInCase(SpelledOrdinal(SpelledNumber(value)), element.letters);
    }
    return {};
}

} // namespace

// Splits the date and computes the weekday once, then appends each element's text in order;
// out-of-range days throw from SplitDate. FM toggles padding for the elements after it, and FX has
// no effect on output. Abbreviations and AM/PM are never padded, while MONTH and DAY pad to the
// longest name of the language.
std::string FormatDate(double days, const DateFormat& format, DateLanguage language) {
    const CivilTime t = SplitDate(days);
    const LanguageNames& names = NamesOf(language);
    const int weekday = DayOfWeek(t.serial);
    std::string out;
    bool fill = false;
    for (const auto& element : format) {
        // Y,YYY is kept out of this path because it needs the comma form below.
        if (IsNumeric(element.field) && element.field != DateField::YearWithComma) {
            const auto [value, width] = NumberOfElement(element.field, t, weekday);
            out += NumberElementText(element, value, width, fill);
            continue;
        }
        switch (element.field) {
        case DateField::Literal:
            out += element.literal;
            break;
        case DateField::FillMode:
            fill = !fill;
            break;
        case DateField::YearWithComma:
            // 2024 gives "2" + "," + "024"; the last three digits are zero-padded even in fill
            // mode.
            out += std::to_string(t.year / 1000) + "," + Digits(t.year % 1000, 3, false);
            break;
        case DateField::MonthAbbreviation:
            out +=
                ApplyCase(names.monthAbbreviations[static_cast<std::size_t>(t.month - 1)], element.letters);
            break;
        case DateField::MonthName:
            out += PadName(ApplyCase(names.months[static_cast<std::size_t>(t.month - 1)], element.letters),
                           LongestName(names.months), fill);
            break;
        case DateField::RomanMonth:
            // Capital is treated as Upper so that VIII does not become Viii; only lower case
            // changes the numeral. The width of 4 is the length of VIII.
            out += PadName(
                ApplyCase(kRomanMonths[static_cast<std::size_t>(t.month - 1)],
                          element.letters == LetterCase::Lower ? LetterCase::Lower : LetterCase::Upper),
                4, fill);
            break;
        case DateField::DayAbbreviation:
            out += ApplyCase(names.dayAbbreviations[static_cast<std::size_t>(weekday - 1)], element.letters);
            break;
        case DateField::DayName:
            out += PadName(ApplyCase(names.days[static_cast<std::size_t>(weekday - 1)], element.letters),
                           LongestName(names.days), fill);
            break;
        case DateField::Meridian:
            // The marker follows the hour, not the spelling in the model: a PM element on a
            // morning time prints AM.
            out += ApplyCase(t.Hour() < 12 ? "AM" : "PM", element.letters);
            break;
        case DateField::MeridianWithDots:
            out += ApplyCase(t.Hour() < 12 ? "A.M." : "P.M.", element.letters);
            break;
        default:
            break;
        }
    }
    return out;
}

// Each call builds a fresh reader, so no parse state carries over between calls.
double ParseDate(std::string_view text, const DateFormat& format, DateLanguage language,
                 const CivilTime& today) {
    return DateReader(text, language, today).Read(format);
}

} // namespace vorta::db::sqlite::ora
