#pragma once

// Filling a label template with one row of its statement's result. The placeholders are "<<NAME>>" (the
// column's value as text) and "<<UNICODE NAME>>" (the column holds the hexadecimal digits of 16-bit text).
//
// A value placed inside the data of a ZPL field (after ^FD or ^FV, before ^FS) is encoded when it holds a
// character the printer would read as a command (^ or ~): the field gets ^FH with an indicator character
// that its data does not use, and those characters travel as the indicator and two hexadecimal digits, so any
// text prints as text. Everything else of the template goes out as stored.

#include "platform/core/Variant.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::labels {

using LinhaEtiqueta = std::vector<std::pair<std::string, core::Variant>>; // column name, value

// The template with the row's values in place. For each column in order: when the text holds
// "<<" + name + ">>" written exactly as the column's name, every occurrence of it in any letter case is
// replaced by the value as text; then the same for "<<UNICODE " + name + ">>" with the decoded text.
std::string PreencheModelo(std::string_view modelo, const LinhaEtiqueta& linha);

// Puts `valor` in place of `texto[inicio, inicio + tamanho)`, encoding it for the ZPL field it lands in.
// Returns the position just after the value.
std::size_t InsereValorZpl(std::string& texto, std::size_t inicio, std::size_t tamanho,
                           std::string_view valor);

} // namespace vorta::labels
