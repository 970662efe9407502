/*
 * Keeps one database component's connection and its alias in the session, under a recursive mutex
 * so that locked methods can call one another on the same thread. A connection comes from Open,
 * which parses the NAME=VALUE lines, or from OpenLike, which copies another database's driver and
 * parameters, opening directly or borrowing from a pool. Both of these reach Adopt, which marks
 * the connection owned and runs AfterConnect. SetHandle binds an outside connection instead. Close
 * shuts the attached queries, rolls back an owned connection's transaction, then drops the
 * connection or hands it to the pool's giveBack.
 */
#include "platform/db/Database.h"

#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionPool.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <utility>

namespace vorta::db {

Database::Database(Session& session) : session_(&session) {}

Database::Database(std::string alias, std::string driverName, Session& session) : Database(session) {
    SetDatabaseName(std::move(alias));
    driverName_ = std::move(driverName);
}

Database::~Database() {
    Close();
    if (session_ && !alias_.empty())
        session_->Unregister(*this, alias_);
}

void Database::DetachFromSession() {
    std::lock_guard lock(mutex_);
    session_ = nullptr;
}

void Database::SetDatabaseName(std::string alias) {
    std::lock_guard lock(mutex_);
    if (connection_)
        throw DatabaseError("Cannot rename a connected database: " + alias_);
    if (!session_)
        throw DatabaseError("Database has no session: " + alias);
    // The new alias is registered before the old one is dropped, so when Register throws, the old
    // registration and alias_ stay as they were; SameText keeps a change of case alone from
    // registering again.
    if (!alias.empty() && !core::SameText(alias, alias_))
        session_->Register(*this, alias);
    if (!alias_.empty() && !core::SameText(alias, alias_))
        session_->Unregister(*this, alias_);
    alias_ = std::move(alias);
}

bool Database::Connected() const {
    std::lock_guard lock(mutex_);
    return connection_ != nullptr;
}

void Database::SetConnected(bool connected) {
    if (connected)
        Open();
    else
        Close();
}

void Database::Open() {
    std::lock_guard lock(mutex_);
    if (connection_)
        return;
    if (!session_)
        throw DatabaseError("Database has no session: " + alias_);
    ConnectParams params;
    // Each line splits at its first '=', so "URL=a=b" gives URL and "a=b"; a line without '=' is
    // skipped.
    for (const auto& line : params_.Lines()) {
        auto eq = line.find('=');
        if (eq != std::string::npos)
            params.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    Connect(driverName_, std::move(params));
}

void Database::OpenLike(const Database& other) {
    OpenLike(other, nullptr);
}

void Database::OpenLike(const Database& other, ConnectionPool& pool) {
    OpenLike(other, &pool);
}

void Database::OpenLike(const Database& other, ConnectionPool* pool) {
    std::shared_ptr<Connection> model;
    {
        // The model is copied under the other database's lock alone, and that lock is released
        // before this one is taken, so the two mutexes are never held together; the copy keeps the
        // connection alive meanwhile.
        std::lock_guard otherLock(other.mutex_);
        model = other.connection_;
    }
    if (!model)
        throw DatabaseError("Database not connected: " + other.alias_);
    std::lock_guard lock(mutex_);
    Close();
    if (!session_)
        throw DatabaseError("Database has no session: " + alias_);
    if (!pool) {
        Connect(model->DriverName(), model->Params());
        return;
    }
    // giveBack_ is stored before Adopt, so a later Close hands this connection back to the pool
    // instead of dropping it.
    auto loan = pool->Borrow(*session_, model->DriverName(), model->Params());
    giveBack_ = std::move(loan.giveBack);
    Adopt(std::move(loan.connection));
}

void Database::Connect(const std::string& driverName, ConnectParams params) {
    Adopt(Connection::Create(*session_, driverName, std::move(params)));
}

void Database::Adopt(std::shared_ptr<Connection> connection) {
    connection_ = std::move(connection);
    // Only connections set here count as owned: Close rolls back their transaction, while a handle
    // bound by SetHandle is released untouched.
    ownsConnection_ = true;
    if (AfterConnect)
        AfterConnect(*this);
}

void Database::CloseDataSets() {
    std::lock_guard lock(mutex_);
    // The recursive mutex lets each query's Close re-enter Detach on this thread; the loop ends
    // once every query has removed itself.
    while (!openQueries_.empty())
        openQueries_.back()->Close(); // detaches itself
}

void Database::Close() {
    std::lock_guard lock(mutex_);
    CloseDataSets();
    if (connection_ && ownsConnection_) {
        std::lock_guard statementLock(connection_->Mutex());
        try {
            if (connection_->Driver().inTransaction())
                connection_->Driver().rollback();
        } catch (const DatabaseError&) {
            // The connection ends now; the engine drops what was not committed.
        }
    }
    // Both members are cleared before giveBack runs, so the database is already closed whatever
    // the pool does; without a giveBack the reference is simply released here.
    auto giveBack = std::exchange(giveBack_, nullptr);
    auto connection = std::exchange(connection_, nullptr);
    ownsConnection_ = false;
    if (giveBack && connection)
        giveBack(std::move(connection));
}

DatabaseHandle Database::Handle() const {
    std::lock_guard lock(mutex_);
    return connection_.get();
}

void Database::SetHandle(DatabaseHandle handle) {
    std::lock_guard lock(mutex_);
    if (handle && handle == connection_.get())
        return;
    std::shared_ptr<Connection> bound;
    if (handle) {
        bound = Connection::Find(handle);
        if (!bound)
            throw DatabaseError("Invalid database handle");
        if (bound->OwnerSession() != session_)
            throw DatabaseError("Database handle owned by a different session");
    }
    // Close runs only after the handle passed both checks, so a refused handle leaves the current
    // connection in place; ownsConnection_ stays false from Close, and AfterConnect does not run.
    Close();
    connection_ = std::move(bound);
}

std::shared_ptr<Connection> Database::Use() {
    std::lock_guard lock(mutex_);
    // Open does nothing when already connected; the returned copy keeps the connection alive for
    // the caller after this lock is released.
    Open();
    return connection_;
}

bool Database::InTransaction() const {
    std::lock_guard lock(mutex_);
    if (!connection_)
        return false;
    std::lock_guard statementLock(connection_->Mutex());
    return connection_->Driver().inTransaction();
}

void Database::StartTransaction() {
    auto connection = Use();
    std::lock_guard statementLock(connection->Mutex());
    if (connection->Driver().inTransaction())
        throw DatabaseError("A transaction is already active on database " + alias_);
    connection->Driver().startTransaction();
}

void Database::Commit() {
    EndTransaction(&DriverConnection::commit);
}

void Database::Rollback() {
    EndTransaction(&DriverConnection::rollback);
}

void Database::EndTransaction(void (DriverConnection::*end)()) {
    std::lock_guard lock(mutex_);
    if (!connection_ || !InTransaction())
        throw DatabaseError("No transaction is active on database " + alias_);
    std::lock_guard statementLock(connection_->Mutex());
    (connection_->Driver().*end)();
}

void Database::ApplyUpdates(const std::vector<Query*>& queries) {
    {
        // CommitUpdates runs only after the commit returned, so when any query's write throws, no
        // cache is forgotten.
        Transaction transaction(*this);
        for (Query* query : queries)
            query->ApplyUpdates();
        transaction.Commit();
    }
    for (Query* query : queries)
        query->CommitUpdates();
}

void Database::Attach(Query& query) {
    std::lock_guard lock(mutex_);
    openQueries_.push_back(&query);
}

void Database::Detach(Query& query) {
    std::lock_guard lock(mutex_);
    std::erase(openQueries_, &query);
}

} // namespace vorta::db
