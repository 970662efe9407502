// The redispatch check screen against a real suite database: how each state sets the screen up, closing
// and reopening, the typed quantities on every failure path, and leaving.

#include "ConferenciaFixture.h"
#include "DemoData.h"
#include "Legibilidade.h"
#include "forms/base/U_Erro.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "platform/core/TDateTime.h"
#include "platform/db/LockWait.h"
#include "support/ActiveWindow.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace vorta::forms {
namespace {

using ui::MessageKind;

// Each test starts with order 2026/7 of company 1 and supplier 10, awaiting redispatch ('P'), with
// two redispatch items for materials 1 and 2, quantity 10 each.
class RedespachoDetalheTest : public testing::ConferenciaFixture {
protected:
    void SetUp() override {
        ConferenciaFixture::SetUp();
        // A fatal failure in the base setup skips the inserts, since the database cannot be relied
        // on.
        if (HasFatalFailure()) {
            return;
        }
        Execute(
            "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO, SITUACAO_REDESPACHO) "
            "VALUES (2026, 7, 1, 10, TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
            "TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'S', 1, 'P')");
        for (int item : {1, 2}) {
            // Item ids are 70 + item, so 71 and 72; Quantidade reads these ids back.
            Execute(
                "INSERT INTO VORTA_MAT.ORDEM_COMPRA_REDESPACHO (ID_ORDEM_COMPRA_REDESPACHO, "
                "ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE) "
                "VALUES (" +
                std::to_string(70 + item) + ", 2026, 7, " + std::to_string(item) + ", 'UN', 10)");
        }
    }

    void TearDown() override {
        // The screen is destroyed before the base fixture tears down.
        tela_.reset();
        ConferenciaFixture::TearDown();
    }

    // Builds a fresh screen for order 2026/7 and shows it. The state string is passed exactly as
    // given, so tests can try padded or empty values. Replacing tela_ destroys any earlier screen,
    // so a returned reference is only good until the next Abre or TearDown.
    TF_ConferenciaFisicaRedespachoDetalhe& Abre(const std::string& situacao) {
        tela_ = std::make_unique<TF_ConferenciaFisicaRedespachoDetalhe>();
        tela_->ano_ordem_compra = 2026;
        tela_->numero_ordem_compra = 7;
        tela_->situacao_fechamento_redespacho = situacao;
        Mostra(*tela_);
        return *tela_;
    }

    std::string Quantidade(int id) {
        // The checked quantity comes back as text. Tests compare it with "<null>" for no value and
        // with comma decimals such as "12,5".
        return Valor("SELECT QUANTIDADE_CONFERIDA FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO "
                     "WHERE ID_ORDEM_COMPRA_REDESPACHO = " +
                     std::to_string(id));
    }
    std::string Situacao() {
        // Gives "state/user/date" of the single order row, so an open check with no closing user
        // or date reads "P//".
        return Valor("SELECT SITUACAO_REDESPACHO || '/' || USUARIO_FECHAMENTO_REDESPACHO || '/' || "
                     "TO_CHAR(DATA_FECHAMENTO_REDESPACHO, 'DD/MM/YYYY') FROM VORTA_MAT.ORDEM_COMPRA");
    }
    // Today's date comes from the database clock, so it matches the date the closing is stamped
    // with.
    std::string Hoje() { return Valor("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"); }

    std::unique_ptr<TF_ConferenciaFisicaRedespachoDetalhe> tela_;
};

TEST_F(RedespachoDetalheTest, EachStateSetsUpTheButtonAndTheQuantityColumn) {
    const QColor dica = QToolTip::palette().color(QPalette::ToolTipBase);
    const QColor cinza(212, 208, 200);
    struct Caso {
        const char* situacao;
        bool habilitado;
        const char* legenda;
        bool editavel;
    };
    // Surrounding spaces are ignored ("P  ", " F "). Only P makes the quantity column editable. A,
    // R and C disable the button, while an unknown letter or an empty state still enables it as
    // "&Reabrir" on a read-only column.
    for (const Caso& caso : {Caso{"P", true, "&Fechar", true}, Caso{"P  ", true, "&Fechar", true},
                             Caso{"F", true, "&Reabrir", false}, Caso{" F ", true, "&Reabrir", false},
                             Caso{"A", false, "&Reabrir", false}, Caso{"R", false, "&Reabrir", false},
                             Caso{"C", false, "&Reabrir", false}, Caso{"X", true, "&Reabrir", false},
                             Caso{"", true, "&Reabrir", false}}) {
        SCOPED_TRACE(std::string("state '") + caso.situacao + "'");
        auto& tela = Abre(caso.situacao);
        // The tester watches the grid's model for the rest of this case and reports broken model
        // rules as warnings rather than failures.
        QAbstractItemModelTester verificador(&tela.View_ItensOrdemCompra->Model(),
                                             QAbstractItemModelTester::FailureReportingMode::Warning);
        EXPECT_EQ(tela.B_Conferir->isEnabled(), caso.habilitado);
        EXPECT_EQ(tela.B_Conferir->text(), caso.legenda);
        // Column 3 is the checked quantity ("Quantidade Conferida"). Its background is the tooltip
        // base colour when editable and gray 212,208,200 otherwise.
        const QModelIndex celula = tela.View_ItensOrdemCompra->Model().index(0, 3);
        EXPECT_EQ(bool(celula.flags() & Qt::ItemIsEditable), caso.editavel);
        EXPECT_EQ(celula.data(Qt::BackgroundRole).value<QBrush>().color(), caso.editavel ? dica : cinza);
    }
}

TEST_F(RedespachoDetalheTest, ShowsTheOrderAndItsItems) {
    auto& tela = Abre("P");
    EXPECT_EQ(tela.windowTitle(), "Detalhes Conferência Física de Suprimentos");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_EmpresaDestino")->text(), "( 01) MATRIZ");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_Fornecedor")->text(), "10 - FORNECEDOR A");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_DataEmissao")->text(), "01/12/2026");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_PrevisaoEntrega")->text(), "15/12/2026");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_DocumentoOC")->text(), "2026/7");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_SituacaoRedespacho")->text(), "Aguardando");
    auto& modelo = tela.findChild<ui::DataGrid*>("View_ItensOrdemCompra")->Model();
    ASSERT_EQ(modelo.rowCount(), 2);
    EXPECT_EQ(modelo.index(1, 1).data().toString(), "ARRUELA");
    EXPECT_EQ(modelo.headerData(3, Qt::Horizontal).toString(), "Quantidade Conferida");
    EXPECT_FALSE(modelo.index(0, 0).flags() & Qt::ItemIsEditable);
}

TEST_F(RedespachoDetalheTest, TypedQuantityMovesToTheNextRowAndShowsFourDecimals) {
    auto& tela = Abre("P");
    ui::DataGrid& grade = *tela.View_ItensOrdemCompra;
    grade.setFocus();
    // Row 0 of the quantity column is made current so the typed keys go to that cell.
    grade.setCurrentIndex(grade.Model().index(0, 3));
    // The first key opens the cell's editor, which takes the rest.
    for (const char tecla : std::string("1234,5")) {
        // The comma is the decimal separator, so "1234,5" is shown as "1.234,5000", with a
        // thousands dot and four decimals.
        QTest::keyClick(QApplication::focusWidget(), tecla);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Mostrado(grade, 0), "1.234,5000");
    EXPECT_EQ(grade.currentIndex().row(), 1);
    // The dataset's record number is 1-based, so row 1 in the grid is record 2.
    EXPECT_EQ(tela.Q_ItemOrdemCompra.RecNo(), 2);
}

TEST_F(RedespachoDetalheTest, FecharSavesTheQuantitiesAndClosesTheCheck) {
    auto& tela = Abre("P");
    Digita(*tela.View_ItensOrdemCompra, 0, "12,5");
    Digita(*tela.View_ItensOrdemCompra, 1, "3");
    tela.B_Conferir->click();
    EXPECT_TRUE(mensagens_.Messages().empty());
    // Stored quantities read back without padding: 12,5 stays "12,5" and 3 stays "3".
    EXPECT_EQ(Quantidade(71), "12,5");
    EXPECT_EQ(Quantidade(72), "3");
    EXPECT_EQ(Situacao(), "F/CONFERENTE/" + Hoje());
    EXPECT_FALSE(tela.isVisible());
}

// A quantity still in the open cell editor is committed by whatever the clerk does next, before it acts.
TEST_F(RedespachoDetalheTest, EveryWayOfActingOrLeavingCommitsTheOpenEditorFirst) {
    struct Caso {
        const char* nome;
        std::function<void(TF_ConferenciaFisicaRedespachoDetalhe&)> acao;
        const char* situacao;
    };
    // Only Fechar closes the check to F. The other three ways of leaving keep P but must still
    // save both quantities.
    const Caso casos[] = {
        {"Fechar", [](auto& t) { QTest::mouseClick(t.B_Conferir, Qt::LeftButton); }, "F"},
        {"Sair", [](auto& t) { QTest::mouseClick(t.B_Sair, Qt::LeftButton); }, "P"},
        {"Esc", [](auto&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, "P"},
        {"closing the window", [](auto& t) { FechaJanela(t); }, "P"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // State and quantities are reset on each pass, because the previous case saved them.
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'P'");
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA_REDESPACHO SET QUANTIDADE_CONFERIDA = NULL");
        auto& tela = Abre("P");
        Digita(*tela.View_ItensOrdemCompra, 0, "10");
        // The 7 for row 1 is left uncommitted, and the assertion below confirms it is still
        // sitting in the open editor when the action runs.
        Digita(*tela.View_ItensOrdemCompra, 1, "7", false);
        ASSERT_EQ(Editor(*tela.View_ItensOrdemCompra), "7");
        caso.acao(tela);
        EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(Quantidade(71) + "|" + Quantidade(72), "10|7");
        EXPECT_EQ(Situacao().substr(0, 1), caso.situacao);
    }
}

// A text the cell does not take (a lone sign, a negative quantity) stays in its editor with the focus and a
// message, whatever tries to commit it; nothing is written until the clerk corrects it.
TEST_F(RedespachoDetalheTest, AnUnreadableOrNegativeQuantityStaysInTheEditor) {
    struct Caso {
        const char* digitado;
        std::string mensagem;
    };
    for (const Caso& caso :
         {Caso{"-", "Atenção! \"-\" não é um valor válido para Quantidade Conferida. Por favor, verifique!"},
          Caso{"-5", "Atenção! A Quantidade Conferida não pode ser negativa!"}}) {
        SCOPED_TRACE(caso.digitado);
        // Both the state and the closing user and date are reset, because the corrected attempt at
        // the end of a pass closes the order.
        Execute(
            "UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'P', USUARIO_FECHAMENTO_REDESPACHO = "
            "NULL, DATA_FECHAMENTO_REDESPACHO = NULL");
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA_REDESPACHO SET QUANTIDADE_CONFERIDA = NULL");
        mensagens_.Clear();
        auto& tela = Abre("P");
        ui::DataGrid& grade = *tela.View_ItensOrdemCompra;
        Digita(grade, 0, "10");
        Digita(grade, 1, caso.digitado);
        // Fechar, moving up, clicking row 0, Esc and closing the window each try to commit the bad
        // text and each must be refused.
        QTest::mouseClick(tela.B_Conferir, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        ClicaQuantidade(grade, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        FechaJanela(tela);

        // Exactly six warnings are expected, all with this case's kind and text.
        ASSERT_EQ(mensagens_.Messages().size(), 6u) << Textos();
        for (const auto& mensagem : mensagens_.Messages()) {
            EXPECT_EQ(mensagem.kind, MessageKind::Warning);
            EXPECT_EQ(mensagem.text, caso.mensagem);
        }
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(Editor(grade), caso.digitado);
        EXPECT_EQ(QApplication::focusWidget(), grade.Editor());
        EXPECT_EQ(grade.currentIndex().row(), 1);
        // Nothing reached the database: both quantities are null and the order is still open with
        // no closing user or date.
        EXPECT_EQ(Quantidade(71) + "|" + Quantidade(72) + "|" + Situacao(), "<null>|<null>|P//");

        // Ctrl+A selects the editor's text so the typed 7 replaces it.
        QTest::keyClick(grade.Editor(), Qt::Key_A, Qt::ControlModifier);
        Teclas("7");
        QTest::mouseClick(tela.B_Conferir, Qt::LeftButton);
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(Quantidade(71) + "|" + Quantidade(72) + "|" + Situacao(), "10|7|F/CONFERENTE/" + Hoje());
    }
}

// Another station changed the redispatch after this screen was set up: the clerk's action is refused with who
// and when, nothing of it is written, and the screen shows the order as it is now.
TEST_F(RedespachoDetalheTest, AStateChangedByAnotherStationIsNeverOverwritten) {
    struct Caso {
        // lida is the state the screen opens with, outra is what the other station writes, and
        // legenda is the label shown for outra. digita types a quantity first, and sai leaves with
        // Sair instead of the action button.
        const char* nome;
        const char* lida;
        const char* outra;
        const char* legenda;
        bool digita;
        bool sai;
    };
    for (const Caso& caso :
         {Caso{"Fechar after another station accepted it", "P", "A", "Aceito", true, false},
          Caso{"Reabrir after another station accepted it", "F", "A", "Aceito", false, false},
          Caso{"Fechar after another station closed it", "P", "F", "Conferência Física", false, false},
          Caso{"Sair after another station refused it", "P", "R", "Recusado", true, true}}) {
        SCOPED_TRACE(caso.nome);
        Execute(std::string("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = '") + caso.lida +
                "', USUARIO_FECHAMENTO_REDESPACHO = NULL");
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA_REDESPACHO SET QUANTIDADE_CONFERIDA = NULL");
        mensagens_.Clear();
        auto& tela = Abre(caso.lida);
        if (caso.digita) {
            Digita(*tela.View_ItensOrdemCompra, 0, "10");
        }
        // The change goes through the other station's connection after the screen has read the
        // order, so the screen's copy is stale when the clerk clicks.
        OtherStation(std::string("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = '") + caso.outra +
                     "', USUARIO_FECHAMENTO_REDESPACHO = 'OUTRO'");
        QTest::mouseClick(caso.sai ? tela.B_Sair : tela.B_Conferir, Qt::LeftButton);

        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Warning);
        // The warning names the new state's label, user OUTRO and the time from QuandoAlterou.
        EXPECT_EQ(mensagens_.Messages()[0].text, std::string("Atenção! Outra estação alterou este Redespacho "
                                                             "para \"") +
                                                     caso.legenda + "\" (OUTRO, em " + QuandoAlterou() +
                                                     "). Nada foi gravado.");
        // The other station's state and user are kept; the clerk's action did not overwrite them.
        EXPECT_EQ(Valor("SELECT SITUACAO_REDESPACHO || '/' || USUARIO_FECHAMENTO_REDESPACHO "
                        "FROM VORTA_MAT.ORDEM_COMPRA"),
                  std::string(caso.outra) + "/OUTRO");
        EXPECT_EQ(Quantidade(71), "<null>");
        EXPECT_EQ(tela.isVisible(), !caso.sai);
        if (!caso.sai) {
            // A screen that stays open reloads the current state. The button is enabled only when
            // that state is F, because A disables it.
            EXPECT_EQ(tela.situacao_fechamento_redespacho, caso.outra);
            EXPECT_EQ(tela.B_Conferir->isEnabled(), caso.outra == std::string("F"));
            EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_SituacaoRedespacho")->text(), caso.legenda);
        }
    }
}

// Another station holds the database while it saves: the clerk sees the busy cursor while the screen waits,
// then the demo's wording of the lock in the error dialog, and nothing typed is lost; once the other
// station is done, "Fechar" goes through.
TEST_F(RedespachoDetalheTest, ADatabaseLockedByAnotherStationShowsTheWaitAndTheClerksWording) {
    // The connection is reopened with a busy timeout, so a wait on a held lock ends in an error
    // instead of hanging.
    database().Close();
    database().Params().Add("BUSY TIMEOUT=300");
    database().Open();
    // The error messages are loaded into the database table so TF_Erro can show the lock in the
    // clerk's wording.
    for (const mkdb::MensagemErro& mensagem : mkdb::MensagensErro()) {
        Execute("INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (" +
                std::to_string(mensagem.codigo) + ", '" + mensagem.mensagem + "')");
    }
    TF_Erro erro;
    // Exceptions raised by the application go to TF_Erro for translation.
    aplicacao_->SetExceptionHandler([&erro](std::exception_ptr falha) { erro.Translate(nullptr, falha); });
    int cursorNaEspera = -1;
    // Installing an empty hook returns the application's hook. The wrapper calls that hook, then
    // records the override cursor shape at that moment, or -1 when no cursor is set.
    db::LockWaitHook daAplicacao = db::SetLockWaitHook({});
    db::SetLockWaitHook([&] {
        daAplicacao();
        cursorNaEspera = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : -1;
    });

    auto& tela = Abre("P");
    Digita(*tela.View_ItensOrdemCompra, 0, "12,5");
    // A first statement on the other station makes sure its connection exists before its database
    // is fetched by query name.
    OtherStation("SELECT 1 FROM DUAL");
    db::Database& outra = db::Query("Outra_Estacao").GetDatabase();
    // The other station opens a transaction and updates the order row, which holds the row's lock
    // until the rollback.
    outra.StartTransaction();
    OtherStation("UPDATE VORTA_MAT.ORDEM_COMPRA SET OBSERVACAO = 'recebendo'");
    std::string mostrado;
    QObject dono;
    // When the error dialog is shown modally, its text is captured and the dialog is closed so the
    // click can return.
    vorta::testing::WhenModalActive(dono, [&](QWidget& janela) {
        mostrado = erro.Memo1->toPlainText().toStdString();
        janela.close();
    });
    QTest::mouseClick(tela.B_Conferir, Qt::LeftButton);
    // The rollback releases the lock, and the application's own hook is put back for later tests.
    outra.Rollback();
    db::SetLockWaitHook(std::move(daAplicacao));

    EXPECT_EQ(mostrado,
              "Outra estação está gravando estes mesmos dados neste momento. Aguarde alguns instantes "
              "e tente novamente.");
    EXPECT_EQ(cursorNaEspera, Qt::WaitCursor);
    // The wait cursor must be removed once the wait ends.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The locked attempt wrote nothing, yet the typed 12,5 is still shown in the grid.
    EXPECT_EQ(Quantidade(71) + "|" + Situacao(), "<null>|P//");
    EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "12,5000");
    // With the lock gone, the same click saves and closes.
    QTest::mouseClick(tela.B_Conferir, Qt::LeftButton);
    EXPECT_EQ(Quantidade(71) + "|" + Situacao(), "12,5|F/CONFERENTE/" + Hoje());
}

TEST_F(RedespachoDetalheTest, AnOrderOfASiteTheUserMayNotWorkForIsReadOnly) {
    // With no links between users and companies, the user has no permission for company 1. Opening
    // shows one warning naming the site and leaves the screen read-only.
    Execute("DELETE FROM VORTA.USUARIO_EMPRESA");
    auto& tela = Abre("P");
    ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
    EXPECT_EQ(mensagens_.Messages()[0].text,
              "Atenção! O usuário não tem permissão para o Local de Entrega 1 - MATRIZ!");
    EXPECT_FALSE(tela.B_Conferir->isEnabled());
    EXPECT_FALSE(tela.View_ItensOrdemCompra->Model().index(0, 3).flags() & Qt::ItemIsEditable);
}

// At 1024 by 768, the smallest screen the clerks work on, the order and its items read whole.
TEST_F(RedespachoDetalheTest, ReadsWellAt1024By768) {
    // Long names and a seven-digit quantity push the widest texts the screen has to show.
    Execute(
        "UPDATE VORTA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'COOPERATIVA AGROINDUSTRIAL DO VALE DO RIO LTDA'");
    Execute("UPDATE VORTA_MAT.MATERIAL SET NOME = 'PARAFUSO SEXTAVADO ACO INOX M12 X 80 MM ROSCA TOTAL'");
    auto& tela = Abre("P");
    tela.resize(1024, 768);
    Digita(*tela.View_ItensOrdemCompra, 0, "1234567,125");
    // Events are processed so the resize and layout take effect before widths are measured.
    QApplication::processEvents();
    EXPECT_THAT(vorta::testing::Cortados(tela), ::testing::IsEmpty());
}

TEST_F(RedespachoDetalheTest, FecharWithoutItemsStillClosesTheOrder) {
    // With no items there is nothing to save, yet closing still marks the order closed by the
    // current user today.
    Execute("DELETE FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO");
    auto& tela = Abre("P");
    tela.B_Conferir->click();
    EXPECT_EQ(Situacao(), "F/CONFERENTE/" + Hoje());
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(RedespachoDetalheTest, ReabrirClearsTheClosingAndMakesTheCheckEditableAgain) {
    // The order is closed by another user, FECHADOR, today. Reabrir must clear both the user and
    // the date.
    Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'F', "
            "USUARIO_FECHAMENTO_REDESPACHO = 'FECHADOR', DATA_FECHAMENTO_REDESPACHO = TRUNC(SYSDATE)");
    auto& tela = Abre("F");
    tela.B_Conferir->click();
    EXPECT_EQ(Situacao(), "P//");
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(tela.situacao_fechamento_redespacho, "P");
    EXPECT_EQ(tela.B_Conferir->text(), "&Fechar");
    EXPECT_TRUE(tela.View_ItensOrdemCompra->Model().index(0, 3).flags() & Qt::ItemIsEditable);
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_SituacaoRedespacho")->text(), "Aguardando");
}

// Every database step of "Fechar" fails in turn: the typed quantities stay on screen in edit mode, the
// items are written all or none, the state changes only when everything before it was written, and the
// failure reaches the user.
TEST_F(RedespachoDetalheTest, FecharFaultSweepKeepsTheTypedQuantities) {
    // FalhaNoPasso(n) makes the n-th database step fail, and Passos() counts the steps reached.
    // Once n is beyond the last step nothing fails and the sweep stops. Requiring n of at least 3
    // at that point means Fechar takes at least two database steps.
    for (std::size_t passo = 1;; ++passo) {
        SCOPED_TRACE("failing step " + std::to_string(passo));
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA_REDESPACHO SET QUANTIDADE_CONFERIDA = NULL");
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'P'");
        mensagens_.Clear();
        auto& tela = Abre("P");
        Digita(*tela.View_ItensOrdemCompra, 0, "12,5");
        Digita(*tela.View_ItensOrdemCompra, 1, "3");

        FalhaNoPasso(passo);
        tela.B_Conferir->click();
        const bool falhou = Passos() >= passo;
        // Fault injection is switched off before the checks and the retry.
        FalhaNoPasso(0);
        if (!falhou) {
            EXPECT_EQ(Situacao(), "F/CONFERENTE/" + Hoje());
            EXPECT_GE(passo, 3u);
            break;
        }
        EXPECT_TRUE(Mostrou(MessageKind::Error, "falha simulada")) << mensagens_.Messages().size();
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(Situacao().substr(0, 1), "P");
        const std::string gravadas = Quantidade(71) + "|" + Quantidade(72);
        // Items are written all or none: either both quantities are still null or both are saved.
        EXPECT_TRUE(gravadas == "<null>|<null>" || gravadas == "12,5|3") << gravadas;
        if (gravadas == "<null>|<null>") {
            // When nothing was written, the dataset is left out of Browse with its updates
            // pending, so the retry can post them again.
            EXPECT_NE(tela.Q_ItemOrdemCompra.State(), db::DataSetState::Browse);
            EXPECT_TRUE(tela.Q_ItemOrdemCompra.UpdatesPending());
        }
        EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "12,5000");
        EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 1), "3,0000");

        // The user tries again once the database answers: nothing typed was lost.
        tela.B_Conferir->click();
        // The retry must write both items and close the order from the failed state, whichever
        // step failed.
        EXPECT_EQ(Quantidade(71), "12,5");
        EXPECT_EQ(Quantidade(72), "3");
        EXPECT_EQ(Situacao(), "F/CONFERENTE/" + Hoje());
    }
}

// A commit that the database refuses (a deferred constraint, checked only at commit) rolls the items back
// and keeps them on screen.
TEST_F(RedespachoDetalheTest, RefusedCommitRollsBackAndKeepsTheTypedQuantities) {
    // The foreign key is checked only at commit. The trigger's row with PAI -1 makes the commit
    // fail after every statement has already succeeded.
    Execute(
        "CREATE TABLE VORTA_MAT.TRAVA_COMMIT (PAI NUMBER(10), CONSTRAINT TRAVA_COMMIT_FK FOREIGN KEY (PAI) "
        "REFERENCES VORTA_MAT.MATERIAL (CODIGO_MATERIAL) DEFERRABLE INITIALLY DEFERRED)");
    Execute("CREATE TRIGGER VORTA_MAT.TG_TRAVA_COMMIT AFTER UPDATE ON VORTA_MAT.ORDEM_COMPRA_REDESPACHO "
            "FOR EACH ROW BEGIN INSERT INTO VORTA_MAT.TRAVA_COMMIT (PAI) VALUES (-1); END;");
    auto& tela = Abre("P");
    Digita(*tela.View_ItensOrdemCompra, 0, "12,5");
    tela.B_Conferir->click();

    ASSERT_EQ(mensagens_.Messages().size(), 1u);
    EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(Quantidade(71), "<null>");
    // The trigger's row was rolled back along with the items.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_MAT.TRAVA_COMMIT"), "0");
    EXPECT_EQ(Situacao(), "P//");
    EXPECT_TRUE(tela.isVisible());
    // No transaction is left open after the refused commit, and the dataset stays in Edit with the
    // typed value shown.
    EXPECT_FALSE(tela.Q_CabecalhoDetalhes.GetDatabase().InTransaction());
    EXPECT_EQ(tela.Q_ItemOrdemCompra.State(), db::DataSetState::Edit);
    EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "12,5000");
}

TEST_F(RedespachoDetalheTest, EscSavesTheTypedQuantitiesAndLeaves) {
    auto& tela = Abre("P");
    Digita(*tela.View_ItensOrdemCompra, 1, "2,25");
    tela.View_ItensOrdemCompra->setFocus();
    // Esc saves the pending quantity and leaves, but does not close the check, so the state stays
    // "P//".
    QTest::keyClick(tela.View_ItensOrdemCompra, Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(Quantidade(72), "2,25");
    EXPECT_EQ(Situacao(), "P//");
}

TEST_F(RedespachoDetalheTest, SairFromAReadOnlyCheckStillSavesAndAFailedSaveIsReported) {
    // In state F the quantity column is read-only, so the pending value below is set directly on
    // the dataset.
    Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'F'");
    auto& tela = Abre("F");
    // A quantity pending in the cache (the column itself is read-only in this state).
    tela.Q_ItemOrdemCompra.Edit();
    tela.Q_ItemOrdemCompra.FieldByName("QUANTIDADE_CONFERIDA").SetAsFloat(4);
    tela.Q_ItemOrdemCompra.Post();
    // The first database step of the save fails. The screen still closes, the error is shown, and
    // nothing is written.
    FalhaNoPasso(1);
    tela.B_Sair->click();
    FalhaNoPasso(0);
    EXPECT_FALSE(tela.isVisible());
    EXPECT_TRUE(Mostrou(MessageKind::Error, "falha simulada"));
    EXPECT_EQ(Quantidade(71), "<null>");

    // A new screen replaces the first. Here the value is left in Edit without Post, and Sair still
    // saves it.
    auto& outra = Abre("F");
    outra.Q_ItemOrdemCompra.Edit();
    outra.Q_ItemOrdemCompra.FieldByName("QUANTIDADE_CONFERIDA").SetAsFloat(4);
    outra.B_Sair->click();
    EXPECT_EQ(Quantidade(71), "4");
}

} // namespace
} // namespace vorta::forms
