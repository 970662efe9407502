#pragma once

#include "platform/db/Database.h"

namespace vorta::db {

enum class TransactionStart {
    New,      // starts a transaction; one already open on the connection is an error
    JoinOpen, // takes part in the transaction open on the connection, or starts one when none is
};

// A transaction on a database's connection, started (or joined) on construction. Whatever is not committed
// when the object goes away is rolled back. A joined transaction leaves the commit to the one that started
// it: its Commit() only ends its own part; but when it goes away without Commit(), the whole transaction is
// rolled back, so that no half of a failed piece of work is committed later. Committing or rolling back a
// second time is an error.
class Transaction {
public:
    explicit Transaction(Database& database, TransactionStart start = TransactionStart::New);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return active_; }
    // False when the object joined a transaction that something else started.
    bool Owned() const { return owned_; }

private:
    void RequireActive() const;

    Database& database_;
    bool active_ = false;
    bool owned_ = true;
};

} // namespace vorta::db
