#pragma once

#include "platform/core/Text.h"
#include "platform/db/Strings.h"

#include <map>
#include <mutex>
#include <string>

namespace vorta::db {

class Database;

// A set of database components known by their alias. Aliases match without regard to case: "Data_Base" and
// "data_base" name one database. A connection handle belongs to the session whose database opened it.
class Session {
public:
    explicit Session(std::string name);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The process-wide session that host and module share.
    static Session& Default();

    const std::string& Name() const { return name_; }

    // The database registered under the alias, or null.
    Database* FindDatabase(std::string_view alias);
    // The database of the alias, connected (it opens its connection by itself when needed).
    // Throws DatabaseError "Unknown database: <alias>" when no database has that alias.
    Database& OpenDatabase(std::string_view alias);

private:
    friend class Database;
    void Register(Database& database, const std::string& alias);
    void Unregister(Database& database, const std::string& alias);

    std::string name_;
    std::mutex mutex_;
    std::map<std::string, Database*, core::CaseInsensitiveLess> databases_;
};

} // namespace vorta::db
