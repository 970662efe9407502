#pragma once

// Sending labels to printers by the port text the operator picked:
//
//   "GENERIC" (any case)    a raw job on the first installed printer whose name holds "GENERIC" (any case),
//                           which becomes the application's current printer
//   "PRN" (any case), "TSPRN" (as written)   a raw job on the application's current printer
//   "tcp://host[:port]"     a network label printer, raw TCP (port 9100 by default)
//   LPT1..4, COM1..4        their devices from the configuration; serial ports raw at their speed
//   anything else           the device or file of that name
//
// The bytes reach the printer unchanged.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::print {

// A label that did not reach its printer. what() is the message for the operator; Detalhe() the underlying
// cause and Codigo() the print system's error code (0 when there is none), for technical information.
class ErroImpressora : public std::runtime_error {
public:
    ErroImpressora(const std::string& mensagem, std::string detalhe = {}, int codigo = 0)
        : std::runtime_error(mensagem), detalhe_(std::move(detalhe)), codigo_(codigo) {}
    const std::string& Detalhe() const { return detalhe_; }
    int Codigo() const { return codigo_; }

private:
    std::string detalhe_;
    int codigo_;
};

// Sends a label text followed by a line end (CR LF) to the port. A text of blanks only is refused, since
// nothing would be printed.
void EnviaParaImpressora(std::string_view texto, std::string_view porta);

// Makes the first installed printer whose name holds `filtro` (letter case ignored) the current printer (when
// none does, the current printer stays) and sends the text to it as one raw job named "Spooler Document
// Name".
void EnviaSpoolImpressora(std::string_view filtro, std::string_view texto);

// The text of a label file: its lines joined without separator. Throws ErroImpressora
// "Problemas ao acessar o arquivo de impressão "<file>"!" or "Problemas ao ler o arquivo de impressão
// "<file>"!".
std::string LeArquivoImpressao(const std::filesystem::path& arquivo);

// Sends the text of a label file, followed by a line end, to the port ("GENERIC" in any case: to the first
// printer whose name holds the port text, without the line end).
void EnviaTextoArquivoPorta(std::string_view texto, std::string_view porta);

// Puts a label file, byte for byte, as a raw job on the printer (empty: the current printer). Throws
// ErroImpressora with the queue's messages and the print system's error code.
void EnviaArquivoFila(const std::filesystem::path& arquivo, const std::string& impressora);

} // namespace vorta::print
