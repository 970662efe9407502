#pragma once

// Keys go to the active window only: a test types into a window once it is active, never before.

#include <functional>

class QObject;
class QWidget;

namespace vorta::testing {

// Shows `window` (when hidden), makes it the active window and waits until it is; a test failure when it does
// not become active within a few seconds.
void ShowActive(QWidget& window);

// Runs `action` on the next modal window, from the event loop that shows it, once it is the active window.
// For a call that opens a modal window and returns only when it closes: call this first, then the call;
// `action` must close the window. The watch stops when `owner` goes.
void WhenModalActive(QObject& owner, std::function<void(QWidget&)> action);

} // namespace vorta::testing
