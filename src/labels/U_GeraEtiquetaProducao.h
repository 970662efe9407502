#pragma once

// The label job: a worker thread that produces the labels of one request. For each label it settles the box
// number, runs the production checks, registers the production lot and its companions, prints the label with
// its main and optional secondary layout, keeps the second-copy log, and keeps the caller's screen up to date
// through the request's TelaEtiqueta.

#include "labels/ConexaoEtiqueta.h"
#include "labels/TEtiqueta.h"
#include "labels/TelaEtiqueta.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorta::labels {

class TGeraEtiquetaTesteira {
public:
    // Copies the request, adjusts it and starts the job on a thread of its own. The caller keeps no handle:
    // the job frees itself when it ends.
    static void CriarEtq(const TEtiqueta& etiqueta, bool etqInterna);

    // Asks every running job to stop after its current label and waits until all have ended; `enquantoEspera`
    // runs while waiting (the user-interface thread keeps processing the jobs' synchronised calls). Then ends
    // the connections the jobs left for the next ones.
    static void EncerraTrabalhos(const std::function<void()>& enquantoEspera = {});
    // Waits until every running job has ended, without stopping them.
    static void AguardaTrabalhos(const std::function<void()>& enquantoEspera = {});

    TLoteAbate* loteAbate = nullptr;

protected:
    TEtiqueta etiqueta;
    std::string dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

private:
    // Ends the whole job after a message that was already shown.
    struct AbortaTrabalho {};

    TGeraEtiquetaTesteira(const TEtiqueta& etiqueta, bool etqInterna);
    ~TGeraEtiquetaTesteira();

    void Execute();
    void PreparaProcesso();
    // Produces one label; false when the job must not go on with the next one.
    bool ProduzEtiqueta(bool primeira);
    void ReportaEtiqueta();

    // Part of the job run elsewhere.
    void ValidaEtiqueta();
    std::string GeraNumeroCaixa();
    void RegistraLoteEntrada();
    void RegistraLotesAbate();
    bool EnderecaPrateleira();
    void CancelaLoteEntrada(const std::string& motivo);
    bool ImprimeLayout(bool secundaria);
    bool ImprimeLayoutModelo(double idLayout, const std::string& sqlLayout);
    // The field-table road, on the layout row that ImprimeLayout read.
    bool ImprimeLayoutCampos(db::Query& layout);
    void MarcaRegistroAbate(const TEtiqueta& pedido);
    // Print a label file: 0 when printed; otherwise 1 (port) or the print system's error code (queue).
    int ImprimeArquivoPorta(const std::filesystem::path& arquivo, const std::string& porta);
    int ImprimeArquivoSpool(const std::filesystem::path& arquivo, const std::string& impressora);
    void MarcaSegundaVia(int marca);

    // Shows the message on the caller's screen and waits until it has been seen. The module-wide lock is
    // released meanwhile, so that a message waiting for the operator does not stop every other job.
    void MostraMensagem();
    void Mensagem(std::string texto, int tamanho, bool somErro);

    db::Session& Sessao() { return conexao_->Sessao(); }

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    std::string mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    std::int32_t quantidadeEtiquetasInternas = 0;

    ModeloConexao modelo_;
    std::unique_ptr<ConexaoEtiqueta> conexao_;
    std::shared_ptr<TelaEtiqueta> tela_;
    bool segurandoSecao_ = false;

    // What the current label carried out, so that a cancellation undoes each part once and only that.
    struct Registro {
        bool loteInserido = false;
        bool reprocessado = false;
        std::optional<double> movimentoReprocessamento;
        bool prateleira = false;
        bool cancelado = false;
        std::string ultimaMensagem;
        std::string falhaNumeroCaixa;
    };
    Registro registro_;
};

} // namespace vorta::labels
