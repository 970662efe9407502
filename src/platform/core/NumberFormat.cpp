/*
 * Converts doubles to text by a mask with sections and placeholders, or in a general form, and
 * reads numbers back, using the separators of a FormatSettings. Both output paths first turn the
 * magnitude into a Decimal, a digit string plus an exponent, built by std::to_chars at a fixed
 * number of significant digits. FormatFloat then picks a mask section by sign and rounds to that
 * section's decimal places. It lays the digits out by walking the section a second time, copying
 * quoted and other literal text along the way. Parsing rewrites the localised text into the form
 * std::from_chars reads.
 */
#include "platform/core/NumberFormat.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace vorta::core {

namespace {

// A non-negative value as significant digits and the place of the decimal point: 0.d1d2d3... x 10^exponent.
// Zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// Scientific output with precision - 1 fraction digits yields precision significant digits. For
// 123.45 at 15, "1.23450000000000e+02" becomes digits "12345" with exponent 3, that is 0.12345 x
// 10^3. Trailing zeros are dropped so that the digit count means significant digits.
Decimal toDecimal(double magnitude, int precision) {
    Decimal d;
    if (magnitude == 0.0) {
        return d;
    }
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude,
                                   std::chars_format::scientific, precision - 1);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits += c;
        }
    }
    int exp10 = 0;
    const auto expText = text.substr(e + 1);
    // from_chars does not accept a leading '+', so it is skipped, while a '-' exponent is parsed
    // directly.
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exp10);
    d.exponent = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps `decimals` digits after the point, half away from zero.
void roundTo(Decimal& d, int decimals) {
    // keep is how many leading digits survive. For 123.45 ("12345", exponent 3) at one decimal,
    // keep is 4 and digit '5' rounds "1234" up to "1235", giving 123.5.
    const int keep = d.exponent + decimals;
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // When keep is negative the value is below half the last kept place: 0.0006 at two decimals
    // becomes zero. When keep is 0 rounding can still create a digit: 0.006 becomes digits "1" at
    // exponent -1, that is 0.01.
    if (keep < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Trailing 9s are dropped rather than turned into zeros. When every digit is 9, a single
        // '1' one place higher remains: 0.996 at two decimals becomes 1.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits.pop_back();
            --i;
        }
        if (i < 0) {
            d.digits.push_back('1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    // Zero is normalised to an empty digit string with exponent 0, the same as toDecimal gives for
    // 0.0.
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

// Positions before or after the significant digits read as '0', which supplies padding zeros on
// both sides of the point.
char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

// Splits a mask into its sections at the semicolons outside quotes.
std::vector<std::string_view> splitSections(std::string_view mask) {
    // Gives at least one section. A ';' inside quotes does not split, and an unclosed quote keeps
    // the rest of the mask in the last section.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(mask.substr(start));
    return sections;
}

// Integer and decimal placeholders, how many integer digits and decimals always show, and whether
// a ',' appears anywhere outside quotes.
struct Layout {
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int fracPlaceholders = 0;
    int minDecimals = 0;
    bool thousands = false;
};

// Calls `quoted` for each character between quotes ('...' or "...") and `other` for each character outside
// them; the quotes themselves go to neither.
template <typename Quoted, typename Other>
void walkSection(std::string_view section, Quoted quoted, Other other) {
    char quote = 0;
    for (char c : section) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                quoted(c);
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            other(c);
        }
    }
}

Layout scan(std::string_view section) {
    Layout layout;
    bool point = false;
    int firstIntZero = -1;
    walkSection(
        section, [](char) {},
        [&](char c) {
            switch (c) {
            case '0':
            case '#':
                if (point) {
                    ++layout.fracPlaceholders;
                    if (c == '0') {
                        // A '0' makes every decimal place up to it required, including '#' before
                        // it: "0.#0" requires 2 decimals and "0.0##" requires 1.
                        layout.minDecimals = layout.fracPlaceholders;
                    }
                } else {
                    if (c == '0' && firstIntZero < 0) {
                        firstIntZero = layout.intPlaceholders;
                    }
                    ++layout.intPlaceholders;
                }
                break;
            case '.':
                point = true;
                break;
            case ',':
                layout.thousands = true;
                break;
            default:
                break;
            }
        });
    // Integer digits from the first '0' to the point always show: "#,#00" requires 2, so 5 prints
    // "05". With only '#', no integer digit is forced, and 0.5 with "#.##" prints ",5" under the
    // default decimal comma.
    layout.minIntDigits = firstIntZero < 0 ? 0 : layout.intPlaceholders - firstIntZero;
    return layout;
}

std::string applySection(std::string_view section, const Layout& layout, const Decimal& d, bool minus,
                         const FormatSettings& settings) {
    std::string intDigits;
    // Writes exponent digits, padding with zeros past the significant ones: digits "12" at
    // exponent 4 give "1200". An exponent of 0 or less gives no integer digits.
    for (int i = 0; i < d.exponent; ++i) {
        intDigits += digitAt(d, i);
    }
    if (static_cast<int>(intDigits.size()) < layout.minIntDigits) {
        intDigits.insert(0, static_cast<std::size_t>(layout.minIntDigits) - intDigits.size(), '0');
    }
    std::string fracDigits;
    for (int i = 0; i < layout.fracPlaceholders; ++i) {
        fracDigits += digitAt(d, d.exponent + i);
    }
    // Zeros beyond the required decimals are dropped, so "0.00#" with 1.5 prints "1,50".
    while (static_cast<int>(fracDigits.size()) > layout.minDecimals && fracDigits.back() == '0') {
        fracDigits.pop_back();
    }

    const int count = static_cast<int>(intDigits.size());
    std::string out;
    // The sign goes before everything in the section, literal text included: "$0" with -5 prints
    // "-$5".
    if (minus) {
        out += '-';
    }
    auto putIntDigits = [&](int first, int last) {
        for (int j = std::max(first, 0); j <= last && j < count; ++j) {
            out += intDigits[static_cast<std::size_t>(j)];
            const int left = count - 1 - j;
            // A separator follows each digit whose remaining count is a positive multiple of 3:
            // 1234567 gives "1.234.567".
            if (layout.thousands && left > 0 && left % 3 == 0) {
                out += settings.thousandSeparator;
            }
        }
    };

    int intIndex = 0;
    std::size_t fracIndex = 0;
    bool point = false;
    walkSection(
        section, [&](char c) { out += c; },
        [&](char c) {
            switch (c) {
            case '0':
            case '#':
                if (point) {
                    if (fracIndex < fracDigits.size()) {
                        out += fracDigits[fracIndex];
                    }
                    ++fracIndex;
                } else {
                    // The first placeholder also takes the digits that have no placeholder of their own.
                    const int last = intIndex + count - layout.intPlaceholders;
                    // Example: "12345" under "#0" writes "1234" at the first placeholder and "5"
                    // at the second. With fewer digits than placeholders, the early placeholders
                    // write nothing: "7" under "###0" appears only at the last.
                    putIntDigits(intIndex == 0 ? 0 : last, last);
                    ++intIndex;
                }
                break;
            case '.':
                if (!point) {
                    point = true;
                    // A section with a point but no integer placeholder writes all integer digits
                    // at the point: ".00" with 12.5 prints "12,50". With no decimals left, no
                    // separator is written, so "0.##" with 3 prints "3".
                    if (layout.intPlaceholders == 0) {
                        putIntDigits(0, count - 1);
                    }
                    if (!fracDigits.empty()) {
                        out += settings.decimalSeparator;
                    }
                }
                break;
            case ',':
                break;
            default:
                out += c;
                break;
            }
        });
    return out;
}

std::string generalFormat(const Decimal& d, bool negative, int precision, const FormatSettings& settings) {
    if (d.isZero()) {
        return "0";
    }
    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // The scientific form is used when the exponent passes precision or is below -3. It prints
    // exponent - 1 because Decimal counts from 0.d: 0.0001 prints "0,0001", but 0.00001 prints
    // "1E-5".
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits[0];
        if (n > 1) {
            out += settings.decimalSeparator;
            out.append(d.digits, 1);
        }
        out += 'E';
        out += std::to_string(d.exponent - 1);
        return out;
    }
    // For example, 0.05 ("5", exponent -1) prints "0,05".
    if (d.exponent <= 0) {
        out += '0';
        out += settings.decimalSeparator;
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < d.exponent; ++i) {
        out += digitAt(d, i);
    }
    if (n > d.exponent) {
        out += settings.decimalSeparator;
        out.append(d.digits, static_cast<std::size_t>(d.exponent));
    }
    return out;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value > 0 ? "INF" : "-INF";
}

} // namespace

std::string FormatFloat(std::string_view mask, double value) {
    return FormatFloat(mask, value, *CurrentFormatSettings());
}

std::string FormatFloat(std::string_view mask, double value, const FormatSettings& settings) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    if (mask.empty()) {
        return FloatToStr(value, settings);
    }
    const auto sections = splitSections(mask);
    // A missing or empty section falls back to the first one, so under "0.00;;" zero uses section
    // 0.
    auto pick = [&](std::size_t index) {
        return index < sections.size() && !sections[index].empty() ? sections[index] : sections[0];
    };
    const std::size_t wanted = value > 0 ? 0 : value < 0 ? 1 : 2;
    std::string_view section = pick(wanted);
    Layout layout = scan(section);
    Decimal d = toDecimal(std::fabs(value), 15);
    // Values of 10^18 and above ignore the mask and use the general form.
    if (d.exponent > 18) {
        return FloatToStr(value, settings);
    }
    roundTo(d, layout.fracPlaceholders);
    // Only a value borrowing the first section gets a '-'. A negative section of its own writes
    // its own signs, such as parentheses.
    bool minus = value < 0 && (wanted >= sections.size() || sections[wanted].empty());
    // Rounding can make a non-zero value zero, as with -0.004 at two decimals. The zero section is
    // then used without a sign, and without a third section the first section prints "0,00".
    if (d.isZero() && wanted != 2) {
        section = pick(2);
        layout = scan(section);
        minus = false;
    }
    return applySection(section, layout, d, minus, settings);
}

std::string FloatToStr(double value) {
    return FloatToStr(value, *CurrentFormatSettings());
}

std::string FloatToStr(double value, const FormatSettings& settings, int precision) {
    if (!std::isfinite(value)) {
        return nonFinite(value);
    }
    return generalFormat(toDecimal(std::fabs(value), precision), value < 0, precision, settings);
}

bool TryStrToFloat(std::string_view text, double& out) {
    return TryStrToFloat(text, out, *CurrentFormatSettings());
}

bool TryStrToFloat(std::string_view text, double& out, const FormatSettings& settings) {
    // Rebuilds the text as an optional '-', digits, '.', digits and an exponent, dropping '+'. At
    // least one mantissa digit is needed: ",5" reads 0.5, "5," reads 5, and "," alone fails.
    // Thousand separators are not accepted, so "1.234" fails under the default settings.
    const std::string s = Trim(text);
    std::string normal;
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            normal += s[i++];
        }
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            normal += '-';
        }
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < s.size() && s[i] == settings.decimalSeparator) {
        ++i;
        // With no integer digits a "0" is written first, so the text passed to from_chars always
        // starts with a digit.
        normal += mantissa == 0 ? "0." : ".";
        const std::size_t decimals = digits();
        if (decimals == 0) {
            normal.pop_back();
        }
        mantissa += decimals;
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            normal += s[i++];
        }
        if (digits() == 0) {
            return false;
        }
    }
    if (i != s.size()) {
        return false;
    }
    double value = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // An out-of-range exponent such as "1e400" fails here, and out keeps its earlier value.
    if (res.ec != std::errc{} || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

double StrToFloat(std::string_view text) {
    return StrToFloat(text, *CurrentFormatSettings());
}

double StrToFloat(std::string_view text, const FormatSettings& settings) {
    double value = 0;
    if (!TryStrToFloat(text, value, settings)) {
        throw ConvertError(text, "floating point value");
    }
    return value;
}

bool TryStrToInt64(std::string_view text, std::int64_t& out) {
    const std::string trimmed = Trim(text);
    std::string_view s = trimmed;
    // A leading '+' is stripped because integer from_chars rejects it. "+-5" and a lone "+" keep
    // it and fail.
    if (!s.empty() && s.front() == '+' && s.size() > 1 && s[1] != '-') {
        s.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed, so "12abc" fails, and values beyond 64 bits fail as out of
    // range.
    if (s.empty() || res.ec != std::errc{} || res.ptr != s.data() + s.size()) {
        return false;
    }
    out = value;
    return true;
}

std::int64_t StrToInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!TryStrToInt64(text, value)) {
        throw ConvertError(text, "integer value");
    }
    return value;
}

bool TryStrToInt(std::string_view text, std::int32_t& out) {
    std::int64_t value = 0;
    // The text is read as 64-bit and then range-checked, so "3000000000" fails instead of
    // wrapping.
    if (!TryStrToInt64(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) {
        throw ConvertError(text, "integer value");
    }
    return value;
}

} // namespace vorta::core
