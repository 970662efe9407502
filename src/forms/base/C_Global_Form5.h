#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QFrame;
class QToolButton;

namespace vorta::forms {

// The look shared by every screen: a white tool-bar strip at the top (Panel_ToolBar) holding the tool bar
// ToolBar1, which starts with the separator Panel_Separator_1. The form's layout is a vertical box whose
// first item is Panel_ToolBar; a screen adds its content below it with layout()->addWidget().
//
// The window has a fixed size (398 by 210 until a screen sets its own with setFixedSize), is centred on the
// screen and uses MS Sans Serif 8 pt.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    // Adds a flat tool-bar button after the ones already there: 70 by 26, navy bold caption under its
    // picture, `hint` as tool tip, never taking the focus. `nome` becomes its objectName.
    QToolButton* CriaBotaoBarra(const QString& nome, const QString& caption, const QString& hint,
                                const QIcon& icone = {});

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QFrame* ToolBar1;
    QFrame* Panel_Separator_1;
    QFrame* Bevel_Panel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PosicionaBarra();
};

} // namespace vorta::forms
