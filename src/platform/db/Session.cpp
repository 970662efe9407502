#include "platform/db/Session.h"

#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

namespace vorta::db {

Session::Session(std::string name) : name_(std::move(name)) {}

Session::~Session() {
    std::map<std::string, Database*, core::CaseInsensitiveLess> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(databases_);
    }
    for (auto& [alias, database] : left)
        database->DetachFromSession();
}

Session& Session::Default() {
    static Session session("Default");
    return session;
}

Database* Session::FindDatabase(std::string_view alias) {
    std::lock_guard lock(mutex_);
    auto it = databases_.find(alias);
    return it == databases_.end() ? nullptr : it->second;
}

Database& Session::OpenDatabase(std::string_view alias) {
    Database* database = FindDatabase(alias);
    if (!database)
        throw DatabaseError("Unknown database: " + std::string(alias));
    database->Open();
    return *database;
}

void Session::Register(Database& database, const std::string& alias) {
    std::lock_guard lock(mutex_);
    auto [it, added] = databases_.emplace(alias, &database);
    if (!added && it->second != &database)
        throw DatabaseError("Duplicate database name: " + alias);
}

void Session::Unregister(Database& database, const std::string& alias) {
    std::lock_guard lock(mutex_);
    auto it = databases_.find(alias);
    if (it != databases_.end() && it->second == &database)
        databases_.erase(it);
}

} // namespace vorta::db
