// The purchase check screen against a real suite database, opened on the console's current purchase row:
// the access key (typed or scanned), the header's refusals, closing, saving, leaving, and the counted
// quantities and document data on every failure path.

#include "ConferenciaFixture.h"
#include "Legibilidade.h"
#include "common/DocumentKeys.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace vorta::forms {
namespace {

using ui::MessageKind;

const std::string kCnpjMatriz = "12345678000195";
const std::string kCnpjFilial = "12345678000276";
const std::string kCnpjOutraRede = "98765432000198";

class ComprasDetalheTest : public testing::ConferenciaFixture {
protected:
    void SetUp() override {
        ConferenciaFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const char* sql : {
                 "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
                 "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO) "
                 "VALUES (2026, 1, 1, 10, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE), 'S', 0)",
                 "INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                 "NUMERO_ORDEM_COMPRA, SITUACAO, USUARIO_CRIACAO) VALUES (5, 2026, 1, 'A', 'CRIADOR')",
                 "INSERT INTO VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC (ID_ITEM_CONFERENCIA_FISICA_OC, "
                 "ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ITEM, "
                 "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONFERIDA) VALUES (51, 5, 2026, 1, 1, "
                 "1, 'UN', 0)",
                 "INSERT INTO VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC (ID_ITEM_CONFERENCIA_FISICA_OC, "
                 "ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ITEM, "
                 "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONFERIDA) VALUES (52, 5, 2026, 1, 2, "
                 "2, 'KG', 0)",
                 // The invoice entry of the branch's invoice 12345, series 1.
                 "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
                 "CODIGO_FORNECEDOR, "
                 "NOTA_ENTRADA, SERIE, SITUACAO) VALUES (900, 1, 11, 12345, '1', 'A')",
             }) {
            Execute(sql);
        }
    }

    void TearDown() override {
        tela_.reset();
        F_ConferenciaFisicaRedespacho = nullptr;
        console_.reset();
        ConferenciaFixture::TearDown();
    }

    // Opens the console on today's purchases and the check screen on its current row, as the console does.
    TF_ConferenciaFisicaRedespachoComprasDetalhe& Abre() {
        tela_.reset();
        if (!console_) {
            console_ = std::make_unique<TF_ConferenciaFisicaRedespacho>();
            F_ConferenciaFisicaRedespacho = console_.get();
            console_->CkB_ConcluidoCompra->setChecked(true);
        }
        console_->B_Localiza->click();
        db::Query& compras = console_->Qr_Compras;
        EXPECT_EQ(compras.RecordCount(), 1u);
        tela_ = std::make_unique<TF_ConferenciaFisicaRedespachoComprasDetalhe>();
        tela_->Numero_Nota_Entrada = compras.FieldByName("NUMERO_NOTA_ENTRADA").AsFloat();
        tela_->Serie = compras.FieldByName("SERIE").AsString();
        tela_->Codigo_Fornecedor_Nota = compras.FieldByName("CODIGO_FORNECEDOR_NOTA").AsFloat();
        Mostra(*tela_);
        return *tela_;
    }

    // Types the key into its field and presses Enter, as a barcode scanner does.
    static void DigitaChave(TF_ConferenciaFisicaRedespachoComprasDetalhe& tela, const std::string& chave) {
        tela.Edit_ChaveNFE->setFocus();
        tela.Edit_ChaveNFE->home(false);
        QTest::keyClicks(tela.Edit_ChaveNFE, QString::fromStdString(chave));
        QTest::keyClick(tela.Edit_ChaveNFE, Qt::Key_Return);
    }
    // Erases a field's text as the user does, and types `texto` in its place.
    static void Reescreve(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
    }

    std::string Conferencia(const std::string& colunas) {
        return Valor("SELECT " + colunas +
                     " FROM VORTA_MAT.CONFERENCIA_FISICA_OC WHERE ID_CONFERENCIA_FISICA_OC = 5");
    }
    std::string Quantidades() {
        return Valor("SELECT MIN(QUANTIDADE_CONFERIDA) || '|' || MAX(QUANTIDADE_CONFERIDA) "
                     "FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC");
    }
    std::string Hoje() { return Valor("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL"); }

    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console_;
    std::unique_ptr<TF_ConferenciaFisicaRedespachoComprasDetalhe> tela_;
};

TEST_F(ComprasDetalheTest, EachStateSetsUpTheButtonsTheDocumentFieldsAndTheQuantityColumn) {
    const QColor dica = QToolTip::palette().color(QPalette::ToolTipBase);
    const QColor cinza(212, 208, 200);
    struct Caso {
        const char* situacao;
        bool habilitado;
        const char* legenda;
        bool editavel;
    };
    for (const Caso& caso : {Caso{"A", true, "&Fechar", true}, Caso{"F", true, "&Reabrir", false},
                             Caso{"C", false, "&Reabrir", false}}) {
        SCOPED_TRACE(std::string("state ") + caso.situacao);
        Execute(std::string("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = '") + caso.situacao +
                "', USUARIO_FECHAMENTO = 'FECHADOR', DATA_FECHAMENTO = TRUNC(SYSDATE)");
        console_.reset();
        auto& tela = Abre();
        EXPECT_EQ(tela.B_Conferir->isEnabled(), caso.habilitado);
        EXPECT_EQ(tela.B_Gravar->isEnabled(), caso.habilitado);
        EXPECT_EQ(tela.B_Conferir->text(), caso.legenda);
        for (QLineEdit* campo : {tela.Edit_ChaveNFE, tela.Edt_Documento, tela.Edt_Serie}) {
            EXPECT_EQ(campo->isEnabled(), caso.habilitado) << campo->objectName().toStdString();
        }
        const QModelIndex celula = tela.View_ItensOrdemCompra->Model().index(0, 3);
        EXPECT_EQ(bool(celula.flags() & Qt::ItemIsEditable), caso.editavel);
        EXPECT_EQ(celula.data(Qt::BackgroundRole).value<QBrush>().color(), caso.editavel ? dica : cinza);
        EXPECT_EQ(tela.Q_CabecalhoDetalhes.State(), db::DataSetState::Edit);
    }
}

TEST_F(ComprasDetalheTest, ShowsTheCheckWithTheOrdersSupplierUntilAnInvoiceIsTyped) {
    auto& tela = Abre();
    EXPECT_EQ(tela.windowTitle(), "Detalhes Conferência Física de Suprimentos");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_EmpresaDestino")->text(), "( 01) MATRIZ");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_FornecedorCnpjCompra")->text(), "12.345.678/0001-95");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_FornecedorCompra")->text(), "FORNECEDOR A");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_FornecedorCompraNota")->text(), "FORNECEDOR A");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_DocumentoOC")->text(), "2026/1");
    EXPECT_EQ(tela.findChild<QLineEdit*>("Edt_SituacaoCompra")->text(), "Aguardando");
    EXPECT_EQ(tela.Edit_ChaveNFE->inputMask(), "99-9999->NN.NNN.NNN/NNNN!-99-99-999-999999999-999999999-9;_");
    ASSERT_EQ(tela.View_ItensOrdemCompra->Model().rowCount(), 2);
    EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "0,0000");
}

TEST_F(ComprasDetalheTest, ScannedKeyFillsTheInvoicesSupplierNumberAndSeries) {
    auto& tela = Abre();
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    DigitaChave(tela, chave);
    EXPECT_TRUE(mensagens_.Messages().empty());
    EXPECT_EQ(tela.Edt_FornecedorCompraNota->text(), "FILIAL A");
    EXPECT_EQ(tela.Edt_FornecedorCnpjNota->text(), "12.345.678/0002-76");
    EXPECT_EQ(tela.Edt_Documento->text(), "12345");
    EXPECT_EQ(tela.Edt_Serie->text(), "1");
    EXPECT_EQ(tela.Q_CabecalhoDetalhes.FieldByName("CODIGO_FORNECEDOR_NOTA").AsFloat(), 11);
    EXPECT_EQ(tela.Q_CabecalhoDetalhes.FieldByName("CHAVE_ACESSO_NFE").AsString(), chave);
    EXPECT_EQ(tela.Edit_ChaveNFE->text(),
              QString::fromStdString("35-2612-12.345.678/0002-76-55-001-000012345-"
                                     "100000001-" +
                                     chave.substr(43)));
    EXPECT_EQ(QApplication::focusWidget(), tela.Edt_Documento);
}

// A click anywhere in the key field, its blank right part included, puts the cursor where typing fills the
// key: the scanned key lands whole, also after a first part typed by hand.
TEST_F(ComprasDetalheTest, AClickAnywhereInTheKeyFieldLetsTheKeyBeTyped) {
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    for (const std::size_t digitadaAntes : {std::size_t{0}, std::size_t{10}}) {
        SCOPED_TRACE(digitadaAntes);
        auto& tela = Abre();
        QLineEdit& campo = *tela.Edit_ChaveNFE;
        QTest::mouseClick(&campo, Qt::LeftButton, {}, QPoint(5, campo.height() / 2));
        QTest::keyClicks(&campo, QString::fromStdString(chave.substr(0, digitadaAntes)));
        QTest::mouseClick(&campo, Qt::LeftButton, {}, QPoint(campo.width() - 4, campo.height() / 2));
        QTest::keyClicks(&campo, QString::fromStdString(chave.substr(digitadaAntes)));
        QTest::keyClick(&campo, Qt::Key_Tab);
        EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
        EXPECT_EQ(tela.Q_CabecalhoDetalhes.FieldByName("CHAVE_ACESSO_NFE").AsString(), chave);
        EXPECT_EQ(tela.Edt_Documento->text(), "12345");
        EXPECT_EQ(tela.Edt_FornecedorCompraNota->text(), "FILIAL A");
    }
}

// At 1024 by 768, the smallest screen the clerks work on, the key, the suppliers and the items read whole.
TEST_F(ComprasDetalheTest, ReadsWellAt1024By768) {
    Execute(
        "UPDATE VORTA_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'COOPERATIVA AGROINDUSTRIAL DO VALE DO RIO LTDA'");
    Execute("UPDATE VORTA_MAT.MATERIAL SET NOME = 'PARAFUSO SEXTAVADO ACO INOX M12 X 80 MM ROSCA TOTAL'");
    auto& tela = Abre();
    tela.resize(1024, 768);
    DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
    Digita(*tela.View_ItensOrdemCompra, 0, "1234567,125");
    QApplication::processEvents();
    EXPECT_THAT(vorta::testing::Cortados(tela), ::testing::IsEmpty());
}

TEST_F(ComprasDetalheTest, InvalidKeysAreRefusedAndFillNothing) {
    const std::string valida = Chave(kCnpjFilial, "001", "000012345");
    std::string digitoErrado = valida;
    digitoErrado[43] = valida[43] == '9' ? '0' : static_cast<char>(valida[43] + 1);
    struct Caso {
        const char* nome;
        std::string chave;
        std::string mensagem;
    };
    for (const Caso& caso :
         {Caso{"43 digits", valida.substr(0, 43),
               "Atenção! Chave de Acesso deve possuir 44 dígitos\r\n. Por favor, verifique!"},
          Caso{"wrong check digit", digitoErrado,
               "Atenção! Chave de Acesso Inválida!\r\n. Por favor, verifique!"}}) {
        SCOPED_TRACE(caso.nome);
        mensagens_.Clear();
        auto& tela = Abre();
        DigitaChave(tela, caso.chave);
        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Error);
        EXPECT_EQ(mensagens_.Messages()[0].text, caso.mensagem);
        EXPECT_EQ(QApplication::focusWidget(), tela.Edit_ChaveNFE);
        EXPECT_EQ(tela.Edt_Documento->text(), "");
        EXPECT_EQ(tela.Edt_Serie->text(), "");
        EXPECT_EQ(tela.Edt_FornecedorCompraNota->text(), "FORNECEDOR A");
    }
}

// The key with `trecho` written from position `posicao` (counted from 1) and its check digit made again.
std::string Altera(std::string chave, std::size_t posicao, const std::string& trecho) {
    chave.replace(posicao - 1, trecho.size(), trecho);
    return chave.substr(0, 43) + common::DigitoModulo11(chave.substr(0, 43), 9, false);
}

// Keys of today's suppliers (an alphanumeric CNPJ, typed in lower case as well; a person's CPF in the series
// 910 to 969) find them; a key of another document, state or month that does not exist, or issuer whose
// check digits are wrong, is refused with its reason before anything is looked up.
TEST_F(ComprasDetalheTest, KeysOfTodaysSuppliersFindThemAndOtherKeysAreRefusedBeforeAnyLookUp) {
    Execute("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
            "VALUES (30, 'NOVA EMPRESA', '12ABC34501DE35')");
    Execute("INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
            "VALUES (40, 'PRODUTOR RURAL', '529.982.247-25')");
    const std::string alfanumerica = Chave("12ABC34501DE35", "001", "000004321");
    const std::string comCpf = Chave("00052998224725", "920", "000000077");
    std::string minusculas = alfanumerica;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    struct Caso {
        const char* nome;
        std::string digitada;
        std::string recusa; // empty: accepted
        const char* fornecedor = "";
        const char* cnpj = "";
        const char* documento = "";
        const char* serie = "";
    };
    const Caso casos[] = {
        {"alphanumeric CNPJ", alfanumerica, "", "NOVA EMPRESA", "12.ABC.345/01DE-35", "4321", "1"},
        {"alphanumeric CNPJ typed in lower case", minusculas, "", "NOVA EMPRESA", "12.ABC.345/01DE-35",
         "4321", "1"},
        {"a person's CPF", comCpf, "", "PRODUTOR RURAL", "529.982.247-25", "77", "920"},
        {"CT-e", Altera(alfanumerica, 21, "57"),
         "Chave de Acesso de CT-e (modelo 57), não de NF-e (modelo 55)!"},
        {"MDF-e", Altera(alfanumerica, 21, "58"),
         "Chave de Acesso de MDF-e (modelo 58), não de NF-e (modelo 55)!"},
        {"NFC-e", Altera(alfanumerica, 21, "65"),
         "Chave de Acesso de NFC-e (modelo 65), não de NF-e (modelo 55)!"},
        {"state 00", Altera(alfanumerica, 1, "00"), "Chave de Acesso com código de Estado inexistente (00)!"},
        {"month 00", Altera(alfanumerica, 5, "00"), "Chave de Acesso com Mês de emissão inválido (00)!"},
        {"CNPJ check digits", Altera(alfanumerica, 19, "36"),
         "Chave de Acesso com CNPJ do emitente inválido (12.ABC.345/01DE-36)!"},
        {"CPF check digits", Altera(comCpf, 19, "24"),
         "Chave de Acesso com CPF do emitente inválido (529.982.247-24)!"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens_.Clear();
        auto& tela = Abre();
        ClearSent();
        DigitaChave(tela, caso.digitada);
        if (!caso.recusa.empty()) {
            ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
            EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Error);
            EXPECT_EQ(mensagens_.Messages()[0].text,
                      "Atenção! " + caso.recusa + "\r\n. Por favor, verifique!");
            for (const auto& enviado : sent()) {
                EXPECT_EQ(enviado.text.find("VORTA_MAT.FORNECEDOR"), std::string::npos) << enviado.text;
            }
            EXPECT_EQ(QApplication::focusWidget(), tela.Edit_ChaveNFE);
            EXPECT_EQ(tela.Edt_Documento->text(), "");
            continue;
        }
        EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
        EXPECT_EQ(tela.Edt_FornecedorCompraNota->text(), caso.fornecedor);
        EXPECT_EQ(tela.Edt_FornecedorCnpjNota->text(), caso.cnpj);
        EXPECT_EQ(tela.Edt_Documento->text(), caso.documento);
        EXPECT_EQ(tela.Edt_Serie->text(), caso.serie);
        EXPECT_EQ(tela.Q_CabecalhoDetalhes.FieldByName("CHAVE_ACESSO_NFE").AsString(),
                  caso.digitada == minusculas ? alfanumerica : caso.digitada);
    }
}

TEST_F(ComprasDetalheTest, KeyOfAnUnknownRegistryNumberClearsTheInvoiceData) {
    auto& tela = Abre();
    DigitaChave(tela, Chave("11222333000181", "002", "000000077"));
    ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
    EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(mensagens_.Messages()[0].text,
              "Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de "
              "Acesso NFe (11.222.333/0001-81). Por favor, verifique!");
    EXPECT_EQ(tela.Edt_Documento->text(), "");
    EXPECT_EQ(tela.Edt_Serie->text(), "");
    EXPECT_EQ(tela.Edt_FornecedorCompraNota->text(), "");
    EXPECT_EQ(tela.Edt_FornecedorCnpjNota->text(), "");
}

// Each refusal of the header's validation: its warning, the focus on its field, nothing written and the
// typed data still on screen.
TEST_F(ComprasDetalheTest, FecharRefusesAnIncompleteOrForeignInvoice) {
    struct Caso {
        const char* nome;
        std::string cnpj; // empty: no key typed
        std::function<QLineEdit*(TF_ConferenciaFisicaRedespachoComprasDetalhe&)> apaga;
        std::string mensagem;
        std::function<QWidget*(TF_ConferenciaFisicaRedespachoComprasDetalhe&)> foco;
    };
    const auto nada = [](TF_ConferenciaFisicaRedespachoComprasDetalhe&) -> QLineEdit* { return nullptr; };
    const Caso casos[] = {
        {"no key", "", nada,
         "Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!",
         [](auto& t) { return t.Edit_ChaveNFE; }},
        {"no number", kCnpjFilial, [](auto& t) { return t.Edt_Documento; },
         "Atenção! O Número do Documento deve ser informado!", [](auto& t) { return t.Edt_Documento; }},
        {"no series", kCnpjFilial, [](auto& t) { return t.Edt_Serie; },
         "Atenção! A Série deve ser informada!", [](auto& t) { return t.Edt_Serie; }},
        {"another network", kCnpjOutraRede, nada,
         "Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não "
         "pertence a "
         "mesma Rede!",
         [](auto& t) { return t.Edit_ChaveNFE; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto& tela = Abre();
        if (!caso.cnpj.empty()) {
            DigitaChave(tela, Chave(caso.cnpj, "001", "000012345"));
        }
        if (QLineEdit* campo = caso.apaga(tela)) {
            Reescreve(campo, "");
        }
        Digita(*tela.View_ItensOrdemCompra, 0, "5");
        mensagens_.Clear();
        tela.B_Conferir->click();

        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Warning);
        EXPECT_EQ(mensagens_.Messages()[0].text, caso.mensagem);
        EXPECT_EQ(QApplication::focusWidget(), caso.foco(tela));
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(Conferencia("SITUACAO || '/' || CHAVE_ACESSO_NFE"), "A/");
        EXPECT_EQ(Quantidades(), "0|0");
        EXPECT_EQ(tela.Q_CabecalhoDetalhes.State(), db::DataSetState::Edit);
        EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "5,0000");
    }
}

TEST_F(ComprasDetalheTest, FecharWithAnInvoiceOfTheSameNetworkClosesAndLinksTheCheck) {
    auto& tela = Abre();
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    DigitaChave(tela, chave);
    Digita(*tela.View_ItensOrdemCompra, 0, "10");
    Digita(*tela.View_ItensOrdemCompra, 1, "2,5");
    tela.B_Conferir->click();

    EXPECT_TRUE(mensagens_.Messages().empty());
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(
        Conferencia("SITUACAO || '/' || USUARIO_FECHAMENTO || '/' || TO_CHAR(DATA_FECHAMENTO, 'DD/MM/YYYY')"),
        "F/CONFERENTE/" + Hoje());
    EXPECT_EQ(Conferencia("NUMERO_NOTA_ENTRADA || '/' || SERIE || '/' || CODIGO_FORNECEDOR_NOTA || '/' || "
                          "SEQUENCIAL_NOTA_ENTRADA"),
              "12345/1/11/900");
    EXPECT_EQ(Conferencia("CHAVE_ACESSO_NFE"), chave);
    EXPECT_EQ(Quantidades(), "2.5|10");
}

// The tool-bar buttons never take the focus, so a key typed over another without leaving the field is
// checked by the button before it acts: its document data, not the old key's, reach the check.
TEST_F(ComprasDetalheTest, AKeyTypedWithoutLeavingTheFieldIsCheckedBeforeTheButtonsAct) {
    auto& tela = Abre();
    DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
    Digita(*tela.View_ItensOrdemCompra, 0, "10");
    const std::string outra = Chave(kCnpjFilial, "002", "000067890");
    tela.Edit_ChaveNFE->setFocus();
    tela.Edit_ChaveNFE->home(false);
    QTest::keyClicks(tela.Edit_ChaveNFE, QString::fromStdString(outra));
    tela.B_Conferir->click();

    EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(Conferencia("SITUACAO || '/' || CHAVE_ACESSO_NFE || '/' || NUMERO_NOTA_ENTRADA || '/' || SERIE "
                          "|| '/' || SEQUENCIAL_NOTA_ENTRADA"),
              "F/" + outra + "/67890/2/");

    // A key that fails the check stops "Gravar" and "Fechar" each time, with nothing written.
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'A', CHAVE_ACESSO_NFE = NULL, "
            "NUMERO_NOTA_ENTRADA = NULL, SERIE = NULL");
    auto& outraTela = Abre();
    DigitaChave(outraTela, Chave(kCnpjFilial, "001", "000012345"));
    std::string errada = Chave(kCnpjFilial, "003", "000011111");
    errada[43] = errada[43] == '9' ? '0' : static_cast<char>(errada[43] + 1);
    outraTela.Edit_ChaveNFE->setFocus();
    outraTela.Edit_ChaveNFE->home(false);
    QTest::keyClicks(outraTela.Edit_ChaveNFE, QString::fromStdString(errada));
    mensagens_.Clear();
    outraTela.B_Gravar->click();
    outraTela.B_Conferir->click();
    ASSERT_EQ(mensagens_.Messages().size(), 2u) << Textos();
    for (const auto& mensagem : mensagens_.Messages()) {
        EXPECT_EQ(mensagem.text, "Atenção! Chave de Acesso Inválida!\r\n. Por favor, verifique!");
    }
    EXPECT_TRUE(outraTela.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), outraTela.Edit_ChaveNFE);
    EXPECT_EQ(Conferencia("SITUACAO || '/' || CHAVE_ACESSO_NFE || '/' || NUMERO_NOTA_ENTRADA"), "A//");
}

TEST_F(ComprasDetalheTest, FecharWithoutCountedQuantityStopsAfterSavingTheInvoiceData) {
    auto& tela = Abre();
    DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
    tela.B_Conferir->click();
    ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
    EXPECT_EQ(mensagens_.Messages()[0].text, "Atenção! Nenhuma \"Quantidade Conferida\" foi informada!");
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(Conferencia(
                  "SITUACAO || '/' || NUMERO_NOTA_ENTRADA || '/' || SERIE || '/' || SEQUENCIAL_NOTA_ENTRADA"),
              "A/12345/1/900");

    // Emptying the key afterwards takes the document data with it.
    Reescreve(tela.Edit_ChaveNFE, "");
    QTest::keyClick(tela.Edit_ChaveNFE, Qt::Key_Return);
    EXPECT_EQ(tela.Edt_Documento->text(), "");
    EXPECT_EQ(tela.Edt_Serie->text(), "");
    EXPECT_EQ(tela.Q_CabecalhoDetalhes.State(), db::DataSetState::Edit);
}

TEST_F(ComprasDetalheTest, ReabrirReopensAClosedCheck) {
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'F', USUARIO_FECHAMENTO = 'FECHADOR', "
            "DATA_FECHAMENTO = TRUNC(SYSDATE), CHAVE_ACESSO_NFE = '" +
            Chave(kCnpjFilial, "001", "000012345") +
            "', NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', CODIGO_FORNECEDOR_NOTA = 11, "
            "SEQUENCIAL_NOTA_ENTRADA = 900");
    Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 1");
    auto& tela = Abre();
    tela.B_Conferir->click();
    EXPECT_TRUE(mensagens_.Messages().empty());
    EXPECT_EQ(Conferencia("SITUACAO || '/' || USUARIO_FECHAMENTO || '/' || DATA_FECHAMENTO"), "A//");
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(tela.B_Conferir->text(), "&Fechar");
    EXPECT_TRUE(tela.View_ItensOrdemCompra->Model().index(0, 3).flags() & Qt::ItemIsEditable);
}

TEST_F(ComprasDetalheTest, RedispatchOrdersCloseOnlyOnceAccepted) {
    Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET REDESPACHO = 1, SITUACAO_REDESPACHO = 'C'");
    auto& tela = Abre();
    tela.B_Conferir->click();
    Execute("UPDATE VORTA_MAT.ORDEM_COMPRA SET SITUACAO_REDESPACHO = 'R'");
    tela.B_Conferir->click();
    ASSERT_EQ(mensagens_.Messages().size(), 2u);
    EXPECT_EQ(mensagens_.Messages()[0].text,
              "Operação não permitida! Esta Ordem de Compra é de Redespacho e não "
              "passou pela Tela de Controle para o Aceite!");
    EXPECT_EQ(mensagens_.Messages()[1].text,
              "Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! ");
    EXPECT_EQ(Conferencia("SITUACAO"), "A");
    EXPECT_TRUE(tela.isVisible());
}

TEST_F(ComprasDetalheTest, GravarRelinksOnlyWhenTheDocumentChanged) {
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', "
            "CODIGO_FORNECEDOR_NOTA = 11, SEQUENCIAL_NOTA_ENTRADA = 900");
    auto& tela = Abre();
    EXPECT_EQ(tela.Numero_Nota_Entrada, 12345);
    Digita(*tela.View_ItensOrdemCompra, 0, "7");
    ClearSent();
    tela.B_Gravar->click();
    EXPECT_FALSE(tela.isVisible());
    EXPECT_EQ(Quantidades(), "0|7");
    for (const auto& enviado : sent()) {
        EXPECT_EQ(enviado.text.find("SET SEQUENCIAL_NOTA_ENTRADA"), std::string::npos);
    }
    EXPECT_EQ(Conferencia("SEQUENCIAL_NOTA_ENTRADA"), "900");

    auto& outra = Abre();
    Reescreve(outra.Edt_Documento, "999");
    outra.B_Gravar->click();
    EXPECT_TRUE(mensagens_.Messages().empty());
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(Conferencia("NUMERO_NOTA_ENTRADA || '/' || SEQUENCIAL_NOTA_ENTRADA"), "999/");
}

TEST_F(ComprasDetalheTest, EscWithADocumentSavesTheQuantitiesAndNeverTheHeader) {
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', "
            "CHAVE_ACESSO_NFE = '" +
            Chave(kCnpjFilial, "001", "000012345") + "'");
    auto& outra = Abre();
    Digita(*outra.View_ItensOrdemCompra, 0, "4");
    Reescreve(outra.Edt_Serie, "9");
    QTest::keyClick(outra.Edt_Serie, Qt::Key_Escape);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_EQ(Quantidades(), "0|4");
    EXPECT_EQ(Conferencia("SERIE"), "1");
}

// A quantity still in the open cell editor is committed by whatever the clerk does next, before it acts.
TEST_F(ComprasDetalheTest, EveryWayOfActingOrLeavingCommitsTheOpenEditorFirst) {
    using Tela = TF_ConferenciaFisicaRedespachoComprasDetalhe;
    struct Caso {
        const char* nome;
        std::function<void(Tela&)> acao;
        const char* situacao;
    };
    const Caso casos[] = {
        {"Fechar", [](Tela& t) { QTest::mouseClick(t.B_Conferir, Qt::LeftButton); }, "F"},
        {"Gravar", [](Tela& t) { QTest::mouseClick(t.B_Gravar, Qt::LeftButton); }, "A"},
        {"Sair", [](Tela& t) { QTest::mouseClick(t.B_Sair, Qt::LeftButton); }, "A"},
        {"Esc", [](Tela&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, "A"},
        {"closing the window", [](Tela& t) { FechaJanela(t); }, "A"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL");
        Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 0");
        auto& tela = Abre();
        DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
        Digita(*tela.View_ItensOrdemCompra, 0, "10");
        Digita(*tela.View_ItensOrdemCompra, 1, "7", false);
        caso.acao(tela);
        EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(Quantidades(), "7|10");
        EXPECT_EQ(Conferencia("SITUACAO"), caso.situacao);
    }
}

// Leaving without a document number asks whether to keep the typed quantities, and keeps them on "Sim".
TEST_F(ComprasDetalheTest, LeavingWithoutADocumentNumberAsksWhetherToKeepTheQuantities) {
    for (const bool manter : {false, true}) {
        SCOPED_TRACE(manter ? "Sim" : "Não");
        Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 0");
        mensagens_.Clear();
        mensagens_.QueueAnswer(manter);
        auto& tela = Abre();
        Digita(*tela.View_ItensOrdemCompra, 0, "4", false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Confirmation);
        EXPECT_EQ(mensagens_.Messages()[0].text, "Atenção! O Número do Documento não foi informado. Deseja "
                                                 "gravar as Quantidades Conferidas digitadas?");
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(Quantidades(), manter ? "0|4" : "0|0");
        EXPECT_EQ(Conferencia("NUMERO_NOTA_ENTRADA"), "<null>");
    }
    // Nothing typed: nothing to ask.
    mensagens_.Clear();
    Abre().B_Sair->click();
    EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
}

// Another station changed the check after this screen read it: whatever the clerk does is refused with who
// and when, nothing of it is written, and the screen shows the check as it is now.
TEST_F(ComprasDetalheTest, AStateChangedByAnotherStationIsNeverOverwritten) {
    using Tela = TF_ConferenciaFisicaRedespachoComprasDetalhe;
    struct Caso {
        const char* nome;
        const char* lida;
        const char* outra;
        std::function<void(Tela&)> acao;
        const char* legenda;
    };
    const auto fechar = [](Tela& t) { QTest::mouseClick(t.B_Conferir, Qt::LeftButton); };
    const Caso casos[] = {
        {"Fechar after another station closed it", "A", "F", fechar, "Conferência Física"},
        {"Gravar after another station closed it", "A", "F",
         [](Tela& t) { QTest::mouseClick(t.B_Gravar, Qt::LeftButton); }, "Conferência Física"},
        {"Sair after another station closed it", "A", "F",
         [](Tela& t) { QTest::mouseClick(t.B_Sair, Qt::LeftButton); }, "Conferência Física"},
        {"Reabrir after another station concluded it", "F", "C", fechar, "Concluído"},
        {"Gravar after another station concluded it", "F", "C",
         [](Tela& t) { QTest::mouseClick(t.B_Gravar, Qt::LeftButton); }, "Concluído"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Execute(std::string("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = '") + caso.lida +
                "', CHAVE_ACESSO_NFE = NULL, NUMERO_NOTA_ENTRADA = NULL, SERIE = NULL, "
                "USUARIO_FECHAMENTO = NULL");
        Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 0");
        mensagens_.Clear();
        auto& tela = Abre();
        if (caso.lida == std::string("A")) {
            DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
            Digita(*tela.View_ItensOrdemCompra, 0, "10");
        }
        OtherStation(std::string("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = '") + caso.outra +
                     "', USUARIO_FECHAMENTO = 'OUTRO'");
        caso.acao(tela);

        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Warning);
        EXPECT_EQ(mensagens_.Messages()[0].text,
                  std::string("Atenção! Outra estação alterou esta Conferência "
                              "Física para \"") +
                      caso.legenda + "\" (OUTRO, em " + QuandoAlterou() + "). Nada foi gravado.");
        EXPECT_EQ(Conferencia("SITUACAO || '/' || USUARIO_FECHAMENTO || '/' || CHAVE_ACESSO_NFE"),
                  std::string(caso.outra) + "/OUTRO/");
        EXPECT_EQ(Quantidades(), "0|0");
        if (tela.isVisible()) {
            EXPECT_EQ(tela.B_Conferir->text(), "&Reabrir");
            EXPECT_EQ(tela.B_Conferir->isEnabled(), caso.outra != std::string("C"));
            EXPECT_FALSE(tela.View_ItensOrdemCompra->Model().index(0, 3).flags() & Qt::ItemIsEditable);
        }
    }
}

// The state change itself is conditional: another station that changes the state between the saving of
// the items and the change keeps its state.
TEST_F(ComprasDetalheTest, TheStateChangeItselfKeepsAnotherStationsState) {
    auto& tela = Abre();
    DigitaChave(tela, Chave(kCnpjFilial, "001", "000012345"));
    Digita(*tela.View_ItensOrdemCompra, 0, "10");
    bool mudou = false;
    const db::ScopedStatementTrace outra([&](const db::TracedStatement& enviado) {
        if (!mudou && enviado.text.find("SET SITUACAO = :SITUACAO,") != std::string::npos) {
            mudou = true;
            OtherStation(
                "UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'C', USUARIO_FECHAMENTO = 'OUTRO'");
        }
    });
    tela.B_Conferir->click();
    ASSERT_TRUE(mudou);
    EXPECT_TRUE(Mostrou(MessageKind::Warning, "para \"Concluído\" (OUTRO, em ")) << Textos();
    EXPECT_EQ(Conferencia("SITUACAO || '/' || USUARIO_FECHAMENTO"), "C/OUTRO");
    EXPECT_TRUE(tela.isVisible());
    EXPECT_FALSE(tela.B_Conferir->isEnabled());
}

// Another station closes the check while the screen opens: the screen never shows the closed check without
// the access key it was closed with, so reopening it is not refused for want of a key.
TEST_F(ComprasDetalheTest, ACheckClosedWhileTheScreenOpensReopensWithItsKey) {
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 1");
    bool fechou = false;
    const db::ScopedStatementTrace outra([&](const db::TracedStatement& enviado) {
        if (!fechou && enviado.text.starts_with("SELECT SITUACAO\n  FROM VORTA_MAT.CONFERENCIA_FISICA_OC")) {
            fechou = true;
            OtherStation("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'F', USUARIO_FECHAMENTO = "
                         "'OUTRO', DATA_FECHAMENTO = TRUNC(SYSDATE), CHAVE_ACESSO_NFE = '" +
                         chave +
                         "', NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', CODIGO_FORNECEDOR_NOTA = 11, "
                         "SEQUENCIAL_NOTA_ENTRADA = 900");
        }
    });
    auto& tela = Abre();
    ASSERT_TRUE(fechou);
    EXPECT_EQ(tela.B_Conferir->text(), "&Reabrir");
    EXPECT_EQ(tela.Edit_ChaveNFE->text().remove(QRegularExpression("[^0-9]")).toStdString(), chave);
    tela.B_Conferir->click();
    EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
    EXPECT_EQ(Conferencia("SITUACAO || '/' || CHAVE_ACESSO_NFE"), "A/" + chave);
}

// The permission was taken away while the console listed the check.
TEST_F(ComprasDetalheTest, ACheckOfASiteTheUserMayNotWorkForIsReadOnly) {
    Abre();
    Execute("DELETE FROM VORTA.USUARIO_EMPRESA");
    tela_ = std::make_unique<TF_ConferenciaFisicaRedespachoComprasDetalhe>();
    auto& tela = *tela_;
    Mostra(tela);
    ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
    EXPECT_EQ(mensagens_.Messages()[0].text,
              "Atenção! O usuário não tem permissão para o Local de Entrega 1 - MATRIZ!");
    for (QWidget* controle : std::initializer_list<QWidget*>{
             tela.B_Conferir, tela.B_Gravar, tela.Edit_ChaveNFE, tela.Edt_Documento, tela.Edt_Serie}) {
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    }
    EXPECT_FALSE(tela.View_ItensOrdemCompra->Model().index(0, 3).flags() & Qt::ItemIsEditable);
}

// A changed key relinks the check to the new document's invoice entry, or to none.
TEST_F(ComprasDetalheTest, AKeyChangedOnALinkedCheckRelinksIt) {
    Execute("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
            "NOTA_ENTRADA, SERIE, SITUACAO) VALUES (901, 1, 11, 67890, '2', 'A')");
    struct Caso {
        const char* numero;
        const char* serie;
        const char* vinculo;
    };
    for (const Caso& caso : {Caso{"000067890", "002", "901"}, Caso{"000055555", "003", "<null>"}}) {
        SCOPED_TRACE(caso.numero);
        Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'A', CHAVE_ACESSO_NFE = '" +
                Chave(kCnpjFilial, "001", "000012345") +
                "', NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', CODIGO_FORNECEDOR_NOTA = 11, "
                "SEQUENCIAL_NOTA_ENTRADA = 900");
        auto& tela = Abre();
        Reescreve(tela.Edit_ChaveNFE, QString::fromStdString(Chave(kCnpjFilial, caso.serie, caso.numero)));
        QTest::keyClick(tela.Edit_ChaveNFE, Qt::Key_Return);
        Digita(*tela.View_ItensOrdemCompra, 0, "10");
        tela.B_Conferir->click();
        EXPECT_TRUE(mensagens_.Messages().empty()) << Textos();
        EXPECT_EQ(Conferencia("SITUACAO || '/' || NUMERO_NOTA_ENTRADA || '/' || SERIE"),
                  std::string("F/") + std::to_string(std::stoi(caso.numero)) + "/" +
                      std::to_string(std::stoi(caso.serie)));
        EXPECT_EQ(Conferencia("SEQUENCIAL_NOTA_ENTRADA"), caso.vinculo);
    }
}

TEST_F(ComprasDetalheTest, AnInvoiceAlreadyLinkedToAnotherCheckIsWarnedAbout) {
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    Execute("INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO) "
            "VALUES (2026, 2, 1, 10, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 9, 'S', 0)");
    struct Caso {
        const char* nome;
        std::string colunas;
    };
    for (const Caso& caso : {Caso{"the same key", "CHAVE_ACESSO_NFE = '" + chave + "'"},
                             Caso{"the same number, series and supplier",
                                  "NUMERO_NOTA_ENTRADA = 12345, SERIE = '1', CODIGO_FORNECEDOR_NOTA = 11"}}) {
        SCOPED_TRACE(caso.nome);
        Execute("DELETE FROM VORTA_MAT.CONFERENCIA_FISICA_OC WHERE ID_CONFERENCIA_FISICA_OC = 6");
        Execute("INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, SITUACAO) VALUES (6, 2026, 2, 'F')");
        Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET " + caso.colunas +
                " WHERE ID_CONFERENCIA_FISICA_OC = 6");
        mensagens_.Clear();
        auto& tela = Abre();
        DigitaChave(tela, chave);
        ASSERT_EQ(mensagens_.Messages().size(), 1u) << Textos();
        EXPECT_EQ(mensagens_.Messages()[0].kind, MessageKind::Warning);
        EXPECT_EQ(
            mensagens_.Messages()[0].text,
            "Atenção! Esta Nota Fiscal já está vinculada à Conferência Física 6 da Ordem de Compra 2026/2!");
        EXPECT_EQ(tela.Edt_Documento->text(), "12345");
    }
}

// Every database step of "Fechar" fails in turn: what was typed stays on screen, the items are written all
// or none, the check stays open, and the failure reaches the user; a second "Fechar" then closes it.
TEST_F(ComprasDetalheTest, FecharFaultSweepKeepsTheTypedData) {
    const std::string chave = Chave(kCnpjFilial, "001", "000012345");
    for (std::size_t passo = 1;; ++passo) {
        SCOPED_TRACE("failing step " + std::to_string(passo));
        Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'A', NUMERO_NOTA_ENTRADA = NULL, "
                "SERIE = NULL, "
                "CODIGO_FORNECEDOR_NOTA = NULL, CHAVE_ACESSO_NFE = NULL, SEQUENCIAL_NOTA_ENTRADA = NULL, "
                "USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL");
        Execute("UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC SET QUANTIDADE_CONFERIDA = 0");
        auto& tela = Abre();
        DigitaChave(tela, chave);
        Digita(*tela.View_ItensOrdemCompra, 0, "10");
        Digita(*tela.View_ItensOrdemCompra, 1, "2,5");
        mensagens_.Clear();

        FalhaNoPasso(passo);
        tela.B_Conferir->click();
        const bool falhou = Passos() >= passo;
        FalhaNoPasso(0);
        if (!falhou) {
            EXPECT_EQ(Conferencia("SITUACAO"), "F");
            EXPECT_GE(passo, 5u);
            break;
        }
        EXPECT_TRUE(Mostrou(MessageKind::Error, "falha simulada"));
        EXPECT_TRUE(tela.isVisible());
        EXPECT_EQ(Conferencia("SITUACAO"), "A");
        const std::string quantidades = Quantidades();
        EXPECT_TRUE(quantidades == "0|0" || quantidades == "2.5|10") << quantidades;
        if (quantidades == "0|0") {
            EXPECT_TRUE(tela.Q_ItemConferenciaFisica.UpdatesPending());
        }
        if (Conferencia("CHAVE_ACESSO_NFE") != chave) {
            EXPECT_EQ(tela.Q_CabecalhoDetalhes.State(), db::DataSetState::Edit);
        }
        EXPECT_EQ(tela.Edt_Documento->text(), "12345");
        EXPECT_EQ(tela.Edt_Serie->text(), "1");
        EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 0), "10,0000");
        EXPECT_EQ(Mostrado(*tela.View_ItensOrdemCompra, 1), "2,5000");

        tela.B_Conferir->click();
        EXPECT_EQ(Conferencia("SITUACAO || '/' || CHAVE_ACESSO_NFE || '/' || SEQUENCIAL_NOTA_ENTRADA"),
                  "F/" + chave + "/900");
        EXPECT_EQ(Quantidades(), "2.5|10");
    }
}

} // namespace
} // namespace vorta::forms
