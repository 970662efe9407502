#pragma once

// One open connection of a driver, shared by the database components bound to it. Internal to the layer:
// outside code holds it only as the opaque DatabaseHandle.

#include "platform/db/Driver.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace vorta::db {

class ConnectionPool;
class Session;

class Connection {
public:
    // Registers the connection so that a handle can later be checked and bound (Database::SetHandle).
    static std::shared_ptr<Connection> Create(Session& session, std::string driverName, ConnectParams params);
    // The live connection behind a handle, or null when no connection of any session has that handle.
    static std::shared_ptr<Connection> Find(const Connection* handle);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The session of the database that opened or borrowed it; null while it waits in a pool.
    Session* OwnerSession() const { return session_.load(); }
    // What the connection was opened with, to open another one like it.
    const std::string& DriverName() const { return driverName_; }
    const ConnectParams& Params() const { return params_; }
    DriverConnection& Driver() { return *driver_; }
    std::uint64_t Id() const { return id_; }
    // Serialises the statements of threads that share the connection.
    std::recursive_mutex& Mutex() { return mutex_; }

private:
    friend class ConnectionPool;

    Connection(Session& session, std::string driverName, ConnectParams params, std::uint64_t id);

    std::atomic<Session*> session_;
    std::string driverName_;
    ConnectParams params_;
    std::unique_ptr<DriverConnection> driver_;
    std::uint64_t id_;
    std::recursive_mutex mutex_;
};

} // namespace vorta::db
