#pragma once

#include "platform/db/LockWait.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <concepts>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QApplication;
class QDialog;

namespace vorta::ui {

// The module's application object: one per process, living on the user-interface thread. It owns the
// module-wide forms and components, creates and shows forms, turns exceptions that escape an event handler
// into a message for the user, and runs the calls that worker threads make to the screen.
//
// When the process has no QApplication yet (a host without Qt), the object creates one and destroys it last.
class Application final : public QObject {
    Q_OBJECT

public:
    // Receives every exception that escapes an event handler (see Guard). It runs on the user-interface
    // thread.
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    // Throws std::logic_error when another instance exists, when called off the QApplication's thread, or
    // when the process has a QCoreApplication that cannot show widgets.
    Application();
    // Destroys the objects it still owns, the most recently created first.
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The instance, or nullptr when none exists.
    static Application* Instance();

    // Creates an object owned by the application: a form stays hidden until shown, and lives until Destroy or
    // the application's destruction. A form made here never becomes the main form.
    template <std::derived_from<QObject> T, class... Args> T* CreateOwned(Args&&... args) {
        auto* object = new T(std::forward<Args>(args)...);
        Adopt(object);
        return object;
    }
    // Like CreateOwned; the first form created this way while there is no main form becomes the main form.
    template <std::derived_from<QWidget> T, class... Args> T* CreateForm(Args&&... args) {
        T* form = CreateOwned<T>(std::forward<Args>(args)...);
        if (!mainForm_) {
            mainForm_ = form;
        }
        return form;
    }
    // Destroys an owned object now; nullptr does nothing. Throws std::invalid_argument for an object that the
    // application does not own.
    void Destroy(QObject* object);
    bool Owns(const QObject* object) const;
    // The main form, or nullptr (also once it has been destroyed).
    QWidget* MainForm() const { return mainForm_; }

    // Shows a form modally; returns when it closes, with its result code.
    static int ShowModal(QDialog& form);
    // Processes the events that are waiting, so that the screen repaints during a long step.
    static void ProcessMessages();

    // An empty handler restores the default one, which shows the exception's message in an error box.
    void SetExceptionHandler(ExceptionHandler handler);
    // Hands an exception to the handler. Never throws: a handler that fails is replaced by the default for
    // this exception.
    void HandleException(std::exception_ptr error) noexcept;

    // Caption of the default error box; the executable's name without extension until set.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // The running executable (the host program when the module is loaded into one) and its folder.
    static std::filesystem::path ExeName();
    static std::filesystem::path ExeFolder();

    // Runs `call` on the user-interface thread and waits for it; on that thread it runs at once. An exception
    // thrown by `call` is rethrown in the calling thread. The user-interface thread must be processing events
    // (its event loop, a modal dialog or ProcessMessages), otherwise the caller waits; so the user-interface
    // thread must never block waiting for a thread that may make such a call. Worker threads end before the
    // application object is destroyed; a call still waiting then throws std::runtime_error.
    template <std::invocable F> auto Synchronize(F&& call) -> std::invoke_result_t<F&> {
        using Result = std::invoke_result_t<F&>;
        static_assert(!std::is_reference_v<Result>, "a synchronised call returns a value");
        if constexpr (std::is_void_v<Result>) {
            RunSynchronized([&call] { call(); });
        } else {
            std::optional<Result> result;
            RunSynchronized([&call, &result] { result.emplace(call()); });
            return std::move(*result);
        }
    }
    bool IsUiThread() const;

    // The language of the controls' own texts (a calendar's month and day names): Brazilian Portuguese until
    // the module selects its language, whatever the machine's locale.
    const QLocale& ControlsLocale() const { return controlsLocale_; }
    void SetControlsLocale(const QLocale& locale) { controlsLocale_ = locale; }

    // While a statement of the user-interface thread waits for a lock another station holds, the busy cursor
    // shows; it goes when the handler that ran the statement ends (see Guard) or a message is shown.
    void EndLockWait() noexcept;

private:
    void Adopt(QObject* object);
    void RunSynchronized(const std::function<void()>& call);

    std::unique_ptr<QApplication> ownQApplication_;
    std::vector<QPointer<QObject>> owned_;
    QPointer<QWidget> mainForm_;
    ExceptionHandler exceptionHandler_;
    std::string title_;
    db::LockWaitHook previousLockWait_;
    QLocale controlsLocale_{QLocale::Portuguese, QLocale::Brazil};
    bool waitCursor_ = false;
};

// The message of an exception as the user sees it: what() of a std::exception, a fixed text otherwise.
std::string ExceptionMessage(std::exception_ptr error);

// Shows an exception the way the application does before any handler is installed: an error box with the
// message, a period added when it does not end in one.
void ShowExceptionDefault(std::exception_ptr error) noexcept;

// Hands an exception to the application's handler, or shows it with ShowExceptionDefault when there is no
// application object.
void HandleException(std::exception_ptr error) noexcept;

// Application::EndLockWait of the application object, when there is one.
void EndLockWait() noexcept;

} // namespace vorta::ui
