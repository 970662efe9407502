// Label jobs side by side: the module-wide lock, a message waiting for the operator, a stop request, and a
// clerk's open transaction on the screen's connection.

#include "EtiquetaFixture.h"
#include "platform/db/Transaction.h"
#include "support/ImpressorasTeste.h"

namespace vorta::testing {
namespace {

using labels::TEtiqueta;
using labels::TGeraEtiquetaTesteira;

class ConcorrenciaEtiquetaTest : public EtiquetaFixture {
protected:
    void SetUp() override {
        EtiquetaFixture::SetUp();
        // A layout that prints the box number, so each label tells whose it is.
        Executa("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
                "LAYOUT_ETIQUETA) VALUES (7, 'CAIXA', 'SELECT :NUMERO_CAIXA CAIXA FROM DUAL', 1, 1, "
                "'^XA^FD<<CAIXA>>^FS^XZ')");
        Executa("INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, "
                "CODIGO_FABRICA) VALUES (9, 3, 'SEM NUMERACAO', '5')");
    }

    // `linha` 1 draws CX......007, 9 draws plain eight digits.
    TEtiqueta Caixas(const std::string& porta, std::shared_ptr<TelaGravada> tela, int quantidade, int linha) {
        TEtiqueta etiqueta = Pedido(porta, std::move(tela));
        etiqueta.idLayoutImpressao = 7;
        etiqueta.qtdEtiquetas = quantidade;
        etiqueta.idLinhaProducao = linha;
        return etiqueta;
    }

    static std::vector<std::string> Caixas(const std::vector<std::string>& recebido) {
        std::vector<std::string> caixas;
        for (const std::string& etiqueta : recebido)
            caixas.push_back(etiqueta.substr(6, etiqueta.find("^FS") - 6));
        return caixas;
    }
};

TEST_F(ConcorrenciaEtiquetaTest, LockedJobsPrintOneAfterAnotherWholeAndAQueueJobRunsAlongside) {
    ImpressoraRede impressora;
    auto telaA = std::make_shared<TelaGravada>();
    Portao portao;
    telaA->aoAvancar = [&portao](int avancos) {
        if (avancos == 1)
            portao.Espera();
    };
    auto telaB = std::make_shared<TelaGravada>();
    auto telaC = std::make_shared<TelaGravada>();
    TGeraEtiquetaTesteira::CriarEtq(Caixas(impressora.Endereco(), telaA, 3, 1), false);
    ASSERT_TRUE(portao.AguardaChegada());
    // A holds the lock after its first label: B waits for it, C (a queue job) does not take it.
    TGeraEtiquetaTesteira::CriarEtq(Caixas(impressora.Endereco(), telaB, 3, 9), false);
    TEtiqueta fila = Caixas(impressora.Endereco(), telaC, 1, 9);
    fila.usaSpoolImpressora = true;
    fila.numeroCaixa = "FILA";
    TGeraEtiquetaTesteira::CriarEtq(fila, false);
    ASSERT_TRUE(telaC->Aguarda());
    EXPECT_TRUE(telaB->Resultados().empty());
    EXPECT_FALSE(telaA->Concluido());
    portao.Abre();
    ASSERT_TRUE(telaA->Aguarda());
    ASSERT_TRUE(telaB->Aguarda());
    EXPECT_EQ(Caixas(impressora.Recebido(7)),
              (std::vector<std::string>{"CX000001007", "FILA", "CX000002007", "CX000003007", "00000004",
                                        "00000005", "00000006"}));
}

TEST_F(ConcorrenciaEtiquetaTest, MessageWaitingForTheOperatorDoesNotStopTheOtherJobs) {
    ImpressoraRede impressora;
    auto telaA = std::make_shared<TelaGravada>();
    Portao portao;
    telaA->aoMostrarMensagem = [&portao](const std::string&) { portao.Espera(); };
    const std::string recusa = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
    TGeraEtiquetaTesteira::CriarEtq(Caixas(recusa, telaA, 2, 1), false);
    ASSERT_TRUE(portao.AguardaChegada());
    auto telaB = std::make_shared<TelaGravada>();
    TGeraEtiquetaTesteira::CriarEtq(Caixas(impressora.Endereco(), telaB, 2, 9), false);
    ASSERT_TRUE(telaB->Aguarda());
    EXPECT_EQ(impressora.Recebido(2).size(), 2u);
    EXPECT_FALSE(telaA->Concluido());
    portao.Abre();
    ASSERT_TRUE(telaA->Aguarda());
    EXPECT_EQ(telaA->Resultados().size(), 2u);
    EXPECT_EQ(telaA->Mensagens().size(), 2u);
}

TEST_F(ConcorrenciaEtiquetaTest, StopRequestEndsTheJobAfterItsCurrentLabel) {
    ImpressoraRede impressora;
    auto tela = std::make_shared<TelaGravada>();
    Portao portao;
    tela->aoConcluirEtiqueta = [&portao](const labels::ResultadoEtiqueta& resultado) {
        if (resultado.iteracao == 2)
            portao.Espera();
    };
    TGeraEtiquetaTesteira::CriarEtq(Caixas(impressora.Endereco(), tela, 5, 1), false);
    ASSERT_TRUE(portao.AguardaChegada());
    // As LibExit does: the stop is asked first, then the jobs are waited for.
    TGeraEtiquetaTesteira::EncerraTrabalhos([&portao] { portao.Abre(); });
    EXPECT_TRUE(tela->Concluido());
    EXPECT_EQ(tela->Resultados().size(), 2u);
    EXPECT_EQ(impressora.Recebido(2).size(), 2u);
}

TEST_F(ConcorrenciaEtiquetaTest, JobCommitsOnItsOwnConnectionWhileAClerksSaveIsRolledBack) {
    ImpressoraRede impressora;
    auto tela = std::make_shared<TelaGravada>();
    Portao portao;
    tela->aoIniciar = [&portao] { portao.Espera(); };
    TEtiqueta etiqueta = Caixas(impressora.Endereco(), tela, 1, 1);
    etiqueta.geraLoteEntrada = true;
    {
        db::Database& banco = *db::Session::Default().FindDatabase("Data_Base");
        db::Transaction transacao(banco);
        Executa("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, 1)");
        TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
        ASSERT_TRUE(portao.AguardaChegada());
        portao.Abre();
        transacao.Rollback();
    }
    ASSERT_TRUE(tela->Aguarda());
    EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA.CLAUSULA_IN WHERE CHAVE = 77"), "0");
    EXPECT_EQ(Valor("SELECT NUMERO_CAIXA FROM VORTA_PCP.LOTE_ENTRADA"), "CX000001007");
}

} // namespace
} // namespace vorta::testing
