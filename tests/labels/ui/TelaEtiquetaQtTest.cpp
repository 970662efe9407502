// A label job reporting to widgets through the user-interface thread.

#include "labels/ui/TelaEtiquetaQt.h"

#include "../EtiquetaFixture.h"
#include "forms/base/U_MensagemPadrao.h"
#include "platform/ui/Application.h"
#include "support/ImpressorasTeste.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace vorta::testing {
namespace {

class TelaEtiquetaQtTest : public EtiquetaFixture {
protected:
    void SetUp() override {
        EtiquetaFixture::SetUp();
        // SetUp installs the Qt screen after the base fixture is ready; TearDown passes an empty
        // value to DefineTelaPadrao before the base fixture tears down, so the next test does not
        // keep reporting to widgets that went away with this one.
        labels::InstalaTelaEtiquetaQt();
    }
    void TearDown() override {
        labels::DefineTelaPadrao({});
        EtiquetaFixture::TearDown();
    }
    // The application object must exist before any widget is built in a test body, which member
    // construction order guarantees here.
    ui::Application aplicacao_;
};

TEST_F(TelaEtiquetaQtTest, ProgressStatusPanelAndMessagesReachTheScreen) {
    ImpressoraRede impressora;
    QProgressBar barra;
    QStatusBar status;
    QWidget painel;
    labels::TEtiqueta etiqueta = Pedido(impressora.Endereco(), nullptr);
    etiqueta.tela = nullptr;
    etiqueta.qtdEtiquetas = 2;
    etiqueta.BarraProgressao = &barra;
    etiqueta.BarraStatus = &status;
    etiqueta.pnlConfirmaPesagem = &painel;
    bool painelVisto = false;
    // The panel is visible only while the job runs, so a timer polls it every 5 ms and remembers
    // whether it was ever shown; the end checks then expect it hidden again.
    QTimer observa;
    QObject::connect(&observa, &QTimer::timeout, [&] { painelVisto = painelVisto || painel.isVisible(); });
    observa.start(5);
    labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
    // Waiting pumps the event queue, so updates the job posts to the user-interface thread reach
    // the bar, status bar and panel before the checks.
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos([] { ui::Application::ProcessMessages(); });
    EXPECT_EQ(barra.maximum(), 2);
    EXPECT_EQ(barra.value(), 2);
    EXPECT_EQ(status.currentMessage(), "Etiquetas Impressas: 2 de 2");
    EXPECT_TRUE(painelVisto);
    EXPECT_FALSE(painel.isVisible());
    EXPECT_EQ(impressora.Recebido(2).size(), 2u);

    // A label that fails shows the operators' message, which Enter closes.
    QString mensagem;
    // Retries every 10 ms until the message dialog is the active modal widget, then copies its
    // text and presses Return on its OK button so the job can finish.
    std::function<void()> fecha = [&] {
        auto* dialogo = qobject_cast<forms::TF_MensagemPadrao*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            QTimer::singleShot(10, fecha);
            return;
        }
        mensagem = dialogo->lblMsg->text();
        QTest::keyClick(dialogo->btnOk, Qt::Key_Return);
    };
    QTimer::singleShot(0, fecha);
    // A port taken from PortaLivre is expected to have no listener, so opening the printer fails
    // and the message names that address.
    etiqueta.portaImpressora = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
    etiqueta.qtdEtiquetas = 1;
    labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos([] { ui::Application::ProcessMessages(); });
    EXPECT_EQ(mensagem.toStdString(),
              "Problemas ao abrir a porta " + etiqueta.portaImpressora + " da impressora !");
}

} // namespace
} // namespace vorta::testing
