#include "platform/db/sqlite/functions/FunctionSupport.h"

#include "platform/core/Text.h"
#include "platform/db/sqlite/functions/DateFormat.h"
#include "platform/db/sqlite/functions/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <locale.h>
#include <wctype.h>

namespace vorta::db::sqlite::ora {

namespace {

constexpr char32_t kEscapeBase = 0xDC00; // an invalid byte b is kept as U+DC00 + b

// Unicode case mapping and classification from the C.UTF-8 locale, whatever the process locale is.
class Utf8Locale {
public:
    Utf8Locale() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
    ~Utf8Locale() {
        if (locale_ != static_cast<locale_t>(nullptr)) {
            freelocale(locale_);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

    bool available() const { return locale_ != static_cast<locale_t>(nullptr); }
    locale_t get() const { return locale_; }

private:
    locale_t locale_;
};

const Utf8Locale& Locale() {
    static const Utf8Locale locale;
    return locale;
}

bool IsEscaped(char32_t c) {
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF;
}

std::string Upper(std::string_view text) {
    return core::UpperCase(text);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

[[noreturn]] void InvalidNlsParameter() {
    throw OracleError("ORA-12702: invalid NLS parameter string used in SQL function");
}

DateLanguage LanguageNamed(std::string_view name) {
    const std::string upper = Upper(Trim(name));
    if (upper == "AMERICAN" || upper == "ENGLISH") {
        return DateLanguage::American;
    }
    if (upper == "BRAZILIAN PORTUGUESE" || upper == "PORTUGUESE") {
        return DateLanguage::BrazilianPortuguese;
    }
    InvalidNlsParameter();
}

// A currency symbol of NLS_CURRENCY or NLS_DUAL_CURRENCY: one to ten characters.
std::string CurrencySymbol(std::string_view value) {
    const std::size_t length = ToCodePoints(value).size();
    if (length == 0 || length > 10) {
        InvalidNlsParameter();
    }
    return std::string(value);
}

// The ISO 4217 code of a territory's currency, for NLS_ISO_CURRENCY.
std::string IsoCurrencyOf(std::string_view territory) {
    static constexpr std::pair<std::string_view, std::string_view> kTerritories[] = {
        {"AMERICA", "USD"},  {"BRAZIL", "BRL"},         {"ARGENTINA", "ARS"}, {"CHILE", "CLP"},
        {"URUGUAY", "UYU"},  {"PARAGUAY", "PYG"},       {"MEXICO", "MXN"},    {"CANADA", "CAD"},
        {"PORTUGAL", "EUR"}, {"SPAIN", "EUR"},          {"FRANCE", "EUR"},    {"GERMANY", "EUR"},
        {"ITALY", "EUR"},    {"UNITED KINGDOM", "GBP"}, {"JAPAN", "JPY"},     {"CHINA", "CNY"}};
    const std::string upper = Upper(Trim(territory));
    for (const auto& [name, code] : kTerritories) {
        if (upper == name) {
            return std::string(code);
        }
    }
    InvalidNlsParameter();
}

} // namespace

bool SetNlsParameter(Session& session, std::string_view name, std::string_view value) {
    const std::string key = Upper(Trim(name));
    if (key == "NLS_DATE_FORMAT") {
        ParseDateFormat(value);
        session.dateFormat = std::string(value);
    } else if (key == "NLS_NUMERIC_CHARACTERS") {
        const std::u32string characters = ToCodePoints(value);
        const auto forbidden = [](char32_t c) {
            return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'<' || c == U'>';
        };
        if (characters.size() != 2 || characters[0] == characters[1] || forbidden(characters[0]) ||
            forbidden(characters[1])) {
            InvalidNlsParameter();
        }
        session.numeric.decimal = ToUtf8(characters.substr(0, 1));
        session.numeric.group = ToUtf8(characters.substr(1, 1));
    } else if (key == "NLS_DATE_LANGUAGE" || key == "NLS_LANGUAGE") {
        session.language = LanguageNamed(value);
    } else if (key == "NLS_CURRENCY") {
        session.currency.local = CurrencySymbol(value);
    } else if (key == "NLS_DUAL_CURRENCY") {
        session.currency.dual = CurrencySymbol(value);
    } else if (key == "NLS_ISO_CURRENCY") {
        session.currency.iso = IsoCurrencyOf(value);
    } else {
        return false;
    }
    return true;
}

Session WithNlsParameters(const Session& session, std::string_view parameters) {
    Session result = session;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < parameters.size() && std::isspace(static_cast<unsigned char>(parameters[i])) != 0) {
            ++i;
        }
    };
    skipBlanks();
    while (i < parameters.size()) {
        const std::size_t nameStart = i;
        while (i < parameters.size() &&
               (std::isalnum(static_cast<unsigned char>(parameters[i])) != 0 || parameters[i] == '_')) {
            ++i;
        }
        const std::string_view name = parameters.substr(nameStart, i - nameStart);
        skipBlanks();
        if (name.empty() || i == parameters.size() || parameters[i] != '=') {
            InvalidNlsParameter();
        }
        ++i;
        skipBlanks();
        std::string value;
        if (i < parameters.size() && (parameters[i] == '\'' || parameters[i] == '"')) {
            const char quote = parameters[i++];
            for (;;) {
                if (i == parameters.size()) {
                    InvalidNlsParameter();
                }
                if (parameters[i] == quote) {
                    if (i + 1 < parameters.size() && parameters[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += parameters[i++];
            }
        } else {
            while (i < parameters.size() && std::isspace(static_cast<unsigned char>(parameters[i])) == 0) {
                value += parameters[i++];
            }
        }
        if (!SetNlsParameter(result, name, value)) {
            InvalidNlsParameter();
        }
        skipBlanks();
    }
    return result;
}

std::string NumberText(const Decimal& number, const NumericCharacters& characters) {
    std::string text = number.ToText();
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        text.replace(dot, 1, characters.decimal);
    }
    return text;
}

void ThrowInvalidNumber() {
    throw OracleError("ORA-01722: invalid number");
}

void ThrowArgumentOutOfRange(std::string_view argument) {
    throw OracleError("ORA-01428: argument '" + std::string(argument) + "' is out of range");
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            result += static_cast<char32_t>(b);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            valid = next >= min && next <= max;
            c = (c << 6) | (next & 0x3F);
        }
        if (valid) {
            result += c;
            i += length;
        } else {
            result += kEscapeBase + b;
            ++i;
        }
    }
    return result;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (IsEscaped(c)) {
        out += static_cast<char>(c - kEscapeBase);
    } else {
        core::AppendUtf8(out, c);
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        AppendUtf8(result, c);
    }
    return result;
}

char32_t ToUpper(char32_t c) {
    if (IsEscaped(c)) {
        return c;
    }
    if (!Locale().available()) {
        return c < 0x80 ? static_cast<char32_t>(core::UpperAscii(static_cast<char>(c))) : c;
    }
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), Locale().get()));
}

char32_t ToLower(char32_t c) {
    if (IsEscaped(c)) {
        return c;
    }
    if (!Locale().available()) {
        return c < 0x80 ? static_cast<char32_t>(core::LowerAscii(static_cast<char>(c))) : c;
    }
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), Locale().get()));
}

bool IsAlphanumeric(char32_t c) {
    if (IsEscaped(c)) {
        return false;
    }
    if (!Locale().available()) {
        return c < 0x80 && std::isalnum(static_cast<int>(c)) != 0;
    }
    return iswalnum_l(static_cast<wint_t>(c), Locale().get()) != 0;
}

bool Args::IsNull(int i) const {
    switch (sqlite3_value_type(value(i))) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return sqlite3_value_bytes(value(i)) == 0;
    default:
        return false;
    }
}

bool Args::AnyNull() const {
    for (int i = 0; i < size(); ++i) {
        if (IsNull(i)) {
            return true;
        }
    }
    return false;
}

bool Args::IsDate(int i) const {
    return IsNumeric(i) && sqlite3_value_subtype(value(i)) == kDateSubtype;
}

bool Args::IsText(int i) const {
    return sqlite3_value_type(value(i)) == SQLITE_TEXT;
}

bool Args::IsNumeric(int i) const {
    const int type = sqlite3_value_type(value(i));
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

std::string Args::Text(int i) const {
    sqlite3_value* v = value(i);
    if (IsDate(i)) {
        return FormatDate(sqlite3_value_double(v), ParseDateFormat(session_.dateFormat), session_.language);
    }
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (!std::isfinite(d)) {
            return d < 0 ? "-Inf" : "Inf";
        }
        return NumberText(Decimal::FromDouble(d), session_.numeric);
    }
    default: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
        return bytes == nullptr ? std::string()
                                : std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(v)));
    }
    }
}

Decimal Args::Number(int i) const {
    sqlite3_value* v = value(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Decimal::FromInteger(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (!std::isfinite(d)) {
            ThrowInvalidNumber();
        }
        return Decimal::FromDouble(d);
    }
    case SQLITE_TEXT:
        return ParseNumber(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                            static_cast<std::size_t>(sqlite3_value_bytes(v))),
                           session_.numeric);
    case SQLITE_NULL:
        return Decimal{};
    default:
        ThrowInvalidNumber();
    }
}

double Args::Double(int i) const {
    sqlite3_value* v = value(i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    default:
        return Number(i).ToDouble();
    }
}

long long Args::Integer(int i) const {
    if (sqlite3_value_type(value(i)) == SQLITE_INTEGER) {
        return sqlite3_value_int64(value(i));
    }
    const double d = std::trunc(Double(i));
    if (std::isnan(d)) {
        return 0;
    }
    constexpr double kLimit = 9.2e18;
    return static_cast<long long>(std::clamp(d, -kLimit, kLimit));
}

void ResultText(sqlite3_context* context, std::string_view text) {
    if (text.empty()) {
        sqlite3_result_null(context);
        return;
    }
    CheckLength(context, static_cast<long long>(text.size()));
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void ResultNumber(sqlite3_context* context, const Decimal& number) {
    if (const auto whole = number.ToInteger()) {
        sqlite3_result_int64(context, *whole);
    } else {
        sqlite3_result_double(context, number.ToDouble());
    }
}

void ResultNumber(sqlite3_context* context, double number) {
    constexpr double kExactLimit = 9007199254740992.0; // 2^53
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= kExactLimit) {
        sqlite3_result_int64(context, static_cast<long long>(number));
    } else {
        sqlite3_result_double(context, number);
    }
}

void ResultDate(sqlite3_context* context, double days) {
    sqlite3_result_double(context, days);
    sqlite3_result_subtype(context, kDateSubtype);
}

void ResultValue(sqlite3_context* context, sqlite3_value* value) {
    sqlite3_result_value(context, value);
}

core::Variant VariantOfValue(sqlite3_value* value, bool isDate) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        if (isDate)
            return core::Variant(core::TDateTime(static_cast<double>(sqlite3_value_int64(value))));
        return core::Variant(static_cast<long long>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        if (isDate)
            return core::Variant(core::TDateTime(sqlite3_value_double(value)));
        return core::Variant(sqlite3_value_double(value));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        std::string text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
        return text.empty() ? core::Variant::Null() : core::Variant(std::move(text));
    }
    default:
        return core::Variant::Null();
    }
}

void CheckLength(sqlite3_context* context, long long characters) {
    const int limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    if (characters > limit) {
        throw TooBigError();
    }
}

} // namespace vorta::db::sqlite::ora
