#pragma once

// Connections kept open for databases that open and close often on worker threads (a label job's), so that
// each does not log in again. A database opened through the pool (Database::OpenLike) borrows an idle
// connection of the same driver and connection parameters, left as a newly opened one would be
// (DriverConnection::resetSession); a connection that no longer answers is ended and another one taken or
// opened. Closing the database gives the connection back. A connection is lent to one database at a time, so
// jobs on several threads never share one.
//
// A connection is opened only when none of its kind is idle, so no more of a kind wait than were ever in use
// at once; at most `maxIdle` wait in all, the longest idle ended first.

#include "platform/db/Driver.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace vorta::db {

class Connection;
class Session;

class ConnectionPool {
public:
    explicit ConnectionPool(std::size_t maxIdle);
    // Ends the idle connections. Those lent are ended when their database gives them back.
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    struct Loan {
        std::shared_ptr<Connection> connection;
        // Takes the connection back once its borrower no longer uses it (ends it when the pool is gone, when
        // anything else still holds it, or when it could not roll back its transaction).
        std::function<void(std::shared_ptr<Connection>)> giveBack;
    };
    // A connection for a database of `session`: an idle one of the driver and parameters, reset, else a new
    // one. Throws the driver's DatabaseError when a new one cannot be opened.
    Loan Borrow(Session& session, const std::string& driverName, const ConnectParams& params);

    // Ends the idle connections; later borrowers open new ones.
    void Close();
    std::size_t IdleCount() const;

private:
    struct State;
    static void GiveBack(const std::weak_ptr<State>& pool, std::shared_ptr<Connection> connection);

    std::shared_ptr<State> state_;
};

} // namespace vorta::db
