#include "platform/ui/MessageBox.h"

#include "platform/ui/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <stdexcept>

namespace vorta::ui {

namespace {

MessageBoxInterceptor* activeInterceptor = nullptr;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void RequireUiThread() {
    if (QApplication::instance() == nullptr ||
        QThread::currentThread() != QApplication::instance()->thread()) {
        throw std::logic_error("message boxes are shown on the user-interface thread only");
    }
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

bool Show(MessageKind kind, std::string_view title, std::string_view text, std::string_view details = {}) {
    RequireUiThread();
    // Whatever waited is over once the user is told something.
    EndLockWait();
    if (activeInterceptor != nullptr) {
        return activeInterceptor->Record(kind, title, text, details);
    }
    QMessageBox box(IconOf(kind), ToQString(title), ToQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (!details.empty()) {
        box.setDetailedText(ToQString(details));
    }
    if (kind != MessageKind::Confirmation) {
        box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        box.exec();
        return true;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace

void ShowWarning(std::string_view text, std::string_view title) {
    Show(MessageKind::Warning, title, text);
}

void ShowWarningWithDetails(std::string_view text, std::string_view details, std::string_view title) {
    Show(MessageKind::Warning, title, text, details);
}

void ShowError(std::string_view text, std::string_view title) {
    Show(MessageKind::Error, title, text);
}

void ShowInformation(std::string_view text, std::string_view title) {
    Show(MessageKind::Information, title, text);
}

bool AskConfirmation(std::string_view text, std::string_view title) {
    return Show(MessageKind::Confirmation, title, text);
}

MessageBoxInterceptor::MessageBoxInterceptor(bool defaultAnswer)
    : previous_(activeInterceptor), defaultAnswer_(defaultAnswer) {
    activeInterceptor = this;
}

MessageBoxInterceptor::~MessageBoxInterceptor() {
    activeInterceptor = previous_;
}

bool MessageBoxInterceptor::Record(MessageKind kind, std::string_view title, std::string_view text,
                                   std::string_view details) {
    messages_.push_back({kind, std::string(title), std::string(text), std::string(details)});
    if (kind != MessageKind::Confirmation) {
        return true;
    }
    if (answers_.empty()) {
        return defaultAnswer_;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace vorta::ui
