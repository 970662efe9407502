#include "labels/ui/TelaEtiquetaQt.h"

#include "forms/base/U_MensagemPadrao.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

namespace vorta::labels {

namespace {

template <class F> void NaTela(F&& passo) {
    ui::Application* aplicacao = ui::Application::Instance();
    if (aplicacao == nullptr)
        throw std::runtime_error("Etiquetas: não há objeto de aplicação para mostrar a tela.");
    aplicacao->Synchronize(std::forward<F>(passo));
}

// Closes and reopens a caller's list; false when that failed.
bool Reabre(db::Query* query) {
    bool reabriu = true;
    NaTela([&] {
        try {
            query->Close();
            query->Open();
        } catch (const std::exception&) {
            reabriu = false;
        }
    });
    return reabriu;
}

} // namespace

void TelaEtiquetaQt::IniciaBarraStatus(const TEtiqueta& etiqueta) {
    if (etiqueta.BarraStatus == nullptr)
        return;
    NaTela([&] {
        etiqueta.BarraStatus->clearMessage();
        etiqueta.BarraStatus->showMessage(QStringLiteral("Etiquetas : 1 de ") +
                                          QString::number(etiqueta.qtdEtiquetas));
    });
}

void TelaEtiquetaQt::IniciaBarraProgressao(const TEtiqueta& etiqueta) {
    if (etiqueta.BarraProgressao == nullptr)
        return;
    NaTela([&] {
        etiqueta.BarraProgressao->setMaximum(etiqueta.qtdEtiquetas);
        etiqueta.BarraProgressao->setValue(0);
    });
}

void TelaEtiquetaQt::AvancaBarraProgressao(const TEtiqueta& etiqueta) {
    if (etiqueta.BarraProgressao == nullptr)
        return;
    NaTela([&] { etiqueta.BarraProgressao->setValue(etiqueta.BarraProgressao->value() + 1); });
}

void TelaEtiquetaQt::AtualizaBarraStatus(const TEtiqueta& etiqueta) {
    if (etiqueta.BarraStatus == nullptr)
        return;
    NaTela([&] {
        etiqueta.BarraStatus->showMessage(QStringLiteral("Etiquetas Impressas: ") +
                                          QString::number(etiqueta.iteracaoEtiquetas) +
                                          QStringLiteral(" de ") + QString::number(etiqueta.qtdEtiquetas));
    });
}

void TelaEtiquetaQt::AtualizaRastreabilidade(const TEtiqueta& etiqueta) {
    if (etiqueta.Q_Rastreabilidade != nullptr)
        Reabre(etiqueta.Q_Rastreabilidade);
}

void TelaEtiquetaQt::AtualizaResumo(const TEtiqueta& etiqueta) {
    if (etiqueta.Q_Resumo != nullptr)
        Reabre(etiqueta.Q_Resumo);
}

bool TelaEtiquetaQt::AtualizaBuscaPallet(const TEtiqueta& etiqueta) {
    return etiqueta.Q_BuscaPallet == nullptr || Reabre(etiqueta.Q_BuscaPallet);
}

void TelaEtiquetaQt::AtualizaSaldoProducao(const TEtiqueta& etiqueta) {
    db::Query* saldo = etiqueta.Q_SaldoProducao;
    if (saldo == nullptr)
        return;
    NaTela([saldo] {
        try {
            const std::string produto =
                saldo->Active() ? saldo->FieldByName("CODIGO_PRODUTO").AsString() : "";
            saldo->Close();
            saldo->Open();
            if (!produto.empty())
                for (saldo->First(); !saldo->Eof(); saldo->Next())
                    if (saldo->FieldByName("CODIGO_PRODUTO").AsString() == produto)
                        break;
            if (saldo->IsEmpty())
                saldo->Close();
        } catch (const std::exception&) {
        }
    });
}

void TelaEtiquetaQt::MostraConfirmaPesagem(const TEtiqueta& etiqueta) {
    if (etiqueta.pnlConfirmaPesagem == nullptr)
        return;
    NaTela([&] {
        etiqueta.pnlConfirmaPesagem->setVisible(true);
        etiqueta.pnlConfirmaPesagem->repaint();
    });
}

void TelaEtiquetaQt::OcultaConfirmaPesagem(const TEtiqueta& etiqueta) {
    if (etiqueta.pnlConfirmaPesagem == nullptr)
        return;
    NaTela([&] { etiqueta.pnlConfirmaPesagem->setVisible(false); });
}

void TelaEtiquetaQt::MostraMensagem(const std::string& texto, int tamanhoFonte, bool somErro) {
    NaTela([&] { forms::ExibeMensagemPadrao(texto, tamanhoFonte, somErro); });
}

void InstalaTelaEtiquetaQt() {
    DefineTelaPadrao([](const TEtiqueta&) { return std::make_shared<TelaEtiquetaQt>(); });
}

} // namespace vorta::labels
