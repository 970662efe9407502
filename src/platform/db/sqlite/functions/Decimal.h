#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorta::db::sqlite::ora {

// A number as decimal digits, so that rounding and truncation to n places behave as on the database server
// (ROUND(2.675, 2) is 2.68, TRUNC(0.29, 2) is 0.29) instead of following the binary value of a double.
struct Decimal {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int point = 0;      // value = 0.<digits> * 10^point

    static Decimal FromDouble(double value);
    static Decimal FromInteger(long long value);
    // "[+-]digits[<decimal>digits][E[+-]digits]" with at least one digit; nothing else, no blanks.
    static std::optional<Decimal> Parse(std::string_view text, std::string_view decimal = ".");

    bool IsZero() const { return digits.empty(); }
    // Half away from zero at `places` digits after the point; negative places round to tens, hundreds...
    Decimal Rounded(int places) const;
    Decimal Truncated(int places) const;
    // The value times 10^exponent.
    Decimal Shifted(int exponent) const;
    // Digits before the point, "" when the value is below one.
    std::string IntegerDigits() const;
    // Exactly `count` digits after the point, padded with zeros (the value is expected to be rounded
    // already).
    std::string FractionDigits(int count) const;
    // Number of digits after the point.
    int Scale() const;

    double ToDouble() const;
    std::optional<long long> ToInteger() const;
    // The server's text of a number without format: "10", ".5", "-.5", "1.5E+45" beyond 40 characters.
    std::string ToText() const;

private:
    void Normalize();
};

} // namespace vorta::db::sqlite::ora
