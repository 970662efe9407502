#pragma once

// The screen of a label job on the user-interface thread: each step runs there through the application
// object's synchronised call while the job waits, on the screen objects of the request.

#include "labels/TelaEtiqueta.h"

namespace vorta::labels {

class TelaEtiquetaQt : public TelaEtiqueta {
public:
    void IniciaBarraStatus(const TEtiqueta& etiqueta) override;
    void IniciaBarraProgressao(const TEtiqueta& etiqueta) override;
    void AvancaBarraProgressao(const TEtiqueta& etiqueta) override;
    void AtualizaBarraStatus(const TEtiqueta& etiqueta) override;
    void AtualizaRastreabilidade(const TEtiqueta& etiqueta) override;
    void AtualizaResumo(const TEtiqueta& etiqueta) override;
    bool AtualizaBuscaPallet(const TEtiqueta& etiqueta) override;
    void AtualizaSaldoProducao(const TEtiqueta& etiqueta) override;
    void MostraConfirmaPesagem(const TEtiqueta& etiqueta) override;
    void OcultaConfirmaPesagem(const TEtiqueta& etiqueta) override;
    // ExibeMensagemPadrao on the user-interface thread.
    void MostraMensagem(const std::string& texto, int tamanhoFonte, bool somErro) override;
};

// Makes TelaEtiquetaQt the screen of requests that name none.
void InstalaTelaEtiquetaQt();

} // namespace vorta::labels
