#pragma once

// A demo suite database open under the module's alias Data_Base (company 1 current), the workstation's scale
// parameters at company 1, a material of known name, and a screen that records what label jobs show.

#include "Mkdb.h"
#include "common/Terminal.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/ConfiguracaoImpressao.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorta::testing {

// Records the messages and outcomes of one job; hooks let a test hold the job at a step.
class TelaGravada : public labels::TelaEtiqueta {
public:
    struct Mensagem {
        std::string texto;
        int tamanho;
        bool som;
    };

    void MostraMensagem(const std::string& texto, int tamanho, bool som) override {
        {
            std::lock_guard lock(mutex_);
            mensagens_.push_back({texto, tamanho, som});
        }
        if (aoMostrarMensagem)
            aoMostrarMensagem(texto);
    }
    void EtiquetaConcluida(const labels::ResultadoEtiqueta& resultado) override {
        {
            std::lock_guard lock(mutex_);
            resultados_.push_back(resultado);
        }
        if (aoConcluirEtiqueta)
            aoConcluirEtiqueta(resultado);
    }
    void IniciaBarraStatus(const labels::TEtiqueta& etiqueta) override {
        {
            std::lock_guard lock(mutex_);
            contagemInicial_ = etiqueta.qtdEtiquetas;
        }
        if (aoIniciar)
            aoIniciar();
    }
    void AvancaBarraProgressao(const labels::TEtiqueta&) override {
        int avancos = 0;
        {
            std::lock_guard lock(mutex_);
            avancos = ++avancos_;
        }
        if (aoAvancar)
            aoAvancar(avancos);
    }
    void TrabalhoConcluido() override {
        std::lock_guard lock(mutex_);
        concluido_ = true;
        mudou_.notify_all();
    }

    // Waits (bounded) until the job has ended.
    bool Aguarda() {
        std::unique_lock lock(mutex_);
        return mudou_.wait_for(lock, std::chrono::seconds(60), [this] { return concluido_; });
    }
    bool Concluido() const {
        std::lock_guard lock(mutex_);
        return concluido_;
    }
    std::vector<Mensagem> Mensagens() const {
        std::lock_guard lock(mutex_);
        return mensagens_;
    }
    std::vector<labels::ResultadoEtiqueta> Resultados() const {
        std::lock_guard lock(mutex_);
        return resultados_;
    }
    int ContagemInicial() const {
        std::lock_guard lock(mutex_);
        return contagemInicial_;
    }
    int Avancos() const {
        std::lock_guard lock(mutex_);
        return avancos_;
    }

    std::function<void()> aoIniciar;
    std::function<void(int)> aoAvancar;
    std::function<void(const std::string&)> aoMostrarMensagem;
    std::function<void(const labels::ResultadoEtiqueta&)> aoConcluirEtiqueta;

private:
    mutable std::mutex mutex_;
    std::condition_variable mudou_;
    std::vector<Mensagem> mensagens_;
    std::vector<labels::ResultadoEtiqueta> resultados_;
    int contagemInicial_ = -1;
    int avancos_ = 0;
    bool concluido_ = false;
};

// A gate a job waits at until the test opens it.
class Portao {
public:
    void Espera() {
        std::unique_lock lock(mutex_);
        chegou_ = true;
        mudou_.notify_all();
        mudou_.wait_for(lock, std::chrono::seconds(60), [this] { return aberto_; });
    }
    bool AguardaChegada() {
        std::unique_lock lock(mutex_);
        return mudou_.wait_for(lock, std::chrono::seconds(60), [this] { return chegou_; });
    }
    void Abre() {
        std::lock_guard lock(mutex_);
        aberto_ = true;
        mudou_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable mudou_;
    bool chegou_ = false;
    bool aberto_ = false;
};

class EtiquetaFixture : public ::testing::Test {
protected:
    // The known material of the labels.
    static constexpr int kMaterial = 900001;

    void SetUp() override {
        std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : nome)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        pasta_ =
            std::filesystem::temp_directory_path() / ("vorta-etq-" + nome + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
        mkdb::BuildOptions opcoes;
        opcoes.database = Arquivo();
        opcoes.demo.baseDate = core::EncodeDate(2026, 12, 15);
        opcoes.demo.estacao = common::NomeTerminal();
        mkdb::BuildDatabase(opcoes);

        banco_ = std::make_unique<db::Database>("Data_Base", "SQLITE");
        banco_->Params().Add("PATH=" + Arquivo().string());
        banco_->Params().Add("USER NAME=CONFERENTE");
        banco_->Open();
        // The roads start without lots; the demo's lots are the raw material of the production checks.
        if (!mantemLotesDemo_)
            Executa("DELETE VORTA_PCP.LOTE_ENTRADA");
        Executa("INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
                "CODIGO_ALMOXARIFADO) "
                "VALUES (900001, 'CAIXA PAPELAO 60X40', 'UN', 11)");
        print::ConfiguracaoImpressao configuracao;
        configuracao.tempoConexao = std::chrono::seconds(2);
        configuracao.tempoEscrita = std::chrono::seconds(1);
        print::DefineConfiguracao(configuracao);
    }

    void TearDown() override {
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
        print::DefineConfiguracao({});
        banco_.reset();
        std::filesystem::remove_all(pasta_);
    }

    // Keeps the demo's lots (the production checks read them).
    bool mantemLotesDemo_ = false;

    std::filesystem::path Arquivo() const { return pasta_ / "suite.db"; }
    const std::filesystem::path& Pasta() const { return pasta_; }

    void Executa(const std::string& texto) {
        db::Query query("Data_Base");
        query.SQL().Add(texto);
        query.ExecSQL();
    }
    // The rows of a query, each row's columns joined by '|', nulls as "".
    std::vector<std::string> Linhas(const std::string& texto) {
        db::Query query("Data_Base");
        query.SQL().Add(texto);
        query.Open();
        std::vector<std::string> linhas;
        for (; !query.Eof(); query.Next()) {
            std::string linha;
            for (std::size_t c = 0; c < query.FieldCount(); ++c)
                linha += (c ? "|" : "") + query.Fields(c).AsString();
            linhas.push_back(linha);
        }
        return linhas;
    }
    std::string Valor(const std::string& texto) {
        const auto linhas = Linhas(texto);
        return linhas.empty() ? "(nenhuma)" : linhas.front();
    }

    // A request as the label screen fills it, for the known material and the demo's template layout 1.
    labels::TEtiqueta Pedido(const std::string& porta, std::shared_ptr<TelaGravada> tela) {
        labels::TEtiqueta etiqueta;
        etiqueta.imprimeTesteira = true;
        etiqueta.portaImpressora = porta;
        etiqueta.idLayoutImpressao = 1;
        etiqueta.idIdioma = 1.0;
        etiqueta.codigoEmpresa = 1.0;
        etiqueta.qtdEtiquetas = 1;
        etiqueta.qtdPC = 12;
        etiqueta.codigoProduto = std::to_string(kMaterial);
        etiqueta.tela = std::move(tela);
        return etiqueta;
    }

    // Runs one job and waits until it has ended.
    std::shared_ptr<TelaGravada> Roda(labels::TEtiqueta etiqueta) {
        auto tela = std::dynamic_pointer_cast<TelaGravada>(etiqueta.tela);
        if (!tela) {
            tela = std::make_shared<TelaGravada>();
            etiqueta.tela = tela;
        }
        labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
        EXPECT_TRUE(tela->Aguarda()) << "the label job did not end";
        return tela;
    }

private:
    std::filesystem::path pasta_;
    std::unique_ptr<db::Database> banco_;
};

} // namespace vorta::testing
