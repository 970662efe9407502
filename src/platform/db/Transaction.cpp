#include "platform/db/Transaction.h"

#include "platform/db/DatabaseError.h"

namespace vorta::db {

Transaction::Transaction(Database& database, TransactionStart start) : database_(database) {
    if (start == TransactionStart::JoinOpen && database_.InTransaction())
        owned_ = false;
    else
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
    if (owned_)
        database_.Commit();
    active_ = false;
}

void Transaction::Rollback() {
    RequireActive();
    if (database_.InTransaction())
        database_.Rollback();
    active_ = false;
}

} // namespace vorta::db
