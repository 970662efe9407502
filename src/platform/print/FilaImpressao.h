#pragma once

// The print queue: the printers the print system (CUPS) knows, the application's current printer, and raw
// jobs. A job handed to the queue is watched for a short, bounded time: a job that the queue stops, aborts or
// cancels, or that waits on a stopped printer, is a label not printed.

#include "platform/print/SaidaImpressora.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::print {

// The installed printers (queues), in the print system's order; empty when it cannot be reached.
std::vector<std::string> ImpressorasInstaladas();

// The application's current printer: the one last chosen, else the print system's default destination
// ("" when there is none).
std::string ImpressoraAtual();
void DefineImpressoraAtual(std::string impressora);
// Forgets the choice, so that the next ImpressoraAtual asks the print system's default again.
void EsqueceImpressoraAtual();

// Opens a raw job (document format application/vnd.cups-raw) named `documento` on the printer; the bytes
// written go to it unchanged, and Fecha submits it and watches it for `espera`. Throws FalhaSaida: at
// Abertura when the printer refuses the job, at Escrita or Fechamento when the job does not get through.
std::unique_ptr<SaidaImpressora> AbreTrabalhoBruto(const std::string& impressora,
                                                   const std::string& documento,
                                                   std::chrono::milliseconds espera);

} // namespace vorta::print
