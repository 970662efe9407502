#pragma once

// The interpreter's run-time structures. Internal to the runner.

#include "platform/db/DatabaseError.h"
#include "platform/db/LruCache.h"
#include "platform/db/sqlite/plsql/Ast.h"
#include "platform/db/sqlite/plsql/PlsqlHost.h"
#include "platform/db/sqlite/plsql/PlsqlSession.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vorta::db::sqlite::plsql {

// An exception raised inside PL/SQL. `identity` tells user-defined exceptions apart (null for the server's
// errors); what() is the text an unhandled one reports.
class PlsqlError : public DatabaseError {
public:
    PlsqlError(const std::string& message, int code, const void* identity = nullptr)
        : DatabaseError(message, code), identity_(identity) {}
    const void* identity() const { return identity_; }

private:
    const void* identity_;
};

struct Variable {
    DataType type; // never Anchored
    core::Variant value = core::Variant::Null();
    bool isRecord = false;
    std::vector<std::string> fieldNames;
    std::vector<core::Variant> fieldValues;
    bool constant = false; // constants, IN parameters, loop counters
    bool notNull = false;
};

struct ExceptionInfo {
    const void* identity = nullptr;
    int code = 0; // PRAGMA EXCEPTION_INIT: the negative Oracle code it stands for
};

struct Scope;

struct CursorState {
    const CursorDecl* decl = nullptr;
    const Unit* unit = nullptr;
    Scope* scope = nullptr; // where it was declared
    bool open = false;
    std::vector<std::string> columns;
    std::vector<std::vector<core::Variant>> rows;
    std::size_t next = 0;
    long long rowCount = 0;
    std::optional<bool> found;
};

struct PackageInstance;

struct SubprogramEntry {
    const Subprogram* subprogram = nullptr;
    const Unit* unit = nullptr;
};

struct Scope {
    Scope* parent = nullptr;
    const Unit* unit = nullptr;
    std::string schema;                 // where unqualified unit names are looked up
    PackageInstance* package = nullptr; // the package the code belongs to
    std::map<std::string, Variable> variables;
    std::map<std::string, ExceptionInfo> exceptions;
    std::map<std::string, CursorState> cursors;
    std::multimap<std::string, SubprogramEntry> subprograms;

    Scope() = default;
    Scope(Scope* parentScope, const Unit* code)
        : parent(parentScope), unit(code), schema(parentScope ? parentScope->schema : std::string()),
          package(parentScope ? parentScope->package : nullptr) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

struct PackageInstance {
    std::string owner, name;
    std::shared_ptr<const Unit> declared, body;
    Scope scope;
};

// Prepared statements of one connection, by text. A statement in use (a cursor being read while its loop body
// runs the same text again) is never handed out twice.
class StatementCache {
public:
    struct Entry {
        std::unique_ptr<DriverStatement> statement;
        bool busy = false;
    };
    class Lease {
    public:
        explicit Lease(Entry& entry) : entry_(&entry) { entry_->busy = true; }
        ~Lease() { entry_->busy = false; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        DriverStatement& operator*() const { return *entry_->statement; }
        DriverStatement* operator->() const { return entry_->statement.get(); }

    private:
        Entry* entry_;
    };

    Lease acquire(PlsqlHost& host, const std::string& text) {
        Entries* entries = entries_.find(text);
        if (entries)
            for (auto& e : *entries)
                if (!e->busy)
                    return Lease(*e);
        auto entry = std::make_unique<Entry>();
        entry->statement = host.prepare(text);
        Entry& prepared = *entry;
        if (!entries) {
            Entries fresh;
            fresh.push_back(std::move(entry));
            entries_.insert(text, std::move(fresh));
        } else {
            entries->push_back(std::move(entry));
        }
        return Lease(prepared);
    }

private:
    using Entries = std::vector<std::unique_ptr<Entry>>;
    // Texts whose statements are all idle may be forgotten.
    struct Idle {
        bool operator()(const Entries& entries) const {
            return std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e->busy; });
        }
    };
    static constexpr std::size_t kCapacity = 256;
    LruCache<Entries, Idle> entries_{kCapacity};
};

struct SessionState {
    // Compiled units by "OWNER.NAME.TYPE"; a null pointer records that the catalogue has none.
    std::map<std::string, std::shared_ptr<const Unit>> units;
    // The catalogue's unit keys, read once per top-level block, so that names that are no unit (table
    // aliases, SQL functions) cost no catalogue query; nullopt when the host cannot list them.
    std::optional<std::set<std::string>> catalogue;
    bool catalogueRead = false;                                       // catalogue is up to date
    std::map<std::string, std::unique_ptr<PackageInstance>> packages; // by "OWNER.NAME"
    std::map<std::string, Variable> anchoredTypes;                    // %TYPE / %ROWTYPE of tables
    StatementCache statements;
    std::vector<std::string> output;
    int callDepth = 0;
    int blockDepth = 0;
    // The savepoint of the block being run, taken before its first change.
    struct BlockSavepoint {
        std::string name; // empty outside a block
        bool taken = false;
    } savepoint;
    int sqlCallDepth = 0; // functions running inside a SQL statement
};

} // namespace vorta::db::sqlite::plsql
