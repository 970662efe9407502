#include "forms/base/C_Form5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "support/ActiveWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorta::forms {
namespace {

// A screen as the module builds them: its own tool-bar button, and controls in tab order.
class TelaTeste : public TF_Single_Form5 {
public:
    TelaTeste() : grade(3, 3) {
        B_Conferir = CriaBotaoBarra("B_Conferir", "&Conferir", "Conferir o pedido");
        auto* conteudo = new QWidget(this);
        auto* caixa = new QVBoxLayout(conteudo);
        Edt_1 = new QLineEdit(conteudo);
        Edt_2 = new QLineEdit(conteudo);
        Grid_1 = new ui::DBGrid(conteudo);
        Grid_1->setModel(&grade);
        View_1 = new QTableView(conteudo);
        View_1->setModel(&grade);
        Memo1 = new QPlainTextEdit(conteudo);
        for (QWidget* w :
             {static_cast<QWidget*>(Edt_1), static_cast<QWidget*>(Edt_2), static_cast<QWidget*>(Grid_1),
              static_cast<QWidget*>(View_1), static_cast<QWidget*>(Memo1)}) {
            caixa->addWidget(w);
        }
        layout()->addWidget(conteudo);
        resize(500, 600);
    }
    QStandardItemModel grade;
    QToolButton* B_Conferir;
    QLineEdit* Edt_1;
    QLineEdit* Edt_2;
    ui::DBGrid* Grid_1;
    QTableView* View_1;
    QPlainTextEdit* Memo1;
};

class BaseFormsTest : public ::testing::Test {
protected:
    template <class Tela> void Mostra(Tela& tela) { vorta::testing::ShowActive(tela); }
    // Gives `controle` the focus and presses `tecla` where the focus is.
    static void Tecla(QWidget* controle, Qt::Key tecla) {
        controle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), controle);
        QTest::keyClick(QApplication::focusWidget(), tecla);
    }
    ui::Application app;
    ui::MessageBoxInterceptor caixas;
};

TEST_F(BaseFormsTest, ComponentesComSeusNomes) {
    TelaTeste tela;
    EXPECT_EQ(tela.windowTitle(), "<Inserir um Título>");
    EXPECT_EQ(tela.findChild<QFrame*>("Panel_ToolBar"), tela.Panel_ToolBar);
    EXPECT_EQ(tela.findChild<QFrame*>("Panel_TopToolBar"), tela.Panel_TopToolBar);
    EXPECT_EQ(tela.findChild<QFrame*>("Bevel_Panel"), tela.Bevel_Panel);
    EXPECT_EQ(tela.findChild<QMenu*>("PopupMenu3"), tela.PopupMenu3);
    EXPECT_EQ(tela.findChild<QAction*>("Sair1"), tela.Sair1);
    EXPECT_EQ(tela.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(tela.B_Sair->text(), "&Sair");
    EXPECT_EQ(tela.B_Sair->toolTip(), "Fechar a tela");
    EXPECT_EQ(tela.Panel_ToolBar->height(), 37);

    // The tool bar: the separator, B_Sair, then the screen's own buttons.
    QLayout* barra = tela.ToolBar1->layout();
    EXPECT_EQ(barra->itemAt(0)->widget(), tela.findChild<QFrame*>("Panel_Separator_1"));
    EXPECT_EQ(barra->itemAt(1)->widget(), tela.findChild<QToolButton*>("B_Sair"));
    EXPECT_EQ(barra->itemAt(2)->widget(), tela.findChild<QToolButton*>("B_Conferir"));
}

// Pixels of the navy caption in an image.
int PixelsDaLegenda(const QImage& imagem) {
    int total = 0;
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor cor = imagem.pixelColor(x, y);
            total += cor.blue() > cor.red() + 40 ? 1 : 0;
        }
    }
    return total;
}

// The caption under the picture is drawn whole inside the 26-pixel button: accents, descenders and the
// shortcut's underline included.
TEST_F(BaseFormsTest, LegendaDoBotaoDaBarraCabeInteira) {
    TelaTeste tela;
    QToolButton* botao = tela.CriaBotaoBarra("B_Teste", "&Ápq", QString(),
                                             tela.style()->standardIcon(QStyle::SP_DialogApplyButton));
    ASSERT_EQ(botao->size(), QSize(70, 26));
    const QImage desenhado = botao->grab().toImage();

    QImage referencia(70, 60, QImage::Format_RGB32);
    referencia.fill(Qt::white);
    QPainter pintor(&referencia);
    pintor.setFont(botao->font());
    pintor.setPen(botao->palette().color(QPalette::ButtonText));
    pintor.drawText(QRect(0, 20, 70, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                    botao->text());
    pintor.end();

    const int esperado = PixelsDaLegenda(referencia);
    ASSERT_GT(esperado, 20);
    EXPECT_GE(PixelsDaLegenda(desenhado), esperado * 95 / 100);
}

// A disabled tool-bar button looks disabled: its caption loses the navy of the buttons that can be clicked.
TEST_F(BaseFormsTest, BotaoDaBarraDesabilitadoPareceDesabilitado) {
    TelaTeste tela;
    QToolButton* botao = tela.CriaBotaoBarra("B_Teste", "&Gravar", QString());
    EXPECT_GT(PixelsDaLegenda(botao->grab().toImage()), 20);
    botao->setEnabled(false);
    EXPECT_EQ(PixelsDaLegenda(botao->grab().toImage()), 0);
}

TEST_F(BaseFormsTest, EscEmQualquerControleSaiPeloBotaoSair) {
    TelaTeste tela;
    for (QWidget* controle : std::initializer_list<QWidget*>{tela.Edt_1, tela.Grid_1, tela.Memo1}) {
        Mostra(tela);
        QSignalSpy cliques(tela.B_Sair, &QToolButton::clicked);
        Tecla(controle, Qt::Key_Escape);
        EXPECT_EQ(cliques.count(), 1) << controle->metaObject()->className();
        EXPECT_FALSE(tela.isVisible()) << controle->metaObject()->className();
    }
}

class TelaQueConfirmaSaida : public TelaTeste {
public:
    void B_SairClick() override {
        if (ui::AskConfirmation("Deseja sair?")) {
            TelaTeste::B_SairClick();
        }
    }
};

TEST_F(BaseFormsTest, EscPerguntaQuandoOBotaoSairPergunta) {
    TelaQueConfirmaSaida tela;
    Mostra(tela);
    caixas.QueueAnswer(false);
    Tecla(tela.Edt_1, Qt::Key_Escape);
    ASSERT_EQ(caixas.Messages().size(), 1u);
    EXPECT_EQ(caixas.Messages()[0].text, "Deseja sair?");
    EXPECT_TRUE(tela.isVisible());

    caixas.QueueAnswer(true);
    Tecla(tela.Edt_1, Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(BaseFormsTest, EnterNumaEdicaoPassaAoProximoControleSemDigitar) {
    TelaTeste tela;
    Mostra(tela);
    tela.Edt_1->setText("123");
    QSignalSpy enter(tela.Edt_1, &QLineEdit::returnPressed);
    Tecla(tela.Edt_1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Edt_2);
    EXPECT_EQ(enter.count(), 0) << "the edit never sees the key";
    EXPECT_EQ(tela.Edt_1->text(), "123");

    QTest::keyClick(tela.Edt_2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), tela.Grid_1);
}

TEST_F(BaseFormsTest, EnterNaGradeVaiAProximaColunaEVoltaAPrimeiraNaLinhaSeguinte) {
    TelaTeste tela;
    Mostra(tela);
    tela.Grid_1->setCurrentIndex(tela.grade.index(0, 0));
    QSignalSpy ativadas(tela.Grid_1, &QAbstractItemView::activated);
    const std::pair<int, int> esperadas[] = {{0, 1}, {0, 2}, {1, 0}};
    for (const auto& [linha, coluna] : esperadas) {
        Tecla(tela.Grid_1, Qt::Key_Return);
        EXPECT_EQ(tela.Grid_1->currentIndex(), tela.grade.index(linha, coluna));
    }
    EXPECT_EQ(QApplication::focusWidget(), tela.Grid_1);
    EXPECT_EQ(ativadas.count(), 3) << "the grid receives the key too";
}

TEST_F(BaseFormsTest, EnterNoEditorDaGradeGravaOValorEPassaAColuna) {
    TelaTeste tela;
    Mostra(tela);
    tela.Grid_1->setFocus();
    tela.Grid_1->setCurrentIndex(tela.grade.index(1, 2));
    tela.Grid_1->edit(tela.grade.index(1, 2));
    QPointer<QWidget> editor = QApplication::focusWidget();
    ASSERT_NE(editor, tela.Grid_1);
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&editor] { return editor.isNull(); })) << "the editor is closed";
    EXPECT_EQ(tela.grade.data(tela.grade.index(1, 2)).toString(), "7");
    EXPECT_EQ(tela.Grid_1->currentIndex(), tela.grade.index(2, 0));
    EXPECT_EQ(QApplication::focusWidget(), tela.Grid_1);
}

TEST_F(BaseFormsTest, EnterNumaTabelaQueNaoEGradePadraoPassaAoProximoControle) {
    TelaTeste tela;
    Mostra(tela);
    tela.View_1->setCurrentIndex(tela.grade.index(0, 0));
    Tecla(tela.View_1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), tela.Memo1);
    EXPECT_EQ(tela.View_1->currentIndex(), tela.grade.index(0, 0));
}

TEST_F(BaseFormsTest, EnterNoMemoQuebraALinha) {
    TelaTeste tela;
    Mostra(tela);
    tela.Memo1->setPlainText("ab");
    tela.Memo1->moveCursor(QTextCursor::End);
    Tecla(tela.Memo1, Qt::Key_Return);
    QTest::keyClicks(tela.Memo1, "c");
    EXPECT_EQ(tela.Memo1->toPlainText(), "ab\nc");
    EXPECT_EQ(QApplication::focusWidget(), tela.Memo1);
}

// A screen with a key handler of its own, after the base one.
class TelaComTeclas : public TelaTeste {
public:
    void FormKeyPress(QChar& key) override {
        TelaTeste::FormKeyPress(key);
        if (key == 'x') {
            throw std::runtime_error("tecla proibida");
        }
        vistas += key;
    }
    QString vistas;
};

TEST_F(BaseFormsTest, HandlerDaTelaRodaDepoisDoBaseEFalhasVaoAoTratador) {
    TelaComTeclas tela;
    std::vector<std::string> falhas;
    app.SetExceptionHandler([&falhas](std::exception_ptr e) { falhas.push_back(ui::ExceptionMessage(e)); });
    Mostra(tela);
    tela.Edt_1->setFocus();
    QTest::keyClicks(tela.Edt_1, "ax");
    EXPECT_EQ(tela.Edt_1->text(), "a") << "the key whose handler failed is swallowed";
    EXPECT_EQ(falhas, std::vector<std::string>{"tecla proibida"});
    QTest::keyClick(tela.Edt_1, Qt::Key_Return);
    EXPECT_EQ(tela.vistas, QString("a") + QChar()) << "Enter was swallowed by the base handler first";
    EXPECT_EQ(QApplication::focusWidget(), tela.Edt_2);
}

TEST_F(BaseFormsTest, FormularioModalFechaComEsc) {
    TelaTeste tela;
    QObject dono;
    vorta::testing::WhenModalActive(dono, [&tela](QWidget&) {
        tela.Edt_1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QSignalSpy cliques(tela.B_Sair, &QToolButton::clicked);
    // Should the Esc go astray, the dialog still ends, and the click count tells.
    QTimer::singleShot(5000, &tela, &QDialog::reject);
    EXPECT_EQ(ui::Application::ShowModal(tela), QDialog::Rejected);
    EXPECT_EQ(cliques.count(), 1);
}

} // namespace
} // namespace vorta::forms
