#include "ErroFixture.h"
#include "forms/base/U_Erro.h"
#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorta::forms {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kConsultaMensagem = "select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual";
constexpr const char* kGrava = "BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
constexpr const char* kZera = "BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                              "VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";

class ErroTest : public testing::ErroFixture {
protected:
    // Translates `erro`; returns what the dialog showed (empty when it was not shown), closing it with OK.
    std::string Traduz(std::exception_ptr erro) {
        std::string mostrado;
        bool mostrou = false;
        NoModal([&](QWidget* modal) {
            mostrou = modal == &dialogo;
            mostrado = dialogo.Memo1->toPlainText().toStdString();
            QTest::mouseClick(dialogo.SpeedButton1, Qt::LeftButton);
        });
        dialogo.Translate(nullptr, erro);
        EXPECT_TRUE(mostrou);
        return mostrado;
    }
    std::vector<std::string> Enviados() const {
        std::vector<std::string> textos;
        for (const auto& enviado : sent())
            textos.push_back(enviado.text);
        return textos;
    }

    TF_Erro dialogo;
};

TEST_F(ErroTest, ShowsTheUsersWordingOfTheRawMessage) {
    const std::string bruta = "ORA-00001: unique constraint (VORTA.PK) violated";
    EXPECT_EQ(Traduz(std::make_exception_ptr(std::runtime_error(bruta))), "Texto do usuário: " + bruta);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].text, kConsultaMensagem);
    ASSERT_EQ(sent()[0].params.size(), 1u);
    EXPECT_EQ(sent()[0].params[0].first, "1");
    EXPECT_EQ(sent()[0].params[0].second.toString(), bruta);
    EXPECT_EQ(dialogo.sMensagemTecnica, bruta);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

// Without a wording the user reads the raw message rather than an empty box.
TEST_F(ErroTest, FallsBackToTheRawMessage) {
    for (const char* funcao : {"NULL", "RAISE_APPLICATION_ERROR(-20001, 'sem tradução')", "''"}) {
        SCOPED_TRACE(funcao);
        Wording(funcao);
        EXPECT_EQ(Traduz(std::make_exception_ptr(std::runtime_error("ORA-01403: no data found"))),
                  "ORA-01403: no data found");
        EXPECT_EQ(dialogo.sMensagemTecnica, "ORA-01403: no data found");
    }
    Execute("DROP PACKAGE VORTA.PKG_ERRO");
    EXPECT_EQ(Traduz(std::make_exception_ptr(std::runtime_error("sem pacote"))), "sem pacote");
}

TEST_F(ErroTest, CopiesTheTechnicalInformationInFiveItems) {
    Wording("'Primeira linha' || CHR(13) || CHR(10) || 'Segunda linha'");
    Traduz(std::make_exception_ptr(std::runtime_error("ORA-02292: integrity constraint violated")));
    dialogo.Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "****** Mensagem Exibida ******\r\n"
              "Primeira linha\r\nSegunda linha\r\n"
              "\r\n"
              "****** Mensagem Técnica ******\r\n"
              "ORA-02292: integrity constraint violated\r\n");
}

TEST_F(ErroTest, TechnicalInformationNamesTheFailedStatement) {
    const db::DatabaseError erro("ORA-01400: cannot insert NULL", 1400, "INSERT INTO X VALUES (:A) [A=NULL]");
    Traduz(std::make_exception_ptr(erro));
    EXPECT_EQ(sent()[0].params[0].second.toString(), "ORA-01400: cannot insert NULL");
    EXPECT_EQ(dialogo.sMensagemTecnica,
              "ORA-01400: cannot insert NULL\r\nINSERT INTO X VALUES (:A) [A=NULL]");
}

TEST_F(ErroTest, EnterInTheMessageClosesTheDialog) {
    bool fechou = false;
    NoModal([&](QWidget*) {
        dialogo.Memo1->setFocus();
        QTest::keyClick(dialogo.Memo1, Qt::Key_Return);
        fechou = !dialogo.isVisible();
        if (!fechou)
            dialogo.reject();
    });
    dialogo.Translate(nullptr, std::make_exception_ptr(std::runtime_error("falha")));
    EXPECT_TRUE(fechou);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.PopupMenu1->actions(),
              (QList<QAction*>{dialogo.Copiarinformaestcnicas1, dialogo.Fechar1}));
}

// The dialog as the application's exception handler, the way DBSync installs it.
TEST_F(ErroTest, CatchesWhatAGuardedHandlerThrows) {
    app_.SetExceptionHandler([this](std::exception_ptr erro) { dialogo.Translate(nullptr, erro); });
    QPushButton botao;
    ui::Connect(&botao, &QPushButton::clicked, &botao,
                [] { throw db::DatabaseError("ORA-20003: Já existe conferência!", 20003); });
    std::string mostrado;
    NoModal([&](QWidget*) {
        mostrado = dialogo.Memo1->toPlainText().toStdString();
        dialogo.SpeedButton1Click();
    });
    botao.click();
    EXPECT_EQ(mostrado, "Texto do usuário: ORA-20003: Já existe conferência!");
    EXPECT_THAT(caixas_.Messages(), IsEmpty());
}

// A failure raised while the dialog shows another one (a timer's handler) reaches the user too, and the
// technical information stays that of the message on screen.
TEST_F(ErroTest, AFailureWhileShowingAnotherIsNotLost) {
    NoModal([&](QWidget*) {
        dialogo.Translate(nullptr, std::make_exception_ptr(std::runtime_error("segunda")));
        dialogo.SpeedButton1Click();
    });
    dialogo.Translate(nullptr, std::make_exception_ptr(std::runtime_error("primeira")));
    ASSERT_EQ(caixas_.Messages().size(), 1u);
    EXPECT_EQ(caixas_.Messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(caixas_.Messages()[0].text, "Texto do usuário: segunda");
    EXPECT_EQ(dialogo.sMensagemTecnica, "primeira");
}

struct CaminhoCaso {
    const char* nome;
    const char* mensagem;
    bool contabil;
};

class CaminhoTest : public ErroTest, public ::testing::WithParamInterface<CaminhoCaso> {};

// Only the accounting's own marker, written in capitals, takes the accounting road.
TEST_P(CaminhoTest, ChoosesTheRoadByTheMessage) {
    const auto erro = std::make_exception_ptr(std::runtime_error(GetParam().mensagem));
    if (GetParam().contabil) {
        dialogo.Translate(nullptr, erro);
        EXPECT_EQ(Enviados().front(), kGrava);
        EXPECT_EQ(Enviados().back(), kZera);
        EXPECT_THAT(Enviados(), Not(Contains(kConsultaMensagem)));
        EXPECT_EQ(ModaisAbertos(), 0);
        EXPECT_EQ(dialogo.sMensagemTecnica, "");
    } else {
        Traduz(erro);
        EXPECT_THAT(Enviados(), ElementsAre(kConsultaMensagem));
    }
}

INSTANTIATE_TEST_SUITE_P(Translate, CaminhoTest,
                         ::testing::Values(CaminhoCaso{"MarkerAfterTheErrorNumber",
                                                       "ORA-20100: CTB_ONLINE lançamento sem conta", true},
                                           CaminhoCaso{"MarkerAlone", "CTB_ONLINE", true},
                                           CaminhoCaso{"MarkerInLowerCase",
                                                       "ORA-20100: ctb_online lançamento sem conta", false},
                                           CaminhoCaso{"NoMarker", "ORA-20100: lançamento sem conta", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

class ContabilizacaoTest : public ErroTest {
protected:
    void GravaDuas() {
        Recording(Inconsistencia(7, "06/03/2024", 22, "NFE", "4513", "Conta não encontrada") + ";\n" +
                  Inconsistencia(7, "05/03/2024", 11, "CTE", "88", "Centro de custo inativo") + ";");
    }
    const std::exception_ptr erro_ =
        std::make_exception_ptr(std::runtime_error("ORA-20100: CTB_ONLINE - falha na contabilização"));
};

TEST_F(ContabilizacaoTest, ListsTheRecordedInconsistenciesThenClearsThem) {
    GravaDuas();
    int linhas = -1;
    QString rodape;
    std::string primeira;
    NoModal([&](QWidget* modal) {
        auto* relatorio = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(modal);
        ASSERT_NE(relatorio, nullptr);
        linhas = relatorio->cxGrid1->Model().rowCount();
        rodape = relatorio->cxGrid1->FooterText(0);
        primeira = relatorio->cxGrid1->Model().DisplayText(0, 3).toStdString();
        QTest::keyClick(relatorio, Qt::Key_Escape);
    });
    dialogo.Translate(nullptr, erro_);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, "Total:2");
    EXPECT_EQ(primeira, "CTE");
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(Enviados().front(), kGrava);
    EXPECT_EQ(Enviados().back(), kZera);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_F(ContabilizacaoTest, ARecordingFailureLeavesBeforeTheReport) {
    Recording("RAISE_APPLICATION_ERROR(-20001, 'sem acesso');");
    EXPECT_THROW(dialogo.Translate(nullptr, erro_), db::DatabaseError);
    EXPECT_THAT(Enviados(), ElementsAre(kGrava));
    EXPECT_EQ(ModaisAbertos(), 0);
}

TEST_F(ContabilizacaoTest, AReportFailureStillClearsTheInconsistencies) {
    GravaDuas();
    Execute(
        "CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA AS\n"
        "  FUNCTION GET_EMPRESA RETURN NUMBER IS BEGIN RAISE_APPLICATION_ERROR(-20002, 'sem empresa'); END;\n"
        "  PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER) IS BEGIN NULL; END;\n"
        "END;");
    try {
        dialogo.Translate(nullptr, erro_);
        ADD_FAILURE() << "the report's failure did not leave the handler";
    } catch (const db::DatabaseError& falha) {
        EXPECT_EQ(falha.code(), 20002);
    }
    EXPECT_EQ(Enviados().back(), kZera);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(ModaisAbertos(), 0);
}

} // namespace
} // namespace vorta::forms
