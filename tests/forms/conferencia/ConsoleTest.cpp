// The physical-check console against a real suite database: what its filters send, what each list shows,
// and how it opens the check screens.

#include "Legibilidade.h"
#include "common/ServerLookups.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StoredProc.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"
#include "support/ActiveWindow.h"
#include "support/SuiteDatabaseFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorta::forms {
namespace {

using core::Variant;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kAno = 2026;

// An order of the fixture; `dias` places its expected delivery relative to the server's today.
struct Ordem {
    int numero;
    int empresa = 1;
    int dias = 0;
    const char* aprovado = "S";
    int redespacho = 0;
    const char* situacaoRedespacho = nullptr;
    bool redespachoFechado = false;
    int processo = 0;
};

// A purchase check; a closed one has its closing user and date.
struct Conferencia {
    int id;
    int numero;
    const char* situacao;
    bool fechada = false;
    int notaEntrada = 0; // SEQUENCIAL_NOTA_ENTRADA, 0 for none
    const char* situacaoNota = nullptr;
};

// Sites 1 and 2 are the user's; site 3 is not. One supplier, one material.
class ConsoleTest : public testing::OnEachEngine<testing::SuiteDatabaseFixture> {
protected:
    void SetUp() override {
        SuiteDatabaseFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const char* sql : {
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'MATRIZ')",
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')",
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'DEPOSITO')",
                 "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('CONFERENTE', 'Conferente')",
                 "INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', 1)",
                 "INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', 2)",
                 "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
                 "VALUES (10, 'FORNECEDOR A', '12345678000195')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (1, 'PARAFUSO', 'UN')",
             }) {
            Execute(sql);
        }
        aplicacao_ = std::make_unique<ui::Application>();
    }

    void TearDown() override {
        console_.reset();
        aplicacao_.reset();
        SuiteDatabaseFixture::TearDown();
    }

    void InsereOrdem(const Ordem& o) {
        const std::string processo = o.processo == 0 ? "NULL, NULL" : "2026, " + std::to_string(o.processo);
        const std::string situacao =
            o.situacaoRedespacho == nullptr ? "NULL" : "'" + std::string(o.situacaoRedespacho) + "'";
        const std::string fechamento = o.redespachoFechado ? "'FECHADOR', TRUNC(SYSDATE)" : "NULL, NULL";
        Execute(
            "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO, SITUACAO_REDESPACHO, "
            "USUARIO_FECHAMENTO_REDESPACHO, DATA_FECHAMENTO_REDESPACHO, ANO_PROCESSO, NUMERO_PROCESSO) "
            "VALUES (2026, " +
            std::to_string(o.numero) + ", " + std::to_string(o.empresa) + ", 10, TRUNC(SYSDATE) - 5, " +
            "TRUNC(SYSDATE) + " + std::to_string(o.dias) + ", '" + o.aprovado + "', " +
            std::to_string(o.redespacho) + ", " + situacao + ", " + fechamento + ", " + processo + ")");
        Execute("INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ITEM, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE) VALUES (2026, " +
                std::to_string(o.numero) + ", 1, 1, 'UN', 10)");
    }

    void InsereConferencia(const Conferencia& c) {
        if (c.notaEntrada != 0) {
            Execute("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                    "CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, SITUACAO) VALUES (" +
                    std::to_string(c.notaEntrada) + ", 1, 10, " + std::to_string(c.notaEntrada) + ", '1', '" +
                    c.situacaoNota + "')");
        }
        const std::string nota = c.notaEntrada == 0 ? "NULL, NULL, NULL, NULL"
                                                    : std::to_string(c.notaEntrada) + ", '1', 10, " +
                                                          std::to_string(c.notaEntrada);
        const std::string fechamento = c.fechada ? "'FECHADOR', TRUNC(SYSDATE)" : "NULL, NULL";
        Execute("INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, SITUACAO, NUMERO_NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR_NOTA, "
                "SEQUENCIAL_NOTA_ENTRADA, USUARIO_CRIACAO, USUARIO_FECHAMENTO, DATA_FECHAMENTO) VALUES (" +
                std::to_string(c.id) + ", 2026, " + std::to_string(c.numero) + ", '" + c.situacao + "', " +
                nota + ", 'CRIADOR', " + fechamento + ")");
    }

    // Marks order `numero` as partly received and delivered, with its purchase process still open.
    void RecebimentoParcial(int numero) {
        Execute("UPDATE VORTA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 4 WHERE NUMERO_ORDEM_COMPRA = " +
                std::to_string(numero));
        Execute("INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, DATA_ENTREGA) VALUES (" +
                std::to_string(numero) + ", 2026, " + std::to_string(numero) + ", TRUNC(SYSDATE))");
    }

    TF_ConferenciaFisicaRedespacho& Console() {
        console_ = std::make_unique<TF_ConferenciaFisicaRedespacho>();
        F_ConferenciaFisicaRedespacho = console_.get();
        return *console_;
    }

    // Sets every state box of the active tab's list from `marcadas` and lists again.
    void Filtra(std::initializer_list<QCheckBox*> caixas, const std::vector<bool>& marcadas) {
        std::size_t i = 0;
        for (QCheckBox* caixa : caixas) {
            caixa->setChecked(marcadas.at(i++));
        }
        console_->B_Localiza->click();
    }

    // The order number of each row of a list, in its order.
    static std::vector<int> Numeros(db::Query& lista) {
        std::vector<int> numeros;
        if (!lista.Active()) {
            return numeros;
        }
        for (std::size_t linha = 0; linha < lista.RecordCount(); ++linha) {
            const std::size_t campo = lista.FieldByName("NUMERO_ORDEM_COMPRA").Index();
            numeros.push_back(lista.ValueAt(linha, campo).toInt());
        }
        return numeros;
    }

    // The parameters of the latest statement whose text holds `trecho`.
    std::map<std::string, Variant> Parametros(const std::string& trecho) const {
        for (auto enviado = sent().rbegin(); enviado != sent().rend(); ++enviado) {
            if (enviado->text.find(trecho) != std::string::npos) {
                std::map<std::string, Variant> parametros;
                for (const auto& [nome, valor] : enviado->params) {
                    parametros.emplace(nome, valor);
                }
                return parametros;
            }
        }
        ADD_FAILURE() << "no statement holds " << trecho;
        return {};
    }

    std::size_t Enviados(const std::string& trecho) const {
        std::size_t quantos = 0;
        for (const auto& enviado : sent()) {
            quantos += enviado.text.find(trecho) != std::string::npos ? 1 : 0;
        }
        return quantos;
    }

    std::vector<double> ChavesAnotadas() {
        return Untraced([] {
            db::Query query("Data_Base");
            query.SQL().Add("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO");
            query.Open();
            std::vector<double> numeros;
            for (; !query.Eof(); query.Next()) {
                numeros.push_back(query.Fields(0).AsFloat());
            }
            return numeros;
        });
    }

    // Runs `abre`, which shows a modal screen: `comTela` sees the screen once it is active, and the screen is
    // then closed without saving.
    void ComTelaModal(const std::function<void()>& abre, const std::function<void(QWidget&)>& comTela) {
        bool vista = false;
        QObject dono;
        vorta::testing::WhenModalActive(dono, [&](QWidget& janela) {
            auto* tela = qobject_cast<QDialog*>(&janela);
            ASSERT_NE(tela, nullptr) << janela.objectName().toStdString();
            vista = true;
            comTela(*tela);
            tela->reject();
        });
        abre();
        EXPECT_TRUE(vista) << "no modal screen was shown";
    }

    static bool ExisteTelaDetalhe() {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (qobject_cast<TF_ConferenciaFisicaRedespachoComprasDetalhe*>(janela) != nullptr ||
                qobject_cast<TF_ConferenciaFisicaRedespachoDetalhe*>(janela) != nullptr) {
                return true;
            }
        }
        return false;
    }

    ui::MessageBoxInterceptor mensagens_;
    std::unique_ptr<ui::Application> aplicacao_;
    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console_;
};

TEST_P(ConsoleTest, OpensOnTheCurrentCompanyAndTodayWithThePurchaseListLoaded) {
    InsereOrdem({.numero = 1});
    InsereOrdem({.numero = 2, .dias = 1});
    const double empresaAtual = Untraced([] { return common::EmpresaAtual().toDouble(); });
    const double hoje = Untraced([] { return core::DateOf(common::DataHoraServidor()).value; });

    TF_ConferenciaFisicaRedespacho& console = Console();

    EXPECT_EQ(console.windowTitle(), "Conferência Física de Suprimentos");
    EXPECT_TRUE(console.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(console.PgC_Suprimentos->currentWidget(), console.TabS_Compra);
    // Sites the user may work for, by their built name.
    ASSERT_EQ(console.cmbEmpresa->count(), 2);
    EXPECT_EQ(console.cmbEmpresa->itemText(0), "( 01) MATRIZ");
    EXPECT_EQ(console.cmbEmpresa->itemText(1), "( 02) FILIAL");
    EXPECT_EQ(console.cmbEmpresa->KeyValue().toDouble(), empresaAtual);
    EXPECT_EQ(console.cmbEmpresa->currentIndex(), 0);
    EXPECT_EQ(console.DataInicial().value, hoje);
    EXPECT_EQ(console.DataFinal().value, hoje);

    const std::pair<QCheckBox*, bool> estadosIniciais[] = {
        {console.CkB_AguardandoCompra, true},  {console.CkB_ConferenciaFisicaCompra, true},
        {console.CkB_ConcluidoCompra, false},  {console.CkB_Aguardando, true},
        {console.CkB_ConferenciaFisica, true}, {console.CkB_Aceito, false},
        {console.CkB_Recusado, false},         {console.CkB_Concluido, false},
    };
    for (const auto& [caixa, marcada] : estadosIniciais) {
        EXPECT_EQ(caixa->isChecked(), marcada) << caixa->objectName().toStdString();
    }

    EXPECT_THAT(sent().front().text, ::testing::StartsWith("SELECT /*PRG# 0000*/"));
    EXPECT_THAT(sent().back().text, HasSubstr("\nUNION ALL\n--Recebimento Parcial\nSELECT\n"));
    const auto parametros = Parametros("--Recebimento Parcial");
    EXPECT_EQ(parametros.at("DATA_INICIO"), Variant(core::TDateTime(hoje)));
    EXPECT_EQ(parametros.at("DATA_FIM"), Variant(core::TDateTime(hoje)));
    EXPECT_EQ(parametros.at("CODIGO_EMPRESA"), Variant(empresaAtual));
    EXPECT_EQ(parametros.at("AGUARDANDO"), Variant("S"));
    EXPECT_EQ(parametros.at("CONFERENCIA_FISICA"), Variant("S"));
    EXPECT_EQ(parametros.at("CONCLUIDO"), Variant("N"));
    // Only the order expected today, and the buttons that need a row are on.
    EXPECT_THAT(Numeros(console.Qr_Compras), ElementsAre(1));
    EXPECT_EQ(console.View_Compras->Model().rowCount(), 1);
    EXPECT_TRUE(console.B_Conferir->isEnabled());
    EXPECT_TRUE(console.B_ImprimirEtiqueta->isEnabled());
}

TEST_P(ConsoleTest, ChosenSiteAndPeriodReachBothListsAsWholeDays) {
    InsereOrdem({.numero = 1, .empresa = 2, .dias = 3});
    InsereOrdem({.numero = 2, .empresa = 2, .dias = 5, .redespacho = 1});
    InsereOrdem({.numero = 3, .empresa = 1, .dias = 3});
    InsereOrdem({.numero = 4, .empresa = 2, .dias = 6});
    TF_ConferenciaFisicaRedespacho& console = Console();
    const double hoje = console.DataInicial().value;

    console.cmbEmpresa->setCurrentIndex(1);
    console.edtDataInicial->setDate(console.edtDataInicial->date().addDays(3));
    console.edtDataFinal->setDate(console.edtDataFinal->date().addDays(5));
    ClearSent();
    console.B_Localiza->click();

    auto parametros = Parametros("--Recebimento Parcial");
    EXPECT_EQ(parametros.at("CODIGO_EMPRESA"), Variant(2.0));
    EXPECT_EQ(parametros.at("DATA_INICIO"), Variant(core::TDateTime(hoje + 3)));
    EXPECT_EQ(parametros.at("DATA_FIM"), Variant(core::TDateTime(hoje + 5)));
    EXPECT_THAT(Numeros(console.Qr_Compras), ElementsAre(1));

    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    parametros = Parametros("OC.REDESPACHO = 1");
    EXPECT_EQ(parametros.at("CODIGO_EMPRESA"), Variant(2.0));
    EXPECT_EQ(parametros.at("DATA_INICIO"), Variant(core::TDateTime(hoje + 3)));
    EXPECT_EQ(parametros.at("DATA_FIM"), Variant(core::TDateTime(hoje + 5)));
    EXPECT_THAT(Numeros(console.Q_Redespacho), ElementsAre(2));
}

TEST_P(ConsoleTest, PurchaseStateBoxesSelectTheirRows) {
    InsereOrdem({.numero = 1});
    InsereOrdem({.numero = 2});
    InsereConferencia({.id = 120, .numero = 2, .situacao = "A"});
    InsereOrdem({.numero = 3});
    InsereConferencia({.id = 130, .numero = 3, .situacao = "F", .notaEntrada = 300, .situacaoNota = "A"});
    InsereOrdem({.numero = 4});
    InsereConferencia(
        {.id = 140, .numero = 4, .situacao = "C", .fechada = true, .notaEntrada = 400, .situacaoNota = "F"});
    // A concluded check without its closing stamp is never listed.
    InsereOrdem({.numero = 5});
    InsereConferencia({.id = 150, .numero = 5, .situacao = "C"});
    InsereOrdem({.numero = 6, .redespacho = 1, .situacaoRedespacho = "P"});
    InsereOrdem({.numero = 7, .aprovado = "N"});
    InsereOrdem({.numero = 8, .empresa = 3});
    InsereOrdem({.numero = 9, .dias = -1});
    InsereOrdem({.numero = 11, .redespacho = 1, .situacaoRedespacho = "A"});
    InsereOrdem({.numero = 12, .redespacho = 1, .situacaoRedespacho = "C"});
    InsereConferencia({.id = 160, .numero = 12, .situacao = "F"});
    InsereOrdem({.numero = 13, .redespacho = 1, .situacaoRedespacho = "C"});
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));

    struct Caso {
        const char* nome;
        std::vector<bool> marcadas; // Aguardando, Conferência Física, Concluído
        std::vector<int> numeros;
    };
    const Caso casos[] = {
        {"initial", {true, true, false}, {1, 2, 3, 11, 12}}, {"waiting", {true, false, false}, {1, 2, 11}},
        {"checked", {false, true, false}, {3, 12}},          {"concluded", {false, false, true}, {4}},
        {"all", {true, true, true}, {1, 2, 3, 4, 11, 12}},   {"none", {false, false, false}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Filtra(
            {console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
            caso.marcadas);
        EXPECT_THAT(Numeros(console.Qr_Compras), ElementsAreArray(caso.numeros));
        EXPECT_EQ(console.View_Compras->Model().rowCount(), static_cast<int>(caso.numeros.size()));
        EXPECT_EQ(console.B_Conferir->isEnabled(), !caso.numeros.empty());
        EXPECT_EQ(console.B_ImprimirEtiqueta->isEnabled(), !caso.numeros.empty());
    }

    // The columns of each kind of row.
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, true, true});
    db::Query& lista = console.Qr_Compras;
    struct Linha {
        int numero;
        const char* situacaoCompra;
        const char* situacaoNota;
        double codigoFornecedorNota;
    };
    const Linha linhas[] = {
        {1, "Aguardando", "", 0},        {2, "Aguardando", "", 0},  {3, "Conferência Física", "Aberta", 10},
        {4, "Concluído", "Fechada", 10}, {11, "Aguardando", "", 0}, {12, "Conferência Física", "", 0}};
    lista.First();
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.numero);
        ASSERT_FALSE(lista.Eof());
        EXPECT_EQ(lista.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), linha.numero);
        EXPECT_EQ(lista.FieldByName("SITUACAO_COMPRA").AsString(), linha.situacaoCompra);
        EXPECT_EQ(lista.FieldByName("SITUACAO_DESCRICAO_NOTA").AsString(), linha.situacaoNota);
        EXPECT_EQ(lista.FieldByName("CODIGO_FORNECEDOR_NOTA").AsFloat(), linha.codigoFornecedorNota);
        EXPECT_EQ(lista.FieldByName("DOCUMENTO_OC").AsString(), "2026/" + std::to_string(linha.numero));
        EXPECT_EQ(lista.FieldByName("FORNECEDOR").AsString(), "10 - FORNECEDOR A");
        lista.Next();
    }
    lista.First();
    EXPECT_EQ(lista.FieldByName("PREVISAO_ENTREGA").DataType(), db::FieldType::DateTime);
    EXPECT_TRUE(lista.FieldByName("ID_CONFERENCIA_FISICA_OC").IsNull());
    EXPECT_EQ(lista.FieldByName("EMPRESA_DESTINO").AsString(), "( 01) MATRIZ");
}

TEST_P(ConsoleTest, RedispatchStateBoxesSelectTheirRows) {
    InsereOrdem({.numero = 1, .redespacho = 1, .situacaoRedespacho = "P"});
    InsereOrdem({.numero = 2, .redespacho = 1});
    InsereOrdem({.numero = 3, .redespacho = 1, .situacaoRedespacho = "F", .redespachoFechado = true});
    // Checked without its closing stamp: listed under no state.
    InsereOrdem({.numero = 4, .redespacho = 1, .situacaoRedespacho = "F"});
    InsereOrdem({.numero = 5, .redespacho = 1, .situacaoRedespacho = "A"});
    InsereOrdem({.numero = 6, .redespacho = 1, .situacaoRedespacho = "R"});
    InsereOrdem({.numero = 7, .redespacho = 1, .situacaoRedespacho = "C"});
    InsereOrdem({.numero = 8});
    InsereOrdem({.numero = 9, .aprovado = "N", .redespacho = 1});
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    EXPECT_THAT(Numeros(console.Q_Redespacho), ElementsAre(1, 2, 3));

    struct Caso {
        const char* nome;
        std::vector<bool> marcadas; // Aguardando, Conferência Física, Aceito, Recusado, Concluído
        std::vector<int> numeros;
    };
    const Caso casos[] = {
        {"waiting", {true, false, false, false, false}, {1, 2}},
        {"checked", {false, true, false, false, false}, {3}},
        {"accepted", {false, false, true, false, false}, {5}},
        {"refused", {false, false, false, true, false}, {6}},
        {"concluded", {false, false, false, false, true}, {7}},
        {"none", {false, false, false, false, false}, {}},
    };
    const std::initializer_list<QCheckBox*> caixas = {console.CkB_Aguardando, console.CkB_ConferenciaFisica,
                                                      console.CkB_Aceito, console.CkB_Recusado,
                                                      console.CkB_Concluido};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Filtra(caixas, caso.marcadas);
        EXPECT_THAT(Numeros(console.Q_Redespacho), ElementsAreArray(caso.numeros));
        EXPECT_EQ(console.View_Redespacho->Model().rowCount(), static_cast<int>(caso.numeros.size()));
        EXPECT_EQ(console.B_Conferir->isEnabled(), !caso.numeros.empty());
        EXPECT_EQ(console.B_ImprimirEtiqueta->isEnabled(), !caso.numeros.empty());
    }

    // The caption of each state, and its code where the order has none.
    Filtra(caixas, {true, true, true, true, true});
    std::vector<std::pair<std::string, std::string>> estados;
    for (db::Query& lista = console.Q_Redespacho; !lista.Eof(); lista.Next()) {
        estados.emplace_back(lista.FieldByName("SITUACAO_REDESPACHO").AsString(),
                             lista.FieldByName("SITUACAO").AsString());
    }
    EXPECT_THAT(estados, ElementsAre(std::pair<std::string, std::string>{"Aguardando", "P"},
                                     std::pair<std::string, std::string>{"Aguardando", "P"},
                                     std::pair<std::string, std::string>{"Conferência Física", "F"},
                                     std::pair<std::string, std::string>{"Aceito", "A"},
                                     std::pair<std::string, std::string>{"Recusado", "R"},
                                     std::pair<std::string, std::string>{"Concluído", "C"}));
}

// Orders of purchase process 500: 21 never checked; 22 partly received and delivered, with an open check;
// 23 with only a concluded check; 24 with three checks. Process 501 has no delivery, 502 is written off.
class ConsoleRecebimentoParcialTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        InsereOrdem({.numero = 21, .processo = 500});
        InsereOrdem({.numero = 22, .processo = 500});
        InsereConferencia({.id = 220, .numero = 22, .situacao = "A"});
        RecebimentoParcial(22);
        InsereOrdem({.numero = 23, .processo = 500});
        InsereConferencia({.id = 230,
                           .numero = 23,
                           .situacao = "C",
                           .fechada = true,
                           .notaEntrada = 2300,
                           .situacaoNota = "F"});
        InsereOrdem({.numero = 24});
        InsereConferencia({.id = 241, .numero = 24, .situacao = "F"});
        InsereConferencia({.id = 243, .numero = 24, .situacao = "A"});
        InsereConferencia({.id = 242, .numero = 24, .situacao = "F"});

        InsereOrdem({.numero = 31, .processo = 501});
        InsereOrdem({.numero = 32, .processo = 501});
        InsereConferencia({.id = 320, .numero = 32, .situacao = "A"});
        Execute("UPDATE VORTA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 4 WHERE NUMERO_ORDEM_COMPRA = 32");
        InsereOrdem({.numero = 41, .processo = 502});
        InsereOrdem({.numero = 42, .processo = 502});
        InsereConferencia({.id = 420, .numero = 42, .situacao = "A"});
        RecebimentoParcial(42);
        Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET DATA_BAIXA = SYSDATE WHERE NUMERO_ORDEM_COMPRA = 42");
    }

    // Moves the list to its first row whose field holds the value; false when none does.
    static bool VaiPara(db::Query& lista, const char* campo, int valor) {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            if (lista.FieldByName(campo).AsInteger() == valor) {
                return true;
            }
        }
        return false;
    }

    // Order number and check identifier (0 for none) of each row of the purchase list.
    static std::vector<std::pair<int, int>> Linhas(db::Query& lista) {
        std::vector<std::pair<int, int>> linhas;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            linhas.emplace_back(lista.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(),
                                lista.FieldByName("ID_CONFERENCIA_FISICA_OC").IsNull()
                                    ? 0
                                    : lista.FieldByName("ID_CONFERENCIA_FISICA_OC").AsInteger());
        }
        lista.First();
        return linhas;
    }
};

TEST_P(ConsoleRecebimentoParcialTest, WaitingOrdersOfAnOpenProcessAreListedAgainAndChecksNewestFirst) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, true, true});
    const auto linhas = Linhas(console.Qr_Compras);

    const auto daOrdem = [&](int numero) {
        std::multiset<int> ids;
        for (const auto& [n, id] : linhas) {
            if (n == numero) {
                ids.insert(id);
            }
        }
        return ids;
    };
    // Listed by the first branch and again as a partial receipt.
    EXPECT_THAT(daOrdem(21), ElementsAre(0, 0));
    EXPECT_THAT(daOrdem(22), ElementsAre(220));
    // Waiting for a new check beside its concluded one.
    EXPECT_THAT(daOrdem(23), ElementsAre(0, 230));
    // Without a delivery, or with the process' order written off, no partial receipt is pending.
    EXPECT_THAT(daOrdem(31), ElementsAre(0));
    EXPECT_THAT(daOrdem(41), ElementsAre(0));
    std::vector<int> checks24;
    for (const auto& [n, id] : linhas) {
        if (n == 24) {
            checks24.push_back(id);
        }
    }
    EXPECT_THAT(checks24, ElementsAre(243, 242, 241));

    // The waiting rows of a partial receipt go with the "Aguardando" box alone.
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {false, false, true});
    EXPECT_THAT(Linhas(console.Qr_Compras), ElementsAre(std::pair{23, 230}));
}

TEST_P(ConsoleTest, PeriodEndingBeforeItStartsIsRefusedWithoutTouchingTheList) {
    InsereOrdem({.numero = 1});
    TF_ConferenciaFisicaRedespacho& console = Console();
    vorta::testing::ShowActive(console);
    console.edtDataInicial->setDate(console.edtDataFinal->date().addDays(1));
    console.edtDataInicial->setFocus();
    ClearSent();

    console.B_Localiza->click();

    ASSERT_EQ(mensagens_.Messages().size(), 1u);
    EXPECT_EQ(mensagens_.Messages()[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(mensagens_.Messages()[0].text, "Data Final deve ser maior que a Data Inicial!");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(QApplication::focusWidget(), console.edtDataFinal);
    EXPECT_THAT(Numeros(console.Qr_Compras), ElementsAre(1));
    EXPECT_TRUE(console.B_Conferir->isEnabled());

    // A tab change validates too, and leaves "Conferir" off.
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    EXPECT_EQ(mensagens_.Messages().size(), 2u);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(console.B_Conferir->isEnabled());
}

// Neither list ever shows a site the user may not work for: not the connection's current company, not a
// site chosen, on either tab.
TEST_P(ConsoleTest, ASiteTheUserMayNotWorkForIsNeverListed) {
    InsereOrdem({.numero = 5, .empresa = 3});
    InsereOrdem({.numero = 6, .empresa = 3, .redespacho = 1, .situacaoRedespacho = "P"});
    Untraced([] {
        db::StoredProc empresa("Data_Base", "VORTA.PKG_VORTA.SET_EMPRESA");
        empresa.Params().CreateParam(db::FieldType::Float, "P_CODIGO_EMPRESA").SetAsFloat(3);
        empresa.ExecProc();
    });
    TF_ConferenciaFisicaRedespacho& console = Console();
    const std::string recusa = "Atenção! O usuário não tem permissão para o Local de Entrega 3 - DEPOSITO!";
    ASSERT_EQ(mensagens_.Messages().size(), 1u);
    EXPECT_EQ(mensagens_.Messages()[0].text, recusa);

    console.cmbEmpresa->SetKeyValue(Variant(1));
    console.B_Localiza->click();
    console.cmbEmpresa->SetKeyValue(Variant(3));
    console.B_Localiza->click();
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    ASSERT_EQ(mensagens_.Messages().size(), 3u);
    for (const auto& mensagem : mensagens_.Messages()) {
        EXPECT_EQ(mensagem.kind, ui::MessageKind::Warning);
        EXPECT_EQ(mensagem.text, recusa);
    }
    for (ui::DataGrid* grade : {console.View_Compras, console.View_Redespacho}) {
        EXPECT_FALSE(grade->Query().Active());
        EXPECT_EQ(grade->Model().rowCount(), 0);
    }
    EXPECT_FALSE(console.B_Conferir->isEnabled());
    EXPECT_FALSE(console.B_ImprimirEtiqueta->isEnabled());
}

// The clerk starts in the list, where the arrows move through the orders; choosing another site empties the
// lists until they are asked for again, so no list of a site other than the chosen one is ever shown.
TEST_P(ConsoleTest, StartsInTheListAndNeverShowsTheListOfAnotherSite) {
    InsereOrdem({.numero = 1});
    InsereOrdem({.numero = 2});
    InsereOrdem({.numero = 3, .empresa = 2});
    TF_ConferenciaFisicaRedespacho& console = Console();
    vorta::testing::ShowActive(console);
    EXPECT_EQ(QApplication::focusWidget(), console.View_Compras);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(console.Qr_Compras.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 2);
    EXPECT_EQ(console.cmbEmpresa->KeyValue(), Variant(1.0));

    console.cmbEmpresa->setFocus();
    QTest::keyClick(console.cmbEmpresa, Qt::Key_Down);
    EXPECT_EQ(console.cmbEmpresa->KeyValue(), Variant(2.0));
    EXPECT_EQ(console.View_Compras->Model().rowCount(), 0);
    EXPECT_FALSE(console.B_Conferir->isEnabled());
    QTest::mouseClick(console.B_Localiza, Qt::LeftButton);
    EXPECT_THAT(Numeros(console.Qr_Compras), ElementsAre(3));
}

// At 1024 by 768, the smallest screen the clerks work on, no caption and no value of either list is cut
// short.
TEST_P(ConsoleTest, ReadsWellAt1024By768) {
    Execute("UPDATE VORTA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'COOPERATIVA AGROINDUSTRIAL DO VALE LTDA'");
    InsereOrdem({.numero = 1});
    InsereOrdem({.numero = 2});
    InsereConferencia({.id = 20,
                       .numero = 2,
                       .situacao = "F",
                       .fechada = true,
                       .notaEntrada = 123456,
                       .situacaoNota = "D"});
    InsereOrdem({.numero = 3, .redespacho = 1, .situacaoRedespacho = "F", .redespachoFechado = true});
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.setWindowState(Qt::WindowNoState);
    console.resize(1024, 768);
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, true, true});
    ASSERT_EQ(console.Qr_Compras.RecordCount(), 2u);
    EXPECT_THAT(vorta::testing::Cortados(console), IsEmpty());
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    ASSERT_EQ(console.Q_Redespacho.RecordCount(), 1u);
    EXPECT_THAT(vorta::testing::Cortados(console), IsEmpty());
}

// The period is typed as in a masked date edit: a whole date over the selected text, a digit over another;
// the arrows move a day; a date that does not exist is refused before anything is listed.
TEST_P(ConsoleTest, ThePeriodIsTypedOverItsDates) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    vorta::testing::ShowActive(console);
    QLineEdit& inicial = *console.edtDataInicial;
    QLineEdit& final = *console.edtDataFinal;
    inicial.setFocus();
    QTest::keyClick(&inicial, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&inicial, "20/12/2026");
    final.setFocus();
    QTest::keyClick(&final, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&final, "20122026");
    QTest::keyClick(&final, Qt::Key_Home);
    QTest::keyClicks(&final, "3");
    QTest::keyClick(&final, Qt::Key_Up);
    ClearSent();
    QTest::mouseClick(console.B_Localiza, Qt::LeftButton);
    EXPECT_EQ(final.text(), "31/12/2026");
    const auto lista = Parametros("--Recebimento Parcial");
    EXPECT_EQ(lista.at("DATA_INICIO"), Variant(core::EncodeDate(2026, 12, 20)));
    EXPECT_EQ(lista.at("DATA_FIM"), Variant(core::EncodeDate(2026, 12, 31)));

    QTest::keyClick(&inicial, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&inicial, "31022026");
    ClearSent();
    QTest::mouseClick(console.B_Localiza, Qt::LeftButton);
    ASSERT_EQ(mensagens_.Messages().size(), 1u);
    EXPECT_EQ(mensagens_.Messages()[0].text,
              "Atenção! A data 31/02/2026 da Previsão Entrega não é válida. Por favor, verifique!");
    EXPECT_EQ(QApplication::focusWidget(), &inicial);
    EXPECT_THAT(sent(), IsEmpty());
}

// The calendar speaks the module's language, not the machine's.
TEST_P(ConsoleTest, TheCalendarFollowsTheModulesLanguage) {
    const QLocale daMaquina;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TF_ConferenciaFisicaRedespacho& console = Console();
    vorta::testing::ShowActive(console);
    console.edtDataInicial->setDate(QDate(2026, 12, 15));
    console.edtDataInicial->setFocus();
    QTest::keyClick(console.edtDataInicial, Qt::Key_F4);
    QCalendarWidget* calendario = console.edtDataInicial->Calendar();
    QLocale::setDefault(daMaquina);
    ASSERT_NE(calendario, nullptr);
    auto* mes = calendario->findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(mes, nullptr);
    EXPECT_EQ(mes->text(), "dezembro");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(console.edtDataInicial->text(), "16/12/2026");
}

TEST_P(ConsoleTest, TabChangeListsTheOtherTabAndADoubleClickOnAnEmptyListDoesNothing) {
    InsereOrdem({.numero = 1});
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    ASSERT_TRUE(console.B_Conferir->isEnabled());
    ClearSent();

    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    EXPECT_EQ(Enviados("OC.REDESPACHO = 1"), 1u);
    EXPECT_THAT(Numeros(console.Q_Redespacho), IsEmpty());
    EXPECT_FALSE(console.B_Conferir->isEnabled());
    EXPECT_FALSE(console.B_ImprimirEtiqueta->isEnabled());

    ClearSent();
    console.View_RedespachoDblClick();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(ExisteTelaDetalhe());

    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Compra);
    EXPECT_EQ(Enviados("--Recebimento Parcial"), 1u);
    EXPECT_TRUE(console.B_Conferir->isEnabled());

    // Showing the console puts it back on "Compras" without listing.
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    ClearSent();
    console.show();
    EXPECT_EQ(console.PgC_Suprimentos->currentWidget(), console.TabS_Compra);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_P(ConsoleRecebimentoParcialTest, OpeningAWaitingOrderNotesItsChecksAndCreatesOneNew) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, false, false});
    Execute("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 999)");
    // The waiting row of order 23, beside its concluded check.
    db::Query& lista = console.Qr_Compras;
    ASSERT_TRUE(VaiPara(lista, "NUMERO_ORDEM_COMPRA", 23));
    const int linha = lista.RecNo() - 1;
    console.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&console));
    lista.First();
    ClearSent();

    ComTelaModal(
        [&] {
            const QRect celula =
                console.View_Compras->visualRect(console.View_Compras->Model().index(linha, 1));
            QWidget* area = console.View_Compras->viewport();
            QTest::mouseClick(area, Qt::LeftButton, {}, celula.center());
            QTest::mouseDClick(area, Qt::LeftButton, {}, celula.center());
            QTest::mouseRelease(area, Qt::LeftButton, {}, celula.center());
        },
        [&](QWidget& tela) {
            auto* compra = qobject_cast<TF_ConferenciaFisicaRedespachoComprasDetalhe*>(&tela);
            ASSERT_NE(compra, nullptr);
            EXPECT_EQ(tela.parent(), nullptr);
            EXPECT_EQ(compra->Numero_Nota_Entrada, 0);
            EXPECT_EQ(compra->Serie, "");
            EXPECT_EQ(compra->Codigo_Fornecedor_Nota, 0);
            // The console's row stays on the order while the screen is open.
            EXPECT_EQ(lista.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 23);
        });

    EXPECT_THAT(ChavesAnotadas(), ElementsAre(230));
    const auto chamada = Parametros("VORTA_MAT.GERA_CONFERENCIA_FISICA_OC");
    EXPECT_EQ(chamada.at("P_ANO_ORDEM_COMPRA"), Variant(2026.0));
    EXPECT_EQ(chamada.at("P_NUMERO_ORDEM_COMPRA"), Variant(23.0));
    const auto novas = Untraced([] {
        db::Query query("Data_Base");
        query.SQL().Add("SELECT SITUACAO FROM VORTA_MAT.CONFERENCIA_FISICA_OC "
                        "WHERE NUMERO_ORDEM_COMPRA = 23 AND ID_CONFERENCIA_FISICA_OC <> 230");
        query.Open();
        std::vector<std::string> situacoes;
        for (; !query.Eof(); query.Next()) {
            situacoes.push_back(query.Fields(0).AsString());
        }
        return situacoes;
    });
    EXPECT_THAT(novas, ElementsAre("A"));
    // The list was read again after the screen closed, and the screen is gone.
    EXPECT_THAT(sent().back().text, HasSubstr("--Recebimento Parcial"));
    EXPECT_FALSE(ExisteTelaDetalhe());
    EXPECT_THAT(mensagens_.Messages(), IsEmpty());
}

// The scratch key is shared by every station: another station that rewrites it while a check is created
// does not change which check the screen opens.
TEST_P(ConsoleRecebimentoParcialTest, TheNewCheckIsHandedToItsScreen) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, false, false});
    db::Query& lista = console.Qr_Compras;
    ASSERT_TRUE(VaiPara(lista, "NUMERO_ORDEM_COMPRA", 23));
    bool reescrita = false;
    const db::ScopedStatementTrace outra([&](const db::TracedStatement& enviado) {
        if (!reescrita && enviado.text.find("GERA_CONFERENCIA_FISICA_OC") != std::string::npos) {
            reescrita = true;
            OtherStation("DELETE VORTA.CLAUSULA_IN WHERE CHAVE = 1");
        }
    });
    double aberta = 0;
    ComTelaModal([&] { console.B_Conferir->click(); },
                 [&](QWidget& tela) {
                     auto& compra = dynamic_cast<TF_ConferenciaFisicaRedespachoComprasDetalhe&>(tela);
                     ASSERT_EQ(compra.Q_CabecalhoDetalhes.RecordCount(), 1u);
                     aberta = compra.Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat();
                 });
    ASSERT_TRUE(reescrita);
    EXPECT_EQ(std::to_string(static_cast<int>(aberta)), Untraced([] {
                  db::Query nova("Data_Base");
                  nova.SQL().Add("SELECT ID_CONFERENCIA_FISICA_OC FROM VORTA_MAT.CONFERENCIA_FISICA_OC "
                                 "WHERE NUMERO_ORDEM_COMPRA = 23 AND SITUACAO = 'A'");
                  nova.Open();
                  return nova.Fields(0).AsString();
              }));
}

// After a check screen closes the list is read again, and the clerk stays on the row they were on: the
// same check, or the check just created for the order.
TEST_P(ConsoleRecebimentoParcialTest, AfterACheckTheListStaysOnTheClerksRow) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, true, false});
    db::Query& lista = console.Qr_Compras;
    ASSERT_TRUE(VaiPara(lista, "ID_CONFERENCIA_FISICA_OC", 220));
    console.View_Compras->Model().SetCurrentRow(lista.RecNo() - 1);
    ComTelaModal([&] { console.B_Conferir->click(); }, [](QWidget&) {});
    EXPECT_EQ(lista.FieldByName("ID_CONFERENCIA_FISICA_OC").AsInteger(), 220);
    EXPECT_EQ(console.View_Compras->currentIndex().row(), lista.RecNo() - 1);

    ASSERT_TRUE(VaiPara(lista, "NUMERO_ORDEM_COMPRA", 23));
    ComTelaModal([&] { console.B_Conferir->click(); }, [](QWidget&) {});
    EXPECT_EQ(lista.FieldByName("NUMERO_ORDEM_COMPRA").AsInteger(), 23);
    EXPECT_EQ(lista.FieldByName("SITUACAO_COMPRA").AsString(), "Aguardando");
    EXPECT_FALSE(lista.FieldByName("ID_CONFERENCIA_FISICA_OC").IsNull());
    EXPECT_EQ(console.View_Compras->currentIndex().row(), lista.RecNo() - 1);
}

TEST_P(ConsoleRecebimentoParcialTest, OpeningAnExistingCheckHandsItsDocumentOver) {
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET NUMERO_NOTA_ENTRADA = 5501, SERIE = '2', "
            "CODIGO_FORNECEDOR_NOTA = 10 WHERE ID_CONFERENCIA_FISICA_OC = 220");
    Execute("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 999)");
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, false, false});
    db::Query& lista = console.Qr_Compras;
    ASSERT_TRUE(VaiPara(lista, "ID_CONFERENCIA_FISICA_OC", 220));
    ClearSent();

    ComTelaModal([&] { console.B_Conferir->click(); },
                 [&](QWidget& tela) {
                     auto* compra = qobject_cast<TF_ConferenciaFisicaRedespachoComprasDetalhe*>(&tela);
                     ASSERT_NE(compra, nullptr);
                     EXPECT_EQ(compra->Numero_Nota_Entrada, 5501);
                     EXPECT_EQ(compra->Serie, "2");
                     EXPECT_EQ(compra->Codigo_Fornecedor_Nota, 10);
                 });

    EXPECT_THAT(ChavesAnotadas(), IsEmpty());
    EXPECT_EQ(Enviados("GERA_CONFERENCIA_FISICA_OC"), 0u);
    EXPECT_THAT(sent().back().text, HasSubstr("--Recebimento Parcial"));
}

TEST_P(ConsoleRecebimentoParcialTest, AFailingCheckCreationReachesTheUserAndTheListIsReadAgain) {
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    Filtra({console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra},
           {true, false, false});
    db::Query& lista = console.Qr_Compras;
    ASSERT_TRUE(VaiPara(lista, "NUMERO_ORDEM_COMPRA", 23));
    std::vector<std::string> enviados;
    const db::ScopedStatementTrace falha([&](const db::TracedStatement& statement) {
        enviados.push_back(statement.text);
        if (statement.text.find("GERA_CONFERENCIA_FISICA_OC") != std::string::npos) {
            throw db::DatabaseError("ORA-20002: ordem de compra bloqueada", 20002);
        }
    });

    console.B_Conferir->click();

    ASSERT_EQ(mensagens_.Messages().size(), 1u);
    EXPECT_EQ(mensagens_.Messages()[0].kind, ui::MessageKind::Error);
    EXPECT_THAT(mensagens_.Messages()[0].text, HasSubstr("ORA-20002: ordem de compra bloqueada"));
    EXPECT_FALSE(ExisteTelaDetalhe());
    ASSERT_FALSE(enviados.empty());
    EXPECT_THAT(enviados.back(), HasSubstr("--Recebimento Parcial"));
    // What was noted stays until the next opening.
    EXPECT_THAT(ChavesAnotadas(), ElementsAre(230));
    EXPECT_TRUE(console.B_Conferir->isEnabled());
}

TEST_P(ConsoleTest, OpeningARedispatchPreparesItEveryTime) {
    InsereOrdem({.numero = 1, .redespacho = 1});
    InsereOrdem({.numero = 2, .redespacho = 1, .situacaoRedespacho = "F", .redespachoFechado = true});
    TF_ConferenciaFisicaRedespacho& console = Console();
    console.cmbEmpresa->SetKeyValue(Variant(1));
    console.PgC_Suprimentos->setCurrentWidget(console.TabS_Redespachos);
    ASSERT_THAT(Numeros(console.Q_Redespacho), ElementsAre(1, 2));
    ClearSent();

    struct Esperado {
        int linha;
        double numero;
        const char* situacao;
    };
    for (const Esperado& esperado : {Esperado{0, 1, "P"}, Esperado{0, 1, "P"}, Esperado{1, 2, "F"}}) {
        console.Q_Redespacho.SetRecNo(esperado.linha + 1);
        ComTelaModal([&] { console.B_Conferir->click(); },
                     [&](QWidget& tela) {
                         auto* redespacho = qobject_cast<TF_ConferenciaFisicaRedespachoDetalhe*>(&tela);
                         ASSERT_NE(redespacho, nullptr);
                         EXPECT_EQ(redespacho->ano_ordem_compra, kAno);
                         EXPECT_EQ(redespacho->numero_ordem_compra, esperado.numero);
                         EXPECT_EQ(redespacho->situacao_fechamento_redespacho, esperado.situacao);
                     });
    }
    EXPECT_EQ(Enviados("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO"), 3u);
    EXPECT_EQ(Parametros("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO").at("P_NUMERO_ORDEM_COMPRA"), Variant(2.0));
    EXPECT_EQ(Untraced([] {
                  db::Query query("Data_Base");
                  query.SQL().Add("SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO "
                                  "WHERE NUMERO_ORDEM_COMPRA = 1");
                  query.Open();
                  return query.Fields(0).AsInteger();
              }),
              1);
    EXPECT_FALSE(ExisteTelaDetalhe());
    EXPECT_THAT(mensagens_.Messages(), IsEmpty());
}

VORTA_ON_EACH_ENGINE(ConsoleTest);
VORTA_ON_EACH_ENGINE(ConsoleRecebimentoParcialTest);

} // namespace
} // namespace vorta::forms
