#pragma once

#include <QDialog>
#include <exception>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace vorta::forms {

// The one dialog through which a failure reaches the user. Translate is the application's exception handler
// once DBSync installed it: it asks the database for the user's wording of the raw message, shows it, and
// keeps the raw message as technical information that the user can copy. A failure of the suite's online
// accounting (its message holds "CTB_ONLINE") records the inconsistencies and lists them in their report
// instead.
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The application's exception handler. A failure of the accounting road leaves it as an exception.
    void Translate(QObject* sender, std::exception_ptr erro);
    // Closes the dialog with the modal result OK.
    void SpeedButton1Click();
    // Puts the shown wording and the technical information on the clipboard.
    void Copiarinformaestcnicas1Click();

    // What Copiarinformaestcnicas1Click puts on the clipboard: five items, each followed by CR LF.
    std::string InformacoesTecnicas() const;

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    // The raw message of the last exception shown, followed by the statement it came from when a database
    // failure names one.
    std::string sMensagemTecnica;

private:
    // The user's wording of the raw message; the raw message itself when the database has none or cannot
    // be asked.
    static std::string MensagemUsuario(const std::string& mensagem);
    // Records the online accounting's inconsistencies, lists them, and clears them again.
    static void TrataContabilizacao();
};

} // namespace vorta::forms
