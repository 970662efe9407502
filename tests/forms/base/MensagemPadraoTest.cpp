#include "forms/base/U_MensagemPadrao.h"

#include <QApplication>
#include <QAudioDevice>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vorta::forms {
namespace {

struct Visto {
    QString texto;
    int tamanho = 0;
    bool sim = true, nao = true, topo = false;
    TF_MensagemPadrao::Som som = TF_MensagemPadrao::Som::Nenhum;
    QUrl fonte;
};

// Shows the message and closes it with Enter once it is up, noting what the operator saw.
Visto Mostra(const std::string& texto, int tamanho, bool som) {
    Visto visto;
    std::function<void()> fecha = [&visto, &fecha] {
        auto* dialogo = qobject_cast<TF_MensagemPadrao*>(QApplication::activeModalWidget());
        if (dialogo == nullptr) {
            QTimer::singleShot(10, fecha);
            return;
        }
        visto.texto = dialogo->lblMsg->text();
        visto.tamanho = dialogo->lblMsg->font().pointSize();
        visto.sim = dialogo->btnSim->isVisible();
        visto.nao = dialogo->btnNao->isVisible();
        visto.topo = dialogo->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        visto.som = dialogo->SomTocado();
        visto.fonte = dialogo->PlayerErro ? dialogo->PlayerErro->source() : QUrl();
        QTest::keyClick(dialogo->btnOk, Qt::Key_Return);
    };
    QTimer::singleShot(0, fecha);
    ExibeMensagemPadrao(texto, tamanho, som);
    return visto;
}

TEST(MensagemPadraoTest, ShowsTheTrimmedTextLargeAndClosesWithEnter) {
    DefineSomErro({});
    const Visto visto = Mostra("  Peso inválido!\rPeso 0(zerado)!  ", 30, false);
    EXPECT_EQ(visto.texto, QString::fromUtf8("Peso inválido!\rPeso 0(zerado)!"));
    EXPECT_EQ(visto.tamanho, 30);
    EXPECT_FALSE(visto.sim);
    EXPECT_FALSE(visto.nao);
    EXPECT_TRUE(visto.topo);
    EXPECT_EQ(visto.som, TF_MensagemPadrao::Som::Nenhum);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MensagemPadraoTest, ErrorSoundPlaysTheConfiguredFileOrBeeps) {
    DefineSomErro("/nonexistent/Erro.wav");
    EXPECT_EQ(Mostra("Falha", 20, true).som, TF_MensagemPadrao::Som::Bipe);

    const std::string arquivo = "/tmp/vorta-erro-" + std::to_string(::getpid()) + ".wav";
    std::ofstream(arquivo, std::ios::binary) << "RIFF";
    DefineSomErro(arquivo);
    const Visto visto = Mostra("Falha", 20, true);
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_EQ(visto.som, TF_MensagemPadrao::Som::Bipe);
    } else {
        EXPECT_EQ(visto.som, TF_MensagemPadrao::Som::Arquivo);
        EXPECT_EQ(visto.fonte, QUrl::fromLocalFile(QString::fromStdString(arquivo)));
    }
    DefineSomErro({});
    std::remove(arquivo.c_str());
}

} // namespace
} // namespace vorta::forms
