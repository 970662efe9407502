#include "platform/db/Transaction.h"

#include "platform/db/DatabaseError.h"

namespace vorta::db {

Transaction::Transaction(Database& database) : database_(database) {
    database_.StartTransaction();
    active_ = true;
}

Transaction::~Transaction() {
    if (!active_)
        return;
    try {
        if (database_.InTransaction())
            database_.Rollback();
    } catch (const DatabaseError&) {
        // A destructor cannot report; the engine drops the work with the connection at the latest.
    }
}

void Transaction::RequireActive() const {
    if (!active_)
        throw DatabaseError("Transaction already ended");
}

void Transaction::Commit() {
    RequireActive();
    database_.Commit();
    active_ = false;
}

void Transaction::Rollback() {
    RequireActive();
    database_.Rollback();
    active_ = false;
}

} // namespace vorta::db
