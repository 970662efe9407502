#include "forms/base/U_MensagemPadrao.h"

#include "platform/core/Text.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QFrame>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <mutex>
#include <stdexcept>

namespace vorta::forms {

namespace {

std::mutex mutexSom;
std::filesystem::path arquivoSom;

} // namespace

void DefineSomErro(std::filesystem::path arquivo) {
    std::lock_guard lock(mutexSom);
    arquivoSom = std::move(arquivo);
}

std::filesystem::path SomErro() {
    std::lock_guard lock(mutexSom);
    return arquivoSom;
}

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      pnlMsg(new QFrame(this)), lblMsg(new QLabel(pnlMsg)),
      btnOk(new QPushButton(QStringLiteral("Ok"), pnlMsg)),
      btnSim(new QPushButton(QStringLiteral("&Sim"), pnlMsg)),
      btnNao(new QPushButton(QStringLiteral("&Não"), pnlMsg)) {
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFixedSize(710, 295);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlMsg->setLineWidth(3);
    pnlMsg->setGeometry(0, 0, 710, 295);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(14, 6, 682, 242);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setAttribute(Qt::WA_TranslucentBackground);
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setBold(true);
    lblMsg->setFont(fonte);
    QPalette paleta = lblMsg->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    lblMsg->setPalette(paleta);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(305, 254, 100, 30);
    btnOk->setDefault(true);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnSim->setGeometry(250, 254, 100, 30);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    btnNao->setGeometry(360, 254, 100, 30);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnSim, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnNao, &QPushButton::clicked, this, &QDialog::reject);
}

void TF_MensagemPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    FormShow();
}

void TF_MensagemPadrao::FormShow() {
    try {
        if (DisparaSomErro) {
            const std::filesystem::path arquivo = SomErro();
            std::error_code erro;
            // Without an audio output the media back-ends cannot play (some crash trying): beep instead.
            if (!arquivo.empty() && std::filesystem::exists(arquivo, erro) &&
                !QMediaDevices::defaultAudioOutput().isNull()) {
                PlayerErro = new QMediaPlayer(this);
                PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
                PlayerErro->setAudioOutput(new QAudioOutput(PlayerErro));
                PlayerErro->setSource(QUrl::fromLocalFile(QString::fromStdString(arquivo.string())));
                PlayerErro->play();
                somTocado_ = Som::Arquivo;
            } else {
                QApplication::beep();
                somTocado_ = Som::Bipe;
            }
        }
    } catch (const std::exception&) {
    }
    ui::Application::ProcessMessages();
}

void ExibeMensagemPadrao(const std::string& texto, int tamanhoFonte, bool disparaSomErro) {
    auto* mensagem = new TF_MensagemPadrao();
    struct Libera {
        TF_MensagemPadrao* dialogo;
        ~Libera() { dialogo->deleteLater(); }
    } libera{mensagem};
    QFont fonte = mensagem->lblMsg->font();
    fonte.setPointSize(tamanhoFonte > 0 ? tamanhoFonte : 12);
    mensagem->lblMsg->setFont(fonte);
    mensagem->lblMsg->setText(QString::fromStdString(core::Trim(texto)));
    mensagem->DisparaSomErro = disparaSomErro;
    mensagem->btnSim->hide();
    mensagem->btnNao->hide();
    mensagem->btnOk->show();
    ui::Application::ShowModal(*mensagem);
}

} // namespace vorta::forms
