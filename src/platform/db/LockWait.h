#pragma once

#include <functional>

namespace vorta::db {

// A statement that has to wait for a lock another connection holds (it waits up to the connection's busy
// timeout, then fails with the engine's "resource busy" error) tells this hook once, on the waiting thread,
// as it starts waiting: the screens show the user that they wait. Process-wide; returns the hook it
// replaces.
using LockWaitHook = std::function<void()>;
LockWaitHook SetLockWaitHook(LockWaitHook hook);

// For the drivers: a statement starts waiting for another connection's lock.
void NotifyLockWait();

} // namespace vorta::db
