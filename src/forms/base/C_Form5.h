#pragma once

#include "forms/base/C_Global_Form5.h"

#include <QChar>

class QAction;
class QMenu;
class QToolButton;

namespace vorta::forms {

// The base of every screen that works on records: the exit button B_Sair, Esc as its shortcut (through
// Sair1 of the pop-up menu PopupMenu3, wherever the focus is in the form) and the Enter rules of
// FormKeyPress. The window is resizable, with the system menu and the minimise button.
//
// A screen that overrides a handler calls the base handler first and then does its own work. Event handlers
// of a screen are connected with ui::Connect so that their exceptions reach the application's handler.
//
// Esc leaves through B_SairClick also from a grid's open cell editor (the screen commits the editor first),
// and so does closing the window from its title bar: what a screen does on leaving happens whichever way
// the user leaves.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    // Closes the form.
    virtual void B_SairClick();
    // Clicks B_Sair, so that a screen that changes what B_Sair does changes Esc too.
    virtual void Sair1Click();
    // Run by the constructor: processes the waiting events so that the screen paints while its creation
    // goes on.
    void FormCreate();
    // Sees every character key before the focused control of the form; setting `key` to a null QChar
    // swallows it. Enter (character 13):
    //   - in a ui::DBGrid (or an editor open in one): selects the next column (ui::DBGrid::SelectNextColumn);
    //     the grid receives the key as well, an editor does not;
    //   - in a multi-line text box (QPlainTextEdit, QTextEdit): passes, and starts a new line;
    //   - elsewhere: swallowed, and the focus moves to the next control as with Tab.
    virtual void FormKeyPress(QChar& key);
    // Runs each time the form is shown.
    virtual void FormShow();

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool PreviaTecla(QObject* watched, QEvent* event);
};

} // namespace vorta::forms
