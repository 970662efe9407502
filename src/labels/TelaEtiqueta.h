#pragma once

// What a label job shows to the people around it. The job calls these steps from its worker thread and waits
// for each; the screen's implementation runs them on the user-interface thread (synchronised calls), a
// headless caller (a command-line program, a test) answers them itself.

#include "labels/TEtiqueta.h"

#include <functional>
#include <memory>
#include <string>

namespace vorta::labels {

// The outcome of one label, as the job leaves it after the label's last step.
struct ResultadoEtiqueta {
    std::int32_t iteracao = 0;
    std::string numeroCaixa;
    core::Variant idLoteEntrada; // the lot registered for the label, null when none
    bool impressa = false;       // printed (or no printing asked) after passing its checks
    std::string motivo;          // why not: the last message the job showed for the label
};

class TelaEtiqueta {
public:
    virtual ~TelaEtiqueta() = default;

    // The screen steps of the job, reading the job's copy of the request; each does nothing when the
    // request lacks the object it works on.
    virtual void IniciaBarraStatus(const TEtiqueta&) {}
    virtual void IniciaBarraProgressao(const TEtiqueta&) {}
    virtual void AvancaBarraProgressao(const TEtiqueta&) {}
    virtual void AtualizaBarraStatus(const TEtiqueta&) {}
    virtual void AtualizaRastreabilidade(const TEtiqueta&) {}
    virtual void AtualizaResumo(const TEtiqueta&) {}
    // Reopens the caller's pallet list; false when that failed.
    virtual bool AtualizaBuscaPallet(const TEtiqueta&) { return true; }
    virtual void AtualizaSaldoProducao(const TEtiqueta&) {}
    virtual void MostraConfirmaPesagem(const TEtiqueta&) {}
    virtual void OcultaConfirmaPesagem(const TEtiqueta&) {}

    // Shows a message to the operator and returns once it has been seen (on a screen: closed).
    virtual void MostraMensagem(const std::string& texto, int tamanhoFonte, bool somErro) = 0;

    // After each label, and once when the job has ended (normally, stopped or failed).
    virtual void EtiquetaConcluida(const ResultadoEtiqueta&) {}
    virtual void TrabalhoConcluido() {}
};

// Makes the screen of a request that names none. The user-interface library installs one that works on the
// request's screen objects; until then messages go to the standard error output.
using FabricaTela = std::function<std::shared_ptr<TelaEtiqueta>(const TEtiqueta&)>;
void DefineTelaPadrao(FabricaTela fabrica);
std::shared_ptr<TelaEtiqueta> TelaPadrao(const TEtiqueta& etiqueta);

} // namespace vorta::labels
