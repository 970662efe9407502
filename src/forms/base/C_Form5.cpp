#include "forms/base/C_Form5.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace vorta::forms {

namespace {

constexpr QChar Enter(13);

// The DBGrid that `widget` is, or that holds it (an editor open in a cell), or nullptr.
ui::DBGrid* GradeDe(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (auto* grade = qobject_cast<ui::DBGrid*>(w)) {
            return grade;
        }
    }
    return nullptr;
}

// Esc pressed in a cell editor of a grid of `form`.
bool EscDeEditorDeGrade(QObject* watched, const QWidget& form, QEvent* event) {
    const auto& tecla = *static_cast<QKeyEvent*>(event);
    QWidget* focado = QApplication::focusWidget();
    if (tecla.key() != Qt::Key_Escape || tecla.modifiers() != Qt::NoModifier || watched != focado ||
        focado->window() != &form) {
        return false;
    }
    ui::DBGrid* grade = GradeDe(focado);
    return grade != nullptr && grade != focado;
}

bool EMemo(QWidget* widget) {
    return qobject_cast<QPlainTextEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr;
}

// The character a key press types, as the form sees it; null for keys that type none.
QChar CaractereDe(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ? QChar()
                                                                                              : Enter;
    }
    const QString text = event.text();
    return text.size() == 1 ? text.front() : QChar();
}

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);

    B_Sair =
        CriaBotaoBarra(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"),
                       style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Sair->setFixedSize(65, 26);
    ui::Connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);
    ui::Connect(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& ponto) { PopupMenu3->popup(mapToGlobal(ponto)); });

    // Key preview: the form sees the keys of its controls before they do.
    qApp->installEventFilter(this);
    FormCreate();
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    B_Sair->click();
}

void TF_Single_Form5::FormCreate() {
    ui::Application::ProcessMessages();
}

void TF_Single_Form5::FormKeyPress(QChar& key) {
    if (key != Enter) {
        return;
    }
    QWidget* focado = QApplication::focusWidget();
    if (ui::DBGrid* grade = GradeDe(focado)) {
        grade->SelectNextColumn();
        if (focado != grade) {
            // The move has already committed and closed the editor.
            key = QChar();
        }
        return;
    }
    if (EMemo(focado)) {
        return;
    }
    key = QChar();
    focusNextChild();
}

void TF_Single_Form5::FormShow() {}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    ui::Guard([this] { FormShow(); });
}

bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && PreviaTecla(watched, event)) {
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && EscDeEditorDeGrade(watched, *this, event)) {
        // Left unaccepted, the key goes to the form's Esc shortcut instead of cancelling the editor.
        return true;
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

// The window system's close (the title bar, the window manager) leaves as B_Sair does; the form's own
// close() goes through.
void TF_Single_Form5::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        ui::Guard([this] { B_SairClick(); });
        return;
    }
    TF_Global_Form5::closeEvent(event);
}

// Runs FormKeyPress for a key on its way to a control of this form; true when the key is swallowed. A key
// whose handler fails is swallowed too.
bool TF_Single_Form5::PreviaTecla(QObject* watched, QEvent* event) {
    QWidget* focado = QApplication::focusWidget();
    const bool paraEsteForm =
        focado != nullptr ? watched == focado && focado->window() == this : watched == this;
    if (!paraEsteForm) {
        return false;
    }
    QChar key = CaractereDe(*static_cast<QKeyEvent*>(event));
    if (key.isNull()) {
        return false;
    }
    return !ui::Guard([&] { FormKeyPress(key); }) || key.isNull();
}

} // namespace vorta::forms
