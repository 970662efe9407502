#pragma once

#include "platform/core/Variant.h"
#include "platform/db/sqlite/functions/Decimal.h"

#include <memory>
#include <span>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::db::sqlite::ora {

// Dates are REAL days since 1899-12-30. A date produced by one of our functions carries this value subtype,
// so that a function it is handed to directly (TO_CHAR(ADD_MONTHS(...))) tells it from a number.
inline constexpr unsigned int kDateSubtype = 'D';

enum class DateLanguage { American, BrazilianPortuguese };

// Decimal and group characters of NLS_NUMERIC_CHARACTERS, each one UTF-8 character.
struct NumericCharacters {
    std::string decimal = ".";
    std::string group = ",";
};

// The currency symbols of number models: L is NLS_CURRENCY, C the ISO 4217 code of NLS_ISO_CURRENCY's
// territory, U NLS_DUAL_CURRENCY.
struct Currencies {
    std::string local = "$";
    std::string iso = "USD";
    std::string dual = "$";
};

// The connection's NLS settings, changed with ORA_SET_NLS(name, value).
struct Session {
    std::string dateFormat = "DD/MM/YYYY";
    NumericCharacters numeric;
    Currencies currency;
    DateLanguage language = DateLanguage::American;
};

// An error whose text is the message the caller sees, "ORA-01722: invalid number".
class OracleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A result that would exceed the connection's length limit.
class TooBigError : public std::length_error {
public:
    TooBigError() : std::length_error("string or blob too big") {}
};

// Applies one setting (NLS_DATE_FORMAT, NLS_NUMERIC_CHARACTERS, NLS_DATE_LANGUAGE, NLS_LANGUAGE,
// NLS_CURRENCY, NLS_ISO_CURRENCY, NLS_DUAL_CURRENCY); returns
// false for a name it does not know and raises ORA-12702 for a value it cannot take.
bool SetNlsParameter(Session& session, std::string_view name, std::string_view value);
// The NLS argument of TO_CHAR, TO_NUMBER and TO_DATE, "NLS_NUMERIC_CHARACTERS = ',.'", applied to a copy.
Session WithNlsParameters(const Session& session, std::string_view parameters);

// A number as the server writes it without a format ("10", ".5", "-2,75" under ',.'), the one conversion of
// numbers to text for SQL and PL/SQL alike.
std::string NumberText(const Decimal& number, const NumericCharacters& characters);

[[noreturn]] void ThrowInvalidNumber();
// "ORA-01428: argument 'x' is out of range"
[[noreturn]] void ThrowArgumentOutOfRange(std::string_view argument);

// Text <-> code points. Bytes that are not valid UTF-8 map to U+DC80..U+DCFF and back to the same byte, so
// that cutting and padding never alter them.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
bool IsAlphanumeric(char32_t c);

// The arguments of one call, read with the server's implicit conversions.
class Args {
public:
    Args(sqlite3_context* context, int argc, sqlite3_value** argv, Session& session)
        : context_(context), values_(argv, static_cast<std::size_t>(argc)), session_(session) {}

    int size() const { return static_cast<int>(values_.size()); }
    sqlite3_value* value(int i) const { return values_[static_cast<std::size_t>(i)]; }
    Session& session() const { return session_; }
    sqlite3_context* context() const { return context_; }

    // NULL, or the empty text that the server takes for NULL.
    bool IsNull(int i) const;
    bool AnyNull() const;
    bool IsDate(int i) const;
    bool IsText(int i) const;
    bool IsNumeric(int i) const;

    // The argument as text: numbers in the server's canonical form, tagged dates in NLS_DATE_FORMAT.
    std::string Text(int i) const;
    // The argument as a number; text that is not a number raises ORA-01722.
    Decimal Number(int i) const;
    double Double(int i) const;
    // The number truncated to a whole one, clamped to the range of long long.
    long long Integer(int i) const;

private:
    sqlite3_context* context_;
    std::span<sqlite3_value*> values_;
    Session& session_;
};

// '' is NULL: an empty result is returned as NULL.
void ResultText(sqlite3_context* context, std::string_view text);
// Whole numbers return as INTEGER, others as REAL.
void ResultNumber(sqlite3_context* context, const Decimal& number);
void ResultNumber(sqlite3_context* context, double number);
void ResultDate(sqlite3_context* context, double days);
// Returns the argument unchanged, its date tag included.
void ResultValue(sqlite3_context* context, sqlite3_value* value);
// The value as the PL/SQL runner holds it: a number (a date when `isDate`), text ('' and an empty blob are
// NULL) or NULL.
core::Variant VariantOfValue(sqlite3_value* value, bool isDate);
// Raises TooBigError when `characters` cannot fit the connection's length limit.
void CheckLength(sqlite3_context* context, long long characters);

using FunctionBody = void (*)(Args& args);

enum class Purity {
    Deterministic, // same arguments, same result
    Volatile,      // reads the clock
    SessionChange, // changes the connection's settings: only in statements, never in views or triggers
};

struct FunctionDef {
    const char* name;
    int minArguments;
    int maxArguments; // -1: no limit
    FunctionBody body;
    Purity purity = Purity::Deterministic;
};

std::span<const FunctionDef> NullFunctions();
std::span<const FunctionDef> TextFunctions();
std::span<const FunctionDef> NumberFunctions();
std::span<const FunctionDef> DateFunctions();
std::span<const FunctionDef> ConversionFunctions();
std::span<const FunctionDef> QueryFunctions();
// ORA_LISTAGG, an aggregate and window function.
void RegisterAggregates(sqlite3* db, const std::shared_ptr<Session>& session);

} // namespace vorta::db::sqlite::ora
