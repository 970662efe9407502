#pragma once

#include "platform/core/TDateTime.h"

#include <string>
#include <string_view>

namespace vorta::common {

// Formats a company (CNPJ) or person (CPF) registry number as 99.999.999/9999-99: keeps the digits and the
// letters (in upper case) of an alphanumeric CNPJ, pads them with zeros to 14 and writes them back into
// `cnpj`, which is also returned. Text without any digit or letter throws core::ConvertError.
std::string FormataCNPJ(std::string& cnpj);

// Formats a person's registry number (CPF) as 999.999.999-99, from its digits padded with zeros to 11.
std::string FormataCPF(std::string_view cpf);

// Checks a 44-character NF-e access key against the invoice data typed by the user. Returns an empty text
// when nothing was found, otherwise the findings, each line ended by CR LF. With an empty `cnpj` the key is
// examined by itself: its length, its check digit, its model against `modelo` (0: any), its state and
// month, and the check digits of its issuer's CNPJ or, in the series 910 to 969 of a person, CPF; the first
// fault is the finding. The issuer's CNPJ may be alphanumeric (letters in its first 12 positions). A key
// with a character other than a digit or an upper-case letter in positions 1 to 43 throws
// core::ConvertError.
std::string ValidaChaveAcesso(std::string_view chave, int uf, std::string_view cnpj,
                              core::TDateTime dataEmissao, int modelo, int serie, int numero,
                              std::string_view cnpjAlternativo);

// The registry number of a 44-character key's issuer (positions 7 to 20): the 11-digit CPF when a person
// issued it ("000" and the CPF, in the series 910 to 969), otherwise the 14 characters of the CNPJ.
std::string EmitenteChaveAcesso(std::string_view chave);

// Modulus-11 check digit: weights 2, 3, ... up to `pesoMaximo` and again from 2, from the last digit back.
// Returns 11 minus the remainder of the weighted sum ("0" when that is 10 or 11), or, in remainder mode, the
// remainder itself. Each character counts as its code minus 48: a digit as itself, an upper-case letter of
// an alphanumeric CNPJ as 17 (A) to 42 (Z). Any other character throws core::ConvertError.
std::string DigitoModulo11(std::string_view digitos, int pesoMaximo, bool modoResto);

// Zeros in front of the text, as many as `largura` exceeds its length; the spaces around the text are
// removed after that count is taken.
std::string CompletaZerosEsquerda(std::string_view texto, int largura);

} // namespace vorta::common
