#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/TDateTime.h"

#include <string>
#include <string_view>

namespace vorta::core {

// Writes a date-time with a format; letters are read without regard to case ("DDMMYY_HH_NN_SS"):
//   d dd       day, without or with a leading zero       ddd dddd   short or long day name
//   ddddd      the short date format                     dddddd     the long date format
//   m mm       month (minutes right after h or hh)       mmm mmmm   short or long month name
//   yy yyyy    two- or four-digit year
//   h hh  n nn  s ss   hours (0-23), minutes, seconds    z zzz      milliseconds
//   t tt       the short or long time format             c          short date, and long time unless midnight
//   /  :       the settings' date and time separators    'x' "x"    text copied as it is
// Any other character is copied.
std::string FormatDateTime(std::string_view format, TDateTime dt);
std::string FormatDateTime(std::string_view format, TDateTime dt, const FormatSettings& settings);

// Short date ("30/12/1899"); long time ("13:05:09"); short date and, unless midnight, long time.
std::string DateToStr(TDateTime dt);
std::string DateToStr(TDateTime dt, const FormatSettings& settings);
std::string TimeToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt, const FormatSettings& settings);
std::string DateTimeToStr(TDateTime dt);
std::string DateTimeToStr(TDateTime dt, const FormatSettings& settings);

// Reads a date in the order of the short date format (day, month, year for "dd/mm/yyyy") with the date
// separator. A year of one or two digits falls in the settings' century window; a date without its year
// takes the current one. A time is "hh:nn", "hh:nn:ss" or "hh:nn:ss.zzz". StrToDateTime takes a date, a date
// followed by a time, or a time alone. Blanks around are allowed. Failures throw ConvertError with
// "'<text>' is not a valid date", "... valid time" or "... valid date and time".
TDateTime StrToDate(std::string_view text);
TDateTime StrToDate(std::string_view text, const FormatSettings& settings);
TDateTime StrToTime(std::string_view text);
TDateTime StrToTime(std::string_view text, const FormatSettings& settings);
TDateTime StrToDateTime(std::string_view text);
TDateTime StrToDateTime(std::string_view text, const FormatSettings& settings);
bool TryStrToDate(std::string_view text, TDateTime& out, const FormatSettings& settings);
bool TryStrToTime(std::string_view text, TDateTime& out, const FormatSettings& settings);
bool TryStrToDateTime(std::string_view text, TDateTime& out, const FormatSettings& settings);

} // namespace vorta::core
