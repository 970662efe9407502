#include "platform/ui/Application.h"

#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace vorta::ui {
namespace {

// Processes events on this (the user-interface) thread until `done` is set.
void ProcessUntil(const std::atomic<bool>& done) {
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

TEST(Application, OwnsItsObjectsAndDestroysTheRestNewestFirst) {
    std::vector<QString> destroyed;
    auto track = [&destroyed](QObject* object, const char* name) {
        object->setObjectName(name);
        QObject::connect(object, &QObject::destroyed, [&destroyed, name] { destroyed.emplace_back(name); });
    };
    QPointer<QDialog> lookup;
    {
        Application app;
        lookup = app.CreateOwned<QDialog>();
        track(lookup, "lookup");
        auto* dataModule = app.CreateOwned<QObject>();
        track(dataModule, "dataModule");
        auto* errorDialog = app.CreateOwned<QDialog>();
        track(errorDialog, "errorDialog");
        auto* console = app.CreateForm<QDialog>();
        track(console, "console");

        EXPECT_FALSE(lookup->isVisible());
        EXPECT_EQ(app.MainForm(), console) << "forms made by CreateOwned never become the main form";
        EXPECT_TRUE(app.Owns(dataModule));

        app.Destroy(errorDialog);
        EXPECT_EQ(destroyed, std::vector<QString>{"errorDialog"});
        EXPECT_FALSE(app.Owns(errorDialog));
        app.Destroy(nullptr);
        QObject stranger;
        EXPECT_THROW(app.Destroy(&stranger), std::invalid_argument);
    }
    EXPECT_EQ(destroyed, (std::vector<QString>{"errorDialog", "console", "dataModule", "lookup"}));
    EXPECT_TRUE(lookup.isNull());
}

TEST(Application, MainFormIsTheFirstLiveFormOfCreateForm) {
    Application app;
    auto* first = app.CreateForm<QDialog>();
    auto* second = app.CreateForm<QDialog>();
    EXPECT_EQ(app.MainForm(), first);
    app.Destroy(first);
    EXPECT_EQ(app.MainForm(), nullptr);
    // An object destroyed elsewhere leaves the application's list by itself.
    delete second;
    EXPECT_FALSE(app.Owns(second));
    auto* third = app.CreateForm<QDialog>();
    EXPECT_EQ(app.MainForm(), third);
}

TEST(Application, OneInstancePerProcess) {
    EXPECT_EQ(Application::Instance(), nullptr);
    {
        Application app;
        EXPECT_EQ(Application::Instance(), &app);
        EXPECT_THROW(Application second, std::logic_error);
        EXPECT_EQ(Application::Instance(), &app);
    }
    EXPECT_EQ(Application::Instance(), nullptr);
}

TEST(Application, ExecutableNameAndFolder) {
    EXPECT_EQ(Application::ExeName().filename(), "ui_tests");
    EXPECT_EQ(Application::ExeFolder(), Application::ExeName().parent_path());
    Application app;
    EXPECT_EQ(app.Title(), "ui_tests");
}

TEST(Guard, HandsEscapingExceptionsToTheHandler) {
    Application app;
    std::vector<std::string> handled;
    app.SetExceptionHandler(
        [&handled](std::exception_ptr error) { handled.push_back(ExceptionMessage(error)); });

    EXPECT_TRUE(Guard([] {}));
    EXPECT_FALSE(Guard([] { throw std::runtime_error("ORA-01403: no data found"); }));
    EXPECT_FALSE(Guard([] { throw 42; }));

    QPushButton button;
    int clicks = 0;
    Connect(&button, &QPushButton::clicked, &button, [&clicks](bool) {
        ++clicks;
        throw std::runtime_error("from a click");
    });
    button.click();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(handled,
              (std::vector<std::string>{"ORA-01403: no data found", "Erro desconhecido", "from a click"}));
}

TEST(Guard, DefaultHandlerShowsAnErrorBoxWithTheSuitesPeriodRule) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Tabela inexistente", "Tabela inexistente."},
        {"Valor 10", "Valor 10."},
        {"Atenção!", "Atenção!"},
        {"Fim.", "Fim."},
        {"Falhou (1)", "Falhou (1)"},
        {"", ""},
    };
    Application app;
    app.SetTitle("Conferência");
    MessageBoxInterceptor boxes;
    for (const auto& c : cases) {
        Guard([&] { throw std::runtime_error(c.message); });
    }
    ASSERT_EQ(boxes.Messages().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(boxes.Messages()[i], (RecordedMessage{MessageKind::Error, "Conferência", cases[i].shown}));
    }
}

TEST(Guard, AFailingHandlerFallsBackToTheDefaultBox) {
    Application app;
    app.SetExceptionHandler([](std::exception_ptr) { throw std::logic_error("handler broke"); });
    MessageBoxInterceptor boxes;
    Guard([] { throw std::runtime_error("original"); });
    ASSERT_EQ(boxes.Messages().size(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "original.");

    // An empty handler restores the default.
    int calls = 0;
    app.SetExceptionHandler([&calls](std::exception_ptr) { ++calls; });
    app.SetExceptionHandler({});
    Guard([] { throw std::runtime_error("again"); });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(boxes.Messages().size(), 2u);
}

TEST(Guard, WithoutApplicationObjectShowsTheDefaultBox) {
    MessageBoxInterceptor boxes;
    Guard([] { throw std::runtime_error("sem aplicação"); });
    ASSERT_EQ(boxes.Messages().size(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "sem aplicação.");
}

TEST(Synchronize, RunsOnTheUiThreadAndCarriesResultsAndErrorsBack) {
    Application app;
    QThread* const uiThread = QThread::currentThread();
    std::atomic<bool> done = false;
    QThread* ranOn = nullptr;
    int result = 0;
    std::string error;
    std::thread worker([&] {
        result = app.Synchronize([&] {
            ranOn = QThread::currentThread();
            return 41 + 1;
        });
        try {
            app.Synchronize([] { throw std::out_of_range("fora do intervalo"); });
        } catch (const std::out_of_range& e) {
            error = e.what();
        }
        done = true;
    });
    ProcessUntil(done);
    worker.join();
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_EQ(result, 42);
    EXPECT_EQ(error, "fora do intervalo");
}

TEST(Synchronize, OnTheUiThreadRunsAtOnce) {
    Application app;
    int calls = 0;
    app.Synchronize([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(app.Synchronize([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(Synchronize, ExceptionsHandledOnAWorkerReachTheHandlerOnTheUiThread) {
    Application app;
    QThread* handledOn = nullptr;
    std::string message;
    app.SetExceptionHandler([&](std::exception_ptr error) {
        handledOn = QThread::currentThread();
        message = ExceptionMessage(error);
    });
    std::atomic<bool> done = false;
    std::thread worker([&] {
        Guard([] { throw std::runtime_error("no trabalhador"); });
        done = true;
    });
    ProcessUntil(done);
    worker.join();
    EXPECT_EQ(handledOn, QThread::currentThread());
    EXPECT_EQ(message, "no trabalhador");
}

} // namespace
} // namespace vorta::ui
