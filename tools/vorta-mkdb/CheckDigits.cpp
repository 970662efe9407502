/*
 * Builds and checks the 14-digit registry numbers (CNPJ) and 44-digit NF-e access keys that the
 * demo data carries. Both get their check digits from the shared modulus-11 routine. Validation
 * rebuilds the check digits from the leading digits and compares, so building and checking cannot
 * disagree. Malformed input throws std::invalid_argument when building and gives false when
 * checking.
 */
#include "CheckDigits.h"

#include "common/DocumentKeys.h"

#include <algorithm>
#include <stdexcept>

namespace vorta::mkdb {
namespace {

// True for an empty view; callers check the length separately.
bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value written with exactly `width` digits; refuses values that do not fit.
std::string Digits(long long value, int width) {
    std::string text = std::to_string(value);
    // Digits(3, 2) gives "03"; Digits(123, 2) throws, as does any negative value.
    if (value < 0 || static_cast<int>(text.size()) > width)
        throw std::invalid_argument("value " + text + " does not fit " + std::to_string(width) + " digits");
    return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// The modulus-11 check digit of digits, with weights 2 to 9.
std::string Modulo11(std::string_view digits) {
    return common::DigitoModulo11(digits, 9, false);
}

} // namespace

std::string CompleteCnpj(std::string_view root8, std::string_view branch4) {
    if (root8.size() != 8 || branch4.size() != 4 || !AllDigits(root8) || !AllDigits(branch4))
        throw std::invalid_argument("a registry number needs 8 root digits and 4 branch digits");
    std::string cnpj = std::string(root8) + std::string(branch4);
    cnpj += Modulo11(cnpj);
    // The second check digit is computed over 13 digits, including the first check digit.
    cnpj += Modulo11(cnpj);
    return cnpj;
}

bool IsValidCnpj(std::string_view cnpj14) {
    // Length and digits are checked first, so CompleteCnpj cannot throw here.
    return cnpj14.size() == 14 && AllDigits(cnpj14) &&
           CompleteCnpj(cnpj14.substr(0, 8), cnpj14.substr(8, 4)) == cnpj14;
}

std::string BuildNfeKey(const NfeKeyFields& fields) {
    if (fields.cnpj.size() != 14 || !AllDigits(fields.cnpj))
        throw std::invalid_argument("the issuer's registry number needs 14 digits");
    // The widths 2+2+2+14+2+3+9+1+8 add to 43; the year 2024 is written as 24.
    std::string key = Digits(fields.stateCode, 2) + Digits(fields.year % 100, 2) + Digits(fields.month, 2) +
                      fields.cnpj + Digits(fields.model, 2) + Digits(fields.series, 3) +
                      Digits(fields.number, 9) + Digits(fields.emissionType, 1) + Digits(fields.code, 8);
    key += Modulo11(key);
    return key;
}

bool IsValidNfeKey(std::string_view key) {
    return key.size() == 44 && AllDigits(key) && Modulo11(key.substr(0, 43)) == key.substr(43);
}

} // namespace vorta::mkdb
