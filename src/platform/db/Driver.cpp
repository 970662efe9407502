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
    static Registry r;
    return r;
}

} // namespace

void RegisterDriver(const std::string& name, DriverFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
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
        factory = it->second;
    }
    return factory(params);
}

} // namespace vorta::db
