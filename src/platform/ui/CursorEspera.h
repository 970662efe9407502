#pragma once

#include <QApplication>
#include <QCursor>

namespace vorta::ui {

// The hourglass cursor for the life of the object: the normal cursor comes back also when the work fails.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace vorta::ui
