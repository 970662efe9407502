#include "platform/db/ConnectionPool.h"

#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <deque>
#include <mutex>
#include <vector>

namespace vorta::db {

struct ConnectionPool::State {
    explicit State(std::size_t max) : maxIdle(max) {}

    std::mutex mutex;
    std::deque<std::shared_ptr<Connection>> idle; // longest idle first
    std::size_t maxIdle;

    // Takes the most recently idle connection of the kind out of the pool, or null.
    std::shared_ptr<Connection> Take(const std::string& driverName, const ConnectParams& params) {
        std::lock_guard lock(mutex);
        for (auto it = idle.rbegin(); it != idle.rend(); ++it)
            if (core::SameText((*it)->DriverName(), driverName) && (*it)->Params() == params) {
                auto connection = std::move(*it);
                idle.erase(std::next(it).base());
                return connection;
            }
        return nullptr;
    }

    // Keeps the connection idle; gives back the one to end, if any (ended by the caller, outside the lock).
    std::shared_ptr<Connection> Keep(std::shared_ptr<Connection> connection) {
        std::lock_guard lock(mutex);
        idle.push_back(std::move(connection));
        if (idle.size() <= maxIdle)
            return nullptr;
        auto oldest = std::move(idle.front());
        idle.pop_front();
        return oldest;
    }
};

namespace {

// Whether the connection can serve again: nothing else holds it and no transaction was left open.
bool Reusable(const std::shared_ptr<Connection>& connection) {
    if (connection.use_count() != 1)
        return false;
    std::lock_guard lock(connection->Mutex());
    return !connection->Driver().inTransaction();
}

} // namespace

ConnectionPool::ConnectionPool(std::size_t maxIdle) : state_(std::make_shared<State>(maxIdle)) {}

ConnectionPool::~ConnectionPool() {
    Close();
}

ConnectionPool::Loan ConnectionPool::Borrow(Session& session, const std::string& driverName,
                                            const ConnectParams& params) {
    std::weak_ptr<State> pool = state_;
    Loan loan{nullptr,
              [pool](std::shared_ptr<Connection> connection) { GiveBack(pool, std::move(connection)); }};
    while (auto candidate = state_->Take(driverName, params)) {
        try {
            std::lock_guard lock(candidate->Mutex());
            if (!candidate->Driver().resetSession())
                continue;
        } catch (const DatabaseError&) {
            continue; // it no longer answers: ended here
        }
        candidate->session_ = &session;
        loan.connection = std::move(candidate);
        return loan;
    }
    loan.connection = Connection::Create(session, driverName, params);
    return loan;
}

void ConnectionPool::Close() {
    std::deque<std::shared_ptr<Connection>> ended;
    std::lock_guard lock(state_->mutex);
    ended.swap(state_->idle);
}

std::size_t ConnectionPool::IdleCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->idle.size();
}

void ConnectionPool::GiveBack(const std::weak_ptr<State>& pool, std::shared_ptr<Connection> connection) {
    const auto state = pool.lock();
    if (!state || !connection || !Reusable(connection))
        return;
    connection->session_ = nullptr;
    const auto ended = state->Keep(std::move(connection));
}

} // namespace vorta::db
