#pragma once

#include "platform/db/Database.h"

namespace vorta::db {

// A transaction on a database's connection, started on construction. Whatever is not committed when the
// object goes away is rolled back. Committing or rolling back a second time is an error.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return active_; }

private:
    void RequireActive() const;

    Database& database_;
    bool active_ = false;
};

} // namespace vorta::db
