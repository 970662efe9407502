/*
 * Implements the conversions and comparisons of Variant: a VarType tag beside a storage variant
 * that holds the signed kinds, Boolean and Currency as int64, the unsigned kinds as uint64,
 * Single, Double and Date as double, and every text kind as a string. Each conversion first
 * handles Empty and Null, then text, which goes through the number and date parsers, and then the
 * stored alternative, throwing VariantConversionError with the target kind's name. Comparison
 * ranks Null and Empty below values and compares text by bytes. Otherwise both sides become a
 * Number, whose kinds decide whether they meet as exact integers, scaled currency, double or long
 * double.
 */
#include "platform/core/Variant.h"

#include "platform/core/DateTimeFormat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vorta::core {

namespace {

// Currency stores its value times 10000, so 1.5 is held as 15000.
constexpr std::int64_t CurrencyScale = 10'000;

// A number held by a Variant, in the representation its kind stores.
struct Number {
    enum Kind { Signed, Unsigned, Floating, Fixed } kind;
    std::int64_t i = 0; // Signed, and Fixed in units of 1/10000
    std::uint64_t u = 0;
    double d = 0.0;

    double asDouble() const {
        switch (kind) {
        case Signed:
            return static_cast<double>(i);
        case Unsigned:
            return static_cast<double>(u);
        case Fixed:
            return static_cast<double>(i) / CurrencyScale;
        case Floating:
            break;
        }
        return d;
    }
    long double exact() const {
        switch (kind) {
        case Signed:
            return static_cast<long double>(i);
        case Unsigned:
            return static_cast<long double>(u);
        case Fixed:
            return static_cast<long double>(i) / CurrencyScale;
        case Floating:
            break;
        }
        return d;
    }
};

std::partial_ordering compareNumbers(const Number& a, const Number& b) {
    const bool aInt = a.kind == Number::Signed || a.kind == Number::Unsigned;
    const bool bInt = b.kind == Number::Signed || b.kind == Number::Unsigned;
    // Two integers compare through std::cmp_less, which is exact across signedness: Signed -1
    // against Unsigned 0 is less, where a plain conversion would turn -1 into 2^64-1.
    if (aInt && bInt) {
        const auto less = [](const Number& x, const Number& y) {
            if (x.kind == Number::Signed) {
                return y.kind == Number::Signed ? x.i < y.i : std::cmp_less(x.i, y.u);
            }
            return y.kind == Number::Signed ? std::cmp_less(x.u, y.i) : x.u < y.u;
        };
        return less(a, b) ? std::partial_ordering::less
                          : (less(b, a) ? std::partial_ordering::greater : std::partial_ordering::equivalent);
    }
    if (a.kind == Number::Fixed && b.kind == Number::Fixed) {
        // Two currencies compare their scaled integers directly, with no rounding at all.
        return a.i <=> b.i;
    }
    // Currency meets a floating point value at double precision, where 1.1 is the same on both sides;
    // integers meet anything exactly in long double.
    if ((a.kind == Number::Fixed && b.kind == Number::Floating) ||
        (a.kind == Number::Floating && b.kind == Number::Fixed)) {
        // Currency 1.1 is 11000 scaled, and 11000 / 10000 in double is the same double as the
        // literal 1.1, so the two are equivalent; in long double the currency would come out
        // nearer to 1.1 than the double does.
        return a.asDouble() <=> b.asDouble();
    }
    // Every other pair, such as an integer against Fixed or Floating or two Floating values, meets
    // in long double; a NaN on either side gives unordered.
    return a.exact() <=> b.exact();
}

// Both helpers throw and never return, so a caller can end a path that must yield a value with
// them.
[[noreturn]] void overflow(VarType from, const char* to) {
    throw VariantConversionError(std::string("Overflow while converting variant of type (") +
                                 VarTypeName(from) + ") into type (" + to + ")");
}

[[noreturn]] void cannotConvert(VarType from, const char* to) {
    throw VariantConversionError(std::string("Could not convert variant of type (") + VarTypeName(from) +
                                 ") into type (" + to + ")");
}

std::int64_t roundHalfEven(double value, VarType from, const char* to) {
    // nearbyint follows the current rounding mode, which under the default to-nearest mode sends
    // halves to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) {
        overflow(from, to);
    }
    return static_cast<std::int64_t>(r);
}

std::string currencyText(Currency c, const FormatSettings& settings) {
    const bool negative = c.scaled < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the most negative int64, whose
    // absolute value has no int64 form.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(c.scaled) : static_cast<std::uint64_t>(c.scaled);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / CurrencyScale);
    // Adding 10000 pads the fraction to four digits: a remainder of 500 prints as 10500, and
    // dropping the first digit leaves 0500. For example, -12500 gives integer part 1 and fraction
    // 2500, trimmed to 25, so the text is -1, the separator and 25. A whole amount gets no
    // separator.
    std::string fraction = std::to_string(magnitude % CurrencyScale + CurrencyScale).substr(1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += settings.decimalSeparator;
        text += fraction;
    }
    return text;
}

} // namespace

const char* VarTypeName(VarType type) {
    switch (type) {
    case VarType::Empty:
        return "Empty";
    case VarType::Null:
        return "Null";
    case VarType::Int8:
        return "ShortInt";
    case VarType::Int16:
        return "SmallInt";
    case VarType::Int32:
        return "Integer";
    case VarType::Int64:
        return "Int64";
    case VarType::UInt8:
        return "Byte";
    case VarType::UInt16:
        return "Word";
    case VarType::UInt32:
        return "LongWord";
    case VarType::UInt64:
        return "UInt64";
    case VarType::Single:
        return "Single";
    case VarType::Double:
        return "Double";
    case VarType::Currency:
        return "Currency";
    case VarType::Date:
        return "Date";
    case VarType::Boolean:
        return "Boolean";
    case VarType::AnsiString:
        return "String";
    case VarType::UnicodeString:
        return "UnicodeString";
    case VarType::OleStr:
        return "OleStr";
    }
    // Reached only for a value outside the enumerators, since every enumerator returns above.
    return "Unknown";
}

// Boolean is stored as the integer 0 or 1, so it converts and compares like that number.
Variant::Variant(bool v) : type_(VarType::Boolean), data_(std::int64_t{v ? 1 : 0}) {}
Variant::Variant(std::int8_t v) : type_(VarType::Int8), data_(std::int64_t{v}) {}
Variant::Variant(std::int16_t v) : type_(VarType::Int16), data_(std::int64_t{v}) {}
Variant::Variant(std::int32_t v) : type_(VarType::Int32), data_(std::int64_t{v}) {}
Variant::Variant(long long v) : type_(VarType::Int64), data_(static_cast<std::int64_t>(v)) {}
Variant::Variant(std::uint8_t v) : type_(VarType::UInt8), data_(std::uint64_t{v}) {}
Variant::Variant(std::uint16_t v) : type_(VarType::UInt16), data_(std::uint64_t{v}) {}
Variant::Variant(std::uint32_t v) : type_(VarType::UInt32), data_(std::uint64_t{v}) {}
Variant::Variant(std::uint64_t v) : type_(VarType::UInt64), data_(v) {}
Variant::Variant(unsigned long long v) : type_(VarType::UInt64), data_(static_cast<std::uint64_t>(v)) {}
// Single is widened to double for storage, and only the tag keeps it apart from Double, for
// example when toString formats it.
Variant::Variant(float v) : type_(VarType::Single), data_(static_cast<double>(v)) {}
Variant::Variant(Currency v) : type_(VarType::Currency), data_(v.scaled) {}
// A null pointer becomes empty text, not Empty.
Variant::Variant(const char* v) : type_(VarType::UnicodeString), data_(std::string(v ? v : "")) {}

Variant Variant::Ansi(std::string v) {
    // Built through the std::string constructor and then retagged; the three text kinds differ
    // only in their tag.
    Variant result(std::move(v));
    result.type_ = VarType::AnsiString;
    return result;
}

Variant Variant::Ole(std::string v) {
    Variant result(std::move(v));
    result.type_ = VarType::OleStr;
    return result;
}

bool Variant::isInteger() const {
    switch (type_) {
    case VarType::Int8:
    case VarType::Int16:
    case VarType::Int32:
    case VarType::Int64:
    case VarType::UInt8:
    case VarType::UInt16:
    case VarType::UInt32:
    case VarType::UInt64:
        return true;
    default:
        return false;
    }
}

bool Variant::isNumeric() const {
    return isInteger() || type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency;
}

std::int64_t Variant::integerValue(const char* target) const {
    if (isEmptyOrNull()) {
        return 0;
    }
    if (isText()) {
        const std::string& text = std::get<std::string>(data_);
        std::int64_t i = 0;
        // Integer text is read exactly first, so 9007199254740993 keeps its last digit. Only text
        // that is not an integer goes through double and rounding, so "2.5" becomes 2.
        if (TryStrToInt64(text, i)) {
            return i;
        }
        double d = 0;
        if (TryStrToFloat(text, d)) {
            return roundHalfEven(d, type_, target);
        }
        cannotConvert(type_, target);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) {
        // Unsigned values above the int64 maximum report overflow rather than wrap.
        if (*u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            overflow(type_, target);
        }
        return static_cast<std::int64_t>(*u);
    }
    if (const auto* d = std::get_if<double>(&data_)) {
        return roundHalfEven(*d, type_, target);
    }
    // What remains in int64 storage are the signed integers, Boolean and Currency.
    const std::int64_t i = std::get<std::int64_t>(data_);
    if (type_ != VarType::Currency) {
        return i;
    }
    // Half to even on the four decimals, without leaving integer arithmetic.
    std::int64_t q = i / CurrencyScale;
    const std::int64_t r = i % CurrencyScale;
    const std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > CurrencyScale || (twice == CurrencyScale && q % 2 != 0)) {
        q += r < 0 ? -1 : 1;
    }
    return q;
}

std::int32_t Variant::int32Value() const {
    // The range is checked after the int64 conversion, so text that reads as an integer too large
    // for Int32 reports overflow into Integer, not a failure to convert.
    const std::int64_t value = integerValue("Integer");
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        overflow(type_, "Integer");
    }
    return static_cast<std::int32_t>(value);
}

double Variant::floatValue(const char* target) const {
    if (isEmptyOrNull()) {
        return 0.0;
    }
    if (isText()) {
        double d = 0;
        if (!TryStrToFloat(std::get<std::string>(data_), d)) {
            cannotConvert(type_, target);
        }
        return d;
    }
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) {
        return static_cast<double>(*u);
    }
    if (const auto* d = std::get_if<double>(&data_)) {
        return *d;
    }
    const std::int64_t i = std::get<std::int64_t>(data_);
    // Currency is divided back to its decimal value; Boolean gives 0.0 or 1.0.
    return type_ == VarType::Currency ? static_cast<double>(i) / CurrencyScale : static_cast<double>(i);
}

Currency Variant::toCurrency() const {
    if (type_ == VarType::Currency) {
        // A Currency is returned unchanged, with no round trip through double.
        return Currency{std::get<std::int64_t>(data_)};
    }
    // Other kinds go through double: Double 1.23456 scales to about 12345.6 and rounds to 12346,
    // that is 1.2346. A value beyond the int64 range of scaled units overflows.
    return Currency{roundHalfEven(floatValue("Currency") * CurrencyScale, type_, "Currency")};
}

bool Variant::toBool() const {
    if (isEmptyOrNull()) {
        return false;
    }
    if (isText()) {
        const std::string& text = std::get<std::string>(data_);
        // True and False match without regard to case or surrounding blanks. Any other text must
        // read as a number, and a non-zero number is true.
        const std::string trimmed = Trim(text);
        if (SameText(trimmed, "True")) {
            return true;
        }
        if (SameText(trimmed, "False")) {
            return false;
        }
        double d = 0;
        if (!TryStrToFloat(text, d)) {
            cannotConvert(type_, "Boolean");
        }
        return d != 0.0;
    }
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) {
        return *u != 0;
    }
    if (const auto* d = std::get_if<double>(&data_)) {
        return *d != 0.0;
    }
    return std::get<std::int64_t>(data_) != 0;
}

TDateTime Variant::dateTimeValue() const {
    // Text is parsed with the current format settings. Every other kind, Empty and Null included,
    // uses its numeric value as the date, so Int32 2 becomes the date value 2.0.
    if (isText()) {
        TDateTime dt;
        if (!TryStrToDateTime(std::get<std::string>(data_), dt, *CurrentFormatSettings())) {
            cannotConvert(type_, "Date");
        }
        return dt;
    }
    return TDateTime(toDouble());
}

std::string Variant::toString() const {
    if (isEmptyOrNull()) {
        return {};
    }
    if (isText()) {
        return std::get<std::string>(data_);
    }
    const auto settings = CurrentFormatSettings();
    switch (type_) {
    case VarType::Boolean:
        return std::get<std::int64_t>(data_) != 0 ? "True" : "False";
    case VarType::Currency:
        return currencyText(Currency{std::get<std::int64_t>(data_)}, *settings);
    case VarType::Date:
        return DateTimeToStr(TDateTime(std::get<double>(data_)), *settings);
    case VarType::Single:
        // Single passes 7 to FloatToStr, while Double takes that argument's default.
        return FloatToStr(std::get<double>(data_), *settings, 7);
    case VarType::Double:
        return FloatToStr(std::get<double>(data_), *settings);
    default:
        break;
    }
    // Integers print with std::to_string, which ignores the format settings.
    if (const auto* u = std::get_if<std::uint64_t>(&data_)) {
        return std::to_string(*u);
    }
    return std::to_string(std::get<std::int64_t>(data_));
}

namespace {

// Reads the value of a number, a date or a boolean.
Number numberOf(VarType type,
                const std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string>& data) {
    // Expects a value that is not text, Empty or Null, because std::get would throw on the string
    // or monostate alternative; operator<=> rules those out first. Boolean and the signed kinds
    // read as Signed, so true equals 1, and Date reads as Floating.
    if (const auto* u = std::get_if<std::uint64_t>(&data)) {
        return {Number::Unsigned, 0, *u, 0.0};
    }
    if (const auto* d = std::get_if<double>(&data)) {
        return {Number::Floating, 0, 0, *d};
    }
    return {type == VarType::Currency ? Number::Fixed : Number::Signed, std::get<std::int64_t>(data), 0, 0.0};
}

// The number a text reads as, in the terms of the number it meets: a date for a date, else a number.
bool textAsNumber(const std::string& text, VarType other, Number& out) {
    const auto settings = CurrentFormatSettings();
    // Against a Date the text is read only as a date and used as its double value. Against any
    // other kind it is tried as an integer first, which keeps large integers exact, and then as a
    // float.
    if (other == VarType::Date) {
        TDateTime dt;
        if (!TryStrToDateTime(text, dt, *settings)) {
            return false;
        }
        out = {Number::Floating, 0, 0, dt.value};
        return true;
    }
    std::int64_t i = 0;
    if (TryStrToInt64(text, i)) {
        out = {Number::Signed, i, 0, 0.0};
        return true;
    }
    double d = 0;
    if (!TryStrToFloat(text, d, *settings)) {
        return false;
    }
    out = {Number::Floating, 0, 0, d};
    return true;
}

} // namespace

std::partial_ordering operator<=>(const Variant& a, const Variant& b) {
    // Null, then Empty, then the values.
    const auto rank = [](const Variant& v) { return v.isNull() ? 0 : v.isEmpty() ? 1 : 2; };
    // Two Nulls, or two Empties, are equivalent, and any value ranks above both.
    if (rank(a) != 2 || rank(b) != 2) {
        return rank(a) <=> rank(b);
    }
    if (a.isText() && b.isText()) {
        // Text against text compares bytes, so case matters and "10" sorts before "9".
        return std::get<std::string>(a.data_) <=> std::get<std::string>(b.data_);
    }
    if (a.isText() || b.isText()) {
        const Variant& text = a.isText() ? a : b;
        const Variant& other = a.isText() ? b : a;
        // The text is read in the other side's terms, and the argument order is restored for
        // compareNumbers so the result keeps a on the left: Variant("12") against Variant(12)
        // reads as Signed 12 and is equivalent.
        Number read{Number::Signed};
        if (!textAsNumber(std::get<std::string>(text.data_), other.type_, read)) {
            return std::partial_ordering::unordered;
        }
        const Number number = numberOf(other.type_, other.data_);
        return a.isText() ? compareNumbers(read, number) : compareNumbers(number, read);
    }
    return compareNumbers(numberOf(a.type_, a.data_), numberOf(b.type_, b.data_));
}

bool operator==(const Variant& a, const Variant& b) {
    // Unordered is unequal to 0, so text that does not read as a number is unequal to that number,
    // while Null equals Null.
    return (a <=> b) == 0;
}

} // namespace vorta::core
