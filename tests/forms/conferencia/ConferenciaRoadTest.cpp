// The whole road of a check from the console, as a receiving clerk goes it: a purchase order checked
// against its invoice, and a redispatch closed and reopened; the database is asserted afterwards. Both roads
// run on the embedded file and on a PostgreSQL server.

#include "ConferenciaFixture.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoDetalhe.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace vorta::forms {
namespace {

class ConferenciaRoadTest : public vorta::testing::OnEachEngine<testing::ConferenciaFixture> {
protected:
    void SetUp() override {
        ConferenciaFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Order 1: a purchase never checked. Order 2: a redispatch waiting, with two items.
        for (int numero : {1, 2}) {
            Execute(
                "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
                "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO, "
                "SITUACAO_REDESPACHO) "
                "VALUES (2026, " +
                std::to_string(numero) + ", 1, 10, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE), 'S', " +
                (numero == 2 ? "1, 'P'" : "0, NULL") + ")");
            for (int item : {1, 2}) {
                Execute("INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                        "SEQUENCIAL_ITEM, "
                        "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE) VALUES (2026, " +
                        std::to_string(numero) + ", " + std::to_string(item) + ", " + std::to_string(item) +
                        ", 'UN', 10)");
            }
        }
        Execute(
            "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NOTA_ENTRADA, SERIE, SITUACAO) VALUES (900, 1, 11, 12345, '1', 'A')");
        console_ = std::make_unique<TF_ConferenciaFisicaRedespacho>();
        F_ConferenciaFisicaRedespacho = console_.get();
    }

    void TearDown() override {
        F_ConferenciaFisicaRedespacho = nullptr;
        console_.reset();
        ConferenciaFixture::TearDown();
    }

    // Clicks the console's B_Conferir; `naTela` works the check screen it shows modally, once the screen has
    // the keyboard, as the clerk does.
    template <class Tela> void Confere(const std::function<void(Tela&)>& naTela) {
        bool vista = false;
        QObject dono;
        vorta::testing::WhenModalActive(dono, [&](QWidget& janela) {
            auto* tela = qobject_cast<Tela*>(&janela);
            ASSERT_NE(tela, nullptr) << janela.objectName().toStdString();
            vista = true;
            naTela(*tela);
            if (tela->isVisible()) {
                tela->B_Sair->click();
            }
        });
        console_->B_Conferir->click();
        EXPECT_TRUE(vista) << "no check screen was shown";
    }

    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console_;
};

TEST_P(ConferenciaRoadTest, PurchaseCheckedAgainstAnInvoiceOfTheSameNetwork) {
    ASSERT_TRUE(console_->B_Conferir->isEnabled());
    const std::string chave = Chave("12345678000276", "001", "000012345");
    Confere<TF_ConferenciaFisicaRedespachoComprasDetalhe>(
        [&](TF_ConferenciaFisicaRedespachoComprasDetalhe& tela) {
            EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_SituacaoCompra")->text(), "Aguardando");
            tela.Edit_ChaveNFE->setFocus();
            tela.Edit_ChaveNFE->home(false);
            QTest::keyClicks(tela.Edit_ChaveNFE, QString::fromStdString(chave));
            QTest::keyClick(tela.Edit_ChaveNFE, Qt::Key_Return);
            EXPECT_EQ(tela.Edt_Documento->text(), "12345");
            Digita(*tela.View_ItensOrdemCompra, 0, "10");
            Digita(*tela.View_ItensOrdemCompra, 1, "9,5");
            tela.B_Conferir->click();
            EXPECT_FALSE(tela.isVisible());
        });

    EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_MAT.CONFERENCIA_FISICA_OC"), "1");
    EXPECT_EQ(
        Valor("SELECT SITUACAO || '/' || USUARIO_FECHAMENTO || '/' || NUMERO_NOTA_ENTRADA || '/' || SERIE || "
              "'/' || CODIGO_FORNECEDOR_NOTA || '/' || SEQUENCIAL_NOTA_ENTRADA || '/' || CHAVE_ACESSO_NFE "
              "FROM VORTA_MAT.CONFERENCIA_FISICA_OC"),
        "F/CONFERENTE/12345/1/11/900/" + chave);
    EXPECT_EQ(Valor("SELECT TO_CHAR(DATA_FECHAMENTO, 'DD/MM/YYYY') FROM VORTA_MAT.CONFERENCIA_FISICA_OC"),
              Valor("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"));
    EXPECT_EQ(Valor("SELECT SUM(QUANTIDADE_CONFERIDA) FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC"), "19,5");
    // The console listed its purchases again: the order is now in physical check.
    ASSERT_EQ(console_->Qr_Compras.RecordCount(), 1u);
    EXPECT_EQ(console_->Qr_Compras.FieldByName("SITUACAO").AsString(), "F");
}

TEST_P(ConferenciaRoadTest, RedispatchClosedAndReopened) {
    console_->PgC_Suprimentos->setCurrentWidget(console_->TabS_Redespachos);
    ASSERT_EQ(console_->Q_Redespacho.RecordCount(), 1u);
    Confere<TF_ConferenciaFisicaRedespachoDetalhe>([&](TF_ConferenciaFisicaRedespachoDetalhe& tela) {
        EXPECT_EQ(tela.B_Conferir->text(), "&Fechar");
        ASSERT_EQ(tela.View_ItensOrdemCompra->Model().rowCount(), 2);
        Digita(*tela.View_ItensOrdemCompra, 0, "10");
        Digita(*tela.View_ItensOrdemCompra, 1, "8");
        tela.B_Conferir->click();
        EXPECT_FALSE(tela.isVisible());
    });
    EXPECT_EQ(
        Valor(
            "SELECT SITUACAO_REDESPACHO || '/' || USUARIO_FECHAMENTO_REDESPACHO FROM VORTA_MAT.ORDEM_COMPRA "
            "WHERE NUMERO_ORDEM_COMPRA = 2"),
        "F/CONFERENTE");
    EXPECT_EQ(Valor("SELECT SUM(QUANTIDADE_CONFERIDA) FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO"), "18");
    // The console listed again: the order is now in physical check.
    ASSERT_EQ(console_->Q_Redespacho.RecordCount(), 1u);
    EXPECT_EQ(console_->Q_Redespacho.FieldByName("SITUACAO").AsString(), "F");

    Confere<TF_ConferenciaFisicaRedespachoDetalhe>([&](TF_ConferenciaFisicaRedespachoDetalhe& tela) {
        EXPECT_EQ(tela.B_Conferir->text(), "&Reabrir");
        tela.B_Conferir->click();
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(tela.B_Conferir->text(), "&Fechar");
        // The list behind shows the order waiting again.
        EXPECT_EQ(console_->Q_Redespacho.FieldByName("SITUACAO_REDESPACHO").AsString(), "Aguardando");
    });
    EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
    EXPECT_EQ(Valor("SELECT SITUACAO_REDESPACHO || '/' || USUARIO_FECHAMENTO_REDESPACHO || '/' || "
                    "DATA_FECHAMENTO_REDESPACHO FROM VORTA_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 2"),
              "P//");
    EXPECT_EQ(Valor("SELECT SUM(QUANTIDADE_CONFERIDA) FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO"), "18");
}

VORTA_ON_EACH_ENGINE(ConferenciaRoadTest);

} // namespace
} // namespace vorta::forms
