#include "platform/ui/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vorta::ui {
namespace {

TEST(StandaloneApplication, BringsItsOwnQApplicationWhenTheHostHasNone) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        Application app;
        EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        QPointer<QDialog> form = app.CreateForm<QDialog>();
        form->show();
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

TEST(StandaloneApplication, RefusesAProcessThatCannotShowWidgets) {
    int argc = 1;
    char arg0[] = "core";
    char* argv[] = {arg0, nullptr};
    QCoreApplication core(argc, argv);
    EXPECT_THROW(Application app, std::logic_error);
    EXPECT_EQ(Application::Instance(), nullptr);
}

} // namespace
} // namespace vorta::ui
