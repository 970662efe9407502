#pragma once

// Registry numbers and document keys that the demo data carries, with their check digits computed by the
// module's own modulus-11 routine (common::DigitoModulo11).

#include <string>
#include <string_view>

namespace vorta::mkdb {

// The 14-digit registry number (CNPJ) made of 8 root digits, 4 branch digits and the two check digits.
std::string CompleteCnpj(std::string_view root8, std::string_view branch4);
bool IsValidCnpj(std::string_view cnpj14);

// Fields of an electronic invoice (NF-e) access key, in the order the key lays them out.
struct NfeKeyFields {
    int stateCode = 0;    // 2 digits
    int year = 0;         // year of issue (its last two digits are written)
    int month = 0;        // 2 digits
    std::string cnpj;     // issuer's 14 digits
    int model = 55;       // 2 digits
    int series = 0;       // 3 digits
    long long number = 0; // 9 digits
    int emissionType = 1; // 1 digit
    long long code = 0;   // 8 digits chosen by the issuer
};

// The 44-digit access key: 43 digits of the fields followed by their modulus-11 check digit.
std::string BuildNfeKey(const NfeKeyFields& fields);
bool IsValidNfeKey(std::string_view key);

} // namespace vorta::mkdb
