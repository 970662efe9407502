#pragma once

#include "platform/core/TDateTime.h"

#include <string>
#include <string_view>

namespace vorta::common {

// Formats a company (CNPJ) or person (CPF) registry number as 99.999.999/9999-99: keeps the digits, pads them
// with zeros to 14 and writes them back into `cnpj`, which is also returned. Text without any digit throws
// core::ConvertError.
std::string FormataCNPJ(std::string& cnpj);

// Checks a 44-character NF-e access key against the invoice data typed by the user. Returns an empty text
// when nothing was found, otherwise the findings, each line ended by CR LF. With an empty `cnpj` only the
// length and the check digit are examined. A key with a character other than a digit in positions 1 to 43
// throws core::ConvertError.
std::string ValidaChaveAcesso(std::string_view chave, int uf, std::string_view cnpj,
                              core::TDateTime dataEmissao, int modelo, int serie, int numero,
                              std::string_view cnpjAlternativo);

// Modulus-11 check digit: weights 2, 3, ... up to `pesoMaximo` and again from 2, from the last digit back.
// Returns 11 minus the remainder of the weighted sum ("0" when that is 10 or 11), or, in remainder mode, the
// remainder itself. A character other than a digit throws core::ConvertError.
std::string DigitoModulo11(std::string_view digitos, int pesoMaximo, bool modoResto);

// Zeros in front of the text, as many as `largura` exceeds its length; the spaces around the text are
// removed after that count is taken.
std::string CompletaZerosEsquerda(std::string_view texto, int largura);

} // namespace vorta::common
