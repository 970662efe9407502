#pragma once

#include "platform/db/Driver.h"
#include "platform/db/Session.h"
#include "platform/db/Strings.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vorta::db {

class Connection;
class ConnectionPool;
class Query;

// Opaque, pointer-sized identity of an open connection, handed between host and module.
using DatabaseHandle = Connection*;

// A database component: an alias in its session, the driver and its parameter list, and the connection it
// either opened by itself or was bound to through an outside handle of the same session.
class Database {
public:
    explicit Database(Session& session = Session::Default());
    Database(std::string alias, std::string driverName, Session& session = Session::Default());
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Null once the session is gone.
    Session* OwnerSession() const { return session_; }

    const std::string& DatabaseName() const { return alias_; }
    // Registers the alias in the session; the database must be closed. Throws on an alias already in use.
    void SetDatabaseName(std::string alias);

    const std::string& DriverName() const { return driverName_; }
    void SetDriverName(std::string driverName) { driverName_ = std::move(driverName); }

    // NAME=VALUE lines handed to the driver when the database opens a connection by itself.
    Strings& Params() { return params_; }
    const Strings& Params() const { return params_; }

    bool Connected() const;
    void SetConnected(bool connected);
    // Opens a connection by itself (and then runs AfterConnect) unless one is open or bound already.
    void Open();
    // Closes the datasets using this database, then ends the connection (a bound handle is only released).
    void Close();
    void CloseDataSets();

    // The connection's handle, null while not connected.
    DatabaseHandle Handle() const;
    // Binds to the connection of an outside handle of the same session (null: unbinds). Refuses a handle of
    // another session with DatabaseError "Database handle owned by a different session". AfterConnect does
    // not run.
    void SetHandle(DatabaseHandle handle);

    // Opens a connection of its own with the driver and parameters of the other database's connection, bound
    // or not: for a worker thread whose statements must not share that connection's transaction. AfterConnect
    // runs, as for any connection the database opens by itself.
    void OpenLike(const Database& other);
    // The same through a pool: borrows an idle connection like the other database's, left as a newly opened
    // one, or opens one; Close gives it back. AfterConnect runs, as for a new connection.
    void OpenLike(const Database& other, ConnectionPool& pool);

    // Runs after the database has opened a connection by itself; a failure leaves the connection open.
    std::function<void(Database&)> AfterConnect;

    bool InTransaction() const;
    void StartTransaction(); // opens the database when needed
    void Commit();
    void Rollback();

    // Writes the cached updates of the queries in one transaction of its own and forgets them (CommitUpdates)
    // once it is committed; on failure rolls back and leaves every cache as it was. Refused while a
    // transaction is active, whose commit would decide the fate of the changes instead.
    void ApplyUpdates(const std::vector<Query*>& queries);

private:
    friend class Session;
    friend class Query;
    friend class StoredProc;

    void DetachFromSession();
    void Connect(const std::string& driverName, ConnectParams params);
    void OpenLike(const Database& other, ConnectionPool* pool);
    // Takes the connection as its own and runs AfterConnect.
    void Adopt(std::shared_ptr<Connection> connection);
    // The connection, opening the database when needed.
    std::shared_ptr<Connection> Use();
    void Attach(Query& query);
    void Detach(Query& query);
    // Commits or rolls back the open transaction; refused when none is open.
    void EndTransaction(void (DriverConnection::*end)());

    Session* session_;
    std::string alias_;
    std::string driverName_;
    Strings params_;
    mutable std::recursive_mutex mutex_;
    std::shared_ptr<Connection> connection_;
    bool ownsConnection_ = false;
    std::function<void(std::shared_ptr<Connection>)> giveBack_; // where a borrowed connection goes on Close
    std::vector<Query*> openQueries_;
};

} // namespace vorta::db
