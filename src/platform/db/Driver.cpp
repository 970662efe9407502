/*
 * Keeps the process-wide table of driver factories, keyed by upper-cased name, and runs batches on
 * savepoints by default.
 */
#include "platform/db/Driver.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"

#include <map>
#include <mutex>

namespace vorta::db {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, DriverFactory> factories;
};

Registry& registry() {
    // A function-local static is built on first use, so drivers may register from other files'
    // static initializers in any order.
    static Registry r;
    return r;
}

} // namespace

// A savepoint in the dialect marks where the batch began.
void DriverConnection::executeBatch(std::span<const BatchStep> steps) {
    if (!inTransaction())
        throw DatabaseError("No transaction active");
    prepare("SAVEPOINT VORTA$BATCH")->execute();
    try {
        for (const BatchStep& step : steps) {
            for (std::size_t i = 0; i < step.values.size(); ++i)
                step.statement->bind(i, step.values[i]);
            step.statement->execute();
        }
    } catch (const DatabaseError&) {
        try {
            // Rolling back to the savepoint undoes only the batch's statements; the transaction
            // and its earlier work stay open.
            prepare("ROLLBACK TO SAVEPOINT VORTA$BATCH")->execute();
        } catch (const DatabaseError&) {
            // The step's failure is the one to report.
        }
        throw;
    }
}

void RegisterDriver(const std::string& name, DriverFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A second registration of a name replaces the first.
    r.factories[core::UpperCase(name)] = std::move(factory);
}

std::unique_ptr<DriverConnection> OpenConnection(const std::string& driverName, const ConnectParams& params) {
    DriverFactory factory;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(core::UpperCase(driverName));
        if (it == r.factories.end())
            throw DatabaseError("Driver not found: " + driverName);
        // The factory is copied so the connection opens outside the lock, without blocking other
        // opens and registrations.
        factory = it->second;
    }
    return factory(params);
}

} // namespace vorta::db
