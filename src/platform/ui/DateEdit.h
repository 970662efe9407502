#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPointer>

class QCalendarWidget;

namespace vorta::ui {

// A date editor as a masked edit: the day, month and year are typed over the mask "99/99/9999" (select all
// and type a whole date, or overtype any digit), the arrows up and down move one day, and the calendar opens
// from its button, F4 or Alt+Down, in the module's language (Application::ControlsLocale), whatever the
// machine's.
class DateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date typed; invalid while the text is incomplete or no date.
    QDate date() const;
    void setDate(const QDate& date);

    // Opens the calendar under the field, on the date typed (today when there is none).
    void ShowCalendar();
    // The calendar while it is open, or nullptr.
    QCalendarWidget* Calendar() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> popup_;
};

} // namespace vorta::ui
