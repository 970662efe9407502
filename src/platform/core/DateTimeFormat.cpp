/*
 * Turns TDateTime values into text with a letter-based format, and reads dates and times back from
 * text, both driven by a FormatSettings. Formatter walks the format once and groups runs of the
 * same letter (case ignored) into tokens. Nested formats are expanded by recursion, and the date
 * and time parts are decoded on first use and cached. Scanner is a cursor that scanDate and then
 * scanTime consume in order, and each Try function also requires the cursor to reach the end of
 * the text. The overloads without settings use a snapshot from CurrentFormatSettings, and the
 * StrTo functions turn a failed Try into ConvertError.
 */
#include "platform/core/DateTimeFormat.h"

#include "platform/core/Text.h"

#include <cctype>

namespace vorta::core {

namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Pads with zeros on the left up to width but never cuts: value 7 at width 3 gives "007", and 2024
// at width 2 stays "2024".
void appendNumber(std::string& out, int value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

class Formatter {
public:
    // The settings are held by reference and must outlive the Formatter. The overloads without
    // settings dereference a snapshot that lives until the call returns.
    Formatter(TDateTime dt, const FormatSettings& settings) : dt_(dt), settings_(settings) {}

    // Formats named by c, ddddd, t... are expanded at most two levels deep, so one that names itself ends.
    void append(std::string_view format, int level) {
        if (level > 2) {
            return;
        }
        // Remembers the previous letter token so that "hh:mm" writes minutes. The ':' is not a
        // letter, so when "mm" is reached the previous token is still 'H' and 'M' becomes 'N'.
        char lastToken = ' ';
        std::size_t i = 0;
        while (i < format.size()) {
            const char starter = format[i];
            char token = UpperAscii(starter);
            std::size_t count = 1;
            // Non-letters are always one-character tokens and do not change lastToken. So "//"
            // writes two date separators.
            if (isLetter(starter)) {
                while (i + count < format.size() && UpperAscii(format[i + count]) == token) {
                    ++count;
                }
                if (token == 'M' && lastToken == 'H') {
                    token = 'N';
                }
                lastToken = token;
            }
            i += count;
            switch (token) {
            case 'Y':
                // "y" and "yy" write the year modulo 100 padded to two digits, and three or more
                // letters write four digits: 2024 gives "24" or "2024".
                appendNumber(out_, count <= 2 ? date().year % 100 : date().year, count <= 2 ? 2 : 4);
                break;
            case 'M':
                // "m" and "mm" write the month number at that width, "mmm" writes the short name
                // and longer runs the long name. Both name arrays start at January.
                if (count <= 2) {
                    appendNumber(out_, date().month, static_cast<int>(count));
                } else {
                    const auto& names = count == 3 ? settings_.shortMonthNames : settings_.longMonthNames;
                    out_ += names[static_cast<std::size_t>(date().month - 1)];
                }
                break;
            case 'D':
                appendDay(count, level);
                break;
            case 'H':
                appendNumber(out_, time().hour, count >= 2 ? 2 : 1);
                break;
            case 'N':
                appendNumber(out_, time().minute, count >= 2 ? 2 : 1);
                break;
            case 'S':
                appendNumber(out_, time().second, count >= 2 ? 2 : 1);
                break;
            case 'Z':
                // "z" and "zz" write milliseconds unpadded, and three or more letters pad to
                // three: 7 ms gives "7" or "007".
                appendNumber(out_, time().millisecond, count <= 2 ? 1 : 3);
                break;
            case 'T':
                // A single 't' selects the short time format and longer runs the long one. Each
                // expansion goes one level deeper, so a format that names itself stops at the
                // depth limit.
                append(count == 1 ? settings_.shortTimeFormat : settings_.longTimeFormat, level + 1);
                break;
            case 'C':
                append(settings_.shortDateFormat, level + 1);
                // Exactly midnight (all four time parts zero, milliseconds included) writes the
                // short date alone, with no trailing blank.
                if (hasTime()) {
                    out_ += ' ';
                    append(settings_.longTimeFormat, level + 1);
                }
                break;
            case '/':
                out_ += settings_.dateSeparator;
                break;
            case ':':
                out_ += settings_.timeSeparator;
                break;
            case '\'':
            case '"': {
                // Copies from just after the opening quote up to the next quote of the same kind,
                // as in "d' de 'mmmm". With no closing quote, the rest of the format is copied and
                // the loop ends.
                const std::size_t end = format.find(starter, i);
                out_.append(format.substr(i, end == std::string_view::npos ? end : end - i));
                i = end == std::string_view::npos ? format.size() : end + 1;
                break;
            }
            default:
                // A run is written as count copies of its first character, so an unassigned run
                // such as "Xx" comes out as "XX".
                out_.append(count, starter);
                break;
            }
        }
    }

    // Moves the buffer out, so each Formatter produces one result.
    std::string take() { return std::move(out_); }

private:
    void appendDay(std::size_t count, int level) {
        // One or two letters write the day number, three or four a day name, five the short date
        // format and six or more the long date format. Names are looked up with DayOfWeek(dt_) - 1
        // in the Sunday-first arrays.
        switch (count) {
        case 1:
        case 2:
            appendNumber(out_, date().day, static_cast<int>(count));
            break;
        case 3:
            out_ += settings_.shortDayNames[static_cast<std::size_t>(DayOfWeek(dt_) - 1)];
            break;
        case 4:
            out_ += settings_.longDayNames[static_cast<std::size_t>(DayOfWeek(dt_) - 1)];
            break;
        case 5:
            append(settings_.shortDateFormat, level + 1);
            break;
        default:
            append(settings_.longDateFormat, level + 1);
            break;
        }
    }

    // Decoded at most once per Formatter, so nested formats reuse the same parts.
    const DateParts& date() {
        if (!dateValid_) {
            date_ = DecodeDate(dt_);
            dateValid_ = true;
        }
        return date_;
    }
    const TimeParts& time() {
        if (!timeValid_) {
            time_ = DecodeTime(dt_);
            timeValid_ = true;
        }
        return time_;
    }
    bool hasTime() {
        const TimeParts& t = time();
        return t.hour != 0 || t.minute != 0 || t.second != 0 || t.millisecond != 0;
    }

    TDateTime dt_;
    const FormatSettings& settings_;
    std::string out_;
    DateParts date_;
    TimeParts time_;
    bool dateValid_ = false;
    bool timeValid_ = false;
};

// Reads the parts of a date or time: numbers with blanks allowed before them and before separators.
class Scanner {
public:
    // Holds a view, so the text must outlive the Scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    // Reads at most maxDigits digits after any blanks, and value and digits are reset even when
    // nothing is read. digits counts leading zeros too, so "0024" has 4 digits and is taken as
    // year 24, not windowed. "20241231" read with a maximum of 4 stops after "2024".
    bool number(int& value, int& digits, int maxDigits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (pos_ < text_.size() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        return digits > 0;
    }
    bool number(int& value, int maxDigits) {
        int digits = 0;
        return number(value, digits, maxDigits);
    }
    bool separator(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Unlike the other members it does not skip blanks first, so it can tell whether a blank sits
    // at the cursor.
    bool blankFollows() const { return pos_ < text_.size() && text_[pos_] == ' '; }
    bool atEnd() {
        skipBlanks();
        return pos_ == text_.size();
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

enum class DateOrder { DMY, MDY, YMD };

// The first of D, M or Y in the format decides the order, and a format with none of them gives
// DMY. For example, "dd/mm/yyyy" gives DMY and "yyyy-mm-dd" gives YMD.
DateOrder dateOrder(std::string_view format) {
    for (char c : format) {
        switch (UpperAscii(c)) {
        case 'D':
            return DateOrder::DMY;
        case 'M':
            return DateOrder::MDY;
        case 'Y':
            return DateOrder::YMD;
        default:
            break;
        }
    }
    return DateOrder::DMY;
}

bool scanDate(Scanner& sc, const FormatSettings& settings, TDateTime& out) {
    int n1 = 0, n2 = 0, n3 = 0, len1 = 0, len2 = 0, len3 = 0;
    // Each part may have up to four digits so a four-digit year can sit in any position. Day and
    // month lengths are limited below.
    if (!sc.number(n1, len1, 4) || !sc.separator(settings.dateSeparator) || !sc.number(n2, len2, 4)) {
        return false;
    }
    const bool withYear = sc.separator(settings.dateSeparator);
    if (withYear && !sc.number(n3, len3, 4)) {
        return false;
    }
    int y = 0, m = 0, d = 0, yearDigits = 4, dayDigits = 0, monthDigits = 0;
    const DateOrder order = dateOrder(settings.shortDateFormat);
    // With only two parts the year is the current one. Only DMY puts the day first, so under MDY
    // and YMD "12/31" is month 12, day 31.
    if (!withYear) {
        y = DecodeDate(Date()).year;
        const bool dayFirst = order == DateOrder::DMY;
        d = dayFirst ? n1 : n2;
        m = dayFirst ? n2 : n1;
        dayDigits = dayFirst ? len1 : len2;
        monthDigits = dayFirst ? len2 : len1;
    } else if (order == DateOrder::YMD) {
        y = n1, m = n2, d = n3, yearDigits = len1, monthDigits = len2, dayDigits = len3;
    } else if (order == DateOrder::MDY) {
        m = n1, d = n2, y = n3, monthDigits = len1, dayDigits = len2, yearDigits = len3;
    } else {
        d = n1, m = n2, y = n3, dayDigits = len1, monthDigits = len2, yearDigits = len3;
    }
    // A day or month written with three or more digits is rejected, as in "005/01/2024".
    if (dayDigits > 2 || monthDigits > 2) {
        return false;
    }
    // Example with current year 2024 and window 50: start is 1974, so 30 becomes 1930, which is
    // below 1974 and moves to 2030, while 80 becomes 1980. With a window of 0 no shift applies,
    // and 99 gives 2099.
    if (yearDigits <= 2) {
        const int window = settings.twoDigitYearCenturyWindow;
        const int start = DecodeDate(Date()).year - window;
        y += start / 100 * 100;
        if (window > 0 && y < start) {
            y += 100;
        }
    }
    // Month and day values are not range-checked here; TryEncodeDate decides whether they form a
    // date.
    return TryEncodeDate(y, m, d, out);
}

// Hours and minutes are required and seconds are optional. Milliseconds are allowed only after
// seconds and are read as a plain count, so "10:05:09.5" gives 5 ms, not 500.
bool scanTime(Scanner& sc, const FormatSettings& settings, TDateTime& out) {
    int h = 0, n = 0, s = 0, ms = 0;
    if (!sc.number(h, 2) || !sc.separator(settings.timeSeparator) || !sc.number(n, 2)) {
        return false;
    }
    if (sc.separator(settings.timeSeparator)) {
        if (!sc.number(s, 2)) {
            return false;
        }
        // Either '.' or the decimal separator introduces milliseconds. Once one is consumed, at
        // least one digit must follow.
        if ((sc.separator('.') || sc.separator(settings.decimalSeparator)) && !sc.number(ms, 3)) {
            return false;
        }
    }
    return TryEncodeTime(h, n, s, ms, out);
}

// For a negative date value the time is subtracted, so its fraction adds to the magnitude: date -1
// with time 0.25 gives -1.25.
TDateTime combine(TDateTime date, TDateTime time) {
    return TDateTime(date.value < 0 ? date.value - time.value : date.value + time.value);
}

} // namespace

std::string FormatDateTime(std::string_view format, TDateTime dt) {
    return FormatDateTime(format, dt, *CurrentFormatSettings());
}

std::string FormatDateTime(std::string_view format, TDateTime dt, const FormatSettings& settings) {
    Formatter f(dt, settings);
    f.append(format, 0);
    return f.take();
}

std::string DateToStr(TDateTime dt) {
    return DateToStr(dt, *CurrentFormatSettings());
}

std::string DateToStr(TDateTime dt, const FormatSettings& settings) {
    return FormatDateTime("ddddd", dt, settings);
}

std::string TimeToStr(TDateTime dt) {
    return TimeToStr(dt, *CurrentFormatSettings());
}

std::string TimeToStr(TDateTime dt, const FormatSettings& settings) {
    return FormatDateTime("tt", dt, settings);
}

std::string DateTimeToStr(TDateTime dt) {
    return DateTimeToStr(dt, *CurrentFormatSettings());
}

std::string DateTimeToStr(TDateTime dt, const FormatSettings& settings) {
    return FormatDateTime("c", dt, settings);
}

bool TryStrToDate(std::string_view text, TDateTime& out, const FormatSettings& settings) {
    Scanner sc(text);
    TDateTime date;
    // atEnd skips trailing blanks, so " 01/02/2024 " is accepted, but any other trailing character
    // fails. out is left unchanged on failure.
    if (!scanDate(sc, settings, date) || !sc.atEnd()) {
        return false;
    }
    out = date;
    return true;
}

bool TryStrToTime(std::string_view text, TDateTime& out, const FormatSettings& settings) {
    Scanner sc(text);
    TDateTime time;
    if (!scanTime(sc, settings, time) || !sc.atEnd()) {
        return false;
    }
    out = time;
    return true;
}

bool TryStrToDateTime(std::string_view text, TDateTime& out, const FormatSettings& settings) {
    Scanner sc(text);
    TDateTime date;
    if (!scanDate(sc, settings, date)) {
        // When no date starts the text, the whole text is read again as a time by a fresh scanner.
        // "10:30" fails the date because ':' is not the date separator, and is then read as a
        // time.
        return TryStrToTime(text, out, settings);
    }
    // Checked before atEnd, which skips blanks. A time must be separated from the date by at least
    // one blank, so "01/02/2024 10:30" is accepted but "01/02/2410:30" is not.
    const bool blank = sc.blankFollows();
    if (sc.atEnd()) {
        out = date;
        return true;
    }
    TDateTime time;
    if (!blank || !scanTime(sc, settings, time) || !sc.atEnd()) {
        return false;
    }
    out = combine(date, time);
    return true;
}

TDateTime StrToDate(std::string_view text) {
    return StrToDate(text, *CurrentFormatSettings());
}

TDateTime StrToDate(std::string_view text, const FormatSettings& settings) {
    TDateTime out;
    if (!TryStrToDate(text, out, settings)) {
        throw ConvertError(text, "date");
    }
    return out;
}

TDateTime StrToTime(std::string_view text) {
    return StrToTime(text, *CurrentFormatSettings());
}

TDateTime StrToTime(std::string_view text, const FormatSettings& settings) {
    TDateTime out;
    if (!TryStrToTime(text, out, settings)) {
        throw ConvertError(text, "time");
    }
    return out;
}

TDateTime StrToDateTime(std::string_view text) {
    return StrToDateTime(text, *CurrentFormatSettings());
}

TDateTime StrToDateTime(std::string_view text, const FormatSettings& settings) {
    TDateTime out;
    if (!TryStrToDateTime(text, out, settings)) {
        throw ConvertError(text, "date and time");
    }
    return out;
}

} // namespace vorta::core
