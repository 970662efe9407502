#include "platform/db/LockWait.h"

#include <memory>
#include <mutex>
#include <utility>

namespace vorta::db {

namespace {

std::mutex& hookMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const LockWaitHook>& hookSlot() {
    static std::shared_ptr<const LockWaitHook> hook;
    return hook;
}

} // namespace

LockWaitHook SetLockWaitHook(LockWaitHook hook) {
    auto replacement = hook ? std::make_shared<const LockWaitHook>(std::move(hook)) : nullptr;
    std::lock_guard lock(hookMutex());
    auto previous = std::exchange(hookSlot(), std::move(replacement));
    return previous ? *previous : LockWaitHook{};
}

void NotifyLockWait() {
    std::shared_ptr<const LockWaitHook> hook;
    {
        std::lock_guard lock(hookMutex());
        hook = hookSlot();
    }
    if (hook)
        (*hook)();
}

} // namespace vorta::db
