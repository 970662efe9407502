#pragma once

// A driver's connection whose transaction is kept by the engine's session object, which the connection's
// statements share: Session has inTransaction(), begin(), commit() and rollback(). A driver instantiates it
// explicitly for its session, where the session is a complete type, and declares that instantiation extern
// in its header.

#include "platform/db/Driver.h"

#include <memory>
#include <utility>

namespace vorta::db {

template <typename Session> class SessionConnection : public DriverConnection {
public:
    bool inTransaction() const override;
    void startTransaction() override;
    void commit() override;
    void rollback() override;

protected:
    explicit SessionConnection(std::shared_ptr<Session> session);

    std::shared_ptr<Session> session_;
};

template <typename Session>
SessionConnection<Session>::SessionConnection(std::shared_ptr<Session> session)
    : session_(std::move(session)) {}

template <typename Session> bool SessionConnection<Session>::inTransaction() const {
    return session_->inTransaction();
}

template <typename Session> void SessionConnection<Session>::startTransaction() {
    session_->begin();
}

template <typename Session> void SessionConnection<Session>::commit() {
    session_->commit();
}

template <typename Session> void SessionConnection<Session>::rollback() {
    session_->rollback();
}

} // namespace vorta::db
