#pragma once

#include "platform/core/FormatSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorta::core {

// Writes a number with a mask:
//   0    a digit, written even when it is a leading or trailing zero
//   #    a digit, written only when significant
//   .    the decimal separator (the first one; later ones are ignored)
//   ,    anywhere in the section: digits are grouped by thousands
//   'x' "x"  text copied as it is; any other character is copied too
//   ;    separates the sections for positive, negative and zero values ("#,##0.00;(#,##0.00);-").
// A value takes the negative section when there is one, else the first section with a minus sign in front;
// a value that rounds to zero takes the zero section when there is one. Rounding is half away from zero on
// the value's 15 significant digits. An empty mask writes FloatToStr's text.
std::string FormatFloat(std::string_view mask, double value);
std::string FormatFloat(std::string_view mask, double value, const FormatSettings& settings);

// The shortest general form: up to `precision` significant digits, no thousands separator, the decimal
// separator of the settings, scientific ("1,5E-7", "1E20") below 0.0001 or beyond `precision` integer digits.
std::string FloatToStr(double value);
std::string FloatToStr(double value, const FormatSettings& settings, int precision = 15);

// Reads a number written with the settings' decimal separator, an optional sign and exponent, blanks around
// allowed, no thousands separators. StrToFloat throws ConvertError "'<text>' is not a valid floating point
// value".
double StrToFloat(std::string_view text);
double StrToFloat(std::string_view text, const FormatSettings& settings);
bool TryStrToFloat(std::string_view text, double& out);
bool TryStrToFloat(std::string_view text, double& out, const FormatSettings& settings);

// Reads a whole number in plain decimal, an optional sign and blanks around allowed. The throwing forms raise
// ConvertError "'<text>' is not a valid integer value", also when the number is out of range.
std::int64_t StrToInt64(std::string_view text);
bool TryStrToInt64(std::string_view text, std::int64_t& out);
std::int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, std::int32_t& out);

} // namespace vorta::core
