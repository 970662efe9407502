#include "support/ActiveWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorta::testing {

void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        ADD_FAILURE() << "the window " << window.objectName().toStdString() << " did not become active";
}

void WhenModalActive(QObject& owner, std::function<void(QWidget&)> action) {
    auto* watch = new QTimer(&owner);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        watch->stop();
        watch->deleteLater();
        ShowActive(*modal);
        action(*modal);
    });
    watch->start(5);
}

} // namespace vorta::testing
