#pragma once

// Where each port name of the label printers leads on this installation: the [Portas] section of the
// settings file.
//
//   [Portas]
//   LPT1=/dev/usb/lp0          the device of a parallel or USB port (default /dev/lp0 .. /dev/lp3)
//   COM1=/dev/ttyS0            the device of a serial port (default /dev/ttyS0 .. /dev/ttyS3)
//   COM1.Velocidade=19200      its speed in bits per second (default 9600)
//   TempoConexao=5             seconds a network printer has to accept the connection
//   TempoEscrita=10            seconds a device or network printer has to take the label's bytes
//   EsperaFila=5               seconds the print queue is watched for a job it stops or aborts

#include "platform/core/Settings.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace vorta::print {

struct ConfiguracaoImpressao {
    std::map<std::string, std::string, core::CaseInsensitiveLess> portas;
    std::chrono::milliseconds tempoConexao{5000};
    std::chrono::milliseconds tempoEscrita{10000};
    std::chrono::milliseconds esperaFila{5000};

    // Throws std::invalid_argument naming the entry when a time or a speed is not a positive number.
    static ConfiguracaoImpressao DasConfiguracoes(const core::Settings& settings);

    // The device of LPT1..LPT4 and COM1..COM4 (configured or default); the port text itself for anything
    // else.
    std::string Dispositivo(std::string_view porta) const;
    // The speed of a serial port: its ".Velocidade" entry, else 9600.
    int Velocidade(std::string_view porta) const;
};

// The configuration every printing routine of the process uses; the defaults until one is set.
ConfiguracaoImpressao Configuracao();
void DefineConfiguracao(ConfiguracaoImpressao configuracao);

} // namespace vorta::print
