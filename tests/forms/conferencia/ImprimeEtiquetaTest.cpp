// The label printing screen, driven as the clerk drives it: the console opens it, items are marked with the
// mouse, "Peças" and "Quantidade" typed into the cells, the port typed into its combo, "Imprimir" clicked;
// the labels reach a network printer on 127.0.0.1 and the database is asserted afterwards.

#include "ConferenciaFixture.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "support/ImpressorasTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace vorta::forms {
namespace {

using Tela = TF_ConferenciaFisicaRedespachoImprimeEtiqueta;
using vorta::testing::ImpressoraRede;

// Grid column indices used by Celula, DigitaCelula and Marca. Column 5 holds the pieces per label,
// column 8 the number of labels derived from them, and column 9 the "Imprimir" check box.
constexpr int kPecas = 5;
constexpr int kQuantidade = 8;
constexpr int kImprimir = 9;

// What the label jobs tell the operator; nothing, on the roads that print.
class MensagensDosTrabalhos : public labels::TelaEtiqueta {
public:
    // The int and bool arguments are ignored. Each text is appended under mutex_, and Textos
    // copies under the same lock, so a read never overlaps an append.
    void MostraMensagem(const std::string& texto, int, bool) override {
        std::lock_guard lock(mutex_);
        textos_.push_back(texto);
    }
    // Returns a copy, so the caller can iterate or call front() after the lock is released.
    std::vector<std::string> Textos() const {
        std::lock_guard lock(mutex_);
        return textos_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> textos_;
};

// SetUp seeds two orders, their checks, items, barcode kinds and layout 7. Each test then reaches
// the label screen either directly through Abre or through the console's button with
// NaTelaDoConsole.
class ImprimeEtiquetaTest : public testing::ConferenciaFixture {
public:
    using SuiteDatabaseFixture::Execute;

protected:
    // Nothing is inserted when the base fixture's SetUp already failed fatally.
    void SetUp() override {
        ConferenciaFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Order 2026/1 with two closed checks (items of both are listed) and order 2026/2, a redispatch
        // accepted with its purchase check. Materials 1, 3 and 4 have "Prefixo 2" barcodes at the site,
        // material 2 a simple one, material 5 none.
        for (const char* sql : {
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (3, "
                 "'FITA', 'RL')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (4, "
                 "'LUVA', 'PR')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (5, "
                 "'GELO', 'KG')",
                 "INSERT INTO VORTA_MAT.MATERIAL_SAIDA_CODBARRAS (CODIGO_MATERIAL, CODIGO_EMPRESA, "
                 "TIPO_CODIGO_BARRA) "
                 "VALUES (1, 1, 1)",
                 "INSERT INTO VORTA_MAT.MATERIAL_SAIDA_CODBARRAS (CODIGO_MATERIAL, CODIGO_EMPRESA, "
                 "TIPO_CODIGO_BARRA) "
                 "VALUES (2, 1, 0)",
                 "INSERT INTO VORTA_MAT.MATERIAL_SAIDA_CODBARRAS (CODIGO_MATERIAL, CODIGO_EMPRESA, "
                 "TIPO_CODIGO_BARRA) "
                 "VALUES (3, 1, 1)",
                 "INSERT INTO VORTA_MAT.MATERIAL_SAIDA_CODBARRAS (CODIGO_MATERIAL, CODIGO_EMPRESA, "
                 "TIPO_CODIGO_BARRA) "
                 "VALUES (4, 1, 1)",
                 "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
                 "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO) "
                 "VALUES (2026, 1, 1, 10, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE), 'S', 0)",
                 "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
                 "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO, "
                 "SITUACAO_REDESPACHO) "
                 "VALUES (2026, 2, 1, 20, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE), 'S', 1, 'A')",
                 "INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                 "NUMERO_ORDEM_COMPRA, SITUACAO, NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 2026, 1, 'F', 12345, "
                 "'1')",
                 "INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                 "NUMERO_ORDEM_COMPRA, SITUACAO, NUMERO_NOTA_ENTRADA, SERIE) VALUES (2, 2026, 1, 'F', 12399, "
                 "'1')",
                 "INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                 "NUMERO_ORDEM_COMPRA, SITUACAO, NUMERO_NOTA_ENTRADA, SERIE) VALUES (3, 2026, 2, 'F', 777, "
                 "'2')",
             })
            Execute(sql);
        // The arguments are (id, check, order, material, checked quantity). Rows 1 to 5 belong to
        // checks 1 and 2 of order 1, and row 6 to check 3 of order 2. Their sum is 12.5 + 2 + 12.1
        // + 3.3 + 9 + 6 = 44.9, which the first test expects unchanged after printing.
        Item(1, 1, 1, 1, 12.5);
        Item(2, 1, 1, 2, 2);
        Item(3, 2, 1, 3, 12.1);
        Item(4, 2, 1, 4, 3.3);
        Item(5, 2, 1, 5, 9);
        Item(6, 3, 2, 3, 6);
        // The site's layout: a template whose barcode carries the pieces.
        Execute("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
                "LAYOUT_ETIQUETA) VALUES (7, 'ETIQUETA TESTE', :sql, 1, 1, :modelo)",
                {{"sql", core::Variant(std::string(kSqlLayout))},
                 {"modelo", core::Variant(std::string("^XA^FO20,20^A0N,30,30^FD<<CODIGO>>/<<QUANTIDADE>>^FS"
                                                      "^FO20,60^BCN,60,N^FD<<CODIGO_BARRAS>>^FS^XZ"))}});
        // Makes layout 7 the label layout of company 1. LayoutChecksAndRefusalsStopThePrinting
        // deletes and re-inserts this row before every case.
        Execute("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, ID_LAYOUT_ETQ_MATERIAL) VALUES "
                "(1, 7)");

        // The recorder exists before the factory is installed, so every label job created in the
        // test receives trabalhos_ through the lambda, which captures this.
        trabalhos_ = std::make_shared<MensagensDosTrabalhos>();
        labels::DefineTelaPadrao([this](const labels::TEtiqueta&) { return trabalhos_; });
        // The global points at the console owned by console_. TearDown clears the global before
        // the console is destroyed, so it is never left pointing at a freed object.
        console_ = std::make_unique<TF_ConferenciaFisicaRedespacho>();
        F_ConferenciaFisicaRedespacho = console_.get();
    }

    // Jobs are awaited before the factory is cleared and the console destroyed, so no running job
    // reaches the lambda or the console after they are gone.
    void TearDown() override {
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
        labels::DefineTelaPadrao({});
        F_ConferenciaFisicaRedespacho = nullptr;
        console_.reset();
        ConferenciaFixture::TearDown();
    }

    // The barcode is "(2)" + product code + "(Q)" + quantity. For example, material 1 with 4
    // pieces gives "(2)1(Q)4", as the expected labels of the first test show.
    static constexpr const char* kSqlLayout =
        "SELECT :CODIGO_PRODUTO CODIGO, :QUANTIDADE QUANTIDADE,\n"
        "       '(2)' || :CODIGO_PRODUTO || '(Q)' || :QUANTIDADE CODIGO_BARRAS\n"
        "  FROM DUAL";

    // Every item gets unit 'UN' and year 2026; only the bound values vary.
    void Item(int id, int conferencia, int ordem, int material, double conferido) {
        Execute("INSERT INTO VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC (ID_ITEM_CONFERENCIA_FISICA_OC, "
                "ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
                "CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONFERIDA) VALUES (:id, :conferencia, 2026, :ordem, "
                ":material, "
                "'UN', :conferido)",
                {{"id", core::Variant(id)},
                 {"conferencia", core::Variant(conferencia)},
                 {"ordem", core::Variant(ordem)},
                 {"material", core::Variant(material)},
                 {"conferido", core::Variant(conferido)}});
    }

    // The screen of the console's current purchase row, shown (without modality) and active.
    std::unique_ptr<Tela> Abre() {
        // pnlDocumento is hidden before Mostra, so a directly opened screen looks like the one the
        // console opens on an ordinary order. On the redispatch road the panel is visible.
        auto tela = std::make_unique<Tela>();
        tela->pnlDocumento->hide();
        Mostra(*tela);
        return tela;
    }

    // Reads the model's display text rather than a widget, so the value is the one kept after an
    // edit is committed or cancelled.
    static QString Celula(Tela& tela, int linha, int coluna) {
        return tela.view_RecepcaoFisicaMaterial->Model()
            .index(linha, coluna)
            .data(Qt::DisplayRole)
            .toString();
    }

    // A click on the row's "Imprimir" check box, where the grid draws it.
    static void Marca(Tela& tela, int linha) {
        // scrollTo comes first so visualRect gives an on-screen rectangle. The indicator's rect is
        // then asked of the style with HasCheckIndicator set, so the click lands inside the box
        // rather than on the cell's text area.
        ui::DataGrid& grade = *tela.view_RecepcaoFisicaMaterial;
        const QModelIndex celula = grade.Model().index(linha, kImprimir);
        grade.scrollTo(celula);
        QStyleOptionViewItem opcao;
        opcao.initFrom(&grade);
        opcao.rect = grade.visualRect(celula);
        opcao.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect caixa =
            grade.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, &grade);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, caixa.center());
    }

    // Types into a cell of the grid: a click on it, the keys, Enter.
    static void DigitaCelula(Tela& tela, int linha, int coluna, const QString& texto) {
        ui::DataGrid& grade = *tela.view_RecepcaoFisicaMaterial;
        const QModelIndex celula = grade.Model().index(linha, coluna);
        grade.scrollTo(celula);
        const QPoint ponto = grade.visualRect(celula).center();
        // When the first click only selects the cell and opens no editor, a second click on the
        // same point opens it.
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        if (grade.Editor() == nullptr)
            QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        // Teclas types into the focused editor, and Enter commits the value. Committing is what
        // makes the row recompute its Quantidade, as PiecesPerBoxDecideHowManyLabels checks.
        Teclas(texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Ctrl+A selects any existing text, such as a port loaded from PORT.INI, so the typed port
    // replaces it instead of being appended.
    static void DigitaPorta(Tela& tela, const std::string& porta) {
        QLineEdit* edicao = tela.cbPorta->lineEdit();
        QTest::mouseClick(edicao, Qt::LeftButton);
        QTest::keyClick(edicao, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edicao, QString::fromStdString(porta));
    }

    // Runs `naTela` on the label screen that the console's B_ImprimirEtiqueta shows, and closes it; false
    // when none was shown.
    bool NaTelaDoConsole(const std::function<void(Tela&)>& naTela) {
        // The handler is registered before the click because the console shows the screen modally.
        // It runs while the screen is up, and Fecha closes the window on every exit from the
        // handler, including an early return from a failed ASSERT_NE, so the click can return.
        bool vista = false;
        QObject dono;
        vorta::testing::WhenModalActive(dono, [&](QWidget& janela) {
            struct Fecha {
                QWidget& janela;
                ~Fecha() {
                    if (janela.isVisible())
                        janela.close();
                }
            } fecha{janela};
            auto* tela = qobject_cast<Tela*>(&janela);
            ASSERT_NE(tela, nullptr);
            vista = true;
            naTela(*tela);
        });
        // The click returns only after the handler has run and the screen has closed; vista then
        // tells whether a label screen was seen at all.
        console_->B_ImprimirEtiqueta->click();
        return vista;
    }

    // Waits for the jobs the screen started and gives what the printer received, in order.
    static std::vector<std::string> Recebido(ImpressoraRede& impressora, std::size_t etiquetas) {
        // All jobs are awaited before the printer is read. The received labels are sorted so the
        // comparison does not depend on the order the jobs finished; the tests sort their expected
        // vectors the same way.
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
        std::vector<std::string> recebido = impressora.Recebido(etiquetas);
        std::sort(recebido.begin(), recebido.end());
        return recebido;
    }

    // Only warnings and informations are kept. The confirmation question answered before printing
    // is recorded as a separate message (LayoutTheDatabaseCannotRun sees two), so it never appears
    // here.
    std::vector<std::string> Avisos() const {
        std::vector<std::string> avisos;
        for (const auto& mensagem : mensagens_.Messages())
            if (mensagem.kind == ui::MessageKind::Warning || mensagem.kind == ui::MessageKind::Information)
                avisos.push_back(mensagem.text);
        return avisos;
    }

    std::shared_ptr<MensagensDosTrabalhos> trabalhos_;
    std::unique_ptr<TF_ConferenciaFisicaRedespacho> console_;
};

// Walks the whole road: the console button opens the screen, two rows are marked, pieces are
// typed, the port is entered, and the labels and database are checked afterwards.
TEST_F(ImprimeEtiquetaTest, ClerkPrintsTwoMarkedItemsFromTheConsole) {
    ImpressoraRede impressora;
    const bool vista = NaTelaDoConsole([&](Tela& tela_) {
        Tela* tela = &tela_;
        EXPECT_FALSE(tela->pnlDocumento->isVisible());
        EXPECT_EQ(tela->Edt_DocumentoOC->text(), QStringLiteral("2026/1"));
        // The items of both checks with a barcode at the site; material 5 has none.
        ASSERT_EQ(tela->view_RecepcaoFisicaMaterial->Model().rowCount(), 4);
        EXPECT_EQ(Celula(*tela, 0, 1), QStringLiteral("PARAFUSO"));
        EXPECT_EQ(Celula(*tela, 1, 6), QStringLiteral("Simples"));
        EXPECT_EQ(Celula(*tela, 0, 6), QStringLiteral("Prefixo 2"));
        EXPECT_EQ(Celula(*tela, 3, 1), QStringLiteral("LUVA"));
        // The first label of the current item, as the printer prints it.
        EXPECT_FALSE(tela->lblPrevia->pixmap().isNull()) << tela->lblPrevia->text().toStdString();

        // Row 0 (material 1, 12.5 checked) with 4 pieces gives 12.5 / 4 = 3.125, rounded up to 4
        // labels. Row 1 keeps its default, which the printed labels below show to be one piece
        // each.
        Marca(*tela, 0);
        Marca(*tela, 1);
        DigitaCelula(*tela, 0, kPecas, QStringLiteral("4"));
        EXPECT_EQ(Celula(*tela, 0, kQuantidade), QStringLiteral("4"));
        DigitaPorta(*tela, impressora.Endereco());
        tela->B_Imprimir->click();
        EXPECT_EQ(Avisos(), std::vector<std::string>{"Impressão enviada!"});
        tela->B_Sair->click();
    });
    ASSERT_TRUE(vista) << "no label screen was shown";

    // Four boxes of four pieces of material 1, two of one piece of material 2.
    std::vector<std::string> esperado;
    // Row 1 is material 2 with 2 checked on a simple barcode, so one piece per label gives 2
    // labels. That makes six in all with the four of material 1.
    for (int i = 0; i < 4; ++i)
        esperado.push_back("^XA^FO20,20^A0N,30,30^FD1/4^FS^FO20,60^BCN,60,N^FD(2)1(Q)4^FS^XZ\r\n");
    for (int i = 0; i < 2; ++i)
        esperado.push_back("^XA^FO20,20^A0N,30,30^FD2/1^FS^FO20,60^BCN,60,N^FD(2)2(Q)1^FS^XZ\r\n");
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(Recebido(impressora, 6), esperado);
    EXPECT_TRUE(trabalhos_->Textos().empty()) << trabalhos_->Textos().front();
    // The labels of received materials register no production lot; each drew its box number, and the
    // layout's use is recorded. The screen's own edits never reach the items.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "0");
    // The six labels drew six box numbers, so the sequence's next value is 7.
    EXPECT_EQ(Valor("SELECT VORTA_PCP.SQ_NUMERO_CAIXA.NEXTVAL FROM DUAL"), "7");
    EXPECT_NE(Valor("SELECT DATA_UTILIZACAO FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 7"), "<null>");
    // Valor formats the decimal with a comma. 44,9 is the seeded sum, so printing left the checked
    // quantities untouched.
    EXPECT_EQ(Valor("SELECT SUM(QUANTIDADE_CONFERIDA) FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC"), "44,9");
}

TEST_F(ImprimeEtiquetaTest, PiecesPerBoxDecideHowManyLabels) {
    const auto tela = Abre();
    struct Caso {
        int linha;
        const char* pecas;
        const char* quantidade;
    };
    // 12.5 / 4 = 3.125, 12.1 / 4 = 3.025, 3.3 / 3 = 1.1: a tenth or more takes another label.
    for (const Caso& caso : {Caso{0, "4", "4"}, Caso{2, "4", "3"}, Caso{3, "3", "2"}}) {
        SCOPED_TRACE(caso.linha);
        DigitaCelula(*tela, caso.linha, kPecas, QString::fromLatin1(caso.pecas));
        EXPECT_EQ(Celula(*tela, caso.linha, kPecas), QString::fromLatin1(caso.pecas));
        // Row 0 goes 3.125 → 4 labels. Row 2 goes 12.1 / 4 = 3.025; .025 is under a tenth, so it
        // stays at 3. Row 3 goes 3.3 / 3 = 1.1; .1 reaches a tenth, so it rises to 2.
        EXPECT_EQ(Celula(*tela, caso.linha, kQuantidade), QString::fromLatin1(caso.quantidade));
    }
    EXPECT_TRUE(Avisos().empty()) << Textos();

    // More than one piece on a simple barcode puts 1 back.
    DigitaCelula(*tela, 1, kPecas, QStringLiteral("3"));
    EXPECT_EQ(Avisos(),
              std::vector<std::string>{
                  "Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples."});
    // Row 1 is material 2, the simple barcode. Its pieces return to 1, and its labels stay at 2 /
    // 1 = 2.
    EXPECT_EQ(Celula(*tela, 1, kPecas), QStringLiteral("1"));
    EXPECT_EQ(Celula(*tela, 1, kQuantidade), QStringLiteral("2"));

    // No box holds no piece: the 0 waits in the editor, the row keeps its pieces and labels.
    mensagens_.Clear();
    DigitaCelula(*tela, 0, kPecas, QStringLiteral("0"));
    EXPECT_EQ(Avisos(), std::vector<std::string>{"Atenção! Informe ao menos uma Peça por Etiqueta."});
    EXPECT_EQ(Editor(*tela->view_RecepcaoFisicaMaterial), QStringLiteral("0"));
    // Escape abandons the rejected editor. The row must still show the 4 pieces and 4 labels
    // committed earlier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Celula(*tela, 0, kPecas), QStringLiteral("4"));
    EXPECT_EQ(Celula(*tela, 0, kQuantidade), QStringLiteral("4"));
}

// Cases are written positionally, so the trailing fields matter. For example, {…, 0, true} sets
// semPorta, and {…, 0, false, false} sets semPorta false and confirma false.
struct CasoRecusa {
    const char* nome;
    std::function<void(ImprimeEtiquetaTest&)> prepara; // before the screen opens
    std::function<void(Tela&)> naTela;                 // marks, types; the port is typed unless it says
    std::vector<std::string> avisos;
    std::size_t etiquetas = 0; // labels printed all the same
    bool semPorta = false;
    bool confirma = true; // the answer to "Deseja enviar os dados para impressora?"
};

TEST_F(ImprimeEtiquetaTest, LayoutChecksAndRefusalsStopThePrinting) {
    const std::string verifique =
        "Atenção! Verifique o Layout 7 - ETIQUETA TESTE informado nos \"Parâmetros de "
        "Materiais -> aba Geral -> Layout Etiqueta Material\", ele";
    // Builds a prepara step that replaces layout 7's statement with the given text.
    const auto sql = [](const std::string& texto) {
        return [texto](ImprimeEtiquetaTest& teste) {
            teste.Execute("UPDATE VORTA_VEN.LAYOUT_EXP SET SQL = :sql WHERE ID_LAYOUT_EXP = 7",
                          {{"sql", core::Variant(texto)}});
        };
    };
    const auto nada = [](ImprimeEtiquetaTest&) {};
    const auto marcaPrimeiro = [](Tela& tela) { Marca(tela, 0); };
    const std::vector<CasoRecusa> casos{
        {"no port", nada, marcaPrimeiro, {"A porta de impressão não foi selecionada!"}, 0, true},
        {"nothing marked", nada, [](Tela&) {}, {"Nenhum Material foi selecionado para impressão!"}},
        {"the clerk does not confirm", nada, marcaPrimeiro, {}, 0, false, false},
        {"no layout for the site",
         [](ImprimeEtiquetaTest& teste) { teste.Execute("DELETE VORTA_MAT.PARAMETRO_MATERIAIS"); },
         marcaPrimeiro,
         {"Atenção! Verifique o Layout  -  informado nos \"Parâmetros de Materiais -> aba Geral -> Layout "
          "Etiqueta "
          "Material\", ele não foi encontrado."}},
        {"inactive layout",
         [](ImprimeEtiquetaTest& teste) {
             // ATIVO = 0 makes the screen refuse with the inactive-layout message, which quotes
             // the layout's id and description.
             teste.Execute("UPDATE VORTA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 7");
         },
         marcaPrimeiro,
         {"Layout (7 - ETIQUETA TESTE) encontra-se inativo!!"}},
        {"statement without :QUANTIDADE",
         sql("SELECT :QUANTIDADE||'x' CODIGO_BARRAS FROM DUAL"),
         marcaPrimeiro,
         {verifique + " não possui o parâmetro \"QUANTIDADE\"."}},
        {"statement without codigo_barras",
         sql("SELECT :QUANTIDADE QUANTIDADE FROM DUAL"),
         marcaPrimeiro,
         {verifique + " não possui o campo \"codigo_barras\"."}},
        {"several labels need (2) and (Q)",
         sql("SELECT 'X' CODIGO_BARRAS, :QUANTIDADE Q FROM DUAL"),
         [](Tela& tela) { Marca(tela, 1); },
         {verifique + " no campo codigo_barras não possui os campos \"(2)\" e \"(Q)\"."}},
        {"one label needs neither; a later item's refusal ends the printing there",
         sql("SELECT 'X' CODIGO_BARRAS, :QUANTIDADE Q FROM DUAL"),
         [](Tela& tela) {
             // Row 0 is given a single label, which needs no "(2)"/"(Q)", so it prints. Row 1
             // (material 2, two labels) is then refused, which ends the printing with exactly one
             // label received.
             DigitaCelula(tela, 0, kQuantidade, QStringLiteral("1"));
             Marca(tela, 0);
             Marca(tela, 1);
         },
         {verifique + " no campo codigo_barras não possui os campos \"(2)\" e \"(Q)\"."},
         1},
        {"a marked item of no labels starts none",
         nada,
         [](Tela& tela) {
             // A quantity of 0 means the marked row produces no label. The screen still reports
             // the printing as sent, and the printer receives nothing.
             DigitaCelula(tela, 0, kQuantidade, QStringLiteral("0"));
             Marca(tela, 0);
         },
         {"Impressão enviada!"}},
    };
    // Every case first restores the statement, ATIVO and the parameter row, because an earlier
    // case's prepara may have changed them. A fresh printer and screen are also made per case.
    for (const CasoRecusa& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Execute("UPDATE VORTA_VEN.LAYOUT_EXP SET SQL = :sql, ATIVO = 1 WHERE ID_LAYOUT_EXP = 7",
                {{"sql", core::Variant(std::string(kSqlLayout))}});
        Execute("DELETE VORTA_MAT.PARAMETRO_MATERIAIS");
        Execute("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, ID_LAYOUT_ETQ_MATERIAL) VALUES "
                "(1, 7)");
        caso.prepara(*this);
        ImpressoraRede impressora;
        const auto tela = Abre();
        caso.naTela(*tela);
        if (!caso.semPorta)
            DigitaPorta(*tela, impressora.Endereco());
        // Cleared after typing, so only the messages caused by the click are compared.
        mensagens_.Clear();
        // Queues a "no" for the confirmation question the click asks before sending.
        if (!caso.confirma)
            mensagens_.QueueAnswer(false);
        tela->B_Imprimir->click();
        EXPECT_EQ(Avisos(), caso.avisos);
        // Recebido waits for the expected count. RecebidoAteAgora then shows that no label beyond
        // that count arrived.
        EXPECT_EQ(Recebido(impressora, caso.etiquetas).size(), caso.etiquetas);
        EXPECT_EQ(impressora.RecebidoAteAgora().size(), caso.etiquetas);
    }
}

// The layout statement cannot run on this database. The screen must report the layout as invalid
// and carry the database's own error text in the details.
TEST_F(ImprimeEtiquetaTest, LayoutTheDatabaseCannotRunIsInvalidWithTheDatabasesOwnMessage) {
    // Oracle's MODEL clause, which this database does not run.
    Execute("UPDATE VORTA_VEN.LAYOUT_EXP SET SQL = :sql WHERE ID_LAYOUT_EXP = 7",
            {{"sql", core::Variant(std::string("SELECT X CODIGO_BARRAS, :QUANTIDADE Q FROM DUAL MODEL "
                                               "DIMENSION BY (0 D) MEASURES (0 X) RULES (X[0] = 1)"))}});
    ImpressoraRede impressora;
    const auto tela = Abre();
    // The preview says so instead of a label.
    EXPECT_TRUE(tela->lblPrevia->pixmap().isNull());
    EXPECT_FALSE(tela->lblPrevia->text().isEmpty());
    Marca(*tela, 0);
    DigitaPorta(*tela, impressora.Endereco());
    mensagens_.Clear();
    tela->B_Imprimir->click();
    // Two messages are expected: the confirmation question first, then the warning read at index
    // 1.
    ASSERT_EQ(mensagens_.Messages().size(), 2u) << Textos();
    const ui::RecordedMessage& aviso = mensagens_.Messages()[1];
    EXPECT_EQ(aviso.kind, ui::MessageKind::Warning);
    EXPECT_EQ(aviso.text, "O Layout (7 - ETIQUETA TESTE) encontra-se inválido!");
    // The details begin with the database's ORA- error code and include the statement, which is
    // why "MODEL" must appear in them.
    EXPECT_TRUE(aviso.details.starts_with("ORA-")) << aviso.details;
    EXPECT_NE(aviso.details.find("MODEL"), std::string::npos) << "the statement, for the technical details";
    EXPECT_TRUE(Recebido(impressora, 0).empty());
}

TEST_F(ImprimeEtiquetaTest, PortComesFromPortIniInTheCurrentFolder) {
    // The working directory is switched to the test folder. Volta restores it on every exit from
    // the test, failing assertions included.
    const std::filesystem::path anterior = std::filesystem::current_path();
    std::filesystem::current_path(folder().path());
    struct Volta {
        std::filesystem::path pasta;
        ~Volta() { std::filesystem::current_path(pasta); }
    } volta{anterior};
    {
        // The first screen is destroyed before PORT.INI is written, showing an empty port when no
        // file exists.
        const auto tela = Abre();
        EXPECT_EQ(tela->cbPorta->currentText(), QString());
    }
    std::ofstream(folder() / "PORT.INI") << "PORTA1=  tcp://127.0.0.1:9100  \r\nPORTA2=LPT2\r\n";
    const auto tela = Abre();
    EXPECT_EQ(tela->cbPorta->currentText(), QStringLiteral("tcp://127.0.0.1:9100"));
}

// Clicks tab 1 and ticks "Aceito" at x = 4, on its box. B_Localiza then lists order 2026/2, the
// accepted redispatch, so B_ImprimirEtiqueta is enabled for it.
TEST_F(ImprimeEtiquetaTest, RedispatchRoadShowsTheOrdersPurchaseCheck) {
    Mostra(*console_);
    QTabBar* abas = console_->PgC_Suprimentos->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
    QTest::mouseClick(console_->CkB_Aceito, Qt::LeftButton, {},
                      QPoint(4, console_->CkB_Aceito->height() / 2));
    console_->B_Localiza->click();
    ASSERT_TRUE(console_->B_ImprimirEtiqueta->isEnabled());
    const bool vista = NaTelaDoConsole([&](Tela& tela_) {
        Tela* tela = &tela_;
        EXPECT_TRUE(tela->pnlDocumento->isVisible());
        // On this road the screen shows check 3's note number 777 and series 2, and lists only
        // that check's single item, material 3 (FITA).
        EXPECT_EQ(tela->Redespacho, 1);
        EXPECT_EQ(tela->Edt_DocumentoOC->text(), QStringLiteral("2026/2"));
        EXPECT_EQ(tela->Edt_Documento->text(), QStringLiteral("777"));
        EXPECT_EQ(tela->Edt_Serie->text(), QStringLiteral("2"));
        EXPECT_EQ(tela->Edt_Situacao->text(), QStringLiteral("Conferência Física"));
        ASSERT_EQ(tela->view_RecepcaoFisicaMaterial->Model().rowCount(), 1);
        EXPECT_EQ(Celula(*tela, 0, 1), QStringLiteral("FITA"));
    });
    EXPECT_TRUE(vista);
}

TEST_F(ImprimeEtiquetaTest, LabelColumnsAreLightenedUnderTheirHeaderColour) {
    struct Caso {
        QColor cor;
        int percentual;
        QColor clara;
    };
    // These cases pin down ClareiaCor. Yellow at 85 and 90 percent gives 204 and 232 in the blue
    // channel. Pure blue at 50 gives 15 in red and green. Gray at 140 saturates to white, with no
    // channel above 255.
    for (const Caso& caso : {Caso{QColor(255, 255, 128), 85, QColor(255, 255, 204)},
                             Caso{QColor(255, 255, 128), 90, QColor(255, 255, 232)},
                             Caso{QColor(0, 0, 255), 50, QColor(15, 15, 255)},
                             Caso{QColor(128, 128, 128), 140, QColor(255, 255, 255)}})
        EXPECT_EQ(ClareiaCor(caso.cor, caso.percentual), caso.clara) << caso.percentual;

    const auto tela = Abre();
    const ui::DatasetTableModel& modelo = tela->view_RecepcaoFisicaMaterial->Model();
    const auto fundo = [&](int linha, int coluna) {
        return modelo.index(linha, coluna).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // The pieces column uses the 90 percent shade of the header yellow, and the labels column the
    // 85 percent shade. Other columns get (241, 240, 237), and the text keeps the palette's
    // window-text colour.
    EXPECT_EQ(fundo(0, kPecas), QColor(255, 255, 232));
    EXPECT_EQ(fundo(1, kQuantidade), QColor(255, 255, 204));
    EXPECT_EQ(fundo(1, 1), QColor(241, 240, 237));
    EXPECT_EQ(modelo.index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(),
              QApplication::palette().color(QPalette::WindowText));
}

} // namespace
} // namespace vorta::forms
