#pragma once

// The operators' standard message: a large, always-on-top box with one big red text, an OK button and,
// when asked, the installation's error sound (the settings' [Som] Erro file, or the system's beep when there
// is none or the station has no audio output).

#include <QDialog>
#include <filesystem>
#include <string>

class QLabel;
class QMediaPlayer;
class QFrame;
class QPushButton;

namespace vorta::forms {

class TF_MensagemPadrao : public QDialog {
    Q_OBJECT

public:
    enum class Som { Nenhum, Arquivo, Bipe };

    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    // Plays the error sound when DisparaSomErro is set, then lets the dialog paint at once.
    void FormShow();
    // What FormShow played.
    Som SomTocado() const { return somTocado_; }

    // Created when a sound is played.
    QMediaPlayer* PlayerErro = nullptr;
    QFrame* pnlMsg;
    QLabel* lblMsg;
    QPushButton* btnOk;
    QPushButton* btnSim;
    QPushButton* btnNao;
    bool DisparaSomErro = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Som somTocado_ = Som::Nenhum;
};

// The error sound's file; empty (the default) plays the system's beep.
void DefineSomErro(std::filesystem::path arquivo);
std::filesystem::path SomErro();

// Shows `texto` (without blanks at its ends) at `tamanhoFonte` points and waits until the operator closes
// the message. Only on the user-interface thread.
void ExibeMensagemPadrao(const std::string& texto, int tamanhoFonte, bool disparaSomErro);

} // namespace vorta::forms
