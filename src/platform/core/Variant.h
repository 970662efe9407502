#pragma once

#include "platform/core/TDateTime.h"

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace vorta::core {

// The value kinds a Variant tells apart.
enum class VarType {
    Empty, // never assigned
    Null,  // the database's NULL
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Single,
    Double,
    Currency, // fixed point, four decimals
    Date,     // TDateTime
    Boolean,
    AnsiString,    // 8-bit text
    UnicodeString, // 16-bit text
    OleStr,
};

// The kind's name as conversion errors give it: "Integer" for Int32, "Date", "UnicodeString"...
const char* VarTypeName(VarType type);

// A value that cannot take the kind asked for: "Could not convert variant of type (X) into type (Y)", or
// "Overflow while converting variant of type (X) into type (Y)" when the value is out of the kind's range.
class VariantConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fixed point money value: units of 1/10000.
struct Currency {
    std::int64_t scaled = 0;
    friend constexpr auto operator<=>(Currency, Currency) = default;
};

// A tagged value: what a routine takes or gives when it handles any database value.
// Text is held as UTF-8 whatever its tag.
class Variant {
public:
    Variant() = default; // Empty
    static Variant Null() {
        Variant v;
        v.type_ = VarType::Null;
        return v;
    }

    Variant(bool v);
    Variant(std::int8_t v);
    Variant(std::int16_t v);
    Variant(std::int32_t v);
    Variant(std::int64_t v) : type_(VarType::Int64), data_(v) {}
    Variant(long long v);
    Variant(std::uint8_t v);
    Variant(std::uint16_t v);
    Variant(std::uint32_t v);
    Variant(std::uint64_t v);
    Variant(unsigned long long v);
    Variant(float v);
    Variant(double v) : type_(VarType::Double), data_(v) {}
    Variant(Currency v);
    Variant(TDateTime v) : type_(VarType::Date), data_(v.value) {}
    Variant(const char* v); // UnicodeString
    Variant(std::string v) : type_(VarType::UnicodeString), data_(std::move(v)) {}
    static Variant Ansi(std::string v); // AnsiString
    static Variant Ole(std::string v);  // OleStr

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isEmptyOrNull() const { return isEmpty() || isNull(); }
    bool isText() const {
        return type_ == VarType::AnsiString || type_ == VarType::UnicodeString || type_ == VarType::OleStr;
    }
    bool isInteger() const;
    bool isNumeric() const; // integers, Single, Double, Currency

    // Conversions. Text converts to numbers and dates under the module's format settings; a value that
    // cannot convert throws VariantConversionError with the text "Could not convert variant of type (X)
    // into type (Y)". Null and Empty convert to 0, "" and false.
    // Floating point values become integers rounded half to even; true is 1. Text is read by StrToInt64,
    // StrToFloat and StrToDateTime, booleans also from "True" and "False". As text, a date is the short date,
    // followed by the long time unless it is midnight; a number is FloatToStr's text; a boolean is "True" or
    // "False".
    // The kinds a database value mostly has are converted inline.
    std::int64_t toInt64() const {
        if (type_ == VarType::Int64 || type_ == VarType::Int32)
            return *std::get_if<std::int64_t>(&data_);
        return integerValue("Int64");
    }
    std::int32_t toInt() const {
        if (type_ == VarType::Int64 || type_ == VarType::Int32) {
            const std::int64_t v = *std::get_if<std::int64_t>(&data_);
            if (v >= INT32_MIN && v <= INT32_MAX)
                return static_cast<std::int32_t>(v);
        }
        return int32Value();
    }
    double toDouble() const {
        if (type_ == VarType::Double || type_ == VarType::Date)
            return *std::get_if<double>(&data_);
        return floatValue("Double");
    }
    Currency toCurrency() const;
    bool toBool() const;
    TDateTime toDateTime() const {
        if (type_ == VarType::Date || type_ == VarType::Double)
            return TDateTime(*std::get_if<double>(&data_));
        return dateTimeValue();
    }
    std::string toString() const;

    // Equality and ordering as the suite compares values: numbers by value whatever their kind,
    // text by its bytes, dates as numbers, Null below everything else. Empty sits between Null and the
    // values. Text against a number compares as the number the text reads as (a date for a date), and is
    // unordered (and unequal) when it does not read as one.
    friend bool operator==(const Variant& a, const Variant& b);
    friend std::partial_ordering operator<=>(const Variant& a, const Variant& b);

private:
    // The conversions, naming `target` in their errors.
    std::int64_t integerValue(const char* target) const;
    double floatValue(const char* target) const;
    std::int32_t int32Value() const;
    TDateTime dateTimeValue() const;

    using Storage = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string>;
    VarType type_ = VarType::Empty;
    Storage data_;
};

} // namespace vorta::core
