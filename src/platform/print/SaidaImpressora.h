#pragma once

// The ways a label's bytes leave the program: a device or a file opened by name (a serial port opened raw, so
// that no byte is translated), a network printer spoken to over raw TCP, or a job of the print queue. Every
// output takes the bytes unchanged and has time limits, so that a printer that is off or stalled can never
// keep a label job waiting for ever.

#include "platform/print/ConfiguracaoImpressao.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::print {

// The stage at which sending a label failed; what() is the underlying cause, for technical information.
enum class EtapaSaida { Abertura, Escrita, Fechamento };

// Codigo() is the print system's error code, 0 when there is none.
class FalhaSaida : public std::runtime_error {
public:
    FalhaSaida(EtapaSaida etapa, const std::string& causa, int codigo = 0)
        : std::runtime_error(causa), etapa_(etapa), codigo_(codigo) {}
    EtapaSaida Etapa() const { return etapa_; }
    int Codigo() const { return codigo_; }

private:
    EtapaSaida etapa_;
    int codigo_;
};

// One opened output. Fecha delivers what was written (for the queue: submits the job and watches it) and
// must be called for the bytes to count as sent; destroying an output that was not closed abandons it.
class SaidaImpressora {
public:
    virtual ~SaidaImpressora() = default;
    virtual void Escreve(std::string_view bytes) = 0;
    virtual void Fecha() = 0;
};

// "tcp://host:port" (any letter case; port 9100 when left out): true with host and port filled in.
bool EnderecoRede(std::string_view porta, std::string& host, std::string& servico);

// Opens the output of a port that is not the print queue: "tcp://host[:port]", a serial or parallel port name
// (COM1..COM4, LPT1..LPT4, their devices from the configuration) or any other device or file path. A file is
// created when missing and written at its end. Throws FalhaSaida(Abertura).
std::unique_ptr<SaidaImpressora> AbreSaidaPorta(std::string_view porta,
                                                const ConfiguracaoImpressao& configuracao);

} // namespace vorta::print
