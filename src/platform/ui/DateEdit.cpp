#include "platform/ui/DateEdit.h"

#include "platform/ui/Application.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace vorta::ui {

namespace {

const QString Formato = QStringLiteral("dd/MM/yyyy");

} // namespace

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    QAction* calendario = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendario->setObjectName(QStringLiteral("Calendario"));
    connect(calendario, &QAction::triggered, this, &DateEdit::ShowCalendar);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
}

QDate DateEdit::date() const {
    return QDate::fromString(text(), Formato);
}

void DateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(Formato) : QString());
}

QCalendarWidget* DateEdit::Calendar() const {
    return popup_ ? popup_->findChild<QCalendarWidget*>() : nullptr;
}

void DateEdit::ShowCalendar() {
    if (popup_) {
        return;
    }
    popup_ = new QWidget(this, Qt::Popup);
    popup_->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* calendario = new QCalendarWidget(popup_);
    const QLocale idioma = Application::Instance() ? Application::Instance()->ControlsLocale()
                                                   : QLocale(QLocale::Portuguese, QLocale::Brazil);
    calendario->setLocale(idioma);
    calendario->setFirstDayOfWeek(idioma.firstDayOfWeek());
    calendario->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    layout->addWidget(calendario);
    connect(calendario, &QCalendarWidget::clicked, this, [this](const QDate& escolhida) {
        setDate(escolhida);
        popup_->close();
    });
    connect(calendario, &QCalendarWidget::activated, this, [this](const QDate& escolhida) {
        setDate(escolhida);
        popup_->close();
    });
    popup_->move(mapToGlobal(rect().bottomLeft()));
    popup_->show();
    calendario->setFocus();
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    const bool abre = event->key() == Qt::Key_F4 ||
                      (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (abre) {
        ShowCalendar();
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && date().isValid()) {
        const int posicao = cursorPosition();
        setDate(date().addDays(event->key() == Qt::Key_Up ? 1 : -1));
        setCursorPosition(posicao);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vorta::ui
