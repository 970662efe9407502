#pragma once

#include "platform/ui/Application.h"

#include <QMetaObject>
#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace vorta::ui {

// Runs an event handler so that no exception crosses the Qt event loop: whatever escapes goes to the
// application's exception handler. Returns false when the handler failed.
// A wait for another station's lock ends with the handler that waited.
template <std::invocable F> bool Guard(F&& handler) noexcept {
    try {
        std::invoke(std::forward<F>(handler));
        EndLockWait();
        return true;
    } catch (...) {
        EndLockWait();
        HandleException(std::current_exception());
        return false;
    }
}

// A slot that runs its handler inside Guard. The handler may take the first arguments of the signal or none.
template <class F> class Guarded {
public:
    explicit Guarded(F handler) : handler_(std::move(handler)) {}

    template <class... Args>
    requires std::invocable<const F&, Args...>
    void operator()(Args&&... args) const {
        Guard([&] { std::invoke(handler_, std::forward<Args>(args)...); });
    }

private:
    F handler_;
};

// QObject::connect with the handler inside Guard; the connection ends with `context`.
template <class Sender, class Signal, class F>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, const QObject* context, F handler) {
    return QObject::connect(sender, signal, context, Guarded<F>(std::move(handler)));
}

} // namespace vorta::ui
