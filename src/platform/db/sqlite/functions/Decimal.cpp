#include "platform/db/sqlite/functions/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vorta::db::sqlite::ora {

namespace {

constexpr std::size_t kMaxPlainLength = 40;
constexpr int kSignificantDigits = 15;

} // namespace

void Decimal::Normalize() {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        digits.clear();
        point = 0;
        negative = false;
        return;
    }
    digits.erase(0, first);
    point -= static_cast<int>(first);
    digits.erase(digits.find_last_not_of('0') + 1);
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("not a finite number");
    }
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (ec != std::errc{}) {
        throw std::runtime_error("number does not fit its text buffer");
    }
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    Decimal result = *Parse(text);
    // A fraction with more digits than a double carries is binary noise of the arithmetic (0.1 + 0.2 gives
    // 0.30000000000000004); the server, computing in decimal, has 0.3.
    if (result.Scale() > 0 && static_cast<int>(result.digits.size()) > kSignificantDigits) {
        result = result.Rounded(kSignificantDigits - result.point);
    }
    return result;
}

Decimal Decimal::FromInteger(long long value) {
    Decimal result;
    result.negative = value < 0;
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    result.digits = std::to_string(magnitude);
    result.point = static_cast<int>(result.digits.size());
    result.Normalize();
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text, std::string_view decimal) {
    Decimal result;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    bool anyDigit = false;
    int integerDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        result.digits += text[i++];
        ++integerDigits;
        anyDigit = true;
    }
    if (!decimal.empty() && text.substr(i).starts_with(decimal)) {
        i += decimal.size();
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            result.digits += text[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == text.size()) {
            return std::nullopt;
        }
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            exponent = std::min<long long>(exponent * 10 + (text[i++] - '0'), 100000);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    result.point = integerDigits + static_cast<int>(exponent);
    result.Normalize();
    return result;
}

Decimal Decimal::Truncated(int places) const {
    const long long keep = static_cast<long long>(point) + places;
    if (keep >= static_cast<long long>(digits.size())) {
        return *this;
    }
    Decimal result = *this;
    if (keep <= 0) {
        return Decimal{};
    }
    result.digits.resize(static_cast<std::size_t>(keep));
    result.Normalize();
    return result;
}

Decimal Decimal::Rounded(int places) const {
    const long long keep = static_cast<long long>(point) + places;
    if (keep >= static_cast<long long>(digits.size())) {
        return *this;
    }
    if (keep < 0) {
        return Decimal{};
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    Decimal result = *this;
    result.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = result.digits.size();
        while (i > 0 && result.digits[i - 1] == '9') {
            result.digits[--i] = '0';
        }
        if (i == 0) {
            result.digits.insert(result.digits.begin(), '1');
            ++result.point;
        } else {
            ++result.digits[i - 1];
        }
    }
    result.Normalize();
    return result;
}

Decimal Decimal::Shifted(int exponent) const {
    Decimal result = *this;
    if (!IsZero()) {
        result.point += exponent;
    }
    return result;
}

std::string Decimal::IntegerDigits() const {
    if (point <= 0) {
        return {};
    }
    std::string result = digits.substr(0, static_cast<std::size_t>(point));
    result.append(static_cast<std::size_t>(point) - result.size(), '0');
    return result;
}

std::string Decimal::FractionDigits(int count) const {
    std::string result;
    for (int i = 0; i < count; ++i) {
        const long long index = static_cast<long long>(point) + i;
        result += index >= 0 && index < static_cast<long long>(digits.size())
                      ? digits[static_cast<std::size_t>(index)]
                      : '0';
    }
    return result;
}

int Decimal::Scale() const {
    return std::max(0, static_cast<int>(digits.size()) - point);
}

double Decimal::ToDouble() const {
    if (IsZero()) {
        return 0.0;
    }
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(point);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<long long> Decimal::ToInteger() const {
    if (Scale() > 0 || point > 19) {
        return std::nullopt;
    }
    unsigned long long magnitude = 0;
    for (const char c : IntegerDigits()) {
        const auto digit = static_cast<unsigned long long>(c - '0');
        if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    const auto limit = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (magnitude > limit + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
}

std::string Decimal::ToText() const {
    if (IsZero()) {
        return "0";
    }
    std::string plain = negative ? "-" : "";
    if (point <= 0) {
        plain += '.';
        plain.append(static_cast<std::size_t>(-point), '0');
        plain += digits;
    } else if (point >= static_cast<int>(digits.size())) {
        plain += IntegerDigits();
    } else {
        plain += digits.substr(0, static_cast<std::size_t>(point)) + "." +
                 digits.substr(static_cast<std::size_t>(point));
    }
    if (plain.size() <= kMaxPlainLength) {
        return plain;
    }
    std::string scientific = negative ? "-" : "";
    scientific += digits[0];
    if (digits.size() > 1) {
        scientific += "." + digits.substr(1);
    }
    const int exponent = point - 1;
    const std::string magnitude = std::to_string(std::abs(exponent));
    scientific += exponent < 0 ? "E-" : "E+";
    scientific += (magnitude.size() < 2 ? "0" : "") + magnitude;
    return scientific;
}

} // namespace vorta::db::sqlite::ora
