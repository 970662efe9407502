/*
 * Keeps a process-wide registry that maps each live Connection's address to a weak reference, so a
 * raw handle from outside can be checked before use. Create constructs a connection and registers
 * it under the registry's mutex. Find looks the handle up and upgrades the weak reference, and the
 * destructor erases the entry under the same mutex.
 */
#include "platform/db/Connection.h"

#include <atomic>
#include <map>

namespace vorta::db {

namespace {

struct HandleRegistry {
    std::mutex mutex;
    std::map<const Connection*, std::weak_ptr<Connection>> live;
};

HandleRegistry& handles() {
    // A function-local static, so it is built on first use.
    static HandleRegistry registry;
    return registry;
}

// Ids start at 1, and the atomic increment keeps them distinct when threads create connections at
// the same time.
std::atomic<std::uint64_t> nextId{1};

} // namespace

// driverName_ and params_ are declared before driver_, so they are already filled when
// OpenConnection reads them.
Connection::Connection(Session& session, std::string driverName, ConnectParams params, std::uint64_t id)
    : session_(&session), driverName_(std::move(driverName)), params_(std::move(params)),
      driver_(OpenConnection(driverName_, params_)), id_(id) {}

std::shared_ptr<Connection> Connection::Create(Session& session, std::string driverName,
                                               ConnectParams params) {
    // Plain new is used because the private constructor is out of make_shared's reach. If the open
    // throws, nothing is registered.
    std::shared_ptr<Connection> connection(
        new Connection(session, std::move(driverName), std::move(params), nextId++));
    auto& registry = handles();
    std::lock_guard lock(registry.mutex);
    registry.live[connection.get()] = connection;
    return connection;
}

std::shared_ptr<Connection> Connection::Find(const Connection* handle) {
    auto& registry = handles();
    std::lock_guard lock(registry.mutex);
    auto it = registry.live.find(handle);
    // lock yields null once the last owner is gone, so a connection whose destructor has started
    // but not yet erased its entry is never handed out.
    return it == registry.live.end() ? nullptr : it->second.lock();
}

Connection::~Connection() {
    auto& registry = handles();
    std::lock_guard lock(registry.mutex);
    registry.live.erase(this);
}

} // namespace vorta::db
