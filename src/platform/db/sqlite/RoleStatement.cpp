#include "platform/db/sqlite/RoleStatement.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/RoleCommand.h"
#include "platform/db/sqlite/SqliteErrors.h"

#include <crypt.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vorta::db::sqlite {
namespace {

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

struct Freer {
    void operator()(char* text) const { std::free(text); }
};

const std::string& RoleTableDdl() {
    static const std::string ddl = "CREATE TABLE IF NOT EXISTS \"" + std::string(kRoleTable) +
                                   "\" (NAME TEXT PRIMARY KEY, PASSWORD_HASH TEXT NOT NULL)";
    return ddl;
}

// The crypt hash of `password` under `setting` (a fresh "$6$salt" or a stored hash); empty on failure.
std::string Crypt(const std::string& password, const char* setting) {
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_r(password.c_str(), setting, data.get());
    if (!hash || hash[0] == '*')
        return {};
    return hash;
}

// Compares every character, so that the time taken tells nothing about where a wrong hash differs.
bool SameHash(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

class SqliteRoleStatement final : public RoleStatement {
public:
    SqliteRoleStatement(sqlite3* db, RoleCommand command) : RoleStatement(std::move(command)), db_(db) {}

private:
    bool roleExists() override { return storedHash().has_value(); }

    void createRole() override {
        exec(RoleTableDdl());
        writeHash("INSERT INTO \"" + std::string(kRoleTable) + "\" (PASSWORD_HASH, NAME) VALUES (?1, ?2)");
    }

    void alterRole() override {
        writeHash("UPDATE \"" + std::string(kRoleTable) + "\" SET PASSWORD_HASH = ?1 WHERE NAME = ?2");
    }

    bool passwordOpensRole() override {
        const std::optional<std::string> stored = storedHash();
        return stored && SameHash(Crypt(*command().password, stored->c_str()), *stored);
    }

    // The file has no sessions: the password checked is all there is to it.
    void enableRole() override {}

    std::optional<std::string> storedHash() {
        StmtPtr stmt =
            prepare("SELECT PASSWORD_HASH FROM \"" + std::string(kRoleTable) + "\" WHERE NAME = ?1");
        if (!stmt)
            return std::nullopt; // no role was ever created in this file
        bindText(stmt.get(), 1, command().role);
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW)
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
        if (rc != SQLITE_DONE)
            fail("SELECT");
        return std::nullopt;
    }

    void writeHash(const std::string& sql) {
        const std::unique_ptr<char, Freer> setting(crypt_gensalt_ra("$6$", 0, nullptr, 0));
        const std::string hash = setting ? Crypt(*command().password, setting.get()) : std::string();
        if (hash.empty())
            throw DatabaseError("The role password could not be hashed", 0, context());
        StmtPtr stmt = prepare(sql);
        if (!stmt)
            fail("INSERT");
        bindText(stmt.get(), 1, hash);
        bindText(stmt.get(), 2, command().role);
        if (sqlite3_step(stmt.get()) != SQLITE_DONE)
            fail("INSERT");
    }

    // Null when the role table does not exist yet.
    StmtPtr prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr);
        StmtPtr stmt(raw);
        if (rc != SQLITE_OK) {
            if (std::string_view(sqlite3_errmsg(db_)).starts_with("no such table"))
                return nullptr;
            fail("SELECT");
        }
        return stmt;
    }

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("CREATE");
    }

    static void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
        sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    [[noreturn]] void fail(std::string_view verb) const {
        DatabaseError error = OracleErrorFor(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), verb);
        error.addContext(context());
        throw error;
    }

    sqlite3* db_;
};

} // namespace

std::unique_ptr<DriverStatement> PrepareRoleStatement(sqlite3* db, std::string_view text) {
    return std::make_unique<SqliteRoleStatement>(db, ParseRoleCommand(text));
}

} // namespace vorta::db::sqlite
