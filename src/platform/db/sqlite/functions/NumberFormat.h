#pragma once

#include "platform/db/sqlite/functions/Decimal.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorta::db::sqlite::ora {

// A number format model of TO_CHAR and TO_NUMBER: 9 0 . , D G FM S MI PR $ B TM EEEE L C U.
struct NumberFormat {
    enum class Sign { Default, LeadingS, TrailingS, TrailingMinus, Brackets };
    enum class Currency { None, Local, Iso, Dual }; // L, C, U

    bool fillMode = false;
    bool textMinimum = false; // TM: the canonical text
    bool dollar = false;
    bool blankZero = false;
    bool scientific = false; // EEEE: one digit before the point, the exponent after the digits
    Currency currency = Currency::None;
    bool currencyTrailing = false; // written after the digits
    Sign sign = Sign::Default;
    std::string integerPart;  // '9', '0', ',' (a comma) or 'G' (the NLS group character)
    char decimal = 0;         // 0 when absent, '.' or 'D' (the NLS decimal character)
    std::string fractionPart; // '9' or '0'

    int IntegerPositions() const;
    // Characters of the output without fill mode, also the length of the '#' overflow text.
    int Width() const;
};

// nullopt when the text is no number format model.
std::optional<NumberFormat> TryParseNumberFormat(std::string_view model);
// Raises "ORA-01481: invalid number format model".
NumberFormat ParseNumberFormat(std::string_view model);

// The numeric characters and currency symbols come from `session`.
std::string FormatNumber(const Decimal& value, const NumberFormat& format, const Session& session);

// TO_NUMBER: raise ORA-01722 for text that does not fit.
Decimal ParseNumber(std::string_view text, const NumberFormat& format, const Session& session);
Decimal ParseNumber(std::string_view text, const NumericCharacters& characters);

} // namespace vorta::db::sqlite::ora
