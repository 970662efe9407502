/*
 * Turns TO_CHAR/TO_NUMBER format models into a NumberFormat, writes Decimals by it and reads text
 * back by it. TryParseNumberFormat walks the model once, putting digit and group positions in
 * integerPart and fractionPart and setting flags for the other elements. FormatNumber rounds the
 * value, returns '#' on overflow, lays out digits and groups, then adds the decimal part,
 * exponent, currency and sign, keeping Width with leading blanks unless FM. ParseNumber reads
 * those elements from text in the same order. The Session supplies the NLS decimal and group
 * characters and the currency symbols.
 */
#include "platform/db/sqlite/functions/NumberFormat.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace vorta::db::sqlite::ora {

namespace {

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
    // `at` must not exceed the text's size, since substr throws std::out_of_range past the end;
    // callers pass 0 or a position inside the model.
    return core::StartsText(text.substr(at), word);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Counts only the '9' and '0' positions, not group elements: "9G999" gives 4.
int NumberFormat::IntegerPositions() const {
    return static_cast<int>(std::count_if(integerPart.begin(), integerPart.end(), IsDigit));
}

namespace {

// L and U take ten characters, the longest a symbol may be; C the three of an ISO code.
int CurrencyWidth(NumberFormat::Currency currency) {
    switch (currency) {
    case NumberFormat::Currency::None:
        return 0;
    case NumberFormat::Currency::Iso:
        return 3;
    default:
        return 10;
    }
}

const std::string& CurrencySymbol(NumberFormat::Currency currency, const Currencies& currencies) {
    static const std::string none;
    switch (currency) {
    case NumberFormat::Currency::Local:
        return currencies.local;
    case NumberFormat::Currency::Iso:
        return currencies.iso;
    case NumberFormat::Currency::Dual:
        return currencies.dual;
    default:
        return none;
    }
}

// The exponent of EEEE: E+04, E-12, E+100.
std::string ExponentText(int exponent) {
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    return std::string("E") + (exponent < 0 ? "-" : "+") + (digits.size() < 2 ? "0" : "") + digits;
}

} // namespace

// The sign slot is always counted: Default reserves a blank or '-', brackets take two. For
// example, "S9,999.99" gives 5 + 2 + 1 + 1 = 9, the length of "+1,234.56".
int NumberFormat::Width() const {
    return static_cast<int>(integerPart.size() + fractionPart.size()) + (decimal != 0 ? 1 : 0) +
           (dollar ? 1 : 0) + (sign == Sign::Brackets ? 2 : 1) + (scientific ? 4 : 0) +
           CurrencyWidth(currency);
}

// An optional FM comes first; TM and TM9 (after FM or not) end parsing at once, and anything else
// after TM is rejected.
std::optional<NumberFormat> TryParseNumberFormat(std::string_view model) {
    NumberFormat format;
    std::size_t i = 0;
    if (StartsWithNoCase(model, 0, "FM")) {
        format.fillMode = true;
        i = 2;
    }
    const std::string_view rest = model.substr(i);
    if (rest.size() >= 2 && StartsWithNoCase(rest, 0, "TM") && (rest.size() == 2 || rest.substr(2) == "9")) {
        format.textMinimum = true;
        return format;
    }
    bool anyDigit = false;
    // MI, PR and a trailing S end the model; any element after them fails on the next pass.
    bool ended = false; // a trailing sign element came: nothing may follow
    while (i < model.size()) {
        if (ended) {
            return std::nullopt;
        }
        const char c = core::UpperAscii(model[i]);
        if (c == '9' || c == '0') {
            // Digit positions after a trailing currency element or after EEEE are rejected.
            if (format.currencyTrailing || format.scientific) {
                return std::nullopt;
            }
            (format.decimal != 0 ? format.fractionPart : format.integerPart) += c;
            anyDigit = true;
        } else if (c == ',' || c == 'G') {
            // A group needs an earlier integer digit position and cannot appear after the decimal
            // element.
            if (format.decimal != 0 || format.integerPart.empty()) {
                return std::nullopt;
            }
            format.integerPart += c;
        } else if (c == '.' || c == 'D') {
            if (format.decimal != 0) {
                return std::nullopt;
            }
            format.decimal = c;
        } else if (c == '$') {
            if (format.dollar) {
                return std::nullopt;
            }
            format.dollar = true;
        } else if (c == 'B') {
            format.blankZero = true;
        } else if (c == 'L' || c == 'C' || c == 'U') {
            if (format.currency != NumberFormat::Currency::None || format.dollar || format.scientific) {
                return std::nullopt;
            }
            format.currency = c == 'L'   ? NumberFormat::Currency::Local
                              : c == 'C' ? NumberFormat::Currency::Iso
                                         : NumberFormat::Currency::Dual;
            // The symbol is trailing when any digit or the decimal element came before it: "L999"
            // leads, "999L" trails.
            format.currencyTrailing = anyDigit || format.decimal != 0;
        } else if (StartsWithNoCase(model, i, "EEEE")) {
            // EEEE needs a digit before it and no group element. Adding 3 here and 1 at the loop's
            // end consumes its four characters.
            if (!anyDigit || format.scientific || format.currencyTrailing ||
                format.integerPart.find_first_of(",G") != std::string::npos) {
                return std::nullopt;
            }
            format.scientific = true;
            i += 3;
        } else if (c == 'S') {
            if (format.sign != NumberFormat::Sign::Default) {
                return std::nullopt;
            }
            // S counts as leading only before any digit and before the decimal element; otherwise
            // it is trailing and must be last.
            if (!anyDigit && format.decimal == 0) {
                format.sign = NumberFormat::Sign::LeadingS;
            } else {
                format.sign = NumberFormat::Sign::TrailingS;
                ended = true;
            }
        } else if (StartsWithNoCase(model, i, "MI") || StartsWithNoCase(model, i, "PR")) {
            if (format.sign != NumberFormat::Sign::Default || !anyDigit) {
                return std::nullopt;
            }
            // The first character tells MI from PR. The extra increment and the loop's own
            // increment consume both letters.
            format.sign = c == 'M' ? NumberFormat::Sign::TrailingMinus : NumberFormat::Sign::Brackets;
            ended = true;
            ++i;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    // A model with no digit position, such as "FM" or "$", is not a number model.
    if (!anyDigit) {
        return std::nullopt;
    }
    return format;
}

NumberFormat ParseNumberFormat(std::string_view model) {
    auto format = TryParseNumberFormat(model);
    if (!format) {
        throw OracleError("ORA-01481: invalid number format model");
    }
    return *format;
}

std::string FormatNumber(const Decimal& value, const NumberFormat& format, const Session& session) {
    const NumericCharacters& characters = session.numeric;
    // TM writes the canonical text, replacing only the first '.' with the NLS decimal character.
    if (format.textMinimum) {
        std::string text = value.ToText();
        if (const auto dot = text.find('.'); dot != std::string::npos) {
            text.replace(dot, 1, characters.decimal);
        }
        return text;
    }
    const int width = format.Width();
    const int places = static_cast<int>(format.fractionPart.size());
    // EEEE shows the value as a mantissa of one digit before the point and its exponent.
    int exponent = 0;
    Decimal rounded = value.Rounded(places);
    if (format.scientific && !value.IsZero()) {
        exponent = value.point - 1;
        // The mantissa is recomputed from the unrounded value after the exponent grows, not from
        // the rounded one. For example, 9.99 with one place gives 1.0 and exponent +1.
        rounded = value.Shifted(-exponent).Rounded(places);
        if (rounded.IntegerDigits().size() > 1) { // 9.99 rounded up to 10.0
            ++exponent;
            rounded = value.Shifted(-exponent).Rounded(places);
        }
    }
    const std::string integerDigits = rounded.IntegerDigits();
    const int positions = format.IntegerPositions();
    // More integer digits than positions fills the whole width with '#': 12345 under "999" gives
    // "####", three positions plus the sign slot.
    if (static_cast<int>(integerDigits.size()) > positions) {
        return std::string(static_cast<std::size_t>(width), '#');
    }
    // B blanks a zero result: Width spaces, or empty text under FM.
    if (format.blankZero && rounded.IsZero()) {
        return format.fillMode ? std::string() : std::string(static_cast<std::size_t>(width), ' ');
    }

    // Digits print from the first significant one, or from the leftmost '0' of the model when that comes
    // first.
    const auto firstZero = format.integerPart.find('0');
    int zeroStart = positions;
    if (firstZero != std::string::npos) {
        zeroStart = static_cast<int>(std::count_if(
            format.integerPart.begin(), format.integerPart.begin() + static_cast<long>(firstZero), IsDigit));
    }
    // printFrom is the index of the first digit position to print. For example, 5 under "0999"
    // prints from 0 ("0005"), while under "9999" it prints from 3 ("5").
    int printFrom = std::min(positions - static_cast<int>(integerDigits.size()), zeroStart);
    // When no digit position would print and there is no decimal element, the last position is
    // still printed.
    if (printFrom == positions && positions > 0 && format.decimal == 0) {
        printFrom = positions - 1; // a whole zero still shows one digit
    }
    // Left-filled with zeros up to the position count; the overflow check above makes the
    // subtraction non-negative.
    const std::string padded =
        std::string(static_cast<std::size_t>(positions) - integerDigits.size(), '0') + integerDigits;

    // Skipped digit positions and groups that come before them each become one leading blank, so
    // the output keeps the model's width.
    std::size_t blanks = 0;
    std::string body;
    int digit = 0;
    for (const char token : format.integerPart) {
        if (IsDigit(token)) {
            if (digit >= printFrom) {
                body += padded[static_cast<std::size_t>(digit)];
            } else {
                ++blanks;
            }
            ++digit;
        } else if (digit > printFrom) { // a group shows only after a printed digit
            // A ',' in the model is always a literal comma, while G uses the session's group
            // character. The same holds for '.' and D below.
            body += token == 'G' ? characters.group : std::string(1, ',');
        } else {
            ++blanks;
        }
    }
    if (format.decimal != 0) {
        body += format.decimal == 'D' ? characters.decimal : std::string(1, '.');
        std::string fraction = rounded.FractionDigits(static_cast<int>(format.fractionPart.size()));
        if (format.fillMode) {
            std::size_t keep = fraction.size();
            // FM trims trailing zeros only under '9' positions and stops at a '0' position: 1.5
            // gives "1.5" under "FM9.99" but "1.50" under "FM9.90".
            while (keep > 0 && format.fractionPart[keep - 1] == '9' && fraction[keep - 1] == '0') {
                --keep;
            }
            fraction.resize(keep);
        }
        body += fraction;
    }
    if (format.scientific) {
        body += ExponentText(exponent);
    }
    if (format.dollar) {
        body.insert(0, "$");
    }
    if (format.currency != NumberFormat::Currency::None) {
        const std::string& symbol = CurrencySymbol(format.currency, session.currency);
        if (format.currencyTrailing) {
            body += symbol;
        } else {
            body.insert(0, symbol);
        }
        // The symbol's field is blank to its left.
        blanks += static_cast<std::size_t>(
            std::max(0, CurrencyWidth(format.currency) - static_cast<int>(ToCodePoints(symbol).size())));
    }

    const bool negative = rounded.negative;
    std::string prefix;
    std::string suffix;
    switch (format.sign) {
    case NumberFormat::Sign::Default:
        prefix = negative ? "-" : " ";
        break;
    case NumberFormat::Sign::LeadingS:
        prefix = negative ? "-" : "+";
        break;
    case NumberFormat::Sign::TrailingS:
        suffix = negative ? "-" : "+";
        break;
    case NumberFormat::Sign::TrailingMinus:
        suffix = negative ? "-" : " ";
        break;
    case NumberFormat::Sign::Brackets:
        prefix = negative ? "<" : " ";
        suffix = negative ? ">" : " ";
        break;
    }
    // The blanks go before the prefix, so a leading sign sits next to the digits.
    std::string result = std::string(blanks, ' ') + prefix + body + suffix;
    // FM removes blanks at both ends, including the sign blank reserved for positive values and
    // the trailing MI blank.
    if (format.fillMode) {
        const auto first = result.find_first_not_of(' ');
        if (first == std::string::npos) {
            return {};
        }
        result = result.substr(first, result.find_last_not_of(' ') - first + 1);
    }
    return result;
}

Decimal ParseNumber(std::string_view text, const NumericCharacters& characters) {
    // Blanks at both ends are ignored; the NLS decimal character is the only decimal separator
    // accepted.
    auto number = Decimal::Parse(TrimBlanks(text), characters.decimal);
    if (!number) {
        ThrowInvalidNumber();
    }
    return *number;
}

// Elements are read from the trimmed text in model order: leading sign, '$', leading currency,
// integer digits with groups, decimal part, exponent, trailing currency and trailing sign. Nothing
// may remain after them.
Decimal ParseNumber(std::string_view text, const NumberFormat& format, const Session& session) {
    const NumericCharacters& characters = session.numeric;
    const std::string& symbol = CurrencySymbol(format.currency, session.currency);
    if (format.textMinimum) {
        return ParseNumber(text, characters);
    }
    std::string_view rest = TrimBlanks(text);
    auto take = [&rest](std::string_view what) {
        // An empty string never matches, so a required currency symbol that is empty always fails.
        if (!what.empty() && rest.starts_with(what)) {
            rest.remove_prefix(what.size());
            return true;
        }
        return false;
    };
    bool negative = false;
    if (format.sign == NumberFormat::Sign::Brackets) {
        negative = take("<");
    } else if (format.sign == NumberFormat::Sign::Default || format.sign == NumberFormat::Sign::LeadingS) {
        negative = take("-");
        if (!negative) {
            take("+");
        }
    }
    if (format.dollar) {
        take("$");
    }
    if (format.currency != NumberFormat::Currency::None && !format.currencyTrailing && !take(symbol)) {
        ThrowInvalidNumber();
    }
    const bool localGroup = format.integerPart.find('G') != std::string::npos;
    const bool commaGroup = format.integerPart.find(',') != std::string::npos;
    std::string digits;
    int integerDigits = 0;
    while (!rest.empty()) {
        if (IsDigit(rest.front())) {
            digits += rest.front();
            rest.remove_prefix(1);
            ++integerDigits;
        } else if (!(integerDigits > 0 &&
                     ((localGroup && take(characters.group)) || (commaGroup && take(","))))) {
            break;
        }
    }
    int fractionDigits = 0;
    if (format.decimal != 0 && take(format.decimal == 'D' ? std::string_view(characters.decimal) : ".")) {
        while (!rest.empty() && IsDigit(rest.front())) {
            digits += rest.front();
            rest.remove_prefix(1);
            ++fractionDigits;
        }
    }
    int exponent = 0;
    if (format.scientific) {
        if (!take("E") && !take("e")) {
            ThrowInvalidNumber();
        }
        const bool negativeExponent = take("-");
        if (!negativeExponent) {
            take("+");
        }
        std::size_t count = 0;
        // The exponent takes at most three digits; any further digit is left over and rejects the
        // text.
        while (count < rest.size() && count < 3 && IsDigit(rest[count])) {
            exponent = exponent * 10 + (rest[count] - '0');
            ++count;
        }
        if (count == 0) {
            ThrowInvalidNumber();
        }
        rest.remove_prefix(count);
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (format.currencyTrailing && !take(symbol)) {
        ThrowInvalidNumber();
    }
    switch (format.sign) {
    case NumberFormat::Sign::TrailingS:
        negative = take("-");
        if (!negative) {
            take("+");
        }
        break;
    case NumberFormat::Sign::TrailingMinus:
        negative = take("-");
        break;
    case NumberFormat::Sign::Brackets:
        // An opening '<' must be closed by '>'. Without '<', a '>' is left over and rejected.
        if (negative && !take(">")) {
            ThrowInvalidNumber();
        }
        break;
    default:
        break;
    }
    // For example, "12345" under "9999" has 5 integer digits against 4 positions and raises
    // ORA-01722.
    if (!rest.empty() || digits.empty() || integerDigits > format.IntegerPositions() ||
        fractionDigits > static_cast<int>(format.fractionPart.size())) {
        ThrowInvalidNumber();
    }
    // The digits are rebuilt as integer digits, '.', then fraction digits, and shifted by the EEEE
    // exponent.
    Decimal number = *Decimal::Parse(digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
                                     digits.substr(static_cast<std::size_t>(integerDigits)));
    number = number.Shifted(exponent);
    // A zero result is never negative, so "-0" reads as plain zero.
    number.negative = negative && !number.IsZero();
    return number;
}

} // namespace vorta::db::sqlite::ora
