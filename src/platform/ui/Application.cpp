#include "platform/ui/Application.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace vorta::ui {

namespace {

std::atomic<Application*> instance{nullptr};

// QApplication keeps references to these for its whole life.
int ownArgc = 1;
char ownArg0[] = "vorta";
char* ownArgv[] = {ownArg0, nullptr};

std::unique_ptr<QApplication> EnsureQApplication() {
    QCoreApplication* existing = QCoreApplication::instance();
    if (existing == nullptr) {
        return std::make_unique<QApplication>(ownArgc, ownArgv);
    }
    if (qobject_cast<QApplication*>(existing) == nullptr) {
        throw std::logic_error("the process runs a QCoreApplication, which cannot show forms");
    }
    if (QThread::currentThread() != existing->thread()) {
        throw std::logic_error("the application object belongs to the user-interface thread");
    }
    return nullptr;
}

} // namespace

Application::Application() : ownQApplication_(EnsureQApplication()), title_(ExeName().stem().string()) {
    Application* expected = nullptr;
    if (!instance.compare_exchange_strong(expected, this)) {
        throw std::logic_error("the application object exists already");
    }
    previousLockWait_ = db::SetLockWaitHook([this] {
        if (IsUiThread() && !waitCursor_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            waitCursor_ = true;
        }
    });
}

Application::~Application() {
    db::SetLockWaitHook(std::move(previousLockWait_));
    EndLockWait();
    while (!owned_.empty()) {
        QPointer<QObject> object = owned_.back();
        owned_.pop_back();
        delete object.data();
    }
    instance = nullptr;
}

Application* Application::Instance() {
    return instance;
}

void Application::Adopt(QObject* object) {
    std::erase_if(owned_, [](const QPointer<QObject>& entry) { return entry.isNull(); });
    owned_.emplace_back(object);
}

bool Application::Owns(const QObject* object) const {
    return object != nullptr &&
           std::any_of(owned_.begin(), owned_.end(), [object](const auto& entry) { return entry == object; });
}

void Application::Destroy(QObject* object) {
    if (object == nullptr) {
        return;
    }
    const auto found = std::find(owned_.begin(), owned_.end(), object);
    if (found == owned_.end()) {
        throw std::invalid_argument("the application object does not own " +
                                    object->objectName().toStdString());
    }
    owned_.erase(found);
    delete object;
}

int Application::ShowModal(QDialog& form) {
    return form.exec();
}

void Application::ProcessMessages() {
    QCoreApplication::processEvents();
}

void Application::SetExceptionHandler(ExceptionHandler handler) {
    exceptionHandler_ = std::move(handler);
}

void Application::HandleException(std::exception_ptr error) noexcept {
    if (!IsUiThread()) {
        try {
            Synchronize([this, error] { HandleException(error); });
        } catch (...) {
            qCritical("%s", ExceptionMessage(error).c_str());
        }
        return;
    }
    if (exceptionHandler_) {
        try {
            // A copy, so that a handler that replaces the handler does not destroy itself while running.
            const ExceptionHandler handler = exceptionHandler_;
            handler(error);
            return;
        } catch (...) {
            // The handler failed; the user still gets the original message.
        }
    }
    ShowExceptionDefault(error);
}

std::filesystem::path Application::ExeName() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::filesystem::path Application::ExeFolder() {
    return ExeName().parent_path();
}

bool Application::IsUiThread() const {
    return QThread::currentThread() == thread();
}

void Application::RunSynchronized(const std::function<void()>& call) {
    if (IsUiThread()) {
        call();
        return;
    }
    bool ran = false;
    std::exception_ptr error;
    const bool posted = QMetaObject::invokeMethod(
        this,
        [&] {
            ran = true;
            try {
                call();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (!posted || !ran) {
        throw std::runtime_error("the synchronised call did not run: the application object is gone");
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

std::string ExceptionMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Erro desconhecido";
    }
}

void ShowExceptionDefault(std::exception_ptr error) noexcept {
    std::string message = ExceptionMessage(error);
    // The suite's rule: a message whose last character comes after '.' (a letter, a digit...) gets a period.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    try {
        const Application* app = Application::Instance();
        ShowError(message, app != nullptr ? app->Title() : Application::ExeName().stem().string());
    } catch (...) {
        qCritical("%s", message.c_str());
    }
}

void Application::EndLockWait() noexcept {
    if (waitCursor_ && IsUiThread()) {
        QGuiApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
}

void EndLockWait() noexcept {
    if (Application* app = Application::Instance()) {
        app->EndLockWait();
    }
}

void HandleException(std::exception_ptr error) noexcept {
    if (Application* app = Application::Instance()) {
        app->HandleException(error);
    } else {
        ShowExceptionDefault(error);
    }
}

} // namespace vorta::ui
